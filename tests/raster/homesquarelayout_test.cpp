#include "activity.h"
#include "homesquarelayout.h"

#include <gtest/gtest.h>

TEST(HomeSquareLayout, PictureFittedTo440AndCutToWholeSquares)
{
    const struct
    {
        QSize picture;
        int cols, rows;
        QSize shown;
    } cases[] = {
        {{640, 384}, 5, 3, {440, 264}},  // already whole squares of 88
        {{1000, 700}, 4, 4, {440, 308}}, // squares 110 x 77
        {{700, 1000}, 4, 4, {308, 440}}, // narrower than high: height 440
        {{1000, 700}, 3, 3, {438, 306}}, // cut down to multiples of 3
        {{1000, 1000}, 7, 7, {434, 434}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(HomePictureSize(c.picture, c.cols, c.rows), c.shown)
            << c.picture.width() << "x" << c.picture.height();
    }
    EXPECT_EQ(HomePictureRect(QSize(1000, 700), 4, 4, QSize(497, 491)), QRect(28, 91, 440, 308));
    EXPECT_TRUE(HomePictureSize(QSize(), 4, 4).isEmpty());
    EXPECT_TRUE(HomePictureSize(QSize(100, 100), 0, 4).isEmpty());
}

TEST(HomeSquareLayout, CellsCountRowsFromTheBottom)
{
    const TSquareArray cells = HomeSquareCells(QSize(440, 308), 4, 4, nullptr);
    ASSERT_EQ(cells.size(), 16u);
    const SquareMarkInfo &a1 = cells[0]; // bottom-left
    EXPECT_EQ(QRect(a1.Left, a1.Top, a1.Right - a1.Left, a1.Bottom - a1.Top),
              QRect(0, 231, 110, 77));
    const SquareMarkInfo &d4 = cells[15]; // top-right
    EXPECT_EQ(d4.Left, 330);
    EXPECT_EQ(d4.Top, 0);
    EXPECT_EQ(d4.Right, 440);
    EXPECT_EQ(d4.Bottom, 77);
    // Left and top edges belong to the cell, right and bottom to the next.
    EXPECT_EQ(HomeCellAt(cells, QPoint(0, 307)), 0);
    EXPECT_EQ(HomeCellAt(cells, QPoint(110, 307)), 1);
    EXPECT_EQ(HomeCellAt(cells, QPoint(109, 230)), 4);
    EXPECT_EQ(HomeCellAt(cells, QPoint(440, 0)), -1);
    EXPECT_EQ(HomeCellAt(cells, QPoint(-1, 10)), -1);
}

TEST(HomeSquareLayout, TargetSquaresAreMarkedWithTheirMarks)
{
    TActivity activity;
    activity.Cols = 3;
    activity.Rows = 2;
    TSquare square;
    square.Col = 1;
    square.Row = 0;
    square.Task = TaskPause;
    square.Marker = MarkerCross;
    square.MarkerColor = TVector4f(0.0f, 0.0f, 1.0f, 1.0f);
    activity.AddSquare(square);
    square.Col = 7; // off the grid: no cell
    activity.AddSquare(square);
    const TSquareArray cells = HomeSquareCells(QSize(300, 200), 3, 2, &activity);
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_TRUE(cells[1].Selected);
    EXPECT_EQ(cells[1].Task, TaskPause);
    EXPECT_EQ(cells[1].Marker, MarkerCross);
    EXPECT_EQ(cells[1].Color, 0xFF0000u); // blue, red in the lowest byte
    int marked = 0;
    for (const auto &c : cells)
        marked += c.Selected ? 1 : 0;
    EXPECT_EQ(marked, 1);

    // Drawn: double red frame, the blue cross inside, black frames elsewhere.
    QImage image(300, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    PaintHomeOverlay(image, cells, -1, QImage(), 90);
    EXPECT_EQ(image.pixel(100, 150), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(101, 151), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(0, 150), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(1, 150), qRgb(255, 255, 255));
    // Centre of the cross, shrunk from a board tile: blue within the
    // resampler's rounding.
    const QColor centre = image.pixelColor(150, 150);
    EXPECT_LT(centre.red(), 16);
    EXPECT_LT(centre.green(), 16);
    EXPECT_GT(centre.blue(), 239);
}

TEST(HomeSquareLayout, RobotTurnsWithTheHeading)
{
    // A 6 x 8 robot facing up with its nose marked red at the top.
    QImage robot(6, 8, QImage::Format_ARGB32);
    robot.fill(Qt::transparent);
    robot.setPixel(2, 0, qRgb(255, 0, 0));
    const struct
    {
        int heading;
        QSize size;
        QPoint nose;
    } cases[] = {
        {90, {6, 8}, {2, 0}},
        {0, {8, 6}, {7, 2}},   // quarter turn clockwise: nose on the right
        {270, {6, 8}, {3, 7}}, // half turn: nose at the bottom
        {180, {8, 6}, {0, 3}}, // quarter turn anticlockwise: nose on the left
    };
    for (const auto &c : cases) {
        const QImage turned = TurnRobotPicture(robot, c.heading);
        ASSERT_EQ(turned.size(), c.size) << c.heading;
        EXPECT_EQ(turned.pixel(c.nose), qRgb(255, 0, 0)) << c.heading;
    }
    SquareMarkInfo cell;
    cell.Left = 110;
    cell.Top = 231;
    cell.Right = 220;
    cell.Bottom = 308;
    EXPECT_EQ(HomeRobotRect(cell, 90), QRect(132, 228, 66, 82)); // 66 x nearest(82.5)
    EXPECT_EQ(HomeRobotRect(cell, 0), QRect(124, 236, 82, 66));
}

TEST(HomeSquareLayout, RotateButtonsGoRoundTheFourHeadings)
{
    int h = 90;
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i)
        seen.push_back(h = RotateHeadingClockwise(h));
    EXPECT_EQ(seen, (std::vector<int>{0, 270, 180, 90}));
    seen.clear();
    for (int i = 0; i < 4; ++i)
        seen.push_back(h = RotateHeadingAnticlockwise(h));
    EXPECT_EQ(seen, (std::vector<int>{180, 270, 0, 90}));
    EXPECT_EQ(RotateHeadingClockwise(-90), 270);
    EXPECT_EQ(RotateHeadingAnticlockwise(360), 0);
}

TEST(HomeSquareLayout, MarksInSmallCellsLookAsOnTheBoard)
{
    // In a 44-pixel cell (a 10-square mat) every mark still shows, at the
    // places a board tile has it.
    const struct
    {
        quint8 marker;
        QPoint inside; // a point of the mark, in cell pixels
    } cases[] = {{MarkerSquare, {1, 22}}, {MarkerCircle, {22, 2}}, {MarkerCross, {22, 22}},
                 {MarkerTick, {18, 28}}};
    for (const auto &c : cases) {
        QImage image(100, 100, QImage::Format_ARGB32);
        image.fill(Qt::white);
        SquareMarkInfo cell;
        cell.Left = 50;
        cell.Top = 10;
        cell.Right = 94;
        cell.Bottom = 54;
        cell.Selected = true;
        cell.Marker = c.marker;
        cell.Color = 0xFF0000; // blue
        DrawCellMark(image, cell);
        const QColor seen = image.pixelColor(cell.Left + c.inside.x(), cell.Top + c.inside.y());
        EXPECT_GT(seen.blue(), 200) << int(c.marker);
        EXPECT_LT(seen.red(), 120) << int(c.marker);
        // Nothing outside the cell.
        EXPECT_EQ(image.pixel(cell.Left - 1, cell.Top + 22), qRgb(255, 255, 255)) << int(c.marker);
    }
}
