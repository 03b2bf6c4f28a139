#pragma once

#include "Machine.h"
#include "Message.h"
#include "Program.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pascal {

// What a program did to its array, counted from the interpreter's own steps:
// - statements: every statement executed;
// - comparisons: conditions (if, while, until) that read at least one cell of an array, each
//   once however many cells it reads: `a[j] > a[j + 1]`, `(j >= 1) and (a[j] > x)` when the
//   `and` goes on to its second half;
// - cellAssignments: values stored in a cell of an array, a for loop's or inc's included;
// - exchanges: three statements in a row of the shape `t := a[p]; a[p] := a[q]; a[q] := t`:
//   the first gives a variable that is not an array the value of one cell p, reading nothing
//   else; the second gives cell p the value of one cell q that it reads (or reads nothing and
//   keeps p's value, for q = p); the third gives cell q that variable's value, reading only it.
//   A shift, as insertion sort makes, is not an exchange.
struct Counts {
    long statements = 0;
    long comparisons = 0;
    long cellAssignments = 0;
    long exchanges = 0;

    friend bool operator==(const Counts&, const Counts&) = default;
};

// Counts the steps of one run as they come.
class Counter {
public:
    explicit Counter(const Program& program);

    // `values`: the places' values after the step.
    void add(const Step& step, const std::vector<std::int64_t>& values);
    const Counts& counts() const { return m_counts; }

private:
    bool isCell(int slot) const;

    const Program& m_program;
    Counts m_counts;
    // The exchange under way: how many of its statements have been seen.
    int m_stage = 0;
    int m_temporary = -1;
    int m_first = -1;
    int m_second = -1;
    std::int64_t m_firstValue = 0;
};

// The number in the first `n = NUMBER;` of a const section (any case, any blanks), read from
// the program's tokens, so that a comment or a string that holds one is passed over.
struct SizeConstant {
    // The number's bytes in the text.
    std::size_t begin = 0;
    std::size_t end = 0;
    int line = 0;
    int column = 0;
};

std::optional<SizeConstant> sizeConstant(std::string_view text);
// The program's text with that number set to `size`; none when it declares no such constant.
std::optional<std::string> withSize(std::string_view text, int size);
std::string withSize(std::string_view text, const SizeConstant& constant, int size);
// A message about the text withSize gave, placed in the text as written: on the constant's line,
// what follows the number moves with the number's length.
Message placedAsWritten(Message message, const SizeConstant& constant, int size);

struct Measurement {
    enum class Problem { None, NoArray, WrongSize, NeverFilled };

    Problem problem = Problem::None;
    Counts counts;
    // The array at the end of the run.
    std::vector<std::int32_t> cells;
    std::string output;
    // The run-time error that ended the run, if one did.
    std::optional<Message> error;
};

// Runs the program on `values`: the program's first array is given them in place of what it
// deals as soon as every one of its cells has had a value, and the counting starts with the
// next statement (the dealing loop's last test included, one statement for every program alike).
// The deal's random numbers are all 0; input is `input`.
Measurement measure(std::shared_ptr<const Program> program, const std::vector<std::int32_t>& values,
                    std::string input = {}, long stepLimit = kDefaultStepLimit);

} // namespace pascal
