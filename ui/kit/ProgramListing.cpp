/*
 * Shows a program's text read-only, with a strip of line numbers beside it and one line marked as
 * current. The strip is a child widget laid over the viewport's left margin; it asks the listing
 * for its width and hands its painting back to it. setCurrentLine() keeps the line and its failure
 * flag, which the colour, the rectangle and the scrolling then read. widthAt(), heightAt() and
 * lineHeightAt() measure at a font size not yet applied, so that a caller can choose one before
 * calling setPixels().
 */
#include "kit/ProgramListing.h"

#include "kit/Legibility.h"
#include "kit/MarkColours.h"
#include "platform/Look.h"

#include <algorithm>
#include <cmath>

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

class ListingNumbers final : public QWidget {
public:
    explicit ListingNumbers(ProgramListing* listing) : QWidget(listing), m_listing(listing) {}
    QSize sizeHint() const override { return {m_listing->numbersWidth(), 0}; }

protected:
    // The block geometry this needs is protected in QPlainTextEdit, so the listing does the
    // painting.
    void paintEvent(QPaintEvent* event) override { m_listing->paintNumbers(event); }

private:
    ProgramListing* m_listing;
};

namespace {

constexpr QColor kFailedLine{0xFF, 0x40, 0x40};

} // namespace

ProgramListing::ProgramListing(QWidget* parent)
    : QPlainTextEdit(parent), m_numbers(new ListingNumbers(this)) {
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QPlainTextEdit::blockCountChanged, this,
            [this] { setViewportMargins(numbersWidth(), 0, 0, 0); });
    // A scroll shifts the strip's pixels by the same distance as the text; otherwise only the rows
    // of the changed rectangle are painted again.
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
        if (dy != 0)
            m_numbers->scroll(0, dy);
        else
            m_numbers->update(0, rect.y(), m_numbers->width(), rect.height());
    });
    setViewportMargins(numbersWidth(), 0, 0, 0);
}

// Room for the digits of the last line's number, at least two, and 8 pixels: 7 lines and 99 lines
// get the same width, 100 lines a third digit.
int ProgramListing::numbersWidth() const {
    const int digits = static_cast<int>(QString::number(std::max(1, blockCount())).size());
    return 8 + fontMetrics().horizontalAdvance(u'9') * std::max(2, digits);
}

// Measures every line with a copy of the font, leaving the listing's own alone; the cost grows
// with the program's length.
int ProgramListing::widthAt(int pixels) const {
    QFont at = font();
    at.setPixelSize(pixels);
    const QFontMetrics metrics(at);
    const int digits = static_cast<int>(QString::number(std::max(1, blockCount())).size());
    int longest = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        longest = std::max(longest, metrics.horizontalAdvance(block.text()));
    // The numbers' margin, the text's own margins, the frame and a scroll bar.
    return 8 + metrics.horizontalAdvance(u'9') * std::max(2, digits) + longest +
           2 * static_cast<int>(document()->documentMargin()) + 2 * frameWidth() +
           verticalScrollBar()->sizeHint().width() + 4;
}

int ProgramListing::lineHeightAt(int pixels) const {
    QFont at = font();
    at.setPixelSize(pixels);
    // A plain text block is as tall as its font, without the leading, rounded up.
    return static_cast<int>(std::ceil(QFontMetricsF(at).height()));
}

// Wrapping is off, so each block is one line. 30 lines of 24 pixels with a margin of 4 and a frame
// of 1 make 720 + 8 + 2 + 1 = 731.
int ProgramListing::heightAt(int pixels) const {
    return std::max(1, blockCount()) * lineHeightAt(pixels) +
           2 * static_cast<int>(document()->documentMargin()) + 2 * frameWidth() + 1;
}

void ProgramListing::setPixels(int pixels) {
    if (font().pixelSize() == pixels)
        return;
    QFont at = font();
    at.setPixelSize(pixels);
    setFont(at);
}

void ProgramListing::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() != QEvent::FontChange)
        return;
    // The digits' width changes with the font, and a font change need not bring a resize event, so
    // margin and strip are set here too.
    setViewportMargins(numbersWidth(), 0, 0, 0);
    const QRect area = contentsRect();
    m_numbers->setGeometry(area.left(), area.top(), numbersWidth(), area.height());
    if (m_line > 0)
        ensureCursorVisible();
}

void ProgramListing::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    const QRect area = contentsRect();
    setViewportMargins(numbersWidth(), 0, 0, 0);
    m_numbers->setGeometry(area.left(), area.top(), numbersWidth(), area.height());
    // A new size or font moves the lines: the current one stays in view.
    if (m_line > 0)
        ensureCursorVisible();
}

void ProgramListing::paintNumbers(QPaintEvent* event) {
    QPainter painter(m_numbers);
    painter.fillRect(event->rect(), resolveColour(clBtnFace, palette()));
    painter.setPen(headingColour(resolveColour(clBtnFace, palette())));
    painter.setFont(font());
    QTextBlock block = firstVisibleBlock();
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    // Blocks above the rectangle are stepped over without drawing, as their heights are needed to
    // keep `top` right; the walk ends below it.
    while (block.isValid() && top <= event->rect().bottom()) {
        const int height = qRound(blockBoundingRect(block).height());
        if (block.isVisible() && top + height >= event->rect().top())
            painter.drawText(0, top, m_numbers->width() - 4, height, Qt::AlignRight | Qt::AlignTop,
                             QString::number(block.blockNumber() + 1));
        block = block.next();
        top += height;
    }
}

QColor ProgramListing::currentLineColour() const {
    if (m_line == 0)
        return Qt::transparent;
    return m_failed ? kFailedLine : resolveColour(lineColour(Mark::Assigned), palette());
}

QRect ProgramListing::currentLineRect() const {
    if (m_line == 0)
        return {};
    // Lines count from 1, blocks from 0.
    const QRectF line = blockBoundingGeometry(document()->findBlockByNumber(m_line - 1))
                            .translated(contentOffset());
    return QRect(0, qRound(line.top()), viewport()->width(), qRound(line.height()));
}

void ProgramListing::setCurrentLine(int line, bool failed) {
    // A line outside the text marks nothing: of 10 lines, 11 and -1 both become 0.
    if (line < 0 || line > blockCount())
        line = 0;
    // The same line with another `failed` goes on, as its colour changes.
    if (line == m_line && failed == m_failed)
        return;
    // Both are set before currentLineColour() is called below, since it reads them.
    m_line = line;
    m_failed = failed;
    QList<QTextEdit::ExtraSelection> selections;
    if (line > 0) {
        QTextEdit::ExtraSelection selection;
        selection.format.setBackground(currentLineColour());
        selection.format.setProperty(QTextFormat::FullWidthSelection, true);
        selection.cursor = QTextCursor(document()->findBlockByNumber(line - 1));
        selections << selection;
        // Moving the cursor scrolls to it.
        if (m_following) {
            setTextCursor(selection.cursor);
            ensureCursorVisible();
        }
    }
    // With no line the list is empty, which clears the old mark.
    setExtraSelections(selections);
}

void ProgramListing::setFollowing(bool following) {
    m_following = following;
    // Turned on again, the view catches up at once with a line marked while it was off.
    if (following && m_line > 0) {
        setTextCursor(QTextCursor(document()->findBlockByNumber(m_line - 1)));
        ensureCursorVisible();
    }
}
