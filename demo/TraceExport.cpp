/*
 * Writes trace rows out as CSV or as an HTML page. The CSV takes each row's fields as recorded,
 * while the page takes them as a reader sees them in a table. The HTML overloads feed one another:
 * rows gain default words, become a plain table of cells and marks, and only the last step
 * produces markup. Text is quoted or escaped at the moment it is written, so the tables passed in
 * must hold raw text.
 */
#include "TraceExport.h"

#include "Lesson.h"

#include <algorithm>
#include <sstream>

std::string CsvWriter::field(const std::string& text) {
    return lesson::csvField(text);
}

bool CsvWriter::write(std::ostream& out, const std::vector<TraceRow>& rows) {
    // Generic over the field container, so the header and the rows share one set of separators and
    // line ends.
    const auto record = [&out](const auto& fields) {
        bool first = true;
        for (const auto& f : fields) {
            // The comma goes before each field but the first, so none trails. An empty field still
            // gets its comma, which keeps columns aligned: 1, empty, 3 becomes 1,,3.
            if (!first)
                out << ',';
            out << field(f);
            first = false;
        }
        out << "\r\n";
    };
    record(traceColumnNames());
    for (const TraceRow& row : rows)
        record(fieldsOf(row));
    // Flushing first lets an error in writing buffered data show in the stream's state before it
    // is returned.
    out.flush();
    return static_cast<bool>(out);
}

std::string CsvWriter::toString(const std::vector<TraceRow>& rows) {
    std::ostringstream out;
    write(out, rows);
    return out.str();
}

std::string HtmlWriter::escape(const std::string& text) {
    std::string escaped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // One pass over the source never looks at what it has added, so "a<b" becomes "a&lt;b" and
        // that new ampersand is not escaped again.
        if (c == '&')
            escaped += "&amp;";
        else if (c == '<')
            escaped += "&lt;";
        else if (c == '>')
            escaped += "&gt;";
        else if (c == '"')
            escaped += "&quot;";
        else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // CR LF yields one symbol, and the extra increment skips the LF. A CR or LF on its own
            // is copied unchanged.
            escaped += "\u23CE";
            ++i;
        } else
            escaped += c;
    }
    return escaped;
}

std::string HtmlWriter::toString(const std::vector<TraceRow>& rows) {
    return toString(rows, Words{});
}

std::string HtmlWriter::toString(const std::vector<TraceRow>& rows, const Words& words) {
    // The columns of the variables, after step, line, statement and effect.
    constexpr std::size_t kFirstVariable = columnIndex(TraceColumn::X);
    Table table;
    table.headers.assign(words.headers.begin(), words.headers.end());
    table.cells.reserve(rows.size());
    table.marks.reserve(rows.size());
    for (const TraceRow& row : rows) {
        const auto fields = shownFieldsOf(row, words.effect);
        table.cells.emplace_back(fields.begin(), fields.end());
        // Starts with no mark in all 13 columns; the copy below then fills the eight variable
        // columns, 4 to 11, leaving the first four and the output unmarked. It depends on the
        // variables' columns being adjacent and in Variable's order.
        std::vector<Mark>& marks = table.marks.emplace_back(fields.size(), Mark::None);
        std::copy(row.marks.begin(), row.marks.end(),
                  marks.begin() + static_cast<std::ptrdiff_t>(kFirstVariable));
    }
    return toString(table, words);
}

std::string HtmlWriter::toString(const Table& table, const Words& words) {
    std::ostringstream out;
    // Escaping covers double quotes too, so a quote in the language cannot end the attribute
    // early.
    out << "<!DOCTYPE html>\n<html lang=\"" << escape(words.language)
        << "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" << escape(words.title)
        << "</title>\n<style>\n"
           "table { border-collapse: collapse; }\n"
           "th, td { border: 1px solid #888; padding: 2px 6px; }\n"
           "td.assigned { background: #ffff00; }\ntd.read { background: #ffc280; }\n"
           "</style>\n</head>\n<body>\n<table>\n<tr>";
    for (const std::string& column : table.headers)
        out << "<th>" << escape(column) << "</th>";
    out << "</tr>\n";
    for (std::size_t r = 0; r < table.cells.size(); ++r) {
        const std::vector<std::string>& fields = table.cells[r];
        out << "<tr>";
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // Marks may have fewer rows or columns than the cells, or be absent; a cell without
            // one is written plain.
            const Mark mark = r < table.marks.size() && i < table.marks[r].size()
                                  ? table.marks[r][i]
                                  : Mark::None;
            if (mark == Mark::Assigned)
                out << "<td class=\"assigned\" title=\"" << escape(words.assigned) << "\">";
            else if (mark == Mark::Read)
                out << "<td class=\"read\" title=\"" << escape(words.read) << "\">";
            else
                out << "<td>";
            out << escape(fields[i]) << "</td>";
        }
        out << "</tr>\n";
    }
    out << "</table>\n</body>\n</html>\n";
    return out.str();
}
