#include "CommandLine.h"
#include "CompareCommand.h"
#include "Environment.h"
#include "Language.h"
#include "ProcessRandom.h"
#include "ProgramCommand.h"
#include "SelsortApplication.h"
#include "Session.h"
#include "SessionController.h"
#include "TraceCommand.h"
#include "WorksheetCommand.h"
#include "editing/ProgramOpener.h"
#include "kit/RunActions.h"
#include "platform/AfterFirstPaint.h"
#include "platform/Fonts.h"
#include "platform/LatinShortcuts.h"
#include "platform/Look.h"
#include "windows/ProgramWindow.h"
#include "windows/Unit1.h"

#include <QIcon>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Asked before anything is opened: a closed standard output's number goes to the next file opened.
bool standardOutputOpen() {
#ifdef Q_OS_UNIX
    return ::fcntl(STDOUT_FILENO, F_GETFD) != -1;
#else
    return true;
#endif
}

// Help or version that did not reach standard output (a full disk, a closed stream) is a failure.
bool printed(const QString& output, bool outputOpen) {
    errno = EBADF;
    if (outputOpen && std::fputs(output.toLocal8Bit().constData(), stdout) >= 0 &&
        std::fflush(stdout) == 0)
        return true;
    std::fprintf(stderr, "%s\n",
                 language::translate("main", "selsort: cannot write to standard output: %1")
                     .arg(QString::fromLocal8Bit(std::strerror(errno)))
                     .toLocal8Bit()
                     .constData());
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    const bool outputOpen = standardOutputOpen();
    QCoreApplication::setApplicationName(QStringLiteral("selsort"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SELSORT_VERSION));
    const QStringList arguments = argumentsOf(argc, argv);
    // Before anything is said: the command line's words and the start-up's are translated too.
    const language::Language chosen = language::requested(arguments);
    language::load(chosen);
    // Qt exposes the default locale as the application's locale to screen readers (AT-SPI's
    // GetLocale); with --lang against the locale it would still name the locale's language.
    if (language::ofLocale(QLocale::system()) != chosen)
        QLocale::setDefault(chosen == language::Language::Russian
                                ? QLocale(QLocale::Russian, QLocale::Russia)
                                : QLocale(QLocale::English, QLocale::UnitedStates));
    // Help, version and mistakes need no window, and no display.
    CommandLine command = parseCommandLine(arguments);
    if (command.action == CommandLine::Action::Exit) {
        // Qt's parser puts its own words (its usage headings, unknown options) into the language
        // only through an application object; one that needs no display, just before leaving.
        const QCoreApplication words(argc, argv);
        command = parseCommandLine(arguments);
        if (!command.output.isEmpty() && !printed(command.output, outputOpen))
            return 1;
        if (!command.error.isEmpty())
            std::fprintf(stderr, "%s\n", command.error.toLocal8Bit().constData());
        return command.exitStatus;
    }
    const StartOptions& options = command.options;
    // A Pascal program is checked, run or traced with no application object, as the trace is.
    if (!options.program.isEmpty())
        return runProgramCommand(options, std::cin, std::cout, std::cerr);
    if (!options.compare.isEmpty())
        return runCompareCommand(options, std::cout, std::cerr);
    // The trace is written with no application object at all, so it needs no display.
    if (options.trace)
        return runTraceCommand(options, std::cout, std::cerr);
    if (!options.worksheet.isEmpty())
        return runWorksheetCommand(argc, argv, options);

    // Once per program start: every run of this process continues the same sequence.
    ProcessRandom::instance().seed(options.seed ? *options.seed : ProcessRandom::clockSeed());

    startup::requireDisplay(argc, argv);
    std::optional<QString> requestedScale;
    if (options.scale)
        requestedScale =
            options.scale->fit ? QStringLiteral("fit") : QString::number(options.scale->factor);
    const startup::ScaleChoice scale = startup::sanitiseScale(requestedScale);
    startup::StartupGuard guard;
    // fontconfig's start, a quarter of start-up, runs while Qt connects to the display. It reads
    // the environment meanwhile, which nothing is to change until it ends: Qt's removal of the
    // start-up tokens moves nothing else once they are last.
    startup::putStartupTokensLast();
    std::future<TahomaFiles> tahoma = findTahomaAhead();
    const auto beforeRestart = [&tahoma] { tahoma.wait(); };
    auto [app, layoutScale] = startup::createFittedApplication<SelsortApplication>(
        argc, argv, TForm1::kClientSize, scale, beforeRestart);
    startup::quitOnSignals(*app);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.selsort"));
    applyLook(*app);
    registerFonts(tahoma);
    installLatinShortcuts(*app);

    // The run, and the one command for each of its controls, that every window shares.
    SessionController controller(ProcessRandom::instance());
    controller.setPace(options.interval);
    if (options.array)
        controller.chooseArray(options.array);
    RunActions actions(controller);
    // A top-level QWidget is its own taskbar entry; there is no hidden owner window.
    TForm1 Form1(controller, actions, layoutScale);
    // Any program opens in a window of its own; the built-in one stays in Form1.
    ProgramOpener opener(ProcessRandom::instance());
    opener.setBuiltIn(&Form1);
    opener.serve(Form1);
    QWidget* program = options.open.isEmpty() ? nullptr : opener.open(options.open, &Form1);
    // Decoding the icon and handing it to the window manager need not delay the first frame.
    afterFirstPaint(program ? *program : static_cast<QWidget&>(Form1),
                    [] { QApplication::setWindowIcon(applicationIcon()); });
    if (!program)
        Form1.show();
    // Once the window stands: what was typed and not saved when selsort last ended.
    QMetaObject::invokeMethod(
        &opener, [&] { opener.offerRecovery(Form1.isVisible() ? &Form1 : nullptr); },
        Qt::QueuedConnection);
    guard.disarmWhenRunning(*app);
    return app->exec();
}
