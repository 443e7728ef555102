// kivo-tool as a user runs it: its own process, its own standard error. A
// refused file gives exactly one line naming it, an accepted one none at all,
// whatever Qt's picture decoders think of the pictures inside.
#include "tool/toolrun.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#endif

namespace {

// Gives the four bytes of v low byte first whatever the host's byte order, so the files built here
// are the same on any machine: 3142 (0x0c46) becomes 46 0c 00 00.
QByteArray int32(qint32 v)
{
    // The four bytes must exist beforehand, because qToLittleEndian writes through the raw pointer
    // and does not grow the array.
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// Builds one shell record: 15 fixed bytes, then the thumbnail and the texture, each behind its
// length. An empty array still gets its length of 0, so a record with neither is 23 bytes long.
QByteArray shellWith(const QByteArray &thumbnail, const QByteArray &texture)
{
    // The length 3 has to be given because the middle byte is zero; without it the array would end
    // after the first byte.
    QByteArray b = int32(0x13dbff) + int32(0x13dbff) + int32(0) + QByteArray("\x01\x00\x01", 3);
    b += int32(qint32(thumbnail.size())) + thumbnail;
    b += int32(qint32(texture.size())) + texture;
    return b;
}

// The result is 35 bytes long whatever size it claims, so a tiny file can announce a huge picture.
// Each side takes two bytes, low byte first, and must stay below 65536: 5600 is written as e0 15.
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

// A JPEG cut short: Qt still decodes it, and libjpeg complains on the way.
QByteArray damagedJpeg()
{
    QImage picture(64, 64, QImage::Format_RGB32);
    // With x and y at most 63, each colour value is at most 252 and fits its byte.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            picture.setPixel(x, y, qRgb(x * 4, y * 4, (x ^ y) * 4));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG");
    // The cut comes after saving and takes the last third, so the start of the JPEG stays whole:
    // 3000 bytes would become 2000.
    bytes.chop(bytes.size() / 3);
    return bytes;
}

// The file is closed when f goes out of scope, so its bytes are written out before the caller
// hands the path to another process.
QString write(QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

#if defined(Q_OS_UNIX)
// Uses lstat so that a symbolic link is reported as a link and not as its target. A path that
// cannot be examined gives 0, which matches neither kind the tests compare with.
mode_t kindOf(const QString &path)
{
    struct stat st{};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}
#endif

} // namespace

TEST(ToolProcess, ARefusedFileGivesOneLineAndAnAcceptedOneNone)
{
    QTemporaryDir dir;
    // The 8 in the header has to agree with the eight records that follow. Each thumbnail claims
    // 5600 x 5600, or 31,360,000 pixels.
    const QString huge = write(dir, QStringLiteral("huge.ksg"),
                               int32(3142) + int32(8) + shellWith(gifClaiming(5600, 5600), {}).repeated(8));
    const QString damaged = write(dir, QStringLiteral("damaged.ksg"),
                                  int32(3142) + int32(1) + shellWith(damagedJpeg(), damagedJpeg()));
    // The length of 300 is true to the data, so the record itself is well formed and just its
    // thumbnail is no picture.
    const QString garbage = write(dir, QStringLiteral("garbage.ksg"),
                                  int32(3142) + int32(1) + shellWith(QByteArray(300, 'x'), {}));

    for (const QString &refused : {huge, garbage}) {
        const TToolProcessRun run = runToolProcess({QStringLiteral("info"), refused});
        EXPECT_EQ(run.code, 1);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith("kivo-tool: " + QFile::encodeName(refused) + ": "))
            << run.err.toStdString();
    }
    const TToolProcessRun accepted = runToolProcess({QStringLiteral("info"), damaged});
    EXPECT_EQ(accepted.code, 0) << accepted.err.toStdString();
    EXPECT_TRUE(accepted.err.isEmpty()) << accepted.err.toStdString();
    EXPECT_TRUE(accepted.out.contains("\"Thumbnail\"")) << accepted.out.toStdString();
}

// Pipes and devices are made the POSIX way.
#if defined(Q_OS_UNIX)
TEST(ToolProcess, ResaveIntoAPipeWritesIntoIt)
{
    QTemporaryDir dir;
    const QString in = QStringLiteral(KIVO_SOURCE_DIR "/content/mats/KV1ExtraMats.kvm");
    const QString plain = dir.filePath(QStringLiteral("plain.kvm"));
    // The same resave into an ordinary file gives the bytes that the pipe must deliver.
    ASSERT_EQ(runToolProcess({QStringLiteral("resave"), in, plain}).code, 0);
    QFile p(plain);
    ASSERT_TRUE(p.open(QIODevice::ReadOnly));
    const QByteArray expected = p.readAll();

    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QByteArray received;
    // Opening a pipe for writing waits until someone opens it for reading, so the reader needs a
    // thread of its own while this one waits for the tool.
    std::thread reader([&]() {
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDONLY);
        char buffer[4096];
        ssize_t n;
        // read returns 0 once the writer has closed its end, which ends the loop.
        while (fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0)
            received.append(buffer, n);
        if (fd >= 0)
            ::close(fd);
    });
    const TToolProcessRun run = runToolProcess({QStringLiteral("resave"), in, fifo});
    // Joining comes before received is looked at, as the reader may still be appending after the
    // tool has ended.
    reader.join();
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    // Writing a temporary file and renaming it over the target would leave a regular file here.
    EXPECT_EQ(kindOf(fifo), mode_t(S_IFIFO));
    EXPECT_EQ(received, expected);
}

