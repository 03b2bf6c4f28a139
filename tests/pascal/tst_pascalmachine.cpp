/*
 * Runs short Pascal texts on the machine and compares steps, values, marks and messages with those
 * written in the tests. The usual path is compiled, which turns a text into a program, then
 * runWhole or a loop over step, which takes it to its end, then a comparison of the collected
 * steps as strings. Some tests step a machine by hand to see its state between steps. The last
 * ones go backwards: a saved state is restored, or a Record is asked for steps in mixed order, and
 * both must repeat the straight run.
 */
#include "Machine.h"
#include "Record.h"

#include <QTest>

#include <random>

#include <string>
#include <vector>

using namespace pascal;

namespace {

std::shared_ptr<const Program> compiled(const QString& text) {
    const Checking checking = check(text.toStdString());
    // Only the first error is logged. Callers test the returned pointer before they use it, so a
    // mistyped sample fails with its message in the log.
    if (!checking.ok())
        qWarning("%s", checking.errors.front().english().c_str());
    return checking.program;
}

// What a finished run leaves behind, copied out because the machine itself is local to runWhole.
struct Run {
    std::vector<Step> steps;
    std::string output;
    std::optional<Message> error;
};

// Takes a program to its end or to its run-time error. The limit bounds the loop even for a
// program that never ends. The default draw is empty, so a program that calls random has to be
// given one.
Run runWhole(const std::shared_ptr<const Program>& program, const std::string& input = {},
             long limit = kDefaultStepLimit, Machine::Draw draw = {}) {
    Machine machine(program, input, std::move(draw), limit);
    Run run;
    while (!machine.finished())
        run.steps.push_back(machine.step());
    run.output = machine.output();
    run.error = machine.error();
    return run;
}

// Slot of a variable, or of one cell of an array: for m: array[1..3] the index 3 gives m's first
// slot + 3 - 1. The index is ignored for a plain variable. For a table only its first dimension's
// low bound is taken off, so the tests pass that bound to get the first cell. An unknown name
// gives -1.
int slotOf(const Program& program, const std::string& name, int index = 0) {
    for (const Variable& var : program.variables)
        if (var.name == name)
            return var.slot + (var.array ? index - static_cast<int>(var.type->low) : 0);
    return -1;
}

} // namespace

class TestPascalMachine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void output_data();
    void output();
    void stepsAsTheWindowShowsThem();
    void statementOnOneLine();
    void tablesAndCaseAsSteps();
    void callsAndReturnsAsSteps();
    void recursionTooDeepIsAnError();
    void marks_data();
    void marks();
    void runTimeErrors_data();
    void runTimeErrors();
    void stepLimitNamesTheBusiestLoop();
    void randomFromTheInjectedGenerator();
    void restoreReplaysTheSameSteps();
    void recordGoesAnywhere_data();
    void recordGoesAnywhere();
};

