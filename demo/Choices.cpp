/*
 * Turns what a teacher picks or types into values for a run: preset or typed arrays, a pace, a
 * scale. The two parsers report failure through a problem code beside the result, and a failed
 * array comes back as zeros. The pace functions rely on kPaces being in ascending order.
 */
#include "Choices.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "WholeNumber.h"

std::optional<FiveValues> presetValues(Preset preset) {
    switch (preset) {
    case Preset::Random:
        return std::nullopt;
    case Preset::Sorted:
        return FiveValues{2, 3, 4, 5, 5};
    case Preset::Reversed:
        return FiveValues{5, 4, 3, 3, 2};
    case Preset::AllEqual:
        return FiveValues{4, 4, 4, 4, 4};
    case Preset::SingleExchange:
        return FiveValues{3, 2, 4, 5, 5};
    case Preset::WorstCase:
        return FiveValues{5, 4, 3, 2, 2};
    }
    return std::nullopt;
}

// Sorts its own copy and counts the swaps. For 5,4,3,2,2 the passes make 3, 3, 2 and 1, so 9 in
// all; equal values are not exchanged.
int exchangesOf(FiveValues values) {
    int exchanges = 0;
    for (std::size_t x = 0; x + 1 < values.size(); ++x)
        for (std::size_t y = x + 1; y < values.size(); ++y)
            if (values[x] > values[y]) {
                std::swap(values[x], values[y]);
                ++exchanges;
            }
    return exchanges;
}

ArrayText parseArray(std::string_view text) {
    using Problem = ArrayText::Problem;
    ArrayText result;
    if (text.find_first_not_of(" \t") == std::string_view::npos)
        return {{}, Problem::Empty};
    std::size_t count = 0;
    for (;;) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        // Tested before the item is read, so a sixth item gives WrongCount whatever it contains
        // and nothing is written past the array.
        if (count == result.values.size())
            return {{}, Problem::WrongCount};
        const WholeNumber number = parseWholeNumber(item, kLowestValue, kHighestValue);
        if (number.problem == WholeNumber::Problem::Empty ||
            number.problem == WholeNumber::Problem::NotANumber)
            return {{}, Problem::NotANumber};
        // Noted rather than returned, so that a later item that is no number, or a wrong count, is
        // reported first.
        if (!number.ok())
            result.problem = Problem::NotDealable;
        result.values[count++] = static_cast<int>(number.value);
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    if (count != result.values.size())
        return {{}, Problem::WrongCount};
    if (result.problem != Problem::None)
        return {{}, result.problem};
    return result;
}

int fasterPace(int interval) {
    int pace = interval;
    // The last smaller pace wins, which is the nearest: 700 gives 500, while 250 stays 250.
    for (int p : kPaces)
        if (p < interval)
            pace = p;
    return pace;
}

int slowerPace(int interval) {
    for (int p : kPaces)
        if (p > interval)
            return p;
    return interval;
}

ScaleText parseScale(std::string_view text) {
    using Problem = ScaleText::Problem;
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text == "fit")
        return {true, 1.0, Problem::None};
    double factor = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), factor, std::chars_format::fixed);
    // Text left over after the number is refused, as in 1.5x. from_chars also accepts nan, which
    // would slip through both range comparisons below.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() ||
        !std::isfinite(factor))
        return {false, 1.0, Problem::NotANumber};
    if (factor < kSmallestScale || factor > kLargestScale)
        return {false, factor, Problem::OutOfRange};
    return {false, factor, Problem::None};
}
