/*
 * Checks what the program needs from its surroundings and reports trouble as a line on standard
 * error. requireDisplay() records the program's name and platform, which the later messages use,
 * so it belongs ahead of the guard. StartupGuard keeps Qt's messages in one process-wide store
 * while a second thread waits for disarm() or the time limit. The scale is settled in two stages:
 * sanitiseScale() writes QT_SCALE_FACTOR for Qt to read, and refitScale() compares the window with
 * the screen, which takes a running application. Signals reach the event loop through a socket
 * pair.
 */
#include "Environment.h"

#include "Language.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMutex>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace startup {

namespace {

QByteArray& programName() {
    static QByteArray name = "selsort";
    return name;
}

// The platform named by the arguments or the environment, for the messages of the guard.
QString& chosenPlatform() {
    static QString platform;
    return platform;
}

// The platforms that draw on no display of their own.
bool needsDisplay(const QString& platform) {
    // The text before the first colon is the plugin's name, and "wayland-egl" counts through the
    // prefix test.
    const QString name = platform.section(u':', 0, 0).trimmed();
    return name.isEmpty() || name == u"xcb" || name.startsWith(u"wayland");
}

// Four significant digits for messages: 1.08333 reads as "1.083".
QString scaleText(double scale) {
    return QString::number(scale, 'g', 4);
}

} // namespace

void complain(const QString& line) {
    const QByteArray text = programName() + ": " + line.toLocal8Bit() + '\n';
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stderr);
    std::fflush(stderr);
}

void giveUp(const QString& line) {
    complain(line);
    std::_Exit(1);
}

QString requestedPlatform(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return QString::fromLocal8Bit(argv[i + 1]);
    return qEnvironmentVariable("QT_QPA_PLATFORM");
}

