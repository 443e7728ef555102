#include "warpmap.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// 8-pixel squares in two colours: every displacement shows.
QImage checkerboard()
{
    QImage image(256, 256, QImage::Format_ARGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            image.setPixel(x, y, ((x / 8 + y / 8) % 2) ? qRgb(20, 40, 200) : qRgb(250, 230, 10));
    return image;
}

// The mean difference per channel between two pictures of one size.
double meanDifference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q))
                   + std::abs(qAlpha(p) - qAlpha(q));
        }
    return sum / (4.0 * a.width() * a.height());
}

// Strokes as a mouse drags: the brush square's corner is the pointer less half the brush.
void drag(TWarpMap &warp, QPoint from, QPoint by, int steps)
{
    const QPoint half(warp.BrushSize() / 2, warp.BrushSize() / 2);
    warp.BeginStroke(from - half);
    for (int k = 1; k <= steps; ++k)
        warp.ApplyBrush(from + by * k - half);
}

} // namespace

TEST(GenericBrush, TheWeightFadesFromHalfInTheMiddleToNothingAtTheRim)
{
    TGenericBrush brush; // the dialog's settings: pressure 0.5, pinch 0, feather 0.12
    brush.SetPressure(0.5);
    brush.SetPinch(0);
    brush.SetFeather(0.12);
    struct Case { double x, y, weight; };
    const Case cases[] = {
        {0, 0, 0.5},
        {0.5, 0, 0.25},
        {0, -0.5, 0.25},
        {0.3, 0.4, 0.25},                                   // d = 0.5 off the axes
        {0.9, 0, 0.5 * 0.1 * (0.1 / 0.12)},                 // inside the feathered rim
        {0.95, 0, 0.5 * 0.05 * (0.05 / 0.12)},
        {1, 0, 0}, {0.8, 0.8, 0}, {-1, -1, 0},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(brush.Weight(c.x, c.y), c.weight, 1e-9) << c.x << "," << c.y;

    // Full pinch: flat to the rim but for the feather; full negative pinch: the middle only.
    brush.SetPinch(1);
    EXPECT_NEAR(brush.Weight(0.5, 0), 0.5, 1e-9);
    EXPECT_NEAR(brush.Weight(0.94, 0), 0.5 * 0.06 / 0.12, 1e-9);
    brush.SetPinch(-1);
    EXPECT_NEAR(brush.Weight(0, 0), 0.5, 1e-9);
    EXPECT_EQ(brush.Weight(0.01, 0), 0.0);

    // Values out of range are kept within it.
    brush.SetPressure(3);
    brush.SetPinch(-7);
    brush.SetFeather(-1);
    EXPECT_EQ(brush.Pressure(), 1.0);
    EXPECT_EQ(brush.Pinch(), -1.0);
    EXPECT_EQ(brush.Feather(), 0.0);
}

TEST(WarpMap, WarpDragsByHalfTheMovementSmoothedWithTheOneBefore)
{
    QImage stripe(256, 256, QImage::Format_ARGB32);
    stripe.fill(Qt::white);
    for (int y = 0; y < 256; ++y)
        stripe.setPixel(120, y, qRgb(0, 0, 0));
    TWarpMap warp(stripe);
    warp.SetTool(TWarpTool::Warp, 50);
    warp.BeginStroke(QPoint(95, 103));
    EXPECT_EQ(warp.Carry(), TFixedVector{});
    // First move 4 pixels right: half of it.
    warp.ApplyBrush(QPoint(99, 103));
    EXPECT_EQ(warp.Carry(), (TFixedVector{-2 * FixedOne, 0}));
    // Next move 6 right and 2 down: half of (the move + the carry).
    warp.ApplyBrush(QPoint(105, 105));
    EXPECT_EQ(warp.Carry(), (TFixedVector{-4 * FixedOne, -FixedOne}));

    // The stripe under the brush's middle was pushed right, by about half the
    // brush's weight of the multiplier; far from the brush it stays.
    const QImage &result = warp.Result();
    EXPECT_GT(qRed(result.pixel(120, 130)), 200);
    bool movedRight = false;
    for (int x = 121; x < 126; ++x)
        movedRight |= qRed(result.pixel(x, 130)) < 100;
    EXPECT_TRUE(movedRight);
    EXPECT_EQ(result.pixel(120, 20), qRgb(0, 0, 0));
    EXPECT_EQ(result.pixel(120, 200), qRgb(0, 0, 0));
}

TEST(WarpMap, AFiftyPixelBrushMovesNothing25PixelsOrMoreFromItsCentre)
{
    for (TWarpTool tool : {TWarpTool::Warp, TWarpTool::Zoom, TWarpTool::TwirlRight, TWarpTool::TwirlLeft}) {
        TWarpMap warp(checkerboard());
        warp.SetTool(tool, 50);
        drag(warp, QPoint(128, 128), QPoint(3, 0), 3);
        int moved = 0;
        // The last application's square had its corner at (112, 103): centre (136.5, 127.5).
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                const TFixedVector v = warp.Displacement(x, y);
                if (v == TFixedVector{})
                    continue;
                ++moved;
                // Every moved point lies within 25 pixels of one of the brush's centres.
                bool near = false;
                for (int k = 1; k <= 3; ++k)
                    near |= std::hypot(x - (128 + 3 * k - 25 + 24.5), y - (128 - 25 + 24.5)) < 25;
                EXPECT_TRUE(near) << int(tool) << " moved " << x << "," << y;
            }
        EXPECT_GT(moved, 500) << int(tool);
    }
}

