/*
 * Runs robot programs frame by frame, with elapsed time passed in as numbers, and checks what the
 * runner reports. A test writes commands to the shared 5 x 5 mat, shows it to the runner, starts
 * the run and feeds it seconds; poses, frame results, the selected command and the panel controls
 * are then compared. A square is 7 units wide and the default rates are 10 units and 100 degrees a
 * second, so a frame of 0.1 s moves the robot 1 unit. Time beyond a command's end is not carried
 * into the next one.
 */
#include "programrunner.h"
#include "simfixture.h"

#include <gtest/gtest.h>

using namespace simtest;

namespace {

class ProgramRunnerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // 5 x 5 mat, home on the centre square (0, 0, 0) facing up the picture (-Z).
        mat = makeMat(5, 5, 2, 2);
        // The wall is looked up on each call, so a test may set it after SetUp; while it is empty,
        // no pose counts as a hit.
        runner.setCollisionTest([this](const TRobotPose &pose) {
            poses.push_back(pose);
            return wall && wall(pose);
        });
    }

    void show(std::initializer_list<int> codes)
    {
        setProgram(*mat, codes);
        runner.showMat(mat.get());
    }

    // Frames of `dt` until the ticker stops; returns the frames' results.
    std::vector<TFrameResult> runToEnd(double dt, int maxFrames = 1000)
    {
        std::vector<TFrameResult> results;
        // The frame limit keeps a run that never ends from hanging the test. The ticker must
        // already be on, or the result is empty and a caller's back() has nothing to return.
        while (runner.tickerOn() && int(results.size()) < maxFrames)
            results.push_back(runner.frame(dt));
        return results;
    }

    std::unique_ptr<TKVMat> mat;
    TProgramRunner runner;
    std::function<bool(const TRobotPose &)> wall;
    std::vector<TRobotPose> poses;
};

} // namespace

TEST_F(ProgramRunnerTest, CommandsLastTheirTimeAtEachSpeed)
{
    struct Case
    {
        int code;
        double speed; // 0 keeps the default rates
        double seconds;
    };
    // The times are 7 units or 90 degrees divided by the rate. Speed 10 means 20 units and 200
    // degrees a second, giving 7 / 20 = 0.35 s and 90 / 200 = 0.45 s; speed 1 means 2 units a
    // second and so 3.5 s.
    const Case cases[] = {
        {CmdForward, 0, 0.7},   {CmdBack, 0, 0.7},    {CmdRight, 0, 0.9},   {CmdLeft, 0, 0.9},
        {CmdForward, 10, 0.35}, {CmdRight, 10, 0.45}, {CmdForward, 1, 3.5},
    };
    for (const Case &c : cases) {
        TProgramRunner r;
        if (c.speed > 0)
            r.setSpeed(c.speed);
        // The trailing pause keeps the tested command from being the last one, so its end moves
        // the selection to 1 instead of ending the run.
        setProgram(*mat, {c.code, CmdPause});
        r.showMat(mat.get());
        ASSERT_TRUE(r.runProgram());
        EXPECT_FALSE(r.frame(c.seconds - 0.01).CommandFinished) << c.code << " " << c.speed;
        EXPECT_EQ(r.selected(), 0);
        EXPECT_TRUE(r.frame(0.02).CommandFinished) << c.code << " " << c.speed;
        EXPECT_EQ(r.selected(), 1);
    }

    // A pause in the middle lasts the pause time.
    setProgram(*mat, {CmdPause, CmdForward});
    runner.showMat(mat.get());
    runner.runProgram();
    EXPECT_FALSE(runner.frame(0.99).CommandFinished);
    EXPECT_TRUE(runner.frame(0.02).CommandFinished);
}

