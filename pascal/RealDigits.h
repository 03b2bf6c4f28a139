#pragma once

#include <cstdint>

// The decimal digits of an x87 extended as Free Pascal's run-time library makes them (Grisu1 on
// 96-bit numbers): a value below 4 or from 2^126 is first scaled by a power of ten held to 96
// bits, so its digits are those of that product, not always of the exact value.
namespace pascal::realdigits {

__extension__ typedef unsigned __int128 Wide;

// A number f * 2^e with f below 2^96.
struct Diy {
    Wide f = 0;
    int e = 0;
};

// 10^e10 rounded to 96 bits, the top one set.
Diy powerOfTen(int e10);
// The power of ten the conversions scale by for a wanted exponent: fpc keeps one every 37
// decades and takes the next one up. Its exponent goes to `e10`.
Diy cachedPower(int wanted, int& e10);
// The product of two 96-bit numbers to 96 bits, rounded as fpc rounds it, and normalized if
// asked.
Diy multiply(const Diy& x, const Diy& y, bool normalize);

struct Digits {
    unsigned char d[48] = {};
    int count = 0;
    // The decimal point's place counted from the first digit.
    int dot = 0;
};

// A positive finite value's digits, `precision` of them at most, rounded halves to even.
Digits digitsOf(long double v, int precision);

} // namespace pascal::realdigits
