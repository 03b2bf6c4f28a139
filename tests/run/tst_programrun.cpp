/*
 * Drives a ProgramRun over tiny Pascal programs and checks where it stands, which buttons it
 * offers, what it shows and what its trace rows say. A test turns program text into a checked
 * program and gives the run a fake timer and draws whose values it sets beforehand, so the outcome
 * of each statement is known. Commands then move the run: start or auto has to come first, since
 * the other moves need a run to act on. The trace tests take the columns from the program and the
 * rows from the run's record.
 */
#include "../support/Fakes.h"
#include "ProgramRun.h"
#include "ProgramTrace.h"

#include <QStringList>
#include <QTest>

#include <stdexcept>

namespace {

// Statements: x := random(10); m[1] := x; m[2] := 10 div (x - 3); writeln(m[1]); the end.
constexpr const char* kProgram = "program T;\n"
                                 "var m: array[1..3] of integer;\n"
                                 "    x: integer;\n"
                                 "begin\n"
                                 "  x := random(10);\n"
                                 "  m[1] := x;\n"
                                 "  m[2] := 10 div (x - 3);\n"
                                 "  writeln(m[1]);\n"
                                 "end.\n";
// The position at which a full run of kProgram stops. It has to change along with the program's
// statements.
constexpr long kStatements = 5;

// About 1,500 statements before the one store into its 1,000-cell array, and about 800 of
// nothing at all after it.
// Its only store into a cell is a procedure's, through a var parameter.
constexpr const char* kStoreThroughVar = "var a: array[1..2] of integer; i: integer;\n"
                                         "procedure put(var c: integer; v: integer);\n"
                                         "begin c := v end;\n"
                                         "begin i := 0; put(a[2], 5); i := 1 end.\n";

// Each pass of a loop counts its header and its body, so the loops make about 750 * 2 and 400 * 2
// statements. The first must be longer than one press of run-to-cell may pass and shorter than
// two; the second must fit in one. The stores into s do not count, as s is not a cell.
constexpr const char* kLongBeforeStore = "var m: array[1..1000] of integer;\n"
                                         "    i, s: integer;\n"
                                         "begin\n"
                                         "  for i := 1 to 750 do\n"
                                         "    s := i;\n"
                                         "  m[1] := s;\n"
                                         "  for i := 1 to 400 do\n"
                                         "    s := i\n"
                                         "end.\n";

// Throws on a program that does not check, so a slip in a test's text is not mistaken for a fault
// of the run.
std::shared_ptr<const pascal::Program> compiled(const char* text) {
    const pascal::Checking checking = pascal::check(std::string_view(text));
    if (!checking.ok())
        throw std::logic_error("the test program does not check");
    return checking.program;
}

// "S..A." for Start and Auto enabled, in the order of the buttons Start, Next, Stop, Auto, Pause.
QString controlsOf(const run::Controls& c) {
    // Each button has its fixed place, which tells the two S apart: ".NS.P" is Next, Stop and
    // Pause, while "S..A." begins with Start.
    QString text;
    text += c.start ? u'S' : u'.';
    text += c.next ? u'N' : u'.';
    text += c.stop ? u'S' : u'.';
    text += c.autoRun ? u'A' : u'.';
    text += c.pause ? u'P' : u'.';
    return text;
}

// Only "goto" reads a second word: "goto 3" calls goTo(3). An unknown word throws, so a misspelt
// command in the table cannot pass as one that does nothing.
void perform(run::ProgramRun& run, const QString& command) {
    const QStringList words = command.split(u' ');
    if (words[0] == u"start")
        run.start();
    else if (words[0] == u"next")
        run.next();
    else if (words[0] == u"stop")
        run.stop();
    else if (words[0] == u"auto")
        run.autoRun();
    else if (words[0] == u"pause")
        run.pauseAuto();
    else if (words[0] == u"tick")
        run.tick();
    else if (words[0] == u"back")
        run.back();
    else if (words[0] == u"goto")
        run.goTo(words[1].toLong());
    else if (words[0] == u"cell")
        run.runToCell();
    else
        throw std::logic_error("unknown command");
}

} // namespace

// Most of the moves are covered by the table of commands; the other tests look at what a single
// final state cannot show, such as replayed draws, output and trace rows.
class TestProgramRun : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void commandsMoveAndEnable_data();
    void commandsMoveAndEnable();
    void runTimeErrorEndsTheRunAndBackLeavesIt();
    void startDrawsAnewAndMovesReplay();
    void inputIsReadAtStart();
    void changesCountWhatIsShown();
    void traceRowsAreTheRecordsStatements();
    void runToCellStopsAtItsBound_data();
    void runToCellStopsAtItsBound();
    void traceColumnsAtTheEdgesOfInteger_data();
    void traceColumnsAtTheEdgesOfInteger();
    void traceColumnsOfACrowdedProgram();
};

