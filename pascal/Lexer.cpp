/*
 * Splits source text into tokens with their positions, and names tokens and operators for
 * messages. Lexer::run skips blanks and comments, then next picks a reader by the first character:
 * a word, number, text or the symbol table. They share one cursor, m_at, which advance moves along
 * with the line and column. A failure is recorded in m_error and m_failed, which run checks after
 * each step. Each token's text views the source or a symbol's static spelling, so the source must
 * outlive the tokens.
 */
#include "Lexer.h"

#include <array>
#include <limits>
#include <string_view>
#include <utility>

namespace pascal {

namespace {

struct Word {
    std::string_view text;
    Tok kind;
};

// Spelled in lower case because next compares them with a token's lower-case key; spelling
// searches the same table the other way, from kind to text.
constexpr std::array<Word, 40> kWords{{
    {"and", Tok::And},
    {"array", Tok::Array},
    {"begin", Tok::Begin},
    {"case", Tok::Case},
    {"const", Tok::Const},
    {"div", Tok::Div},
    {"do", Tok::Do},
    {"downto", Tok::Downto},
    {"else", Tok::Else},
    {"end", Tok::End},
    {"file", Tok::File},
    {"for", Tok::For},
    {"function", Tok::Function},
    {"goto", Tok::Goto},
    {"if", Tok::If},
    {"in", Tok::In},
    {"label", Tok::Label},
    {"mod", Tok::Mod},
    {"nil", Tok::Nil},
    {"not", Tok::Not},
    {"of", Tok::Of},
    {"or", Tok::Or},
    {"packed", Tok::Packed},
    {"procedure", Tok::Procedure},
    {"program", Tok::Program},
    {"record", Tok::Record},
    {"repeat", Tok::Repeat},
    {"set", Tok::Set},
    {"shl", Tok::Shl},
    {"shr", Tok::Shr},
    {"string", Tok::StringWord},
    {"then", Tok::Then},
    {"to", Tok::To},
    {"type", Tok::Type},
    {"until", Tok::Until},
    {"uses", Tok::Uses},
    {"var", Tok::Var},
    {"while", Tok::While},
    {"with", Tok::With},
    {"xor", Tok::Xor},
}};

struct Symbol {
    std::string_view text;
    Tok kind;
};

// Longer symbols first, so that ':=' is not read as ':' then '='.
constexpr std::array<Symbol, 22> kSymbols{{
    {":=", Tok::Assign},     {"<>", Tok::NotEqual},
    {"<=", Tok::LessEqual},  {">=", Tok::GreaterEqual},
    {"..", Tok::DotDot},     {"+", Tok::Plus},
    {"-", Tok::Minus},       {"*", Tok::Star},
    {"/", Tok::Slash},       {"=", Tok::Equal},
    {"<", Tok::Less},        {">", Tok::Greater},
    {"(", Tok::LeftParen},   {")", Tok::RightParen},
    {"[", Tok::LeftBracket}, {"]", Tok::RightBracket},
    {";", Tok::Semicolon},   {":", Tok::Colon},
    {",", Tok::Comma},       {".", Tok::Dot},
    {"^", Tok::Caret},       {"@", Tok::At},
}};

// Changes ASCII letters only, so the bytes of a UTF-8 character pass through as they are.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool digit(char c) {
    return c >= '0' && c <= '9';
}

class Lexer {
public:
    explicit Lexer(const std::string& text) : m_text(text) {}

