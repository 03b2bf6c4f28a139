/*
 * Lays out a run's state by hand: panels of array cells one below another, then scalar boxes in
 * rows that wrap, then notes. layOut() both measures and places in a single walk, so the height
 * from heightFor() matches the real positions for the same width and cell. A caller gets a cell
 * size from fit() and hands it to setCell(), and resizes reuse it until the next one. showValue()
 * fits a value's font to its label, and layOut() calls it again when that label's size changes.
 */
#include "kit/StateView.h"

#include "platform/Fonts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPad = 6;
constexpr int kPanelGap = 6;
constexpr int kBoxGap = 4;
constexpr int kLeastValuePixels = 8;

// Three tenths of the cell, within 16 to 26 pixels: a cell of 72 gives 21.6, rounded to 22, and
// one of 40 gives 12, raised to 16.
int headingPixels(int cell) {
    return std::clamp(static_cast<int>(std::lround(cell * 0.3)), 16, 26);
}

int indexPixels(int cell) {
    return std::clamp(static_cast<int>(std::lround(cell * 0.28)), 14, 24);
}

int cellGap(int cell) {
    return std::clamp(cell / 10, 3, 8);
}

int lineHeight(int pixels) {
    return QFontMetrics(tahoma(pixels)).height();
}

int textWidth(const QLabel* label, int pixels) {
    return QFontMetrics(tahoma(pixels)).horizontalAdvance(label->text()) + 4;
}

// The last cell needs no gap after it, so one gap is added to the room before dividing: a width of
// 300 with cells of 40 and a gap of 4 gives (300 - 12 + 4) / 44 = 6. At least 1, as layOut()
// divides by the result.
int perRow(int width, int cell) {
    const int gap = cellGap(cell);
    return std::max(1, (width - 2 * kPad + gap) / (cell + gap));
}

} // namespace

StateView::StateView(QWidget* parent) : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Only the panel is given a new parent. layOut() places the heading, cells and note in the panel's
// coordinates, so they have to be its children already. `note` may be null.
void StateView::addArray(QWidget* panel, QLabel* heading, std::vector<Cell> cells, QLabel* note) {
    panel->setParent(this);
    m_arrays.push_back({panel, heading, std::move(cells), note});
    updateGeometry();
}

void StateView::addScalar(QWidget* box, QLabel* heading, QLabel* value, int cells) {
    box->setParent(this);
    m_scalars.push_back({box, heading, value, std::max(1, cells)});
    updateGeometry();
}

void StateView::addNote(QLabel* note) {
    note->setParent(this);
    m_notes.push_back(note);
    updateGeometry();
}

// Only keeps the factor: the boxes stay as they are until a new fit() result reaches setCell().
void StateView::setZoom(double zoom) {
    m_zoom = zoom;
}

int StateView::leastCell() const {
    return std::max(8, static_cast<int>(std::lround(kLeastCell * m_zoom)));
}

int StateView::mostCell() const {
    return std::max(leastCell(), static_cast<int>(std::lround(kMostCell * m_zoom)));
}

// Arrays of more than kOneRow cells are passed over, so they never keep the others from a larger
// size.
bool StateView::inOneRow(int width, int cell) const {
    for (const Array& array : m_arrays) {
        const int cells = static_cast<int>(array.cells.size());
        if (cells <= kOneRow && perRow(width, cell) < cells)
            return false;
    }
    return true;
}

int StateView::fit(int width, int height) const {
    // Fitted as at no zoom, then zoomed: zooming in makes the boxes larger than the space, as
    // an editor's text, and the state then scrolls.
    const auto zoomed = [this](int cell) {
        return std::max(8, static_cast<int>(std::lround(cell * m_zoom)));
    };
    const auto fitsAt = [&](int cell, bool oneRow) {
        return (!oneRow || inOneRow(width, cell)) && heightFor(width, cell) <= height;
    };
    // Sizes are tried from the largest down, twice. The first pass takes only those that keep the
    // short arrays in one row, even if a larger one would fit wrapped; the second lets them wrap.
    // If nothing fits, the least size is used and the state is taller than `height`.
    for (const bool oneRow : {true, false})
        for (int cell = kMostCell; cell >= kLeastCell; --cell)
            if (fitsAt(cell, oneRow))
                return zoomed(cell);
    return zoomed(kLeastCell);
}

int StateView::heightFor(int width, int cell) const {
    return layOut(width, cell, false);
}

int StateView::oneRowWidth(int cell) const {
    const int gap = cellGap(cell);
    int widest = 0;
    for (const Array& array : m_arrays) {
        const int cells = std::min(static_cast<int>(array.cells.size()), kOneRow);
        // The product counts a gap after the last cell, which is taken off again: 5 cells of 40
        // with a gap of 4 need 12 + 220 - 4 = 228.
        widest = std::max(widest, 2 * kPad + cells * (cell + gap) - gap);
    }
    return widest;
}

void StateView::setCell(int cell) {
    if (cell != m_cell) {
        m_cell = cell;
        updateGeometry();
    }
    // Done for an unchanged size too, so that boxes added since are placed.
    layOut(width(), m_cell, true);
}

