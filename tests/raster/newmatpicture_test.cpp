/*
 * Checks how a grid of squares is laid over a picture and how the part under it becomes a mat.
 * FitNewMatGrid works out the scales and the centred offset, DragNewMatGrid changes that offset,
 * and NewMatGridLines, NewMatSourceRect and MakeMatPicture read the same fit. Offsets and grid
 * sizes are in view pixels, whereas the source rectangle is in picture pixels. The last tests
 * cover the checkerboard and the reduced preview.
 */
#include "newmatpicture.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Four horizontal bands of 125 pixels: red, green, blue, yellow.
QImage bands500()
{
    QImage image(500, 500, QImage::Format_ARGB32);
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0)};
    // y / 125 runs from 0 to 3 over the 500 rows, so it stays inside the four colours.
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 500; ++x)
            image.setPixel(x, y, colours[y / 125]);
    return image;
}

} // namespace

TEST(NewMatFit, SquarePictureUnderWideGridMovesOnlyVertically)
{
    // View 420 high: the 5-square side is 400 pixels, so 80 per square.
    const TNewMatFit fit = FitNewMatGrid(420, 5, 3, QSize(500, 500));
    // The scale is view pixels per mat pixel: 5 squares of 128 make 640, shown on 400, so a square
    // takes 128 * 0.625 = 80.
    EXPECT_DOUBLE_EQ(fit.GridScale, 400.0 / 640.0);
    EXPECT_EQ(fit.GridWidth, 400);
    EXPECT_EQ(fit.GridHeight, 240);
    EXPECT_DOUBLE_EQ(fit.PictureScale, 0.8); // the picture's width matches the grid's
    EXPECT_EQ(fit.OffsetX, 0);
    EXPECT_EQ(fit.OffsetY, 80); // centred: (400 - 240) / 2
    EXPECT_EQ(fit.MaxOffsetY, 160);
    EXPECT_FALSE(fit.movesHorizontally());
    EXPECT_TRUE(fit.movesVertically());
    EXPECT_EQ(fit.displayedPictureSize(QSize(500, 500)), QSize(400, 400));
}

TEST(NewMatFit, TallGridOnWidePictureMovesOnlyHorizontally)
{
    const TNewMatFit fit = FitNewMatGrid(420, 2, 4, QSize(800, 400));
    EXPECT_EQ(fit.GridWidth, 200);
    EXPECT_EQ(fit.GridHeight, 400);
    EXPECT_DOUBLE_EQ(fit.PictureScale, 1.0); // height decides: 400 / 400
    // The longer side has 4 squares on 400 pixels, so a square is 100 and the grid 200 wide. The
    // picture is shown 800 wide, which leaves 600 to move in, and half of that centres the grid.
    EXPECT_EQ(fit.OffsetX, 300);
    EXPECT_EQ(fit.OffsetY, 0);
    EXPECT_TRUE(fit.movesHorizontally());
    EXPECT_FALSE(fit.movesVertically());
}

TEST(NewMatFit, PictureOfTheGridsProportionsBecomesTheWholeMat)
{
    // This is 5:3 like the grid: at 400 / 1280 = 0.3125 the height becomes 768 * 0.3125 = 240,
    // exactly the grid's, so neither axis has room to move.
    const QSize picture(1280, 768);
    const TNewMatFit fit = FitNewMatGrid(420, 5, 3, picture);
    EXPECT_EQ(fit.MovableAxes, 0u);
    EXPECT_EQ(fit.OffsetX, 0);
    EXPECT_EQ(fit.OffsetY, 0);
    EXPECT_EQ(NewMatSourceRect(fit, picture), QRect(0, 0, 1280, 768));
}

TEST(NewMatFit, WithoutPictureOnlyTheGridIsSized)
{
    const TNewMatFit fit = FitNewMatGrid(420, 10, 2, QSize());
    EXPECT_EQ(fit.GridWidth, 400);
    EXPECT_EQ(fit.GridHeight, 80);
    EXPECT_EQ(fit.MovableAxes, 0u);
    EXPECT_TRUE(fit.displayedPictureSize(QSize()).isEmpty());
}

TEST(NewMatFit, DragStepPastTheEdgeIsIgnoredNotClamped)
{
    TNewMatFit fit = FitNewMatGrid(420, 5, 3, QSize(500, 500));
    // The arguments are steps added to the current offset, not positions, so each call here
    // depends on the ones before it. The result tells whether the grid moved.
    EXPECT_FALSE(DragNewMatGrid(fit, 0, 100)); // 180 > 160: stays at 80
    EXPECT_EQ(fit.OffsetY, 80);
    EXPECT_TRUE(DragNewMatGrid(fit, 0, 80)); // exactly the largest offset
    EXPECT_EQ(fit.OffsetY, 160);
    EXPECT_FALSE(DragNewMatGrid(fit, 0, 1));
    EXPECT_TRUE(DragNewMatGrid(fit, 25, -160)); // sideways is locked, up is free
    EXPECT_EQ(fit.OffsetX, 0);
    EXPECT_EQ(fit.OffsetY, 0);
    EXPECT_FALSE(DragNewMatGrid(fit, 0, -1));
    EXPECT_EQ(fit.OffsetY, 0);
}

