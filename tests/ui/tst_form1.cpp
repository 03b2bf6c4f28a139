/*
 * Drives the main window with clicks, keys and timer ticks, and compares its widgets with fixed
 * expectations. init() opens a fresh window before each test function and data row, with 3 5 2 4 4
 * as the array to deal, and cleanup() closes it. Errors that reach the error reporter land in
 * m_reports, while the error box itself is tested by direct calls. The state of the five buttons
 * is read as one string of digits, and mismatch() is asked in several tests whether the window
 * disagrees with itself. Widgets are found by object name, so renaming one breaks these tests.
 */
#include "../support/FakeClipboards.h"
#include "FormChecks.h"
#include "WindowFixture.h"
#include "platform/Look.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

// The order fixes the meaning of each digit in enabledFlags(): Start, Next, Stop, Auto, Pause.
// Reordering the names would change every expected flag string.
const QStringList kButtons = {"bbStart", "bbNext", "bbStop", "bbAuto", "bbPauseAuto"};

// Reads the colour from the palette, not from drawn pixels, so it tells what the widget was given
// and needs no rendering.
QColor background(const QWidget* w) {
    return w->palette().color(QPalette::Window);
}

// Taken from the palette the program itself applies, so the tests follow a change of that colour.
QColor toolTipColour() {
    return selsortPalette().color(QPalette::ToolTipBase);
}

// One call of the error reporter, kept so that a test can count the calls and check both strings.
struct Report {
    QString text;
    QString title;
};

} // namespace

// The fixture base holds the window under test in m_form; the helpers below look inside it, so
// they may be called only between init() and cleanup().
class TestForm1 : public QObject, private WindowFixture<TForm1> {
    Q_OBJECT

public:
    // QTEST_MAIN makes the application before it makes this object, so qApp is already there. The
    // look is applied once, before any window exists.
    TestForm1() { applyLook(*qApp); }

private Q_SLOTS:
    void init();
    void cleanup();

    void controls_data();
    void controls();
    void createdIdle();
    void transitions_data();
    void transitions();
    void clicksDriveTheSteps();
    void shortcutsIgnoredWhenButtonDisabled_data();
    void shortcutsIgnoredWhenButtonDisabled();
    void shortcutsWorkFromScreen();
    void completeManualRun();
    void automaticTicks();
    void pauseRestartsInterval();
    void focusPassesToWindow();
    void errorInHandlerReportedOnce();
    void errorBoxTexts_data();
    void errorBoxTexts();
    void errorBoxesDoNotStack();

private:
    QWidget* child(const char* name) const { return m_form->findChild<QWidget*>(name); }
    QLabel* label(const QString& name) const { return m_form->findChild<QLabel*>(name); }
    QPushButton* button(const QString& name) const { return m_form->findChild<QPushButton*>(name); }
    QString screen() const { return m_form->findChild<QPlainTextEdit*>("Memo1")->toPlainText(); }
    // One digit for each name in kButtons, 1 for enabled: an idle window gives "10010" (Start and
    // Auto), a manual run "01101" (Next, Stop and Pause), an automatic one "00101" (Stop and
    // Pause).
    QString enabledFlags() const;
    void checkWidgetsMatchCore() const;

    // Does not own the clipboard: init() hands the object itself to openWindow().
    RecordingClipboard* m_clipboard = nullptr;
    std::vector<Report> m_reports;
};

// The reports are emptied first, so the counts in a test start from zero. The reporter is set
// before the window opens, so an error during opening would be recorded too.
void TestForm1::init() {
    m_reports.clear();
    setErrorReporter([this](const QString& text, const QString& title) {
        m_reports.push_back({text, title});
    });
    auto clipboard = std::make_unique<RecordingClipboard>();
    // The plain pointer must be taken before the move below, which leaves the unique_ptr empty.
    m_clipboard = clipboard.get();
    QVERIFY(openWindow({{3, 5, 2, 4, 4}}, std::move(clipboard)));
}

// Qt Test calls this after each data row as well, also when the row failed, so no run or timer is
// carried over into the next one.
void TestForm1::cleanup() {
    closeWindow();
}

