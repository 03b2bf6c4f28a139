// The window of any program, offscreen, with a lesson's program of about 300 lines (two arrays,
// eight scalars, sorts, searches and sums, 5,529 statements a run).
//   bench_program firstPaint  opening the file the way Ctrl+O does (ProgramOpener::open: reading,
//                             the check, the window, its editor page, show) until the window's
//                             first paint has been drawn and flushed; a fresh window each run
//   bench_program steps       one step (the Next action, as F8 fires it) and the repaint it
//                             posted, per kind of statement, over whole runs; with the trace
//                             table's window open too
//   bench_program runAhead    Ctrl+F8 in a run of about 53,000 statements that stores into no
//                             cell of its 1,000-cell array until its last: as far as one press
//                             may go, and the repaint it posted; with the trace table open too
//   bench_program worksheet   the worksheet of a whole run with its answers, for the lesson's
//                             program and for the 1,000-cell one: its text, its layout and its
//                             pages painted into a PDF in memory
// SELSORT_BENCH_RUNS sets how many windows are opened (20 by default) and how many whole runs are
// stepped (a tenth of it, at least one); SELSORT_BENCH_STEPS stops each run after that many steps.

#include "ErrorReport.h"
#include "Machine.h"
#include "PaintCounter.h"
#include "Ports.h"
#include "Program.h"
#include "ProgramController.h"
#include "editing/ProgramOpener.h"
#include "kit/ProgramListing.h"
#include "kit/RunActions.h"
#include "platform/Look.h"
#include "side/TraceWindow.h"
#include "side/Worksheet.h"
#include "windows/ProgramWindow.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QPdfWriter>
#include <QPointer>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace {

// An even count gives the mean of the two middle values: 1, 2, 3, 4 gives 2.5. No samples give 0,
// so a table can still be printed.
double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The index is rounded up: of ten samples, 0.9 gives 8.1 and so index 9, the largest; of 21 it
// gives index 18. With p of 1 it is the last one, which is how the callers ask for the maximum.
double percentile(std::vector<double> v, double p) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(std::ceil(p * static_cast<double>(v.size() - 1)))];
}

// An unset variable, text that does not start with a number, zero and negative numbers all give
// the fallback, so callers can count on a result above zero as long as their fallback is.
int fromEnvironment(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : otherwise;
}

// The thread's own processor time: what a busy neighbour on the machine cannot lengthen.
double threadMs() {
    timespec now{};
    // Work done on other threads is not in this figure, though the wall clock beside it includes
    // any waiting for them.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double ms(const QElapsedTimer& clock) {
    return double(clock.nsecsElapsed()) / 1e6;
}

// The same numbers at every run, so that every run steps the same statements.
class Draws final : public Random {
public:
    int draw(int range) override {
        // Unsigned arithmetic wraps at 2^32 by definition, which the generator relies on. The
        // upper half of the state is used because the low bits of such a generator repeat after
        // short periods. From state 1, the first draw(100) has 16838 in the upper half and returns
        // 38. The range must be above zero, as it is the divisor.
        m_state = m_state * 1103515245u + 12345u;
        return static_cast<int>((m_state >> 16) % static_cast<std::uint32_t>(range));
    }
    // To be called before Start: the draws go on from wherever the last run left them, and other
    // numbers would mean other exchanges and another count of steps.
    void reset() { m_state = 1; }

private:
    std::uint32_t m_state = 1;
};

