/*
 * Checks the stored layout of a TKVColorScheme in both directions, its copying and its loading
 * from a legacy file. The saved() and load() helpers run over a QBuffer in memory, so bytes can be
 * compared with a hand-written layout or made by hand and read back. That layout is three 4-byte
 * colours, three flag bytes, then thumbnail and texture, each behind a 4-byte little-endian
 * length. A length of zero or less skips its picture, while one that cannot be met has to throw
 * and change nothing.
 */
#include "kvcolorscheme.h"
#include "kvstream.h"
#include "picturestream.h"

#include <QBuffer>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

QByteArray saved(const TKVColorScheme &shell)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TKVWriter writer(&buffer);
    shell.SaveToStream(writer);
    return buffer.data();
}

void load(TKVColorScheme &shell, const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    TKVReader reader(&buffer);
    shell.LoadFromStream(reader);
    // Bytes left over fail the test too: a wrong length could otherwise go unnoticed when the
    // fields themselves look right.
    EXPECT_TRUE(reader.atEnd());
}

QByteArray int32Bytes(qint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QImage filled(int w, int h, QRgb colour)
{
    // ARGB32 keeps colour and alpha apart. A premultiplied format would round the colours of
    // nearly transparent pixels and lose them at alpha 0, and the exact comparisons below would
    // fail.
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

} // namespace

TEST(KVColorScheme, NewShellWearsTheRobotsOwnColours)
{
    const TKVColorScheme shell;
    EXPECT_EQ(shell.BodyColor, kvRGB(255, 219, 19));
    EXPECT_EQ(shell.HeadColor, kvRGB(255, 219, 19));
    EXPECT_EQ(shell.StripeColor, 0u);
    EXPECT_TRUE(shell.Thumbnail.isNull());
    EXPECT_TRUE(shell.Texture.isNull());
    EXPECT_FALSE(shell.BodyTextured);
    EXPECT_FALSE(shell.StripesTextured);
    EXPECT_TRUE(shell.ShowButtons);
    // Red in the lowest byte.
    EXPECT_EQ(kvRGB(255, 219, 19), 0x0013DBFFu);
    EXPECT_EQ(kvToQColor(0x0013DBFF), QColor(255, 219, 19));
    EXPECT_EQ(kvToVector(kvRGB(255, 0, 51)), TVector4f(1.0f, 0.0f, 0.2f, 1.0f));
}

TEST(KVColorScheme, ShellWithoutPicturesIs23BytesBodyHeadStripes)
{
    TKVColorScheme shell;
    shell.BodyColor = kvRGB(1, 2, 3);
    shell.HeadColor = kvRGB(4, 5, 6);
    shell.StripeColor = kvRGB(7, 8, 9);
    shell.BodyTextured = true;
    shell.ShowButtons = false;
    const QByteArray b = saved(shell);
    // 12 bytes of colours, 3 flags and two lengths of 4 make 23. A missing picture still writes
    // its length, as zero.
    EXPECT_EQ(b, QByteArray::fromHex("01020300"
                                     "04050600"
                                     "07080900"
                                     "010000"
                                     "00000000"
                                     "00000000"));

    TKVColorScheme back;
    load(back, b);
    EXPECT_EQ(back.BodyColor, shell.BodyColor);
    EXPECT_EQ(back.HeadColor, shell.HeadColor);
    EXPECT_EQ(back.StripeColor, shell.StripeColor);
    EXPECT_TRUE(back.BodyTextured);
    EXPECT_FALSE(back.StripesTextured);
    EXPECT_FALSE(back.ShowButtons);
}

TEST(KVColorScheme, PicturesAreStoredWithTheirLengthsAndComeBackExactly)
{
    TKVColorScheme shell;
    QImage thumb = filled(64, 64, qRgba(10, 20, 30, 40));
    // One odd pixel at the right end of the top row gives away a mirrored or upside-down picture;
    // its alpha of 0 checks that invisible colour survives.
    thumb.setPixel(63, 0, qRgba(255, 1, 2, 0));
    shell.SetThumbnail(thumb);
    shell.SetTexture(filled(3, 5, qRgba(200, 150, 100, 255)));
    const QByteArray b = saved(shell);
    // The length follows 12 colour bytes and 3 flags, so it sits at offset 15. Its value is 64 *
    // 64 * 4 = 16384 bytes of pixels plus 54 more.
    EXPECT_EQ(qFromLittleEndian<qint32>(b.constData() + 15), 16438);
    // The thumbnail's bytes start at 19, which puts the texture's length at 19 + 16438 = 16457.
    // The texture takes 54 + 60 = 114 bytes.
    EXPECT_EQ(qFromLittleEndian<qint32>(b.constData() + 19 + 16438), 54 + 3 * 5 * 4);
    EXPECT_EQ(b.size(), 23 + 16438 + 114);

    TKVColorScheme back;
    load(back, b);
    EXPECT_EQ(back.Thumbnail, thumb);
    EXPECT_EQ(back.Thumbnail.pixel(63, 0), qRgba(255, 1, 2, 0));
    EXPECT_EQ(back.Texture, shell.Texture);
}

TEST(KVColorScheme, LengthOfZeroOrLessLeavesThePictureAsItWas)
{
    const QByteArray texture = writePictureStream(filled(2, 2, qRgba(1, 2, 3, 4)));
    // The 15 fixed bytes: red, green and blue, then the flags. The thumbnail's length has to come
    // next.
    const QByteArray head = QByteArray::fromHex("ff000000"
                                                "00ff0000"
                                                "0000ff00"
                                                "000001");
    TKVColorScheme shell;
    shell.SetThumbnail(filled(1, 1, qRgb(9, 9, 9)));
    // No thumbnail: the texture's length is read at offset 19.
    load(shell, head + int32Bytes(0) + int32Bytes(texture.size()) + texture);
    EXPECT_EQ(shell.Thumbnail.pixel(0, 0), qRgb(9, 9, 9));
    EXPECT_EQ(shell.Texture.pixel(1, 1), qRgba(1, 2, 3, 4));

    // A length of -5 must not move the read position: the next four bytes are still the texture's
    // length, and load() checks that nothing is left.
    load(shell, head + int32Bytes(-5) + int32Bytes(0));
    EXPECT_EQ(shell.Thumbnail.pixel(0, 0), qRgb(9, 9, 9));
    EXPECT_EQ(shell.Texture.pixel(1, 1), qRgba(1, 2, 3, 4));

    TKVColorScheme fresh;
    load(fresh, head + int32Bytes(0) + int32Bytes(0));
    EXPECT_TRUE(fresh.Thumbnail.isNull());
    EXPECT_TRUE(fresh.Texture.isNull());
}

TEST(KVColorScheme, AssignCopiesTheWholeShellPicturesIncluded)
{
    TKVColorScheme target;
    // The target gets a texture and flags that the source lacks, so that anything Assign leaves
    // behind is noticed.
    target.SetTexture(filled(4, 4, qRgb(1, 1, 1)));
    target.BodyTextured = true;
    target.StripesTextured = true;

    TKVColorScheme source;
    source.BodyColor = kvRGB(0, 0, 255);
    source.ShowButtons = false;
    source.SetThumbnail(filled(2, 2, qRgb(5, 5, 5)));
    target.Assign(source);
    EXPECT_EQ(target.BodyColor, kvRGB(0, 0, 255));
    EXPECT_FALSE(target.ShowButtons);
    // The old texture goes with the old shell: it would be saved with this one.
    EXPECT_TRUE(target.Texture.isNull());
    EXPECT_FALSE(target.BodyTextured);
    EXPECT_FALSE(target.StripesTextured);
    EXPECT_EQ(target.Thumbnail.pixel(0, 0), qRgb(5, 5, 5));

    source.SetTexture(filled(8, 8, qRgb(7, 7, 7)));
    target.Assign(source);
    EXPECT_EQ(target.Texture.size(), QSize(8, 8));
    // A deep copy: changing the source later does not reach the target.
    source.Texture.setPixel(0, 0, qRgb(0, 0, 0));
    EXPECT_EQ(target.Texture.pixel(0, 0), qRgb(7, 7, 7));
    // A source without a thumbnail clears the target's.
    target.Assign(TKVColorScheme());
    EXPECT_TRUE(target.Thumbnail.isNull());
    EXPECT_TRUE(target.Texture.isNull());
}

TEST(KVColorScheme, LegacyShellFileSkipsFourBytesAndReadsBottomFirstPicture)
{
    TKVColorScheme shell;
    shell.LoadFromFile(QStringLiteral(KIVO_TEST_DATA "/shell/legacy.kvx"));
    EXPECT_EQ(kvToQColor(shell.BodyColor), QColor(Qt::red));
    EXPECT_EQ(kvToQColor(shell.HeadColor), QColor(Qt::blue));
    EXPECT_EQ(kvToQColor(shell.StripeColor), QColor(Qt::green));
    EXPECT_TRUE(shell.BodyTextured);
    EXPECT_FALSE(shell.ShowButtons);
    EXPECT_TRUE(shell.Thumbnail.isNull());
    ASSERT_EQ(shell.Texture.size(), QSize(2, 2));
    // Four different pixels with four different alphas: rows in the wrong order or swapped
    // channels would fail here.
    EXPECT_EQ(shell.Texture.pixel(0, 0), qRgba(0x30, 0x20, 0x10, 0xFF));
    EXPECT_EQ(shell.Texture.pixel(1, 0), qRgba(0x00, 0x00, 0xFF, 0x80));
    EXPECT_EQ(shell.Texture.pixel(0, 1), qRgba(0x00, 0xFF, 0x00, 0x00));
    EXPECT_EQ(shell.Texture.pixel(1, 1), qRgba(0x03, 0x02, 0x01, 0x04));

    EXPECT_THROW(shell.LoadFromFile(QStringLiteral(KIVO_TEST_DATA "/shell/no-such.kvx")),
                 EReadError);
}

TEST(KVColorScheme, DamagedStreamIsRefusedAndLeavesTheShellAlone)
{
    // These colours differ from a new shell's, so a load that stored them before finding the bad
    // picture would show in BodyColor.
    const QByteArray head = QByteArray::fromHex("01000000"
                                                "02000000"
                                                "03000000"
                                                "010101");
    const QByteArray picture = writePictureStream(filled(2, 2, qRgb(1, 2, 3)));
    // The first length is the largest a qint32 holds, with only 4 bytes behind it. The second
    // claims 1000 bytes where the picture has 54 + 16 = 70. In the third, 66 bytes are announced
    // and present, but the picture inside still describes all four pixels.
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"thumbnail length past the end", head + int32Bytes(0x7fffffff) + int32Bytes(0)},
        {"texture length past the end", head + int32Bytes(0) + int32Bytes(1000) + picture},
        {"picture larger than its bytes",
         head + int32Bytes(picture.size() - 4) + picture.left(picture.size() - 4) + int32Bytes(0)},
    };
    for (const auto &c : cases) {
        TKVColorScheme shell;
        QBuffer buffer;
        buffer.setData(c.bytes);
        buffer.open(QIODevice::ReadOnly);
        TKVReader reader(&buffer);
        EXPECT_THROW(shell.LoadFromStream(reader), EBadFile) << c.name;
        EXPECT_EQ(shell.BodyColor, kvRGB(255, 219, 19)) << c.name;
        EXPECT_TRUE(shell.ShowButtons) << c.name;
    }
}
