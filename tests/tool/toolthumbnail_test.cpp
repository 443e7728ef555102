/*
 * Checks the thumbnail made from a mat, once by calling MakeMatThumbnail in the test's own process
 * and otherwise by running kivo-tool as a separate program. The direct test paints a two-coloured
 * picture and reads single pixels to see scaling and grid lines. The others start the tool without
 * a display, with home and data folders moved into a temporary folder, and look at the exit code,
 * the messages and the files left behind. They are skipped when the built program or its shipped
 * mat set is not there, and the last two need Unix file descriptors and environment settings.
 */
#include "kvmat.h"
#include "startupfolders.h"
#include "tool/toolrun.h"
#include "toolthumbnail.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// A 400 x 200 picture, orange on the left half and blue on the right, for a
// 4 x 2 mat with white grid lines.
std::unique_ptr<TKVMat> halvesMat(quint8 location)
{
    // The picture name must match the file writeHalves saves. Over 400 x 200 pixels, 4 x 2 squares
    // are 100 pixels each, so the colour changes exactly on the line between the second and third
    // column.
    auto mat = std::make_unique<TKVMat>();
    mat->ID = location == LocationShared ? 1001 : 7;
    mat->Location = location;
    mat->Cols = 4;
    mat->Rows = 2;
    mat->PictureFile = QStringLiteral("Halves.png");
    mat->GridColor = TVector4f(1, 1, 1, 1);
    return mat;
}

bool writeHalves(const QString &matsFolder)
{
    // mkpath also succeeds when the folder is already there, so false means that the folder could
    // not be made or, below, that the picture could not be saved.
    if (!QDir().mkpath(matsFolder))
        return false;
    QImage picture(400, 200, QImage::Format_ARGB32);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 400; ++x)
            picture.setPixel(x, y, x < 200 ? qRgb(240, 120, 0) : qRgb(0, 60, 230));
    return picture.save(matsFolder + QStringLiteral("/Halves.png"));
}

} // namespace

TEST(MatThumbnail, FitsThePictureAndDrawsItsSquaresFromTheMatsOwnFolder)
{
    QTemporaryDir dir;
    TKVStartupFolders folders = TKVStartupFolders::BesideProgram(dir.path() + QStringLiteral("/program/"));
    // The shared folder is moved into the temporary folder as well, so the test does not depend on
    // what is installed on the machine.
    folders.SharedDataFolder = dir.path() + QStringLiteral("/shared/");
    ASSERT_TRUE(writeHalves(dir.path() + QStringLiteral("/program/mats")));
    ASSERT_TRUE(writeHalves(dir.path() + QStringLiteral("/shared/mats")));

    for (quint8 location : {quint8(LocationShipped), quint8(LocationShared)}) {
        SCOPED_TRACE(int(location));
        const auto mat = halvesMat(location);
        QString why;
        const QImage thumb = MakeMatThumbnail(*mat, folders, 128, &why);
        ASSERT_FALSE(thumb.isNull()) << why.toStdString();
        // The longer side is brought to 128 and the shape is kept: 400 x 200 becomes 128 x 64,
        // with squares of 32 pixels. The points (16, 16) and (112, 48) below are therefore the
        // centres of the first and the last square.
        EXPECT_EQ(thumb.size(), QSize(128, 64));
        // Inside a square: the picture's own colour on either side.
        EXPECT_GT(qRed(thumb.pixel(16, 16)), 200);
        EXPECT_GT(qBlue(thumb.pixel(112, 48)), 200);
        // On the line between the second and third column: lighter than the picture.
        EXPECT_GT(qBlue(thumb.pixel(64, 16)), 150);
        // Green and blue must both be high. The orange half has green 120 and no blue, the blue
        // half has green 60, and no mix of the two gets over 150 in both, so only the white line
        // can pass.
        EXPECT_GT(qGreen(thumb.pixel(64, 16)), 150);
    }

    // A mat of the user's folder, which this setup does not have.
    auto missing = halvesMat(LocationUser);
    // A picture that is not found gives a null image and a reason that names the file, rather than
    // a thumbnail with an empty background.
    QString why;
    EXPECT_TRUE(MakeMatThumbnail(*missing, folders, 128, &why).isNull());
    EXPECT_TRUE(why.contains(QStringLiteral("Halves.png"))) << why.toStdString();
}

