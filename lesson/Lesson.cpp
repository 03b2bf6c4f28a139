/*
 * Keeps a reader's answers and a copy of a run's steps matched to one run, and turns such steps
 * into CSV text. QuestionScore and Trace each remember a run number and drop what they hold when
 * follow() is given a different one, so follow() has to come before their contents are used for a
 * run. Run::csv joins the run's own places to the steps its caller passes, and csvOf sends each
 * field through csvField.
 */
#include "Lesson.h"

#include <algorithm>

namespace lesson {

// One pass over the pattern, so a marker inside an inserted argument is not filled in turn. A
// marker is a single digit: "%12" is argument 1 followed by a 2. One with no argument stays as
// written: "%1 of %3" with two arguments keeps its "%3".
std::string Words::fill(std::string_view pattern, const std::vector<std::string>& args) {
    std::string text;
    text.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto place = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (place < args.size()) {
                text += args[place];
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

void QuestionScore::follow(std::uint64_t run) {
    if (run == m_run)
        return;
    m_run = run;
    m_answers.clear();
}

// The first answer to a statement stands: try_emplace leaves it alone and a second try returns
// false. The run is not checked here.
bool QuestionScore::answer(long statement, int chosen, bool right) {
    return m_answers.try_emplace(statement, Answer{chosen, right}).second;
}

std::optional<QuestionScore::Answer> QuestionScore::answerAt(long statement) const {
    const auto found = m_answers.find(statement);
    if (found == m_answers.end())
        return std::nullopt;
    return found->second;
}

int QuestionScore::right() const {
    return static_cast<int>(std::count_if(m_answers.begin(), m_answers.end(),
                                          [](const auto& a) { return a.second.right; }));
}

Trace::Change Trace::pending(const Run& run) const {
    // Fewer steps reached than rows held means the rows no longer match the run, even under the
    // same number.
    if (!m_any || run.run() != m_run || run.reached() < size())
        return Change::Replaced;
    return run.reached() > size() ? Change::Grew : Change::None;
}

Trace::Change Trace::follow(const Run& run) {
    const Change change = pending(run);
    if (change == Change::Replaced) {
        m_rows.clear();
        m_run = run.run();
        m_any = true;
    }
    // Steps count from 1. With 3 rows held and 5 reached, steps 4 and 5 are added; after a
    // replacement the rows are empty, so all are copied.
    for (long n = size() + 1; n <= run.reached(); ++n)
        m_rows.push_back(run.step(n));
    return change;
}

std::vector<Step> stepsOf(const Run& run) {
    Trace trace;
    trace.follow(run);
    return trace.rows();
}

namespace {

// A number as a spreadsheet reads one: -5, +17, -2.5E+01.
bool isNumber(std::string_view text) {
    // Digits are needed on both sides of a point and after an exponent's sign, so "5." and "-.5"
    // are no numbers.
    std::size_t at = 0;
    const auto digits = [&] {
        const std::size_t from = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
        return at > from;
    };
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        ++at;
    if (!digits())
        return false;
    if (at < text.size() && text[at] == '.') {
        ++at;
        if (!digits())
            return false;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '-' || text[at] == '+'))
            ++at;
        if (!digits())
            return false;
    }
    return at == text.size();
}

} // namespace

std::string csvField(const std::string& text) {
    // What a program printed may start as a formula does; a spreadsheet opening the file would
    // run it. A quote mark in front keeps it text, and shows.
    const bool formula = !text.empty() &&
                         std::string_view("=+-@").find(text.front()) != std::string_view::npos &&
                         !isNumber(text);
    if (!formula && text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    // For example =A1 becomes "'=A1" and a"b becomes "a""b", while -5 is left bare.
    std::string quoted = formula ? "\"'" : "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string csvOf(const std::vector<Place>& places, const std::vector<Step>& steps) {
    std::string csv;
    const auto record = [&csv](const std::vector<std::string>& fields) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            csv += (i ? "," : "") + csvField(fields[i]);
        csv += "\r\n";
    };
    std::vector<std::string> header{"step", "line", "statement", "effect"};
    for (const Place& place : places)
        header.push_back(place.field);
    header.push_back("output");
    record(header);
    for (const Step& step : steps) {
        std::vector<std::string> fields{std::to_string(step.number), std::to_string(step.line),
                                        step.statement,
                                        step.error ? step.error->english() : step.effect.english()};
        // One value for each place, in the same order, or the output column slips from under its
        // header.
        fields.insert(fields.end(), step.values.begin(), step.values.end());
        fields.push_back(step.written);
        record(fields);
    }
    return csv;
}

Words Run::summary() const {
    return {"TraceWindow", QT_TRANSLATE_NOOP("TraceWindow", "The run took %1, %2 and %3"), {}};
}

std::vector<std::string> Run::widestStatements() const {
    std::vector<std::string> statements;
    for (const std::string& line : listing()) {
        // Measured with its indentation: 10 spaces before 40 characters is left out.
        if (line.size() > 48)
            continue;
        const std::size_t first = line.find_first_not_of(" \t\r\n");
        if (first != std::string::npos)
            statements.push_back(line.substr(first, line.find_last_not_of(" \t\r\n") - first + 1));
    }
    return statements;
}

std::string Run::csv(const std::vector<Step>& steps) const {
    return csvOf(places(), steps);
}

} // namespace lesson
