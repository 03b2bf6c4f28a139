/*
 * Turns a run's record into table rows, one per executed statement, each taken from the snapshot
 * after that statement. Following a record either appends the missing rows or starts over, and
 * each new row depends on state carried from the one before: which variables have been assigned
 * and what the screen last held. Rows must therefore be added in order from the first statement.
 * The remaining functions count steps, record a whole run, and turn rows into text fields in
 * column order.
 */
#include "Trace.h"

#include "IdleTimer.h"
#include "Listing.h"
#include "ScreenText.h"
#include "Session.h"

#include <string_view>

namespace {

// The statement that executes the end-of-run reset: the program's last line.
constexpr int kEndLine = kListingLines;

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// The cells are stored from index 1, hence the + 1: M3 is 5 in the enum and M1 is 3, so M3 reads
// mm[3].
const Box& boxOf(const DisplayState& display, Variable v) {
    switch (v) {
    case Variable::X:
        return display.xx;
    case Variable::Y:
        return display.yy;
    case Variable::Temp:
        return display.lTemp;
    default:
        return display.mm[static_cast<int>(v) - static_cast<int>(Variable::M1) + 1];
    }
}

int valueOf(const Snapshot& state, Variable v) {
    switch (v) {
    case Variable::X:
        return state.x;
    case Variable::Y:
        return state.y;
    case Variable::Temp:
        return state.temp;
    default:
        return state.m[static_cast<int>(v) - static_cast<int>(Variable::M1) + 1];
    }
}

// What a statement printed: the screen only ever gains text, though a write lands before the
// screen's final line break. The first statement clears it.
std::string insertedText(const std::string& before, const std::string& after) {
    // Text that got shorter cannot have been added to, so all that is left counts as new.
    if (after.size() < before.size())
        return after;
    // Finds the insertion by matching both ends. From "3\n" to "34\n" the common prefix is 1 and
    // the common suffix is 1, leaving "4". Equal texts give an empty string.
    std::size_t prefix = 0;
    while (prefix < before.size() && before[prefix] == after[prefix])
        ++prefix;
    std::size_t suffix = 0;
    // The suffix may only use characters the prefix has not claimed. From "11" to "111" the prefix
    // takes 2, so the suffix stays 0 and one "1" is returned; without the limit the length below
    // would wrap around.
    while (suffix < before.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    return after.substr(prefix, after.size() - prefix - suffix);
}

} // namespace

TraceTable::Change TraceTable::pending(const RunRecord& record, std::uint64_t run) const {
    // A record shorter than the table cannot be reached by appending, so it means replacement even
    // under the same run number.
    if (run != m_run || record.size() < size())
        return Change::Replaced;
    return record.size() > size() ? Change::Grew : Change::None;
}

TraceTable::Change TraceTable::follow(const RunRecord& record, std::uint64_t run) {
    // Decided before any row is added, since afterwards the sizes match and the change could no
    // longer be told.
    const Change change = pending(record, run);
    // Resetting the whole object also clears the assigned flags and the screen text, which would
    // otherwise leak into the new run's first rows. The run number is set after the reset because
    // the reset zeroes it.
    if (change == Change::Replaced) {
        *this = {};
        m_run = run;
    }
    while (size() < record.size())
        append(record);
    return change;
}

void TraceTable::append(const RunRecord& record) {
    const int n = size() + 1;
    const Snapshot& state = record.after(n);
    TraceRow row;
    row.step = n;
    const bool end = state.lastStep == kLastStep;
    row.line = end ? kEndLine : Demonstration::lineOfStep(state.lastStep);
    const std::string_view statement = trimmed(listing()[row.line].text);
    row.statement = std::string(statement);
    row.effect = state.announcement.effect;
    for (int i = 0; i < kVariables; ++i) {
        const auto v = static_cast<Variable>(i);
        const auto k = static_cast<std::size_t>(i);
        row.marks[k] = boxOf(state.display, v).mark;
        // The flag stays set for the rest of the run: temp is blank until a row marks it assigned,
        // then has a value in every later row, even where it is not touched. A mark for reading
        // alone does not reveal a value.
        if (row.marks[k] == Mark::Assigned)
            m_assigned[k] = true;
        if (m_assigned[k])
            row.values[k] = valueOf(state, v);
    }
    // The difference must be taken before m_screen is overwritten with the new text.
    row.output = insertedText(m_screen, state.display.Memo1.text());
    m_screen = state.display.Memo1.text();
    m_rows.push_back(std::move(row));
    // Kept index for index with m_rows, because counts walks both by the same position.
    m_steps.push_back(state.lastStep);
}

TraceCounts TraceTable::counts(int statements) const {
    TraceCounts counts;
    // A request beyond the table stops at its last row, and zero or less counts nothing.
    for (int i = 0; i < statements && i < size(); ++i) {
        ++counts.statements;
        const int step = m_steps[static_cast<std::size_t>(i)];
        // Each comparison adds 0 or 1. Steps 10, 11, 12, 13 give one comparison and one exchange,
        // and the exchange is counted only once step 13 has run.
        counts.comparisons += step == step::kCompare;
        counts.exchanges += step == step::kExchangeDone;
    }
    return counts;
}

TraceTable traceOf(const RunRecord& record) {
    TraceTable table;
    table.follow(record, 1);
    return table;
}

RunRecord recordWholeRun(Random& random, const std::optional<std::array<int, kCells>>& array) {
    IdleTimer timer;
    Session session(timer, random);
    // The array must be chosen before the start, since a run in progress keeps its own.
    session.chooseArray(array);
    session.formCreate();
    session.startClick();
    while (!session.ended())
        session.nextClick();
    return session.record();
}

std::array<std::string, kTraceColumns.size()> traceColumnNames() {
    std::array<std::string, kTraceColumns.size()> names;
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = kTraceColumns[i].name;
    return names;
}

std::array<std::string, kTraceColumns.size()>
fieldsOf(const TraceRow& row, const std::function<std::string(const Phrase&)>& effect) {
    std::array<std::string, kTraceColumns.size()> fields;
    fields[columnIndex(TraceColumn::Step)] = decimal(row.step);
    fields[columnIndex(TraceColumn::Line)] = decimal(row.line);
    fields[columnIndex(TraceColumn::Statement)] = row.statement;
    fields[columnIndex(TraceColumn::Effect)] = effect ? effect(row.effect) : row.effect.english();
    // Unassigned variables leave their field as an empty string, so the later columns keep their
    // places.
    for (std::size_t i = 0; i < row.values.size(); ++i)
        if (row.values[i])
            fields[columnIndex(columnOf(static_cast<Variable>(i)))] = decimal(*row.values[i]);
    fields[columnIndex(TraceColumn::Output)] = row.output;
    return fields;
}

TraceRow shownRow(const TraceRow& row) {
    // The match is on exact text, so it relies on append having trimmed the listing's spaces.
    if (row.statement != "writeln;")
        return row;
    TraceRow shown = row;
    shown.effect = {QT_TRANSLATE_NOOP("Phrase", "new line"), {}};
    shown.output = std::string(ScreenText::lineBreak);
    return shown;
}

std::array<std::string, kTraceColumns.size()>
shownFieldsOf(const TraceRow& row, const std::function<std::string(const Phrase&)>& effect) {
    return fieldsOf(shownRow(row), effect);
}
