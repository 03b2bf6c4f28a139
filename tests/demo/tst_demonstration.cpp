/*
 * Takes the demonstration through its selection-sort program and compares what it shows: marked
 * listing lines, cell and variable boxes, printed text, buttons, timer and announcements. A
 * typical test builds a Fixture, scripts the five values to be dealt, reaches a chosen moment with
 * clicks, ticks, DoNextStep() or runUntil(), and compares display() there. Step 0 starts a run and
 * kLastStep ends it, and nextStep() is 0 when no run is in progress. The script must be filled
 * before step 2 first runs, because an empty one makes the deal throw.
 */
#include "../support/Fakes.h"
#include "Demonstration.h"
#include "ProcessRandom.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

Q_DECLARE_METATYPE(std::vector<int>)

namespace {

using Array = std::vector<int>;

std::string row(const Array& values) {
    std::string text;
    for (int v : values)
        text += field5(v);
    return text;
}

// Returns the marked line's number, 0 when none is marked and -1 when more than one is, so a
// comparison with an expected line also catches a mark left behind.
int yellowLine(const DisplayState& d) {
    int found = 0;
    for (int i = 1; i <= kListingLines; ++i) {
        if (d.codem[i].mark == Mark::Assigned) {
            if (found != 0)
                return -1;
            found = i;
        }
    }
    return found;
}

Array arrayOf(const Demonstration& demo) {
    return Array(demo.array().begin(), demo.array().end());
}

// The exchanges the simplified selection sort makes on the array.
int exchangesOf(Array values) {
    // Worked out here apart from the demonstration, on a copy. For 4,3,2,5,5 the first cell is
    // exchanged with 3 and then with 2, leaving 2,4,3,5,5, and one more exchange of 4 and 3 makes
    // three.
    int exchanges = 0;
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = i + 1; j < 5; ++j)
            if (values[i] > values[j]) {
                std::swap(values[i], values[j]);
                ++exchanges;
            }
    return exchanges;
}

// The timer and the generator stand before demo because members are built in that order and demo
// is given both; it is also destroyed before them. formCreate() runs last, so a test starts with
// the idle screen.
struct Fixture {
    FakeTimer timer;
    ScriptedRandom random;
    Demonstration demo{timer, random};
    Fixture() { demo.formCreate(); }
};

// Runs whole steps until `step` has just run for the `nth` time.
void runUntil(Demonstration& demo, int step, int nth = 1) {
    // The count starts at this call, not at the start of the run: a test that calls it again must
    // ask for further occurrences. The limit of 200 steps lies well above the longest run of 92.
    // On reaching it QFAIL returns from this helper alone, so the test carries on with the failure
    // recorded.
    int seen = 0;
    for (int guard = 0; guard < 200; ++guard) {
        demo.DoNextStep();
        if (demo.lastStep() == step && ++seen == nth)
            return;
    }
    QFAIL("step never reached");
}

} // namespace

class TestDemonstration : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void createdIdle();
    void listingIsExact();
    void highlightCodeLine_data();
    void highlightCodeLine();
    void highlightCell_data();
    void highlightCell();
    void showX();
    void screenDuringRun();
    void everyArray();
    void stopLeavesMessage_data();
    void stopLeavesMessage();
    void loopVariableBoxes();
    void equalValuesSkipExchange_data();
    void equalValuesSkipExchange();
    void exchangeMovesValues();
    void lastStepEqualsStop();
    void resetKeepsVariables();
    void stepZeroDoesNotReseed();
    void runControls_data();
    void runControls();
    void autoRunEndsWithTimerOff();
    void processRandomDrawsInRange();
    void failedStepKeepsAutomaticSteppingAlive();
    void announcements_data();
    void announcements();
};