// Returns the height used. With `place` false it only adds up; with it true it also sets the
// children's fonts and geometry. Whatever moves `inner`, `x` or `y` on has to stay outside the
// `place` branches, or measured and real heights would part.
int StateView::layOut(int width, int cell, bool place) const {
    const int headingPx = headingPixels(cell);
    const int indexPx = indexPixels(cell);
    const int headingHeight = lineHeight(headingPx);
    const int indexHeight = lineHeight(indexPx);
    const int gap = cellGap(cell);
    const auto fontTo = [](QLabel* label, int pixels) {
        if (label->font().pixelSize() != pixels)
            label->setFont(tahoma(pixels));
    };
    // The font of a value depends on its box, so a new size has the present text fitted again.
    const auto sizeTo = [](QLabel* value, int w, int h) {
        if (value->size() != QSize(w, h)) {
            value->setFixedSize(w, h);
            showValue(value, value->text());
        }
    };
    int y = 0;
    int parts = 0;
    for (const Array& array : m_arrays) {
        const int across = perRow(width, cell);
        const int count = static_cast<int>(array.cells.size());
        // Rounded up: 10 cells, 6 across, take 2 rows; an empty array takes none.
        const int rows = (count + across - 1) / across;
        // Counted from the panel's top, while `y` counts from the view's.
        int inner = 1;
        if (place) {
            fontTo(array.heading, headingPx);
            array.heading->setGeometry(kPad, inner, textWidth(array.heading, headingPx),
                                       headingHeight);
        }
        inner += headingHeight + 2;
        for (int i = 0; i < count && place; ++i) {
            const int x = kPad + (i % across) * (cell + gap);
            const int top = inner + (i / across) * (cell + 2 + indexHeight + gap);
            const Cell& box = array.cells[static_cast<std::size_t>(i)];
            sizeTo(box.value, cell, cell);
            box.value->move(x, top);
            fontTo(box.index, indexPx);
            box.index->setGeometry(x, top + cell + 2, cell, indexHeight);
        }
        inner += rows * (cell + 2 + indexHeight) + std::max(0, rows - 1) * gap;
        if (array.note) {
            if (place) {
                fontTo(array.note, headingPx);
                array.note->setGeometry(kPad, inner + 4, width - 2 * kPad, headingHeight);
            }
            inner += 4 + headingHeight;
        }
        inner += kPad;
        if (place)
            array.panel->setGeometry(0, y, width, inner);
        y += inner + kPanelGap;
        ++parts;
    }
    int x = 0;
    int rowTop = y;
    const int boxHeight = 2 + headingHeight + 2 + cell + 4;
    for (const Scalar& scalar : m_scalars) {
        const int boxWidth =
            std::max(scalar.cells * cell, textWidth(scalar.heading, headingPx)) + 8;
        // A row wraps only once it holds a box, so one wider than the view leaves no empty row
        // above it.
        if (x > 0 && x + boxWidth > width) {
            x = 0;
            rowTop += boxHeight + kBoxGap;
        }
        if (place) {
            fontTo(scalar.heading, headingPx);
            scalar.heading->setGeometry(4, 2, boxWidth - 8, headingHeight);
            sizeTo(scalar.value, boxWidth - 8, cell);
            scalar.value->move(4, 2 + headingHeight + 2);
            scalar.box->setGeometry(x, rowTop, boxWidth, boxHeight);
        }
        x += boxWidth + kBoxGap;
    }
    if (!m_scalars.empty()) {
        y = rowTop + boxHeight + kPanelGap;
        ++parts;
    }
    for (QLabel* note : m_notes) {
        if (place) {
            fontTo(note, headingPx);
            note->setGeometry(0, y, width, headingHeight);
        }
        y += headingHeight + kPanelGap;
        ++parts;
    }
    // Each part left a gap below it, and the last one is taken off.
    return parts > 0 ? y - kPanelGap : 0;
}

QSize StateView::sizeHint() const {
    // With no arrays oneRowWidth() is 0; two cells' width then gives the scalars room.
    const int width = std::max(oneRowWidth(m_cell), 2 * m_cell);
    return {width, heightFor(width, m_cell)};
}

QSize StateView::minimumSizeHint() const {
    // One cell and its padding are enough for arrays, as their rows wrap down to a single cell.
    return {oneRowWidth(leastCell()) > 0 ? 2 * kPad + leastCell() : leastCell(), 0};
}

void StateView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut(width(), m_cell, true);
}

// Tries fonts from 79% of the label's height downwards until the text fits the width less 4
// pixels; a height of 72 starts at 57. The label needs its size beforehand. At kLeastValuePixels
// the text is set even if too wide.
void StateView::showValue(QLabel* label, const QString& text) {
    const int most =
        std::max(kLeastValuePixels, static_cast<int>(std::lround(label->height() * 0.79)));
    int pixels = most;
    while (pixels > kLeastValuePixels &&
           QFontMetrics(tahoma(pixels)).horizontalAdvance(text) > label->width() - 4)
        --pixels;
    if (label->font().pixelSize() != pixels)
        label->setFont(tahoma(pixels));
    label->setText(text);
}

// Scrolls vertically, and only as far as brings the boxes into view.
void showTogether(QScrollArea& area, const std::vector<QWidget*>& boxes) {
    QWidget* content = area.widget();
    if (boxes.empty() || !content)
        return;
    QRect together;
    for (QWidget* box : boxes)
        together |= QRect(box->mapTo(content, QPoint(0, 0)), box->size());
    QScrollBar* bar = area.verticalScrollBar();
    const int seen = area.viewport()->height();
    // Too tall to be seen at once: the first box alone is followed, so the order of `boxes`
    // matters.
    if (together.height() > seen)
        together = QRect(boxes.front()->mapTo(content, QPoint(0, 0)), boxes.front()->size());
    // QRect's bottom is the last row inside, hence the + 1 below: a box over rows 300 to 349, in a
    // view 200 high scrolled to the top, sets the bar to 150.
    if (together.top() < bar->value())
        bar->setValue(together.top());
    else if (together.bottom() >= bar->value() + seen)
        bar->setValue(together.bottom() + 1 - seen);
}
