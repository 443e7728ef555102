// The robot's path on a mat picture: a line through the squares in order, a
// dot per pause, an arrowhead the way the robot ends up facing, a cross where
// it hit something, and nothing outside the mat.
#include "kvmat.h"
#include "pathpicture.h"
#include "printpicture.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

bool isInk(QRgb p, const QColor &ink)
{
    return std::abs(qRed(p) - ink.red()) < 40 && std::abs(qGreen(p) - ink.green()) < 40
           && std::abs(qBlue(p) - ink.blue()) < 40;
}

// 3 x 3 squares of 100 pixels: the centre of (col, row) is at
// (50 + 100 col, 250 - 100 row).
QImage white()
{
    QImage picture(300, 300, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    return picture;
}

TRobotPath path(std::vector<TSquarePos> squares, int endHeading)
{
    TRobotPath p;
    p.Cols = 3;
    p.Rows = 3;
    p.Squares = std::move(squares);
    p.EndHeading = endHeading;
    return p;
}

} // namespace

TEST(PathPicture, JoinsTheSquaresInOrderAndPointsTheWayTheRobotEnds)
{
    TRobotPath p = path({{0, 0}, {0, 1}, {1, 1}}, 0);
    p.Pauses.push_back({0, 1});
    QImage picture = white();
    DrawRobotPath(picture, p);

    EXPECT_TRUE(isInk(picture.pixel(50, 200), PathColour)) << "between A1 and A2";
    EXPECT_TRUE(isInk(picture.pixel(100, 150), PathColour)) << "between A2 and B2";
    EXPECT_TRUE(isInk(picture.pixel(170, 150), PathColour)) << "the arrowhead right of B2";
    EXPECT_TRUE(isInk(picture.pixel(60, 150), PathColour)) << "the pause dot on A2";
    EXPECT_EQ(picture.pixel(250, 50), qRgb(255, 255, 255)) << "C3 is not on the way";
    EXPECT_EQ(picture.pixel(150, 250), qRgb(255, 255, 255)) << "B1 is not on the way";

    // The same path ending up the picture puts its arrowhead above B2 instead.
    QImage up = white();
    p.EndHeading = 90;
    DrawRobotPath(up, p);
    EXPECT_TRUE(isInk(up.pixel(150, 128), PathColour));
    EXPECT_FALSE(isInk(up.pixel(170, 150), PathColour));
}

TEST(PathPicture, AHitIsACrossHalfWayIntoTheSquareItRanInto)
{
    TRobotPath p = path({{0, 0}}, 90);
    p.Hit = TRobotPath::THit{{0, 0}, {0, 1}, 0};
    QImage picture = white();
    DrawRobotPath(picture, p);
    EXPECT_TRUE(isInk(picture.pixel(50, 200), PathHitColour));
    EXPECT_TRUE(isInk(picture.pixel(40, 190), PathHitColour)) << "an arm of the cross";
    EXPECT_FALSE(isInk(picture.pixel(50, 130), PathColour)) << "no arrowhead beyond the hit";
}

TEST(PathPicture, StaysInsideTheMatWhenTheRobotLeavesIt)
{
    QImage sheet(500, 500, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    {
        QPainter painter(&sheet);
        DrawRobotPath(painter, path({{0, 0}, {-1, 0}, {-2, 0}}, 180), QRectF(100, 100, 300, 300));
    }
    EXPECT_TRUE(isInk(sheet.pixel(105, 350), PathColour)) << "the line runs to the mat's edge";
    for (int x = 0; x < 99; ++x)
        ASSERT_EQ(sheet.pixel(x, 350), qRgb(255, 255, 255)) << x;
}

TEST(PathPicture, ThePrintedMatDrawsThePathUnderTheRobot)
{
    TKVMat mat;
    mat.Cols = 3;
    mat.Rows = 3;
    mat.HomePos = TVector4f(-7, 0, 7, 1); // A1
    mat.HomeHeading = 90;
    QImage robot(40, 40, QImage::Format_ARGB32);
    robot.fill(qRgb(0, 0, 255));
    const TRobotPath p = path({{0, 0}, {0, 1}, {0, 2}}, 90);
    const QImage printed = MakePrintPicture(mat, white(), robot, &p);
    EXPECT_EQ(printed.pixel(50, 250), qRgb(0, 0, 255)) << "the robot on its home";
    EXPECT_TRUE(isInk(printed.pixel(50, 150), PathColour));
    EXPECT_FALSE(isInk(MakePrintPicture(mat, white(), robot).pixel(50, 150), PathColour))
        << "no path unless asked for";
}
