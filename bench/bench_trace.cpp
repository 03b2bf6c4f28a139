// The trace table window, offscreen, with the run 5,4,3,2,2 (92 statements, the longest).
//   bench_trace openAtEnd   median time from Ctrl+T at the end of the run until the window has
//                           painted (a new main window each time, as the table window is made
//                           only when first opened)
//   bench_trace appendRow   median extra time of a step with the table open: the step with its
//                           painting, open minus closed, and the step alone with the table open
//   bench_trace csv         median time to build the rows of a whole run and write its CSV
// SELSORT_BENCH_RUNS sets how many times each is measured (100 by default).

#include "Dealer.h"
#include "Session.h"
#include "Trace.h"
#include "TraceExport.h"
#include "platform/Look.h"
#include "side/TraceWindow.h"
#include "windows/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int runs() {
    const char* text = std::getenv("SELSORT_BENCH_RUNS");
    const int n = text ? std::atoi(text) : 100;
    return n > 0 ? n : 100;
}

void paintPending() {
    QCoreApplication::sendPostedEvents();
}

std::unique_ptr<TForm1> shownForm(Dealer& dealer) {
    auto form = std::make_unique<TForm1>(nullptr, &dealer);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        std::fputs("the main window was not exposed\n", stderr);
    return form;
}

void runToEnd(TForm1& form) {
    form.bbStartClick();
    while (!form.session().ended())
        form.bbNextClick();
    paintPending();
}

} // namespace

class BenchTrace : public QObject {
    Q_OBJECT

public:
    BenchTrace() { applyLook(*qApp); }

private Q_SLOTS:
    void openAtEnd();
    void appendRow();
    void csv();
};

void BenchTrace::openAtEnd() {
    Dealer dealer;
    std::vector<double> times;
    for (int i = 0; i < runs(); ++i) {
        auto form = shownForm(dealer);
        runToEnd(*form);
        QAction* open = form->findChild<QAction*>(QStringLiteral("aTraceTable"));
        QElapsedTimer clock;
        clock.start();
        open->trigger();
        paintPending();
        times.push_back(clock.nsecsElapsed() / 1e6);
        QVERIFY(form->findChild<TraceWindow*>()->isVisible());
    }
    std::printf("open at the end of a 92-statement run: median %.3f ms over %zu\n", median(times),
                times.size());
}

void BenchTrace::appendRow() {
    Dealer dealer;
    std::vector<double> closed, open;
    for (bool withTable : {false, true}) {
        for (int i = 0; i < std::max(1, runs() / 10); ++i) {
            auto form = shownForm(dealer);
            if (withTable) {
                form->findChild<QAction*>(QStringLiteral("aTraceTable"))->trigger();
                paintPending();
            }
            form->bbStartClick();
            paintPending();
            while (!form->session().ended()) {
                QElapsedTimer clock;
                clock.start();
                form->bbNextClick();
                paintPending();
                (withTable ? open : closed).push_back(clock.nsecsElapsed() / 1e6);
            }
        }
    }
    std::printf("a step with painting: median %.3f ms with the table closed, %.3f ms open "
                "(difference %.3f ms) over %zu steps each\n",
                median(closed), median(open), median(open) - median(closed), open.size());
}

void BenchTrace::csv() {
    Dealer dealer;
    std::vector<double> times;
    std::size_t bytes = 0;
    for (int i = 0; i < runs(); ++i) {
        QElapsedTimer clock;
        clock.start();
        const RunRecord record = recordWholeRun(dealer, std::nullopt);
        bytes = CsvWriter::toString(traceOf(record).rows()).size();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::printf("record, rows and CSV of a run: median %.3f ms over %zu (%zu bytes)\n",
                median(times), times.size(), bytes);
}

QTEST_MAIN(BenchTrace)
#include "bench_trace.moc"