    Lexing run() {
        Lexing result;
        while (true) {
            // Comes before the test for the end, so blanks or a comment at the end of the text
            // never reach next, which needs a character to read.
            skipBlanks();
            if (m_failed) {
                // The tokens read before the error stay in the result, without an EndOfFile after
                // them.
                result.error = m_error;
                return result;
            }
            if (m_at >= m_text.size())
                break;
            Token token = next();
            if (m_failed) {
                result.error = m_error;
                return result;
            }
            m_lastLine = m_line;
            m_lastColumn = m_column;
            m_lastEnd = m_at;
            result.tokens.push_back(std::move(token));
        }
        Token end;
        end.kind = Tok::EndOfFile;
        end.line = m_lastLine;
        end.column = m_lastColumn;
        end.begin = end.end = m_lastEnd;
        result.tokens.push_back(end);
        return result;
    }

private:
    // Past the end it gives '\0', which is no letter, digit, quote or sign, so the loops that read
    // words and numbers stop there without a test of their own.
    char peek(std::size_t ahead = 0) const {
        return m_at + ahead < m_text.size() ? m_text[m_at + ahead] : '\0';
    }

    // Needs m_at inside the text. UTF-8 continuation bytes, 10xxxxxx, leave the column alone, so a
    // two-byte Russian letter counts as one column.
    void advance() {
        const char c = m_text[m_at++];
        if (c == '\n') {
            ++m_line;
            m_column = 1;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++m_column;
        }
    }

    // Only records the error: the caller has to return by itself, and run then drops the
    // unfinished token.
    void fail(Code code, std::vector<std::string> args, int line, int column) {
        m_error = Message{code, std::move(args), line, column};
        m_failed = true;
    }

    void skipBlanks() {
        while (m_at < m_text.size()) {
            const char c = peek();
            if (c == ' ' || c == '\t' || c == '\n' || c == '\f') {
                advance();
            } else if (c == '/' && peek(1) == '/') {
                // The newline is left for the outer loop, where advance counts the line.
                while (m_at < m_text.size() && peek() != '\n')
                    advance();
            } else if (c == '{' || (c == '(' && peek(1) == '*')) {
                const bool brace = c == '{';
                // Where the comment opens, since an unterminated one is noticed only at the end of
                // the text.
                const int line = m_line;
                const int column = m_column;
                advance();
                // Both characters of the opening are passed before the search for the end, so in
                // "(*)" the star is not used twice and the comment stays open.
                if (!brace)
                    advance();
                // Free Pascal nests comments of one kind: { a { b } c } is one comment.
                int depth = 1;
                while (depth > 0) {
                    if (m_at >= m_text.size()) {
                        fail(Code::UnterminatedComment, {brace ? "}" : "*)"}, line, column);
                        return;
                    }
                    // Marks of the other kind are plain text here: "{ (* }" ends at its brace.
                    if (brace ? peek() == '{' : peek() == '(' && peek(1) == '*') {
                        ++depth;
                        advance();
                        if (!brace)
                            advance();
                    } else if (brace ? peek() == '}' : peek() == '*' && peek(1) == ')') {
                        --depth;
                        advance();
                        if (!brace)
                            advance();
                    } else {
                        advance();
                    }
                }
            } else {
                return;
            }
        }
    }

    Token next() {
        Token token;
        token.line = m_line;
        token.column = m_column;
        token.begin = m_at;
        const char c = peek();
        if (letter(c)) {
            while (letter(peek()) || digit(peek()))
                advance();
            // text keeps the spelling of the source and key the lower-case form, so BEGIN and
            // begin find the same reserved word.
            token.text = std::string_view(m_text).substr(token.begin, m_at - token.begin);
            for (const char ch : token.text)
                token.key += lower(ch);
            token.kind = Tok::Identifier;
            for (const Word& word : kWords)
                if (!word.text.empty() && word.text == token.key)
                    token.kind = word.kind;
        } else if (digit(c) || c == '$' || ((c == '%' || c == '&') && digit(peek(1)))) {
            number(token);
        } else if (c == '\'' || c == '#') {
            text(token);
        } else {
            for (const Symbol& symbol : kSymbols) {
                // compare shortens its range at the end of the text, so a last ':' is simply
                // unequal to ':=' and is matched later as ':'.
                if (m_text.compare(m_at, symbol.text.size(), symbol.text) == 0) {
                    token.kind = symbol.kind;
                    for (std::size_t i = 0; i < symbol.text.size(); ++i)
                        advance();
                    token.text = symbol.text;
                    token.end = m_at;
                    return token;
                }
            }
            std::size_t length = 1;
            const auto b = static_cast<unsigned char>(c);
            // The lead byte tells how many bytes the character has, so the message quotes all of
            // it and not a broken piece.
            if (b >= 0xC0)
                length = b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
            // Cyrillic letters are U+0400..U+04FF, led by 0xD0..0xD3.
            const bool cyrillic = b >= 0xD0 && b <= 0xD3;
            fail(cyrillic ? Code::NonLatinLetter : Code::UnexpectedCharacter,
                 {"'" + m_text.substr(m_at, length) + "'"}, m_line, m_column);
        }
        token.end = m_at;
        return token;
    }

