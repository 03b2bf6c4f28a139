/*
 * Checks the look of the main window: fonts, colours, frames, stacking of labels, button pictures,
 * focus order and ring, and the place of the window on the desktop. Some tests read widget
 * properties; others grab the window as an image and compare single pixels at spots worked out
 * from the layout. A fresh window with a fixed array is opened for each row, and runs are driven
 * by F5 and F8 or by clicks on the buttons. Fonts and look are set up in the constructor, before
 * any window exists. Tests that depend on the real Tahoma are skipped where it is not installed.
 */
#include "WindowFixture.h"
#include "platform/Look.h"
#include "side/Placement.h"

#include <QApplication>
#include <QBitmap>
#include <QFile>
#include <QFontInfo>
#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <cmath>
#include <memory>

// Needed for the alignment column of fonts_data().
Q_DECLARE_METATYPE(Qt::Alignment)

namespace {

// The expected colours are written out as numbers and not taken from the program's code, so a
// change of colour there shows up as a failure here.
const QColor kToolTip(255, 255, 225);
const QColor kMaroon(128, 0, 0);
const QColor kSilver(192, 192, 192);
const QColor kDarkGreen(30, 119, 0);
const QColor kCream(255, 251, 240);
const QColor kLightOrange(255, 194, 128);
const QColor kYellow(255, 255, 0);
const QColor kWhite(255, 255, 255);
const QColor kNone; // transparent: no background of its own

const int kListingTops[] = {1,   29,  58,  87,  115, 144, 173, 201, 230, 259, 287,
                            316, 345, 373, 402, 431, 459, 488, 517, 545, 574, 603};
// Left edges of the five cells inside their panel.
const int kCellLefts[] = {6, 92, 179, 265, 352};

// Spots in the window, clear of any text, that show a label's background.
QPoint listingSpot(int line) {
    return {10 + 300, 3 + kListingTops[line - 1] + 15};
}
QPoint cellSpot(int cell) {
    // A point three pixels inside the cell's left edge, clear of the centred digit. Cell 1 gives
    // (356 + 6 + 3, 41 + 77) = (365, 118); cells 1 to 5 are valid.
    return {356 + kCellLefts[cell - 1] + 3, 41 + 77};
}
const QPoint kXSpot(360 + 3, 188 + 77);
const QPoint kYSpot(451 + 3, 188 + 77);
const QPoint kTempSpot(541 + 3, 188 + 77);
const QPoint kScreenSpot(352 + 300, 378 + 180);

} // namespace

class TestLook : public QObject, private WindowFixture<TForm1> {
    Q_OBJECT

public:
    // The order matters: the window measures its texts while it is built, so the fonts must be
    // registered by then.
    TestLook() {
        applyLook(*qApp);
        registerFonts();
    }

private Q_SLOTS:
    void init();
    void cleanup();

    void fonts_data();
    void fonts();
    void tahomaIsUsedWhereInstalled();
    void windowsAscent_data();
    void windowsAscent();
    void noStandInWithTahoma();
    void panelsAndScrollBox();
    void listingStacking();
    void screenControl();
    void pixels_data();
    void pixels();
    void buttonImages_data();
    void buttonImages();
    void noKeyColourOnScreen();
    void firstFocusAndTabCycle_data();
    void firstFocusAndTabCycle();
    void focusRing_data();
    void focusRing();
    void imageToCaptionGap_data();
    void imageToCaptionGap();
    void centring_data();
    void centring();
    void highlightingNeverScrolls();

private:
    // Both lookups give null when no such child exists, and button() also does so when the child
    // is of another class.
    QWidget* widget(const QString& name) const { return m_form->findChild<QWidget*>(name); }
    QPushButton* button(const char* name) const { return m_form->findChild<QPushButton*>(name); }
};

void TestLook::init() {
    QVERIFY(openWindow({{3, 5, 2, 4, 4}}));
}

