#include "runcontroller.h"
#include "simfixture.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace simtest;

namespace {

// The controller alone, as the window wires it: the test passes the frames'
// seconds the view would pass and watches what the board and panels would get.
class RunControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mat = makeMat(5, 5, 2, 2);
        run.runner().setCollisionTest(
            [this](const TRobotPose &pose) { return wall ? wall(pose) : TRobotHit(false); });
    }

    void show(std::initializer_list<int> codes)
    {
        setProgram(*mat, codes);
        run.runner().showMat(mat.get());
        run.announce();
    }

    int runToEnd(double dt, int maxFrames = 1000)
    {
        int frames = 0;
        while (run.runner().tickerOn() && frames < maxFrames) {
            run.frame(dt);
            ++frames;
        }
        return frames;
    }

    std::unique_ptr<TKVMat> mat;
    TRunController run;
    std::function<TRobotHit(const TRobotPose &)> wall;
};

} // namespace

TEST_F(RunControllerTest, FramesMoveTheRobotAndAnnounceControlsOnlyWhenTheyChange)
{
    show({CmdForward, CmdRight});
    QSignalSpy poses(&run, &TRunController::poseChanged);
    QSignalSpy controls(&run, &TRunController::controlsChanged);
    QSignalSpy selections(&run, &TRunController::selectionChanged);
    QSignalSpy checks(&run, &TRunController::activityChecked);

    run.runProgram();
    ASSERT_EQ(controls.size(), 1);
    EXPECT_FALSE(controls.last().at(0).value<TRunnerControls>().TickerOff);
    controls.clear();
    selections.clear();
    poses.clear();

    const int frames = runToEnd(0.1);
    // Forward takes 0.7 s, the right turn 0.9 s.
    EXPECT_GE(frames, 16);
    EXPECT_LE(frames, 18);
    // Every frame puts the robot somewhere new, where the runner has it.
    EXPECT_EQ(poses.size(), frames);
    EXPECT_EQ(poses.last().at(0).value<TRobotPose>(), run.runner().robotPose());
    EXPECT_NE(poses.first().at(0).value<TRobotPose>(), poses.last().at(0).value<TRobotPose>());
    // The buttons change once, when the run ends.
    ASSERT_EQ(controls.size(), 1);
    const auto idle = controls.last().at(0).value<TRunnerControls>();
    EXPECT_TRUE(idle.TickerOff);
    EXPECT_TRUE(idle.ReturnToStart);
    // The caption counts each command as it finishes, a step behind the
    // highlighted entry while the run goes on.
    ASSERT_EQ(selections.size(), 2);
    EXPECT_EQ(selections.at(0).at(0).toInt(), 1);
    EXPECT_EQ(selections.at(0).at(1).toString(), QStringLiteral("Command 1 of 2"));
    EXPECT_EQ(selections.at(1).at(0).toInt(), 1);
    EXPECT_EQ(selections.at(1).at(1).toString(), QStringLiteral("Command 2 of 2"));
    // No activity, no check.
    EXPECT_EQ(checks.size(), 0);

    // Announcing tells everything again, for parts that were rebuilt.
    run.announce();
    EXPECT_EQ(controls.size(), 2);
    EXPECT_EQ(selections.size(), 3);
}

TEST_F(RunControllerTest, ADoneActivityShowsTheRewardOnceForItsTime)
{
    TActivity &a = addActivity(*mat, KindAnyOrder, 2, 2);
    addSquare(a, "C4");
    show({CmdForward});
    QSignalSpy checks(&run, &TRunController::activityChecked);
    QSignalSpy reward(&run, &TRunController::rewardChanged);
    QSignalSpy tryAgain(&run, &TRunController::tryAgainChanged);

    run.runProgram();
    runToEnd(0.1);
    ASSERT_EQ(checks.size(), 1);
    EXPECT_EQ(checks.at(0).at(0).value<TCheckOutcome>(), TCheckOutcome::Passed);
    ASSERT_EQ(reward.size(), 1);
    EXPECT_TRUE(reward.at(0).at(0).toBool());
    EXPECT_TRUE(run.rewardShown());
    EXPECT_EQ(run.runner().reward().shownCount(), 1);
    EXPECT_TRUE(run.pictureTimerActive());
    // Its time takes it away, state and picture together.
    EXPECT_TRUE(QTest::qWaitFor([&]() { return !run.rewardShown(); }, 5000));
    ASSERT_EQ(reward.size(), 2);
    EXPECT_FALSE(reward.at(1).at(0).toBool());
    EXPECT_FALSE(run.runner().reward().isVisible());
    EXPECT_FALSE(run.pictureTimerActive());
    EXPECT_EQ(tryAgain.size(), 0);

    // Shown again and then another activity: it goes at once.
    run.returnToStart();
    run.runProgram();
    runToEnd(0.1);
    EXPECT_TRUE(run.rewardShown());
    run.runner().resetProgramDisplay();
    run.announce();
    EXPECT_FALSE(run.rewardShown());
    EXPECT_FALSE(run.pictureTimerActive());
    EXPECT_EQ(reward.size(), 4);
}