void TestProgramRun::commandsMoveAndEnable_data() {
    // A row is a list of commands separated by commas, followed by the state expected after the
    // last one. "shown" means that state() gives something, "back" that a step back is possible.
    QTest::addColumn<QString>("commands");
    QTest::addColumn<long>("position");
    QTest::addColumn<QString>("controls");
    QTest::addColumn<bool>("ended");
    QTest::addColumn<bool>("timer");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("back");

    QTest::newRow("before any run") << "" << 0L << "S..A." << false << false << false << false;
    QTest::newRow("start") << "start" << 1L << ".NS.P" << false << false << true << false;
    QTest::newRow("next") << "start,next" << 2L << ".NS.P" << false << false << true << true;
    QTest::newRow("last statement ends, state kept")
        << "start,next,next,next,next" << kStatements << "S..A." << true << false << true << true;
    QTest::newRow("next after the end does nothing")
        << "start,next,next,next,next,next" << kStatements << "S..A." << true << false << true
        << true;
    QTest::newRow("back from the end")
        << "start,next,next,next,next,back" << 4L << ".NS.P" << false << false << true << true;
    QTest::newRow("back at the first statement stays")
        << "start,back" << 1L << ".NS.P" << false << false << true << false;
    // Stop keeps the position but shows no state, and the run counts as ended.
    QTest::newRow("stop clears") << "start,next,stop" << 2L << "S..A." << true << false << false
                                 << true;
    // The first Back after Stop only brings the stopped statement back, so the position stays 2
    // instead of going to 1.
    QTest::newRow("back after stop shows it again")
        << "start,next,stop,back" << 2L << ".NS.P" << false << false << true << true;
    // Auto executes the first statement at once and leaves the rest to the timer; Next is off
    // while it runs.
    QTest::newRow("auto") << "auto" << 1L << "..S.P" << false << true << true << false;
    QTest::newRow("tick") << "auto,tick" << 2L << "..S.P" << false << true << true << true;
    QTest::newRow("auto runs to the end")
        << "auto,tick,tick,tick,tick" << kStatements << "S..A." << true << false << true << true;
    QTest::newRow("pause") << "auto,pause" << 1L << ".NS.P" << false << false << true << false;
    // Pause works as a switch: the first press stops the timer, the second starts it again.
    QTest::newRow("pause, then resume")
        << "auto,pause,pause" << 1L << "..S.P" << false << true << true << false;
    QTest::newRow("pause from stepping by hand goes automatic")
        << "start,pause" << 1L << "..S.P" << false << true << true << false;
    QTest::newRow("tick while paused does nothing")
        << "auto,pause,tick" << 1L << ".NS.P" << false << false << true << false;
    QTest::newRow("back during auto steps by hand")
        << "auto,tick,back" << 1L << ".NS.P" << false << false << true << false;
    QTest::newRow("go to") << "start,goto 3" << 3L << ".NS.P" << false << false << true << true;
    // A target past the end is cut to the last statement, 99 to 5, and ends the run as stepping
    // there would.
    QTest::newRow("go to past the end ends")
        << "start,goto 99" << kStatements << "S..A." << true << false << true << true;
    QTest::newRow("go to nothing changes nothing")
        << "start,next,goto 0" << 2L << ".NS.P" << false << false << true << true;
    QTest::newRow("go to with no run")
        << "goto 2" << 0L << "S..A." << false << false << false << false;
    QTest::newRow("go to during auto pauses")
        << "auto,goto 2" << 2L << ".NS.P" << false << false << true << true;
    // From statement 1 the next store into a cell is m[1] at 2, then m[2] at 3. After that none is
    // left, so a third press runs on to 5.
    QTest::newRow("run to a cell")
        << "start,cell" << 2L << ".NS.P" << false << false << true << true;
    QTest::newRow("run to the next cell")
        << "start,cell,cell" << 3L << ".NS.P" << false << false << true << true;
    QTest::newRow("run to a cell with none left ends")
        << "start,cell,cell,cell" << kStatements << "S..A." << true << false << true << true;
    QTest::newRow("run to a cell during auto steps by hand")
        << "auto,cell" << 2L << ".NS.P" << false << false << true << true;
    QTest::newRow("start again begins anew")
        << "start,next,next,start" << 1L << ".NS.P" << false << false << true << false;
}

