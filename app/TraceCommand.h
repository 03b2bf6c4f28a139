#pragma once

#include "CommandLine.h"

#include <ostream>

// selsort --trace: one whole run as CSV, with no application object and no display. Returns the
// exit status; a failed write is one line "selsort: ..." on `errors` and status 1.
int runTraceCommand(const StartOptions& options, std::ostream& out, std::ostream& errors);
