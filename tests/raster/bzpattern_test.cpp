/*
 * Checks a pattern of shapes that repeat one side around a centre, from the layout of their points
 * to the painted pixels. AddShape selects the new shape, and MoveHandle, SetColor, SetLineWidth
 * and SetSymmetry then act on the selected one, so the tests add or select before they edit.
 * Expected points are worked out here by turning a single point about the centre of a 450 by 450
 * canvas. PaintCanvas draws the editing view with handles and frame, while StampPattern scales the
 * shapes onto a drawing of another size.
 */
#include "bzpattern.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// The points come from sines and cosines, so they are compared within a thousandth of a pixel; k
// names the repeat that failed.
void expectNear(QPointF a, QPointF b, const char *what, int k)
{
    EXPECT_NEAR(a.x(), b.x(), 1e-3) << what << " " << k;
    EXPECT_NEAR(a.y(), b.y(), 1e-3) << what << " " << k;
}

// (x, y) turned by `degrees` about (225, 225).
QPointF turned(QPointF p, double degrees)
{
    // With y growing downwards a positive angle turns clockwise on the image: (427.5, 225) turned
    // by 90 degrees is (225, 427.5).
    const double a = degrees * std::numbers::pi / 180;
    const QPointF d = p - QPointF(225, 225);
    return QPointF(225 + d.x() * std::cos(a) - d.y() * std::sin(a), 225 + d.x() * std::sin(a) + d.y() * std::cos(a));
}

TBzPattern canvasPattern()
{
    TBzPattern pattern;
    // The numbers in the tests follow from this size: the centre is 225 and a new shape's corners
    // lie 0.45 * 450 = 202.5 from it.
    pattern.Size = 450;
    return pattern;
}

} // namespace

TEST(BzPattern, ANewShapeIsARegularPolygonWithItsHandlesAtCornerZeroAndTheFirstSide)
{
    TBzPattern pattern = canvasPattern();
    const TBzInfo *shape = pattern.AddShape(5);
    EXPECT_EQ(pattern.Selected, 0);
    // Each side takes three points, its corner and two control points, and one more closes the
    // outline: 3 * 5 + 1 = 16.
    ASSERT_EQ(shape->Points.size(), 16u);
    EXPECT_EQ(shape->Symmetry, 5);
    EXPECT_FALSE(shape->Filled);
    EXPECT_EQ(shape->LineWidth, 0);
    expectNear(shape->Points[0], QPointF(427.5, 225), "corner", 0);
    // Runs to 5 inclusive, because the closing point 15 is corner 0 turned by the full 360
    // degrees.
    for (int k = 0; k <= 5; ++k) {
        expectNear(shape->Points[std::size_t(3 * k)], turned(QPointF(427.5, 225), 72.0 * k), "corner", k);
        if (k < 5) {
            // Both control points start in the middle of their side, on the line between the
            // corners, so a new shape has straight sides.
            const QPointF mid = (turned(QPointF(427.5, 225), 72.0 * k) + turned(QPointF(427.5, 225), 72.0 * (k + 1))) / 2;
            expectNear(shape->Points[std::size_t(3 * k + 1)], mid, "control", k);
            expectNear(shape->Points[std::size_t(3 * k + 2)], mid, "control", k);
        }
    }
    EXPECT_EQ(shape->VertexBox, QRectF(423.5, 221, 8, 8));
    EXPECT_EQ(shape->ControlBox, QRectF(shape->Points[2] - QPointF(4, 4), QSizeF(8, 8)));

    // Hits strictly inside the boxes only.
    EXPECT_EQ(pattern.HitTest(427.5, 225), 0);
    // 423.5 is the left edge of the vertex box, and an edge does not count as a hit. The results
    // are 0 for the vertex handle, 1 for the control handle and -1 for neither.
    EXPECT_EQ(pattern.HitTest(423.5, 225), -1);
    EXPECT_EQ(pattern.HitTest(shape->Points[2].x() + 3, shape->Points[2].y() - 3), 1);
    EXPECT_EQ(pattern.HitTest(225, 225), -1);
    // With nothing selected the queries must still answer, with the fixed values below, and
    // GetBounds does the same for an index that has no shape.
    pattern.Selected = -1;
    EXPECT_EQ(pattern.HitTest(427.5, 225), -1);
    EXPECT_EQ(pattern.GetSymmetry(), -1);
    EXPECT_EQ(pattern.GetLineWidth(), 1);
    EXPECT_EQ(pattern.GetBounds(3), QRectF(0, 0, 1, 1));
}

