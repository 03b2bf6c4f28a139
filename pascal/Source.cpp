/*
 * Turns the bytes of a source file into UTF-8 lines ending in LF, and such text back into bytes.
 * readSource first refuses files that are too large or binary, then settles the encoding, decodes,
 * and splits into lines under the length and count limits. It keeps the encoding, line end and
 * end-of-file mark it found, which are the arguments encodeSource needs to write the same form.
 * Both directions use the same two tables for the bytes from 0x80 up, so a character read through
 * one goes back through it.
 */
#include "Source.h"

#include "Cp1251.h"

#include <array>
#include <cstdint>

namespace pascal {

namespace {

// Built from the language's own table, so that files and chars agree.
const std::array<char16_t, 128>& windows1251() {
    // Filled once, on the first call; the reference returned stays valid for the rest of the
    // program.
    static const std::array<char16_t, 128> table = [] {
        std::array<char16_t, 128> t{};
        for (std::size_t k = 0; k < t.size(); ++k)
            t[k] = static_cast<char16_t>(unicodeOf(static_cast<unsigned char>(0x80 + k)));
        return t;
    }();
    return table;
}

// Entry k is the character of byte 0x80 + k, so 0x80 is U+0410. byteOf searches the same table
// backwards, which makes the order of the entries matter both ways.
constexpr std::array<char16_t, 128> kCp866 = {
    0x410,  0x411,  0x412,  0x413,  0x414,  0x415,  0x416,  0x417,  0x418,  0x419,  0x41a,  0x41b,
    0x41c,  0x41d,  0x41e,  0x41f,  0x420,  0x421,  0x422,  0x423,  0x424,  0x425,  0x426,  0x427,
    0x428,  0x429,  0x42a,  0x42b,  0x42c,  0x42d,  0x42e,  0x42f,  0x430,  0x431,  0x432,  0x433,
    0x434,  0x435,  0x436,  0x437,  0x438,  0x439,  0x43a,  0x43b,  0x43c,  0x43d,  0x43e,  0x43f,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255d, 0x255c, 0x255b, 0x2510, 0x2514, 0x2534, 0x252c, 0x251c, 0x2500, 0x253c, 0x255e, 0x255f,
    0x255a, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256c, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256b, 0x256a, 0x2518, 0x250c, 0x2588, 0x2584, 0x258c, 0x2590, 0x2580,
    0x440,  0x441,  0x442,  0x443,  0x444,  0x445,  0x446,  0x447,  0x448,  0x449,  0x44a,  0x44b,
    0x44c,  0x44d,  0x44e,  0x44f,  0x401,  0x451,  0x404,  0x454,  0x407,  0x457,  0x40e,  0x45e,
    0xb0,   0x2219, 0xb7,   0x221a, 0x2116, 0xa4,   0x25a0, 0xa0,
};

// Checks the whole text strictly and takes an empty one as valid. The decision between UTF-8 and a
// single-byte encoding rests on this, as does the decoding in nextCodePoint.
bool validUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        int length = 0;
        char32_t c = 0;
        if (b < 0x80) {
            ++i;
            // Lead bytes 0xC0 and 0xC1 are left out of the ranges below, since they could only
            // begin an overlong form of an ASCII character.
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
            c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            c = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            c = b & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is invalid, and the loop below may then index
        // without a check.
        if (i + static_cast<std::size_t>(length) > s.size())
            return false;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (next & 0x3F);
        }
        // Refuses overlong forms, surrogates and values past U+10FFFF, which the lead byte alone
        // does not rule out: E0 80 80 has the right shape but decodes to 0.
        if ((length == 3 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) ||
            (length == 4 && (c < 0x10000 || c > 0x10FFFF)))
            return false;
        i += static_cast<std::size_t>(length);
    }
    return true;
}

// Lower-case letters are most of a Russian text: in Windows-1251 they are 0xE0..0xFF, in CP866
// 0xA0..0xAF and 0xE0..0xEF; capitals 0xC0..0xDF and 0x80..0x9F.
Encoding guessCyrillic(std::string_view s) {
    long windows = 0;
    long dos = 0;
    for (const char ch : s) {
        const auto b = static_cast<unsigned char>(ch);
        // This range holds small letters in both encodings, so it adds the same to each and never
        // decides. The bytes EF F0 E8 score 6 to 4 for Windows-1251, and AF E0 A8 score 6 to 2 for
        // CP866.
        if (b >= 0xE0 && b <= 0xEF) {
            windows += 2;
            dos += 2;
        } else if (b >= 0xF0) {
            windows += 2;
        } else if (b >= 0xC0) {
            windows += 1;
        } else if (b >= 0xA0 && b <= 0xAF) {
            dos += 2;
        } else if (b >= 0x80 && b <= 0x9F) {
            dos += 1;
        }
    }
    // A tie, as with no telling bytes at all, goes to Windows-1251.
    return dos > windows ? Encoding::Cp866 : Encoding::Windows1251;
}

