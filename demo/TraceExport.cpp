#include "TraceExport.h"

#include "Lesson.h"

#include <sstream>

std::string CsvWriter::field(const std::string& text) {
    return lesson::csvField(text);
}

bool CsvWriter::write(std::ostream& out, const std::vector<TraceRow>& rows) {
    const auto record = [&out](const auto& fields) {
        bool first = true;
        for (const auto& f : fields) {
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
        if (c == '&')
            escaped += "&amp;";
        else if (c == '<')
            escaped += "&lt;";
        else if (c == '>')
            escaped += "&gt;";
        else if (c == '"')
            escaped += "&quot;";
        else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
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
    std::ostringstream out;
    out << "<!DOCTYPE html>\n<html lang=\"" << escape(words.language)
        << "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" << escape(words.title)
        << "</title>\n<style>\n"
           "table { border-collapse: collapse; }\n"
           "th, td { border: 1px solid #888; padding: 2px 6px; }\n"
           "td.assigned { background: #ffff00; }\ntd.read { background: #ffc280; }\n"
           "</style>\n</head>\n<body>\n<table>\n<tr>";
    for (const std::string& column : words.headers)
        out << "<th>" << escape(column) << "</th>";
    out << "</tr>\n";
    for (const TraceRow& row : rows) {
        const auto fields = shownFieldsOf(row, words.effect);
        out << "<tr>";
        for (std::size_t i = 0; i < fields.size(); ++i) {
            Mark mark = Mark::None;
            if (i >= kFirstVariable && i < kFirstVariable + row.marks.size())
                mark = row.marks[i - kFirstVariable];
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
