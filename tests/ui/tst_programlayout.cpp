/*
 * Drives a real program window with key presses, clicks, wheel events and jumps to numbered
 * statements, then checks the geometry, fonts, colours and texts of its widgets. Most tests start
 * with open(), which builds the window from a fixture program, gives it a fixed size and waits for
 * the layout to settle; the boxes, listing and screen are then found by name or through the
 * window's accessors. Errors reported along the way gather in one list, which must be empty when a
 * test ends. The echo and opening-size tests need no window: they feed tables of values to plain
 * functions.
 */
#include "ErrorReport.h"
#include "Language.h"
#include "ProgramController.h"
#include "ScreenEcho.h"
#include "editing/ProgramEditor.h"
#include "kit/Legibility.h"
#include "kit/ProgramListing.h"
#include "kit/WindowSize.h"
#include "kit/Zoom.h"
#include "platform/Look.h"
#include "windows/ProgramWindow.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QWheelEvent>

#include <memory>

using language::Language;
// Lets a Language travel in a QVariant, which the "lang" test data column and its QFETCH rely on.
Q_DECLARE_METATYPE(Language)

namespace {

// Draws 0, 1, 2, ... so that runs are repeatable.
class CountingDraws final : public Random {
public:
    // The count runs on whatever the range: with next at 7, draw(5) gives 2 and leaves next at 8.
    // The range must not be 0, because the remainder would be undefined.
    int draw(int range) override { return next++ % range; }
    int next = 0;
};

// SELSORT_PROGRAMS has to be a string literal set by the build, since it is joined to the "/" at
// compile time.
QByteArray fixture(const QString& name) {
    QFile file(QStringLiteral(SELSORT_PROGRAMS "/") + name);
    // A fixture that cannot be opened ends the whole test run through qFatal, so callers never get
    // an empty program in its place.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no fixture %s", qPrintable(name));
    return file.readAll();
}

// What a window maximised on a screen of that size has, less openbox's title bar.
QSize maximisedOn(QSize screen) {
    // For 1024x600 this gives 1024x580, which is also the default size of open().
    return screen - QSize(0, 20);
}

} // namespace

// The program window laid out for the space it has: its state in view at the screens schools
// have, its texts legible and zoomable, and what each step did said in words.
class TestProgramLayout : public QObject {
    Q_OBJECT

public:
    // Applied in the constructor so that the look is in place before any test builds a window. It
    // needs qApp, which QTEST_MAIN creates before the test object.
    TestProgramLayout() { applyLook(*qApp); }

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each test function, and around each row where a
    // function has data. A slot ending in _data fills the table for the slot of the same name.
    void init();
    void cleanup();
    void theWholeStateIsInView_data();
    void theWholeStateIsInView();
    void aCrowdedStateScrollsToTheStepsBoxesTogether();
    void theListingFollowsTheWindow();
    void zoomKeysAndWheel();
    void theEditorAndItsErrorsAreLargeAndZoom();
    void namesIndicesAndHeadingsAreLegible();
    void theScreenIsMonospaced();
    void aRunTimeErrorLeavesTheStateInPlace();
    void theStepsEffectAndCounterAreShown();
    void pauseLooksPressedWhilePaused();
    void whatIsReadIsMarkedAndEchoed();
    void echoIsAConsolesEcho_data();
    void echoIsAConsolesEcho();
    void opensAtTheBestSize_data();
    void opensAtTheBestSize();
    void remembersTheTeachersSize();

private:
    void open(const QString& name, QSize size = {1024, 580});
    // The key goes to the window itself, whichever child has the focus, so the tests need not move
    // the focus first.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(m_window.get(), static_cast<Qt::Key>(key), modifiers);
    }
    // Searches the whole tree below the window by object name and type, and gives null if nothing
    // matches. Renaming a widget therefore breaks the tests that look it up here.
    template <typename T> T* child(const char* name) const {
        return m_window->findChild<T*>(QLatin1String(name));
    }
    QAbstractScrollArea* variables() const { return child<QAbstractScrollArea>("variables"); }
    // Whether the box shows whole in the variables' viewport.
    bool inView(const QWidget* box) const {
        // The box's corner is mapped into the viewport's coordinates, so the result changes with
        // scrolling. In a viewport 300 high, a box 28 high at y = 280 reaches y = 307 and does not
        // count as in view. The box must be a descendant of the viewport for mapTo to work.
        const QWidget* viewport = variables()->viewport();
        return viewport->rect().contains(QRect(box->mapTo(viewport, QPoint(0, 0)), box->size()));
    }
    QStringList boxNames() const;

    // Declared before m_window, so it is destroyed after the window it was handed to. It is not
    // reset between tests, so the count carries on from one window to the next.
    CountingDraws m_draws;
    std::unique_ptr<ProgramWindow> m_window;
    QStringList m_errors;
};

