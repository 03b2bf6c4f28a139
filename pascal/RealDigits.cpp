/*
 * Turns an x87 extended into decimal digits with 96-bit integer arithmetic. digitsOf unpacks the
 * value into f * 2^e and, when e lies outside -93..30, multiplies it by a power of ten from
 * cachedPower, so that the product splits into a whole part and a binary fraction that both fit
 * 128 bits. powerOfTen builds the powers exactly in limbs and rounds once at the end; cachedPower
 * keeps them in a table guarded by a mutex. The scaling is undone in the decimal point's place,
 * not in the digits.
 */
#include "RealDigits.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

namespace pascal::realdigits {

namespace {

constexpr Wide kMask96 = (Wide(1) << 96) - 1;
constexpr int kAlpha = -93;
constexpr int kGamma = 30;
constexpr int kStep = 37;
// The table's exponents run from -5032 in steps of 37 to -5032 + 271 * 37 = 4995; 0 is among them,
// as 136 * 37 = 5032.
constexpr int kLeast10 = -5032;
constexpr int kCount = 272;

// A natural number in 32-bit limbs, least first.
using Big = std::vector<std::uint32_t>;

void timesFive(Big& n) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : n) {
        const std::uint64_t t = std::uint64_t(limb) * 5 + carry;
        limb = std::uint32_t(t);
        carry = t >> 32;
    }
    if (carry != 0)
        n.push_back(std::uint32_t(carry));
}

// Needs a nonzero top limb, as __builtin_clz(0) is undefined; powerOfTen calls it before adding
// the spare zero limb.
int bitLength(const Big& n) {
    const std::uint32_t top = n.back();
    return int(n.size() - 1) * 32 + (32 - __builtin_clz(top));
}

bool bit(const Big& n, int i) {
    return (n[std::size_t(i / 32)] >> (i % 32)) & 1;
}

// Compares from the top limb down, so both need the same number of limbs; equal numbers give true.
bool notLess(const Big& a, const Big& b) {
    for (std::size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i])
            return a[i] > b[i];
    return true;
}

// Needs a >= b, or the last borrow would be lost.
void subtract(Big& a, const Big& b) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::int64_t t = std::int64_t(a[i]) - b[i] - borrow;
        borrow = t < 0;
        a[i] = std::uint32_t(t + (borrow << 32));
    }
}

// The last carry is dropped, so the top bit of `a` must be clear; the spare limb sees to that.
void twice(Big& a) {
    std::uint32_t carry = 0;
    for (std::uint32_t& limb : a) {
        const std::uint32_t next = limb >> 31;
        limb = (limb << 1) | carry;
        carry = next;
    }
}

// Rounding up can carry f to exactly 2^96; halving it then loses nothing.
Diy rounded(Wide f, int e) {
    if (f > kMask96) {
        f >>= 1;
        ++e;
    }
    return {f, e};
}

} // namespace

Diy powerOfTen(int e10) {
    const int k = e10 < 0 ? -e10 : e10;
    Big five{1};
    for (int i = 0; i < k; ++i)
        timesFive(five);
    const int b = bitLength(five);
    if (e10 >= 0) {
        // 10^k is 5^k * 2^k, so just 5^k needs bits, and up to 96 of them are exact: for e10 = 1,
        // f is 5 << 93 and e is 1 - 93 = -92.
        if (b <= 96) {
            Wide f = 0;
            for (int i = b - 1; i >= 0; --i)
                f = (f << 1) | Wide(bit(five, i));
            return {f << (96 - b), e10 - (96 - b)};
        }
        Wide f = 0;
        for (int i = b - 1; i >= b - 96; --i)
            f = (f << 1) | Wide(bit(five, i));
        bool up = bit(five, b - 97);
        return rounded(f + Wide(up), e10 + (b - 96));
    }
    // 2^(95 + b) / 5^k, the quotient's last 97 bits by long division of a power of two.
    // A limb to spare, as twice the remainder may pass the divisor's top bit.
    five.push_back(0);
    Big remainder(five.size(), 0);
    remainder[0] = 1;
    Wide q = 0;
    const int steps = 95 + b + 1;
    // The remainder stays below 5^k, so one subtraction a step is enough; q ends with 97 bits,
    // well within Wide.
    for (int j = 1; j <= steps; ++j) {
        twice(remainder);
        q <<= 1;
        if (notLess(remainder, five)) {
            subtract(remainder, five);
            q |= 1;
        }
    }
    // q is now floor(2^(96 + b) / 5^k): its last bit rounds the 96 above it (no ties).
    const Wide f = (q >> 1) + (q & 1);
    return rounded(f, -(95 + b) - k);
}

Diy cachedPower(int wanted, int& e10) {
    int i = 0;
    if (wanted > kLeast10) {
        // Rounds up to the table: wanted 0 gives index 136 and exponent 0, wanted 1 gives index
        // 137 and exponent 37.
        i = (wanted - kLeast10) / kStep;
        if (i * kStep + kLeast10 != wanted)
            ++i;
        if (i > kCount - 1)
            i = kCount - 1;
    }
    static std::mutex lock;
    static std::array<std::optional<Diy>, kCount> cache;
    e10 = kLeast10 + i * kStep;
    const std::lock_guard<std::mutex> hold(lock);
    if (!cache[std::size_t(i)])
        cache[std::size_t(i)] = powerOfTen(e10);
    return *cache[std::size_t(i)];
}

