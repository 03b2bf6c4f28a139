/*
 * Runs small Pascal programs in a real ProgramWindow and checks what it shows: boxes of variables,
 * listing, screen, trace, questions, help and what screen readers are told. A test usually calls
 * open() with the name of a fixture, then presses keys or calls the window's controller, and
 * compares the widgets, which it finds by object name. Keys go to the active window, so a test
 * that opens the trace or the questions activates the program window again before it presses more.
 * Positions count executed statements from 1, with 0 for a program not yet started. Errors sent to
 * the application's reporter are gathered during a test and fail it in cleanup().
 */
#include "../support/FakeClipboards.h"
#include "../support/Fakes.h"
#include "Catalogue.h"
#include "ErrorReport.h"
#include "ProgramController.h"
#include "kit/MarkColours.h"
#include "kit/ProgramListing.h"
#include "kit/RunActions.h"
#include "platform/Look.h"
#include "side/HelpWindow.h"
#include "side/QuestionsWindow.h"
#include "side/TraceModel.h"
#include "side/TraceWindow.h"
#include "side/Worksheet.h"
#include "windows/ProgramWindow.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

#include <memory>

namespace {

// The macro is a string literal that the compiler joins to the slash, so the folder is fixed when
// the test is built. A fixture that cannot be read ends the whole program, since no test could go
// on without it.
QByteArray fixture(const QString& name) {
    QFile file(QStringLiteral(SELSORT_PROGRAMS "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no fixture %s", qPrintable(name));
    return file.readAll();
}

// The screen the window must fit: a netbook's at scale 1, a laptop's at 1.25, in logical pixels,
// less a title bar and borders.
QSize room() {
    // At scale 1 this gives 1016 x 560. At 1.25 the laptop's 1366 x 768 becomes 1093 x 614 in
    // logical pixels, and 1085 x 574 once the title bar and borders are taken off.
    const qreal ratio = qApp->devicePixelRatio();
    const QSize physical = ratio > 1.0 ? QSize(1366, 768) : QSize(1024, 600);
    return (QSizeF(physical) / ratio).toSize() - QSize(8, 40);
}

} // namespace

// Holds one window at a time, made by the test itself, and shares with its tests a few short
// helpers for pressing keys and reading colours. A program with check errors has no controller, so
// the helpers that go through the controller are for programs that run.
class TestProgramWindow : public QObject {
    Q_OBJECT

public:
    // Applied once, before any window is made, so that the windows and the expected colours come
    // from the same look.
    TestProgramWindow() { applyLook(*qApp); }

private Q_SLOTS:
    void init();
    void cleanup();
    void layoutFits_data();
    void layoutFits();
    void keysDriveTheRun();
    void runAheadStopsShortAndSaysSo();
    void aLongRunsWorksheetSaysItHoldsItsFirstStatements();
    void aProgramsWorksheetHoldsWhatItsLessonNeeds();
    void marksColourTheBoxes();
    void runTimeErrorTurnsItsLineRedAndBackLeavesIt();
    void listingFollowsTheCurrentLine();
    void variablesFollowTheAssignedBox();
    void copySayAndNarrate();
    void inputIsReadAtStart();
    void checkErrorsAreListed();
    void boundsAtTheEndsOfInteger();
    void aCrowdedProgramShowsItsFirstBoxes();
    void paceKeysAndWords_data();
    void paceKeysAndWords();
    void anEditPageCanBeAdded();
    void traceTableFollowsTheRun();
    void booleansReadAsWrittenAndStepsFit();
    void traceSavesCountsAndPrintsAWorksheet();
    void questionsAskAboutTheProgram();
    void waitingForAnAnswerHoldsAutomaticStepping();
    void helpTellsThisWindowsKeys();
    void aWindowToScreenReaders_data();
    void aWindowToScreenReaders();

private:
    void open(const QString& name);
    // Sends the key to the window and not to one of its widgets, so it arrives as a shortcut
    // would; the window must be active for that.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(m_window.get(), static_cast<Qt::Key>(key), modifiers);
    }
    // Reads the colour the box is set to have, not painted pixels, so the answer does not depend
    // on when the window was last drawn.
    QColor background(const QString& box) const {
        return m_window->valueBox(box)->palette().color(QPalette::Window);
    }
    // Works out the expected colour from the mark and the application's palette, as no colour is
    // written into the tests; they hold for a light or a dark look.
    QColor colourOf(Mark mark) const { return resolveColour(boxColour(mark), qApp->palette()); }
    int position() const { return m_window->controller()->position(); }

    CountingDraws m_draws;
    // Not owned: it points into the clipboard that open() gives to the window, so it may be used
    // only while that window exists.
    RecordingClipboard* m_clipboard = nullptr;
    std::unique_ptr<ProgramWindow> m_window;
    QStringList m_errors;
};

void TestProgramWindow::init() {
    m_errors.clear();
    setErrorReporter([this](const QString& text, const QString&) { m_errors << text; });
}

// The window is destroyed before the errors are checked, so that an error reported by its
// destruction fails the test too.
void TestProgramWindow::cleanup() {
    m_window.reset();
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(u'\n')));
}