void TestDemonstration::createdIdle() {
    Fixture f;
    const DisplayState& d = f.demo.display();
    QCOMPARE(controlStateOf(d.buttons), ControlState::Idle);
    QCOMPARE(f.demo.nextStep(), 0);
    QVERIFY(!f.demo.isAuto());
    QVERIFY(!f.timer.enabled);
    QCOMPARE(yellowLine(d), 0);
    for (int i = 1; i <= kListingLines; ++i)
        QCOMPARE(d.codem[i].mark, Mark::None);
    const Box unknown{"?!", Mark::None};
    for (const Box& cell : d.mm)
        QCOMPARE(cell, unknown);
    QCOMPARE(d.xx, unknown);
    QCOMPARE(d.yy, unknown);
    QCOMPARE(d.lTemp, unknown);
    QVERIFY(d.Memo1.text().empty());
    // The value splits into the high byte FF, the sign of a system colour, and the index 0x18,
    // which is 24.
    QCOMPARE(clInfoBk.value, 0xFF000018u);
    QVERIFY(clInfoBk.isSystem());
    QCOMPARE(clInfoBk.systemIndex(), 24);
    QCOMPARE(clDarkGreen.value, 30494u);
    QCOMPARE(clLightOrange.red(), 255);
    QCOMPARE(clLightOrange.green(), 194);
    QCOMPARE(clLightOrange.blue(), 128);
}

void TestDemonstration::listingIsExact() {
    const char* expected[] = {"program lab1;",
                              "var",
                              "  m: array[1..5] of integer;",
                              "  x, y, temp: integer;",
                              "begin",
                              "  randomize;",
                              "  for x := 1 to 5 do ",
                              "    m[x] := random(4)+2;",
                              "  for x := 1 to 5 do ",
                              "    write(m[x]:5);",
                              "  writeln;",
                              "  for x := 1 to 4 do",
                              "    for y := x+1 to 5 do",
                              "        if m[x]>m[y] then",
                              "        begin ",
                              "          temp := m[x]",
                              "          m[x] := m[y];",
                              "          m[y] := temp;",
                              "        end;",
                              "  for x := 1 to 5 do ",
                              "    write(m[x]:5);",
                              "end."};
    Fixture f;
    std::size_t characters = 0;
    for (int i = 1; i <= kListingLines; ++i) {
        QCOMPARE(listing()[i].text, std::string_view(expected[i - 1]));
        QCOMPARE(f.demo.display().codem[i].text, std::string(expected[i - 1]));
        const bool sorting = i >= 12 && i <= 19;
        QCOMPARE(listing()[i].font, sorting ? clDarkGreen : clBlack);
        characters += listing()[i].text.size();
    }
    // The total length gives a second check, which notices a slip made alike in the listing and in
    // the expected text above, as long as it changes the length.
    QCOMPARE(characters, std::size_t(383));
}

void TestDemonstration::highlightCodeLine_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("yellow");
    QTest::newRow("first") << 1 << 1;
    QTest::newRow("last") << 22 << 22;
    QTest::newRow("middle") << 14 << 14;
    // A number outside 1 to 22 marks nothing and takes away the mark that was there.
    QTest::newRow("zero clears") << 0 << 0;
    QTest::newRow("beyond the end clears") << 23 << 0;
    QTest::newRow("negative clears") << -1 << 0;
}

void TestDemonstration::highlightCodeLine() {
    QFETCH(int, n);
    QFETCH(int, yellow);
    Fixture f;
    // Marks a line first, so the rows that expect a cleared listing have something to clear and
    // the others see the mark move.
    f.demo.HighlightCodeLine(7);
    f.demo.HighlightCodeLine(n);
    const DisplayState& d = f.demo.display();
    QCOMPARE(yellowLine(d), yellow);
    for (int i = 1; i <= kListingLines; ++i)
        if (i != yellow)
            QCOMPARE(d.codem[i].mark, Mark::None);
}

void TestDemonstration::highlightCell_data() {
    QTest::addColumn<int>("k");
    QTest::addColumn<bool>("current");
    QTest::addColumn<int>("coloured");
    QTest::addColumn<Mark>("mark");
    // The flag chooses between Assigned and Read for the cell, and a number outside 1 to 5 leaves
    // all five unmarked.
    QTest::newRow("read cell 3") << 3 << false << 3 << Mark::Read;
    QTest::newRow("assigned cell 3") << 3 << true << 3 << Mark::Assigned;
    QTest::newRow("assigned cell 1") << 1 << true << 1 << Mark::Assigned;
    QTest::newRow("read cell 5") << 5 << false << 5 << Mark::Read;
    QTest::newRow("none") << 0 << true << 0 << Mark::None;
    QTest::newRow("out of range") << 6 << false << 0 << Mark::None;
}

void TestDemonstration::highlightCell() {
    QFETCH(int, k);
    QFETCH(bool, current);
    QFETCH(int, coloured);
    QFETCH(Mark, mark);
    Fixture f;
    // Start from a mix of marks: the call must mark every cell anew.
    f.demo.HighlightCell(1, true);
    f.demo.HighlightCell(k, current);
    for (int i = 1; i <= kCells; ++i)
        QCOMPARE(f.demo.display().mm[i].mark, i == coloured ? mark : Mark::None);
}