void TestPascalMachine::output_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    // Division cuts towards zero, and the remainder takes the sign of the left operand: -7 div 2
    // is -3, which leaves -7 + 6 = -1, while 7 div -2 is -3 as well but leaves 7 - 6 = 1.
    QTest::newRow("div and mod truncate")
        << "begin writeln(-7 div 2, ' ', -7 mod 2, ' ', 7 div -2, ' ', 7 mod -2) end."
        << ""
        << "-3 -1 -3 1\n";
    // The same rule with values known only at run time. The blank in the output comes from the
    // width: -1 in 3 places.
    QTest::newRow("div and mod of variables")
        << "var a, b: integer; begin a := -7; b := 2; writeln(a div b, a mod b:3) end."
        << ""
        << "-3 -1\n";
    // A width pads on the left and never cuts: FALSE in 7 places gets two blanks, 123 in 2 places
    // is written whole.
    QTest::newRow("widths and booleans")
        << "var b: boolean; begin b := 1 > 2; writeln(5:4, b:7, 'ab':3, true, 123:2) end."
        << ""
        << "   5  FALSE abTRUE123\n";
    // readln takes 1 and drops the 100 with the rest of its line; read then finds 2 and 3 on
    // different lines, and 1 + 2 + 3 is 6.
    QTest::newRow("read across lines, readln skips the rest")
        << "var a, b, c: integer; begin readln(a); read(b, c); writeln(a + b + c) end."
        << "1 100\n2\n  3"
        << "6\n";
    // With i at 4 the right side would read a[4], outside 1..3, so the run ends without an error
    // only if that side is not evaluated.
    QTest::newRow("and stops at false")
        << "var a: array[1..3] of integer; i: integer; begin i := 4; if (i <= 3) and (a[i] = 0) "
           "then writeln('no') else writeln('safe') end."
        << ""
        << "safe\n";
    // The body sets n to 10 in the first round, yet the loop still ends at 3.
    QTest::newRow("for bounds evaluated once")
        << "var i, n: integer; begin n := 3; for i := 1 to n do begin n := 10; write(i) end end."
        << ""
        << "123";
    // x goes from 0 to 5 and back to 4, and m[1] grows by x to 4. The two numbers are written
    // without a blank between them.
    QTest::newRow("inc and dec with steps")
        << "var x: integer; m: array[0..1] of integer; begin inc(x, 5); dec(x); inc(m[1], x); "
           "writeln(x, m[1]) end."
        << ""
        << "44\n";
    QTest::newRow("global variables start at 0")
        << "var x: integer; b: boolean; begin writeln(x, b) end."
        << ""
        << "0FALSE\n";
    QTest::newRow("exit ends the program") << "begin write(1); exit; write(2) end."
                                           << ""
                                           << "1";
    // As Free Pascal counts a school's Windows-1251 files: one letter one char.
    QTest::newRow("a Russian letter is one char")
        << "var c: char; begin c := 'Я'; writeln(c, ord(c), ord('А'), chr(192), succ('А')) end."
        << ""
        << "Я223192АБ\n";
    // 'Мир' takes six bytes in UTF-8 but counts as three, so a width of 5 adds two blanks.
    QTest::newRow("widths count letters, not bytes")
        << "var c: char; begin c := 'ж'; writeln('Мир':5, c:3, '|') end."
        << ""
        << "  Мир  ж|\n";
    // The first letter takes two bytes of the input but fills one char, so d gets the x and not a
    // second half.
    QTest::newRow("a Russian letter read as one char")
        << "var c, d: char; begin read(c, d); writeln(ord(c), ' ', ord(d), upcase('q'), d) end."
        << "Жx"
        << "198 120Qx\n";
    QTest::newRow("text with quotes and codes") << "begin writeln('it''s', #65) end."
                                                << ""
                                                << "it'sA\n";
}

void TestPascalMachine::output() {
    QFETCH(QString, text);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    const auto program = compiled(text);
    QVERIFY(program);
    const Run run = runWhole(program, input.toStdString());
    // Checked before the output, since a run that fails keeps what it had written so far.
    QVERIFY(!run.error);
    QCOMPARE(QString::fromStdString(run.output), expected);
}

void TestPascalMachine::stepsAsTheWindowShowsThem() {
    const auto program = compiled("var i, s: integer;\n"
                                  "begin\n"
                                  "  s := 0;\n"
                                  "  for i := 1 to 2 do\n"
                                  "    if i > 1 then\n"
                                  "      s := s + i;\n"
                                  "  for i := 3 to 2 do\n"
                                  "    s := 0;\n"
                                  "  repeat dec(s) until s < 1;\n"
                                  "  writeln(s);\n"
                                  "end.\n");
    QVERIFY(program);
    const Run run = runWhole(program);
    QStringList seen;
    for (const Step& step : run.steps)
        seen << QString("%1 %2: %3")
                    .arg(step.line)
                    .arg(QString::fromStdString(step.statement),
                         QString::fromStdString(step.effect.english()));
    // A for header is a step for each value and once more when the loop ends, shown with the value
    // past the bound; an empty range gives a single step. In a repeat the until is a step of its
    // own. The value of s can be followed down the list: 0, then 2 when i is 2, then 1 and 0
    // through dec.
    const QStringList expected{
        "3 s := 0: s := 0",
        "4 for i := 1 to 2 do: i := 1",
        "5 if i > 1 then: i > 1: 1 > 1 is false",
        "4 for i := 1 to 2 do: i := 2",
        "5 if i > 1 then: i > 1: 2 > 1 is true",
        "6 s := s + i: s := 2",
        "4 for i := 1 to 2 do: i := 3, loop ends",
        "7 for i := 3 to 2 do: 3..2 is empty, the loop does not run",
        "9 dec(s): s := 1",
        "9 until s < 1: s < 1: 1 < 1 is false",
        "9 dec(s): s := 0",
        "9 until s < 1: s < 1: 0 < 1 is true",
        "10 writeln(s): write 0 and end the line",
        "11 end.: the program ends",
    };
    QCOMPARE(seen, expected);
    // A step carries only the text it wrote itself. Index 12 is the writeln, counted from 0.
    QCOMPARE(run.steps[12].written, std::string("0\n"));
}

