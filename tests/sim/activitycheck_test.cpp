/*
 * Checks how a program of commands is judged against the squares of an activity, and what goes
 * with that: the replayed path, the Done flag and score, the reward's time on screen and the
 * filling in of numbers. The rules run from a table; check turns a row into an activity on a 5 by
 * 5 board and passes it straight to CheckProgram, without a mat. CheckActivity is tested through a
 * mat, where the outcome is kept in the current activity's Done flag.
 */
#include "activitycheck.h"
#include "simfixture.h"

#include <gtest/gtest.h>

using namespace simtest;

namespace {

enum { F = CmdForward, B = CmdBack, R = CmdRight, L = CmdLeft, P = CmdPause };

struct Square
{
    const char *name;
    int task;
    int value;
};

// The fields after passes have defaults, so a row can stop there. With heading 90 a forward from
// A1 goes up the rows to A2.
struct CheckCase
{
    const char *what;
    int kind;
    std::vector<Square> squares;
    std::vector<int> program;
    bool passes;
    int sumAnswer = 0;
    const char *home = "A1";
    int heading = 90;
};

TCheckOutcome check(const CheckCase &c)
{
    TActivity a;
    a.Cols = 5;
    a.Rows = 5;
    a.Kind = quint8(c.kind);
    a.SumAnswer = c.sumAnswer;
    // Turns the letter and digit into row times 5 plus column: "A2" gives 1 * 5 + 0 = 5. It
    // handles a capital letter and a one-digit row.
    a.SetHomeSquare((c.home[1] - '1') * 5 + (c.home[0] - 'A'));
    a.HomeHeading = c.heading;
    for (const Square &s : c.squares)
        addSquare(a, s.name, s.task, s.value);
    TCommandList commands;
    for (int code : c.program)
        commands.push_back(std::make_unique<TKVCommand>(quint8(code)));
    return CheckProgram(a, commands);
}

const int V = TaskVisit, A = TaskAvoid, Pz = TaskPause;

} // namespace

