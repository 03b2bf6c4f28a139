// The demonstration alone, no widgets: a full run for each of the 4^5 = 1,024 arrays the program
// can deal.

#include "Dealer.h"
#include "Demonstration.h"

#include <QTest>

#include <array>
#include <utility>

namespace {

std::array<int, 5> arrayNumber(int n) {
    std::array<int, 5> values{};
    for (int& v : values) {
        v = 2 + n % 4;
        n /= 4;
    }
    return values;
}

// Start runs step 0; DoNextStep then goes on until the reset returns the run to step 0.
long runAll(Demonstration& demo, Dealer& dealer) {
    long steps = 0;
    for (int n = 0; n < 1024; ++n) {
        dealer.deal(arrayNumber(n));
        demo.startClick();
        ++steps;
        while (demo.nextStep() != 0) {
            demo.DoNextStep();
            ++steps;
        }
    }
    return steps;
}

} // namespace

class BenchCore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void allArrays() {
        StillTimer timer;
        Dealer dealer;
        Demonstration demo(timer, dealer);
        demo.formCreate();
        long steps = 0;
        QBENCHMARK {
            steps = runAll(demo, dealer);
        }
        // 92 steps for 5,4,3,2,2 and fewer for arrays needing fewer exchanges.
        QVERIFY(steps > 1024 * 60);
        // QBENCHMARK runs the function more than once; the count is the same every time.
        static bool told = false;
        if (!std::exchange(told, true))
            qInfo("steps in the 1,024 runs: %ld", steps);
    }
};

QTEST_GUILESS_MAIN(BenchCore)
#include "bench_core.moc"