void TestPascalMachine::statementOnOneLine() {
    // A statement over several lines reads as one line, its blanks kept where it has no break.
    const auto program = compiled("var i: integer;\nbegin\n  for i\n    := 1 to  2 do\n    if (i > "
                                  "1)\r\n\t and odd(i)\rthen writeln(i)\nend.");
    QVERIFY(program);
    const Run run = runWhole(program);
    // The break and the blanks around it become one blank, while the two blanks before the 2 stay,
    // as no break is near them.
    QCOMPARE(run.steps.at(0).statement, std::string("for i := 1 to  2 do"));
    QCOMPARE(run.steps.at(1).statement, std::string("if (i > 1) and odd(i) then"));
    QCOMPARE(run.steps.at(1).conditionValues, std::string("(1 > 1) and odd(i)"));
    // Step 2 is the for header again, because the condition was false for i = 1; so the second
    // test of the condition is step 3. Names are replaced by their values, the rest of the text
    // stays.
    QCOMPARE(run.steps.at(3).conditionValues, std::string("(2 > 1) and odd(2)"));
}

// A table's cell is named by its indices in every dimension, its marks are on its own cell, and a
// case says which branch its value chose.
void TestPascalMachine::tablesAndCaseAsSteps() {
    const auto program = compiled("var t: array[1..2, 1..3] of integer; k: 1..3;\n"
                                  "const w: array[boolean] of integer = (10, 20);\n"
                                  "begin\n"
                                  "  k := 2;\n"
                                  "  t[2, k] := w[k > 1] + 1;\n"
                                  "  case t[2][2] of\n"
                                  "    1..10: k := 1;\n"
                                  "    21, 22: k := 3;\n"
                                  "  else\n"
                                  "    k := 2\n"
                                  "  end;\n"
                                  "  case k of 1: k := 2 end;\n"
                                  "end.\n");
    QVERIFY(program);
    Machine machine(program, {}, {});
    // The index is left at 0, which is the low bound of an array indexed by boolean.
    const int w = slotOf(*program, "w");
    const int t = slotOf(*program, "t", 1);
    // A typed constant has its values before the first statement; a variable has none.
    QCOMPARE(machine.state().values[std::size_t(w) + 1], std::int64_t(20));
    QCOMPARE(machine.state().given[std::size_t(w)], std::uint8_t(1));
    QCOMPARE(machine.state().given[std::size_t(t)], std::uint8_t(0));
    std::vector<Step> steps;
    while (!machine.finished())
        steps.push_back(machine.step());
    QStringList seen;
    for (const Step& step : steps)
        seen << QString("%1 %2: %3")
                    .arg(step.line)
                    .arg(QString::fromStdString(step.statement),
                         QString::fromStdString(step.effect.english()));
    const QStringList expected{
        "4 k := 2: k := 2",
        "5 t[2, k] := w[k > 1] + 1: t[2, 2] := 21",
        "6 case t[2][2] of: t[2][2] is 21: the branch on line 8",
        "8 k := 3: k := 3",
        "12 case k of: k is 3: no label has it, nothing is done",
        "13 end.: the program ends",
    };
    QCOMPARE(seen, expected);
    const Step& store = steps[1];
    QCOMPARE(store.assigned.size(), std::size_t(1));
    // Cells are counted from 0 along the last index first: row 2, column 2 of a 2 by 3 table is 1
    // * 3 + 1 = 4.
    QCOMPARE(store.assigned[0].cell, std::optional<int>(4));
    QCOMPARE(store.assigned[0].slot, t + 4);
    // One sign for each of the six cells of t, then the two of w, then k. Although k is used twice
    // in the statement, it stays unmarked, because it only serves to find cells.
    QString marks;
    for (int cell = 0; cell < 6; ++cell) {
        const Mark mark = store.markOf(t + cell);
        marks += mark == Mark::Assigned ? '*' : mark == Mark::Read ? 'o' : '.';
    }
    marks += ' ';
    for (int cell = 0; cell < 2; ++cell)
        marks += store.markOf(w + cell) == Mark::Read ? 'o' : '.';
    marks += store.markOf(slotOf(*program, "k")) == Mark::None ? " k." : " k marked";
    QCOMPARE(marks, QString("....*. .o k."));
    // The value a case decides on counts as read.
    QCOMPARE(steps[2].markOf(t + 4), Mark::Read);
}