QString TestForm1::enabledFlags() const {
    QString flags;
    for (const QString& name : kButtons)
        flags += button(name)->isEnabled() ? u'1' : u'0';
    return flags;
}

// mismatch() gives an empty string when all agrees, otherwise the text to print. A failure is
// recorded but returns only from this helper, so the calling test runs on.
void TestForm1::checkWidgetsMatchCore() const {
    const QString why = mismatch(*m_form);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

// Each geometry is relative to the parent named in the same row. The outer panels fill the window:
// 350 + 452 gives the width of 802 and 581 + 53 the height of 634 that createdIdle() expects. A
// text of "*" means that the text is not compared.
void TestForm1::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    QTest::newRow("Panel1") << "Panel1"
                            << "Form1" << QRect(0, 0, 350, 581) << "";
    QTest::newRow("ScrollBox1") << "ScrollBox1"
                                << "Panel1" << QRect(1, 1, 348, 579) << "";
    QTest::newRow("Panel2") << "Panel2"
                            << "Form1" << QRect(350, 0, 452, 581) << "";
    QTest::newRow("Panel3") << "Panel3"
                            << "Panel2" << QRect(6, 11, 439, 143) << "";
    QTest::newRow("Label6") << "Label6"
                            << "Panel3" << QRect(6, 1, 92, 23) << "Массив M:";
    // The gaps between the cells are uneven, so the positions are listed, not computed: with a
    // width of 81 the first cell ends at 87 and the second starts at 92, a gap of 5, while the
    // next gap is 6.
    const int cellLefts[] = {6, 92, 179, 265, 352};
    const int indexLefts[] = {32, 120, 208, 296, 376};
    for (int i = 0; i < 5; ++i) {
        const QString cell = QString("m%1").arg(i + 1);
        QTest::newRow(qPrintable(cell))
            << cell << "Panel3" << QRect(cellLefts[i], 30, 81, 81) << "?!";
        const QString index = QString("Label%1").arg(i + 1);
        QTest::newRow(qPrintable(index))
            << index << "Panel3" << QRect(indexLefts[i], 117, 25, 23) << QString::number(i + 1);
    }
    QTest::newRow("Panel4") << "Panel4"
                            << "Panel2" << QRect(6, 157, 89, 117) << "";
    QTest::newRow("Label7") << "Label7"
                            << "Panel4" << QRect(12, 2, 18, 23) << "X:";
    QTest::newRow("xx") << "xx"
                        << "Panel4" << QRect(4, 31, 81, 81) << "?!";
    QTest::newRow("Panel8") << "Panel8"
                            << "Panel2" << QRect(97, 157, 89, 117) << "";
    QTest::newRow("Label11") << "Label11"
                             << "Panel8" << QRect(4, 2, 18, 23) << "Y:";
    QTest::newRow("yy") << "yy"
                        << "Panel8" << QRect(4, 31, 81, 81) << "?!";
    QTest::newRow("Panel7") << "Panel7"
                            << "Panel2" << QRect(187, 157, 89, 117) << "";
    QTest::newRow("Label10") << "Label10"
                             << "Panel7" << QRect(4, 2, 54, 23) << "TEMP:";
    QTest::newRow("lTemp") << "lTemp"
                           << "Panel7" << QRect(4, 31, 81, 81) << "?!";
    QTest::newRow("Panel5") << "Panel5"
                            << "Panel2" << QRect(1, 352, 450, 228) << "";
    QTest::newRow("Label8") << "Label8"
                            << "Panel5" << QRect(4, 2, 444, 23) << "Экран:";
    QTest::newRow("Memo1") << "Memo1"
                           << "Panel5" << QRect(1, 26, 448, 201) << "";
    QTest::newRow("Panel6") << "Panel6"
                            << "Form1" << QRect(0, 581, 802, 53) << "";
    QTest::newRow("bbStart") << "bbStart"
                             << "Panel6" << QRect(9, 6, 81, 43) << "Start";
    QTest::newRow("bbNext") << "bbNext"
                            << "Panel6" << QRect(90, 6, 75, 43) << "Next";
    QTest::newRow("bbStop") << "bbStop"
                            << "Panel6" << QRect(165, 6, 75, 43) << "Stop";
    QTest::newRow("bbAuto") << "bbAuto"
                            << "Panel6" << QRect(258, 6, 81, 43) << "Auto";
    QTest::newRow("bbPauseAuto") << "bbPauseAuto"
                                 << "Panel6" << QRect(338, 6, 81, 43) << "Pause";
    QTest::newRow("Label9") << "Label9"
                            << "Panel6" << QRect(615, 32, 180, 13) << "*";
    // The lines are 28 or 29 pixels apart but 33 high, so neighbours overlap by 5 or 4: the first
    // covers rows 1 to 33 and the second starts at 29. The last one ends at 636, below the 579 of
    // the scroll box, which is why the parent is the scrolled content and not the box.
    const int tops[] = {1,   29,  58,  87,  115, 144, 173, 201, 230, 259, 287,
                        316, 345, 373, 402, 431, 459, 488, 517, 545, 574, 603};
    for (int i = 0; i < 22; ++i) {
        const QString name = QString("code%1").arg(i + 1);
        QTest::newRow(qPrintable(name))
            << name << "ScrollBox1Content" << QRect(7, tops[i], 320, 33) << "*";
    }
}