    void number(Token& token) {
        // $ hexadecimal, % binary, & octal, as Free Pascal reads them.
        int base = 10;
        if (peek() == '$')
            base = 16;
        else if (peek() == '%')
            base = 2;
        else if (peek() == '&')
            base = 8;
        if (base != 10)
            advance();
        // The digit's value, or -1 when the base has no such digit; 99 is above every base, so
        // other characters fail the same comparison.
        const auto valueOf = [&](char ch) {
            ch = lower(ch);
            const int d = digit(ch) ? ch - '0' : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10 : 99;
            return d < base ? d : -1;
        };
        // A prefix needs at least one digit of its base: "%2" passes the test in next but is
        // refused here.
        if (base != 10 && valueOf(peek()) < 0) {
            fail(Code::UnexpectedCharacter, {"'" + std::string(1, m_text[token.begin]) + "'"},
                 token.line, token.column);
            return;
        }
        std::uint64_t value = 0;
        bool large = false;
        constexpr auto kLargest =
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        while (valueOf(peek()) >= 0) {
            const auto d = static_cast<std::uint64_t>(valueOf(peek()));
            // Tests before multiplying, so value never overflows. With value 922337203685477580, a
            // next digit 7 still fits the int64 maximum, while 8 lowers the limit to
            // 922337203685477579 and sets large. The loop then goes on, so the message shows the
            // whole number.
            if (value > (kLargest - d) / static_cast<std::uint64_t>(base))
                large = true;
            else
                value = value * static_cast<std::uint64_t>(base) + d;
            advance();
        }
        token.kind = Tok::Integer;
        // The point counts only before a digit, so 1..10 is read as 1, '..' and 10.
        if (base == 10 && peek() == '.' && digit(peek(1))) {
            token.kind = Tok::Real;
            advance();
            while (digit(peek()))
                advance();
        }
        // Without a digit, or a sign and a digit, after it the e is left for the next token.
        if (base == 10 && (peek() == 'e' || peek() == 'E') &&
            (digit(peek(1)) || ((peek(1) == '+' || peek(1) == '-') && digit(peek(2))))) {
            token.kind = Tok::Real;
            advance();
            // Passes the sign or the first digit, whichever the condition found.
            advance();
            while (digit(peek()))
                advance();
        }
        token.text = std::string_view(m_text).substr(token.begin, m_at - token.begin);
        token.value = static_cast<std::int64_t>(value);
        // A real may have more digits than an int64 holds. Its value has at most the whole part,
        // so the number itself must be taken from text.
        if (token.kind == Tok::Integer && large)
            fail(Code::NumberTooLarge, {std::string(token.text)}, token.line, token.column);
    }

