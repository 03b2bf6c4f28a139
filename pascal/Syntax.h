#pragma once

#include "Builtins.h"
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

enum class ValueType { Error, Integer, Boolean, Text, Real, Char };

enum class ExprKind { Number, RealNumber, Text, Name, Index, Unary, Binary, Call };

struct Expr {
    ExprKind kind = ExprKind::Number;
    Place place;
    // Number: the value. Name, Index, Call: the name as written and in lower case.
    std::int64_t value = 0;
    std::string name;
    std::string key;
    Tok op = Tok::EndOfFile;
    // Index: the indices, of every dimension. Unary: the operand. Binary: left, right. Call: the
    // arguments.
    std::vector<std::unique_ptr<Expr>> args;
    bool parenthesised = false;
    // The longest path down to a leaf, so that a long chain of operators cannot make the
    // checker's and the machine's recursion overflow the stack.
    int height = 1;

    // Filled by the checker: the variable a Name or Index names, a constant's folded value, the
    // standard routine a Call runs.
    int variable = -1;
    // A variable of a routine, numbered among the routines' variables.
    bool local = false;
    Builtin builtin = Builtin::None;
    // A call of a routine of the program.
    int routine = -1;
    bool constant = false;
    ValueType type = ValueType::Error;
    // How an integer is held, which some operators' results depend on.
    Width width = Width::Signed32;
    // A real constant's value; whether a real is an extended, as Free Pascal's literals and
    // functions such as sin are, which writes it with more digits than a double.
    long double real = 0;
    bool extended = false;
};

using ExprPtr = std::unique_ptr<Expr>;

enum class StmtKind { Empty, Assign, Compound, If, For, While, Repeat, Call, Case };

struct Stmt;

// One branch of a case: its labels, each a value or a range low..high (high null for a value).
struct CaseArm {
    std::vector<std::pair<std::unique_ptr<Expr>, std::unique_ptr<Expr>>> labels;
    std::unique_ptr<Stmt> body;
};

struct WriteItem {
    ExprPtr value;
    ExprPtr width;
    // x:w:d, for a real.
    ExprPtr decimals;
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
    // Case: the statements after else.
    std::vector<std::unique_ptr<Stmt>> body;
    // Repeat: the until clause.
    Place until;
    // Case: the selector is the condition; the branches, and whether there is an else.
    std::vector<CaseArm> arms;
    bool hasElse = false;
    // Call: the procedure's name and its arguments.
    std::string name;
    std::string key;
    Builtin builtin = Builtin::None;
    int routine = -1;
    std::vector<WriteItem> items;
    bool parenthesised = false;
    // The final "end." of the program, or "end" of a routine.
    Place finalEnd;
};

using StmtPtr = std::unique_ptr<Stmt>;

// A type as written: a name, a range low..high, or an array over one or more index types.
struct TypeSyntax {
    enum class Kind { Named, Subrange, Array } kind = Kind::Named;
    Place place;
    std::string name;
    std::string key;
    ExprPtr low;
    ExprPtr high;
    std::vector<std::shared_ptr<TypeSyntax>> indices;
    std::shared_ptr<TypeSyntax> element;
};

using TypeSyntaxPtr = std::shared_ptr<TypeSyntax>;

// A typed constant's value: one constant, or a parenthesised list of them for an array.
struct ConstValue {
    Place place;
    ExprPtr value;
    std::vector<ConstValue> items;
};

struct ConstDecl {
    std::string name;
    std::string key;
    Place place;
    ExprPtr value;
    // A typed constant: its type and value instead.
    TypeSyntaxPtr type;
    ConstValue initial;
};

struct TypeDecl {
    std::string name;
    std::string key;
    Place place;
    TypeSyntaxPtr type;
};

struct VarDecl {
    std::string name;
    std::string key;
    Place place;
    // Shared by the names declared together.
    TypeSyntaxPtr type;
};

enum class DeclKind { Constant, Type, Variable, Routine };

struct RoutineSyntax;

// The declarations of the program or of a routine, and its statements.
struct Block {
    std::vector<ConstDecl> constants;
    std::vector<TypeDecl> types;
    std::vector<VarDecl> variables;
    std::vector<std::unique_ptr<RoutineSyntax>> routines;
    // The declarations in the order of the text: each a kind and its place in its list.
    std::vector<std::pair<DeclKind, std::size_t>> order;
    StmtPtr body;
};

struct ParamSyntax {
    enum class Mode { Value, Var, Const } mode = Mode::Value;
    std::string name;
    std::string key;
    Place place;
    // Shared by the names declared together.
    TypeSyntaxPtr type;
};

struct RoutineSyntax : Block {
    bool function = false;
    std::string name;
    std::string key;
    Place place;
    std::vector<ParamSyntax> params;
    TypeSyntaxPtr result;
    // Declared forward: its block comes with a later declaration of the same name.
    bool forward = false;
};

struct ProgramSyntax : Block {};

struct Parsing {
    ProgramSyntax program;
    // The first error: the parser stops there, so nothing after it can be nonsense.
    std::optional<Message> error;
};

Parsing parse(const std::vector<Token>& tokens);

} // namespace pascal
