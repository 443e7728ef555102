/*
 * Exercises the shell drawing both through TShellDrawing, which holds the picture, the undo copies
 * and the last stroke point, and through the free functions that paint on a plain QImage. In these
 * tests the caller pushes an undo copy before a stroke or a clear, and BeginStroke sets the point
 * from which StrokeTo goes on. Strokes and fills are repeated by turning their points round the
 * centre at (128, 128), and a symmetry of 0 gives a single one.
 */
#include "shellpaint.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Red = qRgb(255, 0, 0);

QImage whitePicture(int size = ShellDrawingSize)
{
    QImage p(size, size, QImage::Format_ARGB32);
    p.fill(White);
    return p;
}

// The point `radius` pixels from the centre at `degrees` (clockwise on screen from the right).
QPoint polar(double radius, double degrees)
{
    // Screen y grows downwards, which is why positive angles turn clockwise. Rounding moves the
    // point by up to half a pixel on each axis, so checks need some distance from edges.
    const double a = degrees * M_PI / 180.0;
    return QPoint(int(std::lround(128 + radius * std::cos(a))), int(std::lround(128 + radius * std::sin(a))));
}

bool isDark(const QImage &p, QPoint at)
{
    // The threshold leaves room for grey pixels along a stroke's edge, so only well covered ones
    // count as dark.
    return qGray(p.pixel(at)) < 100;
}

} // namespace

TEST(ShellUndo, TheFiftyFirstChangeDropsTheOldestCopy)
{
    TShellDrawing drawing;
    // Each copy is taken before its change: the first holds the white start, the second the colour
    // of i = 0, the last that of i = 49. The 51st push drops the white one, so 50 undos end at
    // QColor(0, 0, 0). Clear must not push a copy itself, or the undos would end at a later
    // colour.
    for (int i = 0; i < 51; ++i) {
        drawing.PushUndo();
        drawing.Clear(QColor(i, 0, 0));
    }
    EXPECT_EQ(drawing.UndoCount(), ShellUndoLimit);
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(drawing.Undo()) << i;
    // Back to the picture after the first change, not to the white start.
    EXPECT_EQ(drawing.Picture().pixel(5, 5), qRgb(0, 0, 0));
    EXPECT_FALSE(drawing.Undo());
    EXPECT_FALSE(drawing.CanUndo());
}

TEST(ShellUndo, UndoAfterAClearBringsBackThePictureBeforeIt)
{
    TShellDrawing drawing;
    drawing.PushUndo();
    drawing.BeginStroke(QPointF(20, 20));
    ASSERT_TRUE(drawing.StrokeTo(QPointF(200, 200), Qt::black, 4, 0));
    // copy() gives the expected picture pixels of its own, apart from those the drawing goes on
    // changing.
    const QImage painted = drawing.Picture().copy();
    drawing.PushUndo();
    drawing.Clear(Qt::white);
    EXPECT_FALSE(drawing.HasContent());
    ASSERT_TRUE(drawing.Undo());
    EXPECT_EQ(drawing.Picture(), painted);
}

TEST(ShellUndo, UndoAfterAStretchedPictureSkipsThePictureUnderIt)
{
    TShellDrawing drawing;
    drawing.PushUndo();
    drawing.Clear(Qt::red); // the picture that was there before the child's own picture
    QImage own(40, 30, QImage::Format_ARGB32);
    own.fill(qRgb(0, 0, 255));
    drawing.DrawStretched(own);
    // The 40 x 30 picture has to reach the last corner, so it is stretched to the square without
    // keeping its proportions.
    EXPECT_EQ(drawing.Picture().pixel(255, 255), qRgb(0, 0, 255));
    // The only copy pushed here is the white start; a copy of the red picture left by
    // DrawStretched would come back first.
    ASSERT_TRUE(drawing.Undo());
    EXPECT_EQ(drawing.Picture().pixel(128, 128), White);
}

