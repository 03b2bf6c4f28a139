/*
 * Runs small Pascal programs and the example files, and checks that the lesson laid over a run
 * agrees with the interpreter's record of it. Each test checks a program's text, hands it to a
 * ProgramRun together with a fake timer and seeded draws, and puts a ProgramLesson on top. The
 * test then moves only the run; the lesson, built once, follows it. Expected answers, lines,
 * values and counts come mostly from the run's Record or from a separate Counter, so they hold for
 * whatever numbers the seed draws.
 */
#include "../support/Fakes.h"
#include "Counts.h"
#include "ProgramLesson.h"
#include "ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace {

// Throws where a test would use QVERIFY, because that macro returns without a value and so fits
// only void functions.
std::shared_ptr<const pascal::Program> compiled(const std::string& text) {
    const pascal::Checking checking = pascal::check(std::string_view(text));
    if (!checking.ok())
        throw std::logic_error("the test program does not check");
    return checking.program;
}

// EXAMPLES_DIR must be a string literal. A missing file throws, so a wrong name cannot slip
// through as an empty program.
std::string exampleText(const char* name) {
    QFile file(QDir(QStringLiteral(EXAMPLES_DIR)).filePath(QString::fromLatin1(name)));
    if (!file.open(QIODevice::ReadOnly))
        throw std::logic_error("no such example");
    return file.readAll().toStdString();
}

// Booleans, a while loop, a repeat, inc, an if without else and writes of numbers and text.
constexpr const char* kMixed = "program Mixed;\n"
                               "var a: array[1..4] of integer;\n"
                               "    i, s: integer;\n"
                               "    found: boolean;\n"
                               "begin\n"
                               "  for i := 1 to 4 do a[i] := random(9) - 4;\n"
                               "  s := 0; found := false;\n"
                               "  i := 1;\n"
                               "  while i <= 4 do begin\n"
                               "    if a[i] > 0 then s := s + a[i];\n"
                               "    found := found or (a[i] = 0);\n"
                               "    inc(i)\n"
                               "  end;\n"
                               "  repeat s := s - 1 until s < 3;\n"
                               "  writeln('sum ', s);\n"
                               "  writeln(s);\n"
                               "  writeln(found)\n"
                               "end.\n";

// Routines: a var swap, a recursive function in an expression, their locals assigned.
constexpr const char* kRoutines =
    "program Routines;\n"
    "var a: array[1..4] of integer;\n"
    "    i, s: integer;\n"
    "procedure swap(var x, y: integer);\n"
    "var t: integer;\n"
    "begin t := x; x := y; y := t end;\n"
    "function fact(n: integer): integer;\n"
    "begin if n <= 1 then fact := 1 else fact := n * fact(n - 1) end;\n"
    "begin\n"
    "  for i := 1 to 4 do a[i] := random(9);\n"
    "  if a[1] > a[2] then swap(a[1], a[2]);\n"
    "  s := fact(4) + a[1];\n"
    "  writeln(s)\n"
    "end.\n";

} // namespace

// In each test the timer and the draws are declared before the run, and the run before the lesson,
// so that each outlives what was built from it.
class TestProgramLesson : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void questionsMatchWhatTheStatementDoes_data();
    void questionsMatchWhatTheStatementDoes();
    void stepsAreTheRecordsStatements();
    void noQuestionOutsideARunOrBeforeADraw();
    void countsAreTheInterpretersCounts();
};

void TestProgramLesson::questionsMatchWhatTheStatementDoes_data() {
    QTest::addColumn<QString>("program");
    // Qt Test insists that a row's values have exactly the column's type, hence the U on the seeds
    // below.
    QTest::addColumn<unsigned>("seed");
    QTest::newRow("mixed, seed 1") << QString::fromLatin1(kMixed) << 1U;
    QTest::newRow("mixed, seed 7") << QString::fromLatin1(kMixed) << 7U;
    QTest::newRow("routines, seed 1") << QString::fromLatin1(kRoutines) << 1U;
    QTest::newRow("routines, seed 4") << QString::fromLatin1(kRoutines) << 4U;
    // The column holds the program's text, not its file name, so the examples are read while the
    // table is built.
    for (const char* name : {"bubble_sort_flag.pas", "insertion_sort.pas", "binary_search.pas",
                             "simplified_selection_sort.pas"})
        QTest::newRow(name) << QString::fromStdString(exampleText(name)) << 3U;
}

