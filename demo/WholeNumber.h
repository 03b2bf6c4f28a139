#pragma once

#include <string_view>

// A whole number typed by a person or given on the command line, checked against its range.
struct WholeNumber {
    enum class Problem { None, Empty, NotANumber, TooSmall, TooLarge };

    long long value = 0;
    Problem problem = Problem::None;

    bool ok() const { return problem == Problem::None; }
};

// Decimal digits with an optional sign, spaces around them allowed.
WholeNumber parseWholeNumber(std::string_view text, long long lowest, long long highest);

// The statements of a run are counted from 1; anything past the end of the sort means its last
// statement, but a number this large is a typing slip.
constexpr long long kHighestStatementNumber = 9999;
