#pragma once

#include "Demonstration.h"

#include <vector>

// A run takes 65 statements and three more for each exchange; five values make at most nine.
constexpr int kMostStatements = 65 + 3 * 9;

// One run as it happened: the values it dealt and the state after each statement it executed.
//
// Whole snapshots rather than replaying from the start: a run has at most 92 statements of a few
// kilobytes each, and going back or jumping then costs one copy, whatever the distance. Going
// forward re-executes the statement with the recorded values dealt again, so that it takes the
// same path as a fresh step (timer, buttons, the end-of-run reset); the snapshot it produces equals
// the recorded one.
struct RunRecord {
    // The values dealt so far, m[1] first, each 2 to 5.
    std::vector<int> dealt;
    // states[k - 1] is the state after statement k (the first statement is step 0). When the run
    // reached its end, the last state is the one the end-of-run reset left.
    std::vector<Snapshot> states;

    bool empty() const { return states.empty(); }
    int size() const { return static_cast<int>(states.size()); }
    const Snapshot& after(int statement) const {
        return states.at(static_cast<std::size_t>(statement - 1));
    }
    // True once the run's last statement has been executed.
    bool complete() const { return !states.empty() && states.back().lastStep == kLastStep; }
};