void TestForm1::controls() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    // The search goes through all descendants, so a widget in the wrong panel is still found; the
    // parent check below is what catches it.
    QWidget* w = m_form->findChild<QWidget*>(name);
    QVERIFY2(w, qPrintable(name));
    QCOMPARE(w->parentWidget()->objectName(), parent);
    QCOMPARE(w->geometry(), geometry);
    if (text == u"*")
        return;
    // Only these three classes have their text compared. For a plain panel the empty string in its
    // row is just a filler.
    if (auto* l = qobject_cast<QLabel*>(w))
        QCOMPARE(l->text(), text);
    else if (auto* b = qobject_cast<QPushButton*>(w))
        QCOMPARE(b->text(), text);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        QCOMPARE(memo->toPlainText(), text);
}

// The state before any run: no line marked, "?!" in the cells, an empty screen and a stopped timer
// that already has its interval of 1000 ms.
void TestForm1::createdIdle() {
    QCOMPARE(m_form->windowTitle(), QString("Сортировка выбором (упрощенный вариант)"));
    QCOMPARE(m_form->size(), QSize(802, 634));
    QCOMPARE(enabledFlags(), QString("10010"));
    // codem and mm are indexed from 1, so that the index equals the number in the object name:
    // codem[1] is "code1".
    for (int i = 1; i <= kListingLines; ++i) {
        QVERIFY(m_form->codem[i]);
        QCOMPARE(m_form->codem[i]->objectName(), QString("code%1").arg(i));
        QCOMPARE(background(m_form->codem[i]), QColor(Qt::white));
    }
    for (int i = 1; i <= kCells; ++i) {
        QCOMPARE(m_form->mm[i]->objectName(), QString("m%1").arg(i));
        QCOMPARE(m_form->mm[i]->text(), QString("?!"));
        QCOMPARE(background(m_form->mm[i]), toolTipColour());
    }
    for (const char* box : {"xx", "yy", "lTemp"})
        QCOMPARE(background(label(box)), toolTipColour());
    QVERIFY(screen().isEmpty());
    QVERIFY(!timer()->isActive());
    QCOMPARE(timer()->interval(), 1000);
    // Paired with the keys below by position, so both lists must keep the same order and length.
    // The text of each action is expected to equal its object name.
    const QStringList actions = {"aStart", "AStop", "aAuto", "aNext", "ACopyCode"};
    const QList<QKeySequence> keys = {QKeySequence(Qt::Key_F5), QKeySequence(Qt::Key_F6),
                                      QKeySequence(Qt::Key_F7), QKeySequence(Qt::Key_F8),
                                      QKeySequence(Qt::CTRL | Qt::Key_C)};
    for (int i = 0; i < actions.size(); ++i) {
        auto* action = m_form->findChild<QAction*>(actions[i]);
        QVERIFY(action);
        QCOMPARE(action->shortcut(), keys[i]);
        QCOMPARE(action->text(), actions[i]);
        QCOMPARE(action->parent()->objectName(), QString("ActionList1"));
    }
    checkWidgetsMatchCore();
}

