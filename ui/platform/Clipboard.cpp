#include "platform/Clipboard.h"

#include "ErrorReport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>

namespace {

std::string clipboardMessage(QString reason) {
    while (!reason.isEmpty() && (reason.back() == u' ' || reason.back() == u'\r' ||
                                 reason.back() == u'\n' || reason.back() == u'.'))
        reason.chop(1);
    return (QStringLiteral("Cannot open clipboard: ") + reason).toStdString();
}

// How long the second offer waits: enough for the events already sent to have arrived.
constexpr int kRetryDelay = 50;

// Qt's X11 clipboard asks the server for the owner right after taking it, and says so when the
// server kept another one; that answer comes from the server, never from another client.
class RefusalWatch {
public:
    RefusalWatch() {
        refused() = false;
        m_previous = qInstallMessageHandler(&RefusalWatch::handle);
        previous() = m_previous;
    }
    ~RefusalWatch() { qInstallMessageHandler(m_previous); }
    RefusalWatch(const RefusalWatch&) = delete;
    RefusalWatch& operator=(const RefusalWatch&) = delete;

    static bool& refused() {
        static bool value = false;
        return value;
    }

private:
    static QtMessageHandler& previous() {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtWarningMsg &&
            text.contains(QLatin1String("Cannot set X11 selection owner"))) {
            refused() = true;
            return;
        }
        if (previous())
            previous()(type, context, text);
        else
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    }

    QtMessageHandler m_previous;
};

// True when the display server took the clipboard.
bool offer(QClipboard& clipboard, const QString& text) {
    const RefusalWatch watch;
    clipboard.setText(text, QClipboard::Clipboard);
    return !RefusalWatch::refused();
}

} // namespace

ClipboardError::ClipboardError(const QString& reason)
    : std::runtime_error(clipboardMessage(reason)) {}

void SystemClipboard::setText(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        throw ClipboardError(
            QCoreApplication::translate("Clipboard", "No clipboard on this display."));
    if (offer(*clipboard, text))
        return;
    QTimer::singleShot(kRetryDelay, clipboard, [clipboard, text] {
        guarded([&] {
            if (!offer(*clipboard, text))
                throw ClipboardError(QCoreApplication::translate(
                    "Clipboard", "The display server did not take the text."));
        });
    });
}
