#pragma once

#include <QWidget>

#include <vector>

class QLabel;
class QScrollArea;

// The boxes of a program's state sized to the space they are given: every cell and variable box
// as large as the space lets them be, from kLeastCell to kMostCell pixels (times the zoom), an
// array of up to kOneRow cells in a single row wherever that fits, so that the class sees the
// whole state at once and reads it from the back of the room.
class StateView final : public QWidget {
    Q_OBJECT

public:
    // A two-digit value still read from the back of a classroom on a 1024-pixel projector.
    static constexpr int kLeastCell = 28;
    static constexpr int kMostCell = 128;
    static constexpr int kOneRow = 20;

    struct Cell {
        QLabel* value;
        QLabel* index;
    };

    explicit StateView(QWidget* parent = nullptr);

    // The panel holds the heading, the cells' values and indices and the note (may be null).
    void addArray(QWidget* panel, QLabel* heading, std::vector<Cell> cells, QLabel* note);
    // A variable's box holding its heading and value; `cells` wide for values longer than digits.
    void addScalar(QWidget* box, QLabel* heading, QLabel* value, int cells = 1);
    void addNote(QLabel* note);

    void setZoom(double zoom);
    // The largest cell that lets the state fit the space, one row an array where it can be;
    // the least one when nothing fits, and the state then scrolls.
    int fit(int width, int height) const;
    int heightFor(int width, int cell) const;
    // How wide the state is with every array of up to kOneRow cells in one row of `cell`s.
    int oneRowWidth(int cell) const;
    int leastCell() const;
    int mostCell() const;
    // Sizes and places every box for cells of that size.
    void setCell(int cell);
    int cell() const { return m_cell; }

    // The value in the largest digits its box holds.
    static void showValue(QLabel* label, const QString& text);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return heightFor(width, m_cell); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Array {
        QWidget* panel;
        QLabel* heading;
        std::vector<Cell> cells;
        QLabel* note;
    };
    struct Scalar {
        QWidget* box;
        QLabel* heading;
        QLabel* value;
        int cells;
    };
    // The state's height at this width and cell; placed so when `place`.
    int layOut(int width, int cell, bool place) const;
    bool inOneRow(int width, int cell) const;

    std::vector<Array> m_arrays;
    std::vector<Scalar> m_scalars;
    std::vector<QLabel*> m_notes;
    double m_zoom = 1.0;
    int m_cell = kLeastCell;
};

// Scrolls the area so that all the boxes show together where they fit, else the first of them.
void showTogether(QScrollArea& area, const std::vector<QWidget*>& boxes);
