#pragma once

#include "kvstream.h"

#include <QString>
#include <functional>

// Opens a file for reading and hands a reader to `read`. A file that cannot be
// opened throws EReadError naming the file.
void readFile(const QString &path, const std::function<void(TKVReader &)> &read);

// Writes a file through a temporary and renames it into place only when every
// byte was written, so a failed save leaves the old file whole. Throws
// EWriteError naming the file and the system's reason on any failure. A
// path that names a pipe or a device is written straight into instead.
void writeFileAtomically(const QString &path, const std::function<void(TKVWriter &)> &write);