Diy multiply(const Diy& x, const Diy& y, bool normalize) {
    using U = std::uint64_t;
    auto hi = [](U v) { return v >> 32; };
    auto lo = [](U v) { return v & 0xFFFFFFFFu; };
    const U a = U(x.f >> 64), b = U(x.f >> 32) & 0xFFFFFFFFu, c = U(x.f) & 0xFFFFFFFFu;
    const U u = U(y.f >> 64), v = U(y.f >> 32) & 0xFFFFFFFFu, w = U(y.f) & 0xFFFFFFFFu;
    const U au = a * u, bu = b * u, cu = c * u;
    const U av = a * v, bv = b * v, cv = c * v;
    const U aw = a * w, bw = b * w, cw = c * w;
    U t1 = (cw >> 32) + lo(bw) + lo(cv);
    // 0x80000000 in the 2^64 column is 2^95, half of the lowest bit kept, so the product rounds to
    // nearest.
    t1 = U(0x80000000u) + hi(t1) + hi(bw) + hi(cv) + lo(aw) + lo(bv) + lo(cu);
    t1 = (t1 >> 32) + hi(aw) + hi(bv) + hi(cu) + lo(av) + lo(bu);
    const U t2 = au + hi(av) + hi(bu) + hi(t1);
    Diy r;
    r.f = ((Wide(hi(t2) & 0xFFFFFFFFu) << 64) | Wide(U(t2 << 32) + lo(t1))) & kMask96;
    r.e = x.e + y.e + 96;
    // Factors with their top bits set give at least 2^190, so one shift is enough.
    if (normalize && !((r.f >> 95) & 1)) {
        r.f = (r.f << 1) & kMask96;
        --r.e;
    }
    return r;
}

Digits digitsOf(long double v, int precision) {
    unsigned char bytes[16] = {};
    std::memcpy(bytes, &v, 10);
    std::uint64_t mantissa = 0;
    std::memcpy(&mantissa, bytes, 8);
    int exponent = (bytes[8] | (bytes[9] << 8)) & 0x7FFF;
    // The 64-bit mantissa, normalized to 96 bits.
    int shift = 0;
    if (exponent != 0) {
        shift = 32;
    } else {
        // A denormal has exponent field 0 but the scale of field 1. Zero must not come here:
        // __builtin_clzll(0) is undefined.
        shift = __builtin_clzll(mantissa) + 32;
        ++exponent;
    }
    Diy w{(Wide(mantissa) << shift) & kMask96, exponent - (16383 + shift + 63)};
    Diy d = w;
    int e10 = 0;
    if (w.e < kAlpha || w.e > kGamma) {
        const int x = kAlpha - w.e;
        // fpc estimates the power in double arithmetic.
        const double estimate = double(x) * 0.301029995663981195213738894724493027;
        // k is x * log10(2) rounded up; the cast already does that for a negative x. For v = 1,
        // w.e is -95, x is 2, the estimate 0.6 and k 1, which the table answers with 10^37.
        int k = int(estimate);
        if (x > 0 && estimate != double(k))
            ++k;
        const Diy c = cachedPower(k, e10);
        if (e10 != 0)
            d = multiply(w, c, false);
    }
    Digits g;
    unsigned char buf[64];
    int n = 0;
    const Wide whole = d.e >= 0 ? d.f << d.e : d.f >> -d.e;
    if (whole != 0) {
        unsigned char reversed[48];
        int r = 0;
        for (Wide t = whole; t != 0; t /= 10)
            reversed[r++] = static_cast<unsigned char>(t % 10);
        while (r > 0)
            buf[n++] = reversed[--r];
    }
    const int dot = n;
    bool sticky = false;
    if (d.e < 0) {
        const Wide mask = (Wide(1) << -d.e) - 1;
        Wide fraction = d.f & mask;
        while (n < precision + 1 && fraction != 0) {
            fraction *= 10;
            buf[n++] = static_cast<unsigned char>(fraction >> -d.e);
            fraction &= mask;
        }
        sticky = fraction != 0;
    }
    // What is left of the fraction becomes a digit 1 after the rounding digit, so that a 5 there
    // isn't taken for an exact half.
    if (sticky && n >= precision + 1) {
        n = precision + 2;
        buf[precision + 1] = 1;
    }
    g.count = n;
    std::memcpy(g.d, buf, std::size_t(std::min(n, 48)));
    // For v = 1 the product 10^37 has 38 whole digits, so the point's place is 38 - 37 = 1.
    g.dot = dot - e10;
    if (n > precision) {
        // Round halves to even.
        const int round = buf[precision];
        bool up = round > 5;
        if (round == 5) {
            bool rest = false;
            for (int i = precision + 1; i < n; ++i)
                rest = rest || buf[i] != 0;
            up = rest || (buf[precision - 1] & 1) != 0;
        }
        g.count = precision;
        if (up) {
            int i = precision;
            // Digits that become 10 are cut off by the count: 129 rounded up gives 13 with the
            // point unmoved.
            while (i > 0 && ++g.d[i - 1] == 10)
                --i;
            if (i == 0) {
                g.d[0] = 1;
                g.count = 1;
                ++g.dot;
            } else {
                g.count = i;
            }
        }
    }
    return g;
}

} // namespace pascal::realdigits
