#pragma once

#include <QLayout>

#include <functional>
#include <vector>

// Two parts side by side or one above the other, where the first takes what a rule gives it for
// the whole space (a listing as wide as its lines, the state as tall as its boxes) and the second
// the rest: box layouts share by fixed stretch factors, which leave space empty or cut.
class FitLayout final : public QLayout {
public:
    // The first part's width (Horizontal) or height (Vertical) in the given space.
    using Rule = std::function<int(const QRect& space)>;

    FitLayout(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~FitLayout() override;

    // The first widget added takes the rule's extent, the second the rest.
    void setRule(Rule rule) { m_rule = std::move(rule); }

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(m_items.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }
    void setGeometry(const QRect& rect) override;

private:
    int gap() const;
    QSize combined(QSize (QLayoutItem::*size)() const) const;

    Qt::Orientation m_orientation;
    Rule m_rule;
    std::vector<QLayoutItem*> m_items;
};