void TestLook::cleanup() {
    m_form.reset();
}

void TestLook::fonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::addColumn<bool>("enabled");

    // Alignments are compared as whole values, so the vertical part has to be named too.
    const Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;
    const Qt::Alignment topCentre = Qt::AlignHCenter | Qt::AlignTop;
    for (int i = 1; i <= 22; ++i) {
        const QString name = QString("code%1").arg(i);
        const bool sorting = i >= 12 && i <= 19;
        QTest::newRow(qPrintable(name))
            << name << 21 << true << (sorting ? kDarkGreen : QColor(Qt::black)) << kWhite << topLeft
            << true;
    }
    for (const char* cell : {"m1", "m2", "m3", "m4", "m5", "xx", "yy", "lTemp"})
        QTest::newRow(cell) << cell << 64 << false << kMaroon << kToolTip << topCentre << true;
    // These headings are disabled, which is why fonts() has to look up their colour in another
    // palette group.
    for (const char* heading : {"Label6", "Label7", "Label8", "Label10", "Label11"})
        QTest::newRow(heading) << heading << 19 << false << kSilver << kNone << topLeft << false;
    for (const char* index : {"Label1", "Label2", "Label3", "Label4", "Label5"})
        QTest::newRow(index) << index << 19 << false << kSilver << kNone << topCentre << true;
    QTest::newRow("Label9") << "Label9" << 11 << false << QColor(Qt::black) << kNone
                            << Qt::Alignment(Qt::AlignRight | Qt::AlignTop) << true;
}

void TestLook::fonts() {
    QFETCH(QString, name);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    QFETCH(Qt::Alignment, alignment);
    QFETCH(bool, enabled);
    auto* label = m_form->findChild<QLabel*>(name);
    QVERIFY(label);
    // QFont gives back the family that was asked for, even when another font stands in for it.
    // This check therefore passes without Tahoma; the next test asks QFontInfo what is really
    // used.
    QCOMPARE(label->font().family(), QString("Tahoma"));
    QCOMPARE(label->font().pixelSize(), pixelSize);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->isEnabled(), enabled);
    // Disabled headings keep their silver text.
    QCOMPARE(label->palette().color(label->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                    QPalette::WindowText),
             text);
    // An invalid colour in the table means a transparent label, so the fill flag must match the
    // colour's validity, and the colour itself is compared only when there is one.
    QCOMPARE(label->autoFillBackground(), background.isValid());
    if (background.isValid())
        QCOMPARE(label->palette().color(QPalette::Window), background);
    QCOMPARE(label->alignment(), alignment);
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
}

void TestLook::tahomaIsUsedWhereInstalled() {
    // The bold file is the one looked for because the listing is bold. Where it is missing, the
    // test is skipped and not failed.
    if (!QFile::exists("/usr/share/wine/fonts/tahomabd.ttf"))
        QSKIP("fonts-wine is not installed");
    const QFontInfo listing(m_form->codem[1]->font());
    QCOMPARE(listing.family(), QString("Tahoma"));
    QVERIFY(listing.bold());
    QCOMPARE(QFontInfo(m_form->mm[1]->font()).family(), QString("Tahoma"));
}

void TestLook::windowsAscent_data() {
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::newRow("headings") << 19 << false;
    QTest::newRow("listing") << 21 << true;
    QTest::newRow("screen") << 27 << true;
    QTest::newRow("cells") << 64 << false;
}

// The layout was made with Tahoma's Windows ascent (usWinAscent 2049 of 2048 units), not its much
// smaller typographic one (1566). FreeType rounds up where Windows rounds to the nearest pixel.
void TestLook::windowsAscent() {
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    if (QFontInfo(tahoma(pixelSize, bold)).family() != "Tahoma")
        QSKIP("Tahoma is not installed");
    // For 64 pixels this gives 64.03, rounded to 64, so an ascent of 64 or 65 passes. The
    // typographic ascent would be about 49 and fail.
    const int windows = qRound(pixelSize * 2049 / 2048.0);
    const int ascent = QFontMetrics(tahoma(pixelSize, bold)).ascent();
    QVERIFY2(ascent == windows || ascent == windows + 1,
             qPrintable(QString("ascent %1, Windows %2").arg(ascent).arg(windows)));
}