std::string decodeSingleByte(std::string_view s, const std::array<char16_t, 128>& table) {
    std::string out;
    // Two bytes suffice for each Cyrillic letter in UTF-8; the string grows by itself where
    // box-drawing characters take three.
    out.reserve(s.size() * 2);
    for (const char ch : s) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            out += ch;
        else
            appendUtf8(out, table[b - 0x80]);
    }
    return out;
}

// The code point at i, which it moves past; nullopt for a broken sequence (i moves one byte).
std::optional<char32_t> nextCodePoint(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // Length 0 marks a byte that cannot start a sequence: a continuation byte, 0xC0, 0xC1 or
    // anything from 0xF5 up.
    const std::size_t length = b < 0x80   ? 1
                               : b < 0xC2 ? 0
                               : b < 0xE0 ? 2
                               : b < 0xF0 ? 3
                               : b < 0xF5 ? 4
                                          : 0;
    // The length is tested before validUtf8 looks at the slice, and once both pass the bits can be
    // gathered below without further checks.
    if (length == 0 || i + length > s.size() || !validUtf8(s.substr(i, length))) {
        ++i;
        return std::nullopt;
    }
    char32_t c = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
    for (std::size_t k = 1; k < length; ++k)
        c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += length;
    return c;
}

// The byte of a character in a single-byte table, 0 when it has none. The table's undefined
// place (0x98 of Windows-1251) reads as U+FFFD and is written back as it was read.
unsigned char byteOf(char32_t c, const std::array<char16_t, 128>& table) {
    for (std::size_t k = 0; k < table.size(); ++k)
        if (table[k] == c)
            return static_cast<unsigned char>(0x80 + k);
    // Zero cannot be mistaken for a found byte, as those start at 0x80.
    return 0;
}

std::string hexByte(unsigned char b) {
    constexpr char digits[] = "0123456789ABCDEF";
    return std::string("0x") + digits[b >> 4] + digits[b & 0xF];
}

} // namespace

const std::string& Source::line(int number) const {
    // Static, so that the reference returned for a number out of range does not dangle.
    static const std::string none;
    if (number < 1 || number > lineCount())
        return none;
    return lines[static_cast<std::size_t>(number - 1)];
}

int codePoints(std::string_view utf8) {
    int count = 0;
    // Counts the bytes that are not continuations, so a two-byte letter followed by 'z' gives 2.
    // It does not validate the text.
    for (const char ch : utf8)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80)
            ++count;
    return count;
}

// Expects text with LF line ends, as readSource produces, and stops at the first character the
// encoding cannot hold, reporting its line and its column in characters, both from 1.
SourceWriting encodeSource(std::string_view utf8Lf, Encoding encoding, LineEnd lineEnd,
                           bool endOfFileMark) {
    SourceWriting result;
    std::string& out = result.bytes;
    // Leaves room for a CR on about every sixteenth byte, the three-byte mark in front and the one
    // at the end. It is only an estimate, and the string may grow past it.
    out.reserve(utf8Lf.size() + utf8Lf.size() / 16 + 4);
    if (encoding == Encoding::Utf8WithBom)
        out += "\xEF\xBB\xBF";
    const bool unicode = encoding == Encoding::Utf8 || encoding == Encoding::Utf8WithBom;
    // For the UTF-8 encodings a table is picked too but not used, as their bytes are copied.
    const auto& table = encoding == Encoding::Cp866 ? kCp866 : windows1251();
    const std::string_view newline = lineEnd == LineEnd::CrLf ? "\r\n"
                                     : lineEnd == LineEnd::Cr ? "\r"
                                                              : "\n";
    int line = 1;
    int column = 1;
    for (std::size_t i = 0; i < utf8Lf.size();) {
        const char ch = utf8Lf[i];
        if (ch == '\n') {
            out += newline;
            ++i;
            ++line;
            column = 1;
            continue;
        }
        // ASCII bytes are the same in every encoding here, so they skip decoding and the table
        // search.
        if (static_cast<unsigned char>(ch) < 0x80) {
            out += ch;
            ++i;
            ++column;
            continue;
        }
        const std::size_t start = i;
        const std::optional<char32_t> c = nextCodePoint(utf8Lf, i);
        const unsigned char b = c && !unicode ? byteOf(*c, table) : 0;
        // A broken sequence fails even when the target is UTF-8, and is reported as U+FFFD. The
        // bytes written so far are dropped, so a caller never gets half a file.
        if (!c || (!unicode && b == 0)) {
            result.bytes.clear();
            result.error = Unencodable{line, column, c.value_or(0xFFFD)};
            return result;
        }
        if (unicode)
            out.append(utf8Lf.substr(start, i - start));
        else
            out += static_cast<char>(b);
        ++column;
    }
    // One mark is written, however long the run that readSource removed.
    if (endOfFileMark)
        out += '\x1A';
    return result;
}

