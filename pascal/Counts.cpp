#include "Counts.h"

#include <algorithm>
#include <regex>

namespace pascal {

Counter::Counter(const Program& program) : m_program(program) {}

bool Counter::isCell(int slot) const {
    return std::any_of(m_program.variables.begin(), m_program.variables.end(),
                       [slot](const Variable& var) {
                           return var.array && slot >= var.slot && slot < var.slot + var.cells();
                       });
}

void Counter::add(const Step& step, const std::vector<std::int32_t>& values) {
    ++m_counts.statements;
    std::vector<int> read;
    for (const SlotMark& m : step.marks)
        if (m.mark == Mark::Read)
            read.push_back(m.slot);
    if (step.condition &&
        std::any_of(read.begin(), read.end(), [this](int slot) { return isCell(slot); }))
        ++m_counts.comparisons;
    for (const Assignment& a : step.assigned)
        if (isCell(a.slot))
            ++m_counts.cellAssignments;

    const bool assignsOne = step.kind == StepKind::Assign && step.assigned.size() == 1;
    const int target = assignsOne ? step.assigned.front().slot : -1;
    const auto value = [&values](int slot) { return values[static_cast<std::size_t>(slot)]; };
    if (m_stage == 2 && assignsOne && target == m_second && read.size() == 1 &&
        read.front() == m_temporary && value(target) == m_firstValue) {
        ++m_counts.exchanges;
        m_stage = 0;
        return;
    }
    if (m_stage == 1 && assignsOne && target == m_first && read.size() <= 1) {
        const int source = read.empty() ? m_first : read.front();
        if (isCell(source) && value(target) == (source == m_first ? m_firstValue : value(source))) {
            m_second = source;
            m_stage = 2;
            return;
        }
    }
    m_stage = 0;
    if (assignsOne && !isCell(target) && read.size() == 1 && isCell(read.front())) {
        m_temporary = target;
        m_first = read.front();
        m_firstValue = value(target);
        m_stage = 1;
    }
}

std::optional<std::string> withSize(std::string_view text, int size) {
    static const std::regex constant(R"((\bconst\s+n\s*=\s*)\d+(\s*;))",
                                     std::regex::ECMAScript | std::regex::icase);
    const std::string source(text);
    std::smatch match;
    if (!std::regex_search(source, match, constant))
        return std::nullopt;
    return match.prefix().str() + match[1].str() + std::to_string(size) + match[2].str() +
           match.suffix().str();
}

Measurement measure(std::shared_ptr<const Program> program, const std::vector<std::int32_t>& values,
                    std::string input, long stepLimit) {
    Measurement result;
    const auto array = std::find_if(program->variables.begin(), program->variables.end(),
                                    [](const Variable& var) { return var.array; });
    if (array == program->variables.end()) {
        result.problem = Measurement::Problem::NoArray;
        return result;
    }
    if (static_cast<std::size_t>(array->cells()) != values.size()) {
        result.problem = Measurement::Problem::WrongSize;
        return result;
    }
    const auto first = static_cast<std::size_t>(array->slot);
    const auto cells = values.size();
    Machine machine(
        program, std::move(input), [](int) { return 0; }, stepLimit);
    const auto filled = [&] {
        const auto& given = machine.state().given;
        return std::all_of(given.begin() + static_cast<std::ptrdiff_t>(first),
                           given.begin() + static_cast<std::ptrdiff_t>(first + cells),
                           [](std::uint8_t g) { return g != 0; });
    };
    while (!machine.finished() && !filled())
        machine.step();
    if (!filled()) {
        result.problem = Measurement::Problem::NeverFilled;
        result.output = machine.output();
        result.error = machine.error();
        return result;
    }
    MachineState given = machine.state();
    std::copy(values.begin(), values.end(),
              given.values.begin() + static_cast<std::ptrdiff_t>(first));
    machine.restore(given);
    Counter counter(*program);
    while (!machine.finished()) {
        const Step step = machine.step();
        counter.add(step, machine.state().values);
    }
    result.counts = counter.counts();
    const auto& end = machine.state().values;
    result.cells.assign(end.begin() + static_cast<std::ptrdiff_t>(first),
                        end.begin() + static_cast<std::ptrdiff_t>(first + cells));
    result.output = machine.output();
    result.error = machine.error();
    return result;
}

} // namespace pascal