TEST(ShellStroke, SymmetrySixDrawsSixStrokesSixtyDegreesApart)
{
    QImage p = whitePicture();
    DrawSymmetricStroke(p, polar(30, 0), polar(50, 0), Qt::black, 3, 6);
    for (int k = 0; k < 6; ++k) {
        EXPECT_TRUE(isDark(p, polar(40, 60.0 * k))) << "stroke " << k;
        // Halfway between two strokes the point is 40 * sin(30°) = 20 pixels from either, far
        // outside a pen 3 wide.
        EXPECT_FALSE(isDark(p, polar(40, 60.0 * k + 30))) << "between " << k;
    }
    // Nothing beyond the stroke's ends.
    EXPECT_FALSE(isDark(p, polar(60, 0)));
    EXPECT_FALSE(isDark(p, polar(20, 120)));
}

TEST(ShellStroke, ShortMovesDrawNothingAndTheNextLongerOneStartsFromTheLastPoint)
{
    TShellDrawing drawing;
    drawing.BeginStroke(QPointF(100, 100));
    const QImage before = drawing.Picture().copy();
    EXPECT_FALSE(drawing.StrokeTo(QPointF(102, 100), Qt::black, 2, 0)); // exactly 2 pixels
    EXPECT_FALSE(drawing.StrokeTo(QPointF(101, 101), Qt::black, 2, 0));
    EXPECT_EQ(drawing.Picture(), before);
    // Refused moves leave the last point alone, so slow movement adds up until it is more than 2
    // pixels away and no part of the line is lost.
    EXPECT_EQ(drawing.LastPoint(), QPointF(100, 100));
    EXPECT_TRUE(drawing.StrokeTo(QPointF(110, 100), Qt::black, 2, 0));
    EXPECT_TRUE(isDark(drawing.Picture(), QPoint(101, 100)));
    EXPECT_TRUE(isDark(drawing.Picture(), QPoint(109, 100)));
    EXPECT_FALSE(isDark(drawing.Picture(), QPoint(114, 100)));
    EXPECT_EQ(drawing.LastPoint(), QPointF(110, 100));
}

TEST(ShellStroke, WideStrokesHaveRoundCaps)
{
    QImage p = whitePicture();
    DrawSymmetricStroke(p, QPointF(100, 100), QPointF(150, 100), Qt::black, 20, 0);
    // A round cap reaches 10 pixels beyond the end on the line, less at its corners.
    EXPECT_TRUE(isDark(p, QPoint(92, 100)));
    // This point is 8 pixels out and 8 up from the end, about 11.3 away and so beyond the radius
    // of 10; a square cap would cover it.
    EXPECT_FALSE(isDark(p, QPoint(92, 92)));
    EXPECT_TRUE(isDark(p, QPoint(100, 92)));
}

TEST(ShellFill, FillsTheFourConnectedRegionOfTheSameRgbOnly)
{
    QImage p = whitePicture(8);
    // A diagonal of black pixels: 4-connected filling cannot cross it.
    for (int i = 0; i < 8; ++i)
        p.setPixel(i, 7 - i, Black);
    p.setPixel(0, 0, qRgba(255, 255, 255, 10)); // the same red, green and blue
    const int filled = SeedFill(p, QPoint(1, 1), Red);
    // The diagonal takes 8 of the 64 pixels and leaves 28 on each side. The count includes the
    // nearly transparent corner, because the fill compares colour without alpha.
    EXPECT_EQ(filled, 28);
    EXPECT_EQ(p.pixel(0, 0), Red);
    EXPECT_EQ(p.pixel(7, 7), White);
    EXPECT_EQ(p.pixel(3, 4), Black);
    EXPECT_EQ(SeedFill(p, QPoint(8, 0), Red), 0);
    // Filling with the colour already there changes nothing and ends.
    EXPECT_EQ(SeedFill(p, QPoint(7, 7), White), 28);
}

