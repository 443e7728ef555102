/*
 * Pins down the byte layout that writePictureStream produces and what readPictureStream accepts
 * back. One small picture of awkward pixels feeds three of the four tests: it is written, checked
 * at fixed offsets, read back, and altered in single fields to make the positive-height and
 * damaged variants. The remaining test sends PNG and BMP bytes made by Qt's own writers through
 * the same reader. The helpers hold no state, so the tests can run in any order.
 */
#include "kvstream.h"
#include "picturestream.h"

#include <QBuffer>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

qint32 int32At(const QByteArray &b, int offset)
{
    return qFromLittleEndian<qint32>(b.constData() + offset);
}

// A 3 x 2 picture whose pixels a premultiplying store would change: colour
// under alpha 0, and colours under partial alpha.
QImage oddPicture()
{
    // Format_ARGB32 is not premultiplied, so setPixel keeps the colour of the first pixel although
    // its alpha is 0.
    QImage image(3, 2, QImage::Format_ARGB32);
    const QRgb pixels[6] = {qRgba(1, 2, 3, 0),      qRgba(200, 100, 50, 1),  qRgba(255, 0, 0, 255),
                            qRgba(12, 34, 56, 127), qRgba(255, 255, 255, 2), qRgba(9, 8, 7, 254)};
    for (int i = 0; i < 6; ++i)
        image.setPixel(i % 3, i / 3, pixels[i]);
    return image;
}

// The same layout with a positive height: rows stored bottom row first.
QByteArray bottomFirst(const QImage &image)
{
    QByteArray bytes = writePictureStream(image);
    // The writer marks "top row first" by a negative height; here -2 becomes 2. The byte count
    // does not change, so the size fields stay right.
    qToLittleEndian<qint32>(image.height(), bytes.data() + 22);
    const int rowBytes = image.width() * 4;
    QByteArray rows;
    for (int y = image.height() - 1; y >= 0; --y)
        rows += bytes.mid(54 + y * rowBytes, rowBytes);
    return bytes.left(54) + rows;
}

} // namespace

TEST(PictureStream, HeaderAndPixelsAreLaidOutAsStored)
{
    const QByteArray b = writePictureStream(oddPicture());
    ASSERT_EQ(b.size(), 54 + 3 * 2 * 4);
    EXPECT_EQ(b.left(2), "BM");
    EXPECT_EQ(int32At(b, 2), 78);
    EXPECT_EQ(int32At(b, 6), 0);
    EXPECT_EQ(int32At(b, 10), 54);
    EXPECT_EQ(int32At(b, 14), 40);
    EXPECT_EQ(int32At(b, 18), 3);
    EXPECT_EQ(int32At(b, 22), -2);
    EXPECT_EQ(qFromLittleEndian<quint16>(b.constData() + 26), 1);
    EXPECT_EQ(qFromLittleEndian<quint16>(b.constData() + 28), 32);
    EXPECT_EQ(int32At(b, 30), 0);
    EXPECT_EQ(int32At(b, 34), 24);
    EXPECT_EQ(b.mid(38, 16), QByteArray(16, '\0'));
    // Top row first, each pixel blue, green, red, alpha.
    EXPECT_EQ(b.mid(54, 8), QByteArray::fromHex("03020100"
                                                "3264c801"));
    // Row 1 starts after 3 pixels of 4 bytes; its first pixel (12, 34, 56) with alpha 127 is
    // stored as 38 22 0c 7f.
    EXPECT_EQ(b.mid(54 + 12, 4), QByteArray::fromHex("38220c7f"));
}

TEST(PictureStream, PixelsAndAlphaComeBackExactlyInBothRowOrders)
{
    const QImage original = oddPicture();
    for (const QByteArray &bytes : {writePictureStream(original), bottomFirst(original)}) {
        const QImage back = readPictureStream(bytes);
        ASSERT_EQ(back.size(), original.size());
        EXPECT_EQ(back.format(), QImage::Format_ARGB32);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(back.pixel(x, y), original.pixel(x, y)) << x << "," << y;
    }
    // A premultiplied picture is stored with its real colours (within the
    // rounding that premultiplying costs), not its premultiplied ones.
    const QImage pre = original.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Pixel (0, 1) has red 12 under alpha 127: premultiplied it is about 6, and undoing that gives
    // 12 again. Storing the premultiplied value as it is would give 6 and miss the tolerance of 1.
    const QRgb p = readPictureStream(writePictureStream(pre)).pixel(0, 1);
    EXPECT_EQ(qAlpha(p), 127);
    EXPECT_NEAR(qRed(p), 12, 1);
    EXPECT_NEAR(qBlue(p), 56, 1);
    // No picture, no bytes; a stored 0-row picture reads as none.
    EXPECT_TRUE(writePictureStream(QImage()).isEmpty());
    // Only the 54 header bytes are kept below, so the unset pixels of this image do not matter.
    QByteArray empty = writePictureStream(QImage(4, 1, QImage::Format_ARGB32));
    qToLittleEndian<qint32>(0, empty.data() + 22);
    EXPECT_TRUE(readPictureStream(empty.left(54)).isNull());
}

TEST(PictureStream, OtherPicturesGoToTheGeneralReader)
{
    QImage rgb(5, 4, QImage::Format_RGB32);
    rgb.fill(qRgb(10, 20, 30));
    for (const char *format : {"PNG", "BMP"}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(rgb.save(&buffer, format));
        // Makes sure that Qt wrote 24 bits per pixel, so this BMP really differs from the 32-bit
        // layout of the writer under test.
        if (QByteArray(format) == "BMP") {
            ASSERT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 28), 24);
        }
        const QImage back = readPictureStream(bytes);
        ASSERT_EQ(back.size(), QSize(5, 4)) << format;
        EXPECT_EQ(back.format(), QImage::Format_ARGB32) << format;
        EXPECT_EQ(back.pixel(4, 3), qRgb(10, 20, 30)) << format;
    }
}

TEST(PictureStream, DamagedPicturesAreRefused)
{
    const QByteArray good = writePictureStream(oddPicture());
    // Changes one 32-bit field in a copy; writing through data() detaches the copy, so the good
    // bytes stay intact for the next case.
    auto withInt = [&](int offset, qint32 v) {
        QByteArray b = good;
        qToLittleEndian<qint32>(v, b.data() + offset);
        return b;
    };
    // Width 4 would need 4 * 2 * 4 = 32 bytes where 24 are stored. The lowest 32-bit height has no
    // positive counterpart, so it cannot simply be negated. With both sizes huge, the bytes before
    // offset 22 come from one copy and the rest from the other.
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"width larger than the pixels", withInt(18, 4)},
        {"huge width", withInt(18, 0x7fffffff)},
        {"huge height", withInt(22, std::numeric_limits<qint32>::min())},
        {"negative width", withInt(18, -3)},
        {"both sizes huge", withInt(18, 0x7fffffff).left(22)
                                + withInt(22, std::numeric_limits<qint32>::min()).mid(22)},
        {"pixels cut short", good.left(good.size() - 1)},
        {"pixel start past the end", withInt(10, 1000)},
        {"not a picture at all", QByteArray("hello, this is not a picture at all")},
    };
    for (const auto &c : cases)
        EXPECT_THROW(readPictureStream(c.bytes), EBadFile) << c.name;
}