// Checks the fixture and opens a window on it, whether it passed or not. The clipboard's address
// is taken before its ownership moves to the window. Shortcuts need an active window, hence the
// wait at the end; if that fails, the failure is recorded, but only open() returns, and the test
// that called it goes on.
void TestProgramWindow::open(const QString& name) {
    auto clipboard = std::make_unique<RecordingClipboard>();
    m_clipboard = clipboard.get();
    m_window = std::make_unique<ProgramWindow>(name, pascal::check(fixture(name).toStdString()),
                                               m_draws, nullptr, std::move(clipboard));
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

// The rows take the window through its different shapes: few and many boxes, a long listing, and
// the list of errors in place of a run.
void TestProgramWindow::layoutFits_data() {
    QTest::addColumn<QString>("program");
    QTest::newRow("3 cells, no scalar") << "three.pas";
    QTest::newRow("10 cells, 1 scalar") << "ten.pas";
    QTest::newRow("25 cells, 6 scalars, booleans") << "twentyfive.pas";
    QTest::newRow("300 lines") << "long.pas";
    QTest::newRow("check errors") << "broken.pas";
}

// Shrinks the window to the smallest screen it must fit, then goes over its visible widgets and
// checks that none is cut off. Widgets inside a scroll area are held to its width, others to the
// whole window, and labels and buttons must also be wide enough for their text.
void TestProgramWindow::layoutFits() {
    QFETCH(QString, program);
    open(program);
    const QSize target = room();
    // Checked first because a window cannot be made smaller than its minimum, so the resize below
    // could not reach the target.
    QVERIFY2(m_window->minimumSizeHint().width() <= target.width() &&
                 m_window->minimumSizeHint().height() <= target.height(),
             qPrintable(QStringLiteral("%1x%2")
                            .arg(m_window->minimumSizeHint().width())
                            .arg(m_window->minimumSizeHint().height())));
    m_window->resize(target);
    QTRY_COMPARE(m_window->size(), target);
    if (m_window->controller()) {
        // With values shown, which are wider than "?!".
        m_window->controller()->start();
        // A number far past the last statement takes the run to its end, where the boxes hold
        // their final values.
        m_window->controller()->goTo(1000000);
        QVERIFY(m_window->controller()->run().ended());
    }
    // Lets the layout settle after the new values, so that the positions read below are the final
    // ones.
    QCoreApplication::processEvents();
    const QRect inside = m_window->rect();
    for (QWidget* widget : m_window->findChildren<QWidget*>()) {
        // Passes over what the user cannot see, such as the page of a stack that is not in front,
        // whose position means nothing.
        if (!widget->isVisibleTo(m_window.get()) || widget->size().isEmpty())
            continue;
        // What a scroll area scrolls (the boxes of the variables) need only fit across it.
        const QAbstractScrollArea* scroll = nullptr;
        // Climbs from the widget to the nearest scroll area whose viewport contains it. A scroll
        // bar belongs to the area but not to its viewport, so it is not taken as scrolled and must
        // lie within the window like the rest.
        for (QWidget* up = widget->parentWidget(); up && up != m_window.get() && !scroll;
             up = up->parentWidget())
            if (const auto* area = qobject_cast<QAbstractScrollArea*>(up);
                area && area->viewport()->isAncestorOf(widget))
                scroll = area;
        if (scroll) {
            // Just the horizontal position counts: a box may be above or below the visible part,
            // but must not stick out at the sides.
            const int left = widget->mapTo(scroll->viewport(), QPoint(0, 0)).x();
            QVERIFY2(left >= 0 && left + widget->width() <= scroll->viewport()->width(),
                     qPrintable(widget->objectName()));
        } else {
            const QRect at(widget->mapTo(m_window.get(), QPoint(0, 0)), widget->size());
            QVERIFY2(inside.contains(at),
                     qPrintable(widget->objectName() + u' ' + widget->metaObject()->className()));
        }
        // A label that wraps is left out, as it may rightly be narrower than its text on one line.
        if (const auto* label = qobject_cast<QLabel*>(widget); label && !label->wordWrap())
            QVERIFY2(label->width() >= label->sizeHint().width(),
                     qPrintable(label->objectName() + u' ' + label->text()));
        if (const auto* button = qobject_cast<QPushButton*>(widget))
            QVERIFY2(button->width() >= button->sizeHint().width(),
                     qPrintable(button->objectName()));
    }
    if (m_window->controller()) {
        // The variables' area shows at least a row of boxes and the screen a few lines.
        const auto* screen = m_window->findChild<QPlainTextEdit*>(QStringLiteral("screen"));
        QVERIFY(screen->viewport()->height() >= 2 * screen->fontMetrics().height());
        const auto* variables =
            m_window->findChild<QAbstractScrollArea*>(QStringLiteral("variables"));
        QVERIFY(variables->viewport()->height() >= 117);
    }
}

// Presses the keys of a run one after another and checks the position after each, then does the
// same with the timer, the dialog for going to a statement and the Next button. Each step starts
// from where the last one ended, so a row cannot be moved or left out without changing those after
// it.
void TestProgramWindow::keysDriveTheRun() {
    open(QStringLiteral("ten.pas"));
    // The for header and the assignment each time round: 21 statements, then the write, the end.
    struct Press {
        int key;
        Qt::KeyboardModifiers modifiers;
        int position;
    };
    // F8 does nothing before F5 starts the run. Odd positions are the loop's header and even ones
    // its assignment, so Ctrl+F8, which runs to the next value stored in the array, goes from 1 to
    // 2 and then from 2 to 4. F6 stops the run at 4, after which Backspace and a second F6 change
    // nothing, and F7 starts a new run that steps by itself.
    const Press presses[] = {
        {Qt::Key_F8, Qt::NoModifier, 0},        {Qt::Key_F5, Qt::NoModifier, 1},
        {Qt::Key_F5, Qt::NoModifier, 1},        {Qt::Key_F8, Qt::NoModifier, 2},
        {Qt::Key_PageDown, Qt::NoModifier, 3},  {Qt::Key_Backspace, Qt::NoModifier, 2},
        {Qt::Key_PageUp, Qt::NoModifier, 1},    {Qt::Key_F8, Qt::ControlModifier, 2},
        {Qt::Key_F8, Qt::ControlModifier, 4},   {Qt::Key_F6, Qt::NoModifier, 4},
        {Qt::Key_Backspace, Qt::NoModifier, 4}, {Qt::Key_F6, Qt::NoModifier, 4},
        {Qt::Key_F7, Qt::NoModifier, 1},
    };
    for (const Press& press : presses) {
        key(press.key, press.modifiers);
        QCOMPARE(position(), press.position);
    }
    // F7 has left the run stepping by itself: the timer is on, and the buttons offer Stop but not
    // Next.
    QVERIFY(m_window->controller()->timer()->isActive());
    QCOMPARE(m_window->findChild<QPushButton*>(QStringLiteral("bbNext"))->isEnabled(), false);
    QCOMPARE(m_window->findChild<QPushButton*>(QStringLiteral("bbStop"))->isEnabled(), true);
    // Called directly in place of waiting for the timer, so that the test is quick and takes
    // exactly one step.
    m_window->controller()->tick();
    QCOMPARE(position(), 2);

    key(Qt::Key_G, Qt::ControlModifier);
    auto* dialog = m_window->findChild<QDialog*>();
    QVERIFY(dialog);
    // Polled, as the dialog may take a moment to appear, and again below until it has closed.
    QTRY_VERIFY(dialog->isVisible());
    auto* number = dialog->findChild<QLineEdit*>();
    number->setText(QStringLiteral("21"));
    QTest::keyClick(number, Qt::Key_Return);
    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(position(), 21);
    // Going to a statement ends automatic stepping; otherwise the timer could move the position on
    // while the next checks are made.
    QVERIFY(!m_window->controller()->timer()->isActive());

    // Statement 21 is the header that ends the loop, so the button runs the write, 22, and F8 the
    // end, 23.
    QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("bbNext")), Qt::LeftButton);
    QCOMPARE(position(), 22);
    key(Qt::Key_F8);
    QCOMPARE(position(), 23);
    QVERIFY(m_window->controller()->run().ended());
    QCOMPARE(m_window->findChild<QPushButton*>(QStringLiteral("bbStart"))->isEnabled(), true);
    // The last cell holds 10 * 10, and the program prints it.
    QCOMPARE(m_window->findChild<QPlainTextEdit*>(QStringLiteral("screen"))->toPlainText(),
             QStringLiteral("100\n"));
    QCOMPARE(m_window->valueBox(QStringLiteral("m[10]"))->text(), QStringLiteral("100"));
}