TEST(BzPattern, DraggingAHandleMovesEveryRepeatByItsTurn)
{
    TBzPattern pattern = canvasPattern();
    TBzInfo *shape = pattern.AddShape(6);
    const QPointF vertex(300, 180);
    pattern.MoveHandle(vertex.x(), vertex.y(), 0);
    for (int k = 0; k <= 6; ++k)
        expectNear(shape->Points[std::size_t(3 * k)], turned(vertex, 60.0 * k), "corner", k);
    EXPECT_EQ(shape->VertexBox, QRectF(296, 176, 8, 8));

    const QPointF control(260, 300);
    // A copy taken after the corner was moved, to compare with once the control handle has moved.
    const std::vector<QPointF> before = shape->Points;
    pattern.MoveHandle(control.x(), control.y(), 1);
    for (int k = 0; k < 6; ++k) {
        expectNear(shape->Points[std::size_t(3 * k + 1)], turned(control, 60.0 * k), "control", k);
        expectNear(shape->Points[std::size_t(3 * k + 2)], turned(control, 60.0 * k), "control", k);
        // Corners stay where they were.
        EXPECT_EQ(shape->Points[std::size_t(3 * k)], before[std::size_t(3 * k)]);
    }
    EXPECT_EQ(shape->ControlBox, QRectF(256, 296, 8, 8));
    EXPECT_EQ(pattern.HitTest(260, 300), 1);
}

TEST(BzPattern, ANewSymmetryResetsTheShapeUnfilledAndKeepsItsColoursAndWidth)
{
    TBzPattern pattern = canvasPattern();
    TBzInfo *shape = pattern.AddShape(6);
    pattern.MoveHandle(300, 180, 0);
    pattern.SetColor(QColor(200, 0, 0), false);
    // Setting the fill colour also turns filling on, which the line colour above does not need to
    // do.
    pattern.SetColor(QColor(0, 200, 0), true);
    pattern.SetLineWidth(4);
    EXPECT_TRUE(shape->Filled);
    pattern.SetSymmetry(6); // the same: nothing changes
    EXPECT_TRUE(shape->Filled);
    expectNear(shape->Points[0], QPointF(300, 180), "corner", 0);
    pattern.SetSymmetry(8);
    EXPECT_FALSE(shape->Filled);
    // 3 * 8 + 1 points. The shape is laid out anew, so the dragged corner is back at its starting
    // place.
    EXPECT_EQ(shape->Points.size(), 25u);
    expectNear(shape->Points[0], QPointF(427.5, 225), "corner", 0);
    EXPECT_EQ(shape->LineColor, QColor(200, 0, 0));
    EXPECT_EQ(shape->FillColor, QColor(0, 200, 0));
    EXPECT_EQ(shape->LineWidth, 4);
    EXPECT_EQ(pattern.GetSymmetry(), 8);
}

TEST(BzPattern, DeletingAndExchangingKeepTheSelectionOnTheRightShape)
{
    TBzPattern pattern = canvasPattern();
    TBzInfo *shapes[4];
    for (int i = 0; i < 4; ++i)
        shapes[i] = pattern.AddShape(3 + i);
    pattern.Selected = 2;
    // Four shapes become 0, 1 and 3. The selected one is gone, so the selection steps back to the
    // shape before it.
    pattern.Delete(2);
    EXPECT_EQ(pattern.Count(), 3);
    EXPECT_EQ(pattern.Selected, 1);
    EXPECT_EQ(pattern.Shape(1), shapes[1]);
    pattern.Selected = 0;
    pattern.Delete(0);
    EXPECT_EQ(pattern.Selected, 0); // the first when the first goes
    EXPECT_EQ(pattern.Shape(0), shapes[1]);
    // The selection follows the shape, not the index: shapes[1] moves from 0 to 1 and stays
    // selected.
    pattern.Exchange(0, 1);
    EXPECT_EQ(pattern.Selected, 1);
    EXPECT_EQ(pattern.Shape(1), shapes[1]);
    pattern.Delete(7); // out of range: ignored
    EXPECT_EQ(pattern.Count(), 2);
    pattern.Delete(0);
    pattern.Delete(0);
    EXPECT_EQ(pattern.Selected, -1);
    pattern.AddShape(4);
    pattern.Clear();
    EXPECT_EQ(pattern.Count(), 0);
    EXPECT_EQ(pattern.Selected, -1);
}