void TestDemonstration::showX() {
    Fixture f;
    f.demo.ShowX(6);
    QCOMPARE(f.demo.display().xx, (Box{"6", Mark::Assigned}));
    f.demo.ShowX(-12);
    QCOMPARE(f.demo.display().xx, (Box{"-12", Mark::Assigned}));
}

void TestDemonstration::screenDuringRun() {
    Fixture f;
    f.random.deal({3, 5, 2, 4, 4});
    const std::string dealt = "    3    5    2    4    4";
    const std::string sorted = "    2    3    4    4    5";
    // Step 16 adds an empty line and the sorted row is written into it, so the line break at the
    // end is there from the first write of that row.
    const std::string printed = dealt + "\r\n\r\n" + sorted + "\r\n";
    // The screen after the nth run of a step, counted from the start of the run.
    const std::map<std::pair<int, int>, std::string> expected = {
        {{0, 1}, ""},
        {{5, 1}, "    3"},
        {{5, 5}, dealt},
        {{7, 1}, dealt + "\r\n\r\n"},
        {{16, 1}, dealt + "\r\n\r\n\r\n"},
        {{17, 1}, dealt + "\r\n\r\n    2\r\n"},
        {{17, 5}, printed},
        {{kLastStep, 1}, printed + "Программа закончена...\r\n"},
    };
    std::map<int, int> seen;
    std::size_t checked = 0;
    do {
        f.demo.DoNextStep();
        // Step numbers repeat within the loops, so a moment is named by the step and how often it
        // has run.
        const auto found = expected.find({f.demo.lastStep(), ++seen[f.demo.lastStep()]});
        if (found != expected.end()) {
            QCOMPARE(f.demo.display().Memo1.text(), found->second);
            ++checked;
        }
    } while (f.demo.nextStep() != 0);
    // Fails if the run never came to one of the expected moments; without this, such an entry
    // would go unchecked unnoticed.
    QCOMPARE(checked, expected.size());
}

void TestDemonstration::everyArray() {
    for (int n = 0; n < 1024; ++n) {
        const Array dealt = arrayNumber(n);
        Fixture f;
        f.random.deal(dealt);
        int exchanges = 0;
        int steps = 0;
        do {
            f.demo.DoNextStep();
            ++steps;
            // Step 11 is temp := m[x], which runs once in each exchange.
            if (f.demo.lastStep() == 11)
                ++exchanges;
        } while (f.demo.nextStep() != 0 && steps < 1000);
        Array sorted = dealt;
        std::sort(sorted.begin(), sorted.end());
        const QByteArray name = QByteArray::fromStdString(row(dealt));
        QVERIFY2(arrayOf(f.demo) == sorted, name);
        QVERIFY2(exchanges == exchangesOf(dealt), name);
        // Without exchanges a run has 65 steps: 1 for randomize, 11 each for the fill loop and the
        // two print loops, 1 for writeln, 29 for the sort's loops and comparisons, and 1 for the
        // end. An exchange adds steps 11, 12 and 13.
        QVERIFY2(steps == 65 + 3 * exchanges, name);
        QVERIFY2(f.demo.display().Memo1.text() ==
                     row(dealt) + "\r\n\r\n" + row(sorted) + "\r\nПрограмма закончена...\r\n",
                 name);
        QVERIFY2(controlStateOf(f.demo.display().buttons) == ControlState::Idle, name);
    }
}

// Where the message goes depends on the line being printed. While the first row is not yet closed
// by writeln, a line break comes before the message and none after it. On an empty line the
// message stands at once and gets a break after it. The second row already has its break, so the
// message simply follows.
void TestDemonstration::stopLeavesMessage_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("nth");
    QTest::addColumn<QByteArray>("screen");
    const QByteArray msg = "Программа закончена...";
    const QByteArray dealt = "    3    5    2    4    4";
    QTest::newRow("after step 0") << 0 << 1 << msg + "\r\n";
    QTest::newRow("after step 4") << 4 << 1 << msg + "\r\n";
    QTest::newRow("after one write") << 5 << 1 << "    3\r\n" + msg;
    QTest::newRow("after three writes") << 6 << 3 << "    3    5    2\r\n" + msg;
    QTest::newRow("after five writes") << 6 << 5 << dealt + "\r\n" + msg;
    QTest::newRow("after writeln") << 7 << 1 << dealt + "\r\n\r\n" + msg + "\r\n";
    QTest::newRow("during the sort") << 12 << 1 << dealt + "\r\n\r\n" + msg + "\r\n";
    QTest::newRow("after step 16") << 16 << 1 << dealt + "\r\n\r\n\r\n" + msg + "\r\n";
    QTest::newRow("during the second row")
        << 17 << 2 << dealt + "\r\n\r\n    2    3\r\n" + msg + "\r\n";
}

