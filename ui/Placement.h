#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window's outer frame goes: centred on the whole desktop (all screens together), but
// never left of or above the desktop's top-left corner.
QPoint centredFrameOrigin(const QRect& desktop, const QSize& frame);

// Centres the window when it is first shown, and once more when the window manager's frame is
// known, which on X11 is only after mapping: there by the frame extents the window manager sets
// on the window, elsewhere by Qt's frame geometry. Platforms that ignore positions ignore this too.
void centreOnFirstShow(QWidget* window);