// Events by letter: s S n N x X a A p click or key for Start, Next, Stop, Auto, Pause; t a tick.
void TestForm1::transitions_data() {
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<bool>("timerActive");
    QTest::addColumn<int>("line");

    QTest::newRow("Start") << "s"
                           << "01101" << false << 6;
    QTest::newRow("F5") << "S"
                        << "01101" << false << 6;
    QTest::newRow("Auto") << "a"
                          << "00101" << true << 6;
    QTest::newRow("F7") << "A"
                        << "00101" << true << 6;
    QTest::newRow("Start Next") << "sn"
                                << "01101" << false << 7;
    QTest::newRow("F5 F8") << "SN"
                           << "01101" << false << 7;
    QTest::newRow("Start Pause") << "sp"
                                 << "00101" << true << 6;
    QTest::newRow("Start Pause tick") << "spt"
                                      << "00101" << true << 7;
    QTest::newRow("Auto tick") << "at"
                               << "00101" << true << 7;
    QTest::newRow("Auto Pause") << "ap"
                                << "01101" << false << 6;
    QTest::newRow("Auto Pause Next") << "apn"
                                     << "01101" << false << 7;
    QTest::newRow("Start Stop") << "sx"
                                << "10010" << false << 0;
    QTest::newRow("F5 F6") << "SX"
                           << "10010" << false << 0;
    QTest::newRow("Auto Stop") << "ax"
                               << "10010" << false << 0;
    QTest::newRow("F7 F6") << "AX"
                           << "10010" << false << 0;
}

// Plays the letters one after another on the window from init(), then checks only the state
// reached at the end.
void TestForm1::transitions() {
    QFETCH(QString, events);
    QFETCH(QString, flags);
    QFETCH(bool, timerActive);
    QFETCH(int, line);
    for (QChar e : events) {
        switch (e.unicode()) {
        case 's':
            QTest::mouseClick(button("bbStart"), Qt::LeftButton);
            break;
        case 'n':
            QTest::mouseClick(button("bbNext"), Qt::LeftButton);
            break;
        case 'x':
            QTest::mouseClick(button("bbStop"), Qt::LeftButton);
            break;
        case 'a':
            QTest::mouseClick(button("bbAuto"), Qt::LeftButton);
            break;
        case 'p':
            QTest::mouseClick(button("bbPauseAuto"), Qt::LeftButton);
            break;
        case 'S':
            key(Qt::Key_F5);
            break;
        case 'N':
            key(Qt::Key_F8);
            break;
        case 'X':
            key(Qt::Key_F6);
            break;
        case 'A':
            key(Qt::Key_F7);
            break;
        case 't':
            tick();
            break;
        }
    }
    QCOMPARE(enabledFlags(), flags);
    QCOMPARE(timer()->isActive(), timerActive);
    // The events take far less than an interval, so a running timer must still have time left, but
    // never more than one whole interval.
    if (timerActive)
        QVERIFY(timer()->remainingTime() > 0 && timer()->remainingTime() <= 1000);
    // Compares both ways: the expected line must be yellow and each other line must not. With 0 no
    // index matches, so a single yellow line fails the test.
    for (int i = 1; i <= kListingLines; ++i)
        QCOMPARE(background(m_form->codem[i]) == QColor(Qt::yellow), i == line);
    checkWidgetsMatchCore();
}