std::optional<QString> missingDisplay(const QString& platform, bool displayArgument,
                                      const QByteArray& display, const QByteArray& waylandDisplay) {
    const QStringList platforms = platform.split(u';');
    if (!std::all_of(platforms.begin(), platforms.end(), needsDisplay))
        return std::nullopt;
    // qgetenv() gives an empty array for an unset variable too, so one set to nothing counts as
    // not set.
    if (displayArgument || !display.isEmpty() || !waylandDisplay.isEmpty())
        return std::nullopt;
    return language::translate("startup",
                               "no display found: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

void requireDisplay(int argc, char** argv) {
    if (argc > 0 && argv[0]) {
        QByteArray name = argv[0];
        programName() = name.mid(name.lastIndexOf('/') + 1);
    }
    // Read before an application object exists, since Qt takes the arguments it knows out of argv.
    chosenPlatform() = requestedPlatform(argc, argv);
    bool displayArgument = false;
    for (int i = 1; i + 1 < argc; ++i)
        displayArgument = displayArgument || std::strcmp(argv[i], "-display") == 0;
    if (const auto problem = missingDisplay(chosenPlatform(), displayArgument, qgetenv("DISPLAY"),
                                            qgetenv("WAYLAND_DISPLAY")))
        giveUp(*problem);
}

// A valid number on the command line wins, then a valid QT_SCALE_FACTOR; otherwise no factor is
// chosen. Text that is neither a number in range nor "fit" returns at once with a warning, and the
// environment is then not consulted.
ScaleChoice chooseScale(const std::optional<QString>& requested,
                        const std::optional<QByteArray>& environment) {
    ScaleChoice choice;
    const auto inRange = [](double f) {
        return std::isfinite(f) && f >= kMinScale && f <= kMaxScale;
    };
    if (requested) {
        bool ok = false;
        const double f = requested->trimmed().toDouble(&ok);
        if (ok && inRange(f)) {
            choice.factor = f;
            // An explicit scale is kept even where the window does not fit. A scale from the
            // environment leaves shrinkToFit on.
            choice.shrinkToFit = false;
            return choice;
        }
        // "fit" does not return: it goes on to the environment, so with QT_SCALE_FACTOR=1.5 (when
        // in range) the result holds the factor 1.5 and may both shrink and grow. The word is
        // matched in lower case only.
        if (requested->trimmed() != u"fit") {
            choice.warning =
                language::translate(
                    "startup",
                    "the scale %1 is not a number from %2 to %3 or \"fit\"; starting at scale 1")
                    .arg(*requested, scaleText(kMinScale), scaleText(kMaxScale));
            return choice;
        }
        // Fitted from the desktop's scale, whatever the screen's size.
        choice.growToFit = true;
    }
    // Unset and blank are treated alike: no factor and no warning.
    if (!environment || environment->trimmed().isEmpty())
        return choice;
    bool ok = false;
    const double f = environment->trimmed().toDouble(&ok);
    if (ok && inRange(f)) {
        choice.factor = f;
        return choice;
    }
    // The warning comes with no factor, which makes sanitiseScale() remove the variable, so the
    // rejected text does not reach Qt.
    choice.warning =
        language::translate("startup",
                            "QT_SCALE_FACTOR=%1 is not a number from %2 to %3; starting at scale 1")
            .arg(QString::fromLocal8Bit(*environment), scaleText(kMinScale), scaleText(kMaxScale));
    return choice;
}

ScaleChoice sanitiseScale(const std::optional<QString>& requested) {
    std::optional<QByteArray> environment;
    // qgetenv() alone cannot tell an unset variable from an empty one, so chooseScale() gets
    // nothing at all when it is unset.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        environment = qgetenv("QT_SCALE_FACTOR");
    ScaleChoice choice = chooseScale(requested, environment);
    if (!choice.warning.isEmpty())
        complain(choice.warning);
    if (choice.factor)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(*choice.factor, 'g', 6));
    else
        qunsetenv("QT_SCALE_FACTOR");
    return choice;
}

// Works in device pixels, because the frame allowance does not grow with the scale. The tighter
// direction decides: a client of 800 × 600 in 1000 × 700 at scale 1 gives min(984 / 800, 652 /
// 600), about 1.087. The client's sides must not be zero; callers check that first.
double roomFactor(QSize client, QRect available, double currentScale) {
    return std::min((available.width() * currentScale - kFrameAllowance.width()) /
                        (client.width() * currentScale),
                    (available.height() * currentScale - kFrameAllowance.height()) /
                        (client.height() * currentScale));
}

std::optional<double> fittingFactor(QSize client, QRect available, double currentScale,
                                    const ScaleChoice& choice) {
    // Keeps roomFactor() from dividing by zero. Written as a negated comparison, the last test
    // also refuses NaN.
    if (client.isEmpty() || available.isEmpty() || !(currentScale > 0))
        return std::nullopt;
    const double room = roomFactor(client, available, currentScale);
    // The scale that would just fit, then cut to hundredths: 1.0867 becomes 1.08 before the limits
    // are applied. The small addend below makes up for binary rounding, as 1.15 * 100 comes out
    // just under 115 and would otherwise be cut to 1.14.
    double scale = currentScale * room;
    if (room < 1 && !choice.shrinkToFit)
        return std::nullopt;
    if (room > 1 && !choice.growToFit)
        return std::nullopt;
    // Two decimals, rounded towards a window that fits.
    scale = std::clamp(std::floor(scale * 100 + 1e-9) / 100, kMinFittedScale, kMaxScale);
    // A change of less than half a hundredth is not worth starting again for.
    if (std::abs(scale - currentScale) < 0.005)
        return std::nullopt;
    // Already at the smallest scale, or beyond it: nothing smaller helps.
    if (room < 1 && scale >= currentScale)
        return std::nullopt;
    // A ratio to the current scale, not a scale: going from 1.5 to 1.2 returns 0.8.
    return scale / currentScale;
}

std::optional<double> refitScale(QSize client, const ScaleChoice& choice) {
    // Screens that nobody looks at have whatever size they were given.
    const QString platform = QGuiApplication::platformName();
    if (platform == u"offscreen" || platform == u"minimal")
        return std::nullopt;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    // The screen's whole ratio, which can hold the desktop's own scaling besides QT_SCALE_FACTOR.
    const double current = screen->devicePixelRatio();
    const QRect available = screen->availableGeometry();
    const QSize device = (QSizeF(available.size()) * current).toSize();
    const auto factor = fittingFactor(client, available, current, choice);
    if (!factor) {
        // No factor can also mean that the window is too large but cannot shrink further, and that
        // deserves a line. The sizes are tested again because an empty one ends up here too, and
        // roomFactor() would divide by it.
        if (choice.shrinkToFit && !client.isEmpty() && !available.isEmpty() &&
            roomFactor(client, available, current) < 1)
            complain(language::translate(
                         "startup",
                         "the window does not fit the screen's available area of %1 × %2 pixels "
                         "at scale %3, and is not drawn smaller than scale %4")
                         .arg(device.width())
                         .arg(device.height())
                         .arg(scaleText(current), scaleText(kMinFittedScale)));
        return std::nullopt;
    }
    bool ok = false;
    // The factor applies to the variable's share alone. With the variable at 1.5, a screen ratio
    // of 3 and a factor of 0.8, the variable becomes 1.2 and the ratio 2.4. A missing or unusable
    // value counts as 1.
    double environment = qgetenv("QT_SCALE_FACTOR").toDouble(&ok);
    if (!ok || !(environment > 0))
        environment = 1;
    const double scale = current * *factor;
    // Only shrinking is announced; growing was asked for with "fit".
    if (*factor < 1)
        complain(language::translate(
                     "startup",
                     "the window does not fit the screen's available area of %1 × %2 pixels at "
                     "scale %3; starting at scale %4")
                     .arg(device.width())
                     .arg(device.height())
                     .arg(scaleText(current), scaleText(scale)));
    qputenv("QT_SCALE_FACTOR", QByteArray::number(environment * *factor, 'g', 6));
    return environment * *factor;
}

QString platformFailure(const QString& platform, const QStringList& warnings,
                        const QString& fatal) {
    const auto said = [&](const char* text) {
        return std::any_of(warnings.begin(), warnings.end(), [&](const QString& warning) {
            return warning.contains(QLatin1String(text), Qt::CaseInsensitive);
        });
    };
    if (said("could not connect to display"))
        return qEnvironmentVariableIsEmpty("DISPLAY")
                   ? language::translate("startup", "cannot open an X display: DISPLAY is not set")
                   : language::translate("startup", "cannot open the X display \"%1\" (DISPLAY)")
                         .arg(qEnvironmentVariable("DISPLAY"));
    // The fallback name is the one Wayland clients use when the variable is unset; a variable set
    // to nothing is shown as empty.
    if (said("Failed to create wl_display"))
        return language::translate("startup",
                                   "cannot connect to the Wayland display \"%1\" (WAYLAND_DISPLAY)")
            .arg(qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0")));
    QString reason;
    for (const QString& warning : warnings)
        if (warning.contains(QLatin1String("platform plugin"), Qt::CaseInsensitive)) {
            reason = warning;
            break;
        }
    // When neither a warning nor the fatal text speaks of a platform plugin, the fault lies
    // elsewhere, and the first line of the fatal text is quoted.
    if (reason.isEmpty() && !fatal.contains(QLatin1String("platform plugin")))
        return language::translate("startup", "cannot start: %1")
            .arg(fatal.section(u'\n', 0, 0).simplified());
    if (reason.isEmpty())
        reason = fatal.section(u'\n', 0, 0);
    reason = reason.simplified();
    if (platform.isEmpty())
        return language::translate("startup", "the Qt platform plugin could not be started: %1")
            .arg(reason);
    // Passing both values in one arg() call fills them in one pass, so a "%2" inside the
    // platform's name is not taken for a placeholder.
    return language::translate("startup", "the Qt platform plugin \"%1\" could not be started: %2")
        .arg(platform, reason);
}

// ---- The start-up guard ----

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// One store for the process, because a Qt message handler is a plain function with no object to go
// with it. The mutex guards `messages`, as any thread may log.
struct Held {
    QMutex mutex;
    std::vector<HeldMessage> messages;
    QtMessageHandler previous = nullptr;
};

Held& held() {
    static Held instance;
    return instance;
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    Held& h = held();
    QMutexLocker lock(&h.mutex);
    // This branch does not return: the warnings held so far are what tells platformFailure() the
    // cause, and giveUp() ends the process.
    if (type == QtFatalMsg) {
        QStringList warnings;
        for (const HeldMessage& message : h.messages)
            warnings << message.text;
        lock.unlock();
        giveUp(platformFailure(chosenPlatform(), warnings, text));
    }
    h.messages.push_back({type, QByteArray(context.category ? context.category : ""), text});
}

// What Qt's own handler (or the one installed before ours) would have done with a message.
void passOn(QtMessageHandler previous, const HeldMessage& message) {
    // The category pointer is borrowed from the message, which outlives the call.
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    if (previous)
        previous(message.type, context, message.text);
    else
        std::fprintf(stderr, "%s\n",
                     qPrintable(qFormatLogMessage(message.type, context, message.text)));
}

} // namespace

struct StartupGuard::Watch {
    std::mutex mutex;
    std::condition_variable changed;
    bool done = false;
    std::thread thread;
};

StartupGuard::StartupGuard(std::chrono::milliseconds limit) : m_watch(std::make_unique<Watch>()) {
    {
        // Drops what an earlier guard may have left, before the handler goes in.
        Held& h = held();
        QMutexLocker lock(&h.mutex);
        h.messages.clear();
    }
    held().previous = qInstallMessageHandler(holdMessage);
    const QString display =
        qEnvironmentVariableIsEmpty("DISPLAY") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
            ? QStringLiteral("WAYLAND_DISPLAY=") + qEnvironmentVariable("WAYLAND_DISPLAY")
            : QStringLiteral("DISPLAY=") + qEnvironmentVariable("DISPLAY");
    // The limit is shown in seconds, fractions included: 1500 ms reads as "1.5".
    const QString line =
        language::translate("startup", "the display server (%1) did not answer within %2 s")
            .arg(display)
            .arg(std::chrono::duration<double>(limit).count());
    m_watch->thread = std::thread([watch = m_watch.get(), limit, line] {
        std::unique_lock lock(watch->mutex);
        // The predicate makes a spurious wake-up harmless and covers a disarm() that came before
        // the wait began. The result is false only when the limit has passed with `done` still
        // unset.
        if (!watch->changed.wait_for(lock, limit, [watch] { return watch->done; }))
            giveUp(line);
    });
}

StartupGuard::~StartupGuard() {
    disarm();
}

void StartupGuard::disarm() {
    if (!m_watch->thread.joinable())
        return;
    {
        // Setting `done` under the mutex keeps the change from falling between the thread's test
        // and its sleep, where the notification would be lost.
        std::lock_guard lock(m_watch->mutex);
        m_watch->done = true;
    }
    m_watch->changed.notify_all();
    m_watch->thread.join();

    Held& h = held();
    std::vector<HeldMessage> messages;
    {
        QMutexLocker lock(&h.mutex);
        // Swapped out so that the messages are printed without the lock; a handler that logs in
        // turn cannot then block on it.
        messages.swap(h.messages);
    }
    qInstallMessageHandler(h.previous);
    for (const HeldMessage& message : messages)
        passOn(h.previous, message);
}

void StartupGuard::disarmWhenRunning(QCoreApplication& app) {
    QTimer::singleShot(0, &app, [this] { disarm(); });
}

// ---- Signals ----

namespace {

// The handler writes to [1] and the event loop reads from [0]; -1 marks a pair not yet made.
int g_signalPipe[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    // Nothing else is safe in a signal handler; the event loop reads the byte.
    [[maybe_unused]] const auto written = ::write(g_signalPipe[1], &byte, 1);
}

} // namespace

void quitOnSignals(QCoreApplication& app) {
#ifdef Q_OS_UNIX
    // The pair is made once. If that fails, no handler is installed and the signals keep the
    // action they had. Close-on-exec keeps the sockets out of programs started from here.
    if (g_signalPipe[0] < 0 &&
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&app] {
        char byte = 0;
        // The byte has to be taken out, or the notifier would keep firing.
        [[maybe_unused]] const auto read = ::read(g_signalPipe[0], &byte, 1);
        app.quit();
    });
    struct sigaction action {};
    // Handlers go in last, when the sockets and the notifier exist, so onSignal() has a valid
    // descriptor to write to.
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // System calls that can be restarted carry on after the signal instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
#else
    Q_UNUSED(app);
#endif
}

} // namespace startup
