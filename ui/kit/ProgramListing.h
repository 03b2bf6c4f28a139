#pragma once

#include <QColor>
#include <QPlainTextEdit>

// A program's listing as it runs: line numbers in a margin, the current line marked across the
// whole width (yellow; red where the run failed), and the view following that line, since a
// program is usually longer than the window.
class ProgramListing final : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit ProgramListing(QWidget* parent = nullptr);

    // 0 marks no line.
    void setCurrentLine(int line, bool failed);
    int currentLine() const { return m_line; }
    // The current line across the viewport, in its coordinates; empty with none.
    QRect currentLineRect() const;
    // Whether the view keeps the current line in sight; on at first.
    void setFollowing(bool following);
    // The background of the current line, transparent with none.
    QColor currentLineColour() const;
    int numbersWidth() const;
    // How wide the listing is with every line in view at a font of that many pixels.
    int widthAt(int pixels) const;
    int lineHeightAt(int pixels) const;
    // How tall the listing is with every line in view at that font.
    int heightAt(int pixels) const;
    void setPixels(int pixels);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class ListingNumbers;
    void paintNumbers(QPaintEvent* event);

    QWidget* m_numbers;
    int m_line = 0;
    bool m_failed = false;
    bool m_following = true;
};
