#pragma once

#include "Demonstration.h"

#include <array>
#include <optional>
#include <string_view>

// What a teacher may choose before a run: the array to deal and the pace of automatic stepping.
// The rules for valid values live here, for the dialogs and the command line alike.

using FiveValues = std::array<int, kCells>;

// What random(4)+2 can deal: a chosen array keeps the listing true.
constexpr int kLowestValue = 2;
constexpr int kHighestValue = 5;
constexpr bool isDealable(int value) {
    return value >= kLowestValue && value <= kHighestValue;
}

enum class Preset { Random, Sorted, Reversed, AllEqual, SingleExchange, WorstCase };
constexpr Preset kPresets[] = {Preset::Random,   Preset::Sorted,         Preset::Reversed,
                               Preset::AllEqual, Preset::SingleExchange, Preset::WorstCase};
// No values for Random: the run deals them.
std::optional<FiveValues> presetValues(Preset preset);

// The exchanges the listing's sort makes on the array; a run takes 65 + 3 of them statements.
int exchangesOf(FiveValues values);

struct ArrayText {
    enum class Problem { None, Empty, WrongCount, NotANumber, NotDealable };
    FiveValues values{};
    Problem problem = Problem::None;
};
// Five values from 2 to 5 separated by commas, such as "5,4,3,2,2"; spaces are allowed.
ArrayText parseArray(std::string_view text);

// Automatic stepping: the paces a teacher picks from, and the range the command line accepts.
constexpr int kDefaultInterval = 1000;
constexpr int kPaces[] = {250, 500, 1000, 2000, 3000};
constexpr int kShortestInterval = 100;
constexpr int kLongestInterval = 10000;
// The nearest pace of kPaces faster or slower than the interval; the interval itself when none is.
int fasterPace(int interval);
int slowerPace(int interval);

// How large the window is drawn: a factor from 0.6 to 4 (below 1 for small screens, above for
// projectors), or the largest that fits the screen. The one range for --scale and QT_SCALE_FACTOR;
// below 0.6 the buttons' captions no longer fit them.
constexpr double kSmallestScale = 0.6;
constexpr double kLargestScale = 4.0;
struct ScaleText {
    enum class Problem { None, NotANumber, OutOfRange };
    bool fit = false;
    double factor = 1.0;
    Problem problem = Problem::None;
};
ScaleText parseScale(std::string_view text);
