/*
 * Shares a rectangle between two visible items along one axis, giving both its full extent on the
 * other. The size hints add up the visible items along the axis and take the largest across it;
 * setGeometry() then asks the rule for the first item's extent and limits it so that the second
 * keeps its minimum where there is room. Hidden items count nowhere, so a lone visible one gets
 * everything.
 */
#include "kit/FitLayout.h"

#include <algorithm>

FitLayout::FitLayout(Qt::Orientation orientation, QWidget* parent)
    : QLayout(parent), m_orientation(orientation) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

FitLayout::~FitLayout() {
    // The layout owns its items until takeAt() hands one over to the caller.
    for (QLayoutItem* item : m_items)
        delete item;
}

void FitLayout::addItem(QLayoutItem* item) {
    m_items.push_back(item);
}

QLayoutItem* FitLayout::itemAt(int index) const {
    return index >= 0 && index < count() ? m_items[static_cast<std::size_t>(index)] : nullptr;
}

QLayoutItem* FitLayout::takeAt(int index) {
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* item = m_items[static_cast<std::size_t>(index)];
    m_items.erase(m_items.begin() + index);
    return item;
}

int FitLayout::gap() const {
    // spacing() can be negative in Qt, meaning unset; that would make the parts overlap.
    return std::max(0, spacing());
}

// The member pointer lets one sum serve both hints. Side by side, parts of 100 by 50 and 80 by 70
// with no gap give 180 by 70, and the margins are added last.
QSize FitLayout::combined(QSize (QLayoutItem::*size)() const) const {
    int along = 0;
    int across = 0;
    int parts = 0;
    for (const QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize part = (item->*size)();
        const bool horizontal = m_orientation == Qt::Horizontal;
        along += (horizontal ? part.width() : part.height()) + (parts > 0 ? gap() : 0);
        across = std::max(across, horizontal ? part.height() : part.width());
        ++parts;
    }
    const QSize total =
        m_orientation == Qt::Horizontal ? QSize(along, across) : QSize(across, along);
    return total.grownBy(contentsMargins());
}

QSize FitLayout::sizeHint() const {
    return combined(&QLayoutItem::sizeHint);
}

QSize FitLayout::minimumSize() const {
    return combined(&QLayoutItem::minimumSize);
}

void FitLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const QRect space = rect.marginsRemoved(contentsMargins());
    std::vector<QLayoutItem*> shown;
    for (QLayoutItem* item : m_items)
        if (!item->isEmpty())
            shown.push_back(item);
    if (shown.empty())
        return;
    if (shown.size() == 1) {
        shown[0]->setGeometry(space);
        return;
    }
    const bool across = m_orientation == Qt::Horizontal;
    const int whole = across ? space.width() : space.height();
    const QSize restLeast = shown[1]->minimumSize();
    const int room = whole - gap() - (across ? restLeast.width() : restLeast.height());
    // With 500 to share, no gap and a second part needing 200, room is 300, so a rule asking for
    // 400 gets 300. With only 150, room is -50; the inner max keeps the clamp's upper bound from
    // falling below its lower one, and the second part gets all 150. Without a rule the first part
    // asks for half.
    const int first = std::clamp(m_rule ? m_rule(space) : whole / 2, 0, std::max(0, room));
    const int second = std::max(0, whole - first - gap());
    if (across) {
        shown[0]->setGeometry({space.left(), space.top(), first, space.height()});
        shown[1]->setGeometry({space.left() + first + gap(), space.top(), second, space.height()});
    } else {
        shown[0]->setGeometry({space.left(), space.top(), space.width(), first});
        shown[1]->setGeometry({space.left(), space.top() + first + gap(), space.width(), second});
    }
}
