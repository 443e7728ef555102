/*
 * Turns pictures into 32-bit bitmap bytes and back. Writing brings a picture to one pixel format
 * and puts a fixed header before the rows. Reading takes that simple form apart itself and hands
 * anything else to the general bounded reader. On the direct path the order matters: header fields
 * are tested, then the size against the bytes present, then the limit for the picture's kind and
 * the budget, and only then is memory taken for pixels.
 */
#include "picturestream.h"

#include "kvstream.h"

#include <QCoreApplication>
#include <QtEndian>
#include <limits>

namespace {

constexpr int HeaderSize = 54;
constexpr int InfoHeaderSize = 40;

template<typename T>
T fieldAt(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

// The texts of this file, under the context translators find them in.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(PictureStream)
};

} // namespace

QByteArray writePictureStream(const QImage &picture)
{
    if (picture.isNull())
        return {};
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const qint64 width = image.width();
    const qint64 height = image.height();
    // Rows need no padding, since four bytes per pixel already end each row on the 4-byte boundary
    // bitmaps require. A 100 x 50 picture takes 20000 bytes, 20054 with the header.
    const qint64 pixelBytes = width * height * 4;
    if (pixelBytes + HeaderSize > std::numeric_limits<qint32>::max())
        throw EWriteError(Text::tr("The picture is too large to be stored"));

    QByteArray out(HeaderSize + pixelBytes, '\0');
    uchar *p = reinterpret_cast<uchar *>(out.data());
    p[0] = 'B';
    p[1] = 'M';
    qToLittleEndian<qint32>(qint32(pixelBytes + HeaderSize), p + 2);
    qToLittleEndian<qint32>(HeaderSize, p + 10);
    qToLittleEndian<qint32>(InfoHeaderSize, p + 14);
    qToLittleEndian<qint32>(qint32(width), p + 18);
    // A negative height marks rows stored from the top, the order in which the loop below writes
    // them.
    qToLittleEndian<qint32>(qint32(-height), p + 22);
    qToLittleEndian<quint16>(1, p + 26);
    qToLittleEndian<quint16>(32, p + 28);
    qToLittleEndian<qint32>(qint32(pixelBytes), p + 34);

    uchar *dst = p + HeaderSize;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x, dst += 4)
            qToLittleEndian<quint32>(row[x], dst);
    }
    return out;
}

QImage readPictureStream(const QByteArray &bytes, TPictureKind kind, TPictureBudget *budget)
{
    // The length test has to come first, as fieldAt reads without checking bounds.
    const bool direct = bytes.size() >= HeaderSize && bytes.startsWith("BM")
                        && fieldAt<quint16>(bytes, 26) == 1 && fieldAt<quint16>(bytes, 28) == 32
                        && fieldAt<quint32>(bytes, 30) == 0;
    if (!direct)
        return ReadBoundedPicture(bytes, kind, budget);

    const qint64 infoSize = fieldAt<quint32>(bytes, 14);
    const qint64 pixelStart = fieldAt<quint32>(bytes, 10);
    const qint64 width = fieldAt<qint32>(bytes, 18);
    const qint64 storedHeight = fieldAt<qint32>(bytes, 22);
    const qint64 height = storedHeight < 0 ? -storedHeight : storedHeight;
    if (infoSize < InfoHeaderSize || pixelStart < 14 + infoSize || pixelStart > bytes.size()
        || width < 0)
        throw EBadFile(Text::tr("A stored picture has a damaged header"));
    // Checked before the picture is made, so a damaged size cannot ask for
    // more memory than the file itself holds. Divided rather than multiplied,
    // so that two huge sizes cannot overflow into a small product.
    const qint64 available = bytes.size() - pixelStart;
    // width * 4 is one row: with 20000 bytes available and a width of 100, up to 50 rows pass and
    // 51 are refused. A width of 0 is kept out of the division.
    if (width > 0 && height > available / (width * 4))
        throw EBadFile(Text::tr("A stored picture of %1 x %2 pixels needs more bytes than the %3 "
                                "that are stored")
                           .arg(width)
                           .arg(height)
                           .arg(available));
    if (width == 0 || height == 0)
        return {};
    CheckPictureSize(width, height, kind);
    if (budget)
        budget->take(width * height * 4);

    QImage image(int(width), int(height), QImage::Format_ARGB32);
    if (image.isNull())
        throw EBadFile(
            Text::tr("A stored picture of %1 x %2 pixels is too large").arg(width).arg(height));
    const bool bottomFirst = storedHeight > 0;
    const uchar *src = reinterpret_cast<const uchar *>(bytes.constData()) + pixelStart;
    for (int i = 0; i < image.height(); ++i) {
        // The bytes are read straight through and only the target row changes: of 50 bottom-first
        // rows, the first one stored goes to y = 49.
        const int y = bottomFirst ? image.height() - 1 - i : i;
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x, src += 4)
            row[x] = qFromLittleEndian<quint32>(src);
    }
    return image;
}
