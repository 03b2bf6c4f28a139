/*
 * Runs a program once to its end, then answers questions about any statement by replaying. The
 * constructor gathers ops, draws, output and checkpoints from one machine and hands the draws to a
 * second, which stateAfter and step move on. Each move must be matched in m_at, or the next replay
 * starts from the wrong place.
 */
#include "Record.h"

#include <algorithm>
#include <utility>

namespace pascal {

Record::Record(std::shared_ptr<const Program> program, std::string input, Machine::Draw draw,
               long stepLimit, int every)
    : m_program(program), m_input(input), m_every(std::max(1, every)),
      m_replay(program, input, {}, stepLimit) {
    Machine machine(m_program, std::move(input), std::move(draw), stepLimit);
    while (!machine.finished()) {
        // Checkpoint k holds the state after k * m_every statements; stateAfter finds it by that
        // division.
        if (machine.state().steps % m_every == 0)
            m_checkpoints.push_back(machine.state());
        m_ops.push_back(static_cast<std::uint32_t>(machine.step().op));
    }
    m_draws = machine.draws();
    m_output = machine.output();
    m_error = machine.error();
    m_replay.replayDraws(m_draws);
}

int Record::lineOf(long n) const {
    if (n < 1 || n > size())
        return 0;
    return m_program->ops[m_ops[static_cast<std::size_t>(n - 1)]].line;
}

const MachineState& Record::stateAfter(long n) {
    n = std::clamp(n, 0L, size());
    // Forward from where the replay stands when that is nearer than the checkpoint.
    const long checkpoint =
        std::min<long>(n / m_every, static_cast<long>(m_checkpoints.size()) - 1);
    // With m_every 1000, n = 2500 restores checkpoint 2 and replays 500 statements, or only 200 if
    // the replay stands at 2300. A run of exactly 2000 takes no checkpoint at its end, so the
    // minimum above falls back to the one at 1000.
    if (m_at < 0 || m_at > n || m_at < checkpoint * m_every) {
        m_replay.restore(m_checkpoints[static_cast<std::size_t>(checkpoint)], m_output);
        m_at = checkpoint * m_every;
    }
    while (m_at < n) {
        m_replay.step();
        ++m_at;
    }
    return m_replay.state();
}

Step Record::step(long n) {
    if (n < 1 || n > size())
        return {};
    stateAfter(n - 1);
    Step s = m_replay.step();
    ++m_at;
    return s;
}

std::string Record::outputAfter(long n) {
    return m_output.substr(0, stateAfter(n).output);
}

std::size_t Record::memory() const {
    std::size_t bytes = sizeof(*this) + m_output.capacity() + m_input.capacity() +
                        m_ops.capacity() * sizeof(std::uint32_t) + m_draws.capacity() * sizeof(int);
    for (const MachineState& state : m_checkpoints)
        bytes += sizeof(state) + state.values.capacity() * sizeof(std::int64_t) +
                 state.given.capacity() + state.limits.capacity() * sizeof(std::int64_t);
    return bytes;
}

} // namespace pascal
