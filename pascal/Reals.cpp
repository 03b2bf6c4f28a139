#include "Reals.h"

#include "RealDigits.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace pascal {

namespace {

// The longest text realString makes, padding included; a fixed form that would be longer is
// refused.
constexpr int kMaxWidth = 255;

struct Profile {
    int digits;
    int exponentDigits;
};

// The digits fpc writes of each type, and those of its exponent.
Profile profileOf(RealKind kind) {
    switch (kind) {
    case RealKind::Single:
        return {10, 2};
    case RealKind::Extended:
        return {21, 4};
    default:
        return {17, 3};
    }
}

using realdigits::Digits;

// fpc's rounding of a digit sequence to `keep` digits; returns the point's shift (1 when
// 9.99 became 10). Halves go away from zero unless `toEven`; and, away from zero, a 4 followed by
// nines up to a last 8 or 9 rounds up as well, since those nines are the conversion's own error.
int roundDigits(Digits& g, int keep, bool toEven) {
    // Needs keep < g.count, since the digit at `keep` decides the rounding; both callers test this
    // first.
    int n = g.count;
    g.count = keep;
    int round = g.d[keep];
    // The digit tested for 8 or 9 is the last but one, and the last is ignored. With 1 2 4 9 9 9 8
    // 3 and keep 2, the scan runs back over the nines to the 4, and the result is 1 3.
    if (!toEven && round == 4 && keep < n - 3 && g.d[n - 2] >= 8) {
        int i = n - 2;
        do
            --i;
        while (i != keep && g.d[i] == 9);
        if (i == keep)
            round = 9;
    }
    if (round < 5)
        return 0;
    // An exact half stays down if the last kept digit is even, with no digits kept counting as
    // even; a nonzero digit further on makes it more than a half.
    if (round == 5 && toEven && (keep == 0 || (g.d[keep - 1] & 1) == 0)) {
        int sticky = 0;
        while (n > keep + 1 && sticky == 0)
            sticky = g.d[--n];
        if (sticky == 0)
            return 0;
    }
    // A digit that overflows is dropped by the shorter count, not set to 0. If all overflow, or
    // keep is 0, the result is the single digit 1 one place higher: 0.7 with no decimals becomes
    // 1.
    for (int i = keep; i > 0;) {
        --i;
        if (++g.d[i] < 10) {
            g.count = i + 1;
            return 0;
        }
    }
    g.d[0] = 1;
    g.count = 1;
    return 1;
}

std::string spaces(int n) {
    return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') : std::string();
}

// The fixed form x:w:d; empty when it would not fit a short string.
bool fixedText(std::string& out, bool minus, const Digits& source, int dot, int width,
               int decimals) {
    // Rounds a copy, so that realString can fall back to the exponential form with the digits
    // unspoiled.
    Digits g = source;
    int have = g.count;
    // The digits that stay are those before the point and `decimals` after it. A negative count
    // means that the value is too small to reach even the rounding digit, and zeros are written.
    const int cut = dot + decimals;
    if (cut < 0) {
        have = 0;
    } else if (cut < have) {
        dot += roundDigits(g, cut, false);
        have = g.count;
    }
    int before = 0;
    int beforeZeros = 0;
    // A value below 1 still gets one 0 before the point. One with fewer digits than whole places
    // is filled with zeros: digit 5 with the point at 3 is 500.
    if (dot <= 0 || have == 0) {
        beforeZeros = 1;
    } else if (dot > have) {
        before = have;
        beforeZeros = dot - have;
    } else {
        before = dot;
    }
    int afterZeros = dot < 0 ? -dot : 0;
    afterZeros = std::min(afterZeros, decimals);
    const int after = have - before;
    const int tailZeros = decimals - after - afterZeros;
    int length = int(minus) + before + beforeZeros;
    if (decimals > 0)
        length += afterZeros + after + tailZeros + 1;
    // Tested before `out` is touched, so a refusal leaves it as it was.
    if (length > kMaxWidth)
        return false;
    out = spaces(std::min(width - length, kMaxWidth - length));
    // The sign comes from the value before rounding, so -0.001 with two decimals is written -0.00.
    if (minus)
        out += '-';
    int j = 0;
    for (; j < before; ++j)
        out += char('0' + g.d[j]);
    out.append(static_cast<std::size_t>(beforeZeros), '0');
    if (decimals != 0) {
        out += '.';
        out.append(static_cast<std::size_t>(afterZeros), '0');
        for (int k = 0; k < after; ++k, ++j)
            out += char('0' + g.d[j]);
        if (tailZeros > 0)
            out.append(static_cast<std::size_t>(tailZeros), '0');
    }
    return true;
}

std::string exponentialText(bool minus, const Digits& g, int shown, int exponent,
                            int exponentDigits, int width) {
    const bool negative = exponent < 0;
    const std::string e = std::to_string(negative ? -exponent : exponent);
    // Counts the leading sign or space, the E and the exponent's sign as three, then the digits,
    // the point if there is one, and the exponent. A double without a width takes 3 + 17 + 1 + 3 =
    // 24 characters.
    int length = std::max(int(e.size()), exponentDigits) + 1 + shown + 2 + (shown > 1 ? 1 : 0);
    std::string out = spaces(std::min(width - length, kMaxWidth - length));
    out += minus ? '-' : ' ';
    out += g.count > 0 ? char('0' + g.d[0]) : '0';
    if (shown > 1)
        out += '.';
    int j = 1;
    for (; j < g.count && j < shown; ++j)
        out += char('0' + g.d[j]);
    // Digits that rounding or an exact value left out are written as zeros; zero itself has no
    // digits at all and gets all its places this way.
    out.append(static_cast<std::size_t>(std::max(shown - j, 0)), '0');
    out += 'E';
    out += negative ? '-' : '+';
    out.append(static_cast<std::size_t>(std::max(exponentDigits - int(e.size()), 0)), '0');
    out += e;
    return out;
}

std::string specialText(int sign, const char* word, int width) {
    const int length = 3 + (sign != 0 ? 1 : 0);
    std::string out = spaces(std::min(width - length, kMaxWidth - length));
    if (sign != 0)
        out += sign > 0 ? '+' : '-';
    return out + word;
}

// The flags are sticky, so the caller must clear them before its operation. If several are up, the
// order here decides: division by zero, then invalid, then overflow.
RealError raised() {
    if (std::fetestexcept(FE_DIVBYZERO))
        return RealError::ZeroDivide;
    if (std::fetestexcept(FE_INVALID))
        return RealError::InvalidOperation;
    if (std::fetestexcept(FE_OVERFLOW))
        return RealError::FloatOverflow;
    return RealError::None;
}

RealResult checked(long double value) {
    return {value, raised()};
}

constexpr long double kTwo63 = 9223372036854775808.0L;

// Written as a negated range so that a NaN, which fails both comparisons, counts as outside. -2^63
// itself is inside, 2^63 is not.
bool outsideInt64(long double x) {
    return !(x >= -kTwo63 && x < kTwo63);
}

// The x87 unit's operations, as fpc's run-time library calls them.
long double x87Exp(long double d) {
    static const double ln2hi = 6.9314718036912382E-001;
    static const double ln2lo = 1.9082149292705877E-010;
    static const float large = 24576.0f;
    static const float two = 2.0f;
    static const float half = 0.5f;
    long double r;
    // f2xm1 needs an operand within -1..1. A larger r is halved and the result y turned back by y
    // * (y + 2), which is (y + 1)^2 - 1. If r can't be compared, or n is beyond 24576 in size, r
    // is replaced by 0 and fscale alone makes the result.
    __asm__ volatile("fldl2e\n\t"
                     "fmul %%st(1),%%st\n\t"
                     "frndint\n\t"
                     "fldl %2\n\t"
                     "fmul %%st(1),%%st\n\t"
                     "fsubrp %%st,%%st(2)\n\t"
                     "fldl %3\n\t"
                     "fmul %%st(1),%%st\n\t"
                     "fsubrp %%st,%%st(2)\n\t"
                     "fxch %%st(1)\n\t"
                     "fldl2e\n\t"
                     "fmulp %%st,%%st(1)\n\t"
                     "fld %%st\n\t"
                     "fabs\n\t"
                     "fld1\n\t"
                     "fcomip %%st(1),%%st(0)\n\t"
                     "fstp %%st\n\t"
                     "jp 3f\n\t"
                     "jae 1f\n\t"
                     "fld %%st(1)\n\t"
                     "fabs\n\t"
                     "flds %4\n\t"
                     "fcomip %%st(1),%%st(0)\n\t"
                     "fstp %%st\n\t"
                     "jb 3f\n\t"
                     "fmuls %5\n\t"
                     "f2xm1\n\t"
                     "fld %%st\n\t"
                     "fadds %6\n\t"
                     "fmulp %%st,%%st(1)\n\t"
                     "jmp 2f\n"
                     "3:\n\t"
                     "fstp %%st\n\t"
                     "fldz\n"
                     "1:\n\t"
                     "f2xm1\n"
                     "2:\n\t"
                     "fld1\n\t"
                     "faddp %%st,%%st(1)\n\t"
                     "fscale\n\t"
                     "fstp %%st(1)"
                     : "=t"(r)
                     : "0"(d), "m"(ln2hi), "m"(ln2lo), "m"(large), "m"(half), "m"(two)
                     : "st(1)", "st(2)", "st(3)", "cc");
    return r;
}

} // namespace

