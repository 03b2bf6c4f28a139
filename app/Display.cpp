// Reaching a display: whether one is named, and, while the application starts, whether its
// platform starts and its server answers.
#include "Environment.h"

#include "Language.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMutex>
#include <QTimer>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace startup {

namespace {

// Stays "selsort" until requireDisplay() assigns the name taken from argv[0]; it is handed out by
// reference for that.
QByteArray& programName() {
    static QByteArray name = "selsort";
    return name;
}

// The platform named by the arguments or the environment, for the messages of the guard.
QString& chosenPlatform() {
    // Written by requireDisplay() and read by holdMessage(). While it is empty, platformFailure()
    // words its line without a platform name.
    static QString platform;
    return platform;
}

// The platforms that draw on no display of their own.
bool needsDisplay(const QString& platform) {
    // Options may follow the name after a colon, so "xcb:opt" is compared as "xcb". An empty name
    // stands for Qt's default and is taken to need a display.
    const QString name = platform.section(u':', 0, 0).trimmed();
    return name.isEmpty() || name == u"xcb" || name.startsWith(u"wayland");
}

} // namespace

void complain(const QString& line) {
    const QByteArray text = programName() + ": " + line.toLocal8Bit() + '\n';
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stderr);
    std::fflush(stderr);
}

void giveUp(const QString& line) {
    complain(line);
    // _Exit() runs no atexit handlers or static destructors. The caller may be the watch thread
    // while the main thread is still inside Qt, so nothing may be torn down under it; complain()
    // has already flushed.
    std::_Exit(1);
}

QString requestedPlatform(int argc, char** argv) {
    // Stopping one short of the end ensures that a value follows, so a trailing "-platform" is
    // ignored. The first match is returned.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return QString::fromLocal8Bit(argv[i + 1]);
    return qEnvironmentVariable("QT_QPA_PLATFORM");
}

std::optional<QString> missingDisplay(const QString& platform, bool displayArgument,
                                      const QByteArray& display, const QByteArray& waylandDisplay) {
    // Qt tries the listed plugins in turn, so one that needs no display is enough: "xcb;offscreen"
    // yields no problem. An empty string splits into one empty entry, which needs a display.
    const QStringList platforms = platform.split(u';');
    if (!std::all_of(platforms.begin(), platforms.end(), needsDisplay))
        return std::nullopt;
    if (displayArgument || !display.isEmpty() || !waylandDisplay.isEmpty())
        return std::nullopt;
    return language::translate("startup",
                               "no display found: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

void requireDisplay(int argc, char** argv) {
    if (argc > 0 && argv[0]) {
        // Without a slash lastIndexOf() gives -1 and mid(0) keeps the whole name; "/bin/selsort"
        // gives 4 and mid(5) leaves "selsort".
        QByteArray name = argv[0];
        programName() = name.mid(name.lastIndexOf('/') + 1);
    }
    chosenPlatform() = requestedPlatform(argc, argv);
    bool displayArgument = false;
    for (int i = 1; i + 1 < argc; ++i)
        displayArgument = displayArgument || std::strcmp(argv[i], "-display") == 0;
    if (const auto problem = missingDisplay(chosenPlatform(), displayArgument, qgetenv("DISPLAY"),
                                            qgetenv("WAYLAND_DISPLAY")))
        giveUp(*problem);
}

void putStartupTokensLast() {
    for (const char* name : {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"}) {
        if (!qEnvironmentVariableIsSet(name))
            continue;
        // The value is copied before the entry goes. Setting a variable that exists could leave it
        // in its old place, so it is removed first and then added anew.
        const QByteArray value = qgetenv(name);
        qunsetenv(name);
        qputenv(name, value);
    }
}

QString platformFailure(const QString& platform, const QStringList& warnings,
                        const QString& fatal) {
    // Looks for a phrase in the held warnings, ignoring case. The tests below run from the most
    // specific cause to the least, so a failed X connection is reported ahead of a Wayland one.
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
    if (reason.isEmpty() && !fatal.contains(QLatin1String("platform plugin")))
        return language::translate("startup", "cannot start: %1")
            .arg(fatal.section(u'\n', 0, 0).simplified());
    if (reason.isEmpty())
        reason = fatal.section(u'\n', 0, 0);
    reason = reason.simplified();
    if (platform.isEmpty())
        return language::translate("startup", "the Qt platform plugin could not be started: %1")
            .arg(reason);
    return language::translate("startup", "the Qt platform plugin \"%1\" could not be started: %2")
        .arg(platform, reason);
}

namespace {

// Owns copies of the category and the text, because the context's pointers need not outlive the
// handler's call. File, line and function are not kept.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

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
    if (type == QtFatalMsg) {
        QStringList warnings;
        for (const HeldMessage& message : h.messages)
            warnings << message.text;
        // The mutex is not recursive: a message logged while the line is being put together would
        // come back here and wait for itself, so the lock is released first.
        lock.unlock();
        giveUp(platformFailure(chosenPlatform(), warnings, text));
    }
    h.messages.push_back({type, QByteArray(context.category ? context.category : ""), text});
}

// What Qt's own handler (or the one installed before ours) would have done with a message.
void passOn(QtMessageHandler previous, const HeldMessage& message) {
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
        Held& h = held();
        QMutexLocker lock(&h.mutex);
        h.messages.clear();
    }
    held().previous = qInstallMessageHandler(holdMessage);
    // Wayland is named only when DISPLAY is unset or empty; with both set, the line names DISPLAY.
    const QString display =
        qEnvironmentVariableIsEmpty("DISPLAY") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
            ? QStringLiteral("WAYLAND_DISPLAY=") + qEnvironmentVariable("WAYLAND_DISPLAY")
            : QStringLiteral("DISPLAY=") + qEnvironmentVariable("DISPLAY");
    const QString line =
        language::translate("startup", "the display server (%1) did not answer within %2 s")
            .arg(display)
            .arg(std::chrono::duration<double>(limit).count());
    // The line is made beforehand, so that the thread neither translates nor reads the
    // environment. The raw pointer stays valid because disarm() joins the thread before m_watch is
    // destroyed.
    m_watch->thread = std::thread([watch = m_watch.get(), limit, line] {
        std::unique_lock lock(watch->mutex);
        if (!watch->changed.wait_for(lock, limit, [watch] { return watch->done; }))
            giveUp(line);
    });
}

StartupGuard::~StartupGuard() {
    disarm();
}

void StartupGuard::disarm() {
    // A thread that has been joined is no longer joinable, so a second call, such as the
    // destructor's after disarmWhenRunning(), does nothing.
    if (!m_watch->thread.joinable())
        return;
    {
        std::lock_guard lock(m_watch->mutex);
        m_watch->done = true;
    }
    m_watch->changed.notify_all();
    m_watch->thread.join();

    Held& h = held();
    std::vector<HeldMessage> messages;
    {
        QMutexLocker lock(&h.mutex);
        messages.swap(h.messages);
    }
    // The earlier handler is back in place before the replay, or messages printed by passOn()
    // could be held again.
    qInstallMessageHandler(h.previous);
    for (const HeldMessage& message : messages)
        passOn(h.previous, message);
}

void StartupGuard::disarmWhenRunning(QCoreApplication& app) {
    // A zero timer fires when the event loop first handles events. The guard must still exist
    // then, as the lambda holds `this`; the timer is dropped if `app` goes first.
    QTimer::singleShot(0, &app, [this] { disarm(); });
}

} // namespace startup