void TestProgramRun::commandsMoveAndEnable() {
    QFETCH(QString, commands);
    FakeTimer timer;
    ScriptedDraws draws;
    // The second value serves the row that starts twice. A 5 makes the third statement 10 div 2; a
    // 3 would divide by zero and end the run early.
    draws.values = {5, 5};
    run::ProgramRun run(timer, draws, compiled(kProgram));
    // Splitting an empty string gives one empty word, which perform would refuse.
    if (!commands.isEmpty())
        for (const QString& command : commands.split(u','))
            perform(run, command);

    QTEST(run.position(), "position");
    QTEST(controlsOf(run.controls()), "controls");
    QTEST(run.ended(), "ended");
    QTEST(timer.enabled, "timer");
    QTEST(run.state() != nullptr, "shown");
    QTEST(run.canBack(), "back");
    // The run is automatic exactly when the timer is on, whichever commands led here.
    QCOMPARE(run.isAuto(), timer.enabled);
    QCOMPARE(run.canRunToCell(), run.hasRun() && !run.ended());
    if (run.step())
        QCOMPARE(run.step()->line, run.record()->lineOf(run.position()));
}

void TestProgramRun::runTimeErrorEndsTheRunAndBackLeavesIt() {
    FakeTimer timer;
    ScriptedDraws draws;
    // Drawing 3 turns the third statement into 10 div 0.
    draws.values = {3};
    run::ProgramRun run(timer, draws, compiled(kProgram));
    run.autoRun();
    run.tick();
    run.tick();
    // The failing statement is recorded as the last one, so the run stands on it and the size
    // counts it.
    QCOMPARE(run.size(), 3L);
    QCOMPARE(run.position(), 3L);
    QVERIFY(run.ended());
    QVERIFY(!timer.enabled);
    QCOMPARE(controlsOf(run.controls()), QStringLiteral("S..A."));
    QVERIFY(run.step()->error);
    QCOMPARE(run.step()->error->code, pascal::Code::DivisionByZero);
    QCOMPARE(run.step()->line, 7);

    run.back();
    // Stepping back leaves the error behind: the run is open again and its controls are those of
    // stepping by hand.
    QCOMPARE(run.position(), 2L);
    QVERIFY(!run.ended());
    QVERIFY(!run.step()->error);
    QCOMPARE(controlsOf(run.controls()), QStringLiteral(".NS.P"));
    // Slot 3 is x, because m takes slots 0 to 2.
    QCOMPARE(run.state()->values[3], 3);

    // Going forward again meets the same error, since x is still 3.
    run.next();
    QVERIFY(run.step()->error);
    QVERIFY(run.ended());
}

void TestProgramRun::startDrawsAnewAndMovesReplay() {
    FakeTimer timer;
    ScriptedDraws draws;
    // One value for each start; a second draw within the first run would show as a 7 and in the
    // drawn count.
    draws.values = {5, 7};
    run::ProgramRun run(timer, draws, compiled(kProgram));
    const int x = run.program().variables[1].slot;
    run.start();
    run.goTo(kStatements);
    QCOMPARE(run.output(), std::string_view("5\n"));
    // Two steps back and a jump go from 5 to 1, all within the first run.
    run.back();
    run.back();
    run.goTo(1);
    QCOMPARE(run.state()->values[static_cast<std::size_t>(x)], 5);
    // Moving about replays the number already drawn and does not ask for a new one.
    QCOMPARE(draws.drawn, 1);
    // The output goes back with the position: at statement 1 nothing has been written yet.
    QCOMPARE(run.output(), std::string_view());

    run.start();
    QCOMPARE(draws.drawn, 2);
    QCOMPARE(run.state()->values[static_cast<std::size_t>(x)], 7);
    // run() counts the starts.
    QCOMPARE(run.run(), 2u);
}

void TestProgramRun::inputIsReadAtStart() {
    FakeTimer timer;
    ScriptedDraws draws;
    run::ProgramRun run(timer, draws,
                        compiled("program R; var a, b: integer;\n"
                                 "begin read(a); read(b); writeln(a + b) end.\n"));
    run.setInput("4 5");
    run.start();
    // The running program keeps the input it was started with, so it still adds 4 and 5; the new
    // text waits for the next start.
    run.setInput("1");
    run.goTo(99);
    QCOMPARE(run.output(), std::string_view("9\n"));
    QVERIFY(!run.step()->error);

    // Now a takes the 1 and nothing is left for b. The run fails before writeln, so the output
    // stays empty.
    run.start();
    run.goTo(99);
    QVERIFY(run.step()->error);
    QCOMPARE(run.step()->error->code, pascal::Code::InputExhausted);
    QCOMPARE(run.output(), std::string_view());
}

