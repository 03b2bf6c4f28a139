#pragma once

#include "Message.h"
#include "Program.h"

#include <vector>

namespace pascal {

// As compilers do, the list stops: a file of nonsense costs no more than this.
constexpr std::size_t kMostErrors = 50;

// Gives every name of the program its meaning and every expression its type, folds constants
// and lays out the variables' cells; the errors in the order of the text.
std::vector<Message> checkNames(Program& program);

} // namespace pascal