// Every question asked along a whole run is checked against the statement it asks about, as the
// interpreter then executes it.
void TestProgramLesson::questionsMatchWhatTheStatementDoes() {
    QFETCH(QString, program);
    QFETCH(unsigned, seed);
    FakeTimer timer;
    SeededDraws draws(seed);
    run::ProgramRun run(timer, draws, compiled(program.toStdString()));
    const run::ProgramLesson lesson(run);
    run.start();
    std::set<lesson::QuestionKind> kinds;
    int asked = 0;
    while (!run.ended()) {
        // Statement n has been executed and the prompt asks about n + 1. The record is read one
        // statement ahead for the answer, and run.next() at the end of the loop makes the move.
        const long n = run.position();
        const lesson::Prompt prompt = lesson.prompt();
        pascal::Record& record = *run.record();
        // With no statement left there is nothing to ask about, so a question here would be wrong.
        if (n == record.size()) {
            QVERIFY(!prompt.question);
            break;
        }
        // Held by value, because the record is asked for further statements below.
        const pascal::Step next = record.step(n + 1);
        if (prompt.question) {
            const lesson::Question& q = *prompt.question;
            ++asked;
            kinds.insert(q.kind);
            QCOMPARE(q.statement, n + 1);
            QCOMPARE(q.line, next.line);
            QVERIFY(q.answers.size() >= 2 && q.answers.size() <= 4);
            QVERIFY(q.right >= 0 && q.right < static_cast<int>(q.answers.size()));
            // No two answers may read the same, or the pupil could pick the right text under the
            // wrong index.
            for (std::size_t i = 0; i < q.answers.size(); ++i)
                for (std::size_t j = i + 1; j < q.answers.size(); ++j)
                    QVERIFY2(q.answers[i].english() != q.answers[j].english(),
                             q.answers[i].english().c_str());
            const std::string right = q.answers[static_cast<std::size_t>(q.right)].english();
            switch (q.kind) {
            case lesson::QuestionKind::Condition:
                // The answer is in lower case, unlike the TRUE and FALSE in the lesson's table of
                // values.
                QVERIFY(next.condition.has_value());
                QCOMPARE(right, std::string(*next.condition ? "true" : "false"));
                break;
            case lesson::QuestionKind::NextLine: {
                // Statement n + 1 decides where control goes, so the right answer is the line of n
                // + 2.
                const int after = record.lineOf(n + 2);
                QVERIFY(after > 0);
                QVERIFY2(right.rfind("line " + std::to_string(after) + " (", 0) == 0,
                         right.c_str());
                break;
            }
            case lesson::QuestionKind::StoredValue: {
                QVERIFY(!next.assigned.empty());
                // Only the first value the statement assigned is asked about. Booleans are held as
                // integers, so the type of the variable or cell decides whether 1 reads as "true"
                // or "1".
                const std::int64_t value = next.assigned[0].value;
                const bool boolean = pascal::variableOf(run.program(), next.assigned[0])
                                         .cellType(next.assigned[0].cell.value_or(0))
                                         .boolean();
                QCOMPARE(right,
                         boolean ? std::string(value ? "true" : "false") : std::to_string(value));
                break;
            }
            case lesson::QuestionKind::Written: {
                std::string written = next.written;
                // The answer leaves out the line end and the outer blanks: "sum 2\n" is expected
                // as "sum 2". Blanks inside the text stay.
                while (!written.empty() && (written.back() == '\n' || written.back() == ' '))
                    written.pop_back();
                written.erase(0, written.find_first_not_of(' '));
                QCOMPARE(right, written);
                break;
            }
            // Reaching this kind is a failure in itself, since a program's loops are covered by
            // NextLine.
            case lesson::QuestionKind::LoopAgain:
                QFAIL("a program's loops are asked about by their next line");
            }
        }
        run.next();
    }
    // Without this the loop could pass having checked no question at all.
    QVERIFY(asked > 3);
    // Each run of these programs meets conditions, loop headers and assignments.
    QVERIFY(kinds.count(lesson::QuestionKind::StoredValue));
    QVERIFY(kinds.count(lesson::QuestionKind::Condition) ||
            kinds.count(lesson::QuestionKind::NextLine));
}

