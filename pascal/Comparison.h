#pragma once

#include "Counts.h"
#include "Message.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pascal {

// A sorting program to compare, and the arrays that give it its best and worst case, if any.
struct Contender {
    enum class Order { None, Ascending, Descending };

    std::string name;
    std::string text;
    Order best = Order::None;
    Order worst = Order::None;
};

struct ComparisonRow {
    enum class Kind { Given, Random, Best, Worst };

    std::string program;
    int size = 0;
    Kind kind = Kind::Given;
    // The means over the random arrays; whole numbers otherwise.
    double statements = 0;
    double comparisons = 0;
    double cellAssignments = 0;
    double exchanges = 0;
    // Every run left its array in ascending order: a program that does not sort is counted too.
    bool sorted = true;
};

struct ComparisonFailure {
    enum class Reason { Check, NoSize, Measure, Run };

    std::string program;
    Reason reason = Reason::Check;
    int size = 0;
    Measurement::Problem problem = Measurement::Problem::None;
    // The check's or the run's error, placed in the program as written.
    std::optional<Message> error;
    // Which of the programs, counted from 0.
    std::size_t contender = 0;
};

struct Comparison {
    std::vector<ComparisonRow> rows;
    std::optional<ComparisonFailure> failure;
};

// Each program on `values`, its size set to theirs where it declares `const n = NUMBER;`.
Comparison compareOn(const std::vector<Contender>& programs,
                     const std::vector<std::int32_t>& values);
// Each program at each size from..to on `arrays` arrays of values 0..99 drawn with `draw` (the
// same arrays for every program), and on its best and worst arrays: 1..n and n..1.
Comparison compareSizes(const std::vector<Contender>& programs, int from, int to, int arrays,
                        const std::function<int(int)>& draw);

const char* kindName(ComparisonRow::Kind kind);
// With a header; the means with two decimals, RFC 4180 with CR LF line ends.
std::string comparisonCsv(const std::vector<ComparisonRow>& rows);

} // namespace pascal
