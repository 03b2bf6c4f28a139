#pragma once

#include "Integers.h"
#include "Lexer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pascal {

// Where a node starts, and the bytes of the source it spans.
struct Place {
    int line = 0;
    int column = 0;
    std::size_t begin = 0;
    std::size_t end = 0;
};

enum class ValueType { Error, Integer, Boolean, Text };

enum class ExprKind { Number, Text, Name, Index, Unary, Binary, Call };

struct Expr {
    ExprKind kind = ExprKind::Number;
    Place place;
    // Number: the value. Name, Index, Call: the name as written and in lower case.
    std::int64_t value = 0;
    std::string name;
    std::string key;
    Tok op = Tok::EndOfFile;
    // Index: the index. Unary: the operand. Binary: left, right. Call: the arguments.
    std::vector<std::unique_ptr<Expr>> args;
    bool parenthesised = false;
    // The longest path down to a leaf, so that a long chain of operators cannot make the
    // checker's and the machine's recursion overflow the stack.
    int height = 1;

    // Filled by the checker: the variable a Name or Index names, a constant's folded value.
    int variable = -1;
    bool constant = false;
    ValueType type = ValueType::Error;
    // How an integer is held, which some operators' results depend on.
    Width width = Width::Signed32;
};

using ExprPtr = std::unique_ptr<Expr>;

enum class StmtKind { Empty, Assign, Compound, If, For, While, Repeat, Call };

struct WriteItem {
    ExprPtr value;
    ExprPtr width;
};

struct Stmt {
    StmtKind kind = StmtKind::Empty;
    // The whole statement; for if, for, while the header up to then or do.
    Place place;
    Place header;
    // Assign: target := value. For: target := value to|downto limit. If, While: condition.
    ExprPtr target;
    ExprPtr value;
    ExprPtr limit;
    ExprPtr condition;
    bool downto = false;
    // Compound, Repeat: the statements. If: then, else (either may be null). For, While: body.
    std::vector<std::unique_ptr<Stmt>> body;
    // Repeat: the until clause.
    Place until;
    // Call: the procedure's name and its arguments.
    std::string name;
    std::string key;
    std::vector<WriteItem> items;
    bool parenthesised = false;
    // The final "end." of the program.
    Place finalEnd;
};

using StmtPtr = std::unique_ptr<Stmt>;

enum class BaseType { Integer, Longint, Byte, Word, Shortint, Boolean };

struct DeclaredType {
    BaseType base = BaseType::Integer;
    bool array = false;
    ExprPtr low;
    ExprPtr high;
    Place place;
};

struct ConstDecl {
    std::string name;
    std::string key;
    Place place;
    ExprPtr value;
};

struct VarDecl {
    std::string name;
    std::string key;
    Place place;
    // Shared by the names declared together.
    std::shared_ptr<DeclaredType> type;
};

struct ProgramSyntax {
    std::vector<ConstDecl> constants;
    std::vector<VarDecl> variables;
    StmtPtr body;
};

struct Parsing {
    ProgramSyntax program;
    // The first error: the parser stops there, so nothing after it can be nonsense.
    std::optional<Message> error;
};

Parsing parse(const std::vector<Token>& tokens);

} // namespace pascal