void TestProgramLesson::stepsAreTheRecordsStatements() {
    FakeTimer timer;
    SeededDraws draws(5);
    run::ProgramRun run(timer, draws, compiled(kMixed));
    const run::ProgramLesson lesson(run);
    QStringList names;
    // An array gives one place per cell, in the order of declaration; the field is the name
    // without its brackets.
    for (const lesson::Place& place : lesson.places())
        names << QString::fromStdString(place.name + "/" + place.field);
    QCOMPARE(names, (QStringList{"a[1]/a1", "a[2]/a2", "a[3]/a3", "a[4]/a4", "i/i", "s/s",
                                 "found/found"}));
    QCOMPARE(lesson.reached(), 0L);
    run.start();
    // start executes the first statement, and eleven more make twelve.
    for (int i = 0; i < 11; ++i)
        run.next();
    QCOMPARE(lesson.reached(), 12L);
    run.back();
    run.back();
    // Back keeps the rows already reached; the current one moves.
    QCOMPARE(lesson.reached(), 12L);
    QCOMPARE(lesson.position(), 10L);
    pascal::Record& record = *run.record();
    // Goes on to reached(), not position(), so the two rows that Back stepped out of are checked
    // too.
    for (long n = 1; n <= lesson.reached(); ++n) {
        const lesson::Step step = lesson.step(n);
        QCOMPARE(step.number, n);
        QCOMPARE(step.line, record.lineOf(n));
        const pascal::MachineState& state = record.stateAfter(n);
        for (int c = 0; c < 4; ++c) {
            // The cells of an array lie in consecutive slots, and a is declared first, so its
            // cells are also the first four values of the lesson's row. A slot not yet given a
            // value must show as an empty string, not as 0.
            const auto slot = static_cast<std::size_t>(run.program().variables[0].slot + c);
            QCOMPARE(step.values[static_cast<std::size_t>(c)],
                     state.given[slot] ? std::to_string(state.values[slot]) : std::string());
        }
    }
    // "found" is a boolean: shown as the program writes it once given.
    QCOMPARE(lesson.step(12).values[6], std::string("FALSE"));
    run.stop();
    // After Stop the lesson is back at 0 and has ended; the next start begins again with one row
    // reached, not twelve.
    QCOMPARE(lesson.position(), 0L);
    QVERIFY(lesson.ended());
    run.start();
    QCOMPARE(lesson.reached(), 1L);
}

void TestProgramLesson::noQuestionOutsideARunOrBeforeADraw() {
    FakeTimer timer;
    SeededDraws draws(2);
    run::ProgramRun run(timer, draws, compiled(kMixed));
    const run::ProgramLesson lesson(run);
    QCOMPARE(lesson.prompt().none, lesson::NoQuestion::NoRun);
    run.start();
    // The first statement is the loop's header; the second draws a[1] at random.
    QCOMPARE(lesson.prompt().none, lesson::NoQuestion::RandomFill);
    QVERIFY(!lesson.prompt().question);
    // Stopping takes the lesson back to the same answer as before the first start.
    run.stop();
    QCOMPARE(lesson.prompt().none, lesson::NoQuestion::NoRun);
}

void TestProgramLesson::countsAreTheInterpretersCounts() {
    FakeTimer timer;
    SeededDraws draws(9);
    const std::string text = exampleText("bubble_sort.pas");
    run::ProgramRun run(timer, draws, compiled(text));
    const run::ProgramLesson lesson(run);
    run.start();
    while (!run.ended())
        run.next();
    pascal::Record& record = *run.record();
    // A second counter, fed independently of the lesson. It adds up as it goes, so it must be
    // given the statements in order from 1.
    pascal::Counter counter(run.program());
    for (long n = 1; n <= record.size(); ++n) {
        counter.add(record.step(n), record.stateAfter(n).values);
        // The lesson is compared at every 37th statement and at the last: a record of 100 would be
        // compared at 37, 74 and 100.
        if (n % 37 == 0 || n == record.size()) {
            const lesson::Counts counts = lesson.counts(n);
            QCOMPARE(counts.statements, counter.counts().statements);
            QCOMPARE(counts.comparisons, counter.counts().comparisons);
            QCOMPARE(counts.exchanges, counter.counts().exchanges);
        }
    }
    // Equal counts would prove little if both were zero, so the sort must have compared something.
    QVERIFY(lesson.counts(record.size()).comparisons > 0);
    QCOMPARE(lesson.counts(0), lesson::Counts{});
    // A new run is counted afresh, not on from the last one.
    run.start();
    // start and two steps make three statements; counts carried over from the finished run would
    // give more.
    for (int i = 0; i < 2; ++i)
        run.next();
    QCOMPARE(lesson.counts(3).statements, 3L);
}

// Nothing here draws, so a main without a GUI application is enough.
QTEST_GUILESS_MAIN(TestProgramLesson)
#include "tst_programlesson.moc"
