/*
 * Places boxes left to right and starts a new row when the next would pass the right edge. One
 * routine both measures and places, so the height reported for a width is the height the rows
 * take. Boxes keep the size they already have, so it must be set before they are laid out.
 */
#include "kit/FlowBox.h"

#include <algorithm>

FlowBox::FlowBox(int spacing, QWidget* parent) : QWidget(parent), m_spacing(spacing) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void FlowBox::add(QWidget* box) {
    box->setParent(this);
    m_boxes.push_back(box);
    updateGeometry();
}

int FlowBox::layOut(int width, bool place) const {
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    for (QWidget* box : m_boxes) {
        const QSize size = box->size();
        // With width 100, spacing 10 and boxes 40 wide, the third would end at 140 and wraps.
        // Testing x > 0 keeps a box wider than the whole row from leaving an empty row above it.
        if (x > 0 && x + size.width() > width) {
            x = 0;
            y += rowHeight + m_spacing;
            rowHeight = 0;
        }
        if (place)
            box->move(x, y);
        x += size.width() + m_spacing;
        rowHeight = std::max(rowHeight, size.height());
    }
    return y + rowHeight;
}

int FlowBox::heightForWidth(int width) const {
    return layOut(width, false);
}

// The preferred width is that of all the boxes in a single row.
QSize FlowBox::sizeHint() const {
    int width = 0;
    for (QWidget* box : m_boxes)
        width += box->width() + (width > 0 ? m_spacing : 0);
    return {width, heightForWidth(width)};
}

QSize FlowBox::minimumSizeHint() const {
    int widest = 0;
    for (QWidget* box : m_boxes)
        widest = std::max(widest, box->width());
    return {widest, 0};
}

void FlowBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut(width(), true);
}
