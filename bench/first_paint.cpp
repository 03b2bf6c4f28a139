// Time from main() to the first painted frame of selsort's window or of a baseline, in one binary
// built from the same libraries, so that only the window differs. Run it once per process: the
// first window of a process pays the one-time costs that start-up is about.
//   bench_first_paint selsort|same|bare
// Prints the phases in milliseconds since main() and exits at once, skipping teardown.

#include "Baselines.h"
#include "ProcessRandom.h"
#include "platform/Fonts.h"
#include "platform/Look.h"
#include "windows/Unit1.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[]) {
    QElapsedTimer clock;
    clock.start();
    const char* mode = argc > 1 ? argv[1] : "selsort";
    const bool selsort = std::strcmp(mode, "selsort") == 0;
    if (!selsort && std::strcmp(mode, "same") != 0 && std::strcmp(mode, "bare") != 0) {
        std::fprintf(stderr, "usage: bench_first_paint selsort|same|bare\n");
        return 2;
    }
    double app = 0, look = 0, built = 0, shown = 0;
    const auto ms = [&clock] { return static_cast<double>(clock.nsecsElapsed()) / 1e6; };

    // The same steps as app/main.cpp for selsort; the baselines' own set-up otherwise.
    std::future<TahomaFiles> tahoma;
    if (selsort) {
        ProcessRandom::instance().seed(ProcessRandom::clockSeed());
        tahoma = findTahomaAhead();
    }
    QApplication application(argc, argv);
    app = ms();
    if (selsort) {
        QApplication::setApplicationName(QStringLiteral("selsort"));
        QGuiApplication::setDesktopFileName(QStringLiteral("io.github.selsort"));
        // app/main.cpp sets the window icon only after the first frame.
        applyLook(application);
        registerFonts(tahoma);
    } else {
        applyBaselineStyle(application);
    }
    look = ms();
    std::unique_ptr<QWidget> window;
    if (selsort)
        window = std::make_unique<TForm1>();
    else if (std::strcmp(mode, "same") == 0)
        window = makeSameControlsWindow();
    else
        window = makeBareWindow();
    built = ms();
    onFirstPaint(window.get(), [&] {
        std::printf("%s app=%.3f look=%.3f window=%.3f show=%.3f painted=%.3f\n", mode, app, look,
                    built, shown, ms());
        std::fflush(stdout);
        std::_Exit(0);
    });
    window->show();
    shown = ms();
    return application.exec();
}
