#pragma once

#include <QString>

class ProgramDocument;

// Where the file dialogs start and what Save proposes: the user's own folders, never the one
// selsort was started from nor the examples' (installed read-only, or the sources' of a build).
namespace folders {

// The folder a program was last opened from or saved to, else the user's documents folder.
QString startFolder();
// The folder of `file` is where the next dialog starts, unless it is the examples' folder.
void rememberFolderOf(const QString& file);
// The file is one of the examples as shipped.
bool isExample(const QString& file);
// For Save as: the file itself, or (untitled, or an example) a name after the program's heading
// in startFolder() that no file has yet.
QString proposedPath(const ProgramDocument& document);

} // namespace folders
