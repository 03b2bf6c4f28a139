#pragma once

#include <QSize>
#include <QString>

class QWidget;

struct Opening {
    QSize size;
    bool maximised = false;

    friend bool operator==(const Opening&, const Opening&) = default;
};

// The size a window opens at on a screen with `room` for it (its frame taken off): the size that
// shows its content best, at least two thirds of the room, maximised where that takes all or
// nearly all of it.
Opening bestOpening(QSize wanted, QSize least, QSize room);

// Opens the window at the size the teacher left it at when it last closed (remembered under
// `key` in the settings), else at bestOpening on its screen; remembers its size when it closes.
void openAtBestSize(QWidget& window, const QString& key, QSize wanted);