TEST(ShellFill, RepeatsAtTheTurnedPoints)
{
    // Six wedges round the centre, parted by spokes at 30 + 60k degrees.
    QImage base = whitePicture();
    {
        QPainter painter(&base);
        painter.setPen(QPen(Qt::black, 3));
        // The spokes run to radius 400, past the corners at about 181, so the wedges are closed
        // off by the picture's edge and no fill leaks round a spoke's end.
        for (int k = 0; k < 6; ++k)
            painter.drawLine(QPointF(128, 128), polar(400, 30 + 60.0 * k));
    }
    const struct
    {
        int symmetry;
        int wedgesFilled; // every (6 / filled)-th wedge from the first
    } cases[] = {{6, 6}, {3, 3}, {2, 2}, {1, 1}, {0, 1}};
    for (const auto &c : cases) {
        QImage p = base.copy();
        SymmetricFill(p, polar(60, 0), Red, c.symmetry);
        // Symmetry 3 turns by 120 degrees, two wedges at a time, so wedges 0, 2 and 4 are filled
        // and 1, 3 and 5 must stay as they were.
        const int every = 6 / c.wedgesFilled;
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(p.pixel(polar(60, 60.0 * k)) == Red, k % every == 0)
                << "symmetry " << c.symmetry << ", wedge " << k;
    }
}

TEST(ShellFill, TurnedPointsOnTheEdgeOrOutsideAreLeftOut)
{
    // The point (128, 0) turned by 180 degrees lands on (128, 256): outside.
    QImage p = whitePicture();
    // Black is not part of the white region, so this pixel could only turn red if the outside
    // point were pulled back to row 255 and filled from there.
    p.setPixel(128, 255, Black);
    SymmetricFill(p, QPointF(128, 0), Red, 2);
    EXPECT_EQ(p.pixel(128, 255), Black);
    EXPECT_EQ(p.pixel(5, 5), Red);
}

TEST(ShellFill, RoundsHalvesToEven)
{
    const struct
    {
        double value;
        int rounded;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-0.5, 0}, {0.4999, 0}, {127.5, 128}, {128.5, 128}, {7.51, 8}};
    for (const auto &c : cases)
        EXPECT_EQ(RoundHalfToEven(c.value), c.rounded) << c.value;
}

TEST(ShellContent, AnyPixelOfTheAreaUnlikeTheFirstIsContent)
{
    QImage p = whitePicture();
    EXPECT_FALSE(DrawingHasContent(p));
    p.fill(qRgb(12, 200, 7)); // cleared to one colour
    EXPECT_FALSE(DrawingHasContent(p));
    p.setPixel(255, 255, White);
    EXPECT_TRUE(DrawingHasContent(p));

    // Only the area counts in a larger picture; a smaller one is read whole.
    QImage large = whitePicture(300);
    large.setPixel(280, 10, Black);
    EXPECT_FALSE(DrawingHasContent(large));
    QImage small = whitePicture(10);
    EXPECT_FALSE(DrawingHasContent(small));
    // Only the alpha differs from the first pixel, and that is enough here, unlike in SeedFill.
    small.setPixel(9, 9, qRgba(255, 255, 255, 0));
    EXPECT_TRUE(DrawingHasContent(small));
}

TEST(ShellTile, LaysTheShrunkPictureNTimesN)
{
    QImage p = whitePicture();
    {
        QPainter painter(&p);
        painter.fillRect(0, 0, 128, 256, Qt::red);
        painter.fillRect(128, 0, 128, 256, Qt::blue);
    }
    for (int n : {2, 4, 8}) {
        const QImage tiled = TilePicture(p, n);
        ASSERT_EQ(tiled.size(), p.size());
        const int size = ShellDrawingSize / n;
        for (int k = 0; k < n * n; ++k) {
            const int x0 = size * (k % n);
            const int y0 = size * (k / n);
            // Samples lie an eighth of a tile in from its sides, 4 pixels for n = 8, away from the
            // blended colours where red meets blue.
            const QRgb left = tiled.pixel(x0 + size / 8, y0 + size / 2);
            const QRgb right = tiled.pixel(x0 + size - 1 - size / 8, y0 + size / 2);
            EXPECT_GT(qRed(left), 200) << n << ": tile " << k;
            EXPECT_LT(qBlue(left), 60) << n << ": tile " << k;
            EXPECT_GT(qBlue(right), 200) << n << ": tile " << k;
        }
    }
    TShellDrawing drawing;
    drawing.SetPicture(p);
    drawing.Tile(2);
    // SetPicture and Tile together leave one undo copy, although the caller pushed none.
    EXPECT_EQ(drawing.UndoCount(), 1);
}
