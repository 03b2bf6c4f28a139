// Ends a Qt Widgets program at its first frame, so that callgrind counts the start-up of the
// program's own binary, linked as it is shipped:
//   LD_PRELOAD=bench/bench_first_frame_exit.so PROGRAM [ARGS]
// The first paint of any window ends the process, as bench_first_paint does: from a call queued
// by that paint, so after its children's paint and the flush, with no teardown.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdlib>

namespace {

class FirstFrameExit final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this, [] { std::_Exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }
};

// Run by every application object as it is made; one made and dropped takes its filter along.
void watch() {
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new FirstFrameExit(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watch)
