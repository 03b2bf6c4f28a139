/*
 * Puts off a piece of work until a window has begun its first paint and control is back in the
 * event loop. The watch is the window's child, so if the window is destroyed first, the work is
 * dropped with it.
 */
#include "platform/AfterFirstPaint.h"

#include <QEvent>
#include <QWidget>

namespace {

class FirstPaintWatch final : public QObject {
public:
    FirstPaintWatch(QWidget& window, std::function<void()> work)
        : QObject(&window), m_work(std::move(work)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        // Removed at the first paint, so a second one cannot queue the work again.
        watched->removeEventFilter(this);
        // Queued from the window's own paint: it runs after the children's and the flush.
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_work();
                deleteLater();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void()> m_work;
};

} // namespace

void afterFirstPaint(QWidget& window, std::function<void()> work) {
    new FirstPaintWatch(window, std::move(work));
}
