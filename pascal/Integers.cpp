/*
 * Evaluates integer operators, abs and sqr on 64-bit values, each operand carrying a Width that
 * says how its bits are read. The sign and the arithmetic operators widen their operands with
 * valueAs, compute in 128 bits and let checked turn an unfit result into an error; bitwise
 * operators, shifts, abs and sqr work on the stored bits and report none. binaryWidth, unaryWidth
 * and functionWidth give the width of a result, and integerBinary asks binaryWidth which range to
 * check, so the two must change together.
 */
#include "Integers.h"

#include <algorithm>
#include <limits>

namespace pascal {

namespace {

// Holds the exact sum or difference of two 64-bit operands, signed or unsigned, so the range is
// tested on the true result and an error can print it.
__extension__ typedef __int128 Wide;

constexpr Wide kLeast64 = std::numeric_limits<std::int64_t>::min();
constexpr Wide kMost64 = std::numeric_limits<std::int64_t>::max();
constexpr Wide kMostQword = std::numeric_limits<std::uint64_t>::max();

// Takes the digits from the last one up without negating v first: the remainder of a negative
// number is negative or zero, so -12 gives -2, written as 2, then -1.
std::string text(Wide v) {
    if (v == 0)
        return "0";
    const bool negative = v < 0;
    std::string digits;
    while (v != 0) {
        const int d = static_cast<int>(v % 10);
        digits.insert(digits.begin(), static_cast<char>('0' + (d < 0 ? -d : d)));
        v /= 10;
    }
    return negative ? "-" + digits : digits;
}

bool isUnsigned(Width w) {
    return w != Width::Signed32 && w != Width::Signed64;
}

// A qword above the int64 range is stored as a negative number: -1 held as Unsigned64 reads here
// as 18446744073709551615.
Wide valueAs(std::int64_t v, Width w) {
    return w == Width::Unsigned64 ? Wide(static_cast<std::uint64_t>(v)) : Wide(v);
}

IntegerResult plain(std::int64_t v) {
    return {v, std::nullopt, {}};
}

IntegerResult outsideQword(Wide v) {
    return {0, Code::ValueOutOfRange, {text(v), "qword", "0", text(kMostQword)}};
}

// Within int64, or within qword for a qword's result.
IntegerResult checked(Wide v, bool qword) {
    if (qword && (v < 0 || v > kMostQword))
        return outsideQword(v);
    if (!qword && (v < kLeast64 || v > kMost64))
        return {0, Code::Overflow, {text(v)}};
    // A qword result above the int64 range keeps its 64 bits in the cast, and valueAs reads them
    // back.
    return plain(static_cast<std::int64_t>(v));
}

// A qword beside a signed operand of 32 bits or fewer converts it to a qword, its range checked;
// beside an int64 both are int64.
bool convertsToQword(Width left, Width right) {
    return (left == Width::Unsigned64 && right == Width::Signed32) ||
           (right == Width::Unsigned64 && left == Width::Signed32);
}

} // namespace

// The tests run from the narrowest type to the widest, and their order decides the answer: 100 is
// Signed32, 200 Unsigned8, 300 Signed32 again as a smallint, 40000 Unsigned16 and 3000000000
// Unsigned32.
Width widthOfValue(std::int64_t value) {
    if (value >= -128 && value <= 127)
        return Width::Signed32;
    if (value >= 0 && value <= 255)
        return Width::Unsigned8;
    if (value >= -32768 && value <= 32767)
        return Width::Signed32;
    if (value >= 0 && value <= 65535)
        return Width::Unsigned16;
    if (value >= std::numeric_limits<std::int32_t>::min() &&
        value <= std::numeric_limits<std::int32_t>::max())
        return Width::Signed32;
    if (value >= 0 && value <= std::numeric_limits<std::uint32_t>::max())
        return Width::Unsigned32;
    return Width::Signed64;
}

Width binaryWidth(Tok op, Width left, Width right) {
    // An int64 operand cancels the qword, so the pair is then treated as int64.
    const bool qword = (left == Width::Unsigned64 || right == Width::Unsigned64) &&
                       left != Width::Signed64 && right != Width::Signed64;
    switch (op) {
    case Tok::Plus:
    case Tok::Star:
        // Two unsigned operands of any size give a qword, byte plus byte included; their
        // difference below stays Signed64, as it may be negative.
        return qword || (isUnsigned(left) && isUnsigned(right)) ? Width::Unsigned64
                                                                : Width::Signed64;
    case Tok::Minus:
        return qword ? Width::Unsigned64 : Width::Signed64;
    case Tok::Div:
    case Tok::Mod:
        return Width::Signed64;
    case Tok::Shl:
    case Tok::Shr:
        // A byte or word is shifted as 32 bits, so its result is a cardinal.
        if (left == Width::Signed32 || left == Width::Signed64 || left == Width::Unsigned64)
            return left;
        return Width::Unsigned32;
    case Tok::And:
    case Tok::Or:
    case Tok::Xor:
        if (qword)
            return Width::Unsigned64;
        if (left == Width::Signed64 || right == Width::Signed64)
            return Width::Signed64;
        if (isUnsigned(left) != isUnsigned(right)) {
            // and of a signed operand and a byte or word fits a longint, as fpc computes it; or
            // and xor, and anything beside a cardinal, take int64.
            const Width other = isUnsigned(left) ? left : right;
            return op == Tok::And && other != Width::Unsigned32 ? Width::Signed32 : Width::Signed64;
        }
        // Both operands are of one signedness here, and Signed64 is dealt with above. max compares
        // the enumerators' order, so the wider unsigned type wins; reordering Width would change
        // this.
        return std::max(left, right);
    default:
        return Width::Signed32;
    }
}

Width unaryWidth(Tok op, Width operand) {
    return op == Tok::Minus ? Width::Signed64 : operand;
}

// Must agree with integerFunction, which takes a cardinal to 64 bits as well.
Width functionWidth(Width operand) {
    if (operand == Width::Unsigned32)
        return Width::Signed64;
    return operand == Width::Signed64 || operand == Width::Unsigned64 ? operand : Width::Signed32;
}

std::string integerText(std::int64_t value, Width width) {
    return text(valueAs(value, width));
}

IntegerResult integerBinary(Tok op, std::int64_t x, Width left, std::int64_t y, Width right) {
    const Wide a = valueAs(x, left);
    const Wide b = valueAs(y, right);
    const bool shift = op == Tok::Shl || op == Tok::Shr;
    // and takes a signed operand beside a qword as it is; the other operators convert it.
    if (!shift && op != Tok::Div && op != Tok::Mod && op != Tok::And &&
        convertsToQword(left, right)) {
        // The signed operand of the pair; -1 beside a qword ends here with ValueOutOfRange before
        // anything is computed.
        const Wide other = left == Width::Unsigned64 ? b : a;
        if (other < 0)
            return outsideQword(other);
    }
    const bool qword = binaryWidth(op, left, right) == Width::Unsigned64;
    switch (op) {
    case Tok::Plus:
        return checked(a + b, qword);
    case Tok::Minus:
        return checked(a - b, qword);
    case Tok::Star:
        return checked(a * b, qword);
    case Tok::Div:
        if (b == 0)
            return {0, Code::DivisionByZero, {}};
        // The quotient is held to int64 even for a qword operand. The least int64 div -1 is
        // 9223372036854775808, which Wide can hold, so it comes back as Overflow.
        return checked(a / b, false);
    case Tok::Mod:
        if (b == 0)
            return {0, Code::DivisionByZero, {}};
        return checked(a % b, false);
    case Tok::And:
        // Narrow operands are already extended to 64 bits in x and y, so the bitwise operators
        // need neither Wide nor a range check.
        return plain(x & y);
    case Tok::Or:
        return plain(x | y);
    case Tok::Xor:
        return plain(x ^ y);
    case Tok::Shl:
    case Tok::Shr: {
        if (left == Width::Signed64 || left == Width::Unsigned64) {
            const auto u = static_cast<std::uint64_t>(x);
            // Only the low six bits of the count matter, so shl 64 shifts by 0. Working on
            // unsigned bits makes shr fill with zeros: -1 shr 1 is 9223372036854775807.
            return plain(static_cast<std::int64_t>(op == Tok::Shl ? u << (y & 63) : u >> (y & 63)));
        }
        const auto u = static_cast<std::uint32_t>(x);
        const std::uint32_t shifted = op == Tok::Shl ? u << (y & 31) : u >> (y & 31);
        // The 32-bit result is extended by the left operand's sign: 1 shl 31 is -2147483648 for
        // Signed32 but 2147483648 for a byte.
        return plain(left == Width::Signed32 ? std::int64_t(static_cast<std::int32_t>(shifted))
                                             : std::int64_t(shifted));
    }
    case Tok::Equal:
        return plain(a == b);
    case Tok::NotEqual:
        return plain(a != b);
    case Tok::Less:
        return plain(a < b);
    case Tok::LessEqual:
        return plain(a <= b);
    case Tok::Greater:
        return plain(a > b);
    case Tok::GreaterEqual:
        return plain(a >= b);
    default:
        return plain(0);
    }
}

IntegerResult integerUnary(Tok op, std::int64_t v, Width operand) {
    if (op == Tok::Minus)
        return checked(-valueAs(v, operand), false);
    if (op != Tok::Not)
        return plain(v);
    // The mask drops the ones that ~ sets above the operand's own size: not 5 is 250 for a byte
    // and 65530 for a word, while a signed 5 gives -6.
    switch (operand) {
    case Width::Unsigned8:
        return plain(~v & 0xFF);
    case Width::Unsigned16:
        return plain(~v & 0xFFFF);
    case Width::Unsigned32:
        return plain(~v & 0xFFFFFFFF);
    default:
        return plain(~v);
    }
}

IntegerResult integerFunction(std::string_view key, std::int64_t v, Width operand) {
    // A cardinal does not fit a longint, so it goes to 64 bits too.
    if (operand == Width::Signed64 || operand == Width::Unsigned64 ||
        operand == Width::Unsigned32) {
        const auto u = static_cast<std::uint64_t>(v);
        // Subtracting in unsigned arithmetic keeps the least int64 defined: it wraps to itself. A
        // qword with its top bit set is a large positive number, so it is left alone. A key other
        // than abs means the square.
        if (key == "abs")
            return plain(
                static_cast<std::int64_t>(v < 0 && operand == Width::Signed64 ? 0 - u : u));
        return plain(static_cast<std::int64_t>(u * u));
    }
    const auto u = static_cast<std::uint32_t>(v);
    if (key == "abs")
        return plain(static_cast<std::int32_t>(v < 0 ? 0u - u : u));
    // Wraps in 32 bits: the square of 50000 is 2500000000, which becomes -1794967296.
    return plain(static_cast<std::int32_t>(u * u));
}

} // namespace pascal
