#include "Look.h"
#include "ProcessRandom.h"
#include "SelsortApplication.h"
#include "Unit1.h"

#include <QIcon>

int main(int argc, char* argv[]) {
    // Once per program start: every run of this process continues the same sequence.
    ProcessRandom::instance().seed(ProcessRandom::clockSeed());

    SelsortApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("selsort"));
    QApplication::setApplicationVersion(QStringLiteral(SELSORT_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.selsort"));
    QApplication::setWindowIcon(applicationIcon());
    applyLook(app);
    registerFonts();

    // A top-level QWidget is its own taskbar entry; there is no hidden owner window.
    TForm1 Form1;
    Form1.show();
    return app.exec();
}