TEST(WarpMap, ZoomKeepsMagnifyingAndTwirlsUndoEachOtherNearlyAndResetExactly)
{
    // A small dark square in the middle of white: each zoom makes it larger.
    QImage dot(256, 256, QImage::Format_ARGB32);
    dot.fill(Qt::white);
    for (int y = 124; y < 132; ++y)
        for (int x = 124; x < 132; ++x)
            dot.setPixel(x, y, qRgb(0, 0, 0));
    TWarpMap zoom(dot);
    zoom.SetTool(TWarpTool::Zoom, 60);
    // How much dark there is inside the transparent border.
    auto darkPixels = [](const QImage &image) {
        double n = 0;
        for (int y = 1; y < image.height() - 1; ++y)
            for (int x = 1; x < image.width() - 1; ++x)
                n += (255 - qRed(image.pixel(x, y))) / 255.0;
        return n;
    };
    double before = darkPixels(zoom.Result());
    const double start = before;
    zoom.BeginStroke(QPoint(98, 98));
    for (int k = 0; k < 4; ++k) {
        zoom.ApplyBrush(QPoint(98, 98));
        const double now = darkPixels(zoom.Result());
        EXPECT_GT(now, before + 1) << k;
        before = now;
    }
    EXPECT_GT(before, start * 1.3);

    // Twirl right then the same twirl left: close to the source, not equal.
    TWarpMap twirl(checkerboard());
    const QImage source = twirl.Source();
    twirl.SetTool(TWarpTool::TwirlRight, 80);
    twirl.BeginStroke(QPoint(88, 88));
    twirl.ApplyBrush(QPoint(88, 88));
    const double turned = meanDifference(twirl.Result(), source);
    twirl.SetTool(TWarpTool::TwirlLeft, 80);
    twirl.BeginStroke(QPoint(88, 88));
    twirl.ApplyBrush(QPoint(88, 88));
    const double back = meanDifference(twirl.Result(), source);
    EXPECT_GT(turned, 1.0);
    EXPECT_LT(back, turned / 4);
    EXPECT_GT(back, 0.0);

    // Reset gives the source back exactly, and the map is empty again.
    twirl.Reset();
    EXPECT_EQ(twirl.Result(), source);
    for (int y = 0; y < 256; y += 7)
        for (int x = 0; x < 256; x += 7)
            EXPECT_EQ(twirl.Displacement(x, y), TFixedVector{});
    // The source is the drawing with a transparent one-pixel border.
    const QImage original = checkerboard();
    EXPECT_EQ(qAlpha(source.pixel(0, 100)), 0);
    EXPECT_EQ(qAlpha(source.pixel(255, 3)), 0);
    EXPECT_EQ(source.pixel(100, 100), original.pixel(100, 100));
}

TEST(WarpMap, NearTheEdgeOnlyThePictureChangesAndWhatComesFromOutsideIsTransparent)
{
    QImage red(256, 256, QImage::Format_ARGB32);
    red.fill(Qt::red);
    TWarpMap warp(red);
    warp.SetTool(TWarpTool::Warp, 50);
    // Dragging right from the left edge pulls in what lies beyond it.
    drag(warp, QPoint(4, 128), QPoint(4, 0), 6);
    const QImage &result = warp.Result();
    EXPECT_LT(qAlpha(result.pixel(3, 128)), 60);
    // Above and below the brush nothing changed.
    EXPECT_EQ(result.pixel(5, 60), qRgb(255, 0, 0));
    EXPECT_EQ(result.pixel(5, 200), qRgb(255, 0, 0));
    // A brush hanging over a corner changes nothing outside and does not fail.
    warp.BeginStroke(QPoint(230, 230));
    EXPECT_EQ(warp.ApplyBrush(QPoint(240, 240)), QRect(240, 240, 16, 16));
    warp.BeginStroke(QPoint(-60, -60));
    EXPECT_TRUE(warp.ApplyBrush(QPoint(-55, -55)).isEmpty());
}