TEST_F(ProgramRunnerTest, RobotMovesAndTurnsSmoothly)
{
    show({CmdForward, CmdRight, CmdBack});
    runner.runProgram();
    runner.frame(0.35);
    EXPECT_EQ(runner.robotPose(), (TRobotPose{TVector4f(0, 0, -3.5f, 0), 90.0f}));
    runner.frame(0.5); // clamped at one square
    // The first 3.5 units took 0.35 s and the rest needs the same; the other 0.15 s is lost rather
    // than spent on the turn, so the angle is still 90.
    EXPECT_EQ(runner.robotPose(), (TRobotPose{TVector4f(0, 0, -7, 0), 90.0f}));
    runner.frame(0.45);
    // A right turn lowers the angle: 90 - 0.45 x 100 = 45.
    EXPECT_EQ(runner.robotPose(), (TRobotPose{TVector4f(0, 0, -7, 0), 45.0f}));
    runner.frame(1.0);
    EXPECT_EQ(runner.robotPose().Angle, 0.0f);
    runner.frame(0.35); // back along heading 0
    EXPECT_EQ(runner.robotPose(), (TRobotPose{TVector4f(-3.5f, 0, -7, 0), 0.0f}));
    runner.frame(1.0);
    EXPECT_EQ(runner.state(), TRunnerState::Idle);
    EXPECT_EQ(runner.robotPose(), (TRobotPose{TVector4f(-7, 0, -7, 0), 0.0f}));
}

TEST_F(ProgramRunnerTest, PausesEndingOrShortEndAtOnce)
{
    // A program ending with a pause ends as soon as the pause is reached.
    show({CmdForward, CmdPause});
    runner.runProgram();
    runner.frame(1.0);
    const TFrameResult end = runner.frame(0.001);
    EXPECT_TRUE(end.RunEnded);
    EXPECT_FALSE(runner.tickerOn());

    // Pause time 0: a middle pause ends on the first frame in which time passes.
    runner.setPauseTime(0.0);
    show({CmdPause, CmdForward});
    runner.runProgram();
    EXPECT_FALSE(runner.frame(0.0).CommandFinished);
    EXPECT_TRUE(runner.frame(0.001).CommandFinished);

    runner.setPauseTime(9.0);
    EXPECT_EQ(runner.pauseTime(), 5.0);
}

TEST_F(ProgramRunnerTest, SpeedDialogSetsBothRates)
{
    EXPECT_EQ(runner.speed(), 5.0);
    runner.setSpeed(3.0);
    // The move rate is twice the speed and the turn rate twenty times it, so the default speed of
    // 5 gives the 10 units and 100 degrees that the timings in the other tests use.
    EXPECT_EQ(runner.moveRate(), 6.0);
    EXPECT_EQ(runner.turnRate(), 60.0);
}

TEST_F(ProgramRunnerTest, StopDuringTheThirdCommandAndResume)
{
    show({CmdForward, CmdRight, CmdForward, CmdForward});
    ASSERT_TRUE(runner.runProgram());
    // Frames of 0.3 s do not divide a forward's 0.7 s evenly. As the surplus is dropped, the third
    // command begins with no progress, whichever frame ends the second.
    while (runner.selected() < 2)
        runner.frame(0.3);
    runner.frame(0.3); // 3 units into the third command, going +X from (0, 0, -7)
    const TRobotPose stoppedAt = runner.robotPose();
    EXPECT_FLOAT_EQ(stoppedAt.Position.X, 3.0f);
    runner.stopProgram();
    EXPECT_EQ(runner.state(), TRunnerState::Stopped);
    EXPECT_TRUE(runner.stoppedMark());
    EXPECT_TRUE(runner.controls().Run);
    EXPECT_FALSE(runner.controls().Stop);
    EXPECT_EQ(runner.robotPose(), stoppedAt);

    ASSERT_TRUE(runner.runProgram());
    EXPECT_EQ(runner.state(), TRunnerState::Running);
    EXPECT_FALSE(runner.stoppedMark());
    // Resuming keeps the selected command and its 3 units of progress. The pose alone goes back,
    // until the next frame puts the robot at 3 + 1 = 4.
    EXPECT_EQ(runner.selected(), 2);
    // The robot jumps back to the start of the third command ...
    EXPECT_EQ(runner.robotPose(), (TRobotPose{TVector4f(0, 0, -7, 0), 0.0f}));
    // ... and goes on from the point reached; the first two are not repeated.
    runner.frame(0.1);
    EXPECT_FLOAT_EQ(runner.robotPose().Position.X, 4.0f);
    runToEnd(0.1);
    EXPECT_EQ(runner.robotPose(), (TRobotPose{TVector4f(14, 0, -7, 0), 0.0f}));
}

