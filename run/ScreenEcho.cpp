/*
 * Rebuilds a console's screen by weaving the typed input into the program's output. screen()
 * collects from the record where the reads left both streams, and echoed() merges the two up to
 * the statement shown. taken() relies on the input that screen() stored for the run.
 */
#include "ScreenEcho.h"

#include "ProgramRun.h"

#include <algorithm>

namespace run {

std::string ScreenEcho::echoed(std::string_view output, std::string_view input,
                               const std::vector<Read>& reads, long upTo) {
    std::string screen;
    std::size_t written = 0;
    std::size_t echoedTo = 0;
    // With input "1 2\n3", a read that takes one byte echoes "1 2\n"; a later read within those
    // four bytes adds nothing.
    for (const Read& read : reads) {
        if (read.statement > upTo || read.output > output.size())
            break;
        screen.append(output.substr(written, read.output - written));
        written = read.output;
        // A console shows a whole typed line, with its Enter, before the program gets any of it.
        while (echoedTo < input.size() && echoedTo < read.input) {
            const std::size_t end = input.find('\n', echoedTo);
            const std::size_t next = end == std::string_view::npos ? input.size() : end + 1;
            screen.append(input.substr(echoedTo, next - echoedTo));
            if (end == std::string_view::npos)
                screen += '\n';
            echoedTo = next;
        }
    }
    screen.append(output.substr(written));
    return screen;
}

std::string ScreenEcho::screen(const ProgramRun& run) {
    const std::string_view output = run.output();
    pascal::Record* record = run.record();
    if (run.run() != m_run) {
        m_run = run.run();
        m_input = run.input();
        m_scanned = 0;
        m_reads.clear();
    }
    if (!record || m_input.empty() || run.position() == 0)
        return std::string(output);
    // After Stop too: the screen stays as it stood at the statement last shown.
    const long upTo = run.position();
    // The scan only goes forward: after a move back, m_reads still holds later reads, and echoed()
    // stops at upTo.
    for (; m_scanned < upTo; ++m_scanned) {
        const long n = m_scanned + 1;
        if (record->step(n).kind != pascal::StepKind::Read)
            continue;
        const pascal::MachineState& after = record->stateAfter(n);
        m_reads.push_back({n, after.output, after.input});
    }
    return echoed(output, m_input, m_reads, upTo);
}

std::size_t ScreenEcho::taken(const ProgramRun& run) const {
    const pascal::MachineState* state = run.state();
    // Gives 0 until screen() has seen this run, as m_input still belongs to another.
    return state && run.run() == m_run ? std::min(state->input, m_input.size()) : 0;
}

} // namespace run
