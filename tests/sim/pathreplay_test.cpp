// The robot's path is what the activity check replays, in a form the board and
// the printed mat can draw: the squares in order, pauses, turns, the end
// heading and where an object stopped the robot.
#include "activitycheck.h"
#include "pathreplay.h"
#include "simfixture.h"

#include <gtest/gtest.h>

using namespace simtest;

namespace {

// Takes one letter and one digit, both counted from 0, so "C2" is column 2, row 1. Rows past 9 and
// squares off the mat can't be written this way.
TSquarePos sq(const char *name)
{
    return TSquarePos{name[0] - 'A', name[1] - '1'};
}

std::vector<TSquarePos> squares(std::initializer_list<const char *> names)
{
    std::vector<TSquarePos> list;
    for (const char *n : names)
        list.push_back(sq(n));
    return list;
}

} // namespace

TEST(PathReplay, FollowsTheSquaresOfTheCheckWithPausesTurnsAndTheEndHeading)
{
    auto mat = makeMat(5, 5, 0, 0);
    // From A1 facing up (90): forward to A2, pause, right to heading 0, forward to B2 and C2, left
    // to 90, then back down to C1.
    setProgram(*mat, {CmdForward, CmdPause, CmdRight, CmdForward, CmdForward, CmdLeft, CmdBack});
    const TRobotPath path = CurrentPath(*mat);

    EXPECT_EQ(path.Squares, squares({"A1", "A2", "B2", "C2", "C1"}));
    EXPECT_EQ(path.Pauses, squares({"A2"}));
    ASSERT_EQ(path.Turns.size(), 2u);
    // A turn holds its square, the heading before and the heading after.
    EXPECT_EQ(path.Turns[0], (TRobotPath::TTurn{sq("A2"), 90, 0}));
    EXPECT_EQ(path.Turns[1], (TRobotPath::TTurn{sq("C2"), 0, 90}));
    EXPECT_EQ(path.StartHeading, 90);
    EXPECT_EQ(path.EndHeading, 90);
    EXPECT_FALSE(path.Hit);

    // The moves land on exactly the squares the activity check steps through.
    std::vector<TSquarePos> checked;
    // No step can be on this square, so the first one is always taken into the list.
    TSquarePos last{-99, -99};
    for (const TReplayStep &step : ReplayProgram(mat->CurrentHomePos(), mat->CurrentHomeHeading(),
                                                 mat->Cols, mat->Rows, mat->CurrentCommands())) {
        // Pauses and turns stay on their square and are skipped, but a square returned to later is
        // listed again.
        if (!(step.Square == last))
            checked.push_back(step.Square);
        last = step.Square;
    }
    EXPECT_EQ(path.Squares, checked);
}

TEST(PathReplay, ComesFromTheCurrentActivitysHomeAndProgram)
{
    auto mat = makeMat(4, 4, 0, 0);
    setProgram(*mat, {CmdForward});
    TActivity &a = addActivity(*mat, KindAnyOrder, 3, 3, 180);
    // With the activity current this goes into its program, not the mat's. From D4 facing left,
    // two moves reach B4, and the left turn makes 180 into 270.
    setProgram(*mat, {CmdForward, CmdForward, CmdLeft});
    const TRobotPath path = CurrentPath(*mat);
    EXPECT_EQ(path.Squares, squares({"D4", "C4", "B4"}));
    EXPECT_EQ(path.StartHeading, 180);
    EXPECT_EQ(path.EndHeading, 270);
    EXPECT_EQ(ReplayPath(a, a.Commands).Squares, path.Squares);
}

TEST(PathReplay, LeavesTheGridAndComesBackAndRevisitsSquares)
{
    auto mat = makeMat(3, 3, 0, 0, 180); // facing the left edge
    setProgram(*mat, {CmdForward, CmdBack, CmdBack, CmdBack, CmdForward});
    const TRobotPath path = CurrentPath(*mat);
    // Column -1 lies off the mat yet stays in the path: one move out, three back to column 2, one
    // forward to column 1. Plain numbers are used because sq() has no name for it.
    EXPECT_EQ(path.Squares, (std::vector<TSquarePos>{{0, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}, {1, 0}}));
    EXPECT_EQ(path.Squares.front(), sq("A1")) << "the home square comes first";
}

TEST(PathReplay, AnObjectStopsThePathBeforeItsSquareAndIsMarkedAsAHit)
{
    auto mat = makeMat(4, 4, 0, 0);
    TActivity &a = addActivity(*mat, KindAnyOrder, 0, 0);
    // Serves only to turn a square into a position for the object. Square numbers run row by row,
    // so 8 is A3 only on a grid four columns wide.
    TActivity probe;
    probe.Cols = 4;
    probe.Rows = 4;
    probe.SetHomeSquare(2 * 4 + 0); // A3
    a.AddObject(700, 0, probe.HomePos);
    setProgram(*mat, {CmdForward, CmdPause, CmdForward, CmdRight, CmdForward});
    const TRobotPath path = CurrentPath(*mat);
    EXPECT_EQ(path.Squares, squares({"A1", "A2"}));
    EXPECT_EQ(path.Pauses, squares({"A2"}));
    ASSERT_TRUE(path.Hit);
    EXPECT_EQ(path.Hit->Square, sq("A2"));
    EXPECT_EQ(path.Hit->Into, sq("A3"));
    // Counts from 0 and includes the pause: forward is 0, pause 1, and the forward into A3 is 2.
    EXPECT_EQ(path.Hit->Command, 2);
    EXPECT_TRUE(path.Turns.empty()) << "nothing after the hit is part of the path";

    // An object the robot drives through stops nothing.
    a.Objects.front()->NoCollision = 1;
    // Replayed afresh: the robot now enters A3, turns right and ends on B3.
    const TRobotPath through = CurrentPath(*mat);
    EXPECT_FALSE(through.Hit);
    EXPECT_EQ(through.Squares, squares({"A1", "A2", "A3", "B3"}));
}

// The home square and its heading are reported even with no command to replay, so a drawing has a
// start.
TEST(PathReplay, AnEmptyProgramIsTheHomeSquareAlone)
{
    auto mat = makeMat(2, 2, 1, 1, 270);
    const TRobotPath path = CurrentPath(*mat);
    EXPECT_EQ(path.Squares, squares({"B2"}));
    EXPECT_EQ(path.EndHeading, 270);
    EXPECT_TRUE(path.Pauses.empty());
}
