#pragma once

#include "CommandLine.h"

// selsort --worksheet FILE: the PDF of one whole run, on the offscreen platform so that no
// display is needed. Returns the exit status; a failure is one line "selsort: ..." and status 1.
int runWorksheetCommand(int& argc, char** argv, const StartOptions& options);
