// kivo-tool print: the simulator's pages for a class's files in one PDF, and
// the printed mat as a picture.
#include "activity.h"
#include "kvmat.h"
#include "matset.h"
#include "programfile.h"
#include "common/pdfpages.h"
#include "tool/toolrun.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TToolRun print(const QStringList &args)
{
    return runTool(QStringList{QStringLiteral("print")} + args);
}

// A content folder with the shipped pages and a mat picture of its own, a
// mat set naming it and a child's program file: mat 5 is 4 x 3 squares of a
// 400 x 300 picture, green on the left and magenta on the right, its grid
// shown in black, the robot's home on A1 facing up.
struct PrintFixture : ::testing::Test
{
    QTemporaryDir dir;
    QString matSet, program;

    static std::unique_ptr<TKVMat> makeMat()
    {
        auto mat = std::make_unique<TKVMat>();
        mat->ID = 5;
        mat->Name = QStringLiteral("Halves");
        mat->Cols = 4;
        mat->Rows = 3;
        mat->PictureFile = QStringLiteral("halves.png");
        mat->ShowGrid = true;
        mat->GridColor = TVector4f(0, 0, 0, 1);
        mat->HomePos = TVector4f(-10.5f, 0, 7, 1);
        mat->HomeHeading = 90;
        auto activity = std::make_unique<TActivity>();
        activity->SetInstructions(QStringLiteral("Go to the top right corner."));
        activity->HomePos = mat->HomePos;
        mat->AddActivity(std::move(activity));
        return mat;
    }

    void SetUp() override
    {
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("content/mats")));
        ASSERT_TRUE(QFile::link(QStringLiteral(KIVO_SOURCE_DIR "/content/HTML"), content() + QStringLiteral("/HTML")));
        QImage picture(400, 300, QImage::Format_ARGB32);
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x)
                picture.setPixel(x, y, x < 200 ? qRgb(0, 200, 0) : qRgb(200, 0, 200));
        ASSERT_TRUE(picture.save(content() + QStringLiteral("/mats/halves.png")));

        TMatSet mats;
        mats.push_back(makeMat());
        matSet = dir.filePath(QStringLiteral("set.kvm"));
        SaveMatSet(matSet, mats);

        // Ann's program: three commands for the activity.
        TMatSet hers;
        hers.push_back(makeMat());
        hers.front()->ActivityIndex = 0;
        for (quint8 code : {CmdForward, CmdRight, CmdForward})
            hers.front()->AddCommand(code);
        program = dir.filePath(QStringLiteral("ann.kv1"));
        SaveProgramFile(program, hers, 5, nullptr);
    }
    QString content() const { return dir.path() + QStringLiteral("/content"); }
    QString out(const char *name) const { return dir.filePath(QLatin1String(name)); }
};

} // namespace

