#pragma once

#include <QWidget>

#include <vector>

// Boxes of fixed sizes in rows, as many to a row as the width holds, so that a long array wraps
// instead of running off the window.
class FlowBox final : public QWidget {
    Q_OBJECT

public:
    explicit FlowBox(int spacing, QWidget* parent = nullptr);

    // The box becomes a child of the flow.
    void add(QWidget* box);
    const std::vector<QWidget*>& boxes() const { return m_boxes; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The height the boxes need at this width; placed there when `place`.
    int layOut(int width, bool place) const;

    std::vector<QWidget*> m_boxes;
    int m_spacing;
};