    // 'it''s' and #13 pieces, joined as Pascal joins them.
    void text(Token& token) {
        // key collects the characters the literal stands for and text its spelling: 'a'#10'b' is
        // one token whose key has three characters.
        token.kind = Tok::String;
        while (peek() == '\'' || peek() == '#') {
            if (peek() == '#') {
                advance();
                if (!digit(peek())) {
                    fail(Code::UnexpectedCharacter, {"'#'"}, token.line, token.column);
                    return;
                }
                int code = 0;
                while (digit(peek())) {
                    code = code * 10 + (peek() - '0');
                    // Held at 256 so that a long row of digits cannot overflow the int; any such
                    // code is refused below.
                    if (code > 255)
                        code = 256;
                    advance();
                }
                // key otherwise holds UTF-8 text, in which a single byte above 127 is no
                // character.
                if (code > 127) {
                    fail(Code::UnexpectedCharacter, {"'#'"}, token.line, token.column);
                    return;
                }
                token.key += static_cast<char>(code);
                continue;
            }
            // The opening quote of this piece, which may lie well after the token's start when
            // several pieces are joined.
            const int line = m_line;
            const int column = m_column;
            advance();
            while (true) {
                // A literal may not run over a line end, so a forgotten quote is reported on its
                // own line.
                if (m_at >= m_text.size() || peek() == '\n') {
                    fail(Code::UnterminatedString, {}, line, column);
                    return;
                }
                if (peek() == '\'') {
                    advance();
                    // Two quotes in a row stand for one and the piece goes on; a single one closes
                    // it. So '''' has the key of one quote.
                    if (peek() == '\'') {
                        token.key += '\'';
                        advance();
                        continue;
                    }
                    break;
                }
                token.key += peek();
                advance();
            }
        }
        token.text = std::string_view(m_text).substr(token.begin, m_at - token.begin);
    }

    const std::string& m_text;
    std::size_t m_at = 0;
    int m_line = 1;
    int m_column = 1;
    int m_lastLine = 1;
    int m_lastColumn = 1;
    std::size_t m_lastEnd = 0;
    Message m_error;
    bool m_failed = false;
};

} // namespace

Lexing lex(const Source& source) {
    return Lexer(source.text).run();
}

std::string spelling(Tok kind) {
    // A spare entry in the table would have empty text and the first kind, EndOfFile; skipping
    // empty ones keeps it from naming that kind as ''.
    for (const Word& word : kWords)
        if (!word.text.empty() && word.kind == kind)
            return "'" + std::string(word.text) + "'";
    for (const Symbol& symbol : kSymbols)
        if (symbol.kind == kind)
            return "'" + std::string(symbol.text) + "'";
    switch (kind) {
    case Tok::Identifier:
        // The macro only marks the text for translation and yields it unchanged, so the English
        // words are returned here.
        return QT_TRANSLATE_NOOP("Pascal", "a name");
    case Tok::Integer:
        return QT_TRANSLATE_NOOP("Pascal", "a number");
    default:
        return QT_TRANSLATE_NOOP("Pascal", "end of file");
    }
}

std::string describe(const Token& token) {
    if (token.kind == Tok::EndOfFile)
        return QT_TRANSLATE_NOOP("Pascal", "end of file");
    return "'" + std::string(token.text) + "'";
}

bool relational(Tok k) {
    return k == Tok::Equal || k == Tok::NotEqual || k == Tok::Less || k == Tok::LessEqual ||
           k == Tok::Greater || k == Tok::GreaterEqual;
}

std::string opText(Tok op) {
    switch (op) {
    case Tok::Plus:
        return "+";
    case Tok::Minus:
        return "-";
    case Tok::Star:
        return "*";
    case Tok::Div:
        return "div";
    case Tok::Mod:
        return "mod";
    case Tok::And:
        return "and";
    case Tok::Or:
        return "or";
    case Tok::Xor:
        return "xor";
    case Tok::Not:
        return "not";
    case Tok::Shl:
        return "shl";
    case Tok::Shr:
        return "shr";
    case Tok::Equal:
        return "=";
    case Tok::NotEqual:
        return "<>";
    case Tok::Less:
        return "<";
    case Tok::LessEqual:
        return "<=";
    case Tok::Greater:
        return ">";
    case Tok::GreaterEqual:
        return ">=";
    default:
        return "?";
    }
}

} // namespace pascal