// A call and a return are steps of their own; while a routine runs its frame holds its cells, a var
// parameter the slot of the caller's cell it stands for; a function in an expression makes the
// statement wait, then complete with the value.
void TestPascalMachine::callsAndReturnsAsSteps() {
    const auto program = compiled("var a: array[1..2] of integer; r: integer;\n"
                                  "procedure swap(var x, y: integer);\n"
                                  "var t: integer;\n"
                                  "begin\n"
                                  "  t := x; x := y; y := t;\n"
                                  "end;\n"
                                  "function max(p, q: integer): integer;\n"
                                  "begin\n"
                                  "  if p > q then max := p else max := q;\n"
                                  "end;\n"
                                  "begin\n"
                                  "  a[1] := 7; a[2] := 3;\n"
                                  "  swap(a[1], a[2]);\n"
                                  "  r := max(a[1], 2) + 1;\n"
                                  "end.\n");
    QVERIFY(program);
    Machine machine(program, {}, {});
    const int a1 = slotOf(*program, "a", 1);
    const int a2 = slotOf(*program, "a", 2);
    std::vector<Step> steps;
    std::vector<MachineState> states;
    std::vector<std::string> tPlace;
    while (!machine.finished()) {
        steps.push_back(machine.step());
        // Taken after the step, so states[i] is what steps[i] left behind.
        states.push_back(machine.state());
        const MachineState& now = machine.state();
        // The first frame belongs to the program, so more than one means that a routine is
        // running. Its third cell comes after the two parameters, which in swap makes it t.
        tPlace.push_back(now.frames.size() > 1 ? machine.placeName(now.frames.back().base + 2)
                                               : std::string());
    }
    QStringList seen;
    for (const Step& step : steps)
        seen << QString("%1 %2: %3")
                    .arg(step.line)
                    .arg(QString::fromStdString(step.statement),
                         QString::fromStdString(step.effect.english()));
    // The assignment to r appears twice: first as the step that calls max, then, after the return,
    // as the step that stores 3 + 1. The arguments of swap are shown as cells, those of max as
    // values, since only swap takes its parameters by var.
    const QStringList expected{
        "12 a[1] := 7: a[1] := 7",
        "12 a[2] := 3: a[2] := 3",
        "13 swap(a[1], a[2]): call swap(a[1], a[2])",
        "5 t := x: t := 7",
        "5 x := y: x := 3",
        "5 y := t: y := 7",
        "6 end: swap returns",
        "14 r := max(a[1], 2) + 1: call max(3, 2)",
        "9 if p > q then: p > q: 3 > 2 is true",
        "9 max := p: max := 3",
        "10 end: max returns 3",
        "14 r := max(a[1], 2) + 1: r := 4",
        "15 end.: the program ends",
    };
    QCOMPARE(seen, expected);
    // In swap's frame: x and y hold the slots of a[1] and a[2]; t is its own cell.
    const MachineState& inSwap = states[2];
    QCOMPARE(inSwap.frames.size(), std::size_t(2));
    // Routines are numbered from 0 in the order of their declaration, so swap is 0 and max is 1.
    QCOMPARE(inSwap.frames[1].routine, 0);
    const auto base = static_cast<std::size_t>(inSwap.frames[1].base);
    QCOMPARE(inSwap.values[base], std::int64_t(a1));
    QCOMPARE(inSwap.values[base + 1], std::int64_t(a2));
    // A local variable has a cell as soon as the routine is called, but counts as having no value
    // until one is assigned.
    QCOMPARE(inSwap.given[base + 2], std::uint8_t(0));
    QCOMPARE(tPlace[2], std::string("swap.t at depth 1"));
    // Through the link, the caller's cells are marked and stored.
    QCOMPARE(steps[4].assigned.at(0).slot, a1);
    QCOMPARE(steps[4].markOf(a1), Mark::Assigned);
    QCOMPARE(steps[4].markOf(a2), Mark::Read);
    // Step 2 is the call of swap and step 6 its end.
    QCOMPARE(steps[2].kind, StepKind::Call);
    QCOMPARE(steps[6].kind, StepKind::Return);
    QCOMPARE(states[6].frames.size(), std::size_t(1));
    // The cells of the frame are gone after the return; only the program's own slots are left.
    QCOMPARE(states[6].values.size(), std::size_t(program->slots));
    // max's call waits in the statement, which then says what its calls gave.
    QCOMPARE(steps[7].routine, 1);
    // While the statement waits for max nothing is stored in r yet.
    QCOMPARE(steps[7].assigned.size(), std::size_t(0));
    QCOMPARE(steps[10].returned, std::optional<std::int64_t>(3));
    // Routine 1 gave 3. The result is listed with the step that completes the statement.
    QCOMPARE(steps[11].calls, (std::vector<CallResult>{{1, 3}}));
    QCOMPARE(states[11].values[std::size_t(slotOf(*program, "r"))], std::int64_t(4));
}

