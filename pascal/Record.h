#pragma once

#include "Machine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pascal {

// One whole run of a program, kept small: the state every so many statements, the numbers drawn
// and the output, and each statement's op. Any other state is found by replaying from the nearest
// checkpoint before it, the way time-travel debuggers do, so going back or anywhere costs at most
// `every` statements, whatever the run's length.
class Record {
public:
    static constexpr int kEvery = 1000;

    Record(std::shared_ptr<const Program> program, std::string input, Machine::Draw draw,
           long stepLimit = kDefaultStepLimit, int every = kEvery);

    const Program& program() const { return *m_program; }
    // Statements executed, counting the one that failed.
    long size() const { return static_cast<long>(m_ops.size()); }
    const std::string& output() const { return m_output; }
    const std::optional<Message>& error() const { return m_error; }
    // The line statement n (1..size) is on, without replaying.
    int lineOf(long n) const;

    // The state after statement n, 0 for the state before the first.
    const MachineState& stateAfter(long n);
    // What statement n (1..size) did.
    Step step(long n);
    std::string outputAfter(long n);

    // The bytes the record holds, about.
    std::size_t memory() const;

private:
    std::shared_ptr<const Program> m_program;
    std::string m_input;
    int m_every;
    std::vector<MachineState> m_checkpoints;
    std::vector<std::uint32_t> m_ops;
    std::vector<int> m_draws;
    std::string m_output;
    std::optional<Message> m_error;
    // Replays; it already stands at a state after m_at statements.
    Machine m_replay;
    long m_at = -1;
};

} // namespace pascal
