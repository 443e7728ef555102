// Pictures read from files are bounded before they are decoded: a few bytes
// that claim a huge picture are refused at once, by what the picture is for
// and by what the whole file may hold.
#include "boundedpicture.h"
#include "kivomessages.h"
#include "kvcolorscheme.h"
#include "kvgallery.h"
#include "kvstream.h"
#include "picturestream.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

QByteArray int32(qint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// A GIF whose header claims width x height, with a tiny image after it.
QByteArray gifClaiming(int width, int height)
{
    QByteArray b("GIF89a");
    b += char(width & 0xff);
    b += char(width >> 8);
    b += char(height & 0xff);
    b += char(height >> 8);
    b += QByteArray::fromHex("800000000000ffffff2c00000000010001000002024401003b");
    return b;
}

// One PNG chunk with its checksum, as libpng checks it.
QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    chunk += type + data;
    quint32 crc = 0xffffffffu;
    for (const char ch : chunk.mid(4)) {
        crc ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    QByteArray c(4, '\0');
    qToBigEndian<quint32>(crc ^ 0xffffffffu, c.data());
    return chunk + c;
}

// A PNG whose header claims width x height, with a few bytes of pixel data:
// its size is known as soon as the header is read.
QByteArray pngClaiming(int width, int height)
{
    QByteArray ihdr(13, '\0');
    qToBigEndian<quint32>(quint32(width), ihdr.data());
    qToBigEndian<quint32>(quint32(height), ihdr.data() + 4);
    ihdr[8] = 8;
    ihdr[9] = 6;
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr)
           + pngChunk("IDAT", QByteArray::fromHex("789c030000000001")) + pngChunk("IEND", {});
}

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A shell stream holding these two pictures as stored.
QByteArray shellWith(const QByteArray &thumbnail, const QByteArray &texture)
{
    QByteArray b = int32(0x13dbff) + int32(0x13dbff) + int32(0) + QByteArray("\x01\x00\x01", 3);
    b += int32(qint32(thumbnail.size())) + thumbnail;
    b += int32(qint32(texture.size())) + texture;
    return b;
}

QString writeTemp(QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

} // namespace

TEST(BoundedPicture, ClaimsBeyondEachKindsBoundAreRefusedBeforeDecoding)
{
    struct Case
    {
        TPictureKind kind;
        QByteArray picture;
    };
    const auto side = [](TPictureKind k) { return PictureBound(k).MaxSide; };
    const Case cases[] = {
        {TPictureKind::ShellThumbnail, gifClaiming(5600, 5600)},
        {TPictureKind::ShellThumbnail, pngClaiming(side(TPictureKind::ShellThumbnail) + 1, 1)},
        {TPictureKind::ShellTexture, gifClaiming(side(TPictureKind::ShellTexture) + 1, 1)},
        {TPictureKind::ShellTexture, pngClaiming(30000, 30000)},
        {TPictureKind::UserPicture, pngClaiming(1, side(TPictureKind::UserPicture) + 1)},
        {TPictureKind::UserPicture, gifClaiming(4096, 4097)},
        // Within the side, beyond the pixels.
        {TPictureKind::MatPicture, pngClaiming(16000, 16000)},
        {TPictureKind::MatPicture, pngClaiming(20000, 3)},
    };
    for (const Case &c : cases) {
        try {
            ReadBoundedPicture(c.picture, c.kind);
            ADD_FAILURE() << "accepted a picture for kind " << int(c.kind);
        } catch (const EBadFile &e) {
            // A PNG says its size in its header; this GIF only to its decoder,
            // which Qt's allocation limit then stops.
            if (c.picture.startsWith("\x89PNG")) {
                EXPECT_TRUE(e.message().contains(QStringLiteral("too large"))) << e.what();
            }
        }
        // The same bytes inside a shell's picture stream.
        EXPECT_THROW(readPictureStream(c.picture, c.kind), EBadFile);
    }
}

TEST(BoundedPicture, PicturesWithinTheirBoundAreReadInAnyFormat)
{
    QImage picture(64, 64, QImage::Format_ARGB32);
    picture.fill(qRgba(10, 200, 30, 255));
    for (const char *format : {"PNG", "BMP", "JPEG", "GIF"}) {
        const QByteArray bytes = encoded(picture, format);
        if (bytes.isEmpty())
            continue; // a format this Qt cannot write
        const QImage back = ReadBoundedPicture(bytes, TPictureKind::ShellThumbnail);
        EXPECT_EQ(back.size(), QSize(64, 64)) << format;
        EXPECT_EQ(back.format(), QImage::Format_ARGB32) << format;
    }
    EXPECT_THROW(ReadBoundedPicture(QByteArray("not a picture at all"), TPictureKind::ShellTexture),
                 EBadFile);
}