// Recursion that never ends stops at the stated number of frames with a run-time error at the
// call, whatever the stack of the program running it.
void TestPascalMachine::recursionTooDeepIsAnError() {
    const auto program = compiled("function down(n: integer): integer;\n"
                                  "begin\n"
                                  "  if n = 0 then down := 0\n"
                                  "  else down := down(n - 1) + 1;\n"
                                  "end;\n"
                                  "begin\n"
                                  "  writeln(down(100));\n"
                                  "  writeln(down(-1));\n"
                                  "end.\n");
    QVERIFY(program);
    // The step limit is set very high, so that the depth of the calls is what stops the run.
    const Run run = runWhole(program, {}, 100000000);
    QVERIFY(run.error);
    QCOMPARE(int(run.error->code), int(Code::RecursionTooDeep));
    QCOMPARE(run.error->line, 4);
    // The first call goes 101 frames deep, from 100 to 0, and adds 1 on each way back. It must
    // pass, so the allowed depth has to stay above that. The second call starts at -1 and never
    // meets 0.
    QCOMPARE(run.output, std::string("100\n"));
}

void TestPascalMachine::marks_data() {
    QTest::addColumn<QString>("statement");
    // Each name: '*' assigned, 'o' read, '.' not marked; cells as m1..m3.
    QTest::addColumn<QString>("expected");
    // x and y only choose the cells here. With x = 1 and y = 2 the statement stores into m[1] and
    // reads m[2].
    QTest::newRow("index only is not marked") << "m[x] := m[y];"
                                              << "x. y. m1* m2o m3.";
    QTest::newRow("index and value is marked") << "m[x] := m[y] + x;"
                                               << "xo y. m1* m2o m3.";
    QTest::newRow("assigned wins over read") << "x := x + 1;"
                                             << "x* y. m1. m2. m3.";
    QTest::newRow("condition reads") << "if m[x] > m[y] then ;"
                                     << "x. y. m1o m2o m3.";
    // Only the header's step is looked at, which assigns x and reads y.
    QTest::newRow("for header reads its bounds") << "for x := y to 3 do ;"
                                                 << "x* yo m1. m2. m3.";
    // A width is a value that is read, so x is marked, while y is again only an index.
    QTest::newRow("write reads") << "write(m[y]:x);"
                                 << "xo y. m1. m2o m3.";
    // m[1] holds 2, so the store goes to m[2]. The inner m[1] is read just to find that cell and
    // therefore stays unmarked.
    QTest::newRow("nested index is not marked") << "m[m[x]] := 3;"
                                                << "x. y. m1. m2* m3.";
}

void TestPascalMachine::marks() {
    QFETCH(QString, statement);
    QFETCH(QString, expected);
    // Gives the names known values: x is 1, y is 2 and m[1] is 2, each a valid index of m. The
    // tested statement follows as the fourth.
    const auto program = compiled("var x, y: integer; m: array[1..3] of integer;\nbegin\nx := 1; "
                                  "y := 2; m[1] := 2;\n" +
                                  statement + "\nend.");
    QVERIFY(program);
    Machine machine(program, {}, {});
    // Passes the three assignments of the setup, so that the next step is the tested statement. A
    // change to their number has to be made here too.
    for (int i = 0; i < 3; ++i)
        machine.step();
    const Step step = machine.step();
    QStringList seen;
    const auto sign = [&](int slot) {
        const Mark mark = step.markOf(slot);
        return mark == Mark::Assigned ? "*" : mark == Mark::Read ? "o" : ".";
    };
    seen << QString("x") + sign(slotOf(*program, "x"))
         << QString("y") + sign(slotOf(*program, "y"));
    for (int i = 1; i <= 3; ++i)
        seen << QString("m%1").arg(i) + sign(slotOf(*program, "m", i));
    QCOMPARE(seen.join(' '), expected);
}

