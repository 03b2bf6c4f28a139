/*
 * Implements the string routines on byte strings with 1-based signed indices, clamping or wrapping
 * odd arguments before they reach std::string. Results that must fit a short string are cut
 * through stringAssign or stringConcat, while the written... functions pad without that limit. The
 * routines share no state, and valInteger reports failure through its result rather than by
 * throwing.
 */
#include "ShortStrings.h"

#include <algorithm>
#include <limits>

namespace pascal {

namespace {

// Signed, so that comparing it with a negative index or width does not turn that into a huge
// unsigned number.
std::int64_t length(std::string_view s) {
    return static_cast<std::int64_t>(s.size());
}

} // namespace

std::string stringCopy(std::string_view s, std::int64_t index, std::int64_t count) {
    count = std::max<std::int64_t>(count, 0);
    index = index > 1 ? index - 1 : 0;
    if (index > length(s))
        return {};
    // The room left is compared with count, rather than index + count with the length, so a huge
    // count cannot overflow. For copy('hello', 4, 10) the offset is 3 and the count min(10, 2) =
    // 2, giving 'lo'.
    count = std::min(count, length(s) - index);
    return std::string(s.substr(static_cast<std::size_t>(index), static_cast<std::size_t>(count)));
}

std::int64_t stringPos(std::string_view sub, std::string_view s) {
    if (sub.empty())
        return 0;
    const std::size_t at = s.find(sub);
    return at == std::string_view::npos ? 0 : static_cast<std::int64_t>(at) + 1;
}

void stringDelete(std::string& s, std::int64_t index, std::int64_t count) {
    if (index <= 0 || index > length(s) || count <= 0)
        return;
    // Deleting at 4 in a string of 5 leaves at most 5 - 4 + 1 = 2 chars to remove.
    count = std::min(count, length(s) - index + 1);
    s.erase(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count));
}

void stringInsert(std::string_view source, std::string& s, std::int64_t index,
                  std::size_t capacity) {
    index = std::max<std::int64_t>(index, 1);
    if (index > length(s)) {
        index = length(s) + 1;
        // Appending to a full string changes nothing. An index inside a full string still inserts
        // and pushes the tail out: 'XY' at 2 into 'abcde' of capacity 5 gives 'aXYbc'.
        if (index > static_cast<std::int64_t>(capacity))
            return;
    }
    std::string out = s.substr(0, static_cast<std::size_t>(index - 1));
    out += source;
    out += s.substr(static_cast<std::size_t>(index - 1));
    s = stringAssign(out, capacity);
}

std::string stringConcat(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (const std::string_view p : parts) {
        // Takes only what still fits, so out never grows past the capacity and the subtraction
        // cannot wrap.
        out += p.substr(0, kStringCapacity - std::min(out.size(), kStringCapacity));
        if (out.size() >= kStringCapacity)
            break;
    }
    return out;
}

std::string stringAssign(std::string_view value, std::size_t capacity) {
    return std::string(value.substr(0, std::min(capacity, kStringCapacity)));
}

int stringCompare(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Compared unsigned, since a plain char may be signed and would put the bytes from 0x80 up
        // before the ASCII ones.
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

char charUpcase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char charLowercase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string stringUpcase(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), charUpcase);
    return out;
}

std::string stringLowercase(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), charLowercase);
    return out;
}

std::string stringSetLength(std::string_view s, std::int64_t n) {
    if (n > 255)
        n = 255;
    // The cast keeps the low byte: -1 becomes 255 and -256 becomes 0.
    const auto size = static_cast<std::size_t>(static_cast<std::uint8_t>(n));
    std::string out(s.substr(0, std::min(size, s.size())));
    out.resize(size, '\0');
    return out;
}

