#pragma once

#include "Message.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pascal {

enum class Encoding { Utf8, Utf8WithBom, Windows1251, Cp866 };
enum class LineEnd { Lf, CrLf, Cr };

constexpr std::size_t kMostBytes = 1024 * 1024;
constexpr int kMostLines = 2000;
// In characters. Qt lays a line out and shapes it whole at every repaint of any part of it, as a
// caret's blink asks; a school program's lines are far shorter.
constexpr int kMostLineLength = 1000;

// A program's text as UTF-8 with LF line ends, and its lines, numbered from 1.
struct Source {
    std::string text;
    std::vector<std::string> lines;
    Encoding encoding = Encoding::Utf8;
    // The first line end of the file; whether the last line had one is in the text.
    LineEnd lineEnd = LineEnd::Lf;
    // A DOS editor's end-of-file mark (one or a run of them) followed the text.
    bool endOfFileMark = false;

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
// kMostBytes bytes, more than kMostLines lines, a line longer than kMostLineLength characters and
// control characters other than tab and form feed.
SourceReading readSource(std::string_view bytes);

// The first character that an encoding has no byte for, placed as the checker places errors.
struct Unencodable {
    int line = 0;
    int column = 0;
    char32_t character = 0;
};

struct SourceWriting {
    std::string bytes;
    // Set when the text cannot be written in the encoding; then there are no bytes.
    std::optional<Unencodable> error;

    bool ok() const { return !error; }
};

// The bytes of a UTF-8 text with LF line ends in an encoding and with a line end, so that what
// readSource read is written back byte for byte (a file of mixed line ends takes its first).
SourceWriting encodeSource(std::string_view utf8Lf, Encoding encoding, LineEnd lineEnd,
                           bool endOfFileMark = false);

// Code points, for columns: a continuation byte does not start one.
int codePoints(std::string_view utf8);

} // namespace pascal