void TestProgramWindow::runAheadStopsShortAndSaysSo() {
    open(QStringLiteral("ahead.pas"));
    auto* note = m_window->findChild<QLabel*>(QStringLiteral("runAheadNote"));
    QVERIFY(note);
    key(Qt::Key_F5);
    key(Qt::Key_F8, Qt::ControlModifier);
    const long most = m_window->controller()->run().runAheadMost();
    QCOMPARE(position(), 1 + most);
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(),
             QStringLiteral("No array assignment in %1 statements: Ctrl+F8 goes on from here.")
                 .arg(most));
    key(Qt::Key_F8, Qt::ControlModifier);
    QCOMPARE(m_window->controller()->run().step()->line, 9);
    QVERIFY(!note->isVisible());
}

void TestProgramWindow::aLongRunsWorksheetSaysItHoldsItsFirstStatements() {
    open(QStringLiteral("ahead.pas"));
    key(Qt::Key_F5);
    // About a thousand million, which still fits an int and takes the run as far as it goes; the
    // size is read afterwards, when it is final.
    m_window->controller()->goTo(1 << 30);
    const long statements = m_window->controller()->run().size();
    key(Qt::Key_T, Qt::ControlModifier);
    TraceWindow* trace = m_window->trace();
    QVERIFY(trace);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ahead.pdf"));
    // Writes to a PDF file, so the test needs no printer.
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QVERIFY(trace->printWorksheet(printer));
    QVERIFY(QFile::exists(path));
    // A row of 206 cells: the step, the line, the statement, the first 200 of the array's cells,
    // i and s, and the output.
    const long rows = kWorksheetMostCells / 206;
    // The worksheet is limited by its number of cells, so the more columns a program needs, the
    // fewer statements fit. The status line has to give both numbers, or the user would take the
    // sheet for the whole run.
    QCOMPARE(trace->findChild<QLabel*>(QStringLiteral("traceStatus"))->text(),
             QStringLiteral("Saved to %1. The run has %2 statements; the worksheet holds the first "
                            "%3 of them.")
                 .arg(path)
                 .arg(statements)
                 .arg(rows));
}

// Bubble sort's sheet of its first 60 statements: the values random dealt, each row's line and
// statement, columns only for what changes on them (t never does: the array comes sorted), and
// not a page more than they take.
void TestProgramWindow::aProgramsWorksheetHoldsWhatItsLessonNeeds() {
    // This window is made here and not by open(), because the program comes from the catalogue and
    // not from the fixtures. It is given no recording clipboard, so m_clipboard must not be used
    // in this test.
    const QString path = examples::find(QStringLiteral("bubble_sort"))->path();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    m_window =
        std::make_unique<ProgramWindow>(path, pascal::check(file.readAll().toStdString()), m_draws);
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    key(Qt::Key_F5);
    m_window->controller()->goTo(1 << 30);
    key(Qt::Key_T, Qt::ControlModifier);
    TraceWindow* trace = m_window->trace();
    QVERIFY(trace);
    auto* first = trace->findChild<QSpinBox*>(QStringLiteral("traceFirstStatements"));
    QVERIFY(first);
    first->setValue(60);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("bubble.pdf"));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QVERIFY(trace->printWorksheet(printer));
    QFile written(pdf);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The line break in the pattern matters: without it, the PDF's page tree, whose type is
    // /Pages, would be counted as a page as well.
    const qsizetype pages = written.readAll().count("/Type /Page\n");
    QVERIFY2(pages >= 1 && pages <= 2, qPrintable(QString::number(pages)));
    QVERIFY2(trace->findChild<QLabel*>(QStringLiteral("traceStatus"))
                 ->text()
                 .endsWith(QStringLiteral("the worksheet holds the first 60 of them.")),
             qPrintable(trace->findChild<QLabel*>(QStringLiteral("traceStatus"))->text()));

    // Builds the sheet a second time, for the same 60 statements, so that its text can be
    // searched. That its page count equals the PDF's ties the two together.
    const WorksheetText sheet =
        worksheetOf(m_window->controller()->lesson(), WorksheetChoice{false, 60, true});
    QTextDocument document;
    layWorksheet(document, sheet);
    QCOMPARE(document.pageCount(), pages);
    const QString text = document.toPlainText();
    // As the program printed them.
    const QStringList printed = m_window->findChild<QPlainTextEdit*>(QStringLiteral("screen"))
                                    ->toPlainText()
                                    .section(u'\n', 0, 0)
                                    .split(u' ', Qt::SkipEmptyParts);
    QCOMPARE(printed.size(), 10);
    // The values are random, so the expected words are put together from what the program printed:
    // the first number on the screen belongs to a[1], the tenth to a[10].
    QStringList dealt;
    for (int i = 1; i <= 10; ++i)
        dealt << QStringLiteral("a[%1] = %2").arg(i).arg(printed[i - 1]);
    QVERIFY2(text.contains(QStringLiteral("Dealt by random: %1.").arg(dealt.join(u", "))),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("a[i] := random(100)")));
    const QString html = sheet.html;
    for (const QString& shown :
         {QStringLiteral("<th>i</th>"), QStringLiteral("<th>j</th>"),
          QStringLiteral("<th>a[10]</th>"), QStringLiteral("<th>Printed</th>")})
        QVERIFY2(html.contains(shown), qPrintable(shown));
    QVERIFY(!html.contains(QStringLiteral("<th>t</th>")));
}