TEST(ActivityCheck, EveryKindByItsRule)
{
    // Two rows worked out. The sum program F, P, F pauses on A2 for 2 and ends on A3 by a move for
    // 3, which makes 5; a turn after it leaves only the 2. In the row off the board, the robot
    // starts on A2 facing 180 and steps to column -1, where 1 * 5 - 1 = 4 is also the index of E1,
    // so a check by index alone would match the wrong square.
    const CheckCase cases[] = {
        // Sequence: in list order; an avoid square reached in its turn fails.
        {"sequence in order", 0, {{"A2", V, 0}, {"B2", V, 0}}, {F, R, F}, true},
        {"sequence reversed", 0, {{"B2", V, 0}, {"A2", V, 0}}, {F, R, F}, false},
        {"avoid last, untouched",
         0,
         {{"A2", V, 0}, {"B2", V, 0}, {"B3", A, 0}},
         {F, R, F, R, F},
         true},
        {"avoid last, ended on",
         0,
         {{"A2", V, 0}, {"B2", V, 0}, {"B3", A, 0}},
         {F, R, F, L, F},
         false},
        {"sequence pause without pausing", 0, {{"A2", Pz, 0}, {"A3", V, 0}}, {F, F}, false},
        {"sequence pause with pausing", 0, {{"A2", Pz, 0}, {"A3", V, 0}}, {F, P, F}, true},
        {"same square twice in a row", 0, {{"A2", V, 0}, {"A2", V, 0}}, {F, P, B, F}, false},
        {"a square listed twice is not met by staying on it", 0, {{"A2", V, 0}, {"A2", V, 0}}, {F, P}, false},
        // Any order: every target dealt with, ending on one of them.
        {"any order ending on a target", 1, {{"A2", V, 0}, {"B2", V, 0}}, {R, F, L, F, L, F}, true},
        {"any order ending off the targets",
         1,
         {{"A2", V, 0}, {"B2", V, 0}},
         {F, R, F, L, F, L, F},
         false},
        {"any order passing a pause target", 1, {{"A2", Pz, 0}, {"A3", V, 0}}, {F, F}, false},
        {"any order pausing on it", 1, {{"A2", Pz, 0}, {"A3", V, 0}}, {F, P, F}, true},
        {"any order touching an avoid square",
         1,
         {{"A2", V, 0}, {"B1", A, 0}},
         {R, F, B, F},
         false},
        {"unknown kind checks as any order", 9, {{"A2", V, 0}}, {F}, true},
        // Finish on a target, having dealt with at least one.
        {"kind 2 ends on a target", 2, {{"B2", V, 0}, {"C3", V, 0}}, {R, F, L, F}, true},
        {"kind 2 ends on a blank", 2, {{"B2", V, 0}, {"C3", V, 0}}, {R, F, L}, false},
        // Number sum: paused-on values plus the last square unless the end is a turn.
        {"sum ends on the second by a move", 3, {{"A2", Pz, 2}, {"A3", Pz, 3}}, {F, P, F}, true, 5},
        {"sum ends with a turn", 3, {{"A2", Pz, 2}, {"A3", Pz, 3}}, {F, P, F, R}, false, 5},
        {"sum ends with a left turn", 3, {{"A2", Pz, 2}, {"A3", Pz, 3}}, {F, P, F, L}, false, 5},
        {"sum ending with a turn counts the pauses only", 3, {{"A2", Pz, 2}, {"A3", Pz, 3}}, {F, P, F, L}, true, 2},
        {"sum ends with a pause", 3, {{"A2", Pz, 2}, {"A3", Pz, 3}}, {F, P, F, P}, true, 5},
        {"sum passing without pausing", 3, {{"A2", Pz, 2}, {"A3", Pz, 3}}, {F, F}, false, 5},
        // Spelling: pause on each letter in order; the last one only has to be reached.
        {"spelling cat",
         4,
         {{"A2", Pz, 0}, {"A3", Pz, 0}, {"B3", Pz, 0}},
         {F, P, F, P, R, F},
         true},
        {"spelling skips a pause",
         4,
         {{"A2", Pz, 0}, {"A3", Pz, 0}, {"B3", Pz, 0}},
         {F, P, F, R, F},
         false},
        {"spelling noon pauses twice",
         4,
         {{"A2", Pz, 0}, {"A3", Pz, 0}, {"A3", Pz, 0}, {"A4", Pz, 0}},
         {F, P, F, P, P, F},
         true},
        {"spelling noon pauses once",
         4,
         {{"A2", Pz, 0}, {"A3", Pz, 0}, {"A3", Pz, 0}, {"A4", Pz, 0}},
         {F, P, F, P, F},
         false},
        // Off the board nothing matches: column -1 of row 2 must not pass for E1.
        {"off the board matches nothing",
         1,
         {{"E1", V, 0}, {"A2", V, 0}},
         {F, B},
         false,
         0,
         "A2",
         180},
        {"off the board and back", 1, {{"A2", V, 0}}, {B, F, F}, true, 0, "A1", 90},
    };
    // In the last row the robot backs off the board from A1 and needs two forwards to reach A2, so
    // its position goes on outside the board. If it stopped at the edge, it would end on A3 and
    // fail.
    for (const CheckCase &c : cases) {
        EXPECT_EQ(check(c), c.passes ? TCheckOutcome::Passed : TCheckOutcome::Failed) << c.what;
    }
}

