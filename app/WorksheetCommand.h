#pragma once

#include "CommandLine.h"

// selsort --worksheet FILE: the PDF of one whole run, on the offscreen platform so that no
// display is needed, with at most the worksheet's statements (a line on the error stream says
// when the run had more). Returns the exit status; a failure is one line "selsort: ..." and
// status 1.
int runWorksheetCommand(int& argc, char** argv, const StartOptions& options);
