/*
 * Picks the size a window opens at and stores the one it closes with. openAtBestSize prefers the
 * stored size, falls back on bestOpening, and leaves a SizeKeeper on the window that writes the
 * same two settings when a close event arrives.
 */
#include "kit/WindowSize.h"

#include <QEvent>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace {

// What a title bar and borders take, which Qt cannot know before the window is shown.
constexpr QSize kFrame{16, 48};

class SizeKeeper final : public QObject {
public:
    SizeKeeper(QWidget& window, QString key) : QObject(&window), m_window(window), m_key(key) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->type() == QEvent::Close) {
            QSettings settings;
            const bool maximised = m_window.isMaximized();
            settings.setValue(m_key + QStringLiteral("/maximised"), maximised);
            // A maximised window's own size is about the screen's; the normal geometry is what it
            // returns to when restored.
            settings.setValue(m_key + QStringLiteral("/size"),
                              maximised ? m_window.normalGeometry().size() : m_window.size());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& m_window;
    QString m_key;
};

} // namespace

Opening bestOpening(QSize wanted, QSize least, QSize room) {
    // Never small on a large screen: the class reads it from across the room.
    const QSize size = wanted.expandedTo(least).expandedTo(room * 2 / 3);
    // One direction is enough: in a room of 1000x800, 920 wide gives 9200 >= 9000, so the window
    // is maximised whatever its height.
    if (size.width() * 10 >= room.width() * 9 || size.height() * 10 >= room.height() * 9)
        return {room.expandedTo(least), true};
    return {size, false};
}

void openAtBestSize(QWidget& window, const QString& key, QSize wanted) {
    const QSize room = window.screen()->availableSize() - kFrame;
    const QSize least = window.minimumSizeHint();
    QSettings settings;
    const QSize kept = settings.value(key + QStringLiteral("/size")).toSize();
    Opening opening = bestOpening(wanted, least, room);
    // With nothing stored the size is invalid and bestOpening's answer stands. The screen may be
    // smaller than last time, hence the bound; the least size is applied last and wins over the
    // room.
    if (kept.isValid() && !kept.isEmpty())
        opening = {kept.boundedTo(room).expandedTo(least),
                   settings.value(key + QStringLiteral("/maximised")).toBool()};
    window.resize(opening.size);
    if (opening.maximised)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    // Owned by the window through its QObject parent.
    new SizeKeeper(window, key);
}