// The first statement stores 4 in a[1], so that box alone is marked. The second computes a[2] from
// a[1]: the marks are those of the latest statement, so a[1] changes from assigned to read. Going
// back must restore both the marks and the value, and a[2] returns to the ?! of a variable with no
// value yet.
void TestProgramWindow::marksColourTheBoxes() {
    open(QStringLiteral("three.pas"));
    QCOMPARE(m_window->valueBox(QStringLiteral("a[1]"))->text(), QStringLiteral("?!"));
    key(Qt::Key_F5);
    QCOMPARE(m_window->valueBox(QStringLiteral("a[1]"))->text(), QStringLiteral("4"));
    QCOMPARE(background(QStringLiteral("a[1]")), colourOf(Mark::Assigned));
    QCOMPARE(background(QStringLiteral("a[2]")), colourOf(Mark::None));
    key(Qt::Key_F8);
    QCOMPARE(background(QStringLiteral("a[1]")), colourOf(Mark::Read));
    QCOMPARE(background(QStringLiteral("a[2]")), colourOf(Mark::Assigned));
    // The box's name for screen readers carries its value, and so has to change with it.
    QCOMPARE(m_window->valueBox(QStringLiteral("a[2]"))->accessibleName(),
             QStringLiteral("a[2]: 5"));
    key(Qt::Key_Backspace);
    QCOMPARE(background(QStringLiteral("a[1]")), colourOf(Mark::Assigned));
    QCOMPARE(background(QStringLiteral("a[2]")), colourOf(Mark::None));
    QCOMPARE(m_window->valueBox(QStringLiteral("a[2]"))->text(), QStringLiteral("?!"));
}

void TestProgramWindow::runTimeErrorTurnsItsLineRedAndBackLeavesIt() {
    open(QStringLiteral("three.pas"));
    auto* error = m_window->findChild<QLabel*>(QStringLiteral("runError"));
    const QColor yellow = resolveColour(lineColour(Mark::Assigned), qApp->palette());
    key(Qt::Key_F5);
    key(Qt::Key_F8);
    QCOMPARE(m_window->listing()->currentLineColour(), yellow);
    QVERIFY(!error->isVisible());
    key(Qt::Key_F8);
    QCOMPARE(m_window->listing()->currentLine(), 6);
    const QColor red = m_window->listing()->currentLineColour();
    // Tested as a range, so that the exact shade of red may change with the look.
    QVERIFY(red.red() > 200 && red.green() < 100 && red.blue() < 100);
    QVERIFY(error->isVisible());
    QVERIFY2(error->text().contains(QStringLiteral("line 6")), qPrintable(error->text()));
    QVERIFY(m_window->findChild<QPushButton*>(QStringLiteral("bbStart"))->isEnabled());
    QVERIFY(m_window->announcement().contains(error->text()));

    key(Qt::Key_Backspace);
    QCOMPARE(m_window->listing()->currentLine(), 5);
    QCOMPARE(m_window->listing()->currentLineColour(), yellow);
    QVERIFY(!error->isVisible());
    QVERIFY(m_window->findChild<QPushButton*>(QStringLiteral("bbNext"))->isEnabled());
}

// The fixture has more lines than the listing can show at once, so following the run means
// scrolling.
void TestProgramWindow::listingFollowsTheCurrentLine() {
    open(QStringLiteral("long.pas"));
    ProgramListing* listing = m_window->listing();
    // Zero means that no line is current; lines count from 1.
    QCOMPARE(listing->currentLine(), 0);
    key(Qt::Key_F5);
    QCOMPARE(listing->currentLine(), 4);
    // Lines count from 1 and the document's blocks from 0, hence the subtraction. A line counts as
    // visible only if its cursor's whole height is inside the viewport.
    const auto lineVisible = [listing](int line) {
        const QRect rect =
            listing->cursorRect(QTextCursor(listing->document()->findBlockByNumber(line - 1)));
        return listing->viewport()->rect().contains(rect);
    };
    QVERIFY(lineVisible(4));
    QVERIFY(!lineVisible(250));
    m_window->controller()->goTo(250);
    QCOMPARE(listing->currentLine(), 253);
    QVERIFY(lineVisible(253));
    QVERIFY(!lineVisible(4));
    // The margin must take three digits, since the program is 300 lines long.
    QVERIFY(listing->numbersWidth() >=
            listing->fontMetrics().horizontalAdvance(QStringLiteral("300")));
}

