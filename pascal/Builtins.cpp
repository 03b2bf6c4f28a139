/*
 * Holds the table of standard routines and looks names up in it. A row ties a lower-case name to
 * its id and kind, the argument counts it accepts and the form a message shows. The checker gets a
 * row from findBuiltin() and judges a call by it; for spelling hints it walks the rows from
 * builtinsBegin() to builtinsEnd(). The table is constant, so the pointers handed out stay good
 * for the whole run.
 */
#include "Builtins.h"

#include <algorithm>
#include <iterator>

namespace pascal {

namespace {

using K = BuiltinKind;

// A most of -1 means no upper limit, so writeln may take none or twenty values, while inc needs 1
// or 2. Rows of kind Later share one id, so only the name tells them apart. A name should appear
// once, as the search stops at the first match.
const BuiltinInfo kBuiltins[] = {
    {Builtin::Write, "write", K::Procedure, 0, -1, "write(x, y)"},
    {Builtin::Writeln, "writeln", K::Procedure, 0, -1, "writeln(x, y)"},
    {Builtin::Read, "read", K::Procedure, 0, -1, "read(x, y)"},
    {Builtin::Readln, "readln", K::Procedure, 0, -1, "readln(x, y)"},
    {Builtin::Randomize, "randomize", K::Procedure, 0, 0, "randomize"},
    {Builtin::Inc, "inc", K::Procedure, 1, 2, "inc(x) or inc(x, 2)"},
    {Builtin::Dec, "dec", K::Procedure, 1, 2, "dec(x) or dec(x, 2)"},
    {Builtin::Exit, "exit", K::Procedure, 0, 1, "exit or exit(value)"},
    {Builtin::Break, "break", K::Procedure, 0, 0, "break"},
    {Builtin::Continue, "continue", K::Procedure, 0, 0, "continue"},
    {Builtin::Abs, "abs", K::Function, 1, 1, "abs(x)"},
    {Builtin::Sqr, "sqr", K::Function, 1, 1, "sqr(x)"},
    {Builtin::Odd, "odd", K::Function, 1, 1, "odd(x)"},
    {Builtin::Random, "random", K::Function, 1, 1, "random(n)"},
    {Builtin::Ord, "ord", K::Function, 1, 1, "ord(x)"},
    {Builtin::Succ, "succ", K::Function, 1, 1, "succ(x)"},
    {Builtin::Pred, "pred", K::Function, 1, 1, "pred(x)"},
    {Builtin::Low, "low", K::Function, 1, 1, "low(a)"},
    {Builtin::High, "high", K::Function, 1, 1, "high(a)"},
    {Builtin::Sqrt, "sqrt", K::Function, 1, 1, "sqrt(x)"},
    {Builtin::Round, "round", K::Function, 1, 1, "round(x)"},
    {Builtin::Trunc, "trunc", K::Function, 1, 1, "trunc(x)"},
    {Builtin::Frac, "frac", K::Function, 1, 1, "frac(x)"},
    {Builtin::Int, "int", K::Function, 1, 1, "int(x)"},
    {Builtin::Ln, "ln", K::Function, 1, 1, "ln(x)"},
    {Builtin::Exp, "exp", K::Function, 1, 1, "exp(x)"},
    {Builtin::Sin, "sin", K::Function, 1, 1, "sin(x)"},
    {Builtin::Cos, "cos", K::Function, 1, 1, "cos(x)"},
    {Builtin::Arctan, "arctan", K::Function, 1, 1, "arctan(x)"},
    {Builtin::Pi, "pi", K::Function, 0, 0, "pi"},
    {Builtin::Chr, "chr", K::Function, 1, 1, "chr(n)"},
    {Builtin::Later, "length", K::Later, 1, 1, "length(s)"},
    {Builtin::Later, "copy", K::Later, 3, 3, "copy(s, i, n)"},
    {Builtin::Later, "pos", K::Later, 2, 2, "pos(t, s)"},
    {Builtin::Later, "delete", K::Later, 3, 3, "delete(s, i, n)"},
    {Builtin::Later, "insert", K::Later, 3, 3, "insert(t, s, i)"},
    {Builtin::Later, "concat", K::Later, 1, -1, "concat(s, t)"},
    {Builtin::Upcase, "upcase", K::Function, 1, 1, "upcase(c)"},
    {Builtin::Later, "lowercase", K::Later, 1, 1, "lowercase(s)"},
    {Builtin::Later, "str", K::Later, 2, 2, "str(x, s)"},
    {Builtin::Later, "val", K::Later, 3, 3, "val(s, x, code)"},
    {Builtin::Later, "setlength", K::Later, 2, 2, "setlength(s, n)"},
    {Builtin::Later, "halt", K::Later, 0, 1, "halt"},
    {Builtin::Later, "include", K::Later, 2, 2, "include(s, x)"},
    {Builtin::Later, "exclude", K::Later, 2, 2, "exclude(s, x)"},
    {Builtin::Clrscr, "clrscr", K::Procedure, 0, 0, "clrscr"},
    {Builtin::Later, "readkey", K::Later, 0, 0, "readkey"},
    {Builtin::Later, "delay", K::Later, 1, 1, "delay(ms)"},
    {Builtin::Later, "max", K::Later, 2, 2, "max(a, b)"},
    {Builtin::Later, "min", K::Later, 2, 2, "min(a, b)"},
    {Builtin::Later, "power", K::Later, 2, 2, "power(x, y)"},
    {Builtin::Later, "ceil", K::Later, 1, 1, "ceil(x)"},
    {Builtin::Later, "floor", K::Later, 1, 1, "floor(x)"},
};

} // namespace

// Compares byte for byte, so the key must already be in lower case: "Abs" finds nothing, "abs"
// finds its row.
const BuiltinInfo* findBuiltin(std::string_view key) {
    const auto found = std::find_if(std::begin(kBuiltins), std::end(kBuiltins),
                                    [&](const BuiltinInfo& b) { return key == b.name; });
    // An iterator of a plain array is a pointer, so the row's address is returned as it is; the
    // end position becomes null.
    return found == std::end(kBuiltins) ? nullptr : found;
}

const BuiltinInfo* builtinsBegin() {
    return std::begin(kBuiltins);
}

// One past the last row: a mark to stop at, not to read.
const BuiltinInfo* builtinsEnd() {
    return std::end(kBuiltins);
}

} // namespace pascal