void TestProgramRun::changesCountWhatIsShown() {
    FakeTimer timer;
    ScriptedDraws draws;
    draws.values = {5};
    run::ProgramRun run(timer, draws, compiled(kProgram));
    run.start();
    const std::uint64_t first = run.changes();
    // Going automatic and pausing again shows the same statement, so the count must not move.
    run.pauseAuto();
    run.pauseAuto();
    QCOMPARE(run.changes(), first);
    // At the first statement Back has nowhere to go, and that is no change either.
    run.back();
    QCOMPARE(run.changes(), first);
    run.next();
    QCOMPARE(run.changes(), first + 1);
    run.stop();
    QCOMPARE(run.changes(), first + 2);
    // Stop counts as a change of what is shown but not as a move, so the last move is still the
    // step before it.
    QCOMPARE(run.lastMove(), run::ProgramRun::Move::Step);
    run.back();
    QCOMPARE(run.lastMove(), run::ProgramRun::Move::Back);
    // Back has returned to statement 2, m[1] := x, which stores into a cell.
    QVERIFY(run::storesCell(run.program(), *run.step()));
}

void TestProgramRun::traceRowsAreTheRecordsStatements() {
    FakeTimer timer;
    ScriptedDraws draws;
    // With 3, the comparison gives TRUE and the fourth statement divides by zero, so one run
    // serves both checks.
    draws.values = {3};
    run::ProgramRun run(timer, draws,
                        compiled("program T;\n"
                                 "var m: array[0..2] of integer;\n"
                                 "    x: integer;\n"
                                 "    b: boolean;\n"
                                 "begin\n"
                                 "  x := random(10);\n"
                                 "  m[1] := x;\n"
                                 "  b := m[1] = 3;\n"
                                 "  m[2] := 10 div (x - 3);\n"
                                 "end.\n"));
    run.start();
    const std::vector<run::TraceColumn> columns = run::traceColumns(run.program());
    QStringList names;
    for (const run::TraceColumn& column : columns)
        names << QString::fromStdString(column.name);
    // Columns follow the declarations, with an array spread over its cells and named by the
    // program's own indices, here from 0.
    QCOMPARE(names, (QStringList{"m[0]", "m[1]", "m[2]", "x", "b"}));

    using M = pascal::Mark;
    const run::TraceRow first = run::traceRow(*run.record(), columns, 1);
    QCOMPARE(first.line, 6);
    // A variable without a value yet has an empty text, not "0".
    QCOMPARE(first.values, (std::vector<std::string>{"", "", "", "3", ""}));
    QCOMPARE(first.marks, (std::vector<M>{M::None, M::None, M::None, M::Assigned, M::None}));
    const run::TraceRow second = run::traceRow(*run.record(), columns, 2);
    QCOMPARE(second.values, (std::vector<std::string>{"", "3", "", "3", ""}));
    // The marks tell what this one statement did: x was read and m[1] assigned. In the row before,
    // x was the one assigned.
    QCOMPARE(second.marks, (std::vector<M>{M::None, M::Assigned, M::None, M::Read, M::None}));
    const run::TraceRow third = run::traceRow(*run.record(), columns, 3);
    QCOMPARE(third.values.back(), std::string("TRUE"));
    QVERIFY(!third.error);
    // Out of order, as a view asks: the replay goes back to a checkpoint.
    const run::TraceRow failed = run::traceRow(*run.record(), columns, 4);
    QVERIFY(failed.error);
    QCOMPARE(failed.error->code, pascal::Code::DivisionByZero);
    // Asking for row 1 after row 4 must give what it gave the first time.
    QCOMPARE(run::traceRow(*run.record(), columns, 1).values, first.values);
}

void TestProgramRun::runToCellStopsAtItsBound_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("presses");
    // The presses that stopped with no store, having passed the most they may.
    QTest::addColumn<int>("stoppedShort");
    QTest::addColumn<bool>("ended");
    QTest::newRow("a store near") << kProgram << 1 << 0 << false;
    QTest::newRow("no store within the bound") << kLongBeforeStore << 1 << 1 << false;
    // The first press gives up at the bound; the second goes on from there and finds the store.
    QTest::newRow("pressed again, the store") << kLongBeforeStore << 2 << 1 << false;
    QTest::newRow("no store left, within the bound") << kLongBeforeStore << 3 << 1 << true;
    // The assignment names only the parameter c, yet it has to count as a store into a[2].
    QTest::newRow("a store through a var parameter") << kStoreThroughVar << 1 << 0 << false;
}

