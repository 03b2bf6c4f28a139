/*
 * Converts text between UTF-8 and the one-byte characters of Windows-1251. Both ways in read a
 * character with next and map it with cp1251Of, but a literal stops at the first one that has no
 * byte while input puts '?' and goes on. The way out takes each byte through unicodeOf and
 * appendUtf8. Both mappings treat ASCII as itself, reckon А to я by offset and leave the rest to
 * kHigh.
 */
#include "Cp1251.h"

#include <array>

namespace pascal {

namespace {

// 0x80 to 0xBF; 0xC0 to 0xFF are А to я in order.
constexpr std::array<char32_t, 64> kHigh = {
    0x402,  0x403,  0x201a, 0x453,  0x201e, 0x2026, 0x2020, 0x2021, 0x20ac, 0x2030, 0x409,
    0x2039, 0x40a,  0x40c,  0x40b,  0x40f,  0x452,  0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
    0x2013, 0x2014, 0xfffd, 0x2122, 0x459,  0x203a, 0x45a,  0x45c,  0x45b,  0x45f,  0xa0,
    0x40e,  0x45e,  0x408,  0xa4,   0x490,  0xa6,   0xa7,   0x401,  0xa9,   0x404,  0xab,
    0xac,   0xad,   0xae,   0x407,  0xb0,   0xb1,   0x406,  0x456,  0x491,  0xb5,   0xb6,
    0xb7,   0x451,  0x2116, 0x454,  0xbb,   0x458,  0x405,  0x455,  0x457,
};

// Lies above 0x10FFFF, so no decoded character can equal it.
constexpr char32_t kNone = 0xFFFFFFFF;

// The next character of UTF-8 text from `pos`, which it moves past; kNone for bytes that are not
// UTF-8 (overlong forms and surrogates included), moving past one byte.
char32_t next(std::string_view s, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(s[pos++]);
    if (lead < 0x80)
        return lead;
    int more = 0;
    char32_t c = 0;
    // 0xC0 and 0xC1 could lead only overlong forms; refusing them here is why the check at the end
    // looks at three and four bytes alone.
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        c = lead & 0x07;
    } else {
        return kNone;
    }
    const std::size_t start = pos;
    for (int i = 0; i < more; ++i) {
        if (pos >= s.size() || (static_cast<unsigned char>(s[pos]) & 0xC0) != 0x80) {
            // Back to just after the lead, so the bytes behind it are read again for themselves:
            // E2 41 gives kNone, then 'A'.
            pos = start;
            return kNone;
        }
        c = (c << 6) | (static_cast<unsigned char>(s[pos++]) & 0x3F);
    }
    const bool overlong = (more == 2 && c < 0x800) || (more == 3 && c < 0x10000);
    if (overlong || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
        pos = start;
        return kNone;
    }
    return c;
}

} // namespace

// П, U+041F, takes the second branch: 0xC0 | 0x10 = 0xD0, then 0x80 | 0x1F = 0x9F.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

int cp1251Of(char32_t unicode) {
    if (unicode < 0x80)
        return static_cast<int>(unicode);
    if (unicode >= 0x410 && unicode <= 0x44F)
        return static_cast<int>(unicode - 0x410 + 0xC0);
    // kHigh holds U+FFFD as the filler for 0x98; without this test the search below would find it
    // and return 0x98.
    if (unicode == 0xFFFD)
        return -1;
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == unicode)
            return static_cast<int>(0x80 + i);
    return -1;
}

char32_t unicodeOf(unsigned char byte) {
    if (byte < 0x80)
        return byte;
    if (byte >= 0xC0)
        return 0x410 + (byte - 0xC0);
    return kHigh[byte - 0x80];
}

Cp1251Text literalToCp1251(std::string_view utf8) {
    Cp1251Text result;
    std::size_t column = 0;
    // pos counts bytes and column characters: a refused character after two Russian letters has
    // offset 4 and column 2.
    for (std::size_t pos = 0; pos < utf8.size(); ++column) {
        const std::size_t start = pos;
        const char32_t c = next(utf8, pos);
        const int byte = c == kNone ? -1 : cp1251Of(c);
        if (byte < 0) {
            result.ok = false;
            result.offset = start;
            result.column = column;
            result.unicode = c == kNone ? 0 : c;
            return result;
        }
        result.bytes += static_cast<char>(byte);
    }
    return result;
}

std::string inputToCp1251(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = next(utf8, pos);
        const int byte = c == kNone ? -1 : cp1251Of(c);
        out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}

std::string cp1251ToUtf8(std::string_view bytes) {
    std::string out;
    // Two bytes are enough for a Russian letter; a character such as € takes three, and then the
    // string may grow.
    out.reserve(bytes.size() * 2);
    for (const char b : bytes)
        appendUtf8(out, unicodeOf(static_cast<unsigned char>(b)));
    return out;
}

} // namespace pascal
