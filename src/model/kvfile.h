#pragma once

#include "kvstream.h"

#include <QString>
#include <exception>
#include <functional>

// A file that could not be opened for reading. The message names the file;
// reason() is the system's word for why ("No such file or directory").
class EFileOpenError : public EReadError
{
public:
    EFileOpenError(const QString &path, const QString &reason);
    QString reason() const { return m_reason; }

private:
    QString m_reason;
};

// A file that could not be created or put in place whole; as above.
class EFileSaveError : public EWriteError
{
public:
    EFileSaveError(const QString &message, const QString &reason)
        : EWriteError(message)
        , m_reason(reason)
    {}
    QString reason() const { return m_reason; }

private:
    QString m_reason;
};

// Opens a file for reading and hands a reader to `read`. A file that cannot be
// opened throws EFileOpenError naming the file.
void readFile(const QString &path, const std::function<void(TKVReader &)> &read);

// Writes a file through a temporary and renames it into place only when every
// byte was written, so a failed save leaves the old file whole. Throws
// EWriteError naming the file and the system's reason on any failure. A
// path that names a pipe or a device is written straight into instead.
void writeFileAtomically(const QString &path, const std::function<void(TKVWriter &)> &write);

// Writes `bytes` as the whole content of `path`. A file that exists already
// (or a pipe or a device) is opened, cut and written into, keeping its inode:
// a reader that holds it open, as a thumbnail service holds the file it made
// for us, reads the new bytes. A new file is made through a temporary and
// appears only whole. Throws EWriteError naming the file and the reason.
void writeFileInPlace(const QString &path, const QByteArray &bytes);

// What went wrong with a file, without the file's name where the error holds
// it apart: the system's reason, else the error's message.
QString FileErrorDetail(const std::exception &error);
// The text of an error box about a file: the first line names the file and
// says it could not be opened (or saved), the detail follows on a second line.
QString FileOpenErrorText(const QString &path, const QString &detail);
QString FileSaveErrorText(const QString &path, const QString &detail);