void TestPascalMachine::runTimeErrors_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("output");
    // Each number is written before it is used as an index, so the 6 is in the output although the
    // store into m[6] fails.
    QTest::newRow("index out of range")
        << "var m: array[1..5] of integer; i: integer;\nbegin\nfor i := 1 to 6 do\nbegin "
           "write(i); m[i] := i end\nend."
        << "" << int(Code::IndexOutOfRange) << 4 << "the index 6 is outside the bounds of m (1..5)"
        << "123456";
    QTest::newRow("division by zero")
        << "var a, b: integer;\nbegin\nwrite('x');\na := a div b\nend."
        << "" << int(Code::DivisionByZero) << 4 << "division by zero"
        << "x";
    QTest::newRow("mod by zero") << "var a, b: integer;\nbegin\na := 5 mod b\nend."
                                 << "" << int(Code::DivisionByZero) << 3 << "division by zero"
                                 << "";
    // Expressions are computed in 64 bits and checked against the variable only when stored: write
    // shows 2147483648, and the same sum fails on the next line.
    QTest::newRow("a sum past the variable's range, when stored")
        << "var a: integer;\nbegin\na := maxint;\nwrite(a + 1);\na := a + 1\nend."
        << "" << int(Code::ValueOutOfRange) << 5
        << "the value 2147483648 is out of the range of integer (-2147483648..2147483647)"
        << "2147483648";
    // The lowest integer, -2147483648, has no positive counterpart within the type.
    QTest::newRow("a negation past the variable's range, when stored")
        << "var a: integer;\nbegin\na := -maxint - 1;\na := -a\nend."
        << "" << int(Code::ValueOutOfRange) << 4
        << "the value 2147483648 is out of the range of integer (-2147483648..2147483647)"
        << "";
    // Three factors give 1000000000000000, which still fits; the fourth makes
    // 100000000000000000000. The error comes at that product, and the division after it is not
    // reached.
    QTest::newRow("overflow past 64 bits")
        << "var a: integer;\nbegin\na := 100000;\nwrite(a * a * a * a div a)\nend."
        << "" << int(Code::Overflow) << 4
        << "integer overflow: the result 100000000000000000000 is outside "
           "-9223372036854775808..9223372036854775807, the range integers are computed in"
        << "";
    QTest::newRow("inc past the range")
        << "var a: integer;\nbegin\na := maxint;\ninc(a)\nend."
        << "" << int(Code::ValueOutOfRange) << 4
        << "the value 2147483648 is out of the range of integer (-2147483648..2147483647)"
        << "";
    // Going from 5 up to -1 would not run a single round, but the bound is checked against the
    // type of i before that is decided.
    QTest::newRow("a for bound past the range, though the loop does not run")
        << "var i: byte;\nbegin\nfor i := 5 to -1 do\nwrite(i)\nend."
        << "" << int(Code::ValueOutOfRange) << 3
        << "the value -1 is out of the range of byte (0..255)"
        << "";
    // The message repeats the digits of the input, though the number does not fit the 64 bits used
    // for computing.
    QTest::newRow("input past 64 bits named as typed")
        << "var a: integer;\nbegin\nread(a)\nend."
        << "99999999999999999999" << int(Code::ValueOutOfRange) << 3
        << "the value 99999999999999999999 is out of the range of integer "
           "(-2147483648..2147483647)"
        << "";
    QTest::newRow("byte out of range") << "var b: byte;\nbegin\nb := 255;\ninc(b)\nend."
                                       << "" << int(Code::ValueOutOfRange) << 4
                                       << "the value 256 is out of the range of byte (0..255)"
                                       << "";
    // The first read and the writeln are complete, so their output stays; the error is on the line
    // of the second read.
    QTest::newRow("input runs out")
        << "var a, b: integer;\nbegin\nread(a);\nwriteln(a);\nread(b)\nend."
        << "7" << int(Code::InputExhausted) << 5
        << "the input has run out: the program reads more numbers "
           "than were given"
        << "7\n";
    // The whole word up to the blank or the end is taken as the number, so the leading 12 is not
    // accepted on its own.
    QTest::newRow("input not a number")
        << "var a: integer;\nbegin\nread(a)\nend."
        << "12x" << int(Code::InputNotNumber) << 3 << "the input '12x' is not a whole number"
        << "";
    // Items are evaluated and written one by one: 1 and the blank are out before 2 div 0 fails,
    // and the 3 never follows.
    QTest::newRow("write stops at the failing item")
        << "var a: integer;\nbegin\nwrite(1, ' ', 2 div a, 3)\nend."
        << "" << int(Code::DivisionByZero) << 3 << "division by zero"
        << "1 ";
}

