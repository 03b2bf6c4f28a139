#pragma once

#include "Trace.h"

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Writes rows as CSV: UTF-8, RFC 4180 (CR LF between records, fields with a comma, quote or line
// break quoted, quotes doubled; one a spreadsheet would take for a formula quoted after a '), the
// header first.
class CsvWriter {
public:
    static std::string toString(const std::vector<TraceRow>& rows);
    // False when the stream failed; the stream's state says how.
    static bool write(std::ostream& out, const std::vector<TraceRow>& rows);
    // One field as RFC 4180 writes it, kept from being a spreadsheet's formula.
    static std::string field(const std::string& text);
};

// Writes rows as one HTML page (UTF-8): the header row, then a row a statement; a value the
// statement assigned or read carries the class "assigned" or "read" and says so in its title, so
// that the marks are not colour alone.
class HtmlWriter {
public:
    // What the page says in words, English unless a window gives its own.
    struct Words {
        // The page's language, as HTML names it.
        std::string language = "en";
        std::string title = "selsort trace";
        std::array<std::string, kTraceColumns.size()> headers = traceColumnNames();
        std::string assigned = "assigned";
        std::string read = "read";
        // Puts an effect into words; English when empty.
        std::function<std::string(const Phrase&)> effect;
    };

    // Any table as a window shows it: its headings, each row's cells as shown, and how the
    // statement touched each cell (Mark::None for the columns that are not places).
    struct Table {
        std::vector<std::string> headers;
        std::vector<std::vector<std::string>> cells;
        std::vector<std::vector<Mark>> marks;
    };

    static std::string toString(const std::vector<TraceRow>& rows);
    static std::string toString(const std::vector<TraceRow>& rows, const Words& words);
    // The words' headers are the built-in table's: the table brings its own.
    static std::string toString(const Table& table, const Words& words);
    // Text with &, <, > and " escaped; line breaks shown as ⏎.
    static std::string escape(const std::string& text);
};