// A box is yellow only for the step that wrote it: x lights up when it gets 1 and falls back to
// the tooltip colour once m[1] is dealt. The 3 is the first number of the array given in init().
void TestForm1::clicksDriveTheSteps() {
    QTest::mouseClick(button("bbStart"), Qt::LeftButton);
    QTest::mouseClick(button("bbNext"), Qt::LeftButton); // step 1: x := 1
    QCOMPARE(label("xx")->text(), QString("1"));
    QCOMPARE(background(label("xx")), QColor(Qt::yellow));
    QTest::mouseClick(button("bbNext"), Qt::LeftButton); // step 2: m[1] dealt
    QCOMPARE(m_form->mm[1]->text(), QString("3"));
    QCOMPARE(background(m_form->mm[1]), QColor(Qt::yellow));
    QCOMPARE(background(label("xx")), toolTipColour());
    // A click on a disabled button does nothing.
    QTest::mouseClick(button("bbStart"), Qt::LeftButton);
    // The cell still holds its number, so the click on Start has not begun a new run.
    QCOMPARE(m_form->mm[1]->text(), QString("3"));
    checkWidgetsMatchCore();
}

// Two kinds of rows. In the first six the button belonging to the key is disabled in the state
// named by "before": "s" for a manual run, "a" for an automatic one, empty for idle. The rows with
// a modifier leave F5, F7 and F6 with an enabled button, so there it is the modifier alone that
// must keep the shortcut from firing.
void TestForm1::shortcutsIgnoredWhenButtonDisabled_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("F8 while automatic") << "a" << int(Qt::Key_F8) << 0;
    QTest::newRow("F5 while manual") << "s" << int(Qt::Key_F5) << 0;
    QTest::newRow("F7 while manual") << "s" << int(Qt::Key_F7) << 0;
    QTest::newRow("F5 while automatic") << "a" << int(Qt::Key_F5) << 0;
    QTest::newRow("F6 when idle") << "" << int(Qt::Key_F6) << 0;
    QTest::newRow("F8 when idle") << "" << int(Qt::Key_F8) << 0;
    QTest::newRow("Shift+F5") << "" << int(Qt::Key_F5) << int(Qt::ShiftModifier);
    QTest::newRow("Alt+F7") << "" << int(Qt::Key_F7) << int(Qt::AltModifier);
    // In a run Ctrl+F8 runs to the next exchange; it never starts one.
    QTest::newRow("Ctrl+F8") << "" << int(Qt::Key_F8) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+F6") << "s" << int(Qt::Key_F6) << int(Qt::ControlModifier);
}