void TestLook::noStandInWithTahoma() {
    if (QFontInfo(tahoma(21)).family() != "Tahoma")
        QSKIP("Tahoma is not installed");
    // A stretch of 100 is the normal width and AnyStretch means that none was set. With the real
    // font in use, no widget may carry letters squeezed or widened for a substitute.
    for (const QWidget* widget : m_form->findChildren<QWidget*>())
        QVERIFY2(widget->font().stretch() == QFont::AnyStretch || widget->font().stretch() == 100,
                 qPrintable(widget->objectName()));
}

void TestLook::panelsAndScrollBox() {
    for (const char* name :
         {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel6", "Panel7", "Panel8"}) {
        auto* panel = m_form->findChild<QFrame*>(name);
        QVERIFY2(panel, name);
        QCOMPARE(panel->frameShape(), QFrame::Panel);
        QCOMPARE(panel->frameShadow(), QFrame::Raised);
        QCOMPARE(panel->lineWidth(), 1);
        // The frame takes exactly one pixel on each side, so children placed by the panel's
        // contents keep their positions.
        QCOMPARE(panel->contentsRect(), panel->rect().adjusted(1, 1, -1, -1));
        QCOMPARE(panel->focusPolicy(), Qt::NoFocus);
    }
    auto* scroll = m_form->findChild<QScrollArea*>("ScrollBox1");
    QCOMPARE(scroll->frameShadow(), QFrame::Sunken);
    QCOMPARE(scroll->contentsRect().size(), QSize(344, 575));
    // The content is 636 high in a box of 575, which is why the scroll bar must be visible and
    // have a range.
    QCOMPARE(scroll->widget()->height(), 636);
    QVERIFY(scroll->verticalScrollBar()->isVisible());
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    QCOMPARE(scroll->focusPolicy(), Qt::NoFocus);
    // Equal minimum and maximum sizes fix the window's size; the pixel positions in this file rest
    // on it.
    QCOMPARE(m_form->minimumSize(), QSize(802, 634));
    QCOMPARE(m_form->maximumSize(), QSize(802, 634));
    const Qt::WindowFlags flags = m_form->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(m_form->windowType(), Qt::Window);
}

void TestLook::listingStacking() {
    // Siblings paint in child order, so the order of the listing labels is the drawing order.
    QList<int> order;
    for (QObject* child : m_form->codem[1]->parent()->children()) {
        const QString name = child->objectName();
        // The number follows the four letters of "code", so code12 gives 12.
        if (name.startsWith("code"))
            order << name.mid(4).toInt();
    }
    QCOMPARE(order, QList<int>({1, 9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                                2, 19, 22, 3,  4,  5,  6,  7,  8,  20, 21}));
    // Where line 8 overlaps line 9, line 8 is on top: highlighting 9 leaves that band white.
    QTest::keyClick(m_form.get(), Qt::Key_F5);
    for (int i = 0; i < 12; ++i) // on to the second loop's header, line 9
        QTest::keyClick(m_form.get(), Qt::Key_F8);
    QCOMPARE(m_form->codem[9]->palette().color(QPalette::Window), kYellow);
    const QImage image = m_form->grab().toImage();
    QCOMPARE(image.pixelColor(310, 3 + 231), kWhite);
    QCOMPARE(image.pixelColor(310, 3 + 240), kYellow);
}

void TestLook::screenControl() {
    auto* memo = m_form->findChild<QPlainTextEdit*>("Memo1");
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->font().family(), QString("Tahoma"));
    QCOMPARE(memo->font().pixelSize(), 27);
    QVERIFY(memo->font().bold());
    QCOMPARE(memo->palette().color(QPalette::Base), kCream);
    QCOMPARE(memo->palette().color(QPalette::Text), QColor(Qt::black));
    // A scroll bar that is always there keeps the text width constant, so lines do not wrap anew
    // when the output grows past the visible height.
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(memo->wordWrapMode(), QTextOption::WordWrap);
}

