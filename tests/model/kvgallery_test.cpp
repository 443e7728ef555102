/*
 * Galleries are saved to a file in a temporary folder and compared byte by byte or by size, and
 * hand-made bytes are written there and given to LoadFromFile. A file starts with a four-byte mark
 * and a four-byte little-endian count, and the shells follow one after another. Loading replaces
 * what the gallery held, but only when the whole file can be read.
 */
#include "kvgallery.h"
#include "kvstream.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE leaves only this function when it fails, so the calling test would carry on with the
// old file. The QFile closes on return, which puts the bytes on disk before the gallery reads
// them.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(KVGallery, EmptyGalleryFileIsMarkThenZero)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("usergallery.ksg"));
    TKVGallery gallery;
    gallery.SaveToFile(path);
    EXPECT_EQ(fileBytes(path), QByteArray::fromHex("460c0000"
                                                   "00000000"));
}

TEST(KVGallery, OwnsItsShellsAndKeepsTheirOrderThroughAFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("usergallery.ksg"));
    TKVGallery gallery;
    for (int i = 0; i < 3; ++i) {
        auto shell = std::make_unique<TKVColorScheme>();
        shell->BodyColor = kvRGB(i, 0, 0);
        QImage thumb(64, 64, QImage::Format_ARGB32);
        thumb.fill(qRgba(i, 2, 3, 100));
        shell->SetThumbnail(thumb);
        gallery.Add(std::move(shell));
    }
    EXPECT_EQ(gallery.Items(3), nullptr);
    EXPECT_EQ(gallery.Items(-1), nullptr);
    // Taking out the middle shell leaves those with red 0 and 2, so the colours read back below
    // show both the removal and the order.
    EXPECT_TRUE(gallery.Remove(gallery.Items(1)));
    TKVColorScheme stranger;
    EXPECT_FALSE(gallery.Remove(&stranger));
    gallery.SaveToFile(path);
    // 8 bytes of mark and count, then for both remaining shells 23 fixed bytes and a picture of
    // 16438: 64 x 64 x 4 = 16384 for the pixels and 54 more.
    EXPECT_EQ(fileBytes(path).size(), 8 + 2 * (23 + 16438));

    TKVGallery back;
    // This shell has to disappear on loading; if the file were appended, Count would be 3.
    back.Add(std::make_unique<TKVColorScheme>());
    back.LoadFromFile(path);
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back.Items(0)->BodyColor, kvRGB(0, 0, 0));
    EXPECT_EQ(back.Items(1)->BodyColor, kvRGB(2, 0, 0));
    EXPECT_EQ(back.Items(1)->Thumbnail.pixel(5, 5), qRgba(2, 2, 3, 100));
}

TEST(KVGallery, MarkIsNotCheckedButDamagedFilesAreRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("g.ksg"));
    // 23 bytes, the length of a shell without a picture. The third number, 3, comes back as
    // StripeColor.
    const QByteArray shell = QByteArray::fromHex("01000000"
                                                 "02000000"
                                                 "03000000"
                                                 "000001"
                                                 "00000000"
                                                 "00000000");
    writeBytes(path, QByteArray::fromHex("00000000"
                                         "01000000")
                         + shell);
    TKVGallery gallery;
    gallery.LoadFromFile(path);
    ASSERT_EQ(gallery.Count(), 1);
    EXPECT_EQ(gallery.Items(0)->StripeColor, 3u);

    // The count 7fffffff is 2147483647 with one shell behind it. The second case cuts a 23-byte
    // shell after 20 bytes, and the third announces 0x1000 = 4096 bytes with none following.
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"count far beyond the file", QByteArray::fromHex("460c0000"
                                                          "ffffff7f")
                                          + shell},
        {"two shells promised, one stored", QByteArray::fromHex("460c0000"
                                                                "02000000")
                                                + shell + shell.left(20)},
        {"picture length past the end", QByteArray::fromHex("460c0000"
                                                            "01000000")
                                            + shell.left(15) + QByteArray::fromHex("00100000")},
    };
    for (const auto &c : cases) {
        writeBytes(path, c.bytes);
        EXPECT_ANY_THROW(gallery.LoadFromFile(path)) << c.name;
        // A refused file leaves the gallery as it was.
        ASSERT_EQ(gallery.Count(), 1) << c.name;
    }
    // The loop accepts any exception; an impossible count must give EBadFile in particular.
    writeBytes(path, QByteArray::fromHex("460c0000"
                                         "ffffff7f")
                         + shell);
    EXPECT_THROW(gallery.LoadFromFile(path), EBadFile);
}
