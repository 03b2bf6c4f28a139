#pragma once

#include "CommandLine.h"

#include <QString>

#include <ostream>

// selsort --trace: one whole run as CSV, with no application object and no display. Returns the
// exit status; a failed write is one line "selsort: ..." on `errors` and status 1.
int runTraceCommand(const StartOptions& options, std::ostream& out, std::ostream& errors);

// Why standard output refused a write: `error` is errno as the failed write left it, having been
// set to 0 before writing, since a stream that failed need not say why.
QString writeFailure(int error);
// A trace that standard output did not take whole: the line on `errors`, and status 1.
int traceNotWritten(std::ostream& errors, int error);
