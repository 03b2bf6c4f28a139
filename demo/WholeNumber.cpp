#include "WholeNumber.h"

#include <charconv>

WholeNumber parseWholeNumber(std::string_view text, long long lowest, long long highest) {
    using Problem = WholeNumber::Problem;
    const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    if (text.empty())
        return {0, Problem::Empty};
    const bool negative = text.front() == '-';
    // from_chars takes a minus sign but no plus sign.
    if (text.front() == '+')
        text.remove_prefix(1);
    const std::string_view digits = negative ? text.substr(1) : text;
    if (digits.empty())
        return {0, Problem::NotANumber};
    for (char c : digits)
        if (c < '0' || c > '9')
            return {0, Problem::NotANumber};
    long long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits only, so the one failure left is a number beyond what any range accepts.
    if (result.ec != std::errc{})
        return {0, negative ? Problem::TooSmall : Problem::TooLarge};
    if (value < lowest)
        return {value, Problem::TooSmall};
    if (value > highest)
        return {value, Problem::TooLarge};
    return {value, Problem::None};
}
