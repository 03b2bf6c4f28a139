#pragma once

#include <array>
#include <cstddef>

// The statements of the demonstrated program as the step machine numbers them (NextStep): what
// each one is, so that the questions, the trace's counts, the narration and the run's moves name a
// step by what it does rather than by a number of their own.
constexpr int kLastStep = 19;

// The variable a loop header counts or an assignment stores into.
enum class StoreTarget { X, Y, Temp, CellX, CellY };

enum class StepKind {
    Randomize,
    // A for header assigning its variable its first value.
    LoopStart,
    // A for header advancing its variable and testing it.
    LoopNext,
    // m[x] := random(4)+2.
    Deal,
    Write,
    NewLine,
    // if m[x]>m[y].
    Compare,
    // One of the three assignments of an exchange.
    Store,
    // The end of the run: the reset, which highlights no line.
    End,
};

struct StepInfo {
    int line = 0;
    StepKind kind = StepKind::End;
    // For a loop header, its variable; for a store, what it assigns.
    StoreTarget target = StoreTarget::X;
    // A loop header's bound.
    int last = 0;
    // For the sort's loop headers, the lines a learner may think run next: the body, the line
    // after the loop, and a near miss. Empty (zeros) for the loops over one statement.
    std::array<int, 3> nextLines{};
};

namespace step {
constexpr int kDeal = 2;
constexpr int kCompare = 10;
constexpr int kSaveTemp = 11;
// m[y] := temp, which completes an exchange.
constexpr int kExchangeDone = 13;
// The first step after the sort: the header of the loop that prints the sorted array.
constexpr int kFirstAfterSort = 16;
} // namespace step

constexpr std::array<StepInfo, kLastStep + 1> kStepTable{{
    {6, StepKind::Randomize},
    {7, StepKind::LoopStart, StoreTarget::X, 5},
    {8, StepKind::Deal, StoreTarget::CellX},
    {7, StepKind::LoopNext, StoreTarget::X, 5},
    {9, StepKind::LoopStart, StoreTarget::X, 5},
    {10, StepKind::Write},
    {9, StepKind::LoopNext, StoreTarget::X, 5},
    {11, StepKind::NewLine},
    {12, StepKind::LoopStart, StoreTarget::X, 4},
    {13, StepKind::LoopStart, StoreTarget::Y, 5},
    {14, StepKind::Compare},
    {16, StepKind::Store, StoreTarget::Temp},
    {17, StepKind::Store, StoreTarget::CellX},
    {18, StepKind::Store, StoreTarget::CellY},
    {13, StepKind::LoopNext, StoreTarget::Y, 5, {12, 14, 16}},
    {12, StepKind::LoopNext, StoreTarget::X, 4, {13, 14, 20}},
    {20, StepKind::LoopStart, StoreTarget::X, 5},
    {21, StepKind::Write},
    {20, StepKind::LoopNext, StoreTarget::X, 5},
    {0, StepKind::End},
}};

// What a step is; the end's for any number outside the machine.
constexpr const StepInfo& stepInfo(int step) {
    return step >= 0 && step <= kLastStep ? kStepTable[static_cast<std::size_t>(step)]
                                          : kStepTable[kLastStep];
}