TEST_F(PrintFixture, MatAsAPictureAtItsOwnSize)
{
    const TToolRun run = print({matSet, QStringLiteral("--mat"), QStringLiteral("5"), QStringLiteral("--page"),
                                 QStringLiteral("mat"), QStringLiteral("--content"), content(),
                                 QStringLiteral("-o"), out("mat.png")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QImage img(out("mat.png"));
    ASSERT_EQ(img.size(), QSize(400, 300));
    // Grid lines at 0, 100, 200, 300 and 399 across, 0, 100, 200 and 299 down.
    for (int x : {0, 100, 200, 300, 399})
        EXPECT_EQ(img.pixel(x, 50), qRgb(0, 0, 0)) << x;
    for (int y : {0, 100, 200, 299})
        EXPECT_EQ(img.pixel(150, y), qRgb(0, 0, 0)) << y;
    EXPECT_EQ(img.pixel(150, 50), qRgb(0, 200, 0));
    EXPECT_EQ(img.pixel(250, 50), qRgb(200, 0, 200));
    // The robot stands on A1 (centre 50, 250), covering the green there.
    int robot = 0;
    for (int y = 220; y < 280; ++y)
        for (int x = 20; x < 80; ++x)
            robot += img.pixel(x, y) != qRgb(0, 200, 0) && img.pixel(x, y) != qRgb(0, 0, 0);
    EXPECT_GT(robot, 300);
}

TEST_F(PrintFixture, AClassOfFilesInOnePdf)
{
    const TToolRun run = print({matSet, program, QStringLiteral("--mat"), QStringLiteral("5"),
                                 QStringLiteral("--activity"), QStringLiteral("1"), QStringLiteral("--page"),
                                 QStringLiteral("commands-mat"), QStringLiteral("--name"),
                                 QStringLiteral("Class 2"), QStringLiteral("--content"), content(),
                                 QStringLiteral("-o"), out("class.pdf")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.trimmed(), out("class.pdf"));
    ASSERT_EQ(pdf::pageCount(out("class.pdf")), 2);
    // Each page: its number, the mat, the activity's instructions; Ann's page
    // her three commands.
    const QString first = pdf::text(out("class.pdf"), false, 1);
    const QString second = pdf::text(out("class.pdf"), false, 2);
    for (const QString &page : {first, second}) {
        EXPECT_TRUE(page.contains(QStringLiteral("Page 1 of 1"))) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("Class 2"))) << "the name given goes on every page";
        EXPECT_TRUE(page.contains(QStringLiteral("Halves")));
        EXPECT_TRUE(page.contains(QStringLiteral("Go to the top right corner.")));
    }
    EXPECT_FALSE(first.contains(QStringLiteral("Move forward")));
    EXPECT_EQ(second.count(QStringLiteral("Move forward")), 2);
    EXPECT_TRUE(second.contains(QStringLiteral("3.")));
    EXPECT_TRUE(second.contains(QStringLiteral("Turn right")));

    // The mat picture is on the page: green and magenta side by side.
    const QImage page = pdf::page(out("class.pdf"), 50, 2);
    ASSERT_FALSE(page.isNull());
    int green = 0, magenta = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb c = page.pixel(x, y);
            green += qGreen(c) > 150 && qRed(c) < 60 && qBlue(c) < 60;
            magenta += qRed(c) > 150 && qBlue(c) > 150 && qGreen(c) < 60;
        }
    EXPECT_GT(green, 500);
    EXPECT_GT(magenta, 500);
}

TEST_F(PrintFixture, WithoutANameEachFilesPagesCarryItsOwnName)
{
    for (const char *kind : {"commands", "mat"}) {
        SCOPED_TRACE(kind);
        const TToolRun run = print({matSet, program, QStringLiteral("--mat"), QStringLiteral("5"),
                                     QStringLiteral("--page"), QLatin1String(kind), QStringLiteral("--content"),
                                     content(), QStringLiteral("-o"), out("names.pdf")});
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        ASSERT_EQ(pdf::pageCount(out("names.pdf")), 2);
        const QString first = pdf::text(out("names.pdf"), false, 1);
        const QString second = pdf::text(out("names.pdf"), false, 2);
        EXPECT_TRUE(first.contains(QStringLiteral("set"))) << first.toStdString();
        EXPECT_FALSE(first.contains(QStringLiteral("ann")));
        EXPECT_TRUE(second.contains(QStringLiteral("ann"))) << second.toStdString();
        EXPECT_FALSE(second.contains(QStringLiteral("set")));
    }
}

TEST_F(PrintFixture, MatPagesFillTheirPrintableArea)
{
    const TToolRun run = print({matSet, program, QStringLiteral("--mat"), QStringLiteral("5"),
                                 QStringLiteral("--page"), QStringLiteral("mat"), QStringLiteral("--name"),
                                 QStringLiteral("Ann"), QStringLiteral("--content"), content(),
                                 QStringLiteral("-o"), out("mats.pdf")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    ASSERT_EQ(pdf::pageCount(out("mats.pdf")), 2);
    const QImage page = pdf::page(out("mats.pdf"), 50);
    ASSERT_FALSE(page.isNull());
    // A4 portrait; the 4:3 picture takes the width less 5 mm on each side and
    // is centred up and down: its middle row is the page's.
    const int y = page.height() / 2;
    const int edge = qRound(5 / 25.4 * 50);
    const auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) < 12 && std::abs(qGreen(a) - qGreen(b)) < 12
               && std::abs(qBlue(a) - qBlue(b)) < 12;
    };
    EXPECT_TRUE(near(page.pixel(edge + 3, y), qRgb(0, 200, 0)));
    EXPECT_TRUE(near(page.pixel(page.width() - edge - 3, y), qRgb(200, 0, 200)));
    // Outside the printable strip nothing is printed.
    EXPECT_EQ(page.pixel(edge - 3, y) & 0xffffff, 0xffffffu);
    EXPECT_EQ(page.pixel(page.width() / 2, 4) & 0xffffff, 0xffffffu);
    EXPECT_EQ(page.pixel(page.width() / 2, page.height() - 4) & 0xffffff, 0xffffffu);
    EXPECT_TRUE(pdf::text(out("mats.pdf"))
                    .contains(QStringLiteral("Ann")));
}

