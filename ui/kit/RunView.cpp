/*
 * Maps a widget's rectangle into its window's coordinates, cut to a viewport when one is given.
 */
#include "kit/RunView.h"

QRect RunView::rectIn(const QWidget& window, const QWidget& part, const QWidget* shownIn) {
    const QRect rect(part.mapTo(&window, QPoint(0, 0)), part.size());
    if (!shownIn)
        return rect;
    // A part scrolled wholly out of sight gives an empty rectangle.
    return rect.intersected(QRect(shownIn->mapTo(&window, QPoint(0, 0)), shownIn->size()));
}