void TestForm1::shortcutsIgnoredWhenButtonDisabled() {
    QFETCH(QString, before);
    QFETCH(int, keyCode);
    QFETCH(int, modifiers);
    if (before == u"s")
        QTest::mouseClick(button("bbStart"), Qt::LeftButton);
    else if (before == u"a")
        QTest::mouseClick(button("bbAuto"), Qt::LeftButton);
    // The state is noted after the run has been started and just before the key, so that only the
    // effect of the key itself is compared.
    const int step = m_form->demonstration().nextStep();
    const QString flags = enabledFlags();
    const QString shown = screen();
    const QString cell = m_form->mm[1]->text();
    // The columns hold plain integers, so the modifiers are turned back into Qt's flag type here.
    key(keyCode, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(m_form->demonstration().nextStep(), step);
    QCOMPARE(enabledFlags(), flags);
    QCOMPARE(screen(), shown);
    QCOMPARE(m_form->mm[1]->text(), cell);
}

// The keys go to the text field that has the focus, not to the window, so the test fails if the
// field keeps one for itself. F5, F8, F6 and F7 take the window through a manual run, one step,
// idle and an automatic run.
void TestForm1::shortcutsWorkFromScreen() {
    auto* memo = m_form->findChild<QPlainTextEdit*>("Memo1");
    memo->setFocus();
    QCOMPARE(QApplication::focusWidget(), memo);
    QTest::keyClick(memo, Qt::Key_F5);
    QCOMPARE(enabledFlags(), QString("01101"));
    QTest::keyClick(memo, Qt::Key_F8);
    // One step was done, so step 2 comes next.
    QCOMPARE(m_form->demonstration().nextStep(), 2);
    QTest::keyClick(memo, Qt::Key_F6);
    QCOMPARE(enabledFlags(), QString("10010"));
    QTest::keyClick(memo, Qt::Key_F7);
    QCOMPARE(enabledFlags(), QString("00101"));
    QVERIFY(timer()->isActive());
}

// Next is pressed until the end of the run disables it. The limit of 200 presses, well above the
// 76 expected, keeps a run that never finishes from hanging the test.
void TestForm1::completeManualRun() {
    key(Qt::Key_F5);
    int presses = 0;
    while (button("bbNext")->isEnabled() && presses < 200) {
        QTest::mouseClick(button("bbNext"), Qt::LeftButton);
        ++presses;
        checkWidgetsMatchCore();
    }
    // 3 5 2 4 4 needs four exchanges: 77 steps, the first one from Start.
    QCOMPARE(presses + 1, 77);
    // The dealt array, an empty line, the sorted array and the closing message, with each number
    // right-aligned in five columns.
    QCOMPARE(screen(), QString("    3    5    2    4    4\n\n    2    3    4    4    5\n"
                               "Программа закончена...\n"));
    QCOMPARE(enabledFlags(), QString("10010"));
    // The end of a run clears the cells again, although the screen keeps its text.
    for (int i = 1; i <= kCells; ++i)
        QCOMPARE(m_form->mm[i]->text(), QString("?!"));
}

// Auto only starts the timer; the first step waits for the first tick, hence a last step of 0
// here.
void TestForm1::automaticTicks() {
    QTest::mouseClick(button("bbAuto"), Qt::LeftButton);
    QCOMPARE(m_form->demonstration().lastStep(), 0);
    // After step 3 the dealing loop goes back to step 2 for the next cell. That is why the real
    // tick further down is awaited as a last step of 2, not 4.
    for (int expected : {1, 2, 3}) {
        tick();
        QCOMPARE(m_form->demonstration().lastStep(), expected);
        QVERIFY(timer()->isActive());
    }
    // One real tick, with all the slack a loaded machine may need.
    QTRY_COMPARE_WITH_TIMEOUT(m_form->demonstration().lastStep(), 2, 10000);
    QVERIFY(timer()->isActive());
    checkWidgetsMatchCore();
    // Running out the rest of the run by ticks ends idle with the timer off.
    for (int guard = 0; guard < 200 && timer()->isActive(); ++guard)
        tick();
    // Fails as well if the loop above stopped at its limit with the timer still running.
    QVERIFY(!timer()->isActive());
    QCOMPARE(enabledFlags(), QString("10010"));
    QVERIFY(screen().endsWith("Программа закончена...\n"));
}

// After 300 ms of waiting at most 700 of the 1000 ms are left. A timer that merely went on from
// there could not show more than 700, so the check below tells a restart from a resumption.
void TestForm1::pauseRestartsInterval() {
    QTest::mouseClick(button("bbAuto"), Qt::LeftButton);
    QTest::qWait(300);
    QTest::mouseClick(button("bbPauseAuto"), Qt::LeftButton);
    QVERIFY(!timer()->isActive());
    QCOMPARE(enabledFlags(), QString("01101"));
    QTest::mouseClick(button("bbPauseAuto"), Qt::LeftButton);
    QVERIFY(timer()->isActive());
    // A fresh interval: more than the 700 ms the first one had left.
    QVERIFY(timer()->remainingTime() > 700);
    // No tick came in between, so the pauses alone have not moved the run on.
    QCOMPARE(m_form->demonstration().lastStep(), 0);
    QCOMPARE(enabledFlags(), QString("00101"));
}

// Start disables itself while it has the focus. The window must then take the focus, instead of Qt
// passing it to some other widget, and go on hearing the keys.
void TestForm1::focusPassesToWindow() {
    QPushButton* start = button("bbStart");
    start->setFocus();
    QCOMPARE(QApplication::focusWidget(), start);
    QTest::keyClick(start, Qt::Key_Space);
    QVERIFY(!start->isEnabled());
    QCOMPARE(QApplication::focusWidget(), m_form.get());
    // The shortcuts still reach the window.
    key(Qt::Key_F8);
    QCOMPARE(m_form->demonstration().nextStep(), 2);
}

// Uses a window of its own, because the one from init() has neither the failing random source nor
// the failing clipboard. The random source is declared before the window that holds its address,
// so it is destroyed after it.
void TestForm1::errorInHandlerReportedOnce() {
    // Fails one draw of the array, then deals normally.
    FailingDraws random(2, 1, "Random failed");
    TForm1 form(nullptr, &random,
                std::make_unique<ThrowingClipboard>("The selection is owned elsewhere.  \r\n"));
    form.show();
    // The key press near the end is a shortcut, which needs its window to be the active one.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* next = form.findChild<QPushButton*>("bbNext");
    QTest::mouseClick(form.findChild<QPushButton*>("bbStart"), Qt::LeftButton);
    // The steps are 1, 2, 3 and 2 again: the first cell is dealt at the second click and the
    // second cell at the fourth.
    for (int i = 0; i < 4; ++i) // the second draw fails at the fourth step
        QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(m_reports.size(), std::size_t(1));
    // The message given to the fake has no full stop; the reported text has one added.
    QCOMPARE(m_reports[0].text, QString("Random failed."));
    QCOMPARE(m_reports[0].title, errorBoxTitle(QCoreApplication::applicationFilePath()));
    // The program goes on stepping.
    for (int i = 0; i < 10; ++i)
        QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(m_reports.size(), std::size_t(1));
    QVERIFY(form.demonstration().nextStep() > 2);
    QCOMPARE(form.mm[3]->text(), QString("3"));

    // The clipboard's message ends in a full stop, spaces and a line break. The report must lose
    // the blanks and not get a second full stop.
    QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(m_reports.size(), std::size_t(2));
    QCOMPARE(m_reports[1].text,
             QString("Cannot open clipboard: The selection is owned elsewhere."));
}

// The title is the file name without its folder and last extension, the first letter kept as it is
// and the rest in lower case: "SelSort.EXE" gives "Selsort", but "selsort" stays uncapitalised. An
// empty message still gets its full stop.
void TestForm1::errorBoxTexts_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("adds a full stop") << "Out of system resources"
                                      << "Out of system resources."
                                      << "/usr/bin/selsort"
                                      << "selsort";
    QTest::newRow("keeps a full stop") << "Done."
                                       << "Done."
                                       << "/opt/x/SelSort.EXE"
                                       << "Selsort";
    QTest::newRow("only the last extension") << "a"
                                             << "a."
                                             << "C:/Apps/My.Tool.exe"
                                             << "My.tool";
    QTest::newRow("no extension") << ""
                                  << "."
                                  << "/bin/ABC"
                                  << "Abc";
}

