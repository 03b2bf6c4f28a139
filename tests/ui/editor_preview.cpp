// To try the editor by hand, and to look at it: shows ProgramEditor with a file (the template
// without one); --grab PNG saves a picture of it once checked and quits. Not part of the program.
#include "ProgramDocument.h"
#include "Recovery.h"
#include "editing/ProgramEditor.h"
#include "platform/Look.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    applyLook(app);
    registerFonts();
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("the program"));
    const QCommandLineOption grab(QStringLiteral("grab"), QStringLiteral("picture to save"),
                                  QStringLiteral("png"));
    parser.addOption(grab);
    parser.process(app);
    ProgramDocument document;
    if (!parser.positionalArguments().isEmpty() &&
        !document.load(parser.positionalArguments().front())) {
        std::fprintf(stderr, "%s\n", qPrintable(document.errorString()));
        return 1;
    }
    Recovery recovery(document);
    ProgramEditor editor;
    editor.setDocument(&document);
    editor.setWindowTitle(document.displayName());
    editor.resize(800, 560);
    editor.show();
    if (parser.isSet(grab)) {
        QTimer::singleShot(300, &editor, [&] {
            editor.checkNow();
            if (!editor.checking().ok())
                editor.goTo(editor.checking().errors.front().line,
                            editor.checking().errors.front().column);
            editor.grab().save(parser.value(grab));
            app.quit();
        });
    }
    return app.exec();
}
