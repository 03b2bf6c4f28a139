#pragma once

#include "CommandLine.h"
#include "Message.h"

#include <QString>

#include <istream>
#include <ostream>

// A message of the language in the user's words: its pattern and the words among its arguments
// translated in the context "Pascal", program text left as it is.
QString wordsOf(const pascal::Message& message);

// selsort --check, --run, --trace with a Pascal program's FILE ("-": `in`), with no application
// object and no display. Returns the exit status: 1 for a check or run-time error, or a file that
// cannot be read.
int runProgramCommand(const StartOptions& options, std::istream& in, std::ostream& out,
                      std::ostream& errors);