TEST_F(ProgramRunnerTest, FreshRunAfterReturnToStartOrStopInTheLastCommand)
{
    show({CmdForward, CmdForward});
    runner.runProgram();
    runner.frame(0.3);
    runner.stopProgram();
    // Going back to the start also forgets the 3 units of progress, so the next run is a fresh one
    // and not a resume.
    runner.returnToStart();
    EXPECT_FALSE(runner.stoppedMark());
    EXPECT_EQ(runner.robotPose(), (TRobotPose{TVector4f(0, 0, 0, 0), 90.0f}));
    EXPECT_FALSE(runner.controls().ReturnToStart);
    runner.runProgram();
    EXPECT_EQ(runner.selected(), 0);
    EXPECT_EQ(runner.progress(), 0.0);

    // Stopped inside the last command: the program starts again.
    while (runner.selected() < 1)
        runner.frame(0.3);
    runner.frame(0.3);
    runner.stopProgram();
    runner.runProgram();
    EXPECT_EQ(runner.selected(), 0);
    EXPECT_EQ(runner.progress(), 0.0);
    EXPECT_EQ(runner.robotPose(), (TRobotPose{TVector4f(0, 0, 0, 0), 90.0f}));
}

TEST_F(ProgramRunnerTest, HitOnTheOnlyCommandRemovesIt)
{
    // A wall across the square ahead: the robot is touched once it is 3 units on.
    wall = [](const TRobotPose &p) { return p.Position.Z < -3.0f; };
    show({CmdForward});
    runner.runProgram();
    // Each frame is 1 unit. The wall asks for Z < -3, so -3 does not touch it yet; the hit comes
    // at -4, and the robot stays there.
    std::vector<TFrameResult> frames = runToEnd(0.1);
    ASSERT_FALSE(frames.empty());
    const TFrameResult &last = frames.back();
    EXPECT_TRUE(last.Hit);
    EXPECT_TRUE(last.CommandRemoved);
    // A hit is reported as its own outcome: RunEnded stays false although the ticker has stopped.
    EXPECT_FALSE(last.RunEnded);
    EXPECT_EQ(mat->CommandCount(), 0);
    EXPECT_EQ(runner.selected(), -1);
    EXPECT_EQ(runner.state(), TRunnerState::Idle);
    EXPECT_FALSE(runner.stoppedMark());
    EXPECT_EQ(runner.progress(), 0.0);
    // The robot stays inside its first square of travel, where the hit was found.
    EXPECT_NEAR(runner.robotPose().Position.Z, -4.0f, 1e-4);
    EXPECT_FALSE(runner.controls().Run);
    EXPECT_FALSE(runner.controls().DeleteAll);
    EXPECT_EQ(runner.commandCaption(), QStringLiteral("Commands"));
}

TEST_F(ProgramRunnerTest, HitOnTheLastOfSeveralCommandsSelectsTheOneBefore)
{
    TActivity &a = addActivity(*mat, KindAnyOrder, 2, 2);
    // D4 is where the whole program would end, one square up and one to the right of home. A check
    // made in spite of the hit could therefore pass and set Done.
    addSquare(a, "D4");
    wall = [](const TRobotPose &p) { return p.Position.X > 3.0f; };
    show({CmdForward, CmdRight, CmdForward});
    runner.runProgram();
    const TFrameResult last = runToEnd(0.1).back();
    EXPECT_TRUE(last.CommandRemoved);
    EXPECT_EQ(last.Check, TCheckOutcome::Skipped); // no check after a hit
    EXPECT_FALSE(a.Done);
    EXPECT_EQ(mat->CommandCount(), 2);
    EXPECT_EQ(runner.selected(), 1);
    // With the third command gone, the step state is the one before the selected turn, hence
    // heading 90 and not 0.
    EXPECT_EQ(runner.stepState(), (TStepState{TVector4f(0, 0, -7, 0), 90, CmdRight}));
    EXPECT_EQ(runner.commandCaption(), QStringLiteral("Command 2 of 2"));
    EXPECT_FALSE(runner.reward().isVisible());
}

