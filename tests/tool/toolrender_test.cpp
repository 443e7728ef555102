/*
 * Tests the tool's render command, from refused arguments to the pixels of the finished picture.
 * The fixture writes a small content folder and a mat set into a temporary folder, and the tests
 * build their program files from that set. Cases that end before anything is drawn go through
 * render() and runTool; those that draw start the real program and are skipped without it or
 * without a display. The drawn pictures are judged by a few pixels whose colours tell which mat
 * picture was used, or by the extent of everything that isn't black.
 */
#include "kvmat.h"
#include "matset.h"
#include "programfile.h"
#include "tool/toolrun.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// For cases that fail before drawing starts; drawing itself needs runToolProcess.
TToolRun render(const QStringList &args)
{
    return runTool(QStringList{QStringLiteral("render")} + args);
}

// A content folder with one mat picture and a mat set naming it: mat 5 is a
// 4 x 3 board whose picture is green on the left half and magenta on the right.
struct RenderFixture : ::testing::Test
{
    // Holds every file of a test and is removed with the fixture. GoogleTest makes a new fixture
    // for each test, so no output is left over from another one.
    QTemporaryDir dir;
    QString matSet;

    void SetUp() override
    {
        // QImage::save creates no folders, so the path has to exist before the picture is saved.
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("content/mats")));
        QImage picture(400, 300, QImage::Format_ARGB32);
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x)
                picture.setPixel(x, y, x < 200 ? qRgb(0, 200, 0) : qRgb(200, 0, 200));
        ASSERT_TRUE(picture.save(dir.path() + QStringLiteral("/content/mats/halves.png")));
        TMatSet mats;
        auto mat = std::make_unique<TKVMat>();
        mat->ID = 5;
        mat->Cols = 4;
        mat->Rows = 3;
        mat->PictureFile = QStringLiteral("halves.png");
        mat->TopCamera = TVector4f(0, 300, 7.5f, 1);
        // Exactly one activity, so that --activity 1 is valid and --activity 2 is the first number
        // past the end.
        mat->AddActivity(std::make_unique<TActivity>());
        // The list takes over the mat; the local pointer is null from here on.
        mats.push_back(std::move(mat));
        matSet = dir.path() + QStringLiteral("/set.kvm");
        SaveMatSet(matSet, mats);
    }
    QString content() const { return dir.path() + QStringLiteral("/content"); }
    QString output() const { return dir.path() + QStringLiteral("/out.png"); }
};

} // namespace

TEST_F(RenderFixture, WrongUsageGivesTheUsageText)
{
    // Apart from the empty list, each row spoils one thing in an otherwise complete command: an
    // option left out, a value that doesn't parse or is out of range, a second file, or an unknown
    // option.
    const QStringList cases[] = {
        {},
        {matSet, QStringLiteral("-o"), output()},                                    // no --mat
        {matSet, QStringLiteral("--mat"), QStringLiteral("5")},                      // no -o
        {matSet, QStringLiteral("--mat"), QStringLiteral("x"), QStringLiteral("-o"), output()},
        {matSet, QStringLiteral("--mat"), QStringLiteral("5"), QStringLiteral("--view"),
         QStringLiteral("side"), QStringLiteral("-o"), output()},
        {matSet, QStringLiteral("--mat"), QStringLiteral("5"), QStringLiteral("--size"),
         QStringLiteral("800"), QStringLiteral("-o"), output()},
        {matSet, QStringLiteral("--mat"), QStringLiteral("5"), QStringLiteral("--size"),
         QStringLiteral("99999x10"), QStringLiteral("-o"), output()},
        {matSet, matSet, QStringLiteral("--mat"), QStringLiteral("5"), QStringLiteral("-o"), output()},
        {matSet, QStringLiteral("--mat"), QStringLiteral("5"), QStringLiteral("--frobnicate"),
         QStringLiteral("-o"), output()},
    };
    for (const QStringList &args : cases) {
        const TToolRun run = render(args);
        EXPECT_EQ(run.code, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("usage: kivo-tool render"))) << run.err.toStdString();
        // Wrong use has to be noticed before the output is opened, since even an empty picture
        // left behind would fail here.
        EXPECT_FALSE(QFile::exists(output()));
    }
}

