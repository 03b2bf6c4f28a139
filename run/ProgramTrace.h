#pragma once

#include "Machine.h"
#include "Program.h"
#include "Record.h"

#include <string>
#include <vector>

namespace run {

// A column of a program's trace table: a scalar variable or one cell of an array.
struct TraceColumn {
    std::string name;
    int slot = 0;
    // Its type, which says how its values are written.
    const pascal::Type* type = nullptr;
};

// One statement of a run as the trace table shows it: the values after it, blank where a place
// has no value yet, and how the statement touched each.
struct TraceRow {
    long statement = 0;
    int line = 0;
    std::string text;
    pascal::Message effect;
    std::optional<pascal::Message> error;
    std::vector<std::string> values;
    std::vector<pascal::Mark> marks;
    std::string written;
};

// Past these a table is too wide to read and too slow to build: the first cells of an array, and
// the first columns in all.
constexpr int kMostTracedCells = 200;
constexpr std::size_t kMostTraceColumns = 2000;

// Every variable in declaration order, an array as a column for each of its cells, up to the
// limits above.
std::vector<TraceColumn> traceColumns(const pascal::Program& program);
// Statement n (1..size) of the record.
TraceRow traceRow(pascal::Record& record, const std::vector<TraceColumn>& columns, long n);

} // namespace run