void TestDemonstration::stopLeavesMessage() {
    QFETCH(int, step);
    QFETCH(int, nth);
    QFETCH(QByteArray, screen);
    Fixture f;
    f.random.deal({3, 5, 2, 4, 4});
    f.demo.startClick();
    // startClick() has already run step 0, so the row for step 0 stops at once.
    if (step != 0 || nth != 1)
        runUntil(f.demo, step, nth);
    f.demo.stopClick();
    QCOMPARE(QByteArray::fromStdString(f.demo.display().Memo1.text()), screen);
    QCOMPARE(f.demo.nextStep(), 0);
    QCOMPARE(controlStateOf(f.demo.display().buttons), ControlState::Idle);
    // The screen keeps its text until the next run's first step clears it.
    f.random.deal({2, 2, 2, 2, 2});
    f.demo.startClick();
    QVERIFY(f.demo.display().Memo1.text().empty());
}

void TestDemonstration::loopVariableBoxes() {
    Fixture f;
    f.random.deal({3, 5, 2, 4, 4});
    f.demo.startClick();
    const DisplayState& d = f.demo.display();

    runUntil(f.demo, 3, 5); // the fill loop has just ended
    // The loop variable goes one past its bound and stays there until the next loop sets it.
    QCOMPARE(d.xx, (Box{"6", Mark::Assigned}));
    QCOMPARE(f.demo.nextStep(), 4);
    runUntil(f.demo, 4);
    QCOMPARE(d.xx.text, "1");

    runUntil(f.demo, 6, 5); // the first print loop has ended
    QCOMPARE(d.xx.text, "6");
    runUntil(f.demo, 7);
    QCOMPARE(d.xx, (Box{"6", Mark::None}));
    runUntil(f.demo, 8);
    QCOMPARE(d.xx, (Box{"1", Mark::Assigned}));

    // With x at 1, y runs over 2, 3, 4 and 5, so step 14 ends the loop on its fourth run.
    runUntil(f.demo, 14, 4); // the first inner loop has ended: y went past 5
    QCOMPARE(d.yy, (Box{"6", Mark::Assigned}));
    QCOMPARE(f.demo.nextStep(), 15);
    runUntil(f.demo, 15);
    QCOMPARE(d.yy, (Box{"6", Mark::None}));
    QCOMPARE(d.xx, (Box{"2", Mark::Assigned}));
    runUntil(f.demo, 9);
    QCOMPARE(d.yy, (Box{"3", Mark::Assigned}));
    QCOMPARE(d.xx.mark, Mark::Read);

    // Step 15 has run once already, so three more runs make the fourth and last, with x at 5.
    runUntil(f.demo, 15, 3); // the outer loop has ended
    QCOMPARE(d.xx, (Box{"5", Mark::Assigned}));
    QCOMPARE(d.yy, (Box{"6", Mark::None}));
    QCOMPARE(f.demo.nextStep(), 16);
    for (int step : {16, 17, 18}) {
        runUntil(f.demo, step);
        QCOMPARE(d.yy.text, "6");
    }
    runUntil(f.demo, 18, 4);
    QCOMPARE(d.xx, (Box{"6", Mark::Assigned}));
    runUntil(f.demo, kLastStep);
    QCOMPARE(d.xx, (Box{"?!", Mark::None}));
    QCOMPARE(d.yy, (Box{"?!", Mark::None}));
}

void TestDemonstration::equalValuesSkipExchange_data() {
    QTest::addColumn<std::vector<int>>("dealt");
    QTest::addColumn<int>("xValue");
    QTest::addColumn<int>("yValue");
    QTest::newRow("neighbours") << Array{4, 4, 5, 5, 5} << 1 << 2;
    QTest::newRow("apart") << Array{4, 5, 5, 4, 5} << 1 << 4;
}

