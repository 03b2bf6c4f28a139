#include "Environment.h"
#include "LatinShortcuts.h"
#include "Look.h"
#include "ProcessRandom.h"
#include "SelsortApplication.h"
#include "Unit1.h"

#include <QIcon>

int main(int argc, char* argv[]) {
    // Once per program start: every run of this process continues the same sequence.
    ProcessRandom::instance().seed(ProcessRandom::clockSeed());

    startup::requireDisplay(argc, argv);
    const startup::ScaleChoice scale = startup::sanitiseScale();
    startup::StartupGuard guard;
    auto app = startup::createFittedApplication<SelsortApplication>(argc, argv, TForm1::kClientSize,
                                                                    scale);
    startup::quitOnSignals(*app);
    QApplication::setApplicationName(QStringLiteral("selsort"));
    QApplication::setApplicationVersion(QStringLiteral(SELSORT_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.selsort"));
    QApplication::setWindowIcon(applicationIcon());
    applyLook(*app);
    registerFonts();
    installLatinShortcuts(*app);

    // A top-level QWidget is its own taskbar entry; there is no hidden owner window.
    TForm1 Form1;
    Form1.show();
    guard.disarmWhenRunning(*app);
    return app->exec();
}
