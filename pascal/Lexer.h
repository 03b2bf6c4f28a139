#pragma once

#include "Message.h"
#include "Source.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pascal {

enum class Tok {
    EndOfFile,
    Identifier,
    Integer,
    Real,
    String,
    // Punctuation and operators.
    Assign,
    Plus,
    Minus,
    Star,
    Slash,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    LeftParen,
    RightParen,
    LeftBracket,
    RightBracket,
    Semicolon,
    Colon,
    Comma,
    Dot,
    DotDot,
    Caret,
    At,
    // Reserved words.
    And,
    Array,
    Begin,
    Case,
    Const,
    Div,
    Do,
    Downto,
    Else,
    End,
    File,
    For,
    Function,
    Goto,
    If,
    In,
    Label,
    Mod,
    Nil,
    Not,
    Of,
    Or,
    Packed,
    Procedure,
    Program,
    Record,
    Repeat,
    Set,
    Shl,
    Shr,
    StringWord,
    Then,
    To,
    Type,
    Until,
    Uses,
    Var,
    While,
    With,
    Xor,
};

struct Token {
    Tok kind = Tok::EndOfFile;
    // As written, a view of the source text; for identifiers the lower-case form is `key`.
    std::string_view text;
    std::string key;
    std::int64_t value = 0;
    int line = 1;
    int column = 1;
    // Byte offsets into the source text: [begin, end).
    std::size_t begin = 0;
    std::size_t end = 0;
};

struct Lexing {
    std::vector<Token> tokens;
    std::optional<Message> error;
};

// The whole text as tokens, the last one EndOfFile (placed just after the last token, so on a
// line that exists). Stops at the first error.
Lexing lex(const Source& source);

// How a message names a token: 'for', the number 12, end of file.
std::string describe(const Token& token);
// How a message names a token kind that was expected.
std::string spelling(Tok kind);
// =, <>, <, <=, >, >=.
bool relational(Tok kind);
// An operator as written: "div", "<=".
std::string opText(Tok op);

} // namespace pascal
