// kivo-tool jacket as a teacher runs it, and the PDF page it writes looked at
// through pdftoppm, pixel by pixel, at 5 pixels a millimetre.
#include "common/pdfpages.h"
#include "tool/toolrun.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr double PixelsPerMM = 5; // pdftoppm at 127 dpi

bool isRed(QColor c) { return c.red() > 200 && c.blue() < 70 && c.green() < 70; }
bool isBlue(QColor c) { return c.blue() > 200 && c.red() < 70 && c.green() < 70; }
bool isWhite(QColor c) { return c.red() > 245 && c.green() > 245 && c.blue() > 245; }

class ToolJacket : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QFile::exists(toolProgram()))
            GTEST_SKIP() << "needs the kivo-tool program";
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            << "pdftoppm (poppler-utils, installed by scripts/setup-deps.sh)";
        ASSERT_TRUE(dir.isValid());
        // Red on the left half, blue on the right.
        QImage halves(256, 256, QImage::Format_ARGB32);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                halves.setPixel(x, y, x < 128 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
        picture = dir.filePath(QStringLiteral("halves.png"));
        ASSERT_TRUE(halves.save(picture));
    }

    // The page of a jacket made with these options, and where the jacket's
    // top-left corner lies on it in pixels.
    QImage page(const QStringList &options)
    {
        const QString pdf = dir.filePath(QStringLiteral("jacket.pdf"));
        QFile::remove(pdf);
        const TToolProcessRun run = runToolProcess(QStringList{QStringLiteral("jacket"), picture} + options
                                 + QStringList{QStringLiteral("-o"), pdf});
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        return pdf::page(pdf, 127);
    }

    // A point of the jacket in millimetres: 5 mm margins on A4, the 220 mm
    // jacket centred in the 287 mm printable height.
    static QPoint onPage(double xMM, double yMM)
    {
        const double left = 5.0;
        const double top = 5.0 + (287.0 - 220.0) / 2;
        return QPoint(int((left + xMM) * PixelsPerMM), int((top + yMM) * PixelsPerMM));
    }

    QTemporaryDir dir;
    QString picture;
};

} // namespace

TEST_F(ToolJacket, AnA4PageWithThe200mmJacketTiledAsChosenAndTheHoleEmpty)
{
    const QImage one = page({QStringLiteral("--repeat"), QStringLiteral("1")});
    ASSERT_FALSE(one.isNull());
    // A4 at 5 pixels a millimetre
    EXPECT_NEAR(one.width(), 1050, 1);
    EXPECT_NEAR(one.height(), 1485, 1);

    // Printed at 100 % the jacket is 200 mm wide: the leftmost and rightmost
    // marks on the page are its outline.
    int left = one.width(), right = -1;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            if (!isWhite(one.pixelColor(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_NEAR((right - left + 1) / PixelsPerMM, 200.0, 1.5);
    EXPECT_NEAR(left / PixelsPerMM, 5.0, 0.6);

    // Repeat 1: one copy stretched over the full width.
    for (double x : {7.0, 45.0, 95.0})
        EXPECT_TRUE(isRed(one.pixelColor(onPage(x, 150)))) << x;
    for (double x : {105.0, 155.0, 193.0})
        EXPECT_TRUE(isBlue(one.pixelColor(onPage(x, 150)))) << x;
    // The head's hole shows the paper.
    EXPECT_TRUE(isWhite(one.pixelColor(onPage(100, 170))));
    EXPECT_TRUE(isWhite(one.pixelColor(onPage(85, 165))));

    // Repeat 10: a copy every 20 mm.
    const QImage ten = page({QStringLiteral("--repeat"), QStringLiteral("10")});
    ASSERT_FALSE(ten.isNull());
    for (double x : {7.0, 25.0, 45.0, 145.0, 185.0})
        EXPECT_TRUE(isRed(ten.pixelColor(onPage(x, 150)))) << x;
    for (double x : {15.0, 35.0, 55.0, 155.0, 193.0})
        EXPECT_TRUE(isBlue(ten.pixelColor(onPage(x, 150)))) << x;
    EXPECT_TRUE(isWhite(ten.pixelColor(onPage(100, 170))));
}

TEST_F(ToolJacket, WrongUseGivesTheUsageAndAnUnreadablePictureOneLine)
{
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    const QStringList wrong[] = {
        {QStringLiteral("jacket")},
        {QStringLiteral("jacket"), picture},
        {QStringLiteral("jacket"), picture, QStringLiteral("-o")},
        {QStringLiteral("jacket"), picture, QStringLiteral("--repeat"), QStringLiteral("0"), QStringLiteral("-o"), pdf},
        {QStringLiteral("jacket"), picture, QStringLiteral("--repeat"), QStringLiteral("11"), QStringLiteral("-o"), pdf},
        {QStringLiteral("jacket"), picture, QStringLiteral("--offset"), QStringLiteral("129"), QStringLiteral("-o"), pdf},
        {QStringLiteral("jacket"), picture, QStringLiteral("--offset"), QStringLiteral("x"), QStringLiteral("-o"), pdf},
        {QStringLiteral("jacket"), picture, QStringLiteral("--size"), QStringLiteral("3"), QStringLiteral("-o"), pdf},
        {QStringLiteral("jacket"), picture, picture, QStringLiteral("-o"), pdf},
    };
    for (const QStringList &args : wrong) {
        const TToolProcessRun run = runToolProcess(args);
        EXPECT_EQ(run.code, 2) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(run.err.contains("usage: kivo-tool jacket")) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
    }

    // Not a picture, and a picture that is not there: one line naming it, no PDF.
    const QString notPicture = dir.filePath(QStringLiteral("notes.png"));
    QFile f(notPicture);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("this is not a picture");
    f.close();
    for (const QString &bad : {notPicture, dir.filePath(QStringLiteral("missing.png"))}) {
        const TToolProcessRun run = runToolProcess({QStringLiteral("jacket"), bad, QStringLiteral("-o"), pdf});
        EXPECT_EQ(run.code, 1);
        const QList<QByteArray> lines = run.err.trimmed().split('\n');
        ASSERT_EQ(lines.size(), 1) << run.err.toStdString();
        EXPECT_TRUE(lines[0].startsWith("kivo-tool: " + QDir::toNativeSeparators(bad).toUtf8() + ": "))
            << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
    }

    // The offset at its ends is taken.
    for (const char *offset : {"-128", "128"}) {
        const TToolProcessRun run = runToolProcess({QStringLiteral("jacket"), picture, QStringLiteral("--offset"),
                                  QLatin1String(offset), QStringLiteral("-o"), pdf});
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        EXPECT_TRUE(QFile::exists(pdf));
    }
}
