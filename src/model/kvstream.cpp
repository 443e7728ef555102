/*
 * Moves typed values between a QIODevice and memory in little-endian order, and converts text to
 * and from Windows-1252. The typed reads end in readRaw() and the writes in writeRaw(); both throw
 * when fewer bytes move than asked, so callers check no status. Sized blocks and texts pass
 * through readBytes(), which compares the size with bytesLeft() before it allocates. Reader and
 * writer only borrow the device, which must outlive them.
 */
#include "kvstream.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cerrno>
#include <cstring>

namespace {

// The 32 places where Windows-1252 differs from Latin-1; 0 marks an unused byte,
// which is taken as the C1 control of the same value.
constexpr char16_t cp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

} // namespace

// One character per byte, so the length is unchanged. Byte 0x80 becomes U+20AC through the table,
// while 0x81 has a 0 there and stays U+0081.
QString decodeWindows1252(const QByteArray &bytes)
{
    QString out;
    out.resize(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        char16_t c = b;
        if (b >= 0x80 && b < 0xA0 && cp1252High[b - 0x80] != 0)
            c = cp1252High[b - 0x80];
        out[i] = QChar(c);
    }
    return out;
}

QByteArray encodeWindows1252(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        // Stays '?' for a character the code page lacks. Code units are mapped one by one, so a
        // surrogate pair gives two of them.
        char b = '?';
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            b = static_cast<char>(c);
        } else {
            // The index is the distance from 0x80: U+2122 stands at 25 and becomes byte 0x99.
            for (int k = 0; k < 32; ++k) {
                if (cp1252High[k] == c && c != 0) {
                    b = static_cast<char>(0x80 + k);
                    break;
                }
            }
            // C1 controls keep their own value, so the five unused bytes survive decoding and
            // encoding again.
            if (c >= 0x80 && c < 0xA0)
                b = static_cast<char>(c);
        }
        out.append(b);
    }
    return out;
}

// One arg() call fills both places, so a "%2" inside a file name is not replaced by the reason.
EWriteError::EWriteError(const QString &fileName, const QString &reason)
    : EKivoError(fileName.isEmpty()
                     ? QCoreApplication::translate("TKVWriter", "Could not write the file: %1").arg(reason)
                     : QCoreApplication::translate("kvfile", "Cannot save %1: %2")
                           .arg(QDir::toNativeSeparators(fileName), reason))
    , m_fileName(fileName)
    , m_reason(reason)
{}

// For a file the picture budget counts the whole size, wherever the position stands; a sequential
// device can only offer what has arrived by now.
TKVReader::TKVReader(QIODevice *device)
    : m_device(device)
    , m_pictures(device->isSequential() ? device->bytesAvailable() : device->size())
{}

// On a sequential device this counts only bytes that have arrived, so the data must be there
// before readBytes() or readCount() checks a size against it.
qint64 TKVReader::bytesLeft() const
{
    if (m_device->isSequential())
        return m_device->bytesAvailable();
    return m_device->size() - m_device->pos();
}

bool TKVReader::atEnd() const
{
    return bytesLeft() <= 0;
}

void TKVReader::readRaw(char *data, qint64 size)
{
    if (size <= 0)
        return;
    // A device error gives -1 and an early end a smaller count; both end in the same exception.
    const qint64 got = m_device->read(data, size);
    if (got != size)
        throw EReadError(QCoreApplication::translate("TKVReader", "The file ends too early"));
}

quint8 TKVReader::readUInt8()
{
    char c = 0;
    readRaw(&c, 1);
    return static_cast<quint8>(c);
}

bool TKVReader::readBool()
{
    // Any byte other than 0 counts as true, although writeBool() stores only 0 or 1.
    return readUInt8() != 0;
}

quint16 TKVReader::readUInt16()
{
    uchar b[2];
    readRaw(reinterpret_cast<char *>(b), 2);
    return qFromLittleEndian<quint16>(b);
}

qint32 TKVReader::readInt32()
{
    uchar b[4];
    readRaw(reinterpret_cast<char *>(b), 4);
    return qFromLittleEndian<qint32>(b);
}

quint32 TKVReader::readUInt32()
{
    uchar b[4];
    readRaw(reinterpret_cast<char *>(b), 4);
    return qFromLittleEndian<quint32>(b);
}