std::string realString(long double x, int width, int decimals, RealKind kind) {
    const Profile profile = profileOf(kind);
    decimals = std::min(decimals, 216);
    // -1 stands for no width from here on; other negative widths count as 0.
    if (width <= kNoWidth)
        width = -1;
    else if (width < 0)
        width = 0;
    else
        width = std::min(width, kMaxWidth);
    int shown = profile.digits;
    // The width decides how many digits the exponential form shows, at least 2: a double in width
    // 10 gets 10 - 4 - 3 = 3 digits, as in " 1.23E+004".
    if (width >= 0)
        shown = std::clamp(width - 4 - profile.exponentDigits, 2, profile.digits);
    const bool minus = std::signbit(x);
    if (std::isnan(x) || std::isinf(x)) {
        if (width < 0)
            width = profile.digits + profile.exponentDigits + 4;
        if (std::isinf(x))
            return specialText(minus ? -1 : 1, "Inf", width);
        return specialText(0, "Nan", width);
    }
    std::string out;
    if (x == 0) {
        const Digits none;
        if (decimals >= 0 && fixedText(out, minus, none, 1, width, decimals))
            return out;
        return exponentialText(minus, none, shown, 0, profile.exponentDigits, width);
    }
    Digits g = realdigits::digitsOf(std::fabs(x), profile.digits);
    if (decimals >= 0 && fixedText(out, minus, g, g.dot, width, decimals))
        return out;
    int dot = g.dot;
    if (g.count > shown)
        dot += roundDigits(g, shown, false);
    // The digits' point is counted from before the first digit, while the exponential form has one
    // digit ahead of its point, hence dot - 1.
    return exponentialText(minus, g, shown, dot - 1, profile.exponentDigits, width);
}