void TestDemonstration::equalValuesSkipExchange() {
    QFETCH(std::vector<int>, dealt);
    QFETCH(int, xValue);
    QFETCH(int, yValue);
    Fixture f;
    f.random.deal(dealt);
    f.demo.startClick();
    for (int guard = 0; guard < 200; ++guard) {
        f.demo.DoNextStep();
        if (f.demo.lastStep() == 10 && f.demo.valueX() == xValue && f.demo.valueY() == yValue)
            break;
    }
    QCOMPARE(f.demo.lastStep(), 10);
    // An equal pair is not greater, so steps 11 to 13 of the exchange are passed over and the
    // inner loop goes on at step 14.
    QCOMPARE(f.demo.nextStep(), 14);
    const DisplayState& d = f.demo.display();
    QCOMPARE(d.mm[xValue].mark, Mark::Read);
    QCOMPARE(d.mm[yValue].mark, Mark::Read);
    QCOMPARE(d.xx.mark, Mark::None);
    QCOMPARE(d.yy.mark, Mark::None);
}

void TestDemonstration::exchangeMovesValues() {
    Fixture f;
    f.random.deal({4, 3, 2, 5, 5}); // x=1 exchanges with y=2, then with y=3
    f.demo.startClick();
    // The first exchange makes 3,4,2,5,5 out of the deal. The second keeps 3 in temp, copies 2
    // into cell 1 and then writes the 3 into cell 3.
    runUntil(f.demo, 13, 2);
    QCOMPARE(f.demo.valueX(), 1);
    QCOMPARE(f.demo.valueY(), 3);
    const DisplayState& d = f.demo.display();
    // Cell 3 now holds what cell 1 held before this exchange; cell 2 is untouched by it.
    QCOMPARE(d.mm[1], (Box{"2", Mark::None}));
    QCOMPARE(d.mm[2], (Box{"4", Mark::None}));
    QCOMPARE(d.mm[3], (Box{"3", Mark::Assigned}));
    QCOMPARE(d.lTemp, (Box{"3", Mark::Read}));
    QCOMPARE(yellowLine(d), 18);
    QCOMPARE(f.demo.nextStep(), 14);
}

void TestDemonstration::lastStepEqualsStop() {
    Fixture ended;
    Fixture stopped;
    for (Fixture* f : {&ended, &stopped}) {
        f->random.deal({5, 4, 3, 2, 2});
        f->demo.startClick();
        // Both runs are brought to the point where just the closing step is left; one then takes
        // it and the other is stopped.
        runUntil(f->demo, 18, 5);
        QCOMPARE(f->demo.nextStep(), kLastStep);
    }
    ended.demo.nextClick();
    stopped.demo.stopClick();
    QCOMPARE(ended.demo.display(), stopped.demo.display());
    QCOMPARE(ended.demo.nextStep(), 0);
    QCOMPARE(yellowLine(ended.demo.display()), 0);
    for (const Box& cell : ended.demo.display().mm)
        QCOMPARE(cell, (Box{"?!", Mark::None}));
    QCOMPARE(controlStateOf(ended.demo.display().buttons), ControlState::Idle);
}

void TestDemonstration::resetKeepsVariables() {
    Fixture f;
    f.random.deal({5, 4, 3, 2, 2});
    f.demo.startClick();
    // Stops in the middle of the first exchange: temp holds 5 and cell 1 already has the 4 of cell
    // 2, so the array is 4,4,3,2,2, neither as dealt nor sorted.
    runUntil(f.demo, 12);
    const Array m = arrayOf(f.demo);
    const int x = f.demo.valueX();
    const int y = f.demo.valueY();
    const int temp = f.demo.valueTemp();
    f.demo.stopClick();
    QCOMPARE(arrayOf(f.demo), m);
    QCOMPARE(f.demo.valueX(), x);
    QCOMPARE(f.demo.valueY(), y);
    QCOMPARE(f.demo.valueTemp(), temp);
    // The next run zeroes the array at step 0 but leaves the cell texts as the reset left them.
    f.demo.startClick();
    // Round brackets give five zeros; in braces this would be the two values 5 and 0.
    QCOMPARE(arrayOf(f.demo), Array(5, 0));
    QCOMPARE(f.demo.display().mm[1].text, "?!");
    QCOMPARE(yellowLine(f.demo.display()), 6);
}