// After Start and some Next presses, the colours at spots of the listing, cells, boxes, screen.
void TestLook::pixels_data() {
    // nexts is the number of Next clicks after Start: -1 leaves Start unpressed as well, and 0
    // presses Start alone. A line of 0 means that no line is highlighted.
    QTest::addColumn<int>("nexts");
    QTest::addColumn<int>("line");
    QTest::addColumn<QList<QColor>>("cells");
    QTest::addColumn<QColor>("x");

    const QColor t = kToolTip;
    QTest::newRow("before a run") << -1 << 0 << QList<QColor>{t, t, t, t, t} << t;
    QTest::newRow("step 0") << 0 << 6 << QList<QColor>{t, t, t, t, t} << t;
    // A cell or box that has just received a value is yellow; one that is only being read is light
    // orange, as the write and comparison rows below show.
    QTest::newRow("step 1") << 1 << 7 << QList<QColor>{t, t, t, t, t} << kYellow;
    QTest::newRow("first deal") << 2 << 8 << QList<QColor>{kYellow, t, t, t, t} << t;
    QTest::newRow("first write") << 13 << 10 << QList<QColor>{kLightOrange, t, t, t, t} << t;
    QTest::newRow("first comparison")
        << 26 << 14 << QList<QColor>{kLightOrange, kLightOrange, t, t, t} << t;
}

void TestLook::pixels() {
    QFETCH(int, nexts);
    QFETCH(int, line);
    QFETCH(QList<QColor>, cells);
    QFETCH(QColor, x);
    if (nexts >= 0)
        QTest::mouseClick(button("bbStart"), Qt::LeftButton);
    for (int i = 0; i < nexts; ++i)
        QTest::mouseClick(button("bbNext"), Qt::LeftButton);
    const QImage image = m_form->grab().toImage();
    // The spots are counted in window pixels, so the grab has to be exactly as large as the
    // window. On a scaled display it would be larger, and this check fails before any colour is
    // misread.
    QCOMPARE(image.size(), QSize(802, 634));
    for (int i = 1; i <= 20; ++i) // 21 and 22 lie below the visible part
        QCOMPARE(image.pixelColor(listingSpot(i)), i == line ? kYellow : kWhite);
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(image.pixelColor(cellSpot(i)), cells[i - 1]);
    QCOMPARE(image.pixelColor(kXSpot), x);
    QCOMPARE(image.pixelColor(kYSpot), kToolTip);
    QCOMPARE(image.pixelColor(kTempSpot), kToolTip);
    QCOMPARE(image.pixelColor(kScreenSpot), kCream);
}

void TestLook::buttonImages_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("image");
    QTest::newRow("Start") << "bbStart"
                           << "start";
    QTest::newRow("Next") << "bbNext"
                          << "next";
    QTest::newRow("Stop") << "bbStop"
                          << "stop";
    QTest::newRow("Auto") << "bbAuto"
                          << "auto";
    QTest::newRow("Pause") << "bbPauseAuto"
                           << "pause";
}

