#include "kvmat.h"
#include "matset.h"
#include "programfile.h"
#include "toolcommand.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct TRenderRun
{
    int code = -1;
    QString out;
    QString err;
};

TRenderRun render(const QStringList &args)
{
    TRenderRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.code = runKivoTool(QStringList{QStringLiteral("render")} + args, out, err);
    out.flush();
    err.flush();
    return run;
}

// A content folder with one mat picture and a mat set naming it: mat 5 is a
// 4 x 3 board whose picture is green on the left half and magenta on the right.
struct RenderFixture : ::testing::Test
{
    QTemporaryDir dir;
    QString matSet;

    void SetUp() override
    {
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
        mat->AddActivity(std::make_unique<TActivity>());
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
        const TRenderRun run = render(args);
        EXPECT_EQ(run.code, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("usage: kivo-tool render"))) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(output()));
    }
}

TEST_F(RenderFixture, RefusedFilesAndMissingMatsNameTheFile)
{
    const QString missing = dir.path() + QStringLiteral("/nothing.kvm");
    TRenderRun run = render({missing, QStringLiteral("--mat"), QStringLiteral("5"), QStringLiteral("-o"), output()});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(missing));

    QFile junk(dir.path() + QStringLiteral("/junk.kvm"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("this is no mat set at all");
    junk.close();
    run = render({junk.fileName(), QStringLiteral("--mat"), QStringLiteral("5"), QStringLiteral("-o"), output()});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(junk.fileName()));

    run = render({matSet, QStringLiteral("--mat"), QStringLiteral("6"), QStringLiteral("-o"), output()});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("no mat with ID 6")));

    run = render({matSet, QStringLiteral("--mat"), QStringLiteral("5"), QStringLiteral("--activity"),
                  QStringLiteral("1"), QStringLiteral("-o"), output()});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("has 1 activities")));
    EXPECT_FALSE(QFile::exists(output()));
}

// Drawing needs GL, which the offscreen platform of this test program cannot
// give: the real program is run on the X display the tests run under.
TEST_F(RenderFixture, TheProgramDrawsTheBoardIntoThePicture)
{
    const QString tool = QStringLiteral(KIVO_BIN_DIR) + QStringLiteral("/kivo-tool");
    if (!QFile::exists(tool) || qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs the kivo-tool program and an X display";
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(env);
    process.start(tool, {QStringLiteral("render"), matSet, QStringLiteral("--mat"), QStringLiteral("5"),
                         QStringLiteral("--activity"), QStringLiteral("0"), QStringLiteral("--view"),
                         QStringLiteral("top"), QStringLiteral("--size"), QStringLiteral("400x300"),
                         QStringLiteral("--content"), content(), QStringLiteral("-o"), output()});
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QImage img(output());
    ASSERT_EQ(img.size(), QSize(400, 300));
    // The picture's halves left and right of the middle, black background round the board.
    const QRgb left = img.pixel(180, 150), right = img.pixel(220, 150);
    EXPECT_GT(qGreen(left), 150);
    EXPECT_LT(qRed(left), 60);
    EXPECT_GT(qRed(right), 150);
    EXPECT_GT(qBlue(right), 150);
    EXPECT_EQ(img.pixel(3, 3), qRgb(0, 0, 0));

    // A program file: its mats, drawn the same way.
    TMatSet mats = ReadMatSet(matSet, QStringLiteral("bad")).Mats;
    TKVColorScheme shell;
    shell.BodyColor = kvRGB(255, 0, 0);
    const QString program = dir.path() + QStringLiteral("/work.kv1");
    SaveProgramFile(program, mats, 5, &shell);
    const QString second = dir.path() + QStringLiteral("/second.png");
    process.start(tool, {QStringLiteral("render"), program, QStringLiteral("--mat"), QStringLiteral("5"),
                         QStringLiteral("--view"), QStringLiteral("top"), QStringLiteral("--size"),
                         QStringLiteral("400x300"), QStringLiteral("--content"), content(),
                         QStringLiteral("-o"), second});
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QImage again(second);
    ASSERT_EQ(again.size(), QSize(400, 300));
    EXPECT_EQ(again.pixel(180, 150), img.pixel(180, 150));
}