void TestProgramLayout::init() {
    // Settings stored during an earlier test, such as a window size, must not shape the window
    // this one opens.
    QSettings().clear();
    m_errors.clear();
    // Only the first text of each report is kept. The reporter captures this object, and cleanup()
    // reads the list it fills.
    setErrorReporter([this](const QString& text, const QString&) { m_errors << text; });
}

void TestProgramLayout::cleanup() {
    // The window goes first, so that anything reported while it is destroyed is still in the list
    // when the list is checked below.
    m_window.reset();
    // Rows of theWholeStateIsInView load Russian, while other tests compare English texts such as
    // "Statement 1 of".
    language::load(Language::English);
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(u'\n')));
}

// A check that fails in here returns from open() only. The failure is recorded, but the calling
// test carries on with its next line.
void TestProgramLayout::open(const QString& name, QSize size) {
    m_window =
        std::make_unique<ProgramWindow>(name, pascal::check(fixture(name).toStdString()), m_draws);
    // Clears a maximised state the window may have chosen for itself, which would get in the way
    // of the size asked for.
    m_window->setWindowState(Qt::WindowNoState);
    m_window->resize(size);
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // The window system may apply the new size later, so this waits for it instead of comparing
    // once.
    QTRY_COMPARE(m_window->size(), size);
    // Handles pending layout events, so that positions read by the caller are the final ones.
    QCoreApplication::processEvents();
}

// Names the 68 boxes of three_arrays.pas: a[1] to c[20], then the eight scalars. It has to match
// the variables declared in that program.
QStringList TestProgramLayout::boxNames() const {
    QStringList names;
    for (const char* array : {"a", "b", "c"})
        for (int i = 1; i <= 20; ++i)
            names << QStringLiteral("%1[%2]").arg(QLatin1String(array)).arg(i);
    for (const char* scalar : {"i", "j", "k", "t", "s", "count", "largest", "done"})
        names << QLatin1String(scalar);
    return names;
}

void TestProgramLayout::theWholeStateIsInView_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<Language>("lang");
    // Three screens in two languages make six rows, named like "1024x600 en".
    for (const QSize screen : {QSize(1024, 600), QSize(1366, 768), QSize(1920, 1080)})
        for (const auto& [lang, code] :
             {std::pair(Language::English, "en"), std::pair(Language::Russian, "ru")})
            QTest::addRow("%dx%d %s", screen.width(), screen.height(), code) << screen << lang;
}

// Three arrays of 20 cells and eight scalars, at every step: no box out of view, no scrolling,
// each array in one row of cells no smaller than the least size.
void TestProgramLayout::theWholeStateIsInView() {
    QFETCH(QSize, screen);
    QFETCH(Language, lang);
    // Loaded before the window is built, so that its texts are made in this language from the
    // start.
    QVERIFY(language::load(lang));
    open(QStringLiteral("three_arrays.pas"), maximisedOn(screen));
    key(Qt::Key_F5);
    for (const int statement : {1, 13, 80, 400, 100000}) {
        m_window->controller()->goTo(statement);
        // The step may change texts and so the layout; the geometry below is read only after those
        // events are handled.
        QCoreApplication::processEvents();
        // A scroll bar whose maximum is 0 has nowhere to go, so the content fits the height.
        QCOMPARE(variables()->verticalScrollBar()->maximum(), 0);
        for (const QString& name : boxNames()) {
            const QLabel* box = m_window->valueBox(name);
            QVERIFY2(box, qPrintable(name));
            // Both halves are needed: inView() looks at geometry alone and would accept a hidden
            // box.
            QVERIFY2(box->isVisibleTo(m_window.get()) && inView(box), qPrintable(name));
            QVERIFY2(box->height() >= 28, qPrintable(QString::number(box->height())));
        }
        for (const char* array : {"a", "b", "c"}) {
            // The tops of cells 1 and 20 are compared in window coordinates. If the array wrapped,
            // cell 20 would lie lower than cell 1.
            const int row = m_window->valueBox(QStringLiteral("%1[1]").arg(QLatin1String(array)))
                                ->mapTo(m_window.get(), QPoint(0, 0))
                                .y();
            const int last = m_window->valueBox(QStringLiteral("%1[20]").arg(QLatin1String(array)))
                                 ->mapTo(m_window.get(), QPoint(0, 0))
                                 .y();
            QCOMPARE(last, row);
        }
    }
    // The screen keeps a few lines.
    const auto* output = child<QPlainTextEdit>("screen");
    QVERIFY(output->viewport()->height() >= 4 * output->fontMetrics().height());
}