void TestDemonstration::stepZeroDoesNotReseed() {
    ProcessRandom generator;
    generator.seed(12345);
    // A second generator with the same seed foretells the draws. It goes on from one run to the
    // next, so a demonstration that seeded again at step 0 would stop matching it.
    ProcessRandom reference;
    reference.seed(12345);
    FakeTimer timer;
    Demonstration demo(timer, generator);
    demo.formCreate();
    for (int run = 0; run < 3; ++run) {
        Array expected;
        for (int i = 0; i < 5; ++i)
            expected.push_back(reference.draw(4) + 2);
        demo.startClick();
        runUntil(demo, 3, 5);
        QCOMPARE(arrayOf(demo), expected);
        demo.stopClick();
    }
}

// Operations by letter: s start, n next, x stop, a auto, p pause, t tick.
void TestDemonstration::runControls_data() {
    // timerStarts counts how often the timer was armed, and nextStep tells whether a step ran: it
    // is 1 after a start, since starting runs step 0 itself.
    QTest::addColumn<QString>("ops");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("timerOn");
    QTest::addColumn<int>("timerStarts");
    QTest::addColumn<int>("nextStep");

    using S = ControlState;
    QTest::newRow("start") << "s" << int(S::Manual) << false << 0 << 1;
    QTest::newRow("start next") << "sn" << int(S::Manual) << false << 0 << 2;
    QTest::newRow("start stop") << "sx" << int(S::Idle) << false << 0 << 0;
    QTest::newRow("auto arms the timer once") << "a" << int(S::Automatic) << true << 1 << 1;
    QTest::newRow("auto tick") << "at" << int(S::Automatic) << true << 2 << 2;
    QTest::newRow("auto stop") << "ax" << int(S::Idle) << false << 1 << 0;
    QTest::newRow("auto pause") << "ap" << int(S::Manual) << false << 1 << 1;
    // The first p turns automatic stepping off and the second turns it on again, arming the timer
    // a second time but running no step.
    QTest::newRow("pause twice gives a fresh interval")
        << "app" << int(S::Automatic) << true << 2 << 1;
    QTest::newRow("start pause") << "sp" << int(S::Automatic) << true << 1 << 1;
    QTest::newRow("start pause tick") << "spt" << int(S::Automatic) << true << 2 << 2;
    QTest::newRow("start pause pause next") << "sppn" << int(S::Manual) << false << 1 << 2;
    // A tick can be on its way when the timer is switched off. It must run no step and must not
    // arm the timer.
    QTest::newRow("stale tick after pause is ignored")
        << "apt" << int(S::Manual) << false << 1 << 1;
    QTest::newRow("stale tick after stop is ignored") << "axt" << int(S::Idle) << false << 1 << 0;
}

void TestDemonstration::runControls() {
    QFETCH(QString, ops);
    QFETCH(int, state);
    QFETCH(bool, timerOn);
    QFETCH(int, timerStarts);
    QFETCH(int, nextStep);
    Fixture f;
    f.random.deal({3, 5, 2, 4, 4});
    const std::map<QChar, std::function<void()>> run = {
        {u's', [&] { f.demo.startClick(); }},     {u'n', [&] { f.demo.nextClick(); }},
        {u'x', [&] { f.demo.stopClick(); }},      {u'a', [&] { f.demo.autoClick(); }},
        {u'p', [&] { f.demo.pauseAutoClick(); }}, {u't', [&] { f.demo.timerTick(); }},
    };
    // A letter without an entry makes at() throw, so a mistyped row cannot pass.
    for (QChar op : ops)
        run.at(op)();
    QCOMPARE(int(controlStateOf(f.demo.display().buttons)), state);
    QCOMPARE(f.demo.isAuto(), state == int(ControlState::Automatic));
    QCOMPARE(f.timer.enabled, timerOn);
    QCOMPARE(f.timer.starts, timerStarts);
    QCOMPARE(f.demo.nextStep(), nextStep);
}

void TestDemonstration::autoRunEndsWithTimerOff() {
    Fixture f;
    f.random.deal({5, 4, 3, 2, 2});
    f.demo.autoClick();
    int ticks = 0;
    while (f.timer.enabled && ticks < 1000) {
        f.demo.timerTick();
        ++ticks;
    }
    // The deal 5,4,3,2,2 takes 9 exchanges, so the run has 65 + 3 * 9 = 92 steps, 91 of them by
    // tick.
    QCOMPARE(ticks + 1, 92); // Auto runs step 0 itself
    QVERIFY(!f.timer.enabled);
    QCOMPARE(controlStateOf(f.demo.display().buttons), ControlState::Idle);
    QCOMPARE(arrayOf(f.demo), (Array{2, 2, 3, 4, 5}));
}