void TestForm1::errorBoxTexts() {
    QFETCH(QString, message);
    QFETCH(QString, text);
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(errorBoxText(message), text);
    QCOMPARE(errorBoxTitle(path), title);
}

void TestForm1::errorBoxesDoNotStack() {
    // Counts only visible boxes, as a closed one may stay in the list of top-level widgets for a
    // while.
    const auto boxes = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == u"ErrorBox" && w->isVisible())
                ++n;
        return n;
    };
    // Called directly, so the reporter set in init() plays no part. Both calls must return at
    // once, without waiting for the box to be closed.
    showErrorBox("First.", "selsort");
    showErrorBox("Second.", "selsort");
    QCOMPARE(boxes(), 1);
    // Steps go on while the box is open.
    QTest::mouseClick(button("bbAuto"), Qt::LeftButton);
    tick();
    QCOMPARE(m_form->demonstration().lastStep(), 1);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"ErrorBox")
            w->close();
    // Waits through the event loop, in case the box goes away only there. The third call then
    // shows that closing one box lets the next one open.
    QTRY_COMPARE(boxes(), 0);
    showErrorBox("Third.", "selsort");
    QCOMPARE(boxes(), 1);
    // Leaves no box open for the tests that follow.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"ErrorBox")
            w->close();
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
