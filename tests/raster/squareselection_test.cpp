/*
 * Checks the geometry of the square selection frame as pure functions on a picture size, with no
 * widget involved. One function gives the starting square, one turns a moved or resized frame into
 * a square that fits the picture, and one computes the square for a corner drag. The tables list
 * input and expected rectangles, and the fitted results are also passed to the containment check,
 * so the two must agree on where the picture ends.
 */
#include "squareselection.h"

#include <gtest/gtest.h>

namespace {
void expectRect(const QRectF &actual, const QRectF &expected, const char *what)
{
    EXPECT_DOUBLE_EQ(actual.x(), expected.x()) << what;
    EXPECT_DOUBLE_EQ(actual.y(), expected.y()) << what;
    EXPECT_DOUBLE_EQ(actual.width(), expected.width()) << what;
    EXPECT_DOUBLE_EQ(actual.height(), expected.height()) << what;
}
} // namespace

TEST(SquareSelection, StartsAsTheLargestCentredSquare)
{
    expectRect(InitialSelectionSquare(QSizeF(400, 300)), QRectF(50, 0, 300, 300), "landscape");
    // The shorter side, 120, becomes the square's side, and the spare height is split evenly: (200
    // - 120) / 2 = 40.
    expectRect(InitialSelectionSquare(QSizeF(120, 200)), QRectF(0, 40, 120, 120), "portrait");
}

TEST(SquareSelection, MovedOrResizedFrameStaysSquareAndInside)
{
    const QSizeF picture(400, 300);
    const struct
    {
        const char *what;
        QRectF frame;
        QRectF expected;
    } cases[] = {
        {"inside: the shorter side wins", {10, 20, 120, 100}, {10, 20, 100, 100}},
        {"past the right edge keeps its size", {350, 50, 100, 100}, {300, 50, 100, 100}},
        {"past the bottom edge", {20, 280, 60, 60}, {20, 240, 60, 60}},
        {"past the left and top edges", {-30, -5, 80, 80}, {0, 0, 80, 80}},
        {"larger than the picture", {-50, -50, 500, 500}, {0, 0, 300, 300}},
        {"dragged far to the right", {900, 0, 300, 300}, {100, 0, 300, 300}},
    };
    for (const auto &c : cases) {
        // The side has to be settled before the position, because the furthest allowed corner
        // depends on it: a 300 frame dragged to x 900 ends at 400 - 300 = 100.
        const QRectF fitted = FitSelectionSquare(c.frame, picture);
        expectRect(fitted, c.expected, c.what);
        EXPECT_TRUE(SelectionSquareInside(fitted, picture)) << c.what;
    }
    // Each frame breaks one bound by a single unit: 301 + 100 passes the width of 400, and -1 lies
    // above the top.
    EXPECT_FALSE(SelectionSquareInside(QRectF(301, 0, 100, 100), picture));
    EXPECT_FALSE(SelectionSquareInside(QRectF(0, -1, 100, 100), picture));
}

TEST(SquareSelection, CornerDragKeepsTheOppositeCornerAndTheRoomItHas)
{
    const QSizeF picture(400, 300);
    const struct
    {
        const char *what;
        QPointF anchor;
        QPointF pointer;
        QRectF expected;
    } cases[] = {
        {"bottom-right handle outwards", {100, 100}, {180, 160}, {100, 100, 60, 60}},
        {"top-left handle", {200, 200}, {150, 120}, {150, 150, 50, 50}},
        {"past the bottom edge stops there", {100, 100}, {500, 500}, {100, 100, 200, 200}},
        {"past the left edge stops there", {60, 250}, {-100, 0}, {0, 190, 60, 60}},
        {"folded onto the anchor keeps the least side", {100, 100}, {101, 101}, {100, 100, 10, 10}},
    };
    // The side is the shorter pointer distance, capped by the room on that side of the anchor and
    // never under 10. From (60, 250) to (-100, 0) the distances are 160 and 250, but only 60 lies
    // to the left, so the top becomes 250 - 60 = 190.
    for (const auto &c : cases)
        expectRect(ResizeSelectionSquare(c.anchor, c.pointer, picture, 10), c.expected, c.what);
}