// A lesson's program: the fragments a teacher shows one after another (filling, printing, sums,
// counting, searching, sorting two ways, reversing), over and over to about 300 lines.
QByteArray lessonProgram() {
    // A fragment is a run of whole statements ending in a semicolon and a newline, and sets the
    // scalars it needs itself, so that fragments can follow one another. Its newlines are counted
    // below, so a last line without one would upset the line count. The fourth fills the 20 cells
    // of b from the 10 of a: (i - 1) mod n + 1 takes i = 11 back to cell 1.
    const char* fragments[] = {
        "  for i := 1 to n do\n"
        "    a[i] := random(100);\n",
        "  for i := 1 to n do\n"
        "    write(a[i]:4);\n"
        "  writeln;\n",
        "  s := 0;\n"
        "  for i := 1 to n do\n"
        "    s := s + a[i];\n"
        "  writeln('sum ', s);\n",
        "  for i := 1 to m do\n"
        "    b[i] := a[(i - 1) mod n + 1] * 2 + random(10);\n",
        "  count := 0;\n"
        "  for i := 1 to m do\n"
        "    if odd(b[i]) then\n"
        "      inc(count);\n"
        "  writeln('odd ', count);\n",
        "  k := random(100);\n"
        "  i := 1;\n"
        "  found := false;\n"
        "  while (i <= n) and not found do\n"
        "  begin\n"
        "    if a[i] = k then\n"
        "      found := true\n"
        "    else\n"
        "      inc(i);\n"
        "  end;\n"
        "  writeln(k, ' found ', found);\n",
        "  for i := 1 to n - 1 do\n"
        "  begin\n"
        "    k := i;\n"
        "    for j := i + 1 to n do\n"
        "      if a[j] < a[k] then\n"
        "        k := j;\n"
        "    if k <> i then\n"
        "    begin\n"
        "      t := a[i];\n"
        "      a[i] := a[k];\n"
        "      a[k] := t;\n"
        "    end;\n"
        "  end;\n",
        "  k := 1;\n"
        "  for i := 2 to n do\n"
        "    if a[i] > a[k] then\n"
        "      k := i;\n"
        "  writeln('max ', a[k], ' at ', k);\n",
        "  repeat\n"
        "    sorted := true;\n"
        "    for j := 1 to m - 1 do\n"
        "      if b[j] > b[j + 1] then\n"
        "      begin\n"
        "        t := b[j];\n"
        "        b[j] := b[j + 1];\n"
        "        b[j + 1] := t;\n"
        "        sorted := false;\n"
        "      end;\n"
        "  until sorted;\n",
        "  for i := 1 to n div 2 do\n"
        "  begin\n"
        "    t := a[i];\n"
        "    a[i] := a[n - i + 1];\n"
        "    a[n - i + 1] := t;\n"
        "  end;\n",
    };
    QByteArray text = "program Lesson;\n"
                      "const\n"
                      "  n = 10;\n"
                      "  m = 20;\n"
                      "var\n"
                      "  a: array[1..n] of integer;\n"
                      "  b: array[1..m] of integer;\n"
                      "  i, j, k, t, s, count: integer;\n"
                      "  found, sorted: boolean;\n"
                      "begin\n"
                      "  randomize;\n";
    // The lines of the heading above, from the program's name to randomize; to be changed together
    // with it.
    int lines = 11;
    for (int round = 1;; ++round) {
        bool added = false;
        for (const char* fragment : fragments) {
            // The extra 1 is the comment line with the round's number, put before the fragment.
            const int size =
                1 + static_cast<int>(std::count(fragment, fragment + std::strlen(fragment), '\n'));
            // Stopping at 299 leaves the 300th line for the closing end. A fragment too long for
            // the room left is passed over, since a shorter one after it may still fit. As they
            // stand, the ten take 72 lines a round, so four rounds go from 11 to exactly 299.
            if (lines + size > 299)
                continue;
            text += "  // round " + QByteArray::number(round) + "\n" + fragment;
            lines += size;
            added = true;
        }
        // The way out of the endless loop: a round in which nothing fitted, here the fifth.
        if (!added)
            break;
    }
    return text + "end.\n";
}

// Notes the first paint of a program window, and when that paint has been flushed: a call queued
// from the first Paint event runs after the rest of that repaint (the children's paint events and
// the backing store's flush), as in bench_first_paint.
class FirstPaint final : public QObject {
public:
    // The clock is held by reference: it has to outlive this object, and the caller starts it anew
    // for each wait.
    explicit FirstPaint(const QElapsedTimer& clock) : m_clock(clock) {}
    // To be called before whatever opens the window, since a paint that comes while unarmed is let
    // pass unnoticed. It also forgets the window and the time of the last wait.
    void arm() {
        m_window = nullptr;
        m_painted = -1;
        m_armed = true;
    }
    // The -1 set by arm() stands for no paint yet. The time is filled in by the queued call, so
    // this stays false between the Paint event and its flush.
    bool done() const { return m_painted >= 0; }
    double painted() const { return m_painted; }
    QWidget* window() const { return m_window; }

protected:
    // Installed on the application, so it sees the events of all the widgets. It returns false on
    // each path, which lets the event go on to its receiver.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_armed || event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        // The paint may be that of a child widget; window() leads from it to the top-level window,
        // the one to be noted. The check of isWidgetType() above is what makes the cast valid.
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (!qobject_cast<ProgramWindow*>(window) && !qobject_cast<TraceWindow*>(window))
            return false;
        // Disarmed before the call is queued, so that the paints of the remaining children neither
        // queue another nor move the time.
        m_armed = false;
        m_window = window;
        QMetaObject::invokeMethod(
            this, [this] { m_painted = ms(m_clock); }, Qt::QueuedConnection);
        return false;
    }

