#include "activity.h"
#include "kvmat.h"
#include "printpages.h"
#include "printpicture.h"
#include "square.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QRgb Paper = qRgb(255, 255, 255);
const QRgb GridRed = qRgb(255, 0, 0);
const QRgb Nose = qRgb(0, 0, 255);
const QRgb Tail = qRgb(0, 255, 0);

// A 5 x 4 mat whose picture is 640 x 512 white pixels, its grid red, its
// home on A1 facing up.
struct TPrintMat
{
    TKVMat mat;
    QImage picture{640, 512, QImage::Format_ARGB32};
    TPrintMat()
    {
        mat.Cols = 5;
        mat.Rows = 4;
        mat.ShowGrid = true;
        mat.GridColor = TVector4f(1, 0, 0, 1);
        mat.HomePos = TVector4f(-14, 0, 10.5f, 1); // centre of A1
        mat.HomeHeading = 90;
        picture.fill(Paper);
    }
};

// The robot seen from above facing the top edge: its front half blue, its
// back half green, transparent around it.
QImage robotTop()
{
    QImage r(20, 30, QImage::Format_ARGB32);
    r.fill(Qt::transparent);
    for (int y = 2; y < 28; ++y)
        for (int x = 2; x < 18; ++x)
            r.setPixel(x, y, y < 15 ? Nose : Tail);
    return r;
}

} // namespace

TEST(PrintPicture, GridLinesOfA5By4MatOf640By512)
{
    TPrintMat m;
    m.mat.HomePos = TVector4f(0, 0, 0, 1);
    const QImage b = MakePrintPicture(m.mat, m.picture, QImage());
    ASSERT_EQ(b.size(), QSize(640, 512));
    const std::vector<int> columns{0, 128, 256, 384, 512, 639};
    const std::vector<int> rows{0, 128, 256, 384, 511};
    for (int x = 0; x < 640; ++x) {
        const bool line = std::find(columns.begin(), columns.end(), x) != columns.end();
        // Row 50 lies on no horizontal line.
        EXPECT_EQ(b.pixel(x, 50), line ? GridRed : Paper) << "x " << x;
    }
    for (int y = 0; y < 512; ++y) {
        const bool line = std::find(rows.begin(), rows.end(), y) != rows.end();
        EXPECT_EQ(b.pixel(50, y), line ? GridRed : Paper) << "y " << y;
    }

    m.mat.ShowGrid = false;
    const QImage plain = MakePrintPicture(m.mat, m.picture, QImage());
    EXPECT_EQ(plain.pixel(0, 50), Paper);
    EXPECT_EQ(plain.pixel(639, 50), Paper);
}

TEST(PrintPicture, RobotStandsOnItsHomeTurnedToItsHeading)
{
    const struct
    {
        int heading;
        QPoint nose, tail; // offsets from the centre that must show each half
    } cases[] = {
        {90, {0, -8}, {0, 8}},
        {0, {8, 0}, {-8, 0}},
        {180, {-8, 0}, {8, 0}},
        {270, {0, 8}, {0, -8}},
    };
    for (const auto &c : cases) {
        TPrintMat m;
        m.mat.ShowGrid = false;
        m.mat.HomeHeading = c.heading;
        const QImage b = MakePrintPicture(m.mat, m.picture, robotTop());
        const QPoint centre(64, 448); // the middle of A1, the bottom-left square
        EXPECT_EQ(PrintRobotCentre(m.mat, 640, 512), centre);
        EXPECT_EQ(b.pixel(centre + c.nose), Nose) << "heading " << c.heading;
        EXPECT_EQ(b.pixel(centre + c.tail), Tail) << "heading " << c.heading;
        // The transparent rim leaves the picture as it was.
        EXPECT_EQ(b.pixel(centre + QPoint(16, 16)), Paper);
        EXPECT_EQ(b.pixel(320, 256), Paper);
    }
}

TEST(PrintPicture, ActivityGivesItsMarksAndItsHome)
{
    TPrintMat m;
    m.mat.ShowGrid = false;
    auto activity = std::make_unique<TActivity>();
    activity->Cols = 5;
    activity->Rows = 4;
    activity->HomePos = TVector4f(14, 0, -10.5f, 1); // centre of E4, the top-right square
    activity->HomeHeading = 90;
    TSquare target;
    target.Col = 2;
    target.Row = 1; // C2: picture rows 256 to 383
    target.Task = TaskVisit;
    target.Marker = MarkerSquare;
    target.MarkerColor = TVector4f(1, 0, 0, 1);
    activity->AddSquare(target);
    m.mat.AddActivity(std::move(activity));

    // Without the activity: no marks, the robot at the mat's home.
    const QImage without = MakePrintPicture(m.mat, m.picture, robotTop());
    EXPECT_EQ(without.pixel(64, 440), Nose);
    EXPECT_EQ(without.pixel(576, 56), Paper);
    for (int x = 256; x < 384; ++x)
        ASSERT_EQ(without.pixel(x, 259), Paper);

    m.mat.ActivityIndex = 0;
    const QImage with = MakePrintPicture(m.mat, m.picture, robotTop());
    EXPECT_EQ(with.pixel(64, 440), Paper);
    EXPECT_EQ(with.pixel(576, 56), Nose);
    // The square frame is drawn inside C2, nothing of it outside.
    int marked = 0;
    for (int y = 256; y < 384; ++y)
        for (int x = 256; x < 384; ++x)
            marked += with.pixel(x, y) != Paper;
    EXPECT_GT(marked, 200);
    for (int x = 0; x < 640; ++x) {
        if (x < 256 || x >= 384) {
            ASSERT_EQ(with.pixel(x, 300), Paper) << x;
        }
    }
}