TEST(MatThumbnail, TheToolMakesOneWithoutADisplayAndRefusesWhatItCannot)
{
    const QString shipped = QStringLiteral(KIVO_BIN_DIR) + QStringLiteral("/mats/default.kvm");
    if (!QFile::exists(toolProgram()) || !QFile::exists(shipped))
        GTEST_SKIP() << "needs the kivo-tool program beside its content";
    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // As a file manager's sandbox runs it: no display, no platform chosen.
    env.remove(QStringLiteral("DISPLAY"));
    // Home and data folders point into the temporary folder, so the tool neither reads nor changes
    // those of the person running the tests.
    env.insert(QStringLiteral("HOME"), dir.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.path() + QStringLiteral("/data"));

    // The environment is captured by reference and copied on each call. runToolProcess also takes
    // out QT_QPA_PLATFORM, so the tool has to manage without a platform named for it.
    auto run = [&](const QStringList &args) {
        const TToolProcessRun run = runToolProcess(QStringList{QStringLiteral("thumbnail")} + args,
                                                   QStringLiteral("en"), env);
        return std::make_pair(run.code, QString::fromUtf8(run.err));
    };

    const QString out = dir.path() + QStringLiteral("/thumb.png");
    const auto [code, err] = run({shipped, out, QStringLiteral("256")});
    ASSERT_EQ(code, 0) << err.toStdString();
    const QImage thumb(out);
    ASSERT_FALSE(thumb.isNull());
    // Only the longer side is compared, so the test holds whatever the shape of the shipped mat.
    EXPECT_EQ(std::max(thumb.width(), thumb.height()), 256);

    struct Case
    {
        QStringList args;
        int code;
    };
    QFile junk(dir.path() + QStringLiteral("/junk.kv1"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a program file");
    // Closing writes the text out; the tool is another process and sees only what has left this
    // one's buffer.
    junk.close();
    // The first three calls are wrong in themselves, with a size that is missing, zero or no
    // number, and give 2. The last two are well formed but name an input that is damaged or
    // absent, and give 1.
    const Case cases[] = {
        {{shipped, out}, 2},
        {{shipped, out, QStringLiteral("0")}, 2},
        {{shipped, out, QStringLiteral("big")}, 2},
        {{junk.fileName(), out, QStringLiteral("128")}, 1},
        {{dir.path() + QStringLiteral("/gone.kvm"), out, QStringLiteral("128")}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const auto [failed, message] = run(c.args);
        EXPECT_EQ(failed, c.code);
        // For a file that failed, the message must say which one; the first argument is the input.
        // Usage errors are not held to that.
        if (c.code == 1) {
            EXPECT_TRUE(message.contains(QFileInfo(c.args.first()).fileName())) << message.toStdString();
        }
    }
}

#if defined(Q_OS_UNIX)
namespace {

// The shipped mat set, or empty when the program does not lie beside it.
QString shippedMats()
{
    // GTEST_SKIP leaves only the function it stands in, so this helper returns an empty string and
    // each test does the skipping itself.
    const QString shipped = QStringLiteral(KIVO_BIN_DIR) + QStringLiteral("/mats/default.kvm");
    return QFile::exists(toolProgram()) && QFile::exists(shipped) ? shipped : QString();
}

// As a thumbnail service runs the thumbnailer: no display, no runtime
// folder, a temporary folder of its own, a home of its own.
QProcessEnvironment serviceEnvironment(const QTemporaryDir &dir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("HOME"), dir.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.path() + QStringLiteral("/data"));
    // This names the folder but does not make it: a test has to create tmp before it starts the
    // tool.
    env.insert(QStringLiteral("TMPDIR"), dir.path() + QStringLiteral("/tmp"));
    return env;
}

QByteArray readWholeDescriptor(int fd)
{
    QByteArray bytes;
    // The descriptor shares its position with earlier writes and may stand at the end, so reading
    // starts with a jump back to 0. A failed jump gives an empty result, and a read error ends the
    // loop with what was read so far.
    if (::lseek(fd, 0, SEEK_SET) != 0)
        return bytes;
    char chunk[4096];
    ssize_t n = 0;
    while ((n = ::read(fd, chunk, sizeof chunk)) > 0)
        bytes.append(chunk, n);
    return bytes;
}

} // namespace

// A thumbnail service makes OUT itself, keeps it open and reads the picture
// through its own descriptor: the picture must land in that very file.
TEST(MatThumbnail, AnExistingOutIsWrittenIntoAndANewOneAppearsOnlyWhole)
{
    const QString shipped = shippedMats();
    if (shipped.isEmpty())
        GTEST_SKIP() << "needs the kivo-tool program beside its content";
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/tmp")));
    const QProcessEnvironment env = serviceEnvironment(dir);
    const QString out = dir.path() + QStringLiteral("/made-by-the-service.png");
    // The descriptor stays open while the tool runs. If the tool put a new file in place of this
    // one by renaming, the descriptor would still read the old bytes, and the check below would
    // fail even though the path showed a good picture.
    const int fd = ::open(QFile::encodeName(out).constData(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    // Something longer than a thumbnail there before: it must be cut, not overlaid.
    const QByteArray stale(600000, 'x');
    ASSERT_EQ(::write(fd, stale.constData(), stale.size()), ssize_t(stale.size()));

    TToolProcessRun run = runToolProcess({QStringLiteral("thumbnail"), shipped, out, QStringLiteral("256")},
                                         QStringLiteral("en"), env);
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QByteArray seen = readWholeDescriptor(fd);
    ::close(fd);
    const QImage thumb = QImage::fromData(seen, "PNG");
    ASSERT_FALSE(thumb.isNull()) << "the descriptor opened beforehand reads " << seen.size() << " bytes";
    EXPECT_EQ(std::max(thumb.width(), thumb.height()), 256);
    // A PNG reader stops at the end of the picture, so the image above could load with old bytes
    // still behind it. Looking for the filler itself shows that the file was cut.
    EXPECT_FALSE(seen.contains("xxxx"));

    // A refused file leaves an existing OUT as it was and makes no new one.
    const QString junk = dir.path() + QStringLiteral("/junk.kvm");
    QFile junkFile(junk);
    ASSERT_TRUE(junkFile.open(QIODevice::WriteOnly));
    junkFile.write("not a mat set");
    junkFile.close();
    run = runToolProcess({QStringLiteral("thumbnail"), junk, out, QStringLiteral("128")}, QStringLiteral("en"), env);
    EXPECT_EQ(run.code, 1);
    QFile kept(out);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // Comparing with the bytes read earlier proves that the refused input was noticed before
    // anything was cut or written in the existing file.
    EXPECT_EQ(kept.readAll(), seen);
    const QString fresh = dir.path() + QStringLiteral("/fresh.png");
    run = runToolProcess({QStringLiteral("thumbnail"), junk, fresh, QStringLiteral("128")}, QStringLiteral("en"), env);
    EXPECT_EQ(run.code, 1);
    // The two files expected below are the first thumbnail and the junk input; tmp and other
    // folders are not counted, since only files are listed.
    EXPECT_FALSE(QFileInfo::exists(fresh));
    // Nothing half-made beside it either.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << QDir(dir.path()).entryList().join(' ').toStdString();
}

TEST(MatThumbnail, RunAsAThumbnailServiceRunsItLeavesItsTemporaryFolderEmpty)
{
    const QString shipped = shippedMats();
    if (shipped.isEmpty())
        GTEST_SKIP() << "needs the kivo-tool program beside its content";
    QTemporaryDir dir;
    // The tool gets this folder through TMPDIR, so whatever it leaves among its temporary files
    // shows up here and nothing from other programs does.
    const QString tmp = dir.path() + QStringLiteral("/tmp");
    ASSERT_TRUE(QDir().mkpath(tmp));
    const QString out = dir.path() + QStringLiteral("/thumb.png");
    const TToolProcessRun run = runToolProcess({QStringLiteral("thumbnail"), shipped, out, QStringLiteral("128")},
                                               QStringLiteral("en"), serviceEnvironment(dir));
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_FALSE(QImage(out).isNull());
    // A successful run must also be silent. Qt, for one, can print a warning when it needs a
    // runtime folder and XDG_RUNTIME_DIR is not set, as is the case here.
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    // Hidden and system entries are listed too, so a dot file, a socket or a broken link left
    // behind counts as well as a plain file or folder.
    const QStringList left = QDir(tmp).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
}
#endif