// Compares a button's icon in three ways: with fixed facts such as clear corners and an opaque
// middle, with the icon that buttonIcon() builds, and with a picture masked here by other means.
void TestLook::buttonImages() {
    QFETCH(QString, name);
    QFETCH(QString, image);
    auto* b = m_form->findChild<QPushButton*>(name);
    QCOMPARE(b->iconSize(), QSize(24, 24));
    const QImage normal = b->icon().pixmap(QSize(24, 24)).toImage();
    QCOMPARE(normal.size(), QSize(24, 24));
    for (const QPoint corner : {QPoint(0, 0), QPoint(23, 0), QPoint(0, 23), QPoint(23, 23)})
        QCOMPARE(normal.pixelColor(corner).alpha(), 0);
    QCOMPARE(normal.pixelColor(12, 12).alpha(), 255);
    // Greyed when disabled: the same shape, other colours.
    const QImage disabled = b->icon().pixmap(QSize(24, 24), QIcon::Disabled).toImage();
    QCOMPARE(disabled.pixelColor(0, 0).alpha(), 0);
    QVERIFY(disabled != normal);
    // The window's icon comes from the same pictures as the one built here.
    QCOMPARE(buttonIcon(image).pixmap(QSize(24, 24)).toImage(), normal);
    // Pixel for pixel what Qt's own reader and a pixmap's mask of the key colour make of it.
    const QImage bmp = QImageReader(":/images/" + image + ".bmp", "bmp").read();
    QCOMPARE(bmp.size(), QSize(24, 24));
    QPixmap keyed = QPixmap::fromImage(bmp);
    // The key colour is taken from the bottom left pixel of the bitmap. MaskInColor makes the
    // pixels of that colour transparent and leaves the others as they are.
    keyed.setMask(keyed.createMaskFromColor(bmp.pixelColor(0, 23), Qt::MaskInColor));
    const QImage expected = keyed.toImage();
    // Images in different formats compare as unequal even when they look alike, so the format is
    // checked first and a failure says which of the two differs.
    QCOMPARE(normal.format(), expected.format());
    QCOMPARE(normal, expected);
}

// Scans the strip along the bottom of the window, from y = 581 to the last row, for pure magenta,
// which would be a part of a picture that was not masked. The conversion gives all pixels full
// opacity, as qRgb() does, so whole values can be compared.
void TestLook::noKeyColourOnScreen() {
    const QImage image = m_form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 581; y < 634; ++y)
        for (int x = 0; x < 802; ++x)
            QVERIFY2(image.pixel(x, y) != qRgb(255, 0, 255),
                     qPrintable(QString("%1,%2").arg(x).arg(y)));
}

void TestLook::firstFocusAndTabCycle_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("cycle");
    // A cycle begins and ends with the screen, which shows that Tab comes round. Buttons that are
    // switched off in a state are left out of its list.
    QTest::newRow("idle") << "" << QStringList{"Memo1", "bbStart", "bbAuto", "Memo1"};
    QTest::newRow("manual") << "bbStart"
                            << QStringList{"Memo1", "bbNext", "bbStop", "bbPauseAuto", "Memo1"};
    QTest::newRow("automatic") << "bbAuto"
                               << QStringList{"Memo1", "bbStop", "bbPauseAuto", "Memo1"};
}

void TestLook::firstFocusAndTabCycle() {
    QFETCH(QString, state);
    QFETCH(QStringList, cycle);
    // Checked before any click, since this is where the focus lies when the window opens.
    QCOMPARE(QApplication::focusWidget(), widget("Memo1"));
    if (!state.isEmpty()) {
        QTest::mouseClick(button(qPrintable(state)), Qt::LeftButton);
        // The click may have moved the focus, so it is put back on the screen, where the cycle in
        // the table begins.
        widget("Memo1")->setFocus();
    }
    QStringList seen{QApplication::focusWidget()->objectName()};
    for (int i = 1; i < cycle.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(seen, cycle);
}

void TestLook::focusRing_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QString>("focus");
    // The Tab presses count from the screen. In an idle window the first leads to Start, the
    // second to Auto, and the third back to the screen.
    QTest::newRow("Start") << "" << 1 << "bbStart";
    QTest::newRow("Auto") << "" << 2 << "bbAuto";
    QTest::newRow("screen") << "" << 3 << "Memo1";
    QTest::newRow("Next, stepping") << "bbStart" << 1 << "bbNext";
    QTest::newRow("Pause, stepping") << "bbStart" << 3 << "bbPauseAuto";
}

