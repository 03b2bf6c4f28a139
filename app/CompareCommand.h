#pragma once

#include "CommandLine.h"

#include <ostream>

// selsort --compare: the counts of each sorting program as CSV on `out`, with no application
// object and no display. Returns the exit status: 1 for a program that cannot be read, checked,
// sized or run.
int runCompareCommand(const StartOptions& options, std::ostream& out, std::ostream& errors);
