#pragma once

#include "Program.h"

namespace pascal {

// Flattens a checked program's statements into ops, each a step or a jump.
void lower(Program& program);

} // namespace pascal
