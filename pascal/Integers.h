#pragma once

#include "Lexer.h"
#include "Message.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pascal {

// Integers as Free Pascal computes them on x86-64 with overflow checks (-Co): +, -, *, div, mod
// and the sign in 64 bits, so that a + b - c of three large integers is right; and, or, xor,
// not, shl, shr, abs and sqr in the width of their operands, 32 bits unless an operand is wider
// already. A constant expression is folded in 64 bits throughout, as the compiler folds it. Only
// storing a value checks it against its variable's range (-Cr). One evaluation for folding and
// running, so the two cannot disagree.
struct IntegerResult {
    std::int64_t value = 0;
    // Code::Overflow or Code::DivisionByZero; `exact` then holds the true result of an overflow.
    std::optional<Code> error;
    std::string exact;
};

// A value is narrow when a 32-bit integer holds it.
bool narrowValue(std::int64_t value);
// Whether the result of `op` is 64 bits wide, given its operands' widths.
bool wideResult(Tok op, bool leftWide, bool rightWide);

// An integer operator of two operands, the relational ones included (1 or 0). `narrow` says
// that a shift works in 32 bits; the other operators do not depend on it.
IntegerResult integerBinary(Tok op, std::int64_t x, std::int64_t y, bool narrow);
// Unary minus and not.
IntegerResult integerUnary(Tok op, std::int64_t v);
// abs and sqr: `narrow` wraps them in 32 bits, as compiled code does for a 32-bit operand.
IntegerResult integerFunction(std::string_view key, std::int64_t v, bool narrow);

} // namespace pascal
