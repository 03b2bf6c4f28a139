#pragma once

#include "CommandLine.h"
#include "PascalWords.h"

#include <QString>

#include <istream>
#include <ostream>
#include <string>

// selsort --check, --run, --trace with a Pascal program's FILE ("-": `in`), with no application
// object and no display. Returns the exit status: 1 for a check or run-time error, or a file that
// cannot be read.
int runProgramCommand(const StartOptions& options, std::istream& in, std::ostream& out,
                      std::ostream& errors);

// A message as FILE:LINE:COL: KIND: TEXT, or FILE: KIND: TEXT for one about the whole file.
QString placed(const QString& file, const pascal::Message& message, const char* kind);
// Text for the terminal, in its encoding.
std::string inLocalEncoding(const QString& text);
