#pragma once

#include "Message.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pascal {

enum class Encoding { Utf8, Utf8WithBom, Windows1251, Cp866 };

constexpr std::size_t kMostBytes = 1024 * 1024;
constexpr int kMostLines = 2000;

// A program's text as UTF-8 with LF line ends, and its lines, numbered from 1.
struct Source {
    std::string text;
    std::vector<std::string> lines;
    Encoding encoding = Encoding::Utf8;

    int lineCount() const { return static_cast<int>(lines.size()); }
    // Empty outside 1..lineCount().
    const std::string& line(int number) const;
};

struct SourceReading {
    Source source;
    // Set when the bytes are refused; then the source is empty.
    std::optional<Message> error;

    bool ok() const { return !error; }
};

// Recognises the encoding (UTF-8 with or without a byte-order mark, else Windows-1251 or CP866,
// whichever reads as more Cyrillic letters), and CR LF, LF and CR line ends. Refuses more than
// kMostBytes bytes, more than kMostLines lines and control characters other than tab and form feed.
SourceReading readSource(std::string_view bytes);

// Code points, for columns: a continuation byte does not start one.
int codePoints(std::string_view utf8);

} // namespace pascal