private:
    const QElapsedTimer& m_clock;
    QWidget* m_window = nullptr;
    double m_painted = -1;
    bool m_armed = false;
};

// One entry per step in each of the six lists, added together so that their lengths stay equal.
// Handler and painting add up to total; settled goes on through the later passes of the event
// loop, and the processor time covers that longer stretch too.
struct Timing {
    std::vector<double> handler, painting, total, settled, cpu, paints;
    void add(double h, double p, double t, double s, double c, double n) {
        handler.push_back(h);
        painting.push_back(p);
        total.push_back(t);
        settled.push_back(s);
        cpu.push_back(c);
        paints.push_back(n);
    }
    // The order of the columns has to match the heading that steps() prints above the table. The
    // percentile of 1.0 is the longest sample.
    void print(const char* name) const {
        std::printf("%-13s %6zu %6.0f %10.3f %8.3f %12.3f %9.3f %9.3f %14.3f %10.3f %7.3f\n", name,
                    total.size(), median(paints), median(handler), median(painting), median(total),
                    percentile(total, 0.9), percentile(total, 1.0), median(settled), median(cpu),
                    percentile(cpu, 1.0));
    }
};

// The names serve as keys of the table in steps(), so two kinds given the same name would be
// counted together. There is no default branch, which lets a compiler warn when a kind is added
// and not named here; a value outside the list comes out as a question mark.
const char* kindName(pascal::StepKind kind) {
    switch (kind) {
    case pascal::StepKind::Assign:
        return "assign";
    case pascal::StepKind::Write:
        return "write";
    case pascal::StepKind::Read:
        return "read";
    case pascal::StepKind::Randomize:
        return "randomize";
    case pascal::StepKind::IncDec:
        return "inc/dec";
    case pascal::StepKind::LoopStart:
        return "loop start";
    case pascal::StepKind::LoopNext:
        return "loop next";
    case pascal::StepKind::LoopEnds:
        return "loop ends";
    case pascal::StepKind::LoopSkipped:
        return "loop skipped";
    case pascal::StepKind::Condition:
        return "condition";
    case pascal::StepKind::Break:
        return "break";
    case pascal::StepKind::Continue:
        return "continue";
    case pascal::StepKind::Exit:
        return "exit";
    case pascal::StepKind::End:
        return "end";
    }
    return "?";
}

} // namespace

class BenchProgram : public QObject {
    Q_OBJECT

public:
    // Test mode sends the writable places of QStandardPaths to separate directories, so what is
    // stored there during the bench does not mix with the user's own files.
    BenchProgram() : m_firstPaint(m_clock) { QStandardPaths::setTestModeEnabled(true); }

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void firstPaint();
    void steps_data();
    void steps();
    void runAhead_data();
    void runAhead();
    void worksheet_data();
    void worksheet();

private:
    // Opens the file as Ctrl+O does and returns once its first paint has been flushed.
    ProgramWindow* openAndPaint(double* opened = nullptr, double* painted = nullptr);
    bool waitForPaint();

    QTemporaryDir m_dir;
    // The file openAndPaint() opens: the lesson, except while runAhead() and worksheet() put their
    // own program here for one opening.
    QString m_path;
    Draws m_draws;
    // Declared before m_firstPaint, which keeps a reference to it: members are built in this order
    // and destroyed in the reverse one.
    QElapsedTimer m_clock;
    FirstPaint m_firstPaint;
    PaintCounter m_counter;
    // Messages from both reporters set in initTestCase() gather here, and cleanupTestCase() fails
    // if there are any.
    QStringList m_errors;
    std::unique_ptr<ProgramOpener> m_opener;
};