float TKVReader::readFloat()
{
    const quint32 bits = readUInt32();
    float f;
    // Copies the bit pattern; a cast would convert the integer's value instead.
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

TVector4f TKVReader::readVector()
{
    TVector4f v;
    v.X = readFloat();
    v.Y = readFloat();
    v.Z = readFloat();
    v.W = readFloat();
    return v;
}

QByteArray TKVReader::readBytes(qint64 count)
{
    if (count < 0)
        throw EBadFile(QCoreApplication::translate("TKVReader", "A stored size is negative"));
    if (count > bytesLeft())
        throw EBadFile(QCoreApplication::translate("TKVReader",
                                                   "A stored size of %1 bytes is larger than the "
                                                   "%2 bytes left in the file")
                           .arg(count)
                           .arg(bytesLeft()));
    // Can stay uninitialized, because readRaw() either fills every byte or throws.
    QByteArray out(count, Qt::Uninitialized);
    readRaw(out.data(), count);
    return out;
}

QString TKVReader::readString()
{
    const qint32 units = readInt32();
    if (units < 0)
        throw EBadFile(QCoreApplication::translate("TKVReader", "A stored text has a negative length"));
    // Doubled in 64 bits: 1,500,000,000 units make 3,000,000,000 bytes, which a qint32 cannot
    // hold.
    const QByteArray bytes = readBytes(qint64(units) * 2);
    QString out(units, Qt::Uninitialized);
    for (qint32 i = 0; i < units; ++i)
        out[i] = QChar(qFromLittleEndian<quint16>(bytes.constData() + 2 * i));
    return out;
}

QString TKVReader::readAnsiString()
{
    const qint32 count = readInt32();
    if (count < 0)
        throw EBadFile(QCoreApplication::translate("TKVReader", "A stored text has a negative length"));
    return decodeWindows1252(readBytes(count));
}

QString TKVReader::readString(qint32 matVersion)
{
    return matVersion == MatVersion1 ? readAnsiString() : readString();
}

qint32 TKVReader::readCount(qint64 minRecordBytes, const char *what)
{
    const qint32 count = readInt32();
    // A negative count is an empty list here, while readString() refuses a negative length.
    if (count <= 0)
        return 0;
    const qint64 left = bytesLeft();
    // With records of at least 56 bytes, a count of 100 needs 5600 bytes and is refused when 3000
    // are left. A minRecordBytes of 0 switches the check off.
    if (minRecordBytes > 0 && qint64(count) * minRecordBytes > left)
        throw EBadFile(QCoreApplication::translate("TKVReader",
                                                   "The file says it holds %1 %2, but only %3 "
                                                   "bytes are left")
                           .arg(count)
                           .arg(QString::fromLatin1(what))
                           .arg(left));
    return count;
}

TKVWriter::TKVWriter(QIODevice *device)
    : m_device(device)
{}

QString SystemReason(const QIODevice &device, int systemError)
{
    // Qt loses the system's reason when a write stops part-way (a size
    // limit, a disk filling up): errno still has it.
    static const QString unknown = QFile().errorString();
    // The text of an untouched QFile is Qt's filler for "no reason known"; only that or an empty
    // text gives way to errno.
    const QString said = device.errorString();
    if ((said.isEmpty() || said == unknown) && systemError != 0)
        return QString::fromLocal8Bit(std::strerror(systemError));
    return said.isEmpty() ? unknown : said;
}

void TKVWriter::writeRaw(const char *data, qint64 size)
{
    if (size <= 0)
        return;
    // Cleared first, so that a value left by some earlier call is not reported as the reason for
    // this failure.
    errno = 0;
    // A buffered device can accept the bytes now and fail later, so whoever opened it still has to
    // check the flush or commit.
    if (m_device->write(data, size) != size) {
        // Saved at once, since the calls that build the message may change errno.
        const int systemError = errno;
        throw EWriteError(QString(), SystemReason(*m_device, systemError));
    }
}

void TKVWriter::writeUInt8(quint8 v)
{
    const char c = static_cast<char>(v);
    writeRaw(&c, 1);
}

void TKVWriter::writeBool(bool v)
{
    writeUInt8(v ? 1 : 0);
}

void TKVWriter::writeUInt16(quint16 v)
{
    uchar b[2];
    qToLittleEndian(v, b);
    writeRaw(reinterpret_cast<const char *>(b), 2);
}

void TKVWriter::writeInt32(qint32 v)
{
    uchar b[4];
    qToLittleEndian(v, b);
    writeRaw(reinterpret_cast<const char *>(b), 4);
}

void TKVWriter::writeUInt32(quint32 v)
{
    uchar b[4];
    qToLittleEndian(v, b);
    writeRaw(reinterpret_cast<const char *>(b), 4);
}

void TKVWriter::writeFloat(float v)
{
    quint32 bits;
    // The counterpart of readFloat(): the bits are stored, not a rounded integer.
    std::memcpy(&bits, &v, sizeof bits);
    writeUInt32(bits);
}

void TKVWriter::writeVector(const TVector4f &v)
{
    writeFloat(v.X);
    writeFloat(v.Y);
    writeFloat(v.Z);
    writeFloat(v.W);
}

// Stores no length; the caller must write the count itself if readBytes() is to get the block
// back.
void TKVWriter::writeBytes(const QByteArray &bytes)
{
    writeRaw(bytes.constData(), bytes.size());
}

// "Hi" takes 8 bytes: 02 00 00 00 for two code units, then 48 00 69 00. readString() without a
// version reads this form.
void TKVWriter::writeString(const QString &s)
{
    writeInt32(static_cast<qint32>(s.size()));
    QByteArray bytes(s.size() * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i)
        qToLittleEndian<quint16>(s[i].unicode(), bytes.data() + 2 * i);
    writeBytes(bytes);
}