// The area of boxes must scroll to whichever variable was last assigned, both forwards and
// backwards through the run. The test first makes sure that the boxes cannot all be in view at
// once.
void TestProgramWindow::variablesFollowTheAssignedBox() {
    open(QStringLiteral("twentyfive.pas"));
    m_window->resize(room());
    QCoreApplication::processEvents();
    const auto* variables = m_window->findChild<QAbstractScrollArea*>(QStringLiteral("variables"));
    // Zoomed in until the boxes are more than twice the area's height, which then scrolls.
    for (int i = 0;
         i < 8 && variables->verticalScrollBar()->maximum() < 2 * variables->viewport()->height();
         ++i) {
        key(Qt::Key_Plus, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
    // The whole box has to be inside the viewport; a box that is partly scrolled away does not
    // count.
    const auto inView = [variables](const QLabel* box) {
        const QRect at(box->mapTo(variables->viewport(), QPoint(0, 0)), box->size());
        return variables->viewport()->rect().contains(at);
    };
    QVERIFY(!inView(m_window->valueBox(QStringLiteral("found"))));
    key(Qt::Key_F5);
    // Each press runs to the next cell stored, so 25 presses fill m[1] to m[25], and the last cell
    // is the one marked.
    for (int i = 0; i < 25; ++i)
        key(Qt::Key_F8, Qt::ControlModifier);
    QCOMPARE(background(QStringLiteral("m[25]")), colourOf(Mark::Assigned));
    QVERIFY(inView(m_window->valueBox(QStringLiteral("m[25]"))));
    QVERIFY(!inView(m_window->valueBox(QStringLiteral("m[1]"))));
    // Statement 8 stores m[1], after the six assignments of scalars and the loop's header.
    m_window->controller()->goTo(8);
    QCOMPARE(background(QStringLiteral("m[1]")), colourOf(Mark::Assigned));
    QVERIFY(inView(m_window->valueBox(QStringLiteral("m[1]"))));
    // Goes to the end and then back, one statement at a time, until the latest statement is one
    // that assigns found. The position stops the search at the first statement, in case there is
    // none.
    m_window->controller()->goTo(1000);
    m_window->controller()->back();
    while (background(QStringLiteral("found")) != colourOf(Mark::Assigned) && position() > 1)
        m_window->controller()->back();
    QVERIFY(inView(m_window->valueBox(QStringLiteral("found"))));
}

// Covers three ways of getting the program out in words: copying its text, the message given at
// each step, and the full state spoken on Ctrl+Space.
void TestProgramWindow::copySayAndNarrate() {
    open(QStringLiteral("three.pas"));
    key(Qt::Key_C, Qt::ControlModifier);
    // The copied text has CR LF at the ends of its lines, although the fixture has plain line
    // feeds.
    QCOMPARE(m_clipboard->text, QString::fromUtf8(fixture(QStringLiteral("three.pas")))
                                    .replace(QStringLiteral("\n"), QStringLiteral("\r\n")));

    auto* announcer = m_window->findChild<QStatusBar*>(QStringLiteral("Announcer"));
    QVERIFY(announcer);
    key(Qt::Key_F5);
    // A message is made of the line, the statement as written, and what the statement did; the
    // last two read alike here because the value stored is a plain 4.
    QCOMPARE(announcer->currentMessage(), QStringLiteral("Line 4, a[1] := 4: a[1] := 4"));
    key(Qt::Key_F8);
    key(Qt::Key_Backspace);
    QCOMPARE(announcer->currentMessage(),
             QStringLiteral("Back to statement 1: Line 4, a[1] := 4: a[1] := 4"));
    key(Qt::Key_Space, Qt::ControlModifier);
    QStringList said;
    // Each announcement is a small widget whose accessible name holds the words. The hidden ones
    // are passed over, so just what is being said now is compared.
    for (QWidget* notification : announcer->findChildren<QWidget*>(QStringLiteral("Announcement")))
        if (notification->isVisibleTo(announcer))
            said << notification->accessibleName();
    QVERIFY2(said.contains(QStringLiteral("Statement 1, line 4: a[1] := 4; a[1] = 4; a[2] = ?!; "
                                          "a[3] = ?!; The screen is empty")),
             qPrintable(said.join(u'|')));
}

void TestProgramWindow::inputIsReadAtStart() {
    open(QStringLiteral("sum.pas"));
    auto* input = m_window->findChild<QLineEdit*>(QStringLiteral("input"));
    QCOMPARE(input->accessibleName(), QStringLiteral("Input"));
    input->setText(QStringLiteral("4 5"));
    key(Qt::Key_F5);
    input->setText(QStringLiteral("1"));
    m_window->controller()->goTo(99);
    // The input echoed as a console shows it typed, then what the program wrote.
    QCOMPARE(m_window->findChild<QPlainTextEdit*>(QStringLiteral("screen"))->toPlainText(),
             QStringLiteral("4 5\n9\n"));
    key(Qt::Key_F5);
    m_window->controller()->goTo(99);
    auto* error = m_window->findChild<QLabel*>(QStringLiteral("runError"));
    QVERIFY(error->isVisible());
    QCOMPARE(m_window->listing()->currentLine(), 5);
}

void TestProgramWindow::checkErrorsAreListed() {
    open(QStringLiteral("broken.pas"));
    QVERIFY(!m_window->controller());
    auto* errors = m_window->findChild<QListWidget*>(QStringLiteral("checkErrors"));
    QVERIFY(errors && errors->isVisible());
    QCOMPARE(errors->count(), 1);
    QCOMPARE(errors->item(0)->text(),
             QStringLiteral("line 3, column 1: expected ';' but found 'begin'"));
    QCOMPARE(errors->accessibleName(), QStringLiteral("Errors"));
    // No run, so no run keys.
    key(Qt::Key_F5);
    // The buttons of a run are not made at all for such a program, and F5 has to pass without
    // effect.
    QVERIFY(!m_window->findChild<QPushButton*>(QStringLiteral("bbStart")));
}

// The loop that made a box for each cell ran past the high bound 2147483647 without end.
void TestProgramWindow::boundsAtTheEndsOfInteger() {
    // Getting past this call is part of the test, as it returns only when the boxes have been
    // made.
    open(QStringLiteral("edges.pas"));
    QVERIFY(m_window->controller());
    m_window->controller()->start();
    m_window->controller()->goTo(1000);
    QVERIFY(m_window->controller()->run().ended());
    // The cells at the very ends must have boxes under their full index, and those the program
    // assigned must show their values.
    QCOMPARE(m_window->valueBox(QStringLiteral("a[2147483647]"))->text(), QStringLiteral("7"));
    QCOMPARE(m_window->valueBox(QStringLiteral("b[-2147483647]"))->text(), QStringLiteral("6"));
    QVERIFY(m_window->valueBox(QStringLiteral("b[-2147483648]")));
}

// 12,050 places: the window makes boxes for the first 200 cells of an array and 2,000 in all, and
// says how many more there are.
void TestProgramWindow::aCrowdedProgramShowsItsFirstBoxes() {
    // The first ten arrays take 200 boxes each, which uses up the 2,000, so a11 and the single
    // variables get none.
    open(QStringLiteral("crowded.pas"));
    QVERIFY(m_window->valueBox(QStringLiteral("a1[200]")));
    QVERIFY(!m_window->valueBox(QStringLiteral("a1[201]")));
    QVERIFY(m_window->valueBox(QStringLiteral("a10[200]")));
    QVERIFY(!m_window->valueBox(QStringLiteral("a11[1]")));
    QVERIFY(!m_window->valueBox(QStringLiteral("s1")));
    auto* rest = m_window->findChild<QLabel*>(QStringLiteral("notShown_a1"));
    QVERIFY(rest);
    // a1 has 1,000 cells, of which 200 have boxes, so the label must speak of the other 800.
    QVERIFY2(rest->text().contains(QStringLiteral("800")), qPrintable(rest->text()));
    auto* variables = m_window->findChild<QLabel*>(QStringLiteral("variablesNotShown"));
    QVERIFY(variables);
    // The variables without any box are a11, a12 and the 50 single ones, 52 in all; together with
    // twelve arrays of 1,000 cells they make the 12,050 places.
    QVERIFY2(variables->text().contains(QStringLiteral("52")), qPrintable(variables->text()));
    // The run itself holds every place.
    m_window->controller()->start();
    m_window->controller()->goTo(3);
    QVERIFY(m_window->controller()->run().ended());
}

// The pace is said as the built-in window says it, plural forms and all, and the keypad's keys
// change it too.
void TestProgramWindow::paceKeysAndWords_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("+ then - back to a second")
        << "+-" << false << QStringList{"One step every 0.5 seconds", "One step every second"};
    QTest::newRow("keypad - twice")
        << "--" << true << QStringList{"One step every 2 seconds", "One step every 3 seconds"};
    QTest::newRow("keypad + twice")
        << "++" << true << QStringList{"One step every 0.5 seconds", "One step every 0.25 seconds"};
}

// Each row starts from one step a second, in a new window. Plus halves the wait, to 0.5 and then
// 0.25 seconds; minus lengthens it to 2 and then 3 seconds, a second at a time, and takes 0.5 back
// to 1.
void TestProgramWindow::paceKeysAndWords() {
    QFETCH(QString, keys);
    QFETCH(bool, keypad);
    QFETCH(QStringList, said);
    open(QStringLiteral("three.pas"));
    QStringList announced;
    // Connected after the window is open, so the list holds what the pace keys caused and nothing
    // from the opening.
    connect(m_window->controller(), &ProgramController::announced, this,
            [&announced](const QString& text) { announced << text; });
    for (const QChar c : keys)
        key(c == u'+' ? Qt::Key_Plus : Qt::Key_Minus, keypad ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(announced, said);
}

// Adding a page brings it to the front at once and returns its number, with which it can be shown
// again after the run page. The stack of pages becomes the editor's parent and so deletes it.
void TestProgramWindow::anEditPageCanBeAdded() {
    open(QStringLiteral("three.pas"));
    auto* pages = m_window->findChild<QStackedWidget*>(QStringLiteral("pages"));
    auto* editor = new QPlainTextEdit;
    const int index = m_window->addEditPage(editor);
    QCOMPARE(pages->currentWidget(), editor);
    m_window->showRunPage();
    QVERIFY(pages->currentWidget() != editor);
    m_window->showPage(index);
    QCOMPARE(pages->currentWidget(), editor);
}

// A boolean reads in its box and in the trace as the program writes it, and the trace's Step
// column holds the five digits of a long run's numbers whole.
void TestProgramWindow::booleansReadAsWrittenAndStepsFit() {
    open(QStringLiteral("flags.pas"));
    key(Qt::Key_T, Qt::ControlModifier);
    TraceWindow* trace = m_window->trace();
    QVERIFY(trace);
    // Opening the trace may have made its window the active one, and the keys that follow are
    // meant for the program window.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto* screen = m_window->findChild<QPlainTextEdit*>(QStringLiteral("screen"));
    key(Qt::Key_F5);
    QStringList boxes;
    const auto* next = m_window->findChild<QPushButton*>(QStringLiteral("bbNext"));
    // Reads the box before each step, to see the values that found takes on the way. The count of
    // 20 ends the loop even if Next should stay enabled.
    for (int i = 0; i < 20 && next->isEnabled(); ++i) {
        boxes << m_window->valueBox(QStringLiteral("found"))->text();
        key(Qt::Key_F8);
    }
    const QStringList written = screen->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    // The program's own output is the standard here: the boxes and the trace are compared with
    // what it wrote, not with words of the test's own.
    QCOMPARE(written.mid(0, 2), (QStringList{QStringLiteral("FALSE"), QStringLiteral("TRUE")}));
    QVERIFY2(boxes.contains(written[0]) && boxes.contains(written[1]),
             qPrintable(boxes.join(u' ')));
    TraceModel* model = trace->model();
    QCOMPARE(model->text(0, TraceModel::Places), written[0]);
    QCOMPARE(model->text(model->rowCount() - 1, TraceModel::Places), written[1]);

    auto* view = trace->findChild<QTableView*>();
    QVERIFY(view);
    // Measured in bold, which is usually wider, so that a number in a bold row is not cut off
    // either.
    QFont bold = view->font();
    bold.setBold(true);
    QVERIFY(view->columnWidth(TraceModel::Step) >
            QFontMetrics(bold).horizontalAdvance(QStringLiteral("99999")));
}

// The trace has one row for each statement executed, with the value of every variable after it.
// Statements 1 to 3 of the fixture store 4, store 5 and fail, so three rows are enough to see a
// value, a blank and an error.
void TestProgramWindow::traceTableFollowsTheRun() {
    open(QStringLiteral("three.pas"));
    key(Qt::Key_T, Qt::ControlModifier);
    TraceWindow* trace = m_window->trace();
    QVERIFY(trace && trace->isVisible());
    TraceModel* model = trace->model();
    QCOMPARE(model->rowCount(), 0);
    QStringList headers;
    for (int c = 0; c < model->columnCount(); ++c)
        headers << model->headerData(c, Qt::Horizontal).toString();
    // The variables start at column Places, after the four fixed columns, and the output comes
    // last; so Places + 1 is a[2] in the checks below.
    QCOMPARE(headers, (QStringList{"Step", "Line", "Statement", "What it did", "a[1]", "a[2]",
                                   "a[3]", "Printed"}));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    key(Qt::Key_F5);
    key(Qt::Key_F8);
    key(Qt::Key_F8);
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->text(1, TraceModel::Places + 1), QStringLiteral("5"));
    QCOMPARE(model->text(1, TraceModel::Places), QStringLiteral("4"));
    // After the first statement a[2] has no value yet, and the trace leaves its cell blank where
    // the box shows ?!.
    QCOMPARE(model->text(0, TraceModel::Places + 1), QString());
    QCOMPARE(
        model->data(model->index(1, TraceModel::Places + 1), Qt::BackgroundRole).value<QColor>(),
        colourOf(Mark::Assigned));
    QVERIFY(model->text(2, TraceModel::Effect).startsWith(QStringLiteral("error: ")));
    QCOMPARE(model->currentRow(), 2);
    key(Qt::Key_Backspace);
    // Going back moves the current row but keeps the rows after it, so the table still shows what
    // was already run.
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->currentRow(), 1);
    // A new run, unlike a step back, empties the table: after F6 and F5 one row is left.
    key(Qt::Key_F6);
    key(Qt::Key_F5);
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->currentRow(), 0);
}