TEST(ToolProcess, AFailedWriteNamesTheFileWrittenAndTheReason)
{
    QTemporaryDir dir;
    const QString in = QStringLiteral(KIVO_SOURCE_DIR "/content/mats/KV1ExtraMats.kvm");
    // A full disk: a device of our own like /dev/full where the test may make
    // one, else the real one (which a test without that right cannot harm).
    QString full = dir.filePath(QStringLiteral("full"));
    struct stat st{};
    if (::stat("/dev/full", &st) != 0)
        GTEST_SKIP() << "no full device";
    // The new node takes its device number from /dev/full, so writes to it fail with ENOSPC as
    // they do there.
    if (::mknod(QFile::encodeName(full).constData(), S_IFCHR | 0666, st.st_rdev) != 0) {
        // Root could replace the real device, so it skips the test and does not fall back to it.
        if (geteuid() == 0)
            GTEST_SKIP() << "no device of our own";
        full = QStringLiteral("/dev/full");
    }
    TToolProcessRun run = runToolProcess({QStringLiteral("resave"), in, full});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith("kivo-tool: " + QFile::encodeName(full) + ": ")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(std::strerror(ENOSPC))) << run.err.toStdString();
    EXPECT_EQ(kindOf(full), mode_t(S_IFCHR));

    // A folder that is not there: the file to be written and the reason.
    const QString nowhere = dir.filePath(QStringLiteral("gone/out.kvm"));
    // The folder gone is not created, so the output cannot be opened.
    run = runToolProcess({QStringLiteral("resave"), in, nowhere});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith("kivo-tool: " + QFile::encodeName(nowhere) + ": ")) << run.err.toStdString();
}
#endif // Q_OS_UNIX

TEST(ToolProcess, SpeaksTheUsersLanguageAndWritesTheSameJson)
{
    const TToolProcessRun german = runToolProcess({QStringLiteral("frobnicate")}, QStringLiteral("de"));
    EXPECT_EQ(german.code, 2);
    EXPECT_TRUE(german.err.startsWith("kivo-tool: unbekannter Befehl 'frobnicate'\nAufruf:\n"))
        << german.err.toStdString();
    const TToolProcessRun english = runToolProcess({QStringLiteral("frobnicate")});
    EXPECT_TRUE(english.err.startsWith("kivo-tool: unknown command 'frobnicate'\nusage:\n"))
        << english.err.toStdString();

    // What the tool writes for other programs to read is the same in every language.
    const QStringList info{QStringLiteral("info"),
                           QStringLiteral(KIVO_SOURCE_DIR "/content/mats/default.kvm")};
    const TToolProcessRun germanInfo = runToolProcess(info, QStringLiteral("de"));
    const TToolProcessRun englishInfo = runToolProcess(info);
    ASSERT_EQ(englishInfo.code, 0) << englishInfo.err.toStdString();
    EXPECT_EQ(germanInfo.code, 0);
    // Without this, two empty outputs would pass as equal.
    EXPECT_FALSE(englishInfo.out.isEmpty());
    EXPECT_EQ(germanInfo.out, englishInfo.out);
}
