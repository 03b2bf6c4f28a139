#pragma once

#include <string_view>

namespace pascal {

// The standard routines, one entry each, as Free Pascal's own front end keeps them: what a name
// is, how many arguments it takes, and how a message writes it.
enum class Builtin : unsigned char {
    None,
    // Procedures.
    Write,
    Writeln,
    Read,
    Readln,
    Randomize,
    Inc,
    Dec,
    Exit,
    Break,
    Continue,
    Clrscr,
    // Functions.
    Abs,
    Sqr,
    Odd,
    Random,
    Ord,
    Succ,
    Pred,
    Low,
    High,
    Sqrt,
    Round,
    Trunc,
    Frac,
    Int,
    Ln,
    Exp,
    Sin,
    Cos,
    Arctan,
    Pi,
    Chr,
    Upcase,
    // Known, not run yet: each says so instead of "unknown name".
    Later,
};

enum class BuiltinKind : unsigned char { Procedure, Function, Later };

struct BuiltinInfo {
    Builtin id = Builtin::None;
    const char* name = "";
    BuiltinKind kind = BuiltinKind::Procedure;
    // Arguments, least and most; -1: any number.
    int least = 0;
    int most = 0;
    // How a message writes a call of it.
    const char* form = "";
};

// The entry of a lower-case name, or null.
const BuiltinInfo* findBuiltin(std::string_view key);
// Every entry, for "did you mean".
const BuiltinInfo* builtinsBegin();
const BuiltinInfo* builtinsEnd();

} // namespace pascal