void BenchProgram::initTestCase() {
    applyLook(*qApp);
    registerFonts();
    setErrorReporter([this](const QString& text, const QString&) { m_errors << text; });
    const QByteArray text = lessonProgram();
    const pascal::Checking checking =
        pascal::check(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    // The message may be evaluated even when the check passes, and front() of an empty list is
    // undefined, hence the choice.
    QVERIFY2(checking.ok(), checking.ok() ? "" : checking.errors.front().english().c_str());
    m_path = m_dir.filePath(QStringLiteral("lesson.pas"));
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), text.size());
    // Closing writes out what QFile still buffers, before the opener reads the file by its path.
    file.close();
    m_opener = std::make_unique<ProgramOpener>(m_draws);
    m_opener->setReporter([this](QWidget*, const QString& message) { m_errors << message; });
    qApp->installEventFilter(&m_firstPaint);
    qApp->installEventFilter(&m_counter);

    int scalars = 0, arrays = 0;
    // The conditional yields the variable itself and not a copy, so the increment goes to the
    // chosen counter.
    for (const pascal::Variable& var : checking.program->variables)
        ++(var.array ? arrays : scalars);
    std::printf("program: %d lines, %d arrays, %d scalars\n", checking.program->source.lineCount(),
                arrays, scalars);
    std::fflush(stdout);
}

// The filters come off while the objects they point to still exist. The errors are looked at last,
// so that one reported while the opener is destroyed is counted too.
void BenchProgram::cleanupTestCase() {
    qApp->removeEventFilter(&m_counter);
    qApp->removeEventFilter(&m_firstPaint);
    m_opener.reset();
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(u'\n')));
}

