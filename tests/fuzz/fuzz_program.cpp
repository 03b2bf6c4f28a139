// The bytes as a program: read, checked and, when it checks, run through the machine and the
// record with a bounded number of statements, fixed input and fixed draws. The record must give
// back what the machine did, wherever it is asked and in any order.

#include "Machine.h"
#include "Program.h"
#include "ProgramTrace.h"
#include "Record.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Enough for loops to run a while and to need several checkpoints, few enough to stay fast.
constexpr long kSteps = 3000;
constexpr int kEvery = 97;
constexpr int kMostTraced = 10000;
const char* const kInput = "5 3 -2 7 0\n2147483647 -2147483648\n1 2 3 4 5 6 7 8 9 10\nx 4\n";

pascal::Machine::Draw draws() {
    return [state = std::uint32_t{12345}](int range) mutable {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(range));
    };
}

void expect(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_program: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pascal;
    const Checking checking = check(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const Message& error : checking.errors)
        expect(!error.english().empty(), "a message without words");
    if (!checking.ok()) {
        expect(!checking.errors.empty(), "refused without a message");
        return 0;
    }

    Record record(checking.program, kInput, draws(), kSteps, kEvery);
    const long n = record.size();
    // Back and forth, as a window goes: the end, the middle, the start, a step, the end again.
    const std::vector<long> visits{n, n / 2, 0, std::min(1L, n), std::max(0L, n - 1), n / 3, n};

    // The same run straight through, its states kept where the record will be asked: a state
    // holds every cell, so not all of them.
    Machine machine(checking.program, kInput, draws(), kSteps);
    std::vector<MachineState> states(visits.size());
    const auto keep = [&] {
        for (std::size_t v = 0; v < visits.size(); ++v)
            if (visits[v] == machine.state().steps)
                states[v] = machine.state();
    };
    keep();
    while (!machine.finished()) {
        machine.step();
        keep();
    }
    expect(machine.state().steps == n, "the record's length");
    expect(record.output() == machine.output(), "the record's output");
    expect(record.error() == machine.error(), "the record's error");

    // A million cells are a million columns and each row a million strings: seconds under the
    // sanitizers for nothing that a few cells do not reach.
    const bool traced = checking.program->slots <= kMostTraced;
    const std::vector<run::TraceColumn> columns =
        traced ? run::traceColumns(*checking.program) : std::vector<run::TraceColumn>{};
    // A column a place, an array's first 200 cells at most, 2,000 columns in all, in order.
    std::size_t expected = 0;
    for (const pascal::Variable& var : checking.program->variables)
        expected +=
            var.array ? static_cast<std::size_t>(std::min(var.cells(), run::kMostTracedCells)) : 1;
    expect(!traced || columns.size() == std::min(expected, run::kMostTraceColumns),
           "a column a place");
    for (std::size_t c = 1; c < columns.size(); ++c)
        expect(columns[c].slot > columns[c - 1].slot, "columns in the order of the places");
    for (std::size_t v = 0; v < visits.size(); ++v) {
        const long at = visits[v];
        expect(record.stateAfter(at) == states[v], "a replayed state");
        expect(record.outputAfter(at).size() == states[v].output, "a replayed output");
        if (at > 0) {
            const Step step = record.step(at);
            expect(step.line == record.lineOf(at), "a replayed step's line");
            if (traced)
                run::traceRow(record, columns, at);
        }
    }
    return 0;
}