TEST_F(RenderFixture, RefusedFilesAndMissingMatsNameTheFile)
{
    const QString missing = dir.path() + QStringLiteral("/nothing.kvm");
    TToolRun run = render({missing, QStringLiteral("--mat"), QStringLiteral("5"), QStringLiteral("-o"), output()});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(missing));

    QFile junk(dir.path() + QStringLiteral("/junk.kvm"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // This file exists and can be opened, so the refusal comes from its content, unlike that of
    // the missing file above.
    junk.write("this is no mat set at all");
    junk.close();
    run = render({junk.fileName(), QStringLiteral("--mat"), QStringLiteral("5"), QStringLiteral("-o"), output()});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(junk.fileName()));

    // The set itself is readable but holds only mat 5; the message has to name the ID that was
    // asked for.
    run = render({matSet, QStringLiteral("--mat"), QStringLiteral("6"), QStringLiteral("-o"), output()});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("no mat with ID 6")));

    // Activities are counted from 1 on the command line, so 2 is one too many for this mat.
    run = render({matSet, QStringLiteral("--mat"), QStringLiteral("5"), QStringLiteral("--activity"),
                  QStringLiteral("2"), QStringLiteral("-o"), output()});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("has 1 activities")));
    // One check covers all four failures: they share the output path, and none of them may create
    // it.
    EXPECT_FALSE(QFile::exists(output()));
}