void TestPascalMachine::runTimeErrors() {
    QFETCH(QString, text);
    QFETCH(QString, input);
    QFETCH(int, code);
    QFETCH(int, line);
    QFETCH(QString, english);
    QFETCH(QString, output);
    const auto program = compiled(text);
    QVERIFY(program);
    const Run run = runWhole(program, input.toStdString());
    QVERIFY(run.error);
    QCOMPARE(int(run.error->code), code);
    QCOMPARE(run.error->line, line);
    QCOMPARE(QString::fromStdString(run.error->english()), english);
    // What was written before the error has to be kept, so the output is compared for failing
    // programs as well.
    QCOMPARE(QString::fromStdString(run.output), output);
    // The failing statement is the record's last step, and says so.
    QVERIFY(run.steps.back().error);
    QCOMPARE(run.steps.back().line, line);
}

void TestPascalMachine::stepLimitNamesTheBusiestLoop() {
    const auto program = compiled("var i, j: integer;\n"
                                  "begin\n"
                                  "  for i := 1 to 3 do\n"
                                  "    write(i);\n"
                                  "  while true do\n"
                                  "    for j := 1 to 10 do\n"
                                  "      ;\n"
                                  "end.\n");
    QVERIFY(program);
    const Run run = runWhole(program, {}, 1000);
    QVERIFY(run.error);
    QCOMPARE(int(run.error->code), int(Code::StepLimit));
    // The arguments of the message are the limit and the line of the loop that took the most
    // steps.
    QCOMPARE(run.error->args, (std::vector<std::string>{"1000", "6"}));
    // A thousand steps are carried out, and one more carries the error.
    QCOMPARE(run.steps.size(), std::size_t(1001));
    QCOMPARE(run.output, std::string("123"));
}

void TestPascalMachine::randomFromTheInjectedGenerator() {
    const auto program = compiled("var i: integer;\nbegin\nrandomize;\nfor i := 1 to 4 do "
                                  "write(random(6), random(1));\nend.");
    QVERIFY(program);
    std::vector<int> ranges;
    int next = 0;
    const Run run = runWhole(program, {}, kDefaultStepLimit, [&](int range) {
        // Notes what the machine asks for; next counts the calls and the remainder keeps the
        // answer inside the range.
        ranges.push_back(range);
        return (next++) % range;
    });
    // The calls give 0, 1, 2 and so on, reduced by 6 and 1 in turn: 0 0, 2 0, 4 0, and then 6 mod
    // 6 = 0 and 0.
    QCOMPARE(run.output, std::string("00204000"));
    // random(1) can only be 0 but still asks the generator, and randomize does not ask it at all.
    QCOMPARE(ranges, (std::vector<int>{6, 1, 6, 1, 6, 1, 6, 1}));
}