TEST(BoundedPicture, ASmallShellFileClaimingHugePicturesIsRefused)
{
    QTemporaryDir dir;
    // The 71-byte single shell whose thumbnail claims 5600 x 5600 ...
    const QByteArray shell = shellWith(gifClaiming(5600, 5600), QByteArray());
    const QString kvx = writeTemp(dir, QStringLiteral("huge.kvx"), int32(1) + shell);
    TKVColorScheme read;
    EXPECT_THROW(read.LoadFromFile(kvx), EBadFile);
    // ... and a gallery of eight of them.
    QByteArray gallery = int32(3142) + int32(8);
    for (int i = 0; i < 8; ++i)
        gallery += shell;
    TKVGallery g;
    EXPECT_THROW(g.LoadFromFile(writeTemp(dir, QStringLiteral("huge.ksg"), gallery)), EBadFile);
    EXPECT_EQ(g.Count(), 0);
}

TEST(BoundedPicture, AFileHoldsNoMorePictureMemoryThanItsSizeAllows)
{
    // Textures each within the bound of a texture, all plain white so that
    // they pack into a few kilobytes: three of them would need 48 MB.
    QImage white(2048, 2048, QImage::Format_ARGB32);
    white.fill(Qt::white);
    const QByteArray png = encoded(white, "PNG");
    ASSERT_LT(png.size(), 200000);
    QTemporaryDir dir;
    const auto galleryOf = [&](int shells) {
        QByteArray g = int32(3142) + int32(shells);
        for (int i = 0; i < shells; ++i)
            g += shellWith(QByteArray(), png);
        return writeTemp(dir, QStringLiteral("g%1.ksg").arg(shells), g);
    };
    TKVGallery two;
    two.LoadFromFile(galleryOf(1));
    EXPECT_EQ(two.Count(), 1);
    TKVGallery three;
    try {
        three.LoadFromFile(galleryOf(3));
        ADD_FAILURE() << "three large pictures in a small file were accepted";
    } catch (const EBadFile &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("memory"))) << e.what();
    }
    // Pictures stored uncompressed always fit: they are as large in the file.
    TPictureBudget budget(16 * 1024 * 1024 * 4);
    for (int i = 0; i < 4; ++i)
        budget.take(16 * 1024 * 1024);
}

TEST(BoundedPicture, AnUnreadableOrHugePictureFileGivesAReasonNamingIt)
{
    QTemporaryDir dir;
    const QString huge = writeTemp(dir, QStringLiteral("floor.png"), pngClaiming(40000, 40000));
    QString error;
    EXPECT_TRUE(ReadBoundedPictureFile(huge, TPictureKind::MatPicture, &error).isNull());
    EXPECT_TRUE(error.contains(QStringLiteral("floor.png"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("40000 x 40000"))) << error.toStdString();
    EXPECT_TRUE(ReadBoundedPictureFile(dir.filePath(QStringLiteral("gone.png")), TPictureKind::MatPicture,
                                       &error)
                    .isNull());
    EXPECT_TRUE(error.contains(QStringLiteral("gone.png")));
}

namespace {
QList<QPair<QtMsgType, QString>> g_seen;
void remember(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    g_seen.append({type, text});
}
} // namespace

TEST(BoundedPicture, TheDecodersComplaintsBecomeDebugMessages)
{
    // A JPEG cut short still decodes, with libjpeg's complaint about it.
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QByteArray jpeg = encoded(picture, "JPEG");
    ASSERT_FALSE(jpeg.isEmpty());
    jpeg.chop(jpeg.size() / 3);

    const QtMessageHandler before = qInstallMessageHandler(remember);
    InstallMessageRoute(TMessageRoute::Program);
    g_seen.clear();
    try {
        ReadBoundedPicture(jpeg, TPictureKind::ShellTexture);
    } catch (const EBadFile &) {
    }
    qWarning("a warning outside any picture");
    qInstallMessageHandler(before);

    ASSERT_FALSE(g_seen.isEmpty());
    for (int i = 0; i + 1 < g_seen.size(); ++i)
        EXPECT_EQ(g_seen[i].first, QtDebugMsg) << g_seen[i].second.toStdString();
    // Outside a decoder a warning stays a warning.
    EXPECT_EQ(g_seen.last().first, QtWarningMsg);
}