// Drawing needs GL, which the offscreen platform of this test program cannot
// give: the real program is run on the X display the tests run under.
TEST_F(RenderFixture, TheProgramDrawsTheBoardIntoThePicture)
{
    // GTEST_SKIP leaves the test body at once, so nothing below runs without the program and a
    // display.
    if (!QFile::exists(toolProgram()) || qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs the kivo-tool program and an X display";
    TToolProcessRun run = runToolProcess({QStringLiteral("render"), matSet, QStringLiteral("--mat"),
                                          QStringLiteral("5"), QStringLiteral("--activity"), QStringLiteral("1"),
                                          QStringLiteral("--view"), QStringLiteral("top"), QStringLiteral("--size"),
                                          QStringLiteral("400x300"), QStringLiteral("--content"), content(),
                                          QStringLiteral("-o"), output()});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QImage img(output());
    // Must hold before the pixels are read, because the points below are chosen for this size.
    ASSERT_EQ(img.size(), QSize(400, 300));
    // The picture's halves left and right of the middle, black background round the board.
    const QRgb left = img.pixel(180, 150), right = img.pixel(220, 150);
    // The points lie 20 pixels to either side of the middle column 200, on the middle row. The
    // limits are loose because drawing may change the picture's 200 a little; they only need to
    // tell green from magenta.
    EXPECT_GT(qGreen(left), 150);
    EXPECT_LT(qRed(left), 60);
    EXPECT_GT(qRed(right), 150);
    EXPECT_GT(qBlue(right), 150);
    EXPECT_EQ(img.pixel(3, 3), qRgb(0, 0, 0));

    // A program file: its mats, drawn the same way.
    TMatSet mats = ReadMatSet(matSet, QStringLiteral("bad")).Mats;
    // A shell colour is saved as well, so the file read back holds more than the mats; the test of
    // the shared folders passes nullptr here instead.
    TKVColorScheme shell;
    shell.BodyColor = kvRGB(255, 0, 0);
    const QString program = dir.path() + QStringLiteral("/work.kv1");
    SaveProgramFile(program, mats, 5, &shell);
    // A separate output, so that the second run can't pass on the picture left by the first.
    const QString second = dir.path() + QStringLiteral("/second.png");
    run = runToolProcess({QStringLiteral("render"), program, QStringLiteral("--mat"), QStringLiteral("5"),
                          QStringLiteral("--view"), QStringLiteral("top"), QStringLiteral("--size"),
                          QStringLiteral("400x300"), QStringLiteral("--content"), content(), QStringLiteral("-o"),
                          second});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QImage again(second);
    ASSERT_EQ(again.size(), QSize(400, 300));
    // Exact equality, unlike the limits above: the same mat must look the same from either kind of
    // file. The first run named activity 1 and this one names none, which must make no difference
    // at this point.
    EXPECT_EQ(again.pixel(180, 150), img.pixel(180, 150));
}

// A teacher draws a child's program file: its mats live where the simulator
// keeps them, the shared extra mats in the shared data folder (here the one
// the "kivo.ini" beside the content names) and the child's own in "MyKivo"
// in the documents folder.
TEST_F(RenderFixture, MatsOfTheSharedAndTheUsersFoldersAreFoundAsTheSimulatorFindsThem)
{
    if (!QFile::exists(toolProgram()) || qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs the kivo-tool program and an X display";
    // A home of its own keeps the program away from the real user's settings and documents.
    const QString home = dir.path() + QStringLiteral("/home");
    // The space in the name is part of the test: the path has to survive being written to the ini
    // file and read back.
    const QString shared = dir.path() + QStringLiteral("/school share");
    // Makes the parent folder first, then saves a picture of one colour; false if either step
    // fails. One colour all over means that any point on the board shows which file was used.
    const auto solid = [](const QString &path, QRgb colour) {
        QImage picture(400, 300, QImage::Format_ARGB32);
        picture.fill(colour);
        return QDir().mkpath(QFileInfo(path).path()) && picture.save(path);
    };
    ASSERT_TRUE(solid(shared + QStringLiteral("/mats/grid.png"), qRgb(0, 0, 220)));
    ASSERT_TRUE(solid(home + QStringLiteral("/Documents/MyKivo/mats/mine.png"), qRgb(230, 120, 0)));
    QFile ini(content() + QStringLiteral("/kivo.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[programdata]\ndir=" + shared.toUtf8() + "\n");
    // Closed before the program starts, so that the buffered text is on disk when it is read.
    ini.close();

    TMatSet mats = ReadMatSet(matSet, QStringLiteral("bad")).Mats;
    const struct
    {
        qint32 id;
        // Decides which folder the picture's bare file name is looked up in.
        quint8 location;
        const char *picture;
    } added[] = {{1001, LocationShared, "grid.png"}, {2001, LocationUser, "mine.png"}};
    for (const auto &a : added) {
        auto mat = std::make_unique<TKVMat>();
        // Copies mat 5, which stays at the front because new mats are appended. ID, location and
        // picture are set afterwards, so nothing copied can replace them.
        mat->Assign(*mats.front());
        mat->ID = a.id;
        mat->Location = a.location;
        mat->PictureFile = QString::fromLatin1(a.picture);
        mats.push_back(std::move(mat));
    }
    const QString program = dir.path() + QStringLiteral("/child.kv1");
    SaveProgramFile(program, mats, 1001, nullptr);

    // Starts from this process's environment because the program still needs DISPLAY and the rest;
    // the changes reach only the program started below.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    // The XDG variables take precedence over the defaults below HOME, so values inherited from the
    // caller would otherwise lead out of the temporary folder.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    const struct
    {
        const char *id;
        // 0 marks the shipped mat, which is checked by its green half instead. No expected colour
        // can be 0 by accident, as qRgb sets the alpha to 255.
        QRgb colour;
    } cases[] = {{"1001", qRgb(0, 0, 220)}, {"2001", qRgb(230, 120, 0)}, {"5", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        const QString out = dir.path() + QStringLiteral("/mat%1.png").arg(QLatin1String(c.id));
        const TToolProcessRun run = runToolProcess(
            {QStringLiteral("render"), program, QStringLiteral("--mat"), QLatin1String(c.id), QStringLiteral("--view"),
             QStringLiteral("top"), QStringLiteral("--size"), QStringLiteral("400x300"), QStringLiteral("--content"),
             content(), QStringLiteral("-o"), out},
            QStringLiteral("en"), env);
        const QString err = QString::fromUtf8(run.err);
        ASSERT_EQ(run.code, 0) << err.toStdString();
        // Checked beside the exit code, so a run that ends with 0 but reports an unread picture
        // still fails.
        EXPECT_FALSE(err.contains(QStringLiteral("could not be read"))) << err.toStdString();
        const QImage img(out);
        ASSERT_EQ(img.size(), QSize(400, 300));
        if (c.colour) {
            // Where the shipped mat shows its green half: the picture of that folder.
            const QRgb seen = img.pixel(180, 150);
            // A tolerance of 40 allows for changes in drawing yet keeps the folders apart: the
            // user's picture needs a red of at least 190, while the shared one and the shipped
            // green half have 0.
            EXPECT_NEAR(qRed(seen), qRed(c.colour), 40);
            EXPECT_NEAR(qGreen(seen), qGreen(c.colour), 40);
            EXPECT_NEAR(qBlue(seen), qBlue(c.colour), 40);
        } else {
            // The shipped mat still comes from the content folder.
            EXPECT_GT(qGreen(img.pixel(180, 150)), 150);
        }
    }
    // The tool only reads: it made no folder of its own in the shared folder or the documents.
    EXPECT_FALSE(QFileInfo::exists(shared + QStringLiteral("/audio")));
    EXPECT_FALSE(QFileInfo::exists(home + QStringLiteral("/Documents/MyKivo/gallery")));
}

// The shipped busy street, whose buildings stand on the board's edges, drawn
// at sizes of other shapes than the simulator's view: the whole board with
// every building is in the picture, on black all round, and not lost small.
TEST(RenderSizes, AnySizeShowsTheWholeMatWithItsObjects)
{
    if (!QFile::exists(toolProgram()) || qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs the kivo-tool program and an X display";
    QTemporaryDir dir;
    const QString content = QStringLiteral(KIVO_SOURCE_DIR "/content");
    // A 4:3 shape, a very wide one, a tall one and a larger one, so that width and height each get
    // to be the tighter limit.
    for (const QSize size : {QSize(400, 300), QSize(1000, 300), QSize(300, 400), QSize(1152, 811)}) {
        const QString name = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        SCOPED_TRACE(name.toStdString());
        const QString out = dir.filePath(name + QStringLiteral(".png"));
        const TToolProcessRun run = runToolProcess(
            {QStringLiteral("render"), content + QStringLiteral("/mats/default.kvm"), QStringLiteral("--mat"),
             QStringLiteral("12"), QStringLiteral("--size"), name, QStringLiteral("--content"), content,
             QStringLiteral("-o"), out});
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        // RGB32 makes every pixel opaque, so the comparison with qRgb(0, 0, 0) below depends on
        // colour alone.
        const QImage img = QImage(out).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(img.size(), size);
        // Starts as a null rectangle and grows to the smallest one round all pixels that aren't
        // black; uniting with a null rectangle gives the other one.
        QRect drawn;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != qRgb(0, 0, 0))
                    drawn |= QRect(x, y, 1, 1);
        // At least two black pixels must remain on each side: at 400x300 the drawing has to stay
        // within columns 2 to 397 and rows 2 to 297. A picture that is black all over fails too,
        // because contains() is false for a null rectangle.
        EXPECT_TRUE(img.rect().adjusted(2, 2, -2, -2).contains(drawn)) << "cut at the edge: " << drawn.x() << ","
                                                                        << drawn.y() << " " << drawn.width() << "x"
                                                                        << drawn.height();
        // One direction is enough, since the board keeps its shape: at 1000x300 the height limits
        // it, and more than 150 rows pass however narrow it is.
        EXPECT_TRUE(drawn.width() > size.width() / 2 || drawn.height() > size.height() / 2) << "lost small";
    }
}
