#pragma once

#include <QString>

// The program's own libraries loaded on first use (the Compare chart, printing), so that start-up
// never loads the Qt modules they link. Looked for at the path in `variable` when that is set, or
// else at `installed` (relative to the folder above the program's bin/), then at `built` (in the
// build tree; empty for none). The entry `entry` of the first that has it; null, and the reason in
// `error`, when none has.
using PluginEntry = QFunctionPointer;
PluginEntry resolvePluginEntry(const char* variable, const char* installed, const char* built,
                               const char* entry, QString* error);