TEST(NewMatFit, GridLinesFollowTheOffsetAndTheScale)
{
    TNewMatFit fit = FitNewMatGrid(420, 5, 3, QSize(500, 500));
    // The 4 horizontal lines come first, from top to bottom, then the 6 vertical ones. The
    // origin's y of 4 plus the offset of 80 gives 84.
    const std::vector<QLine> lines = NewMatGridLines(fit, QPointF(10.0, 4.0));
    ASSERT_EQ(lines.size(), 4u + 6u);
    EXPECT_EQ(lines[0], QLine(10, 84, 410, 84));   // top edge of the grid
    EXPECT_EQ(lines[3], QLine(10, 324, 410, 324)); // bottom edge, 3 x 80 below
    EXPECT_EQ(lines[4], QLine(10, 84, 10, 324));   // left edge
    EXPECT_EQ(lines[9], QLine(410, 84, 410, 324)); // right edge
}

TEST(MakeMatPicture, Is128PixelsPerSquare)
{
    const QImage picture = bands500();
    const struct
    {
        // With 3 x 7 a square is 400 / 7 view pixels, not a whole number, yet the mat must still
        // be exactly 384 x 896.
        int x, y;
    } grids[] = {{10, 2}, {2, 10}, {5, 5}, {3, 7}};
    for (const auto &g : grids) {
        const TNewMatFit fit = FitNewMatGrid(420, g.x, g.y, picture.size());
        const QImage mat = MakeMatPicture(picture, fit);
        EXPECT_EQ(mat.size(), QSize(g.x * 128, g.y * 128)) << g.x << "x" << g.y;
        EXPECT_FALSE(mat.hasAlphaChannel() && mat.pixel(0, 0) >> 24 != 0xFF);
    }
}

TEST(MakeMatPicture, TakesThePartUnderTheGrid)
{
    const QImage picture = bands500();
    TNewMatFit fit = FitNewMatGrid(420, 5, 3, picture.size());
    // Top of the picture: rows 0..299, red band at the top, blue at the bottom.
    fit.OffsetY = 0;
    // Dividing by the picture scale of 0.8 turns view pixels into picture pixels: the grid's 400 x
    // 240 becomes 500 x 300, and the largest offset of 160 becomes row 200.
    EXPECT_EQ(NewMatSourceRect(fit, picture.size()), QRect(0, 0, 500, 300));
    QImage mat = MakeMatPicture(picture, fit);
    ASSERT_EQ(mat.size(), QSize(640, 384));
    // Rows 2 and 381 keep clear of the border; at 1.28 mat pixels per picture pixel, row 381 comes
    // from about row 298, inside the blue band.
    EXPECT_EQ(mat.pixel(320, 2), qRgb(255, 0, 0));
    EXPECT_EQ(mat.pixel(320, 381), qRgb(0, 0, 255));
    // Bottom of the picture: rows 200..499, green at the top, yellow at the bottom.
    fit.OffsetY = fit.MaxOffsetY;
    EXPECT_EQ(NewMatSourceRect(fit, picture.size()), QRect(0, 200, 500, 300));
    mat = MakeMatPicture(picture, fit);
    EXPECT_EQ(mat.pixel(320, 2), qRgb(0, 255, 0));
    EXPECT_EQ(mat.pixel(320, 381), qRgb(255, 255, 0));
}

TEST(MakeMatPicture, SeeThroughPartsBecomeWhite)
{
    QImage picture(256, 256, QImage::Format_ARGB32);
    // Qt::transparent is black with alpha 0, so merely dropping the alpha would give a black mat
    // instead of a white one.
    picture.fill(Qt::transparent);
    const TNewMatFit fit = FitNewMatGrid(420, 2, 2, picture.size());
    const QImage mat = MakeMatPicture(picture, fit);
    ASSERT_EQ(mat.size(), QSize(256, 256));
    EXPECT_EQ(mat.pixel(100, 100), qRgb(255, 255, 255));
    EXPECT_TRUE(MakeMatPicture(QImage(), fit).isNull());
}

TEST(NewMatDrawing, CheckerboardStartsGreyAtTheTopLeft)
{
    QImage image(40, 30, QImage::Format_ARGB32);
    QPainter p(&image);
    PaintCheckerboard(p, image.rect());
    p.end();
    const QRgb grey = qRgb(176, 176, 176), white = qRgb(255, 255, 255);
    // Cells are 13 pixels wide and high, and a cell is grey when its column and row add up to an
    // even number.
    EXPECT_EQ(image.pixel(0, 0), grey);
    EXPECT_EQ(image.pixel(12, 12), grey);
    EXPECT_EQ(image.pixel(13, 0), white);
    EXPECT_EQ(image.pixel(0, 13), white);
    EXPECT_EQ(image.pixel(13, 13), grey);
    EXPECT_EQ(image.pixel(26, 0), grey);
    EXPECT_EQ(image.pixel(39, 29), white); // cell (3, 2): parities differ
}

TEST(NewMatDrawing, PreviewShrinksLargePicturesOnly)
{
    QImage big(1000, 500, QImage::Format_ARGB32);
    big.fill(Qt::red);
    // The width decides: 1000 to 250 is a quarter, and the height follows in proportion, 500 to
    // 125.
    EXPECT_EQ(PreviewPicture(big, QSize(250, 250)).size(), QSize(250, 125));
    QImage small(100, 80, QImage::Format_ARGB32);
    small.fill(Qt::blue);
    EXPECT_EQ(PreviewPicture(small, QSize(250, 250)).size(), QSize(100, 80));
}
