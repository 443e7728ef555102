/*
 * Checks the making of mat thumbnails twice over: by calling MakeMatThumbnail directly with
 * folders set up in a temporary place, and by running the thumbnail command as a program without a
 * display. The direct test writes the same two-coloured picture into the shipped and the shared
 * folder, then samples the result inside squares and on a grid line. The program test checks the
 * size of the written picture, then the exit codes for wrong arguments and unreadable files.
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

namespace {

// A 400 x 200 picture, orange on the left half and blue on the right, for a
// 4 x 2 mat with white grid lines.
std::unique_ptr<TKVMat> halvesMat(quint8 location)
{
    auto mat = std::make_unique<TKVMat>();
    mat->ID = location == LocationShared ? 1001 : 7;
    mat->Location = location;
    mat->Cols = 4;
    mat->Rows = 2;
    mat->PictureFile = QStringLiteral("Halves.png");
    mat->GridColor = TVector4f(1, 1, 1, 1);
    return mat;
}

// Returns false when the folder or the picture cannot be written, so callers can assert on it. The
// file name must stay equal to the PictureFile set in halvesMat.
bool writeHalves(const QString &matsFolder)
{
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
    // The shipped mats are looked for under "program"; the shared folder is then pointed
    // elsewhere, so each location has a picture of its own to find.
    TKVStartupFolders folders = TKVStartupFolders::BesideProgram(dir.path() + QStringLiteral("/program/"));
    folders.SharedDataFolder = dir.path() + QStringLiteral("/shared/");
    ASSERT_TRUE(writeHalves(dir.path() + QStringLiteral("/program/mats")));
    ASSERT_TRUE(writeHalves(dir.path() + QStringLiteral("/shared/mats")));

    for (quint8 location : {quint8(LocationShipped), quint8(LocationShared)}) {
        SCOPED_TRACE(int(location));
        const auto mat = halvesMat(location);
        QString why;
        const QImage thumb = MakeMatThumbnail(*mat, folders, 128, &why);
        ASSERT_FALSE(thumb.isNull()) << why.toStdString();
        // The 400 x 200 picture is fitted to 128 on its longer side: 400 becomes 128 and 200
        // becomes 64. Each of the 4 x 2 squares is then 32 x 32 pixels.
        EXPECT_EQ(thumb.size(), QSize(128, 64));
        // Inside a square: the picture's own colour on either side.
        EXPECT_GT(qRed(thumb.pixel(16, 16)), 200);
        // Squares are 32 pixels wide, so (16, 16) is the centre of the first one and (112, 48)
        // that of the last one in the second row.
        EXPECT_GT(qBlue(thumb.pixel(112, 48)), 200);
        // On the line between the second and third column: lighter than the picture.
        EXPECT_GT(qBlue(thumb.pixel(64, 16)), 150);
        // Green is the telling channel: the orange half has 120 and the blue half 60, so more than
        // 150 can only come from the white line at x = 2 * 32 = 64.
        EXPECT_GT(qGreen(thumb.pixel(64, 16)), 150);
    }

    // A mat of the user's folder, which this setup does not have.
    auto missing = halvesMat(LocationUser);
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
    env.insert(QStringLiteral("HOME"), dir.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.path() + QStringLiteral("/data"));

    // Runs the command in the prepared environment and hands back the exit code with the error
    // text.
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
    // Only the longer side is fixed by the requested size; the other follows from the proportions
    // of the shipped mat.
    EXPECT_EQ(std::max(thumb.width(), thumb.height()), 256);

    struct Case
    {
        QStringList args;
        int code;
    };
    QFile junk(dir.path() + QStringLiteral("/junk.kv1"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a program file");
    junk.close();
    // Code 2 is for arguments that are wrong in themselves (size missing, zero or no number), code
    // 1 for a good command whose input file is junk or does not exist.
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
        // Only a refused file has to be named, and by its file name alone, not the whole path.
        if (c.code == 1) {
            EXPECT_TRUE(message.contains(QFileInfo(c.args.first()).fileName())) << message.toStdString();
        }
    }
}