SourceReading readSource(std::string_view bytes) {
    SourceReading result;
    // Tested before anything is scanned or copied, so an oversized file costs no work; the zeros
    // mean the error has no position in the text.
    if (bytes.size() > kMostBytes) {
        result.error = Message{Code::FileTooLarge, {std::to_string(kMostBytes)}, 0, 0};
        return result;
    }
    // A DOS editor's end-of-file mark ends the text; some padded the last record with it, so any
    // run of them at the end goes, as Turbo and Free Pascal take it.
    std::size_t end = bytes.size();
    while (end > 0 && bytes[end - 1] == 0x1A)
        --end;
    // Control characters mark a binary file; the line is counted as the bytes run, whatever
    // their encoding, since all three keep ASCII as it is.
    int line = 1;
    int column = 1;
    for (std::size_t i = 0; i < end; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // A CR directly before a LF is not counted here, so that the pair makes one line; the test
        // for the end comes first to keep the look ahead inside the text.
        if (b == '\n' || (b == '\r' && (i + 1 == end || bytes[i + 1] != '\n'))) {
            ++line;
            column = 1;
            continue;
        }
        // Tab, form feed and CR are allowed. A 0x1A still here stands before other text, not in
        // the run at the end, and so counts as binary. The column is in bytes, unlike that of a
        // line too long.
        if ((b < 0x20 && b != '\t' && b != '\f' && b != '\r') || b == 0x7F) {
            result.error = Message{Code::BinaryFile, {hexByte(b)}, line, column};
            return result;
        }
        ++column;
    }
    std::string_view body = bytes.substr(0, end);
    const bool endOfFileMark = end < bytes.size();
    std::string text;
    Encoding encoding = Encoding::Utf8;
    if (body.substr(0, 3) == "\xEF\xBB\xBF") {
        body.remove_prefix(3);
        encoding = Encoding::Utf8WithBom;
    }
    // UTF-8 is tried before guessing, so a file of plain ASCII, or an empty one, is recorded as
    // UTF-8 and never reaches guessCyrillic.
    if (validUtf8(body)) {
        text.assign(body);
    } else if (encoding == Encoding::Utf8WithBom) {
        // Marked as UTF-8 but broken: the bad bytes become replacement characters.
        std::string repaired;
        for (std::size_t i = 0; i < body.size();) {
            std::size_t length = 1;
            const auto b = static_cast<unsigned char>(body[i]);
            if (b >= 0xC2 && b <= 0xF4)
                length = b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
            // At the end of the text substr gives fewer bytes than length, and the cut sequence
            // then fails the check. Only one byte is replaced at a time: E2 82 41 becomes two
            // replacement characters and 'A'.
            if (length > 1 && validUtf8(body.substr(i, length))) {
                repaired.append(body.substr(i, length));
                i += length;
            } else if (b < 0x80) {
                repaired += body[i];
                ++i;
            } else {
                repaired += "\xEF\xBF\xBD";
                ++i;
            }
        }
        text = std::move(repaired);
    } else {
        encoding = guessCyrillic(body);
        text = decodeSingleByte(body, encoding == Encoding::Cp866 ? kCp866 : windows1251());
    }
    LineEnd lineEnd = LineEnd::Lf;
    // The first line end decides for the whole file. A file with mixed ends is therefore written
    // back with that one throughout, and a file with none counts as LF.
    if (const std::size_t end = text.find_first_of("\r\n");
        end != std::string::npos && text[end] == '\r')
        lineEnd = end + 1 < text.size() && text[end + 1] == '\n' ? LineEnd::CrLf : LineEnd::Cr;
    std::string normal;
    normal.reserve(text.size());
    std::vector<std::string> lines;
    std::string current;
    int length = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // Skips the LF of a pair, which would otherwise add an empty line after each CRLF.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            normal += '\n';
            lines.push_back(std::move(current));
            // A moved-from string has no promised content, so it is cleared before the next line
            // is gathered.
            current.clear();
            length = 0;
            // Checked as each line ends, so a file with far too many stops early.
            if (static_cast<int>(lines.size()) > kMostLines) {
                result.error = Message{Code::TooManyLines, {std::to_string(kMostLines)}, 0, 0};
                return result;
            }
            continue;
        }
        // The text is UTF-8 here: a character is a byte that does not continue another.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && ++length > kMostLineLength) {
            const int line = static_cast<int>(lines.size()) + 1;
            result.error = Message{Code::LineTooLong,
                                   {std::to_string(line), std::to_string(kMostLineLength)},
                                   line,
                                   kMostLineLength + 1};
            return result;
        }
        normal += c;
        current += c;
    }
    // A final line end starts no further line: 'a' with or without one gives a single line, and
    // only the joined text keeps the difference. An empty file still gets one empty line.
    if (!current.empty() || lines.empty())
        lines.push_back(std::move(current));
    // Needed again, since a last line without a line end is added after the check in the loop.
    if (static_cast<int>(lines.size()) > kMostLines) {
        result.error = Message{Code::TooManyLines, {std::to_string(kMostLines)}, 0, 0};
        return result;
    }
    result.source = {std::move(normal), std::move(lines), encoding, lineEnd, endOfFileMark};
    return result;
}

} // namespace pascal
