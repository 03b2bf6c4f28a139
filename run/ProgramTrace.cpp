/*
 * Turns a recorded run into the columns and rows of a trace table. traceColumns picks the slots to
 * show from the program's declarations, and traceRow then reads those slots from the record for
 * one statement. Values and marks follow the order of the columns, so the columns must come from
 * the program the record was made from.
 */
#include "ProgramTrace.h"

#include <algorithm>

namespace run {

std::vector<TraceColumn> traceColumns(const pascal::Program& program) {
    std::vector<TraceColumn> columns;
    for (const pascal::Variable& var : program.variables) {
        if (columns.size() == kMostTraceColumns)
            break;
        if (!var.array) {
            columns.push_back({var.name, var.slot, var.type});
            continue;
        }
        const auto room = static_cast<int>(kMostTraceColumns - columns.size());
        // With 1990 columns made and an array of 300 cells, min(300, 200, 10) leaves 10 columns.
        const int traced = std::min({var.cells(), kMostTracedCells, room});
        // Counted from the first cell: a bound of 2147483647 has no next int to stop at.
        for (int offset = 0; offset < traced; ++offset)
            columns.push_back({var.cellName(offset), var.slot + offset, &var.cellType(offset)});
    }
    return columns;
}

TraceRow traceRow(pascal::Record& record, const std::vector<TraceColumn>& columns, long n) {
    const pascal::Step step = record.step(n);
    const pascal::MachineState& state = record.stateAfter(n);
    TraceRow row{n, step.line, step.statement, step.effect, step.error, {}, {}, step.written};
    row.values.reserve(columns.size());
    row.marks.reserve(columns.size());
    for (const TraceColumn& column : columns) {
        const auto slot = static_cast<std::size_t>(column.slot);
        if (!state.given[slot])
            row.values.emplace_back();
        else
            row.values.push_back(column.type->shownValue(state.values[slot]));
        row.marks.push_back(step.markOf(column.slot));
    }
    return row;
}

} // namespace run