void TestProgramRun::runToCellStopsAtItsBound() {
    QFETCH(QString, program);
    QFETCH(int, presses);
    QFETCH(int, stoppedShort);
    QFETCH(bool, ended);
    FakeTimer timer;
    ScriptedDraws draws;
    draws.values = {5};
    // Keeps the bytes alive while compiled reads them through a bare pointer.
    const QByteArray text = program.toUtf8();
    run::ProgramRun run(timer, draws, compiled(text.constData()));
    run.start();
    for (int press = 1; press <= presses; ++press) {
        const long from = run.position();
        run.runToCell();
        // The presses that stop short come first in each row: with 3 presses and 1 short, the
        // first meets the bound, the second a store and the third the end.
        const bool passedMost = press <= stoppedShort;
        // The run reports the statements passed in vain only when it stopped at the bound, and 0
        // when it found a store or the end.
        QCOMPARE(run.passedWithoutStore(), passedMost ? run.runAheadMost() : 0L);
        if (passedMost)
            QCOMPARE(run.position(), from + run.runAheadMost());
        else if (!run.ended())
            QVERIFY(run::storesCell(run.program(), *run.step()));
    }
    QCOMPARE(run.ended(), ended);
    // Any other move forgets why the last run to a cell stopped.
    run.back();
    QCOMPARE(run.passedWithoutStore(), 0L);
}

// Bounds at the ends of integer's range: a loop up to the high bound inclusive never ended there.
void TestProgramRun::traceColumnsAtTheEdgesOfInteger_data() {
    QTest::addColumn<QString>("bounds");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("one cell at the top")
        << "2147483647..2147483647" << QStringList{"a[2147483647]"};
    QTest::newRow("ending at the top")
        << "2147483645..maxint" << QStringList{"a[2147483645]", "a[2147483646]", "a[2147483647]"};
    QTest::newRow("starting at the bottom")
        << "-2147483648..-2147483647" << QStringList{"a[-2147483648]", "a[-2147483647]"};
}

void TestProgramRun::traceColumnsAtTheEdgesOfInteger() {
    QFETCH(QString, bounds);
    QFETCH(QStringList, names);
    // The last name is cut back to its index, "a[2147483647]" to "2147483647", so the program
    // stores into the cell at the very edge of the bounds.
    const std::string text = "var a: array[" + bounds.toStdString() +
                             "] of integer;\n    x: integer;\nbegin\n  x := 4;\n  "
                             "a[" +
                             names.last().mid(2).chopped(1).toStdString() + "] := x + 1;\nend.\n";
    FakeTimer timer;
    ScriptedDraws draws;
    run::ProgramRun run(timer, draws, compiled(text.c_str()));
    run.start();
    const std::vector<run::TraceColumn> columns = run::traceColumns(run.program());
    QStringList shown;
    for (const run::TraceColumn& column : columns)
        shown << QString::fromStdString(column.name);
    QCOMPARE(shown, names + QStringList{"x"});
    // The array is declared first and x follows it without a gap, so column and slot numbers
    // agree.
    for (std::size_t i = 0; i < columns.size(); ++i)
        QCOMPARE(columns[i].slot, int(i));
    // The expected row after the second statement: empty cells, then 5 in the last cell and 4 in
    // x. For three cells that is "", "", "5", "4".
    std::vector<std::string> values(columns.size() - 1);
    values.back() = "5";
    values.push_back("4");
    QCOMPARE(run::traceRow(*run.record(), columns, 2).values, values);
}

// The first 200 cells of an array, the first 2,000 columns in all.
void TestProgramRun::traceColumnsOfACrowdedProgram() {
    std::string text = "var\n";
    // Twelve arrays at 200 columns each would make 2,400, so the limit falls after the tenth; a11,
    // a12 and x get no column.
    for (int i = 1; i <= 12; ++i)
        text += "  a" + std::to_string(i) + ": array[0..999] of integer;\n";
    text += "  x: integer;\nbegin\n  x := 1;\nend.\n";
    FakeTimer timer;
    ScriptedDraws draws;
    run::ProgramRun run(timer, draws, compiled(text.c_str()));
    // The columns come from the program alone, so the run need not be started.
    const std::vector<run::TraceColumn> columns = run::traceColumns(run.program());
    QCOMPARE(columns.size(), run::kMostTraceColumns);
    QCOMPARE(columns[199].name, std::string("a1[199]"));
    QCOMPARE(columns[200].name, std::string("a2[0]"));
    QCOMPARE(columns.back().name, std::string("a10[199]"));
}

// The run and its trace need no GUI application.
QTEST_GUILESS_MAIN(TestProgramRun)
#include "tst_programrun.moc"
