/*
 * Pins down the arithmetic for dropping, turning and tipping objects, using bare vectors and
 * TPlacement values without building a scene. A drop runs from a view ray to a point relative to
 * the board's base, which is clamped to TBoardLimits; snapping comes after clamping and must leave
 * points on the limits where they are. Turning and tipping return a new TPlacement, so the tests
 * chain the results and compare them with the starting one. Vectors are mostly compared with a
 * small tolerance, because turns by fractions of pi do not land exactly on the axes.
 */
#include "placingrules.h"

#include <gtest/gtest.h>
#include <numbers>

namespace {
void expectNear(const QVector3D &a, const QVector3D &b, float eps = 1e-5f)
{
    EXPECT_NEAR(a.x(), b.x(), eps);
    EXPECT_NEAR(a.y(), b.y(), eps);
    EXPECT_NEAR(a.z(), b.z(), eps);
}
} // namespace

TEST(PlacingRules, FarDropsAreClampedHalfASquareBeyondTheBoard)
{
    // Five by four squares of 7 units reach 17.5 and 14 from the centre; half a square more gives
    // 21 and 17.5.
    const TBoardLimits limits = BoardLimitsFor(5, 4);
    EXPECT_FLOAT_EQ(limits.MaxX, 21.0f);
    EXPECT_FLOAT_EQ(limits.MaxZ, 17.5f);
    expectNear(ClampToBoard(QVector3D(500, 3, -500), limits), QVector3D(21, 3, -17.5f));
    expectNear(ClampToBoard(QVector3D(-500, 0, 500), limits), QVector3D(-21, 0, 17.5f));
    // Snapping keeps the clamped edges, which are multiples of 3.5 already.
    expectNear(SnapToGrid(ClampToBoard(QVector3D(-500, 0, 500), limits)), QVector3D(-21, 0, 17.5f));
    // Without a mat both limits are 7.
    const TBoardLimits none = BoardLimitsFor(nullptr);
    EXPECT_FLOAT_EQ(none.MaxX, 7.0f);
    EXPECT_FLOAT_EQ(none.MaxZ, 7.0f);
}

TEST(PlacingRules, SnapRoundsToHalfSquares)
{
    // Steps are 3.5 wide: 5.1 is about 1.46 steps and goes to one, 5.3 is about 1.51 and goes to
    // two. Exact halves go to the even step, so 1.75 (half a step) gives 0 while 5.25 (one and a
    // half) gives 7.
    struct Case { float in, out; };
    for (const Case c : {Case{5.1f, 3.5f}, Case{5.3f, 7.0f}, Case{5.0f, 3.5f}, Case{9.0f, 10.5f},
                         Case{-5.3f, -7.0f}, Case{1.75f, 0.0f}, Case{5.25f, 7.0f}}) {
        SCOPED_TRACE(c.in);
        const QVector3D s = SnapToGrid(QVector3D(c.in, 1.25f, c.in));
        EXPECT_FLOAT_EQ(s.x(), c.out);
        EXPECT_FLOAT_EQ(s.z(), c.out);
        EXPECT_FLOAT_EQ(s.y(), 1.25f); // height is left alone
    }
}

TEST(PlacingRules, BoardPointFromRayRemovesTheBaseOffsetAndClamps)
{
    const TBoardLimits limits = BoardLimitsFor(5, 4);
    const QVector3D base(2, 1, -3);
    // Straight down from above (10, 50, 0) lands at (10, 1, 0) in the scene.
    auto p = BoardPointFromRay(QVector3D(10, 50, 0), QVector3D(0, -1, 0), base, limits);
    ASSERT_TRUE(p);
    // The hit is made relative to the base: (10, 1, 0) minus (2, 1, -3) is (8, 0, 3).
    expectNear(*p, QVector3D(8, 0, 3));
    // A ray along the plane or away from it misses.
    EXPECT_FALSE(BoardPointFromRay(QVector3D(0, 5, 0), QVector3D(1, 0, 0), base, limits));
    EXPECT_FALSE(BoardPointFromRay(QVector3D(0, 5, 0), QVector3D(0, 1, 0), base, limits));
    // A slanting ray far out is clamped.
    p = BoardPointFromRay(QVector3D(0, 10, 0), QVector3D(100, -1, 0), QVector3D(), limits);
    ASSERT_TRUE(p);
    // Falling 10 units at 1 down per 100 across reaches X = 1000, so the limit of 21 applies.
    expectNear(*p, QVector3D(21, 0, 0));
}

