// One step of the window including its painting, offscreen. A step is the handler a click runs
// (the demonstration's step and the property changes on the widgets) followed by the repaint that
// the event loop would do next: the posted update request is delivered at once, so the changed
// widgets' paint events run and the backing store is flushed. Paint events are counted to show
// that painting happened.
//   bench_steps stepKinds    median time of each of the 20 step kinds, the reset (19) included
//   bench_steps fullRun      QBENCHMARK of a run of 92 steps (array 5,4,3,2,2: 9 exchanges)
//   bench_steps fullRunRepaintAll  the same with the whole window repainted at every step
//   bench_steps moves        median time of Back, of a replayed step and of a jump across the run
// SELSORT_BENCH_RUNS sets how many runs stepKinds times (200 by default).

#include "Dealer.h"
#include "PaintCounter.h"
#include "Session.h"
#include "platform/Look.h"
#include "windows/Unit1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kStepsOfRun = 92;

double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

int runsRequested() {
    const char* runs = std::getenv("SELSORT_BENCH_RUNS");
    return runs ? std::max(1, std::atoi(runs)) : 200;
}

} // namespace

class BenchSteps : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void stepKinds();
    void fullRun();
    void fullRunRepaintAll();
    void moves();

private:
    // Start for the first step of a run, Next for the others; returns the step that ran.
    int step(bool first) {
        if (first)
            m_form->bbStartClick();
        else
            m_form->bbNextClick();
        return m_form->demonstration().lastStep();
    }
    void paintPending() { QCoreApplication::sendPostedEvents(); }
    int run(bool repaintAll);

    Dealer m_dealer;
    PaintCounter m_counter;
    std::unique_ptr<TForm1> m_form;
};

void BenchSteps::initTestCase() {
    applyLook(*qApp);
    registerFonts();
    m_form = std::make_unique<TForm1>(nullptr, &m_dealer);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    qApp->installEventFilter(&m_counter);
    QCoreApplication::processEvents();
}

void BenchSteps::cleanupTestCase() {
    qApp->removeEventFilter(&m_counter);
    m_form.reset();
}

int BenchSteps::run(bool repaintAll) {
    int steps = 0;
    do {
        step(steps == 0);
        if (repaintAll)
            m_form->repaint();
        else
            paintPending();
        ++steps;
    } while (m_form->demonstration().nextStep() != 0 && steps < 1000);
    return steps;
}

void BenchSteps::stepKinds() {
    const int runs = runsRequested();
    std::vector<double> handler[kLastStep + 1], painting[kLastStep + 1], total[kLastStep + 1];
    std::vector<double> paints[kLastStep + 1];
    QStringList paintedBy[kLastStep + 1];
    std::vector<double> runTotals;
    long unpainted = 0;
    QElapsedTimer clock;
    for (int r = 0; r < runs; ++r) {
        double runTotal = 0;
        int steps = 0;
        do {
            QCoreApplication::processEvents();
            const long paintsBefore = m_counter.paints;
            m_counter.painted.clear();
            m_counter.recording = r == 0;
            clock.start();
            const int kind = step(steps == 0);
            const qint64 handled = clock.nsecsElapsed();
            paintPending();
            const qint64 done = clock.nsecsElapsed();
            if (m_counter.paints == paintsBefore)
                ++unpainted;
            paints[kind].push_back(static_cast<double>(m_counter.paints - paintsBefore));
            if (r == 0 && paintedBy[kind].isEmpty())
                paintedBy[kind] = m_counter.painted;
            handler[kind].push_back(static_cast<double>(handled) / 1e3);
            painting[kind].push_back(static_cast<double>(done - handled) / 1e3);
            total[kind].push_back(static_cast<double>(done) / 1e3);
            runTotal += static_cast<double>(done) / 1e6;
            ++steps;
        } while (m_form->demonstration().nextStep() != 0 && steps < 1000);
        QCOMPARE(steps, kStepsOfRun);
        runTotals.push_back(runTotal);
    }
    QCOMPARE(unpainted, 0L);

    std::printf("step  count  paints  handler_us  paint_us  total_median_us  total_p90_us  "
                "total_max_us\n");
    std::vector<double> kindMedians;
    for (int k = 0; k <= kLastStep; ++k) {
        std::printf("%4d %6zu %7.0f %11.1f %9.1f %16.1f %13.1f %13.1f\n", k, total[k].size(),
                    median(paints[k]), median(handler[k]), median(painting[k]), median(total[k]),
                    percentile(total[k], 0.9), percentile(total[k], 1.0));
        kindMedians.push_back(median(total[k]));
    }
    if (qEnvironmentVariableIsSet("SELSORT_BENCH_LIST_PAINTS"))
        for (int k = 0; k <= kLastStep; ++k)
            std::printf("step %d paints: %s\n", k, qPrintable(paintedBy[k].join(u' ')));
    std::printf("slowest step kind median: %.1f us\n",
                *std::max_element(kindMedians.begin(), kindMedians.end()));
    std::printf("run of %d steps with painting (sum of steps): first %.2f ms, median %.2f ms, "
                "max %.2f ms over %d runs\n",
                kStepsOfRun, runTotals.front(), median(runTotals), percentile(runTotals, 1.0),
                runs);
    std::fflush(stdout);
}

void BenchSteps::fullRun() {
    int steps = 0;
    const long paintsBefore = m_counter.paints;
    QBENCHMARK {
        steps = run(false);
    }
    QCOMPARE(steps, kStepsOfRun);
    QVERIFY(m_counter.paints > paintsBefore);
}

void BenchSteps::fullRunRepaintAll() {
    int steps = 0;
    QBENCHMARK {
        steps = run(true);
    }
    QCOMPARE(steps, kStepsOfRun);
}

void BenchSteps::moves() {
    const int runs = runsRequested();
    std::vector<double> back, replay, jump;
    QElapsedTimer clock;
    const auto timed = [&](std::vector<double>& into, const auto& operation) {
        QCoreApplication::processEvents();
        clock.start();
        m_form->perform(operation);
        paintPending();
        into.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e3);
    };
    for (int r = 0; r < std::max(1, runs / 10); ++r) {
        run(false);
        QCOMPARE(m_form->session().position(), kStepsOfRun);
        timed(back, [](Session& s) { s.back(); });
        while (m_form->session().position() > 1)
            timed(back, [](Session& s) { s.back(); });
        while (m_form->session().position() < kStepsOfRun - 1)
            timed(replay, [](Session& s) { s.nextClick(); });
        for (int i = 0; i < 20; ++i)
            timed(jump, [i](Session& s) { s.goTo(i % 2 ? kStepsOfRun - 1 : 1); });
        m_form->bbStopClick();
    }
    std::printf("moves with painting: back median %.1f us (max %.1f, %zu), replayed step median "
                "%.1f us (max %.1f, %zu), jump across the run median %.1f us (max %.1f, %zu)\n",
                median(back), percentile(back, 1.0), back.size(), median(replay),
                percentile(replay, 1.0), replay.size(), median(jump), percentile(jump, 1.0),
                jump.size());
    std::fflush(stdout);
}

QTEST_MAIN(BenchSteps)
#include "bench_steps.moc"
