#pragma once

#include <QEvent>
#include <QObject>
#include <QStringList>

// Counts the paint events an event filter sees; while recording, names what was painted.
class PaintCounter final : public QObject {
public:
    long paints = 0;
    // The widgets painted while recording, by object name (class name when unnamed).
    QStringList painted;
    bool recording = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            if (recording)
                painted << (watched->objectName().isEmpty()
                                ? QString::fromLatin1(watched->metaObject()->className())
                                : watched->objectName());
        }
        return false;
    }
};
