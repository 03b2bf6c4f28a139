#pragma once

// What the program checks about its surroundings before and while it starts: a display to
// reach, a sane scale factor, a display server that answers, a screen the window fits on, and
// the signals that end it. A broken environment ends in one line on standard error and exit
// status 1, never in Qt's abort, a hang or an invisible window.

#include "Choices.h"

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

class QCoreApplication;

namespace startup {

// Prints "<program>: <line>" on standard error.
void complain(const QString& line);
// Prints the line and ends the process with exit status 1.
[[noreturn]] void giveUp(const QString& line);

// The platform plugin(s) Qt will try: the -platform argument, else QT_QPA_PLATFORM; empty for
// Qt's own default.
QString requestedPlatform(int argc, char** argv);

// The line to print when the platform needs a display and none is named; nothing otherwise.
std::optional<QString> missingDisplay(const QString& platform, bool displayArgument,
                                      const QByteArray& display, const QByteArray& waylandDisplay);
// Ends the process when no display is named for the platform Qt will use.
void requireDisplay(int argc, char** argv);

// Qt takes the launcher's start-up token out of the environment as its platform starts, while
// fontconfig, begun on a thread of its own, reads the environment without Qt's lock. Taking out an
// entry moves the entries after it: a reader passing by then may miss one. Put last, the tokens
// move none but each other.
void putStartupTokensLast();
// How large the window is drawn. A number from kMinScale to kMaxScale, or fitted to the screen.
// Qt 6.4 draws widgets wrongly below a scale factor of 1, so a scale below 1 is never given to Qt:
// the window lays itself out smaller instead (its layout scale).
inline constexpr double kMinScale = kSmallestScale;
inline constexpr double kMaxScale = kLargestScale;
struct ScaleChoice {
    // What QT_SCALE_FACTOR is to hold, 1 or more; nothing to leave it unset.
    std::optional<double> factor;
    // The window's own factor, 1 or less.
    double layout = 1.0;
    // The window may shrink to fit the screen (the default); it may also grow ("fit").
    bool shrinkToFit = true;
    bool growToFit = false;
    // Said once on standard error; empty when all is well.
    QString warning;
};
// `requested` is the text of a scale asked for on the command line ("1.5" or "fit"), which wins
// over `environment`, the value of QT_SCALE_FACTOR (nothing when unset).
ScaleChoice chooseScale(const std::optional<QString>& requested,
                        const std::optional<QByteArray>& environment);
// Chooses from the environment, says what was wrong, and sets QT_SCALE_FACTOR for Qt to read.
ScaleChoice sanitiseScale(const std::optional<QString>& requested = std::nullopt);

// The window manager's frame is not known before the window is mapped; this much is kept free
// for it around the client area, in device pixels.
inline constexpr QSize kFrameAllowance{16, 48};
// The factor to multiply the current scale by so that a window of `client` logical pixels, plus
// its frame, fits `available` (logical pixels at the current scale `currentScale`); nothing when
// the current scale is to stay. The result never takes the scale below kMinScale or above
// kMaxScale.
// How much the window could grow (above 1) or must shrink (below 1) to fit, frame and all.
double roomFactor(QSize client, QRect available, double currentScale);
std::optional<double> fittingFactor(QSize client, QRect available, double currentScale,
                                    const ScaleChoice& choice);

// From construction until disarm(): Qt's messages are held back, a fatal one (the platform
// could not start) becomes one line naming the problem and exit status 1, and a display server
// that does not answer within the time limit ends the process the same way.
class StartupGuard {
public:
    explicit StartupGuard(std::chrono::milliseconds limit = std::chrono::seconds(10));
    ~StartupGuard();
    StartupGuard(const StartupGuard&) = delete;
    StartupGuard& operator=(const StartupGuard&) = delete;

    // Start-up went well: the held-back messages are printed as Qt would have, and the watch
    // ends.
    void disarm();
    // Disarms once the event loop runs.
    void disarmWhenRunning(QCoreApplication& app);

private:
    struct Watch;
    std::unique_ptr<Watch> m_watch;
};

// The line for a platform that could not start, from what Qt said on the way.
QString platformFailure(const QString& platform, const QStringList& warnings, const QString& fatal);

// SIGTERM, SIGINT and SIGHUP quit the event loop, which then returns 0, so the program ends as
// when its window is closed.
void quitOnSignals(QCoreApplication& app);

template <typename App> struct FittedApplication {
    std::unique_ptr<App> app;
    // The window's own layout scale, 1 or less.
    double layout = 1.0;
};

// Creates the application object; when the window would not fit the screen at the scale it
// starts with, creates it anew at a scale that fits, or lays the window out smaller where that
// scale is below 1, and says so once on standard error.
// `beforeRestart` is called before the environment is changed for the new one.
template <typename App, typename BeforeRestart>
FittedApplication<App> createFittedApplication(int& argc, char** argv, QSize client,
                                               const ScaleChoice& choice,
                                               const BeforeRestart& beforeRestart);

// Used by createFittedApplication: the scale to start with, as QT_SCALE_FACTOR (when Qt has to
// start again, which is then for the caller to set) and the layout scale.
struct Refit {
    std::optional<double> qtFactor;
    double layout = 1.0;
};
Refit refitScale(QSize client, const ScaleChoice& choice);

class ArgumentCopy {
public:
    ArgumentCopy(int argc, char** argv) : m_argv(argv, argv + argc) { m_argv.push_back(nullptr); }
    // Qt takes out the arguments it knows; a second application object needs them again.
    int count = 0;
    char** restore() {
        m_copy = m_argv;
        count = static_cast<int>(m_copy.size()) - 1;
        return m_copy.data();
    }

private:
    std::vector<char*> m_argv;
    std::vector<char*> m_copy;
};

template <typename App, typename BeforeRestart>
FittedApplication<App> createFittedApplication(int& argc, char** argv, QSize client,
                                               const ScaleChoice& choice,
                                               const BeforeRestart& beforeRestart) {
    static ArgumentCopy arguments(argc, argv);
    auto app = std::make_unique<App>(argc, argv);
    const Refit refit = refitScale(client, choice);
    if (!refit.qtFactor)
        return {std::move(app), refit.layout};
    beforeRestart();
    qputenv("QT_SCALE_FACTOR", QByteArray::number(*refit.qtFactor, 'g', 6));
    app.reset();
    char** again = arguments.restore();
    argc = arguments.count;
    return {std::make_unique<App>(argc, again), refit.layout};
}

} // namespace startup