std::string integerString(std::int64_t v, std::int64_t width) {
    std::string digits = v < 0 ? "-" : "";
    // Negated as unsigned, because the least int64 has no positive counterpart in the signed type.
    std::uint64_t u = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    std::string reversed;
    do {
        reversed += static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    digits.append(reversed.rbegin(), reversed.rend());
    if (length(digits) >= width)
        return digits;
    // A width of 300 with 2 digits pads by 298 mod 256 = 42. The result is also cut at 255, so
    // width 260 with 5 digits pads by 255 and leaves no digit visible.
    const auto pad = static_cast<std::size_t>(static_cast<std::uint8_t>(width - length(digits)));
    return stringConcat({std::string(pad, ' '), digits});
}

// Reads blanks, sign, base prefix and leading zeros in turn, with code as the 1-based position
// reached, then gathers digits in an unsigned 64-bit value. The size of the variable matters only
// after that, in the range check.
IntegerVal valInteger(std::string_view text, int bytes, bool isSigned) {
    // A #0 ends the text for the digits, though the code counts from the whole.
    const std::string_view s = text.substr(0, std::min(text.size(), kStringCapacity));
    const std::int64_t n = length(s);
    auto at = [&](std::int64_t i) { return s[static_cast<std::size_t>(i - 1)]; };
    IntegerVal result;
    if (n == 0) {
        result.code = 1;
        return result;
    }
    std::int64_t code = 1;
    while (code <= n && (at(code) == ' ' || at(code) == '\t'))
        ++code;
    bool negative = false;
    if (code <= n && (at(code) == '-' || at(code) == '+'))
        negative = at(code++) == '-';
    unsigned base = 10;
    if (code <= n) {
        const char c = at(code);
        if (c == '$' || c == 'x' || c == 'X') {
            base = 16;
            ++code;
        } else if (c == '%') {
            base = 2;
            ++code;
        } else if (c == '&') {
            base = 8;
            ++code;
        } else if (c == '0' && code < n && (at(code + 1) == 'x' || at(code + 1) == 'X')) {
            base = 16;
            code += 2;
        }
    }
    // Stops at the last char, so that '000' still has a digit for the loop below.
    while (code < n && at(code) == '0')
        ++code;
    // Set early for the returns that follow: three blanks give 4, and '-5' for an unsigned
    // variable gives 2.
    result.code = static_cast<int>(code);
    if (code > n || (!isSigned && negative))
        return result;
    if (at(code) == '\0') {
        // A #0 right after a zero ends a valid number 0; after anything else there were no digits,
        // and the position stays as the error.
        if (code > 1 && at(code - 1) == '0')
            result.code = 0;
        return result;
    }
    const std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
    // A signed decimal may reach 2^63 - 1, or 2^63 after a minus; the other bases may fill all 64
    // bits.
    const std::uint64_t mostNew =
        isSigned && base == 10 ? std::uint64_t(std::numeric_limits<std::int64_t>::max()) + negative
                               : most;
    std::uint64_t value = 0;
    for (; code <= n; ++code) {
        const char c = at(code);
        // 16 is no digit in any base, so an unknown char fails the test against base.
        unsigned u = 16;
        if (c >= '0' && c <= '9')
            u = unsigned(c - '0');
        else if (c >= 'A' && c <= 'F')
            u = unsigned(c - 'A' + 10);
        else if (c >= 'a' && c <= 'f')
            u = unsigned(c - 'a' + 10);
        else if (c == '\0')
            break;
        // The division is tested first, so that value * base cannot wrap in the second test. At
        // 922337203685477580 a further digit 8 is refused without a minus and accepted with one.
        const bool overflow = isSigned ? (value > most / base || mostNew - u < value * base)
                                       : ((most - u) / base < value);
        if (u >= base || overflow) {
            result.code = static_cast<int>(code);
            return result;
        }
        value = value * base + u;
    }
    result.code = 0;
    std::int64_t v = static_cast<std::int64_t>(value);
    if (isSigned) {
        if (negative)
            v = static_cast<std::int64_t>(0 - value);
        else if (base != 10 && bytes < 8)
            v = bytes == 1   ? std::int8_t(value)
                : bytes == 2 ? std::int16_t(value)
                             : std::int32_t(value);
        // A size of 8 bytes is handled apart, as shifting by its full width is not defined.
        const int bits = bytes * 8;
        const std::int64_t least = bits >= 64 ? std::numeric_limits<std::int64_t>::min()
                                              : -(std::int64_t(1) << (bits - 1));
        const std::int64_t greatest = bits >= 64 ? std::numeric_limits<std::int64_t>::max()
                                                 : (std::int64_t(1) << (bits - 1)) - 1;
        result.outOfRange = v < least || v > greatest;
    } else {
        result.outOfRange = bytes < 8 && value > (std::uint64_t(1) << (bytes * 8)) - 1;
    }
    // An out-of-range number keeps code 0, which tells it from text that is not a number.
    result.value = result.outOfRange ? 0 : v;
    return result;
}

std::string writtenString(std::string_view s, std::int64_t width) {
    std::string out;
    if (width > length(s))
        out.assign(static_cast<std::size_t>(width - length(s)), ' ');
    out += s;
    return out;
}

std::string writtenChar(char c, std::int64_t width) {
    return writtenString(std::string_view(&c, 1), width);
}

std::string writtenBoolean(bool b, std::int64_t width) {
    return writtenString(b ? "TRUE" : "FALSE", width);
}

} // namespace pascal
