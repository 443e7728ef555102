/*
 * Checks the arithmetic that turns a program into positions: how one command changes a step state,
 * which state precedes a given command, and which square lies under a position. StateBeforeCommand
 * replays the earlier commands from the home, and SquareUnder turns a position back into a column
 * and a row. Heading 0 points along +X and 90 along -Z, which is up the picture; a left turn adds
 * 90. Squares are 7 units wide.
 */
#include "robotstate.h"
#include "simfixture.h"

#include <gtest/gtest.h>

using namespace simtest;

TEST(RobotState, OneCommandByHeading)
{
    struct Case
    {
        int heading;
        int code;
        float dx, dz;
        int newHeading;
    };
    // Back is the forward step reversed, and turns leave the position alone. The last two rows
    // change nothing: 7 is an unknown code, and 45 is not one of the four headings a robot can
    // move along.
    const Case cases[] = {
        {0, CmdForward, 7, 0, 0},     {90, CmdForward, 0, -7, 90}, {180, CmdForward, -7, 0, 180},
        {270, CmdForward, 0, 7, 270}, {0, CmdBack, -7, 0, 0},      {90, CmdBack, 0, 7, 90},
        {180, CmdBack, 7, 0, 180},    {270, CmdBack, 0, -7, 270},  {0, CmdRight, 0, 0, 270},
        {90, CmdRight, 0, 0, 0},      {180, CmdRight, 0, 0, 90},   {270, CmdRight, 0, 0, 180},
        {0, CmdLeft, 0, 0, 90},       {90, CmdLeft, 0, 0, 180},    {270, CmdLeft, 0, 0, 0},
        {90, CmdPause, 0, 0, 90},     {90, 7, 0, 0, 90},           {45, CmdForward, 0, 0, 45},
    };
    for (const Case &c : cases) {
        TStepState s;
        s.Position = TVector4f(3.5f, 1.0f, -3.5f, 0.0f);
        s.Heading = c.heading;
        s.Code = CmdPause;
        const TStepState after = ApplyCommand(s, quint8(c.code));
        EXPECT_EQ(after.Position, TVector4f(3.5f + c.dx, 1.0f, -3.5f + c.dz, 0.0f))
            << c.heading << " " << c.code;
        EXPECT_EQ(after.Heading, c.newHeading) << c.heading << " " << c.code;
        EXPECT_EQ(after.Code, CmdPause);
    }
}

TEST(RobotState, TurnsWrapAround)
{
    int h = 90;
    const int lefts[] = {180, 270, 0, 90};
    for (int expected : lefts) {
        h = TurnLeftHeading(h);
        EXPECT_EQ(h, expected);
    }
    EXPECT_EQ(TurnRightHeading(0), 270);
    // This is not modulo arithmetic, by which -90 - 90 would give 180 and 360 + 90 would give 90.
    // A result out of range becomes 270 when turning right and 0 when turning left.
    EXPECT_EQ(TurnRightHeading(-90), 270);
    EXPECT_EQ(TurnLeftHeading(360), 0);
}

TEST(RobotState, StateBeforeCommandReplaysFromTheCurrentHome)
{
    // Home (0, 0, 0) heading 90 on a 5 x 5 mat: forward, turn right, forward ends
    // at (7, 0, -7) heading 0.
    auto mat = makeMat(5, 5, 2, 2);
    setProgram(*mat, {CmdForward, CmdRight, CmdForward});
    const TStepState current{TVector4f(99, 0, 99, 0), 180, CmdBack};

    const TStepState s0 = StateBeforeCommand(mat.get(), 0, current);
    EXPECT_EQ(s0.Position, TVector4f(0, 0, 0, 0));
    EXPECT_EQ(s0.Heading, 90);
    EXPECT_EQ(s0.Code, CmdForward);

    // Commands 0 and 1 have been applied, but not 2, whose code is just recorded in the state.
    const TStepState s2 = StateBeforeCommand(mat.get(), 2, current);
    EXPECT_EQ(s2.Position, TVector4f(0, 0, -7, 0));
    EXPECT_EQ(s2.Heading, 0);
    EXPECT_EQ(s2.Code, CmdForward);
    EXPECT_EQ(ApplyCommand(s2, CmdForward).Position, TVector4f(7, 0, -7, 0));

    // Past the list the current state stays as it is; without a mat, the origin.
    EXPECT_EQ(StateBeforeCommand(mat.get(), 3, current), current);
    EXPECT_EQ(StateBeforeCommand(nullptr, 1, current), TStepState{});

    // Command 0 being a turn still starts from the home.
    setProgram(*mat, {CmdRight, CmdForward});
    EXPECT_EQ(StateBeforeCommand(mat.get(), 0, current).Heading, 90);
    EXPECT_EQ(StateBeforeCommand(mat.get(), 0, current).Code, CmdRight);

    // With an activity current, its home and program count.
    TActivity &a = addActivity(*mat, KindAnyOrder, 0, 0, 0);
    a.Commands.push_back(std::make_unique<TKVCommand>(CmdForward));
    a.Commands.push_back(std::make_unique<TKVCommand>(CmdLeft));
    const TStepState s1 = StateBeforeCommand(mat.get(), 1, current);
    // The activity's home, column 0 of row 0, is at (-14, 0, 14), and its forward along heading 0
    // gives -14 + 7 = -7. The mat's own program plays no part.
    EXPECT_EQ(s1.Position, TVector4f(-7, 0, 14, 0));
    EXPECT_EQ(s1.Heading, 0);
    EXPECT_EQ(s1.Code, CmdLeft);
}

TEST(RobotState, RobotLeavesTheBoardSilently)
{
    // 3 x 3 mat, home in the top-right square facing right.
    auto mat = makeMat(3, 3, 2, 2, 0);
    setProgram(*mat, {CmdForward, CmdForward});
    const TStepState s = StateBeforeCommand(mat.get(), 1, TStepState{});
    // One forward from (7, 0, -7) gives X = 14, which is column 3 on a board with columns 0 to 2:
    // nothing clamps the robot to the grid.
    EXPECT_EQ(s.Position, TVector4f(14, 0, -7, 0));
    const TSquarePos sq = SquareUnder(s.Position, 3, 3);
    EXPECT_EQ(sq, (TSquarePos{3, 2}));
}

TEST(RobotState, SquareUnderMatchesTheHomeSquare)
{
    for (int cols : {1, 4, 5, 10}) {
        for (int rows : {1, 3, 6, 10}) {
            for (int c = 0; c < cols; ++c) {
                for (int r = 0; r < rows; ++r) {
                    TActivity a;
                    a.Cols = cols;
                    a.Rows = rows;
                    // Squares are numbered row by row: with 5 columns, column 2 of row 1 is 1 x 5
                    // + 2 = 7.
                    a.SetHomeSquare(r * cols + c);
                    EXPECT_EQ(SquareUnder(a.HomePos, cols, rows), (TSquarePos{c, r}));
                    EXPECT_EQ(a.HomeSquare(), (TSquarePos{c, r}));
                }
            }
        }
    }
    // Nonsense positions from damaged files land far off the grid.
    const TSquarePos far = SquareUnder(TVector4f(std::nanf(""), 0, 1e30f, 0), 5, 5);
    // NaN and a value far too large for an int must both come out negative, so that a plain range
    // check rejects them.
    EXPECT_LT(far.Col, 0);
    EXPECT_LT(far.Row, 0);
}