namespace {
// Turns a colour into its perceived brightness, from 0 for black to 1 for white. The channels are
// made linear before they are weighted, with green counting most and blue least.
double luminance(QColor c) {
    const auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}
// The lighter colour goes on top whatever the order of the arguments. Equal colours give 1, and
// black with white gives 1.05 / 0.05 = 21.
double contrast(QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
} // namespace

// After Tab, the focused control shows a ring at least 2 px wide all round, at 3:1 or more
// against what lies inside and outside it; the window without keyboard use shows none.
void TestLook::focusRing() {
    QFETCH(QString, state);
    QFETCH(int, tabs);
    QFETCH(QString, focus);
    if (!state.isEmpty()) {
        QTest::mouseClick(button(qPrintable(state)), Qt::LeftButton);
        widget("Memo1")->setFocus();
    }
    // Taken before any Tab, so it shows the window without a ring for the comparison at the end of
    // the loop.
    const QImage before = m_form->grab().toImage();
    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* focused = widget(focus);
    QCOMPARE(QApplication::focusWidget(), focused);
    // Lets pending events run, repaints among them, before the window is grabbed.
    QTest::qWait(50);
    const QImage image = m_form->grab().toImage();
    const QRect r(focused->mapTo(m_form.get(), QPoint(0, 0)), focused->size());
    // The middle of each side: two pixels of ring, then the control's inside.
    struct Side {
        QPoint outer;
        QPoint inward;
    };
    const Side sides[] = {{{r.center().x(), r.top()}, {0, 1}},
                          {{r.center().x(), r.bottom()}, {0, -1}},
                          {{r.left(), r.center().y()}, {1, 0}},
                          {{r.right(), r.center().y()}, {-1, 0}}};
    for (const Side& side : sides) {
        // For the top side, rows top and top + 1 are the ring, top + 3 is the inside and top - 1
        // lies outside the control. Equal ring pixels prove a width of two.
        const QColor ring1 = image.pixelColor(side.outer);
        const QColor ring2 = image.pixelColor(side.outer + side.inward);
        const QColor inside = image.pixelColor(side.outer + 3 * side.inward);
        const QColor outside = image.pixelColor(side.outer - side.inward);
        const QString where = QString("%1,%2").arg(side.outer.x()).arg(side.outer.y());
        QVERIFY2(ring1 == ring2, qPrintable(where + " " + ring1.name() + " " + ring2.name() + " " +
                                            inside.name() + " " + outside.name()));
        QVERIFY2(contrast(ring1, inside) >= 3.0,
                 qPrintable(where + ": " + ring1.name() + " on " + inside.name()));
        QVERIFY2(contrast(ring1, outside) >= 3.0,
                 qPrintable(where + ": " + ring1.name() + " beside " + outside.name()));
        // The edge pixel must have changed with the focus; otherwise a permanent border would
        // count as a ring.
        QVERIFY2(before.pixelColor(side.outer) != ring1, qPrintable(where));
    }
}

// The same five buttons, each with the name of its picture.
void TestLook::imageToCaptionGap_data() {
    buttonImages_data();
}

// The caption starts 4 px after the 24 px image (plus the first letter's own bearing).
void TestLook::imageToCaptionGap() {
    // Measures the gap in the painted button, because neither the icon's place nor the caption's
    // can be asked for. It finds the first painted column, works back to the image's left edge,
    // and looks for the next ink after the image's 24 pixels.
    QFETCH(QString, name);
    QFETCH(QString, image);
    auto* b = m_form->findChild<QPushButton*>(name);
    const QImage picture = b->icon().pixmap(QSize(24, 24)).toImage();
    // The first column of the picture with a mostly opaque pixel, or 24 if there is none. The
    // outer condition ends the search once a column is found.
    int pictureLeft = 24;
    for (int x = 0; x < 24 && pictureLeft == 24; ++x)
        for (int y = 0; y < 24; ++y)
            if (picture.pixelColor(x, y).alpha() > 128) {
                pictureLeft = x;
                break;
            }
    const QImage grab = b->grab().toImage();
    // A point near the top in the middle, above the caption, gives the button's plain background.
    const QColor face = grab.pixelColor(b->width() / 2, 3);
    // Tells whether column x holds anything clearly lighter or darker than the background. Six
    // rows at the top and bottom are left out to keep the border from counting.
    const auto ink = [&](int x) {
        for (int y = 6; y < b->height() - 6; ++y) {
            const QColor c = grab.pixelColor(x, y);
            if (qAbs(c.lightness() - face.lightness()) > 60)
                return true;
        }
        return false;
    };
    int first = 3;
    while (first < b->width() && !ink(first))
        ++first;
    // Takes off the picture's own clear margin. If ink begins at column 20 and the picture at its
    // column 2, the image starts at 18 and ends at 42, and a caption at 46 gives a gap of 4.
    const int imageLeft = first - pictureLeft;
    int caption = imageLeft + 24;
    while (caption < b->width() && !ink(caption))
        ++caption;
    // A negative bearing would make the expected gap smaller, so it counts as 0.
    const int bearing = std::max(0, QFontMetrics(b->font()).leftBearing(b->text().at(0)));
    const int gap = caption - (imageLeft + 24);
    QVERIFY2(gap >= 4 + bearing && gap <= 5 + bearing,
             qPrintable(QString("gap %1, bearing %2").arg(gap).arg(bearing)));
}

void TestLook::centring_data() {
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("origin");
    // Half of what the frame leaves free, rounded down: (1280 - 804) / 2 = 238 and (1024 - 655) /
    // 2 = 184.
    QTest::newRow("one screen") << QRect(0, 0, 1280, 1024) << QSize(804, 655) << QPoint(238, 184);
    QTest::newRow("two screens side by side")
        << QRect(0, 0, 3840, 1080) << QSize(804, 655) << QPoint(1518, 212);
    // The desktop begins at -1920, so the result is -1920 + 1518 = -402: centred on the whole
    // desktop and not on the primary screen.
    QTest::newRow("screen left of the primary")
        << QRect(-1920, 0, 3840, 1080) << QSize(804, 655) << QPoint(-402, 212);
    // The free space is negative here, so the frame goes to the desktop's own corner, which keeps
    // the title bar reachable. The next row shows that this corner need not be (0, 0).
    QTest::newRow("desktop smaller than the frame")
        << QRect(0, 0, 800, 600) << QSize(804, 655) << QPoint(0, 0);
    QTest::newRow("offset small desktop")
        << QRect(100, 50, 640, 480) << QSize(804, 655) << QPoint(100, 50);
    QTest::newRow("odd remainder") << QRect(0, 0, 1025, 769) << QSize(804, 656) << QPoint(110, 56);
}

void TestLook::centring() {
    QFETCH(QRect, desktop);
    QFETCH(QSize, frame);
    QFETCH(QPoint, origin);
    QCOMPARE(centredFrameOrigin(desktop, frame), origin);
}

void TestLook::highlightingNeverScrolls() {
    auto* scroll = m_form->findChild<QScrollArea*>("ScrollBox1");
    QTest::keyClick(m_form.get(), Qt::Key_F5);
    for (int i = 0; i < 100 && m_form->demonstration().lastStep() != 17; ++i)
        QTest::keyClick(m_form.get(), Qt::Key_F8);
    QCOMPARE(m_form->codem[21]->palette().color(QPalette::Window), kYellow);
    QCOMPARE(scroll->verticalScrollBar()->value(), 0);
}

QTEST_MAIN(TestLook)
#include "tst_look.moc"