void TestDemonstration::processRandomDrawsInRange() {
    ProcessRandom generator;
    generator.seed(ProcessRandom::clockSeed());
    std::array<int, 4> counts{};
    // An even generator gives each value about 10000 times, with a standard deviation of about 87
    // (the root of 40000 * 1/4 * 3/4), so the bounds lie 2000 away from the mean.
    for (int i = 0; i < 40000; ++i) {
        const int v = generator.draw(4);
        QVERIFY(v >= 0 && v < 4);
        ++counts[static_cast<std::size_t>(v)];
    }
    // Loose enough never to fail by chance (about 20 standard deviations).
    for (int c : counts)
        QVERIFY2(c > 8000 && c < 12000, QByteArray::number(c));

    ProcessRandom a;
    ProcessRandom b;
    a.seed(7);
    b.seed(7);
    for (int i = 0; i < 100; ++i)
        QCOMPARE(a.draw(4), b.draw(4));
}

void TestDemonstration::failedStepKeepsAutomaticSteppingAlive() {
    Fixture f;
    f.demo.autoClick();
    f.demo.timerTick(); // step 1
    // The script is empty, so the deal of step 2 throws.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, f.demo.timerTick());
    // The exception leaves timerTick(), yet the timer has to be armed and the step must still be
    // due, so that the next tick tries it again.
    QVERIFY(f.timer.enabled);
    QCOMPARE(f.demo.nextStep(), 2);
    f.random.deal({4, 4, 4, 4, 4});
    f.demo.timerTick();
    QCOMPARE(f.demo.display().mm[1].text, "4");
    QVERIFY(f.timer.enabled);
}

void TestDemonstration::announcements_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("nth");
    QTest::addColumn<QString>("text");
    // An announcement is the statement from the listing, without its indent and semicolon,
    // followed where there is one by its effect with the values filled in. The closing line is the
    // demonstration's own Russian text, in english() too.
    QTest::newRow("randomize") << 0 << 1 << "randomize";
    QTest::newRow("fill loop starts") << 1 << 1 << "for x := 1 to 5 do: x := 1";
    QTest::newRow("first deal") << 2 << 1 << "m[x] := random(4)+2: m[1] := 3";
    QTest::newRow("fill loop ends") << 3 << 5 << "for x := 1 to 5 do: x := 6, loop ends";
    QTest::newRow("first write") << 5 << 1 << "write(m[x]:5): write 3";
    QTest::newRow("writeln") << 7 << 1 << "writeln";
    QTest::newRow("comparison false")
        << 10 << 1 << "if m[x]>m[y] then: m[1] > m[2]: 3 > 5 is false";
    QTest::newRow("comparison true") << 10 << 2 << "if m[x]>m[y] then: m[1] > m[3]: 3 > 2 is true";
    QTest::newRow("temp") << 11 << 1 << "temp := m[x]: temp := 3";
    QTest::newRow("exchange first half") << 12 << 1 << "m[x] := m[y]: m[1] := 2";
    QTest::newRow("exchange second half") << 13 << 1 << "m[y] := temp: m[3] := 3";
    QTest::newRow("inner loop ends") << 14 << 4 << "for y := x+1 to 5 do: y := 6, loop ends";
    QTest::newRow("outer loop ends") << 15 << 4 << "for x := 1 to 4 do: x := 5, loop ends";
    QTest::newRow("end") << kLastStep << 1 << "Программа закончена...";
}

void TestDemonstration::announcements() {
    QFETCH(int, step);
    QFETCH(int, nth);
    QFETCH(QString, text);
    Fixture f;
    f.random.deal({3, 5, 2, 4, 4});
    // The counter is still 0 after formCreate() and has grown once a run has started.
    QCOMPARE(f.demo.changes(), 0u);
    f.demo.startClick();
    if (step != 0)
        runUntil(f.demo, step, nth);
    QCOMPARE(QString::fromStdString(f.demo.announcement().english()), text);
    QVERIFY(f.demo.changes() > 0);
}

// No application object is needed: FakeTimer is ticked by hand, so there is no event loop to run.
QTEST_APPLESS_MAIN(TestDemonstration)
#include "tst_demonstration.moc"