TEST(PrintPicture, MissingFileGivesNoPictureAndABrokenOneSaysWhy)
{
    TPrintMat m;
    QTemporaryDir dir;
    QString error;
    EXPECT_TRUE(MakePrintPicture(m.mat, dir.filePath("none.png"), robotTop(), &error).isNull());
    EXPECT_TRUE(error.isEmpty());

    const QString broken = dir.filePath("broken.png");
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\x89PNG\r\n\x1a\n not really");
    f.close();
    EXPECT_TRUE(MakePrintPicture(m.mat, broken, robotTop(), &error).isNull());
    EXPECT_FALSE(error.isEmpty());

    const QString good = dir.filePath("good.png");
    ASSERT_TRUE(m.picture.save(good));
    EXPECT_EQ(MakePrintPicture(m.mat, good, robotTop()).size(), QSize(640, 512));
}

TEST(PrintPages, PictureTakesThePageLessTheWidestUnprintableStrip)
{
    // A4 at 100 dots per inch with uneven unprintable edges.
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                             QMarginsF(10, 20, 5, 30), QPageLayout::Point);
    const int res = 100;
    const QRect full = layout.fullRectPixels(res);
    const QRect area = PicturePrintableArea(layout, res);
    // 30 points at 100 dpi: the widest strip, on every side, measured from
    // the paper's edge while the painter starts at the printable corner.
    const int m = layout.paintRectPixels(res).left() - full.left();
    EXPECT_EQ(area.width(), full.width() - 2 * 42);
    EXPECT_EQ(area.height(), full.height() - 2 * 42);
    EXPECT_EQ(area.left(), 42 - m);

    // A wide picture fills the width and is centred up and down; a tall one
    // the other way round.
    EXPECT_EQ(FitPictureRect(QSize(200, 100), QRect(0, 0, 400, 400)), QRect(0, 100, 400, 200));
    EXPECT_EQ(FitPictureRect(QSize(100, 200), QRect(10, 10, 400, 400)), QRect(110, 10, 200, 400));
    EXPECT_TRUE(FitPictureRect(QSize(), QRect(0, 0, 40, 40)).isEmpty());
}

TEST(PrintPages, CommandPageTemplateGetsBodyAndTitle)
{
    const QString page = CommandPageHtml(
        QStringLiteral("<html><head><title>Kivo</title></head>\n<BODY class=\"x\">\nold\n</body></html>"),
        QStringLiteral("<h1>Race</h1>"), QStringLiteral("Sam & Lee"));
    EXPECT_EQ(page, QStringLiteral("<html><head><title>Sam &amp; Lee</title></head>\n<BODY "
                                   "class=\"x\"><h1>Race</h1></body></html>"));
    EXPECT_TRUE(CommandPageHtml(QString(), QStringLiteral("<p>x</p>"), QString()).contains("<body><p>x</p></body>"));
    // The mat's picture starts a line of its own under the heading.
    EXPECT_TRUE(CommandPageHtml(QString(), QStringLiteral("<h1>Race</h1><img src=\"m.png\">"), QString())
                    .contains("<h1>Race</h1><p><img src=\"m.png\">"));
}

TEST(PrintPages, BandsThatDoNotDivideThePictureStillPrintItsLastRows)
{
    // 37 rows in 10 bands: the bands cannot all be equal, and the rows left
    // over at the bottom must still reach the paper.
    QImage picture(12, 37, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(y * 6, 255 - y * 6, x * 20));
    for (const int bands : {10, 4, 37}) {
        QImage paper(picture.size(), QImage::Format_ARGB32);
        paper.fill(Paper);
        QList<int> told;
        {
            QPainter painter(&paper);
            EXPECT_TRUE(DrawPictureInBands(painter, picture, paper.rect(),
                                           [&](int percent) {
                                               told << percent;
                                               return true;
                                           },
                                           bands));
        }
        EXPECT_EQ(told.size(), bands);
        EXPECT_EQ(told.value(told.size() - 1), 100);
        for (int y = 0; y < picture.height(); ++y)
            ASSERT_EQ(paper.pixel(5, y), picture.pixel(5, y)) << "row " << y << " of " << bands << " bands";
    }
}