TEST_F(PrintFixture, UsageAndFailuresAsTheOtherCommands)
{
    const QString pdf = out("x.pdf");
    const QStringList wrong[] = {
        {},
        {matSet, QStringLiteral("--mat"), QStringLiteral("5"), QStringLiteral("-o"), pdf}, // no --page
        {matSet, QStringLiteral("--page"), QStringLiteral("mat"), QStringLiteral("-o"), pdf}, // no --mat
        {matSet, QStringLiteral("--mat"), QStringLiteral("5"), QStringLiteral("--page"), QStringLiteral("poster"),
         QStringLiteral("-o"), pdf},
        {matSet, QStringLiteral("--mat"), QStringLiteral("5"), QStringLiteral("--page"), QStringLiteral("commands"),
         QStringLiteral("-o"), out("x.png")}, // only the mat is a picture
        {matSet, program, QStringLiteral("--mat"), QStringLiteral("5"), QStringLiteral("--page"),
         QStringLiteral("mat"), QStringLiteral("-o"), out("x.png")}, // one picture, one file
        {matSet, QStringLiteral("--mat"), QStringLiteral("5"), QStringLiteral("--page"), QStringLiteral("mat"),
         QStringLiteral("-o"), out("x.txt")},
    };
    for (const QStringList &args : wrong) {
        const TToolRun run = print(args);
        EXPECT_EQ(run.code, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("usage: kivo-tool print"))) << run.err.toStdString();
    }

    // A file that cannot be read is named and skipped; the others are printed.
    const QString missing = dir.filePath(QStringLiteral("gone.kv1"));
    TToolRun run = print({missing, program, QStringLiteral("--mat"), QStringLiteral("5"), QStringLiteral("--page"),
                           QStringLiteral("commands"), QStringLiteral("--content"), content(),
                           QStringLiteral("-o"), pdf});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(missing)) << run.err.toStdString();
    EXPECT_EQ(pdf::pageCount(pdf), 1);

    // Nothing printable: no file is left, and an older one stays as it was.
    QFile old(out("old.pdf"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("kept");
    old.close();
    run = print({matSet, QStringLiteral("--mat"), QStringLiteral("6"), QStringLiteral("--page"), QStringLiteral("mat"),
                 QStringLiteral("--content"), content(), QStringLiteral("-o"), out("old.pdf")});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("no mat with ID 6"))) << run.err.toStdString();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("kept"));

    // A mat whose picture is missing prints no mat page.
    QFile::remove(content() + QStringLiteral("/mats/halves.png"));
    run = print({matSet, QStringLiteral("--mat"), QStringLiteral("5"), QStringLiteral("--page"), QStringLiteral("mat"),
                 QStringLiteral("--content"), content(), QStringLiteral("-o"), out("none.pdf")});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("halves.png"))) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(out("none.pdf")));
}

// The 3D view needs GL: the real program is run on the tests' X display.
TEST_F(PrintFixture, TheProgramPrintsThe3DView)
{
    if (!QFile::exists(toolProgram()) || qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs the kivo-tool program and an X display";
    const TToolProcessRun run = runToolProcess({QStringLiteral("print"), program, QStringLiteral("--mat"),
                                                QStringLiteral("5"), QStringLiteral("--page"), QStringLiteral("view"),
                                                QStringLiteral("--content"), content(), QStringLiteral("-o"),
                                                out("view.pdf")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(pdf::pageCount(out("view.pdf")), 1);
}