TEST(BzPattern, StampingScalesTheCanvasToTheDrawingAndAnEmptyPatternLeavesItAlone)
{
    QImage drawing(256, 256, QImage::Format_ARGB32);
    drawing.fill(QColor(10, 20, 30));
    // QImage shares its data until one side is changed, so painting on the drawing later leaves
    // this copy as it is.
    const QImage untouched = drawing;
    TBzPattern pattern = canvasPattern();
    // The background is asked for, yet with no shapes nothing at all may be painted.
    pattern.StampPattern(drawing, true, Qt::yellow);
    EXPECT_EQ(drawing, untouched);

    // A filled hexagon: red inside, the background beyond its corners' circle
    // (radius 202.5 on the canvas, 115.2 on the drawing).
    pattern.AddShape(6);
    pattern.SetColor(Qt::red, true);
    pattern.SetColor(Qt::blue, false);
    pattern.SetLineWidth(4);
    pattern.StampPattern(drawing, true, Qt::yellow);
    EXPECT_EQ(drawing.pixelColor(128, 128), QColor(Qt::red));
    // 105 is inside the scaled corner radius, 202.5 * 256 / 450 = 115.2, and 122 further down is
    // outside it.
    EXPECT_EQ(drawing.pixelColor(128 + 105, 128), QColor(Qt::red));
    EXPECT_EQ(drawing.pixelColor(5, 5), QColor(Qt::yellow));
    EXPECT_EQ(drawing.pixelColor(128 + 122, 128), QColor(Qt::yellow));
    // The outline's corner at (243.2, 128), 4 canvas pixels wide, is blue.
    EXPECT_GT(drawing.pixelColor(242, 128).blue(), 150);

    // Without the background the drawing shows between the shapes.
    QImage kept = untouched;
    pattern.StampPattern(kept, false, Qt::yellow);
    EXPECT_EQ(kept.pixelColor(5, 5), QColor(10, 20, 30));
    EXPECT_EQ(kept.pixelColor(128, 128), QColor(Qt::red));
    // Bounds stay in canvas units after stamping and leave out the line width.
    EXPECT_EQ(pattern.GetBounds(0).left(), 225 - 202.5);
}

TEST(BzPattern, TheCanvasShowsBackgroundShapesHandlesAndFrame)
{
    TBzPattern pattern = canvasPattern();
    // A new QImage has undefined contents, so PaintCanvas has to cover every pixel itself.
    QImage canvas(450, 450, QImage::Format_ARGB32);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter p(&canvas);
        pattern.PaintCanvas(p, canvas.size(), QColor(250, 250, 200));
    }
    EXPECT_EQ(canvas.pixelColor(225, 225), QColor(250, 250, 200));
    EXPECT_EQ(canvas.pixelColor(0, 100), QColor(63, 63, 63));
    pattern.AddShape(6);
    {
        QPainter p(&canvas);
        pattern.PaintCanvas(p, canvas.size(), QColor(250, 250, 200));
    }
    // The vertex handle round (427.5, 225) is a small blue box.
    EXPECT_EQ(canvas.pixelColor(427, 221), QColor(0, 0, 255));
    EXPECT_EQ(canvas.pixelColor(449, 225), QColor(63, 63, 63));
}

TEST(BzPattern, TheHandlesShowOnAnyBackground)
{
    TBzPattern pattern = canvasPattern();
    pattern.AddShape(6);
    // Mid grey and pure blue are the hard cases: both have a lightness near 128, so neither a grey
    // nor a plain blue handle would stand out there.
    for (const QColor background : {QColor(Qt::white), QColor(Qt::black), QColor(0, 0, 255), QColor(128, 128, 128),
                                    QColor(250, 250, 200)}) {
        SCOPED_TRACE(background.name().toStdString());
        QImage canvas(450, 450, QImage::Format_ARGB32);
        {
            QPainter p(&canvas);
            pattern.PaintCanvas(p, canvas.size(), background);
        }
        // Round the vertex handle at (427.5, 225): a closed outline far
        // lighter or darker than the background, whatever it is.
        int standOut = 0;
        for (int y = 218; y <= 232; ++y)
            for (int x = 420; x <= 435; ++x)
                standOut += std::abs(canvas.pixelColor(x, y).lightness() - background.lightness()) > 100;
        // An outline one pixel wide round an 8 by 8 box has 4 * 8 - 4 = 28 pixels.
        EXPECT_GE(standOut, 28) << "the handle is lost in the background";
    }
}