// Steps a program to its end with the trace open, then checks its three products: the counts,
// which are shown and also announced, the saved table, and the worksheet for pupils.
void TestProgramWindow::traceSavesCountsAndPrintsAWorksheet() {
    open(QStringLiteral("ten.pas"));
    key(Qt::Key_T, Qt::ControlModifier);
    TraceWindow* trace = m_window->trace();
    QVERIFY(trace);
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    key(Qt::Key_F5);
    // The loop's ten headers and ten bodies, the header that ends it, writeln and the end.
    while (!m_window->controller()->run().ended())
        key(Qt::Key_F8);
    QCOMPARE(position(), 23);
    // The fixture's loop only fills the array, so no comparison and no exchange is counted.
    QCOMPARE(trace->findChild<QLabel*>(QStringLiteral("traceCounts"))->text(),
             QStringLiteral("Statements: 23   Comparisons: 0   Exchanges: 0"));
    auto* announcer = m_window->findChild<QStatusBar*>(QStringLiteral("Announcer"));
    QStringList said;
    for (QWidget* notification : announcer->findChildren<QWidget*>(QStringLiteral("Announcement")))
        said << notification->accessibleName();
    QVERIFY2(said.contains(QStringLiteral("The run took 23 statements, 0 comparisons and 0 "
                                          "exchanges")),
             qPrintable(said.join(u'|')));

    QTemporaryDir dir;
    QString error;
    const QString path = dir.filePath(QStringLiteral("ten.csv"));
    QVERIFY2(trace->saveCsv(path, &error), qPrintable(error));
    QFile csv(path);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // The records end in CR LF, so splitting at the line feed leaves a CR at the end of each.
    const QList<QByteArray> records = csv.readAll().split('\n');
    QCOMPARE(records.at(0), QByteArray("step,line,statement,effect,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,"
                                       "i,output\r"));
    // Record 0 is the heading, so record 2 is statement 2, the first assignment: m1 is 1, the nine
    // cells after it are still empty, i is 1 and nothing has been printed.
    QCOMPARE(records.at(2), QByteArray("2,6,m[i] := i * i,m[1] := 1,1,,,,,,,,,,1,\r"));
    // The output's line break is quoted, so the record goes on on the next line.
    QCOMPARE(records.at(22), QByteArray("22,7,writeln(m[10]),write 100 and end the line,1,4,9,16,"
                                        "25,36,49,64,81,100,11,\"100"));
    QCOMPARE(records.at(23), QByteArray("\"\r"));
    // A name that ends in .html is a page, as the built-in program's is.
    QVERIFY(trace->save(dir.filePath(QStringLiteral("ten.html")), &error));
    QFile page(dir.filePath(QStringLiteral("ten.html")));
    QVERIFY(page.open(QIODevice::ReadOnly));
    // The same save() chooses the format by the name's ending; the CSV above was written with
    // saveCsv().
    QVERIFY(page.readAll().startsWith("<!DOCTYPE html>"));

    QTextDocument sheet;
    buildWorksheet(sheet, m_window->controller()->lesson(), true);
    const QString text = sheet.toPlainText();
    // The worksheet lists the program with its line numbers, so that the rows of the table can be
    // matched with it.
    QVERIFY(text.contains(QStringLiteral(" 6      m[i] := i * i;")));
    QVERIFY(
        text.contains(QStringLiteral("Fill in the variables after each of the 23 statements.")));
    // No input to start from: the sheet says nothing of it.
    QVERIFY(!text.contains(QStringLiteral("The input")));
}

