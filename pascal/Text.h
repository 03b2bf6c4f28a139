#pragma once

#include "Syntax.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace pascal {

// The text a node spans, on one line: a run of blanks with a line break becomes one space.
std::string textOf(const std::string& text, const Place& place);
std::string oneLine(std::string_view text);

// Names longer than this get no "did you mean".
constexpr std::size_t kMostHintedName = 64;
// The distance in edits between two names, for "did you mean", when it is at most `most`;
// otherwise most + 1, found in time proportional to the names' length times `most`.
int editDistance(std::string_view a, std::string_view b, int most);

} // namespace pascal