TEST_F(ProgramRunnerTest, HitInAnEarlierCommandLeavesTheListAlone)
{
    wall = [](const TRobotPose &p) { return p.Position.Z < -3.0f; };
    show({CmdForward, CmdForward});
    runner.runProgram();
    const TFrameResult last = runToEnd(0.1).back();
    EXPECT_TRUE(last.Hit);
    // Removal is for the last command alone; here the first of two is hit, so the list and the
    // selection stay.
    EXPECT_FALSE(last.CommandRemoved);
    EXPECT_EQ(mat->CommandCount(), 2);
    EXPECT_EQ(runner.selected(), 0);
    EXPECT_TRUE(runner.controls().Run);
}

TEST_F(ProgramRunnerTest, HitFoundAsACommandEndsBelongsToThatCommand)
{
    // One long frame finishes the first command right in front of an object: the
    // hit is the first command's, so the last command (never started) stays.
    wall = [](const TRobotPose &p) { return p.Position.Z <= -7.0f; };
    show({CmdForward, CmdRight});
    runner.runProgram();
    // The move is clamped at 7 units, so Z ends at -7 and the wall's <= is met. The hit takes
    // precedence over the command's end, so CommandFinished stays false and the selection does not
    // move on.
    const TFrameResult r = runner.frame(5.0);
    EXPECT_TRUE(r.Hit);
    EXPECT_FALSE(r.CommandFinished);
    EXPECT_EQ(mat->CommandCount(), 2);
    EXPECT_EQ(runner.selected(), 0);
}

TEST_F(ProgramRunnerTest, CaptionCountsTheCommandJustFinished)
{
    show({CmdForward, CmdRight, CmdForward});
    EXPECT_EQ(runner.commandCaption(), QStringLiteral("Command 1 of 3"));
    runner.runProgram();
    std::vector<QString> seen;
    while (runner.tickerOn()) {
        runner.frame(0.1);
        if (seen.empty() || seen.back() != runner.commandCaption())
            seen.push_back(runner.commandCaption());
    }
    const std::vector<QString> expected{QStringLiteral("Command 1 of 3"),
                                        QStringLiteral("Command 2 of 3"),
                                        QStringLiteral("Command 3 of 3")};
    EXPECT_EQ(seen, expected);
    // The caption changes to 2 only when the second command finishes.
    show({CmdForward, CmdRight, CmdForward});
    runner.runProgram();
    runner.frame(1.0); // first done, second selected
    EXPECT_EQ(runner.selected(), 1);
    EXPECT_EQ(runner.commandCaption(), QStringLiteral("Command 1 of 3"));
}

TEST_F(ProgramRunnerTest, ControlsFollowTheState)
{
    show({});
    TRunnerControls idleEmpty = runner.controls();
    EXPECT_FALSE(idleEmpty.Run);
    EXPECT_FALSE(idleEmpty.DeleteAll);
    EXPECT_FALSE(idleEmpty.PrintCommandList);
    EXPECT_FALSE(idleEmpty.DeleteCommand);
    EXPECT_FALSE(idleEmpty.Stop);
    EXPECT_FALSE(idleEmpty.ReturnToStart); // disabled when a mat is shown
    EXPECT_TRUE(idleEmpty.CommandsPanel);
    EXPECT_TRUE(idleEmpty.NavigationPanel);
    EXPECT_TRUE(idleEmpty.TickerOff);
    EXPECT_FALSE(runner.runProgram()); // never on an empty program

    show({CmdForward, CmdLeft});
    runner.runProgram();
    const TRunnerControls running = runner.controls();
    // The values go by field order, so a field added to TRunnerControls needs its value at the
    // same place in this list and in the one below.
    EXPECT_EQ(running, (TRunnerControls{false, false, false, true, false, false, true, false, false,
                                        false, false}));
    runToEnd(0.5);
    const TRunnerControls idle = runner.controls();
    EXPECT_EQ(idle,
              (TRunnerControls{true, true, true, false, true, true, true, true, true, true, true}));
}