// Where the boxes cannot all show, the step's boxes show together: the cells compared, or the
// cell read and the variable assigned; where those do not fit, the one assigned.
void TestProgramLayout::aCrowdedStateScrollsToTheStepsBoxesTogether() {
    open(QStringLiteral("twentyfive.pas"), {800, 560});
    // Six zoom steps in a small window make the state too large for its area. The check on the
    // scroll bar below proves it, as without overflow the test would show nothing.
    for (int i = 0; i < 6; ++i)
        key(Qt::Key_Plus, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QVERIFY(variables()->verticalScrollBar()->maximum() > 0);
    key(Qt::Key_F5);
    // What a step did is recognised by the background of the boxes, so these two colours must be
    // resolved just as the window resolves them.
    const QColor read = resolveColour(clLightOrange, qApp->palette());
    const QColor assigned = resolveColour(clYellow, qApp->palette());
    // Boxes are measured against the scrolled content, not the viewport, so the space they span
    // does not depend on the scroll position.
    const QWidget* content = qobject_cast<QScrollArea*>(variables())->widget();
    int together = 0;
    while (!m_window->controller()->run().ended()) {
        key(Qt::Key_F8);
        std::vector<const QLabel*> marked;
        const QLabel* stored = nullptr;
        QRect all;
        // The state text reads like "i = 3; t = 7". Each entry is cut at its first " = " to get
        // the name, here "i", and names without a box are passed over.
        for (const QString& name : m_window->stateText().split(QStringLiteral("; "))) {
            const QLabel* box = m_window->valueBox(name.section(QStringLiteral(" = "), 0, 0));
            if (!box)
                continue;
            const QColor colour = box->palette().color(QPalette::Window);
            if (colour != read && colour != assigned)
                continue;
            marked.push_back(box);
            if (colour == assigned)
                stored = box;
            // The rectangle starts null, and uniting a null rectangle with another gives the
            // other, so the first box needs no special case.
            all |= QRect(box->mapTo(content, QPoint(0, 0)), box->size());
        }
        // Boxes 28 high at y = 100 and y = 260 span 188, so a viewport 300 high must show both. If
        // the span is taller than the viewport, or just one box is marked, only the assigned box
        // is required, and a step that assigned nothing is not checked.
        if (marked.size() > 1 && all.height() <= variables()->viewport()->height()) {
            for (const QLabel* box : marked)
                QVERIFY2(inView(box), qPrintable(box->objectName()));
            ++together;
        } else if (stored) {
            QVERIFY2(inView(stored), qPrintable(stored->objectName()));
        }
    }
    // Guards against a loop that passes because it hardly ever met the case of several boxes that
    // fit.
    QVERIFY(together > 10);
}

void TestProgramLayout::theListingFollowsTheWindow() {
    open(QStringLiteral("three_arrays.pas"), maximisedOn({1024, 600}));
    // Taken in the small window as the base for the comparison after the resize.
    const int small = m_window->listing()->font().pixelSize();
    m_window->resize(maximisedOn({1920, 1080}));
    QTRY_COMPARE(m_window->size(), maximisedOn({1920, 1080}));
    QCoreApplication::processEvents();
    ProgramListing* listing = m_window->listing();
    QVERIFY2(listing->font().pixelSize() > small,
             qPrintable(QStringLiteral("%1 %2").arg(small).arg(listing->font().pixelSize())));
    // All 34 lines in view, and the listing as wide as its longest line.
    QCOMPARE(listing->verticalScrollBar()->maximum(), 0);
    // Horizontal room matters too: a font chosen by height alone could push the longest line out
    // of view.
    QCOMPARE(listing->horizontalScrollBar()->maximum(), 0);
    // No large empty area under the listing: its lines fill most of its height.
    const int lines = listing->blockCount() * listing->fontMetrics().height();
    // Integer form of "at least 70 percent": 34 lines of 28 pixels make 952, and in a viewport
    // 1000 high 9520 >= 7000 holds.
    QVERIFY2(lines * 10 >= listing->viewport()->height() * 7,
             qPrintable(QStringLiteral("%1 of %2").arg(lines).arg(listing->viewport()->height())));
}

void TestProgramLayout::zoomKeysAndWheel() {
    open(QStringLiteral("ten.pas"), {1024, 580});
    ProgramListing* listing = m_window->listing();
    const auto* output = child<QPlainTextEdit>("screen");
    // These three sizes are the unzoomed base. Ctrl+0 has to bring back exactly these values.
    const int listingPixels = listing->font().pixelSize();
    const int screenPixels = output->font().pixelSize();
    const int cell = m_window->valueBox(QStringLiteral("m[1]"))->height();
    key(Qt::Key_Plus, Qt::ControlModifier);

    // On a US keyboard plus is Shift with the = key, so pressing that key with Ctrl alone arrives
    // as Ctrl+=. The sizes are checked once, after both keys.
    key(Qt::Key_Equal, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QVERIFY(listing->font().pixelSize() > listingPixels);
    QVERIFY(output->font().pixelSize() > screenPixels);
    key(Qt::Key_0, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QCOMPARE(listing->font().pixelSize(), listingPixels);
    QCOMPARE(output->font().pixelSize(), screenPixels);
    QCOMPARE(m_window->valueBox(QStringLiteral("m[1]"))->height(), cell);
    key(Qt::Key_Minus, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QVERIFY(listing->font().pixelSize() < listingPixels);
    QVERIFY(m_window->valueBox(QStringLiteral("m[1]"))->height() < cell);
    // Back to the base size, so that the wheel steps below are counted from there.
    key(Qt::Key_0, Qt::ControlModifier);
    // Ctrl+wheel over the listing, then over the state, as in editors.
    const auto wheel = [](QWidget* target, int delta, Qt::KeyboardModifiers modifiers) {
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        // The empty QPoint is the pixel delta; the zoom has to work from the angle delta, where
        // 120 is one notch of an ordinary wheel.
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    };
    wheel(listing->viewport(), 120, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QVERIFY(listing->font().pixelSize() > listingPixels);
    // One notch up over the listing and two down over the state leave the zoom one step below the
    // base. The listing's font must shrink as well, which shows that both places change the same
    // zoom.
    wheel(variables()->viewport(), -120, Qt::ControlModifier);
    wheel(variables()->viewport(), -120, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QVERIFY(listing->font().pixelSize() < listingPixels);
    // A wheel without Ctrl only scrolls.
    const int before = listing->font().pixelSize();
    wheel(listing->viewport(), 120, Qt::NoModifier);
    QCOMPARE(listing->font().pixelSize(), before);
}

void TestProgramLayout::theEditorAndItsErrorsAreLargeAndZoom() {
    open(QStringLiteral("ten.pas"));
    auto* editor = new ProgramEditor;
    m_window->addEditPage(editor);
    // Sizes are read only once the editor is a page of the window, since the window's zoom is what
    // should reach it.
    const int text = editor->textEdit()->font().pixelSize();
    const int errors = editor->errorList()->font().pixelSize();
    // Read on a projector from the back of the room.
    QVERIFY2(text >= 20, qPrintable(QString::number(text)));
    QVERIFY2(errors >= 18, qPrintable(QString::number(errors)));
    key(Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(editor->textEdit()->font().pixelSize() > text);
    QVERIFY(editor->errorList()->font().pixelSize() > errors);
    // QFontInfo describes the font actually in use, which may differ from the one requested if
    // that is not installed.
    QVERIFY(QFontInfo(editor->textEdit()->font()).fixedPitch());
}

void TestProgramLayout::namesIndicesAndHeadingsAreLegible() {
    open(QStringLiteral("three_arrays.pas"));
    // A list of what is still to be found: a text is struck off once a visible label with it has
    // passed. Later labels with the same text are then skipped.
    QStringList texts = {QStringLiteral("a:"), QStringLiteral("1"), QStringLiteral("20"),
                         QStringLiteral("count:"), QStringLiteral("Screen:")};
    for (QLabel* label : m_window->findChildren<QLabel*>()) {
        if (!texts.contains(label->text()) || !label->isVisibleTo(m_window.get()))
            continue;
        // Disabled labels are drawn from another colour group, so text and background are both
        // taken from the group that applies.
        const QPalette::ColorGroup group =
            label->isEnabled() ? QPalette::Active : QPalette::Disabled;
        const QColor text = label->palette().color(group, label->foregroundRole());
        // The label's parent supplies the background, as the text is judged against the surface
        // around the label.
        const QColor face = label->parentWidget()->palette().color(group, QPalette::Window);
        QVERIFY2(contrastRatio(text, face) >= 4.5,
                 qPrintable(QStringLiteral("%1: %2 on %3, %4:1")
                                .arg(label->text(), text.name(), face.name())
                                .arg(contrastRatio(text, face))));
        texts.removeAll(label->text());
    }
    // A text left over had no visible label. Without this check, a label that was renamed or
    // hidden would pass unmeasured.
    QVERIFY2(texts.isEmpty(), qPrintable(texts.join(u' ')));
}

void TestProgramLayout::theScreenIsMonospaced() {
    open(QStringLiteral("three_arrays.pas"));
    const QFont font = child<QPlainTextEdit>("screen")->font();
    QVERIFY(QFontInfo(font).fixedPitch());
    const QFontMetrics metrics(font);
    // Columns of write(x:5) line up whatever the digits.
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("  111")),
             metrics.horizontalAdvance(QStringLiteral("  999")));
    // Here the padding is compared with digits: four spaces and a 1 must be as wide as five 8s.
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("    1")),
             metrics.horizontalAdvance(QStringLiteral("88888")));
}

// three.pas fails at a[3] := 10 div (a[1] - 4): the message appears and the boxes stay put.
void TestProgramLayout::aRunTimeErrorLeavesTheStateInPlace() {
    open(QStringLiteral("three.pas"), {800, 560});
    key(Qt::Key_F5);
    // This step still succeeds. Positions are recorded after it, so that only the failing step
    // lies between the two measurements.
    key(Qt::Key_F8);
    QCoreApplication::processEvents();
    const QRect area(variables()->mapTo(m_window.get(), QPoint(0, 0)), variables()->size());
    // The same pointer is used after the error, so the test relies on the window keeping its label
    // objects from step to step.
    const QLabel* cell = m_window->valueBox(QStringLiteral("a[1]"));
    const QPoint at = cell->mapTo(m_window.get(), QPoint(0, 0));
    key(Qt::Key_F8);
    QCoreApplication::processEvents();
    // The message needs room of its own, so it must be showing for the comparisons below to mean
    // anything.
    QVERIFY(child<QLabel>("runError")->isVisible());
    QCOMPARE(QRect(variables()->mapTo(m_window.get(), QPoint(0, 0)), variables()->size()), area);
    QCOMPARE(cell->mapTo(m_window.get(), QPoint(0, 0)), at);
    QVERIFY(inView(cell));
    QVERIFY(inView(m_window->valueBox(QStringLiteral("a[3]"))));
}

void TestProgramLayout::theStepsEffectAndCounterAreShown() {
    open(QStringLiteral("twentyfive.pas"));
    auto* effect = child<QLabel>("stepEffect");
    auto* counter = child<QLabel>("statementCounter");
    QVERIFY(effect && counter);
    key(Qt::Key_F5);
    // The length of the run is known as soon as it has started, and the counter is compared with
    // it from the first statement to the last.
    const long size = m_window->controller()->run().size();
    QCOMPARE(effect->text(), QStringLiteral("the random numbers start afresh"));
    QCOMPARE(counter->text(), QStringLiteral("Statement 1 of %1").arg(size));
    key(Qt::Key_F8);
    QCOMPARE(effect->text(), QStringLiteral("count := 0"));
    QCOMPARE(counter->text(), QStringLiteral("Statement 2 of %1").arg(size));
    // A comparison after the deal, with the values of the cells it compares.
    m_window->controller()->goTo(60);
    // Steps on until the effect text has the form of a comparison. The program must have one after
    // statement 60, or the loop would not end.
    while (!effect->text().contains(QStringLiteral(" is ")))
        key(Qt::Key_F8);
    // A comparison changes no variable, so the boxes still hold the values it used. With i = 3,
    // m[3] = 7 and m[4] = 5 the text must be "m[i] > m[i + 1]: 7 > 5 is true".
    const int i = m_window->valueBox(QStringLiteral("i"))->text().toInt();
    const QString left = m_window->valueBox(QStringLiteral("m[%1]").arg(i))->text();
    const QString right = m_window->valueBox(QStringLiteral("m[%1]").arg(i + 1))->text();
    QCOMPARE(effect->text(), QStringLiteral("m[i] > m[i + 1]: %1 > %2 is %3")
                                 .arg(left, right,
                                      left.toInt() > right.toInt() ? QStringLiteral("true")
                                                                   : QStringLiteral("false")));
    QVERIFY(effect->font().pixelSize() > m_window->listing()->font().pixelSize());
    // The last statement is the end of the program, so the one before it is the final write.
    m_window->controller()->goTo(size - 1);
    QVERIFY2(effect->text().startsWith(QStringLiteral("write ")) &&
                 effect->text().endsWith(QStringLiteral(" and end the line")),
             qPrintable(effect->text()));
    m_window->controller()->goTo(size);
    QCOMPARE(effect->text(), QStringLiteral("the program ends"));
    // Both places marked %1 are filled by the one argument.
    QCOMPARE(counter->text(), QStringLiteral("Statement %1 of %1").arg(size));
}

void TestProgramLayout::pauseLooksPressedWhilePaused() {
    open(QStringLiteral("ten.pas"));
    auto* pause = child<QPushButton>("bbPauseAuto");
    QVERIFY(!pause->isDown() && !pause->isChecked());
    key(Qt::Key_F7);
    QVERIFY(!pause->isChecked());
    // The same button pauses and resumes. Each click is checked against the controller as well as
    // the button, so the look cannot drift from the real state.
    QTest::mouseClick(pause, Qt::LeftButton);
    QVERIFY(!m_window->controller()->isAuto());
    QVERIFY(pause->isChecked());
    QTest::mouseClick(pause, Qt::LeftButton);
    QVERIFY(m_window->controller()->isAuto());
    QVERIFY(!pause->isChecked());
    key(Qt::Key_F6);
    QVERIFY(!pause->isChecked());
}

void TestProgramLayout::whatIsReadIsMarkedAndEchoed() {
    open(QStringLiteral("sum.pas"));
    auto* input = child<QLineEdit>("input");
    auto* read = child<QLabel>("inputRead");
    const auto* output = child<QPlainTextEdit>("screen");
    QVERIFY(read);
    // The input must be there before the start, because the program's first statement already
    // reads from it.
    input->setText(QStringLiteral("4 5"));
    key(Qt::Key_F5);
    QVERIFY(read->isVisible());
    QCOMPARE(read->accessibleName(), QStringLiteral("read so far: 4"));
    // Only the 4 has been taken, yet the whole typed line is echoed, as a console shows a line
    // before the program gets any of it. The second read therefore adds nothing to the screen.
    QCOMPARE(output->toPlainText(), QStringLiteral("4 5\n"));
    key(Qt::Key_F8);
    QCOMPARE(read->accessibleName(), QStringLiteral("read so far: 4 5"));
    key(Qt::Key_F8);
    QCOMPARE(output->toPlainText(), QStringLiteral("4 5\n9\n"));
    // The program's own output, as --run prints it, has no echo.
    QCOMPARE(m_window->controller()->run().output(), "9\n");
    // Two steps back undo the write and then the second read, so only the 4 counts as read again.
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    QCOMPARE(read->accessibleName(), QStringLiteral("read so far: 4"));
}

// The reads column is a flat list of pairs. In the first row, {4, 1, 4, 3} means two reads after
// the four characters "n = ": one had taken "4", the next "4 5". The line is echoed once, with a
// line end added though the input has none.
void TestProgramLayout::echoIsAConsolesEcho_data() {
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QList<int>>("reads");
    QTest::addColumn<QString>("screen");
    // Each read: the output's length then and the input taken by then.
    QTest::newRow("one line, two reads") << "n = sum 9\n"
                                         << "4 5" << QList<int>{4, 1, 4, 3} << "n = 4 5\nsum 9\n";
    // After "a? " (3 characters) the first line is echoed, then output runs on to 6 characters,
    // "b? ", and the second line follows.
    QTest::newRow("two lines") << "a? b? 7\n"
                               << "3\n4\n"
                               << QList<int>{3, 1, 6, 3} << "a? 3\nb? 4\n7\n";
    // A single read takes three characters, two line ends and the 8, so the blank lines are echoed
    // too.
    QTest::newRow("a read skipping to the next line") << "x"
                                                      << "\n\n8\n"
                                                      << QList<int>{0, 3} << "\n\n8\nx";
    // Input that no read asked for must not appear.
    QTest::newRow("no read") << "hello\n"
                             << "1 2" << QList<int>{} << "hello\n";
}

void TestProgramLayout::echoIsAConsolesEcho() {
    QFETCH(QString, output);
    QFETCH(QString, input);
    QFETCH(QList<int>, reads);
    QFETCH(QString, screen);
    std::vector<run::ScreenEcho::Read> taken;
    // Turns the flat list into records, numbering the reads from 1: {3, 1, 6, 3} becomes {1, 3, 1}
    // and {2, 6, 3}.
    for (int i = 0; i + 1 < reads.size(); i += 2)
        taken.push_back({i / 2 + 1, static_cast<std::size_t>(reads[i]),
                         static_cast<std::size_t>(reads[i + 1])});
    QCOMPARE(QString::fromStdString(
                 run::ScreenEcho::echoed(output.toStdString(), input.toStdString(), taken, 100)),
             screen);
}

// In the rows that are not maximised, each side is the larger of the wanted length and two thirds
// of the room, rounded down: 1904 * 2 / 3 = 1269 beats 1200, while 1032 * 2 / 3 = 688 loses to
// 700. A maximised row expects the room itself as the size.
void TestProgramLayout::opensAtTheBestSize_data() {
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QSize>("room");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("maximised");
    QTest::newRow("a short program on a large screen")
        << QSize(1200, 700) << QSize(1904, 1032) << QSize(1269, 700) << false;
    QTest::newRow("a tiny program on a laptop")
        << QSize(560, 460) << QSize(1350, 720) << QSize(900, 480) << false;
    QTest::newRow("too tall for a laptop")
        << QSize(1200, 900) << QSize(1350, 720) << QSize(1350, 720) << true;
    // One side too long is enough to maximise, even though the height of 500 would fit.
    QTest::newRow("too wide for a netbook")
        << QSize(1100, 500) << QSize(1008, 552) << QSize(1008, 552) << true;
    // It would fit, but 1800 of 1904 is about 95 percent of the width, so the window takes the
    // whole room.
    QTest::newRow("nearly the whole screen")
        << QSize(1800, 700) << QSize(1904, 1032) << QSize(1904, 1032) << true;
}

void TestProgramLayout::opensAtTheBestSize() {
    QFETCH(QSize, wanted);
    QFETCH(QSize, room);
    QFETCH(QSize, size);
    QFETCH(bool, maximised);
    // The parentheses around Opening keep the macro from splitting the braces at the comma.
    QCOMPARE(bestOpening(wanted, QSize(400, 300), room), (Opening{size, maximised}));
}

void TestProgramLayout::remembersTheTeachersSize() {
    open(QStringLiteral("ten.pas"), {700, 500});
    // The size must be stored by the time close() returns: the second window is built before the
    // assignment below destroys the first.
    m_window->close();
    // Built directly, not through open(), which would set a size itself and hide the remembered
    // one.
    m_window = std::make_unique<ProgramWindow>(
        QStringLiteral("ten.pas"), pascal::check(fixture(QStringLiteral("ten.pas")).toStdString()),
        m_draws);
    QCOMPARE(m_window->size(), QSize(700, 500));
    QVERIFY(!(m_window->windowState() & Qt::WindowMaximized));
}

// The moc file is included below because the class with Q_OBJECT is defined in this source file,
// not in a header.
QTEST_MAIN(TestProgramLayout)
#include "tst_programlayout.moc"
