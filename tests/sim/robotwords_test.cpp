#include "robotwords.h"

#include "kvmat.h"

#include <gtest/gtest.h>

namespace {

// A 4 x 4 mat: square centres lie on half squares, column A on the left,
// row 1 at the near edge (+Z).
void makeSmall(TKVMat &mat)
{
    mat.Cols = 4;
    mat.Rows = 4;
    mat.Name = QStringLiteral("Race track");
}

TRobotPose at(int col, int row, float angle)
{
    TRobotPose pose;
    pose.Position.X = (col - 1.5f) * SquareSize;
    pose.Position.Z = (1.5f - row) * SquareSize;
    pose.Angle = angle;
    return pose;
}

} // namespace

TEST(RobotWords, SaysTheSquareTheWayAndWhatIsAhead)
{
    TKVMat mat;
    makeSmall(mat);
    struct Case
    {
        int col, row;
        float angle;
        const char *where;
        const char *ahead;
    } cases[] = {
        {1, 2, 90.0f, "Kivo is on square B3 on Race track, facing up", "Ahead is square B4."},
        {1, 2, 0.0f, "Kivo is on square B3 on Race track, facing right", "Ahead is square C3."},
        {0, 0, 180.0f, "Kivo is on square A1 on Race track, facing left", "Ahead is the edge of the mat."},
        {3, 3, 270.0f, "Kivo is on square D4 on Race track, facing down", "Ahead is square D3."},
        {3, 3, 90.0f, "Kivo is on square D4 on Race track, facing up", "Ahead is the edge of the mat."},
        // Turned past a whole circle, or backwards, it still faces one way.
        {2, 1, -90.0f, "Kivo is on square C2 on Race track, facing down", "Ahead is square C1."},
        {2, 1, 450.0f, "Kivo is on square C2 on Race track, facing up", "Ahead is square C3."},
        // Half-way through a turn it faces no way and nothing is said to be ahead.
        {2, 1, 45.0f, "Kivo is on square C2 on Race track, turning", ""},
        {4, 1, 0.0f, "Kivo is off the mat Race track", "Ahead is the edge of the mat."},
    };
    for (const Case &c : cases) {
        const TRobotPose pose = at(c.col, c.row, c.angle);
        EXPECT_EQ(TRobotWords::Where(&mat, pose), QString::fromUtf8(c.where)) << c.where;
        EXPECT_EQ(TRobotWords::Ahead(&mat, pose), QString::fromUtf8(c.ahead)) << c.where;
    }
    EXPECT_EQ(TRobotWords::Where(nullptr, at(0, 0, 0.0f)), QString());
}

TEST(RobotWords, NamesSquaresLikeTheMatsLabels)
{
    EXPECT_EQ(TRobotWords::SquareName({0, 0}), QStringLiteral("A1"));
    EXPECT_EQ(TRobotWords::SquareName({9, 9}), QStringLiteral("J10"));
    EXPECT_EQ(TRobotWords::SquareName({10, 0}), QString());
    EXPECT_EQ(TRobotWords::SquareName({0, -1}), QString());
}
