#pragma once

#include "Choices.h"
#include "Language.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// What the command line asks of a window start.
struct StartOptions {
    std::optional<FiveValues> array;
    std::optional<std::uint32_t> seed;
    int interval = kDefaultInterval;
    std::optional<ScaleText> scale;
    // Writes the trace of one whole run as CSV to standard output instead of showing the window.
    bool trace = false;
    // Writes the worksheet of one whole run to this PDF file instead of showing the window.
    QString worksheet;
    // The worksheet has a page of answers too.
    bool answers = false;
    // With --check, --run or --trace: the Pascal program's file, "-" for standard input.
    QString program;
    bool check = false;
    bool run = false;
    // What the program's read and readln read.
    QString input;
    std::optional<long> steps;
    // The program file to open in a window of its own.
    QString open;
    // Our texts in this language rather than the locale's.
    std::optional<language::Language> language;
};

// Decided from the arguments alone, before any application object exists.
struct CommandLine {
    enum class Action { Run, Exit };

    Action action = Action::Run;
    int exitStatus = 0;
    // For standard output (help, version) or, as one line, standard error.
    QString output;
    QString error;
    StartOptions options;
};

// The arguments include the program's name first, as argv does.
CommandLine parseCommandLine(const QStringList& arguments);

// The status of a command-line mistake, as getopt-style programs use it.
constexpr int kUsageStatus = 2;
