#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <compare>
#include <cstdint>

class QWidget;

// Where a window's outer frame goes: centred on the whole desktop (all screens together), but
// never left of or above the desktop's top-left corner.
QPoint centredFrameOrigin(const QRect& desktop, const QSize& frame);

// Centres the window when it is first shown, and once more when the window manager's frame is
// known, which on X11 is only after mapping: there by the frame extents the window manager sets
// on the window, elsewhere by Qt's frame geometry. Platforms that ignore positions ignore this too.
void centreOnFirstShow(QWidget* window);

// What a side window is placed among, in global coordinates; windows as their frames.
struct SideWindowScene {
    // The screen's available area.
    QRect available;
    QRect main;
    // The parts of the main window a class watches, as its view says: its cells, variables,
    // current line, screen and buttons.
    QList<QRect> watched;
    // The other side windows open.
    QList<QRect> others;
};

// What a side window's frame covers, the worse first: a part half hidden is as lost as a hidden
// one.
struct SideWindowCover {
    // How many of the watched parts it touches.
    int watched = 0;
    std::int64_t watchedArea = 0;
    std::int64_t othersArea = 0;
    std::int64_t mainArea = 0;
    friend auto operator<=>(const SideWindowCover&, const SideWindowCover&) = default;
};

SideWindowCover coverOf(const SideWindowScene& scene, const QRect& frame);

// Where a side window's frame of `frame` goes within the available area: where it covers the
// least (by SideWindowCover's order), so none of the watched parts when there is room for that
// anywhere; of such places, the nearest to the main window's right side.
QPoint sideWindowOrigin(const SideWindowScene& scene, const QSize& frame);

// The scene of `main` as it is on its screen, for a side window `window` about to be placed.
SideWindowScene sideWindowScene(const QWidget& main, const QWidget* window = nullptr);

// The window manager's frame around `window`: its own once known, else, as a first guess, that of
// the window it belongs to.
QMargins expectedFrameMargins(const QWidget& window);

// Places a side window of `main` by the rule above, by its size as it is, no larger than the
// available area. Before the window is first shown: a window manager takes a position given later
// than that as a move, and one given while showing not at all.
void placeSideWindow(QWidget& window, const QWidget& main);

// After the window has grown: back inside the available area, moved as little as need be.
void keepOnScreen(QWidget& window);

// A side window to arrange, as its frame: the size it has and the least it can be given.
struct ArrangedSize {
    QSize preferred;
    QSize minimum;
};

struct Arrangement {
    QRect main;
    // In the order the sizes were given.
    QList<QRect> sides;
    // Whether every window has a place of its own, covering no other.
    bool apart = false;
};

// The main window's frame at the available area's top-left corner, its size kept; the side
// windows beside it and below it, each no larger than it is and no smaller than its least, side
// by side so that none covers another where there is room for that. Without room, each still
// lies inside the area as far as its size allows.
Arrangement arrangeSideBySide(const QRect& available, const QSize& main,
                              const QList<ArrangedSize>& sides);

// Of windows placed by placeSideWindow, the order they were first placed in, from 1; 0 for
// every other window.
int sideWindowOrder(const QWidget& window);
