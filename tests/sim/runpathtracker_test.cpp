// What path the board shows as a run goes on: nothing before a run, the
// commands done so far during it, the whole program after it, and nothing
// once the robot is back at its start.
#include "programrunner.h"
#include "runpathtracker.h"
#include "simfixture.h"

#include <gtest/gtest.h>

using namespace simtest;

namespace {

class RunPathTrackerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mat = makeMat(4, 4, 0, 0);
        setProgram(*mat, {CmdForward, CmdForward, CmdRight, CmdForward});
        runner.setCollisionTest([](const TRobotPose &) { return false; });
        runner.showMat(mat.get());
    }
    // One frame, followed as the window follows every change of the runner.
    void frame(double dt = 0.05)
    {
        runner.frame(dt);
        tracker.follow(runner);
    }
    size_t squaresShown() const { return tracker.isShown() ? tracker.path().Squares.size() : 0; }

    std::unique_ptr<TKVMat> mat;
    TProgramRunner runner;
    TRunPathTracker tracker;
};

} // namespace

TEST_F(RunPathTrackerTest, GrowsWithTheCommandsDoneAndStaysAfterTheRun)
{
    EXPECT_FALSE(tracker.follow(runner)) << "nothing before the first run";
    EXPECT_FALSE(tracker.isShown());

    ASSERT_TRUE(runner.runProgram());
    tracker.follow(runner);
    EXPECT_EQ(squaresShown(), 1u) << "the home square while the first move goes on";

    std::vector<size_t> seen;
    while (runner.tickerOn()) {
        frame();
        if (seen.empty() || seen.back() != squaresShown())
            seen.push_back(squaresShown());
    }
    EXPECT_EQ(seen, (std::vector<size_t>{1, 2, 3, 4}));
    ASSERT_TRUE(tracker.isShown());
    EXPECT_EQ(tracker.path().Squares.back(), (TSquarePos{1, 2}));
    EXPECT_EQ(tracker.path().EndHeading, 0);
    EXPECT_EQ(tracker.path().Turns.size(), 1u);

    // Looking at it changes nothing; going back to the start clears it.
    EXPECT_FALSE(tracker.follow(runner));
    runner.returnToStart();
    EXPECT_TRUE(tracker.follow(runner));
    EXPECT_FALSE(tracker.isShown());
}

TEST_F(RunPathTrackerTest, AStoppedRunKeepsWhatWasDoneAndAChangedProgramClearsIt)
{
    ASSERT_TRUE(runner.runProgram());
    while (runner.tickerOn() && runner.selected() < 2)
        frame();
    runner.stopProgram();
    tracker.follow(runner);
    ASSERT_TRUE(tracker.isShown());
    EXPECT_EQ(tracker.path().Squares.size(), 3u) << "two moves done before the stop";

    EXPECT_TRUE(tracker.clear());
    EXPECT_FALSE(tracker.isShown());
    EXPECT_FALSE(tracker.clear()) << "nothing left to clear";
    EXPECT_FALSE(tracker.follow(runner)) << "a stopped run does not bring back a cleared path";
}

TEST_F(RunPathTrackerTest, ShowingOneNewCommandDrawsNoPath)
{
    mat->AddCommand(CmdForward);
    runner.selectEntry(runner.commandCount() - 1);
    runner.startStep();
    while (runner.tickerOn())
        frame();
    EXPECT_FALSE(tracker.isShown());
}