// The caller must have armed m_firstPaint and started m_clock just before, as the limit of ten
// seconds runs from that start. Processing events also runs the queued call that notes the time.
// The loop does not sleep, so time spent waiting shows up as processor time.
bool BenchProgram::waitForPaint() {
    while (!m_firstPaint.done()) {
        if (ms(m_clock) > 10000)
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}

// Arms and starts the clock before opening, so that a paint during open() is caught. Returns null
// when no window came, when the paint did not come in time, or when the first paint was another
// window's; the two times are written on success alone. The callers delete the window.
ProgramWindow* BenchProgram::openAndPaint(double* opened, double* painted) {
    m_firstPaint.arm();
    m_clock.start();
    ProgramWindow* window = m_opener->open(m_path);
    const double afterOpen = ms(m_clock);
    if (!window || !waitForPaint() || m_firstPaint.window() != window)
        return nullptr;
    if (opened)
        *opened = afterOpen;
    if (painted)
        *painted = m_firstPaint.painted();
    return window;
}

void BenchProgram::firstPaint() {
    const int runs = fromEnvironment("SELSORT_BENCH_RUNS", 20);
    std::vector<double> opened, painted, cpu;
    for (int r = 0; r < runs; ++r) {
        // Lets events left by the window before run now, outside the time measured.
        QCoreApplication::processEvents();
        const double cpuBefore = threadMs();
        double open = 0, paint = 0;
        QPointer<ProgramWindow> window = openAndPaint(&open, &paint);
        const double processor = threadMs() - cpuBefore;
        QVERIFY(window);
        QVERIFY(window->controller());
        opened.push_back(open);
        painted.push_back(paint);
        cpu.push_back(processor);
        std::printf("open %2d: open() returned %7.3f ms, first paint flushed %7.3f ms, "
                    "processor %7.3f ms\n",
                    r + 1, open, paint, processor);
        delete window.data();
        // Objects given to deleteLater() wait for their event, and asking for that type by name
        // delivers it here, so the next window does not start with the remains of this one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Leaves out the first window, which also pays for what the process sets up once. With a
    // single run, min(1, 0) is 0 and that one sample stays, so the list is not empty.
    std::vector<double> later(painted.begin() + std::min<std::size_t>(1, painted.size() - 1),
                              painted.end());
    std::printf("first paint of a fresh window over %d runs: median %.3f ms, max %.3f ms; "
                "without the first window of the process: median %.3f ms, max %.3f ms; open() "
                "alone median %.3f ms; processor median %.3f ms\n",
                runs, median(painted), percentile(painted, 1.0), median(later),
                percentile(later, 1.0), median(opened), median(cpu));
    std::fflush(stdout);
}

void BenchProgram::steps_data() {
    QTest::addColumn<bool>("traceOpen");
    QTest::addColumn<bool>("repaintAll");
    QTest::newRow("window") << false << false;
    QTest::newRow("window, trace table open") << true << false;
    QTest::newRow("window repainted whole") << false << true;
}

void BenchProgram::steps() {
    QFETCH(bool, traceOpen);
    QFETCH(bool, repaintAll);
    // Twenty gives 2 runs; anything below ten would give 0 and is raised to 1.
    const int runs = std::max(1, fromEnvironment("SELSORT_BENCH_RUNS", 20) / 10);
    // 1 << 30 is far more than the steps of the lesson's run, so without the variable a run goes
    // to its end.
    const int mostSteps = fromEnvironment("SELSORT_BENCH_STEPS", 1 << 30);
    QPointer<ProgramWindow> window = openAndPaint();
    QVERIFY(window);
    ProgramController* controller = window->controller();
    RunActions* actions = window->runActions();
    QVERIFY(controller && actions);
    if (traceOpen) {
        // The trace window's first paint is waited for here, or it would be charged to the first
        // step. The clock starts anew because waitForPaint() counts its limit from it.
        m_firstPaint.arm();
        m_clock.start();
        window->showTrace();
        QVERIFY(waitForPaint());
        QCOMPARE(m_firstPaint.window(), window->trace());
    }
    // Delivers the repaint that the step has posted, so that it counts as painting and not as
    // settling. With repaintAll, repaint() first draws the whole window at once, whatever the step
    // had marked as changed.
    const auto repaint = [&] {
        if (repaintAll) {
            window->repaint();
            if (window->trace())
                window->trace()->repaint();
        }
        QCoreApplication::sendPostedEvents();
    };

    const bool listPaints = qEnvironmentVariableIsSet("SELSORT_BENCH_LIST_PAINTS");
    std::map<std::string, QStringList> paintedBy;
    std::map<std::string, Timing> kinds;
    Timing all;
    std::vector<double> runTotals;
    long unpainted = 0, scrolled = 0;
    // A clock apart from m_clock, which belongs to the waits for a first paint.
    QElapsedTimer clock;
    for (int r = 0; r < runs; ++r) {
        // A run cut short by SELSORT_BENCH_STEPS is stopped first, so that Start acts.
        if (!actions->start()->isEnabled())
            actions->stop()->trigger();
        QVERIFY(actions->start()->isEnabled());
        // Comes before Start, so that the runs draw the same numbers and their steps can be
        // compared.
        m_draws.reset();
        double runTotal = 0;
        int steps = 0;
        bool first = true;
        // The first turn fires Start, and so does not ask whether Next is enabled. Start counts as
        // a step towards the limit.
        while (first || (actions->next()->isEnabled() && steps < mostSteps)) {
            // Clears what is still pending, so that the step is not charged for it.
            QCoreApplication::processEvents();
            const int topLine = window->listing()->verticalScrollBar()->value();
            const long paintsBefore = m_counter.paints;
            m_counter.painted.clear();
            // Names are collected in the first run alone, and the recording stops before the
            // settling passes.
            m_counter.recording = listPaints && r == 0;
            const double cpuBefore = threadMs();
            clock.start();
            (first ? actions->start() : actions->next())->trigger();
            const double handled = ms(clock);
            repaint();
            const double done = ms(clock);
            // Taken before the settling passes: a step whose drawing came only later counts as
            // unpainted and fails the check after the runs.
            const long paints = m_counter.paints - paintsBefore;
            m_counter.recording = false;
            // What the step left for the loop's next passes (item views lay out on a zero timer):
            // passes until one draws nothing.
            for (int pass = 0; pass < 10; ++pass) {
                // At most ten passes, so that a widget which keeps repainting itself cannot hold
                // the loop here.
                const long before = m_counter.paints;
                QCoreApplication::processEvents();
                QCoreApplication::sendPostedEvents();
                if (m_counter.paints == before)
                    break;
            }
            const double settled = ms(clock);
            const double processor = threadMs() - cpuBefore;
            if (paints == 0)
                ++unpainted;
            // Read after the trigger, when the run stands at the step just made; its kind decides
            // the row the times go to.
            const pascal::Step* step = controller->run().step();
            QVERIFY(step);
            const bool moved = window->listing()->verticalScrollBar()->value() != topLine;
            scrolled += moved;
            const std::string kind = first ? "start" : kindName(step->kind);
            // Keeps the list of the first step of a kind; later steps of that kind do not replace
            // it.
            if (listPaints && !paintedBy.count(kind))
                paintedBy[kind] = m_counter.painted;
            // A step that scrolled the listing is entered twice, under its kind and under
            // "(scrolled)", so the counts of the rows add up to more than the steps made. The
            // empty name of a step that did not scroll is skipped.
            for (const std::string& name : {kind, std::string(moved ? "(scrolled)" : "")})
                if (!name.empty())
                    kinds[name].add(handled, done - handled, done, settled, processor,
                                    static_cast<double>(paints));
            // Start is left out, as it begins a run instead of continuing one; it has its own row
            // in the table.
            if (!first)
                all.add(handled, done - handled, done, settled, processor,
                        static_cast<double>(paints));
            runTotal += done;
            ++steps;
            first = false;
        }
        QCOMPARE(controller->run().size() >= steps, true);
        runTotals.push_back(runTotal);
    }
    // Every step changes the current line, so every step must have drawn something.
    QCOMPARE(unpainted, 0L);
    // The added 1 puts Start back into the count: two runs of 100 steps leave 198 entries, and 198
    // / 2 + 1 is 100.
    std::printf("%s: %d runs of %zu steps; %ld steps scrolled the listing\n",
                QTest::currentDataTag(), runs,
                all.total.size() / static_cast<std::size_t>(runs) + 1, scrolled);
    std::printf("kind           count paints handler_ms paint_ms total_median  total_p90 "
                "total_max settled_median cpu_median cpu_max\n");
    // The map goes through its names in sorted order, so "(scrolled)" comes before the kinds.
    for (const auto& [name, timing] : kinds)
        timing.print(name.c_str());
    all.print("every Next");
    // Whether a step costs more as the run goes on: the first and the last tenth of the steps.
    const std::size_t tenth = std::max<std::size_t>(1, all.total.size() / 10);
    // The samples lie in the order they were made, run after run: early comes from the beginning
    // of the first run and late from the end of the last.
    const std::vector<double> early(all.total.begin(), all.total.begin() + tenth);
    const std::vector<double> late(all.total.end() - tenth, all.total.end());
    std::printf("every Next: median %.3f ms, max %.3f ms; first tenth median %.3f ms, last tenth "
                "median %.3f ms; a whole run of steps with painting median %.1f ms\n",
                median(all.total), percentile(all.total, 1.0), median(early), median(late),
                median(runTotals));
    if (listPaints)
        for (const auto& [name, widgets] : paintedBy)
            std::printf("%s paints: %s\n", name.c_str(), qPrintable(widgets.join(u' ')));
    std::fflush(stdout);
    delete window.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BenchProgram::runAhead_data() {
    QTest::addColumn<bool>("traceOpen");
    QTest::newRow("window") << false;
    QTest::newRow("window, trace table open") << true;
}

void BenchProgram::runAhead() {
    QFETCH(bool, traceOpen);
    const QString path = m_dir.filePath(QStringLiteral("ahead.pas"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The loop makes 26,500 turns of a loop step and an assignment, 53,000 statements that touch
    // scalars alone. The one store into the array comes at the very end, out of reach of a single
    // press.
    file.write("var a: array[1..1000] of integer;\n  i, s: integer;\nbegin\n  s := 0;\n"
               "  for i := 1 to 26500 do\n    s := (s + i) mod 97;\n  a[1] := s\nend.\n");
    file.close();
    const QString lesson = m_path;
    m_path = path;
    QPointer<ProgramWindow> window = openAndPaint();
    // Put back before the check of the window: a failing QVERIFY leaves the function, and the next
    // test would then open the wrong file.
    m_path = lesson;
    QVERIFY(window);
    ProgramController* controller = window->controller();
    RunActions* actions = window->runActions();
    QVERIFY(controller && actions);
    if (traceOpen) {
        m_firstPaint.arm();
        m_clock.start();
        window->showTrace();
        QVERIFY(waitForPaint());
    }
    const int runs = std::max(1, fromEnvironment("SELSORT_BENCH_RUNS", 20) / 10);
    std::vector<double> totals, cpu;
    QElapsedTimer clock;
    for (int r = 0; r < runs; ++r) {
        // From the second round on, the run stands where the last press left it, short of its end,
        // and has to be stopped before Start can act.
        if (!actions->start()->isEnabled())
            actions->stop()->trigger();
        actions->start()->trigger();
        // Start's own painting is done here, before the clock starts, so that the time is that of
        // the press alone.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const double cpuBefore = threadMs();
        clock.start();
        actions->runAhead()->trigger();
        QCoreApplication::sendPostedEvents();
        totals.push_back(ms(clock));
        cpu.push_back(threadMs() - cpuBefore);
        // Makes sure that the press went as far as one may. Had it stopped earlier, at a store or
        // at the end, the time would be that of a shorter stretch.
        QCOMPARE(controller->run().passedWithoutStore(), controller->run().runAheadMost());
    }
    std::printf("%s: run ahead across %ld of the run's %ld statements with its repaint: median "
                "%.1f ms, max %.1f ms; processor median %.1f ms\n",
                QTest::currentDataTag(), controller->run().runAheadMost(), controller->run().size(),
                median(totals), percentile(totals, 1.0), median(cpu));
    std::fflush(stdout);
    delete window.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BenchProgram::worksheet_data() {
    QTest::addColumn<QByteArray>("program");
    // The 38 places are the 10 cells of a, the 20 of b and the 8 scalars; the constants n and m
    // are not among them.
    QTest::newRow("the lesson's program, 38 places") << lessonProgram();
    QTest::newRow("1,000 cells") << QByteArray(
        "var a: array[1..1000] of integer;\n  i, s: integer;\nbegin\n  s := 0;\n"
        "  for i := 1 to 26500 do\n    s := (s + i) mod 97;\n  a[1] := s\nend.\n");
}

void BenchProgram::worksheet() {
    QFETCH(QByteArray, program);
    const QString path = m_dir.filePath(QStringLiteral("sheet.pas"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(program);
    file.close();
    const QString lesson = m_path;
    m_path = path;
    QPointer<ProgramWindow> window = openAndPaint();
    // Put back at once, before a check can leave the function, as in runAhead().
    m_path = lesson;
    QVERIFY(window && window->controller());
    m_draws.reset();
    window->runActions()->start()->trigger();
    // A number far beyond the last statement of either program asks for the end of the run, so
    // that the worksheet covers the whole of it.
    window->controller()->goTo(1 << 30);
    QElapsedTimer clock;
    clock.start();
    const WorksheetText sheet = worksheetOf(window->controller()->lesson(), true);
    const double made = ms(clock);
    QTextDocument document;
    layWorksheet(document, sheet);
    // Asking for the number of pages makes the document finish its layout, which it may otherwise
    // put off. Reading the clock before this would charge part of the layout to the painting.
    const int pages = document.pageCount();
    const double laid = ms(clock);
    QByteArray pdf;
    QBuffer buffer(&pdf);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    {
        // The writer lives in a block of its own, so that whatever it still writes when destroyed
        // is in the buffer before the clock is read and the size taken.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QVERIFY(printPages(document, writer, 0, 0, [](int, int) { return true; }));
    }
    const double painted = ms(clock);
    // One clock runs through the three parts, so the later two are differences: with readings of
    // 40, 100 and 250 ms, the layout took 60 and the painting 150.
    std::printf("%s: %ld of %ld statements, %d pages: text %.0f ms, layout %.0f ms, pages painted "
                "%.0f ms; %.1f MB of PDF\n",
                QTest::currentDataTag(), sheet.shown, sheet.statements, pages, made, laid - made,
                painted - laid, double(pdf.size()) / (1024 * 1024));
    std::fflush(stdout);
    delete window.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTEST_MAIN(BenchProgram)
#include "bench_program.moc"