TEST(PlacingRules, DropOnRobotMovesTowardsTheCentreLine)
{
    // X moves 7 units against its sign and Z stays. At X = 0 neither side is nearer, and the
    // positive one is taken.
    expectNear(BesideRobot(QVector3D(7, 0, 3.5f)), QVector3D(0, 0, 3.5f));
    expectNear(BesideRobot(QVector3D(-3.5f, 0, 0)), QVector3D(3.5f, 0, 0));
    expectNear(BesideRobot(QVector3D(0, 0, 0)), QVector3D(7, 0, 0));
}

TEST(PlacingRules, RotateTurnsUprightObjectsAboutUpAndTippedOnesAboutDirection)
{
    const float q = std::numbers::pi_v<float> / 4;
    TPlacement p;
    TPlacement r = RotatePlacement(p, 2 * q);
    expectNear(r.Up, QVector3D(0, 1, 0));
    expectNear(r.Direction, QVector3D(1, 0, 0)); // +Z turned a quarter about +Y
    EXPECT_TRUE(r.isUpright());
    // Eight left presses turn an object all the way round.
    TPlacement full = p;
    for (int i = 0; i < 8; ++i)
        full = RotatePlacement(full, q);
    expectNear(full.Direction, p.Direction);
    // A tipped object turns its up vector about its direction.
    TPlacement tipped = FlipPlacement(p, true, 0.25f);
    TPlacement t = RotatePlacement(tipped, 2 * q);
    expectNear(t.Direction, tipped.Direction);
    // Tipping left laid the up vector along -Z; a quarter turn about +Y carries that to -X.
    expectNear(t.Up, QVector3D(-1, 0, 0));
}

TEST(PlacingRules, FlipTwiceRestoresAnUprightObject)
{
    for (bool left : {true, false}) {
        SCOPED_TRACE(left);
        TPlacement p;
        p.Position = QVector3D(3.5f, 0, -7);
        p.Direction = QVector3D(1, 0, 0);
        const TPlacement once = FlipPlacement(p, left, 0.25f);
        EXPECT_FALSE(once.isUpright());
        EXPECT_FLOAT_EQ(once.Position.y(), 0.25f);
        expectNear(once.Up, left ? QVector3D(-1, 0, 0) : QVector3D(1, 0, 0));
        expectNear(once.Direction, QVector3D(0, left ? 1.0f : -1.0f, 0));
        // The second tip in the same direction must undo the lift to 0.25 as well as both vectors.
        const TPlacement twice = FlipPlacement(once, left, 0.25f);
        expectNear(twice.Up, p.Up);
        expectNear(twice.Direction, p.Direction);
        expectNear(twice.Position, p.Position);
    }
}

TEST(PlacingRules, SelectionBoxStandsOnTheBoardAndCoversEveryEdge)
{
    const auto pts = SelectionBoxPoints(QVector3D(-1, -0.5f, -2), QVector3D(1, 0.5f, 2));
    expectNear(pts[0], QVector3D(1, 1, 2));
    expectNear(pts[1], QVector3D(1, 0, 2));
    expectNear(pts[4], pts[0]);
    expectNear(pts[9], pts[5]);
    expectNear(pts[15], QVector3D(1, 0, 2));
    // Every one of the twelve edges of the box is drawn by some segment.
    int edges = 0;
    for (int a = 0; a < 8; ++a) {
        for (int b = a + 1; b < 8; ++b) {
            // Bits 0, 1 and 2 of a corner number choose its X, Y and Z side. Corners share an edge
            // when exactly one coordinate differs, as in 12 of the 28 pairs.
            const QVector3D ca((a & 1) ? 1 : -1, (a & 2) ? 1 : 0, (a & 4) ? 2 : -2);
            const QVector3D cb((b & 1) ? 1 : -1, (b & 2) ? 1 : 0, (b & 4) ? 2 : -2);
            const int differ = (ca.x() != cb.x()) + (ca.y() != cb.y()) + (ca.z() != cb.z());
            if (differ != 1)
                continue;
            bool found = false;
            // The 16 points form one continuous line of 15 segments, so some edges are drawn twice
            // and either direction counts.
            for (int i = 0; i + 1 < 16; ++i)
                found = found || (pts[i] == ca && pts[i + 1] == cb) || (pts[i] == cb && pts[i + 1] == ca);
            EXPECT_TRUE(found) << a << "-" << b;
            ++edges;
        }
    }
    EXPECT_EQ(edges, 12);
}
