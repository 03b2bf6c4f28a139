// The school Pascal alone, no Qt: reading and checking, one step, and going anywhere in a long
// run through its record. Prints medians; asserts nothing. `--quick` runs each part once.

#include "Machine.h"
#include "Program.h"
#include "Record.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double microseconds(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// For an even count this takes the upper of the two middle values: 1, 2, 3, 4 gives 3. The vector
// comes by value, so sorting leaves the caller's samples in their order.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The index is p times the count, cut to a whole number and held to the last sample. With 2,000
// samples, 0.99 picks index 1980, and 1 gives 2000, which is held to 1999, the slowest.
double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    if (v.empty())
        return 0;
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * double(v.size())))];
}

// A 300-line program: declarations, then blocks of the corpus's kinds of statements.
std::string longProgram() {
    std::string text = "program Long;\nconst N = 100;\nvar\n  a: array[1..N] of integer;\n"
                       "  i, j, t, s, k: integer;\n  ok: boolean;\nbegin\n";
    // The heading has 7 lines and a block 11. The loop adds 27 blocks, the last one at 293 lines,
    // and stops at 304, so the closing line is the 305th. Keep both numbers in step with the text.
    int lines = 7;
    while (lines < 295) {
        text += "  for i := 1 to N do\n    a[i] := (i * 37 + k) mod 101;\n"
                "  s := 0;\n  for i := 1 to N do\n    if (a[i] > 10) and odd(a[i]) then\n"
                "      s := s + a[i];\n  j := 1;\n  while (j <= N) and (a[j] <> 5) do\n"
                "    inc(j);\n  ok := j <= N;\n  writeln(s:6, ok:6);\n";
        lines += 11;
    }
    return text + "end.\n";
}

// Sorts an array of 1,000 cells over and over, `passes` times; every statement is an ordinary
// one (assignments, conditions, loop steps).
std::string busyProgram(int passes) {
    // A pass refills the array and makes one sweep of neighbour exchanges, which carries the
    // largest value to the last cell. The refill gives the next pass exchanges to do again.
    return "var a: array[1..1000] of integer; i, j, t, p: integer;\nbegin\n  for p := 1 to " +
           std::to_string(passes) +
           " do\n  begin\n    for i := 1 to 1000 do\n      a[i] := (i * 7919 + p) mod 1000;\n"
           "    for i := 1 to 999 do\n      if a[i] > a[i + 1] then\n      begin\n"
           "        t := a[i];\n        a[i] := a[i + 1];\n        a[i + 1] := t\n      end\n"
           "  end;\n  writeln(a[1000])\nend.\n";
}

// The field must carry its colon, as "VmRSS:" does, because the number is read from right after
// it; strtol skips the blanks and stops at the unit. Where the file or the field is absent the
// result is 0.
long residentKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::strtol(line.c_str() + std::strlen(field), nullptr, 10);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const int rounds = quick ? 1 : 200;

    const std::string text = longProgram();
    std::vector<double> checks;
    int lines = 0;
    for (int r = 0; r < rounds; ++r) {
        const auto start = Clock::now();
        const pascal::Checking checking = pascal::check(text);
        checks.push_back(microseconds(Clock::now() - start));
        // A program with errors would time a different path through the checker, so the bench
        // gives up with exit code 1.
        if (!checking.ok()) {
            std::fprintf(stderr, "%s\n", checking.errors.front().english().c_str());
            return 1;
        }
        lines = checking.program->source.lineCount();
    }
    std::printf("read and check a %d-line program: median %.1f us over %d rounds\n", lines,
                median(checks), rounds);

    const auto busy = pascal::check(busyProgram(quick ? 2 : 250)).program;
    pascal::Machine machine(busy, {}, {}, 100000000);
    const auto start = Clock::now();
    while (!machine.finished())
        machine.step();
    const double total = microseconds(Clock::now() - start);
    std::printf("ordinary steps: %ld in %.0f ms, %.3f us a step\n", machine.state().steps,
                total / 1000, total / double(machine.state().steps));

    // A run of 100,000 statements: the record, then Back and Go to anywhere.
    const auto program = pascal::check(busyProgram(quick ? 1 : 15)).program;
    // Read after the program has been checked, so that the growth printed below covers the
    // building of the record and not the check.
    const long before = residentKilobytes("VmRSS:");
    const auto built = Clock::now();
    pascal::Record record(program, {}, {}, 1000000);
    const double building = microseconds(Clock::now() - built);
    const long after = residentKilobytes("VmRSS:");
    std::printf("record of %ld statements: built in %.0f ms, %zu bytes held (%.2f MB); resident "
                "memory grew by %ld kB\n",
                record.size(), building / 1000, record.memory(),
                double(record.memory()) / (1024 * 1024), after - before);
    // The fixed seed makes the places jumped to repeat from run to run. Both ends of the range can
    // be drawn: 0 is before the first statement, size() after the last.
    std::mt19937 generator(1);
    std::uniform_int_distribution<long> anywhere(0, record.size());
    std::vector<double> jumps;
    std::vector<double> backs;
    for (int r = 0; r < (quick ? 3 : 2000); ++r) {
        const long target = anywhere(generator);
        auto t0 = Clock::now();
        record.stateAfter(target);
        jumps.push_back(microseconds(Clock::now() - t0));
        t0 = Clock::now();
        // Going back from statement 500 asks for step 499. Steps are asked for from 1 up, so
        // targets 0 and 1 both ask for step 1.
        record.step(std::max(1L, target - 1));
        backs.push_back(microseconds(Clock::now() - t0));
    }
    std::printf("go to anywhere: median %.0f us, 99th percentile %.0f us, slowest %.0f us\n",
                median(jumps), percentile(jumps, 0.99), percentile(jumps, 1));
    std::printf("back one statement (its step replayed): median %.0f us, 99th percentile %.0f us, "
                "slowest %.0f us\n",
                median(backs), percentile(backs, 0.99), percentile(backs, 1));

    // The check of a program of 1,000 declared names of 900 letters and an unknown one as long:
    // what the editor does at every pause in the typing.
    std::string names = "var\n";
    // 896 letters and a number from 1000 to 1999 make 900 characters. The names, and the unknown
    // one below, differ in their last four characters alone, so a comparison from the front has to
    // read almost the whole name.
    for (int i = 0; i < 1000; ++i)
        names += "  " + std::string(896, 'a') + std::to_string(1000 + i) + ": integer;\n";
    const std::string misspelt = names + "begin\n  " + std::string(896, 'a') + "xxxx := 1;\nend.\n";
    std::vector<double> hinted;
    for (int r = 0; r < (quick ? 1 : 20); ++r) {
        const auto t0 = Clock::now();
        const pascal::Checking checking = pascal::check(misspelt);
        hinted.push_back(microseconds(Clock::now() - t0));
        // Any other outcome means that the time measured belongs to some other path, so the figure
        // is not printed.
        if (checking.errors.size() != 1 || checking.errors[0].code != pascal::Code::UnknownName) {
            std::fprintf(stderr, "the long names' program: not the one error expected\n");
            return 1;
        }
    }
    std::printf("check with 1,000 names of 900 letters and an unknown one: median %.1f ms\n",
                median(hinted) / 1000);
    return 0;
}