TEST_F(ProgramRunnerTest, FinishedRunChecksTheActivityAndShowsTheReward)
{
    // Four more activities bring the total to five, the second number in "Score: 1/5".
    for (int i = 0; i < 4; ++i)
        mat->AddActivity(std::make_unique<TActivity>());
    TActivity &a = addActivity(*mat, KindAnyOrder, 2, 2);
    // C4 is the square straight ahead of home, where a single forward ends.
    addSquare(a, "C4");
    show({CmdForward});
    EXPECT_EQ(ScoreText(mat.get()), QString());
    runner.runProgram();
    const TFrameResult end = runToEnd(0.1).back();
    EXPECT_TRUE(end.RunEnded);
    EXPECT_EQ(end.Check, TCheckOutcome::Passed);
    EXPECT_TRUE(a.Done);
    EXPECT_EQ(ScoreText(mat.get()), QStringLiteral("Score: 1/5"));
    // The picture stays for 1.5 s.
    EXPECT_TRUE(runner.reward().isVisible());
    EXPECT_TRUE(runner.reward().timerActive());
    runner.reward().elapse(1499);
    EXPECT_TRUE(runner.reward().isVisible());
    runner.reward().elapse(1);
    EXPECT_FALSE(runner.reward().isVisible());

    // A later failing run clears Done and empties the score.
    runner.reward().show();
    // Changing the code in place, without showing the mat again, is enough for the next run. Going
    // back ends on C2 instead of C4, so the check fails.
    mat->GetCommand(0)->Code = CmdBack;
    runner.runProgram();
    EXPECT_EQ(runToEnd(0.1).back().Check, TCheckOutcome::Failed);
    EXPECT_FALSE(a.Done);
    EXPECT_EQ(ScoreText(mat.get()), QString());
    // Showing another mat hides the picture.
    runner.reward().show();
    runner.showMat(mat.get());
    EXPECT_FALSE(runner.reward().isVisible());
}

TEST_F(ProgramRunnerTest, ShowStateAfterCommandJumpsOnlyWhileIdle)
{
    show({CmdForward, CmdRight, CmdForward});
    // The index counts from 0, so 1 means after both the forward and the right turn: one square
    // up, heading 0.
    runner.showStateAfterCommand(1);
    EXPECT_EQ(runner.robotPose(), (TRobotPose{TVector4f(0, 0, -7, 0), 0.0f}));
    EXPECT_EQ(runner.stepState().Code, CmdRight);
    runner.showStateAfterCommand(3); // past the program: nothing
    EXPECT_EQ(runner.robotPose(), (TRobotPose{TVector4f(0, 0, -7, 0), 0.0f}));
    runner.runProgram();
    // Starting the run has put the robot back home, and this call must leave it there.
    runner.showStateAfterCommand(2);
    EXPECT_EQ(runner.robotPose(), (TRobotPose{TVector4f(0, 0, 0, 0), 90.0f}));
}

TEST_F(ProgramRunnerTest, UnknownCodeIsPassedOver)
{
    show({7, CmdForward});
    runner.runProgram();
    // Code 7 ends in its first frame without moving the robot, so the forward still starts from
    // home and reaches Z = -7.
    EXPECT_TRUE(runner.frame(0.01).CommandFinished);
    runToEnd(0.1);
    EXPECT_EQ(runner.robotPose().Position, TVector4f(0, 0, -7, 0));
}
