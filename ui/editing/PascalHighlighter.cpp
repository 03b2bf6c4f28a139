/*
 * Scans a line once from left to right and picks each token's colour by its first characters. Each
 * branch moves the index past its token, so words inside comments and quoted texts are not looked
 * up. An open comment travels from line to line as the block state: highlightBlock() reads the
 * state of the line before, and commentEnd() sets this line's when no closing mark is found. Qt
 * goes on to the next line when a state changes, so opening a comment recolours the lines below
 * it.
 */
#include "editing/PascalHighlighter.h"

#include "Source.h"

#include <QColor>
#include <QSet>
#include <QTextDocument>

#include <algorithm>

namespace {

// Held in lower case and built at the first call; a word must be lowered before it is looked up,
// which makes the match blind to case.
const QSet<QString>& reservedWords() {
    // The words the lexer reserves, and those of the features it refuses, so that they look
    // reserved where it says they are.
    static const QSet<QString> words = {
        QStringLiteral("and"),      QStringLiteral("array"),  QStringLiteral("begin"),
        QStringLiteral("case"),     QStringLiteral("const"),  QStringLiteral("div"),
        QStringLiteral("do"),       QStringLiteral("downto"), QStringLiteral("else"),
        QStringLiteral("end"),      QStringLiteral("file"),   QStringLiteral("for"),
        QStringLiteral("function"), QStringLiteral("goto"),   QStringLiteral("if"),
        QStringLiteral("in"),       QStringLiteral("label"),  QStringLiteral("mod"),
        QStringLiteral("nil"),      QStringLiteral("not"),    QStringLiteral("of"),
        QStringLiteral("or"),       QStringLiteral("packed"), QStringLiteral("procedure"),
        QStringLiteral("program"),  QStringLiteral("record"), QStringLiteral("repeat"),
        QStringLiteral("set"),      QStringLiteral("shl"),    QStringLiteral("shr"),
        QStringLiteral("string"),   QStringLiteral("then"),   QStringLiteral("to"),
        QStringLiteral("type"),     QStringLiteral("until"),  QStringLiteral("uses"),
        QStringLiteral("var"),      QStringLiteral("while"),  QStringLiteral("with"),
        QStringLiteral("xor"),
    };
    return words;
}

// Only 0 to 9, whereas QChar::isDigit() also takes the digits of other scripts.
bool digit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool hexDigit(QChar c) {
    return digit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Letters of any script count, so a reserved word is not found inside a longer word that has, say,
// Cyrillic letters in it.
bool wordCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

} // namespace

PascalHighlighter::PascalHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

QTextCharFormat PascalHighlighter::format(Kind kind) {
    QTextCharFormat format;
    switch (kind) {
    case Kind::Keyword:
        format.setForeground(QColor(0x00, 0x00, 0x80));
        format.setFontWeight(QFont::Bold);
        break;
    case Kind::Number:
        format.setForeground(QColor(0x80, 0x00, 0x80));
        break;
    case Kind::Text:
        format.setForeground(QColor(0x00, 0x66, 0x00));
        break;
    case Kind::Comment:
        format.setForeground(QColor(0x60, 0x60, 0x60));
        format.setFontItalic(true);
        break;
    }
    return format;
}

// Returns the position just past the closing mark and leaves the state alone, or, when there is
// none, the line's length with `state` set as still open.
int PascalHighlighter::commentEnd(const QString& text, int from, State state,
                                  const QString& close) {
    const int found = text.indexOf(close, from);
    if (found < 0) {
        setCurrentBlockState(state);
        return int(text.size());
    }
    return found + int(close.size());
}

void PascalHighlighter::highlightBlock(const QString& text) {
    // The reader refuses such a line, and a format for each of its words would cost Qt more
    // than the line is worth; a comment open before it stays open after it.
    if (text.size() > pascal::kMostLineLength) {
        // Qt gives -1 for the state before the first line; max() raises it to Plain.
        setCurrentBlockState(std::max(int(Plain), previousBlockState()));
        return;
    }
    // Plain is set first, and only a comment left open changes it, so a state from an earlier pass
    // does not linger.
    setCurrentBlockState(Plain);
    const int size = int(text.size());
    int i = 0;
    const int open = previousBlockState();
    if (open == InBraces || open == InParenStar) {
        // The opening mark was on an earlier line, so the search starts at 0. In "x } begin" the
        // comment ends at 3, and the scan goes on from there to find the keyword.
        const int end = commentEnd(text, 0, State(open),
                                   open == InBraces ? QStringLiteral("}") : QStringLiteral("*)"));
        setFormat(0, end, format(Kind::Comment));
        i = end;
    }
    while (i < size) {
        const QChar c = text[i];
        if (c == u'{') {
            const int end = commentEnd(text, i + 1, InBraces, QStringLiteral("}"));
            setFormat(i, end - i, format(Kind::Comment));
            i = end;
        } else if (c == u'(' && i + 1 < size && text[i + 1] == u'*') {
            // The search starts after both opening characters; otherwise the star in "(*)" would
            // serve to open and to close the comment.
            const int end = commentEnd(text, i + 2, InParenStar, QStringLiteral("*)"));
            setFormat(i, end - i, format(Kind::Comment));
            i = end;
        } else if (c == u'/' && i + 1 < size && text[i + 1] == u'/') {
            setFormat(i, size - i, format(Kind::Comment));
            i = size;
        } else if (c == u'\'') {
            // '' inside quotes is a quote; an unclosed text ends with its line, as the lexer says.
            int end = i + 1;
            // For 'it''s' the doubled quote at 3 and 4 is stepped over, and the quote at 6 ends
            // the text at 7.
            while (end < size) {
                if (text[end] == u'\'') {
                    if (end + 1 < size && text[end + 1] == u'\'') {
                        end += 2;
                        continue;
                    }
                    ++end;
                    break;
                }
                ++end;
            }
            setFormat(i, end - i, format(Kind::Text));
            i = end;
        } else if (digit(c) || (c == u'$' && i + 1 < size && hexDigit(text[i + 1]))) {
            int end = i + 1;
            // The first character chooses the digits: "$1F" is one hexadecimal number, while
            // "3.14" is coloured as two numbers with a plain dot between them.
            while (end < size && (c == u'$' ? hexDigit(text[end]) : digit(text[end])))
                ++end;
            setFormat(i, end - i, format(Kind::Number));
            i = end;
        } else if (wordCharacter(c)) {
            int end = i + 1;
            while (end < size && wordCharacter(text[end]))
                ++end;
            // The whole word is looked up, so "end1" is not coloured for the "end" in it.
            if (reservedWords().contains(text.mid(i, end - i).toLower()))
                setFormat(i, end - i, format(Kind::Keyword));
            i = end;
        } else {
            ++i;
        }
    }
}