void TestPascalMachine::restoreReplaysTheSameSteps() {
    const auto program = compiled("var m: array[1..5] of integer; i, j, t: integer;\nbegin\nfor i "
                                  ":= 1 to 5 do m[i] := random(100);\nfor i := 1 to 4 do for j := "
                                  "i + 1 to 5 do if m[i] > m[j] then begin t := m[i]; m[i] := "
                                  "m[j]; m[j] := t end;\nfor i := 1 to 5 do write(m[i]:4)\nend.");
    QVERIFY(program);
    int seed = 7;
    // A generator kept outside the machine, so restoring a state does not turn it back. From 7 the
    // seed goes to 228, which makes the first cell 28. After the five draws of this program it is
    // 210901412, still within an int.
    Machine machine(program, {}, [&](int range) { return (seed = seed * 31 + 11) % range; });
    std::vector<MachineState> states;
    std::vector<Step> steps;
    while (!machine.finished()) {
        // Saved before the step, so restoring states[k] makes steps[k] the next one.
        states.push_back(machine.state());
        steps.push_back(machine.step());
    }
    const std::string output = machine.output();
    // Back to the middle, with the generator now giving other numbers: the recorded draws rule.
    seed = 0;
    const std::size_t middle = states.size() / 2;
    machine.restore(states[middle]);
    // The state holds the length of the output and not its text; going back cuts the output to
    // that length.
    QCOMPARE(machine.output(), output.substr(0, states[middle].output));
    for (std::size_t k = middle; k < steps.size(); ++k) {
        // Compared before each step, so a difference is found at the step where it begins and not
        // only in the final output.
        QCOMPARE(machine.state(), states[k]);
        const Step again = machine.step();
        QCOMPARE(again.effect, steps[k].effect);
        QCOMPARE(again.marks, steps[k].marks);
    }
    QCOMPARE(machine.output(), output);
}

void TestPascalMachine::recordGoesAnywhere_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("input");
    QTest::newRow("random, input and output")
        << "var m: array[1..9] of integer; i, j, t, n: integer;\nbegin\nread(n);\nfor i := 1 to n "
           "do m[i] := random(50);\nfor i := 1 to n - 1 do for j := 1 to n - i do if m[j] > m[j "
           "+ 1] then begin t := m[j]; m[j] := m[j + 1]; m[j + 1] := t end;\nfor i := 1 to n do "
           "write(m[i]:3)\nend."
        << "9";
    // A record has to replay an error as its last step as well.
    QTest::newRow("ends with a run-time error")
        << "var a: array[1..4] of integer; i: integer;\nbegin\nfor i := 1 to 10 do\nbegin "
           "write(i); a[i] := i end\nend."
        << "";
}

void TestPascalMachine::recordGoesAnywhere() {
    QFETCH(QString, text);
    QFETCH(QString, input);
    const auto program = compiled(text);
    QVERIFY(program);
    std::mt19937 generator(5);
    const auto draw = [&](int range) {
        return std::uniform_int_distribution<int>(0, range - 1)(generator);
    };
    Machine machine(program, input.toStdString(), draw);
    // Starts with the state before the first step, so states[n] is the state after n steps, while
    // the nth step is steps[n - 1].
    std::vector<MachineState> states{machine.state()};
    std::vector<Step> steps;
    while (!machine.finished()) {
        steps.push_back(machine.step());
        states.push_back(machine.state());
    }
    // Another generator: the record runs once, and replays its own draws.
    generator.seed(5);
    // The generator was seeded again, so the record's own run draws the same numbers as the
    // machine did.
    Record record(program, input.toStdString(), draw, kDefaultStepLimit, 7);
    QCOMPARE(record.size(), long(steps.size()));
    QCOMPARE(record.output(), machine.output());
    QCOMPARE(record.error(), machine.error());
    // From here on a fresh draw would give other numbers, so equal states show that the record
    // uses those it kept.
    generator.seed(99);
    std::vector<long> order(states.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = long(i);
    // Back one at a time from the end, then anywhere.
    std::vector<long> visits(order.rbegin(), order.rend());
    // Shuffled with the seeded generator, so a failing order comes back in the next run.
    std::shuffle(order.begin(), order.end(), generator);
    visits.insert(visits.end(), order.begin(), order.end());
    for (const long n : visits) {
        QCOMPARE(record.stateAfter(n), states[std::size_t(n)]);
        QCOMPARE(record.outputAfter(n), machine.output().substr(0, states[std::size_t(n)].output));
        // Position 0 is the start and has a state and an output, but no step that led to it.
        if (n == 0)
            continue;
        const Step step = record.step(n);
        QCOMPARE(step.effect, steps[std::size_t(n - 1)].effect);
        QCOMPARE(step.marks, steps[std::size_t(n - 1)].marks);
        // Empty for the steps before the last; in the failing sample the last one must carry the
        // same error as the straight run.
        QCOMPARE(step.error, steps[std::size_t(n - 1)].error);
        QCOMPARE(record.lineOf(n), steps[std::size_t(n - 1)].line);
    }
}

QTEST_GUILESS_MAIN(TestPascalMachine)
#include "tst_pascalmachine.moc"
