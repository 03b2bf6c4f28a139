#pragma once

#include <QByteArrayView>
#include <QString>

// Every file the program writes goes through here. A regular file (or a new one) is replaced only
// once all of the bytes are on disk: written to a temporary file beside it, every write and the
// final rename checked, and on any failure the temporary file removed and the old file left as it
// was. A device, FIFO or socket is written to directly (a socket connected to), as the user who
// names one means; a folder is refused; a symbolic link is written through. False and the reason on
// failure.
bool writeFileWhole(const QString& path, QByteArrayView bytes, QString* error);