TEST(ActivityCheck, ReplayStepsAreTheSquaresReached)
{
    TActivity a;
    a.Cols = 3;
    a.Rows = 3;
    a.SetHomeSquare(0); // A1
    const TCommandList commands = program({F, R, F, F, F});
    const std::vector<TReplayStep> steps = ReplayProgram(a, commands);
    // Five commands give six steps, because step 0 is the start, with -1 for its code.
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(steps[0].Code, -1);
    EXPECT_EQ(steps[0].Square, (TSquarePos{0, 0}));
    EXPECT_EQ(steps[1].Square, (TSquarePos{0, 1}));
    EXPECT_EQ(steps[2].Square, (TSquarePos{0, 1}));
    EXPECT_EQ(steps[2].Code, R);
    EXPECT_EQ(steps[4].Index, 1 * 3 + 2);
    // Column 3 is one past the last of three. Without the -1, 1 * 3 + 3 = 6 would be the index of
    // A3.
    EXPECT_EQ(steps[5].Square, (TSquarePos{3, 1}));
    EXPECT_FALSE(steps[5].OnGrid);
    EXPECT_EQ(steps[5].Index, -1);
}

TEST(ActivityCheck, CheckActivitySetsDoneOnlyWhenItRuns)
{
    auto mat = makeMat(5, 5, 0, 0);
    setProgram(*mat, {F});
    EXPECT_EQ(CheckActivity(mat.get()), TCheckOutcome::Skipped); // no activity current

    TActivity &a = addActivity(*mat, KindAnyOrder, 0, 0);
    a.Commands.push_back(std::make_unique<TKVCommand>(CmdForward));
    // Set by hand so that the skipped check below can be seen to leave it alone, while the failed
    // one clears it.
    a.Done = true;
    EXPECT_EQ(CheckActivity(mat.get()), TCheckOutcome::Skipped); // no squares
    EXPECT_TRUE(a.Done);

    addSquare(a, "A3");
    EXPECT_EQ(CheckActivity(mat.get()), TCheckOutcome::Failed);
    EXPECT_FALSE(a.Done);
    a.Commands.push_back(std::make_unique<TKVCommand>(CmdForward));
    EXPECT_EQ(CheckActivity(mat.get()), TCheckOutcome::Passed);
    EXPECT_TRUE(a.Done);
    EXPECT_EQ(ScoreText(mat.get()), QStringLiteral("Score: 1/1"));
}

TEST(ActivityCheck, RewardHidesOnceOneAndAHalfSecondsHavePassed)
{
    // The host passes the time between its frames in, as the runner's does.
    TReward reward;
    reward.elapse(5000);
    EXPECT_FALSE(reward.isVisible()) << "time passing alone shows nothing";
    reward.show();
    EXPECT_TRUE(reward.isVisible());
    reward.elapse(1000);
    reward.elapse(499);
    EXPECT_TRUE(reward.isVisible()) << "still up a millisecond before its time";
    reward.elapse(1);
    EXPECT_FALSE(reward.isVisible());

    // Shown again while up, its time starts again: time hidden counts for nothing.
    reward.elapse(3000);
    reward.show();
    reward.elapse(1000);
    // Starts the count again at 0: a second later it stands at 1000, not 2000, and 500 more make
    // the 1500 that hide it.
    reward.show();
    reward.elapse(1000);
    EXPECT_TRUE(reward.isVisible());
    reward.elapse(500);
    EXPECT_FALSE(reward.isVisible());
    // The show while it was still up counts too.
    EXPECT_EQ(reward.shownCount(), 3);

    // A window timer ends it the same way.
    reward.show();
    // One tick hides it without any time having been passed in since show.
    reward.timerTick();
    EXPECT_FALSE(reward.isVisible());
}

TEST(ActivityCheck, FillNumbersPutsEachNumberInTurn)
{
    // The % at the end has no d after it and stays as it is.
    EXPECT_EQ(FillNumbers(QStringLiteral("%d of %d, 100%"), {3, 4}),
              QStringLiteral("3 of 4, 100%"));
    EXPECT_EQ(FillNumbers(QStringLiteral("%d and %d"), {7}), QStringLiteral("7 and %d"))
        << "a place without a number is left as it is";
}
