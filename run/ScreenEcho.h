#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace run {

class ProgramRun;

// The program's screen as a console shows it when the input is typed: each line of the input
// appears, with its line end, where a read first takes from it. Only the window shows this; the
// program's own output (selsort --run, as fpc's program with its input piped) never has it.
class ScreenEcho {
public:
    // Where a read left the output and the input: bytes written so far, bytes of input taken.
    struct Read {
        long statement = 0;
        std::size_t output = 0;
        std::size_t input = 0;
    };

    // The screen at the statement the run shows, its reads found once a run and kept.
    std::string screen(const ProgramRun& run);
    // The input's bytes read by the statement shown.
    std::size_t taken(const ProgramRun& run) const;
    // The input the run shown was started with: the Input line may have changed since.
    const std::string& input() const { return m_input; }

    static std::string echoed(std::string_view output, std::string_view input,
                              const std::vector<Read>& reads, long upTo);

private:
    std::uint64_t m_run = 0;
    std::string m_input;
    long m_scanned = 0;
    std::vector<Read> m_reads;
};

} // namespace run
