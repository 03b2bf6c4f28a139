#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pascal {

// Real numbers as Free Pascal computes, writes and reads them on x86-64. A `real` variable is a
// 64-bit double; but sin, cos, ln, exp, arctan, int, frac, pi and power give the 80-bit
// extended of the x87 unit, and written unrounded they show 21 digits, not 17. So values here
// are long double (the x87 extended) wherever fpc keeps one, and a kind says how to write them.
enum class RealKind : std::uint8_t { Single, Double, Extended };

// Free Pascal's run-time error numbers, so that the machine can name them.
enum class RealError : std::uint16_t {
    None = 0,
    InvalidNumber = 106,    // read of text that is not a number
    FloatOverflow = 205,    // a result beyond the type's range
    InvalidOperation = 207, // sqrt(-1), ln(-1), 0/0, trunc or round beyond int64
    ZeroDivide = 208,       // x / 0 and ln(0)
};

struct RealResult {
    long double value = 0;
    RealError error = RealError::None;
};

// What write(x), write(x:w) and write(x:w:d) print; no width is kNoWidth, no decimals (the E
// form) any negative number. A width past 255 pads write's text but not str's.
inline constexpr int kNoWidth = -32767;
std::string realText(long double x, int width = kNoWidth, int decimals = -1,
                     RealKind kind = RealKind::Double);
// str(x:w:d, s): the same text, at most 255 characters.
std::string realString(long double x, int width = kNoWidth, int decimals = -1,
                       RealKind kind = RealKind::Double);

// val(s, x, code): code 0, or the 1-based position of the first character that is wrong, with x
// then 0. The value is read as an extended and stored into the double; one too large for it is
// the run-time error FloatOverflow.
struct RealVal {
    double value = 0;
    int code = 0;
    RealError error = RealError::None;
};
RealVal valReal(std::string_view text);
// The same reading as an extended (for an extended variable), with no range error.
long double valExtended(std::string_view text, int& code);

// read(x) from the rest of the input at `from`: blanks and line ends skipped (any character up to
// ' '), then the word up to the next one read by val. Nothing but blanks up to the end gives 0;
// a word that is not a number is InvalidNumber. `next` is where reading goes on.
struct RealRead {
    double value = 0;
    std::size_t next = 0;
    RealError error = RealError::None;
};
RealRead readReal(std::string_view input, std::size_t from);

// Storing an extended into a real: rounded to the nearest double; too large is FloatOverflow.
RealResult toDouble(long double x);

// The four operators on two reals (each a double, as `real` variables and SSE hold them):
// '+', '-', '*', '/'. Invalid (0/0, inf - inf), ZeroDivide, FloatOverflow; underflow is quiet.
RealResult realBinary(char op, double x, double y);

// The standard routines. sqrt, sqr and abs of a real are doubles; the others extended.
RealResult realSqrt(double x);
RealResult realSqr(double x);
double realAbs(double x);
RealResult realSin(long double x);
RealResult realCos(long double x);
RealResult realArctan(long double x);
RealResult realLn(long double x);
RealResult realExp(long double x);
long double realInt(long double x);
long double realFrac(long double x);
long double realPi();
// round halves to even, as the x87 unit rounds; both beyond int64 are InvalidOperation.
struct RealToInteger {
    std::int64_t value = 0;
    RealError error = RealError::None;
};
RealToInteger realRound(long double x);
RealToInteger realTrunc(long double x);
// uses math: power(base, exponent) in extended; ceil and floor are longints, wrapped to 32 bits
// as the unit, built without range checks, wraps them, and beyond int64 are InvalidOperation;
// max and min of two reals.
RealResult realPower(long double base, long double exponent);
RealToInteger realCeil(long double x);
RealToInteger realFloor(long double x);
double realMax(double a, double b);
double realMin(double a, double b);

} // namespace pascal
