#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Every file the program writes goes through here. A regular file (or a new one) is replaced only
// once all of the bytes are on disk: written to a temporary file beside it, every write and the
// final rename checked, and on any failure the temporary file removed and the old file left as it
// was. A folder that takes no new file may still hold a file that can be written: that file is
// written where it is, with room made first and its old bytes put back if the write fails all the
// same. A device, FIFO or socket is written to directly (a socket connected to), as the user who
// names one means; a folder is refused; a symbolic link is written through. False and the reason on
// failure.
bool writeFileWhole(const QString& path, QByteArrayView bytes, QString* error);

// A program's file read as far as `most` bytes. Only a regular file (or a link to one) is read:
// a FIFO would block until something wrote to it and a device may never end, so anything else is
// refused before it is opened for reading, with what it is as the reason. False and the reason on
// failure.
bool readRegularFile(const QString& path, qint64 most, QByteArray* bytes, QString* error);

// Whether a process of this program, not this one, runs with that number.
bool runningProgramOfOurs(qint64 pid);

// A save cut short by a crash leaves its temporary file beside the file (the text it held is in
// the recovery copy, kept until a save has succeeded). Those of the file at `path` go, but for
// any whose process still runs: it may be writing it now.
void removeLeftoverTemporaries(const QString& path);
