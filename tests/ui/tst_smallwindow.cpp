#include "../support/Fakes.h"
#include "FormChecks.h"
#include "SessionController.h"
#include "kit/RunActions.h"
#include "platform/Look.h"
#include "windows/Unit1.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

// The window laid out at a factor of its own below 1, for screens it does not fit: everything
// multiplied alike, every text still inside its control, and the window as it works at 1.
class TestSmallWindow : public QObject {
    Q_OBJECT

public:
    TestSmallWindow() {
        applyLook(*qApp);
        registerFonts();
    }

private Q_SLOTS:
    void laidOutSmaller_data();
    void laidOutSmaller();
    void worksAsAtFullSize();

private:
    struct Window {
        ScriptedRandom random;
        SessionController controller{random};
        RunActions actions{controller};
        std::unique_ptr<TForm1> form;
        explicit Window(double scale) {
            random.deal({3, 5, 2, 4, 4});
            form = std::make_unique<TForm1>(controller, actions, scale);
        }
    };
};

void TestSmallWindow::laidOutSmaller_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("cell3");
    QTest::newRow("1: as given") << 1.0 << QSize(802, 634) << QRect(179, 30, 81, 81);
    QTest::newRow("0.87: 800 x 600, 1024 x 600")
        << 0.87 << QSize(698, 552) << QRect(156, 26, 70, 71);
    QTest::newRow("0.68: 640 x 480") << 0.68 << QSize(545, 431) << QRect(122, 20, 55, 55);
    QTest::newRow("0.6: the smallest") << 0.6 << QSize(481, 380) << QRect(107, 18, 49, 49);
}

void TestSmallWindow::laidOutSmaller() {
    QFETCH(double, scale);
    QFETCH(QSize, client);
    QFETCH(QRect, cell3);
    Window w(scale);
    TForm1& form = *w.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.size(), client);
    QCOMPARE(form.clientSize(), client);
    QCOMPARE(form.findChild<QLabel*>("m3")->geometry(), cell3);
    const int icon = int(std::lround(24 * scale));
    for (auto* button : form.findChildren<QPushButton*>()) {
        QCOMPARE(button->iconSize(), QSize(icon, icon));
        // The picture and the caption, 4 pixels apart, inside the button.
        const int needed = icon + 4 + button->fontMetrics().horizontalAdvance(button->text());
        QVERIFY2(needed <= button->width(), qPrintable(button->objectName()));
    }
    // Every control inside the window and its parent, and every one-line text inside its label.
    const QRect window = form.rect();
    const QWidget* listing = form.findChild<QWidget*>("ScrollBox1Content");
    for (auto* widget : form.findChildren<QWidget*>()) {
        // The listing's lines scroll inside it: each line's text is checked below.
        if (!widget->isVisibleTo(&form) || widget->size().isEmpty() ||
            widget->objectName().isEmpty() || widget == listing ||
            widget->parentWidget() == listing)
            continue;
        const QRect inWindow(widget->mapTo(&form, QPoint(0, 0)), widget->size());
        QVERIFY2(window.contains(inWindow), qPrintable(widget->objectName()));
        QVERIFY2(widget->parentWidget()->rect().contains(widget->geometry()),
                 qPrintable(widget->objectName()));
    }
    for (auto* label : form.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->wordWrap())
            continue;
        const QFontMetrics metrics(label->font());
        // A listing line may reach under the scroll bar, which keeps its size; its text may not.
        const int room = label->parentWidget() == listing
                             ? std::min(label->width(), listing->width() - label->x())
                             : label->width();
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= room,
                 qPrintable(label->objectName() + ": " + label->text()));
        // Its ink, from the top where the label draws it.
        QVERIFY2(metrics.ascent() + metrics.tightBoundingRect(label->text()).bottom() <=
                     label->height(),
                 qPrintable(label->objectName() + ": " + label->text()));
    }
    // The fonts shrink with the layout: the cells' digits as much as the cells.
    QCOMPARE(form.findChild<QLabel*>("m3")->font().pixelSize(), int(std::lround(64 * scale)));
    QCOMPARE(form.findChild<QPlainTextEdit*>("Memo1")->font().pixelSize(),
             int(std::lround(27 * scale)));
}

void TestSmallWindow::worksAsAtFullSize() {
    Window w(0.68);
    TForm1& form = *w.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_F5);
    for (int i = 0; i < 15; ++i)
        QTest::keyClick(&form, Qt::Key_F8);
    QCOMPARE(w.controller.session().position(), 16);
    QVERIFY2(mismatch(form).isEmpty(), qPrintable(mismatch(form)));
    QCOMPARE(form.findChild<QPlainTextEdit*>("Memo1")->toPlainText(), QString("    3    5"));
}

QTEST_MAIN(TestSmallWindow)
#include "tst_smallwindow.moc"