// The questions look one statement ahead: with statement 1 executed, they ask what statement 2
// will do. Answering gives a verdict and a score but does not run anything; the next step shows
// the outcome beside the following question. When there is nothing to ask, the same label says
// why.
void TestProgramWindow::questionsAskAboutTheProgram() {
    open(QStringLiteral("three.pas"));
    key(Qt::Key_F5);
    key(Qt::Key_F9);
    auto* questions = m_window->findChild<QuestionsWindow*>();
    QVERIFY(questions && questions->isVisible());
    const auto label = [questions](const char* name) {
        return questions->findChild<QLabel*>(QLatin1String(name))->text();
    };
    const auto answer = [questions](int n) {
        return questions->findChild<QPushButton*>(QStringLiteral("answer%1").arg(n));
    };
    // Before a[2] := a[1] + 1: the value it stores, beside the value it reads and one more.
    QCOMPARE(label("questionHeading"), QStringLiteral("Statement 2, line 5: a[2] := a[1] + 1"));
    QCOMPARE(label("questionText"), QStringLiteral("What value will a[2] := a[1] + 1 give a[2]?"));
    QCOMPARE(answer(1)->text(), QStringLiteral("1: 4"));
    QCOMPARE(answer(2)->text(), QStringLiteral("2: 5"));
    QCOMPARE(answer(3)->text(), QStringLiteral("3: 6"));
    // There are three choices for this question, so the fourth button has to be hidden.
    QVERIFY(!answer(4)->isVisible());
    // a[1] is 4, so the right answer is 4 + 1 = 5, the second choice.
    answer(2)->click();
    QCOMPARE(label("verdict"), QStringLiteral("Right. a[2] := a[1] + 1 gives a[2] the value 5."));
    QCOMPARE(label("score"), QStringLiteral("Score: 1 right out of 1 answered"));
    // The answer has not moved the run; it takes F8 to execute the statement asked about.
    QCOMPARE(position(), 1);
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    key(Qt::Key_F8);
    QCOMPARE(label("previous"),
             QStringLiteral("Statement 2 ran: the answer was 5. a[2] := a[1] + 1 gives a[2] the "
                            "value 5."));
    // The next statement divides by zero: nothing to predict but the error the run shows.
    QCOMPARE(label("questionText"),
             QuestionsWindow::noQuestionText(lesson::NoQuestion::NothingToPredict));
    // Once the run is stopped the reason is a different one: there is no run to ask about.
    key(Qt::Key_F6);
    QCOMPARE(label("questionText"), QuestionsWindow::noQuestionText(lesson::NoQuestion::NoRun));
}

