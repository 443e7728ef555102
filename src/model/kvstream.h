#pragma once

#include "boundedpicture.h"
#include "kvglobal.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <stdexcept>

// Every failure of a Kivo file, so that each program catches one type in one
// place. The message is UTF-8 in what() and whole in message(); it is shown to
// the user as it stands.
class EKivoError : public std::runtime_error
{
public:
    explicit EKivoError(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

// A file that is not what it claims to be: wrong signature, or a stored size
// that cannot be right.
class EBadFile : public EKivoError
{
public:
    using EKivoError::EKivoError;
};

// The file ended early or the device failed while reading.
class EReadError : public EKivoError
{
public:
    using EKivoError::EKivoError;
};

// The file could not be written whole.
class EWriteError : public EKivoError
{
public:
    using EKivoError::EKivoError;
    // A file that could not be written, and the system's reason ("No space
    // left on device"); message() says both. An empty file name: the writer
    // knew only its device, and the file is named by whoever opened it.
    EWriteError(const QString &fileName, const QString &reason);
    // The file being written and the bare reason; the file is empty when the
    // error is not about one.
    QString fileName() const { return m_fileName; }
    QString reason() const { return m_reason; }

private:
    QString m_fileName;
    QString m_reason;
};

// Little-endian reader over a device. Every size read from a file is checked
// against the bytes that are left before anything is allocated, so a damaged
// file is refused at once instead of exhausting memory.
class TKVReader
{
public:
    explicit TKVReader(QIODevice *device);

    quint8 readUInt8();
    bool readBool();
    quint16 readUInt16();
    qint32 readInt32();
    quint32 readUInt32();
    float readFloat();
    TVector4f readVector();
    QByteArray readBytes(qint64 count);

    // An int32 count of UTF-16 code units, then the text.
    QString readString();
    // An int32 byte count, then text in the Windows-1252 code page.
    QString readAnsiString();
    // The string form of a record version: ANSI in the oldest mat layout.
    QString readString(qint32 matVersion);

    // A list count: values of 0 or less mean an empty list. A count whose
    // records (each at least minRecordBytes long) cannot fit in what is left
    // of the device is refused with EBadFile naming what was being read.
    qint32 readCount(qint64 minRecordBytes, const char *what);

    qint64 bytesLeft() const;
    bool atEnd() const;
    QIODevice *device() const { return m_device; }

    // What the pictures of this file may take in memory together; sized by
    // the device when the reader is made.
    TPictureBudget &pictureBudget() { return m_pictures; }

private:
    void readRaw(char *data, qint64 size);
    QIODevice *m_device;
    TPictureBudget m_pictures;
};

class TKVWriter
{
public:
    explicit TKVWriter(QIODevice *device);

    void writeUInt8(quint8 v);
    void writeBool(bool v);
    void writeUInt16(quint16 v);
    void writeInt32(qint32 v);
    void writeUInt32(quint32 v);
    void writeFloat(float v);
    void writeVector(const TVector4f &v);
    void writeBytes(const QByteArray &bytes);
    void writeString(const QString &s);

    QIODevice *device() const { return m_device; }

private:
    void writeRaw(const char *data, qint64 size);
    QIODevice *m_device;
};

// The system's reason for a failed write on `device`: what the device says,
// or the text of `systemError` (an errno value) where Qt lost it.
QString SystemReason(const QIODevice &device, int systemError);

// Windows-1252, the code page of the oldest files.
QString decodeWindows1252(const QByteArray &bytes);
QByteArray encodeWindows1252(const QString &text);