TEST_F(RunControllerTest, TryAgainGoesWithTheNextRunOrAClick)
{
    TActivity &a = addActivity(*mat, KindAnyOrder, 2, 2);
    addSquare(a, "A1");
    show({CmdForward});
    QSignalSpy tryAgain(&run, &TRunController::tryAgainChanged);
    run.runProgram();
    runToEnd(0.1);
    run.showTryAgain();
    EXPECT_TRUE(run.tryAgainShown());
    EXPECT_TRUE(run.pictureTimerActive());
    // The next go takes the last answer away.
    run.returnToStart();
    run.runProgram();
    EXPECT_FALSE(run.tryAgainShown());
    EXPECT_FALSE(run.pictureTimerActive());
    runToEnd(0.1);
    run.showTryAgain();
    run.hidePictures();
    EXPECT_FALSE(run.tryAgainShown());
    EXPECT_FALSE(run.pictureTimerActive());
    ASSERT_EQ(tryAgain.size(), 4);
    EXPECT_FALSE(tryAgain.last().at(0).toBool());
    // Its own time takes it away too.
    run.showTryAgain();
    EXPECT_TRUE(QTest::qWaitFor([&]() { return !run.tryAgainShown(); }, 5000));
}

TEST_F(RunControllerTest, AHitThatRemovesTheLastCommandIsAnnouncedWithWhatWasHit)
{
    show({CmdForward, CmdForward});
    // A stone wall one square ahead of the home.
    wall = [](const TRobotPose &pose) {
        return pose.Position.Z < -SquareSize * 1.2f ? TRobotHit::Object(QStringLiteral("Stone wall"))
                                                     : TRobotHit(false);
    };
    QSignalSpy removed(&run, &TRunController::commandRemoved);
    QSignalSpy selections(&run, &TRunController::selectionChanged);
    QSignalSpy bumps(&run, &TRunController::robotBumped);
    run.runProgram();
    runToEnd(0.1);
    ASSERT_EQ(bumps.size(), 1);
    EXPECT_EQ(bumps.first().at(0).toString(), QStringLiteral("Stone wall"));
    EXPECT_EQ(removed.size(), 1);
    EXPECT_EQ(mat->CommandCount(), 1);
    EXPECT_EQ(selections.last().at(1).toString(), QStringLiteral("Command 1 of 1"));
    EXPECT_TRUE(run.runner().controls().ReturnToStart);
}

TEST_F(RunControllerTest, AFrameThatThrowsIsReportedAndStopsTheRun)
{
    show({CmdForward});
    QStringList reported;
    run.setGuard([&](const std::function<void()> &work) {
        try {
            work();
            return true;
        } catch (const std::exception &e) {
            reported << QString::fromUtf8(e.what());
            return false;
        }
    });
    wall = [](const TRobotPose &) -> bool { throw std::runtime_error("no scene"); };
    QSignalSpy controls(&run, &TRunController::controlsChanged);
    run.runProgram();
    run.frame(0.1);
    EXPECT_EQ(reported, QStringList{QStringLiteral("no scene")});
    EXPECT_FALSE(run.runner().tickerOn());
    ASSERT_FALSE(controls.isEmpty());
    EXPECT_TRUE(controls.last().at(0).value<TRunnerControls>().TickerOff);
    // Nothing more happens on the next frame.
    run.frame(0.1);
    EXPECT_EQ(reported.size(), 1);
}
