/*
 * Centres a window on the whole desktop in two passes. An event filter moves it at its first show,
 * corrects the place at the first paint after that, then removes and deletes itself.
 */
#include "Placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

// On a desktop 1920 wide starting at 0, a frame of 800 goes to 560. One of 2000 would give -40,
// which is raised to 0.
QPoint centredFrameOrigin(const QRect& desktop, const QSize& frame) {
    return {desktop.left() + std::max(0, (desktop.width() - frame.width()) / 2),
            desktop.top() + std::max(0, (desktop.height() - frame.height()) / 2)};
}

namespace {

QRect virtualDesktop(const QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // Without any screen the rectangle is empty, and place() then leaves the window where it is.
    return screen ? screen->virtualGeometry() : QRect();
}

class FirstShowPlacement final : public QObject {
public:
    explicit FirstShowPlacement(QWidget* window) : QObject(window), m_window(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window) {
            if (event->type() == QEvent::Show && !m_shown) {
                m_shown = true;
                place();
            } else if (event->type() == QEvent::Paint && m_shown) {
                // By the first paint the window manager has framed the window.
                place();
                m_window->removeEventFilter(this);
                // Deleted later, because this object's own eventFilter is still running.
                deleteLater();
            }
        }
        // The events are only watched, so the window still gets them.
        return false;
    }

private:
    void place() {
        const QRect desktop = virtualDesktop(m_window);
        if (desktop.isEmpty())
            return;
        const QPoint origin = centredFrameOrigin(desktop, m_window->frameGeometry().size());
        if (m_window->pos() != origin)
            m_window->move(origin);
    }

    QWidget* m_window;
    bool m_shown = false;
};

} // namespace

void centreOnFirstShow(QWidget* window) {
    new FirstShowPlacement(window);
}
