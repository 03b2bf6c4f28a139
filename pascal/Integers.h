#pragma once

#include "Lexer.h"
#include "Message.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pascal {

// Integers as Free Pascal computes them on x86-64 with overflow checks (-Co): +, -, *, div, mod
// and the sign in 64 bits, so that a + b - c of three large integers is right; and, or and xor in
// 32 bits when both operands are signed or both unsigned, in 64 when they differ; shl and shr of
// a 32-bit or narrower operand in 32 bits, unsigned for an unsigned one; not in its operand's own
// size (not of a byte is a byte). A constant expression is folded in 64 bits throughout, as the
// compiler folds it. Only storing a value checks it against its variable's range (-Cr). One
// evaluation serves folding and running, so the two cannot disagree.

// How an integer expression is held, as far as its results depend on it: the signed types up to
// 32 bits all behave as longint. A qword comes of adding or multiplying two unsigned operands; its
// value is kept as the 64 bits it has.
enum class Width : std::uint8_t {
    Signed32,
    Unsigned8,
    Unsigned16,
    Unsigned32,
    Signed64,
    Unsigned64
};

struct IntegerResult {
    std::int64_t value = 0;
    // Code::Overflow (the exact result), Code::DivisionByZero, or Code::ValueOutOfRange (a
    // negative operand beside a qword) with the arguments of its message.
    std::optional<Code> error;
    std::vector<std::string> args;
};

// A constant's width, from its value: the smallest of shortint, byte, smallint, word, longint,
// cardinal and int64 that holds it.
Width widthOfValue(std::int64_t value);
Width binaryWidth(Tok op, Width left, Width right);
// Unary minus, plus and not.
Width unaryWidth(Tok op, Width operand);
// The value as the program prints it: a qword's 64 bits unsigned.
std::string integerText(std::int64_t value, Width width);

// An integer operator of two operands, the relational ones included (1 or 0). A constant
// expression is folded with both operands Signed64, as the compiler folds it.
IntegerResult integerBinary(Tok op, std::int64_t x, Width left, std::int64_t y, Width right);
// Unary minus, plus and not in the operand's width.
IntegerResult integerUnary(Tok op, std::int64_t v, Width operand);
// abs and sqr: an operand that a longint holds wraps in 32 bits, any other in 64, as compiled code
// does: neither is checked for overflow.
Width functionWidth(Width operand);
IntegerResult integerFunction(std::string_view key, std::int64_t v, Width operand);

} // namespace pascal