std::string realText(long double x, int width, int decimals, RealKind kind) {
    std::string text = realString(x, width, decimals, kind);
    // realString stops at 255 characters; the rest of a wider field is filled here, so width 300
    // gets 45 more spaces.
    if (width > int(text.size()))
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

// `code` becomes 0 on success, else the 1-based place of the character that stopped the reading,
// one past the end if the text ran out: an empty string gives 1.
long double valExtended(std::string_view s, int& code) {
    const int length = int(s.size());
    int pos = 0;
    bool minus = false;
    // Skips spaces up to one sign and stops right after it, so "+ 5" fails at the space with code
    // 2.
    while (pos < length) {
        const char c = s[pos];
        if (c == '+' || c == '-') {
            minus = c == '-';
            ++pos;
            break;
        }
        if (c != ' ')
            break;
        ++pos;
    }
    if (pos >= length) {
        code = pos + 1;
        return 0;
    }
    const char first = s[pos];
    if (!(first >= '0' && first <= '9') && first != '.' && first != 'E' && first != 'e') {
        std::string rest;
        for (int i = pos; i < length; ++i)
            rest += char(s[i] >= 'a' && s[i] <= 'z' ? s[i] - 32 : s[i]);
        if (rest == "INF") {
            code = 0;
            return minus ? -std::numeric_limits<long double>::infinity()
                         : std::numeric_limits<long double>::infinity();
        }
        if (rest == "NAN") {
            code = 0;
            return -std::numeric_limits<long double>::quiet_NaN();
        }
        code = pos + 1;
        return 0;
    }
    // The mantissa keeps 28 digits, the 29th rounding it (halves to even), as fpc keeps them.
    constexpr int kAccepted = 28;
    std::string mantissa;
    int digits = 0;
    int exp10 = 0;
    int roundDigit = 0;
    int sticky = 0;
    // Collects the mantissa as an integer and keeps the point in exp10: "12.5" becomes 125 with
    // exp10 -1. A digit beyond the 28th is dropped, and if it stood before the point, exp10 grows
    // to make up for it.
    auto take = [&](int b, bool fraction) {
        if (digits < kAccepted) {
            mantissa += char('0' + b);
            if (fraction)
                --exp10;
        } else {
            if (digits == kAccepted)
                roundDigit = b;
            else
                sticky |= b;
            if (!fraction)
                ++exp10;
        }
        ++digits;
    };
    while (pos < length && s[pos] == '0')
        ++pos;
    while (pos < length && s[pos] >= '0' && s[pos] <= '9')
        take(s[pos++] - '0', false);
    if (pos < length && s[pos] == '.') {
        ++pos;
        // Zeros right after the point move the exponent without using up any of the 28 places,
        // provided no nonzero digit came before: "0.001" becomes 1 with exp10 -3.
        if (digits == 0)
            while (pos < length && s[pos] == '0') {
                --exp10;
                ++pos;
            }
        while (pos < length && s[pos] >= '0' && s[pos] <= '9')
            take(s[pos++] - '0', true);
    }
    const bool even = mantissa.empty() || ((mantissa.back() - '0') & 1) == 0;
    // Lowering an exact half to 4 here lets the later test be a plain >= 5.
    if (roundDigit == 5 && sticky == 0 && even)
        roundDigit = 4;
    long exponent = 0;
    if (pos < length) {
        if (s[pos] != 'e' && s[pos] != 'E') {
            code = pos + 1;
            return 0;
        }
        ++pos;
        if (pos >= length) {
            code = pos + 1;
            return 0;
        }
        bool negative = false;
        if (s[pos] == '+' || s[pos] == '-')
            negative = s[pos++] == '-';
        for (; pos < length; ++pos) {
            if (s[pos] < '0' || s[pos] > '9') {
                code = pos + 1;
                return 0;
            }
            // Stops growing once it reaches 100000, so a long row of digits can't overflow; the
            // rest are still checked to be digits.
            if (exponent < 100000)
                exponent = exponent * 10 + (s[pos] - '0');
        }
        if (negative)
            exponent = -exponent;
    }
    code = 0;
    // Zero is settled before the exponent is looked at, so "0e999999" is 0, not infinity.
    const bool zero = mantissa.find_first_not_of('0') == std::string::npos && roundDigit < 5;
    const long total = exponent + exp10;
    // Far outside the extended range on either side, the result is fixed without strtold and
    // `code` stays 0.
    if (zero || exponent <= -100000 || total <= -10000)
        return minus ? -0.0L : 0.0L;
    if (exponent >= 100000 || total >= 10000)
        return minus ? -std::numeric_limits<long double>::infinity()
                     : std::numeric_limits<long double>::infinity();
    if (roundDigit >= 5) {
        // Add one in the last kept digit.
        int i = int(mantissa.size()) - 1;
        while (i >= 0 && mantissa[i] == '9')
            mantissa[i--] = '0';
        if (i >= 0)
            ++mantissa[i];
        else
            mantissa.insert(mantissa.begin(), '1');
        // All 28 digits were nines: the 1 put in front makes 29, so the last zero goes and the
        // exponent takes its place.
        if (i < 0 && int(mantissa.size()) > kAccepted) {
            mantissa.pop_back();
            ++exp10;
        }
    }
    // With an integer mantissa the text has no decimal point, so strtold doesn't depend on the
    // locale's.
    const std::string text = mantissa + "e" + std::to_string(exponent + exp10);
    const long double value = std::strtold(text.c_str(), nullptr);
    return minus ? -value : value;
}

// Overflow is reported just for a finite value that turns infinite. Infinities and NaN pass
// without an error, and so does a value too small for a double.
RealResult toDouble(long double x) {
    if (std::isfinite(x) && std::fabs(x) > std::numeric_limits<double>::max()) {
        // The nearest double may still be the largest one.
        const double d = static_cast<double>(x);
        if (std::isinf(d))
            return {x, RealError::FloatOverflow};
        return {d, RealError::None};
    }
    return {static_cast<double>(x), RealError::None};
}

// Fails in two ways: a nonzero code for malformed text, or an error for a number too large for a
// double. A caller must look at both.
RealVal valReal(std::string_view text) {
    int code = 0;
    const long double value = valExtended(text, code);
    if (code != 0)
        return {0, code, RealError::None};
    const RealResult stored = toDouble(value);
    return {static_cast<double>(stored.value), 0, stored.error};
}

RealRead readReal(std::string_view input, std::size_t from) {
    std::size_t pos = std::min(from, input.size());
    // Tells input that was already used up from input with just blanks left. The blanks give 0
    // without an error; at the very end the empty token goes on to valReal and gives
    // InvalidNumber.
    const bool atEnd = pos >= input.size();
    while (pos < input.size() && static_cast<unsigned char>(input[pos]) <= ' ')
        ++pos;
    if (!atEnd && pos >= input.size())
        return {0, pos, RealError::None};
    const std::size_t start = pos;
    // A token ends at a space or control character, which stays unread, or after 255 characters,
    // with the rest left for the next call.
    while (pos < input.size() && pos - start < 255 && static_cast<unsigned char>(input[pos]) > ' ')
        ++pos;
    const RealVal v = valReal(input.substr(start, pos - start));
    if (v.code != 0)
        return {0, pos, RealError::InvalidNumber};
    return {v.value, pos, v.error};
}

RealResult realBinary(char op, double x, double y) {
    std::feclearexcept(FE_ALL_EXCEPT);
    // volatile keeps the compiler from working out the result beforehand or moving the operation
    // past the flag test, and storing r rounds it to a double: 1e200 * 1e200 becomes infinite and
    // raises overflow.
    volatile double a = x;
    volatile double b = y;
    volatile double r = 0;
    switch (op) {
    case '+':
        r = a + b;
        break;
    case '-':
        r = a - b;
        break;
    case '*':
        r = a * b;
        break;
    default:
        r = a / b;
        break;
    }
    return checked(r);
}

RealResult realSqrt(double x) {
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile double a = x;
    volatile double r = std::sqrt(a);
    return checked(r);
}

RealResult realSqr(double x) {
    return realBinary('*', x, x);
}

double realAbs(double x) {
    return std::fabs(x);
}

RealResult realSin(long double x) {
    std::feclearexcept(FE_ALL_EXCEPT);
    long double r;
    __asm__ volatile("fsin" : "=t"(r) : "0"(x));
    return checked(r);
}

RealResult realCos(long double x) {
    std::feclearexcept(FE_ALL_EXCEPT);
    long double r;
    __asm__ volatile("fcos" : "=t"(r) : "0"(x));
    return checked(r);
}

RealResult realArctan(long double x) {
    std::feclearexcept(FE_ALL_EXCEPT);
    long double r;
    // fpatan takes the arctangent of st(1) / st(0), so the 1 loaded on top makes it that of x.
    __asm__ volatile("fld1\n\tfpatan" : "=t"(r) : "0"(x) : "st(1)");
    return checked(r);
}

RealResult realLn(long double x) {
    std::feclearexcept(FE_ALL_EXCEPT);
    long double r;
    // fyl2x computes st(1) * log2(st(0)), here ln 2 * log2(x). Zero raises the division flag and a
    // negative x the invalid one, which become ZeroDivide and InvalidOperation.
    __asm__ volatile("fldln2\n\tfxch %%st(1)\n\tfyl2x" : "=t"(r) : "0"(x) : "st(1)");
    return checked(r);
}

RealResult realExp(long double x) {
    std::feclearexcept(FE_ALL_EXCEPT);
    const long double r = x87Exp(x);
    return checked(r);
}

long double realInt(long double x) {
    return std::trunc(x);
}

long double realFrac(long double x) {
    // Keeps the sign of x: -1.25 gives -0.25, which realFloor relies on.
    return x - std::trunc(x);
}

long double realPi() {
    long double r;
    __asm__("fldpi" : "=t"(r));
    return r;
}

RealToInteger realRound(long double x) {
    if (std::isnan(x))
        return {0, RealError::InvalidOperation};
    // Follows the current rounding mode; in the default one halves go to even, so 2.5 gives 2 and
    // 3.5 gives 4.
    const long double r = std::nearbyint(x);
    if (outsideInt64(r))
        return {0, RealError::InvalidOperation};
    return {static_cast<std::int64_t>(r), RealError::None};
}

RealToInteger realTrunc(long double x) {
    if (std::isnan(x) || outsideInt64(std::trunc(x)))
        return {0, RealError::InvalidOperation};
    return {static_cast<std::int64_t>(std::trunc(x)), RealError::None};
}

RealResult realPower(long double base, long double exponent) {
    std::feclearexcept(FE_ALL_EXCEPT);
    // Comes before the test of the base, so 0 to the power 0 is 1.
    if (exponent == 0)
        return {1, RealError::None};
    if (base == 0 && exponent > 0)
        return {0, RealError::None};
    // Whole exponents are done by multiplication, which also allows a negative base, for which the
    // logarithm would fail. A zero base with a negative exponent raises ZeroDivide at 1 / b.
    if (std::fabs(exponent) <= 2147483647.0L && realFrac(exponent) == 0) {
        long long i = static_cast<long long>(exponent);
        volatile long double b = base;
        if (i < 0) {
            b = 1.0L / b;
            i = -i;
        }
        volatile long double result = 1;
        while (i > 0) {
            // Squares b while i is even, then multiplies it in. For 2^10: i goes to 5 and b to 4,
            // result is 4; i goes 4, 2, 1 and b to 256, result is 1024. No square is made that
            // isn't used, so none can raise a needless overflow.
            while ((i & 1) == 0) {
                i >>= 1;
                b = b * b;
            }
            --i;
            result = result * b;
        }
        return checked(result);
    }
    const RealResult l = realLn(base);
    if (l.error != RealError::None)
        return l;
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile long double product = exponent * l.value;
    // Read before realExp, which clears the flags and would lose an overflow of the product.
    const RealError e = raised();
    if (e != RealError::None)
        return {product, e};
    return realExp(product);
}

namespace {

// Keeps the low 32 bits, read as signed: 2147483648 becomes -2147483648.
std::int64_t longint(std::int64_t v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}

RealToInteger stepped(long double x, int step) {
    const RealToInteger t = realTrunc(x);
    if (t.error != RealError::None)
        return t;
    // Added as unsigned, since signed overflow would be undefined at the ends of the 64-bit range.
    const std::uint64_t sum =
        static_cast<std::uint64_t>(t.value) + static_cast<std::uint64_t>(step);
    return {longint(static_cast<std::int64_t>(sum)), RealError::None};
}

} // namespace

RealToInteger realCeil(long double x) {
    // Truncation already rounds a negative x up, so the step is for a positive fraction: 1.5 gives
    // 1 + 1, -1.5 gives -1.
    return stepped(x, realFrac(x) > 0 ? 1 : 0);
}

RealToInteger realFloor(long double x) {
    return stepped(x, realFrac(x) < 0 ? -1 : 0);
}

double realMax(double a, double b) {
    // A comparison with NaN is false, so b is returned whenever either is NaN; realMin does the
    // same.
    return a > b ? a : b;
}

double realMin(double a, double b) {
    return a < b ? a : b;
}

} // namespace pascal