// With the box ticked, automatic stepping stops at each question it could spoil by going on. The
// answer, and not a key, sets it going again.
void TestProgramWindow::waitingForAnAnswerHoldsAutomaticStepping() {
    open(QStringLiteral("three.pas"));
    key(Qt::Key_F9);
    auto* questions = m_window->findChild<QuestionsWindow*>();
    QVERIFY(questions);
    questions->findChild<QCheckBox*>(QStringLiteral("waitForAnswer"))->setChecked(true);
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    ProgramController* controller = m_window->controller();
    key(Qt::Key_F7);
    // Auto executes the first statement at once, then waits at the question before the second.
    QCOMPARE(position(), 1);
    // While it waits, both the automatic state and its timer are off, so no tick can come in
    // before the answer.
    QVERIFY(!controller->isAuto());
    QVERIFY(!controller->timer()->isActive());
    questions->answer(0);
    QVERIFY(controller->isAuto());
    QVERIFY(controller->timer()->isActive());
    // The answer restarts the timer but does not step; the next statement comes with the next
    // tick, which is called by hand here.
    QCOMPARE(position(), 1);
    controller->tick();
    QCOMPARE(position(), 2);
    QVERIFY(controller->isAuto());
}

// The help is one window with a text for each kind of program window. This one must name its own
// keys and leave out the choice of array, which the text that html() gives without arguments does
// have.
void TestProgramWindow::helpTellsThisWindowsKeys() {
    open(QStringLiteral("three.pas"));
    key(Qt::Key_F1);
    auto* help = m_window->findChild<HelpWindow*>();
    QVERIFY(help && help->isVisible());
    const QString text = help->findChild<QTextBrowser*>()->toPlainText();
    QVERIFY(text.contains(QStringLiteral("Edit the program")));
    QVERIFY(text.contains(QStringLiteral("Run to the next value stored in a cell of an array")));
    // Not the built-in program's: it has no array to choose.
    QVERIFY(!text.contains(QStringLiteral("Choose the array")));
    QVERIFY(HelpWindow::html().contains(QStringLiteral("Choose the array")));
}

// Both shapes of the window are checked, as a program with errors is laid out differently but must
// be announced just as well.
void TestProgramWindow::aWindowToScreenReaders_data() {
    QTest::addColumn<QString>("program");
    QTest::newRow("it runs") << "three.pas";
    QTest::newRow("it has errors") << "broken.pas";
}

// Orca says nothing of the focus in what it does not take for an active window, and speaks the
// announcements as notifications.
void TestProgramWindow::aWindowToScreenReaders() {
    QFETCH(QString, program);
    open(program);
    // Asks Qt for the object that screen readers are given, so the test needs none of them
    // running.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(m_window.get());
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), program);
    const QList<QWidget*> notifications =
        m_window->findChildren<QWidget*>(QStringLiteral("Announcement"));
    // Without this check the loop below would pass by having nothing to look at.
    QVERIFY(!notifications.isEmpty());
    for (QWidget* notification : notifications) {
        QAccessibleInterface* told = QAccessible::queryAccessibleInterface(notification);
        QVERIFY(told);
        QCOMPARE(told->role(), QAccessible::Notification);
    }
}

// Creates the application before the test object, whose constructor uses qApp, and then runs the
// private slots as tests. The .moc file has to be included here because the class with Q_OBJECT is
// declared in this source file and not in a header.
QTEST_MAIN(TestProgramWindow)
#include "tst_programwindow.moc"
