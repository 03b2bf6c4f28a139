#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

// Colours a Pascal program as it is typed: reserved words, numbers, quoted texts and the three
// kinds of comment. A comment in braces or in (* *) goes on across lines: a block's state says
// which one is still open at its end.
class PascalHighlighter : public QSyntaxHighlighter {
    Q_OBJECT

public:
    enum class Kind { Keyword, Number, Text, Comment };
    // The block states: no comment open, or the one that is.
    enum State { Plain = 0, InBraces = 1, InParenStar = 2 };

    explicit PascalHighlighter(QTextDocument* document);

    static QTextCharFormat format(Kind kind);

protected:
    void highlightBlock(const QString& text) override;

private:
    // From `from`, the end of the comment that closes with `close`, and the block's state.
    int commentEnd(const QString& text, int from, State state, const QString& close);
};
