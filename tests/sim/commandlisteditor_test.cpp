/*
 * Tests TCommandListEditor together with a real TProgramRunner: the editor changes the program of
 * the mat, and the runner holds the selection, the step state and the robot. Dialogs are replaced
 * by scripted answers, and time by calls to frame(), so no window or clock is needed. Most tests
 * build a program with appendCommand(), select an entry, edit it and then look at both the codes
 * and the runner. With show steps on, an appended command is animated and has to be played out
 * before the next edit.
 */
#include "commandlisteditor.h"
#include "programrunner.h"
#include "simfixture.h"
#include "userquestions.h"

#include <gtest/gtest.h>

using namespace simtest;

namespace {

// Answers the editor's questions as a test script says and records them.
class ScriptedQuestions : public TUserQuestions
{
public:
    // The first value says whether to add the command anyway, the second whether to stop asking.
    TLimitAnswer limitAnswer;
    bool confirmAnswer = true;
    // No value stands for a dialog closed without a choice; the same goes for the insert answer.
    std::optional<quint8> changeAnswer;
    std::optional<quint8> insertAnswer;
    // Shows whether the question came up at all, which the answer alone cannot tell.
    int limitAsked = 0;
    QStringList confirmations;

    TLimitAnswer askCommandLimit() override
    {
        ++limitAsked;
        return limitAnswer;
    }
    bool confirm(const QString &question) override
    {
        confirmations << question;
        return confirmAnswer;
    }
    std::optional<quint8> askChangedCommand(quint8) override { return changeAnswer; }
    std::optional<quint8> askInsertedCommand() override { return insertAnswer; }
};

// The order of the members matters: the editor is given the runner and the questions when it is
// built, so both are declared before it, and the mat outlives the runner that shows it.
class CommandListEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mat = makeMat(5, 5, 2, 2);
        // The wall is looked up at each test of a pose, so a test may put one up at any time. An
        // empty function has to be checked first, as calling it would throw; with none set the
        // robot hits nothing.
        runner.setCollisionTest([this](const TRobotPose &p) { return wall && wall(p); });
        runner.showMat(mat.get());
    }

    std::vector<int> codes() const
    {
        std::vector<int> result;
        for (int i = 0; i < mat->CommandCount(); ++i)
            result.push_back(mat->GetCommand(i)->Code);
        return result;
    }

    std::unique_ptr<TKVMat> mat;
    TProgramRunner runner;
    ScriptedQuestions questions;
    TCommandListEditor editor{runner, questions};
    std::function<bool(const TRobotPose &)> wall;
};

} // namespace

TEST_F(CommandListEditorTest, AppendSelectsTheNewCommand)
{
    EXPECT_TRUE(editor.appendCommand(CmdForward));
    EXPECT_TRUE(editor.appendCommand(CmdRight));
    EXPECT_EQ(codes(), (std::vector<int>{CmdForward, CmdRight}));
    EXPECT_EQ(runner.selected(), 1);
    // The step state is where the selected command begins, not where it ends: the forward has
    // moved the robot 7 units, one square, along -Z, while the heading is still 90 because the
    // right turn is only about to start.
    EXPECT_EQ(runner.stepState(), (TStepState{TVector4f(0, 0, -7, 0), 90, CmdRight}));
    // The caption counts from 1, the selection from 0.
    EXPECT_EQ(runner.commandCaption(), QStringLiteral("Command 2 of 2"));
    EXPECT_EQ(runner.state(), TRunnerState::Idle);
    EXPECT_TRUE(runner.controls().ReturnToStart);
    // Show steps off: the robot does not move.
    EXPECT_EQ(runner.robotPose(), (TRobotPose{TVector4f(0, 0, 0, 0), 90.0f}));
    EXPECT_FALSE(editor.appendCommand(9));
}

TEST_F(CommandListEditorTest, TheFortyFirstCommandAsksOnce)
{
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(editor.appendCommand(CmdPause));
    // Forty commands go in freely; the question belongs to the one after them.
    EXPECT_EQ(questions.limitAsked, 0);

    questions.limitAnswer = {false, false};
    EXPECT_FALSE(editor.appendCommand(CmdForward));
    EXPECT_EQ(questions.limitAsked, 1);
    EXPECT_EQ(mat->CommandCount(), 40);
    // After a No the selection stays on the last command as well.
    EXPECT_EQ(runner.selected(), 39);

    questions.limitAnswer = {true, false};
    EXPECT_TRUE(editor.appendCommand(CmdForward));
    EXPECT_EQ(questions.limitAsked, 2);
    EXPECT_EQ(mat->CommandCount(), 41);
    EXPECT_TRUE(editor.appendCommand(CmdForward)); // the 42nd goes in without a word
    EXPECT_EQ(questions.limitAsked, 2);
    EXPECT_EQ(mat->CommandCount(), 42);
    // The switch for not asking again is still off, so it is not the reason for the silence at the
    // 42nd command.
    EXPECT_FALSE(editor.noLimitWarning());
}

TEST_F(CommandListEditorTest, DontAskAgainWithNoAddsNothingButNeverAsksAgain)
{
    for (int i = 0; i < 40; ++i)
        editor.appendCommand(CmdPause);
    // An entry in the middle shows that the limit depends on the length of the program and not on
    // where the command would go.
    runner.selectEntry(5);
    // No to this command, but do not ask again: the two parts of the answer work separately, so
    // this insert is refused and the next append goes in unasked.
    questions.limitAnswer = {false, true};
    EXPECT_FALSE(editor.insertCommandAfterSelected(CmdLeft)); // the limit guards inserting too
    EXPECT_EQ(mat->CommandCount(), 40);
    EXPECT_TRUE(editor.noLimitWarning());
    EXPECT_TRUE(editor.appendCommand(CmdLeft));
    EXPECT_EQ(questions.limitAsked, 1);
    EXPECT_EQ(mat->CommandCount(), 41);
}

TEST_F(CommandListEditorTest, InsertGoesAfterTheSelectedEntry)
{
    for (int c : {CmdForward, CmdBack, CmdRight})
        editor.appendCommand(quint8(c));
    // Index 1 is the second entry, so the new command lands at index 2 and becomes the selected
    // one.
    editor.selectCommand(1);
    EXPECT_TRUE(editor.insertCommandAfterSelected(CmdPause));
    EXPECT_EQ(codes(), (std::vector<int>{CmdForward, CmdBack, CmdPause, CmdRight}));
    EXPECT_EQ(runner.selected(), 2);
    EXPECT_EQ(runner.stepState().Code, CmdPause);

    // After the last entry the insert amounts to an append. Called without a command, the editor
    // takes it from the insert dialog.
    editor.selectCommand(3);
    questions.insertAnswer = CmdLeft;
    EXPECT_TRUE(editor.insertCommandAfterSelected());
    EXPECT_EQ(codes(), (std::vector<int>{CmdForward, CmdBack, CmdPause, CmdRight, CmdLeft}));
    EXPECT_EQ(runner.selected(), 4);

    // Closing the insert dialog, or having no selection, inserts nothing.
    questions.insertAnswer.reset();
    EXPECT_FALSE(editor.insertCommandAfterSelected());
    editor.selectCommand(-1);
    EXPECT_FALSE(editor.insertCommandAfterSelected(CmdLeft));
    EXPECT_EQ(mat->CommandCount(), 5);
}

TEST_F(CommandListEditorTest, InsertIsNeverAnimated)
{
    editor.setShowSteps(true);
    editor.appendCommand(CmdForward);
    // Plays the animation out in steps of a tenth of a second. It must be over first, since a
    // moving robot blocks edits and the ticker would still be on for that reason.
    while (runner.tickerOn())
        runner.frame(0.1);
    EXPECT_TRUE(editor.insertCommandAfterSelected(CmdForward));
    EXPECT_FALSE(runner.tickerOn());
}

TEST_F(CommandListEditorTest, ChangeNeedsADifferentCommand)
{
    editor.appendCommand(CmdForward);
    editor.appendCommand(CmdForward);
    editor.selectCommand(0);
    // Taken after selecting, so the comparison below covers just what the change itself does.
    const TStepState before = runner.stepState();
    // Choosing the command already there counts as no change and returns false.
    questions.changeAnswer = CmdForward;
    EXPECT_FALSE(editor.changeSelectedCommand());
    questions.changeAnswer = CmdLeft;
    EXPECT_TRUE(editor.changeSelectedCommand());
    EXPECT_EQ(codes(), (std::vector<int>{CmdLeft, CmdForward}));
    EXPECT_EQ(runner.stepState(), before); // state and robot untouched
    questions.changeAnswer.reset();
    EXPECT_FALSE(editor.changeSelectedCommand());
}

TEST_F(CommandListEditorTest, DeleteAsksAndSelectsTheEntryBefore)
{
    for (int c : {CmdForward, CmdRight, CmdBack})
        editor.appendCommand(quint8(c));
    editor.selectCommand(2);
    questions.confirmAnswer = false;
    EXPECT_FALSE(editor.deleteSelectedCommand());
    // The question names the command that would go, here the back move at index 2.
    EXPECT_EQ(questions.confirmations.back(), QStringLiteral("Delete command Move back"));
    EXPECT_EQ(mat->CommandCount(), 3);

    questions.confirmAnswer = true;
    EXPECT_TRUE(editor.deleteSelectedCommand());
    EXPECT_EQ(codes(), (std::vector<int>{CmdForward, CmdRight}));
    EXPECT_EQ(runner.selected(), 1);
    EXPECT_EQ(runner.stepState().Code, CmdRight);

    // The first entry has none before it, so the selection stays at 0 on the command that moves
    // up. With the last command gone it becomes -1, and deleting again returns false.
    editor.selectCommand(0);
    EXPECT_TRUE(editor.deleteSelectedCommand());
    EXPECT_EQ(codes(), (std::vector<int>{CmdRight}));
    EXPECT_EQ(runner.selected(), 0); // the new first entry
    EXPECT_TRUE(editor.deleteSelectedCommand());
    EXPECT_EQ(mat->CommandCount(), 0);
    EXPECT_EQ(runner.selected(), -1);
    EXPECT_EQ(runner.commandCaption(), QStringLiteral("Commands"));
    EXPECT_FALSE(editor.deleteSelectedCommand());
}

TEST_F(CommandListEditorTest, ClearEmptiesTheProgramAndReturnsToStart)
{
    TActivity &a = addActivity(*mat, KindAnyOrder, 2, 2);
    addSquare(a, "C4");
    a.Done = true;
    // SetUp() showed the mat before it had an activity, so it is shown again for the runner to
    // take the new one up.
    runner.showMat(mat.get());
    editor.appendCommand(CmdForward);
    editor.appendCommand(CmdRight);
    questions.confirmAnswer = false;
    EXPECT_FALSE(editor.clearCommandList());
    EXPECT_EQ(questions.confirmations.back(), QStringLiteral("Delete all commands in the list?"));
    questions.confirmAnswer = true;
    EXPECT_TRUE(editor.clearCommandList());
    EXPECT_EQ(mat->CommandCount(), 0);
    EXPECT_FALSE(a.Done);
    // The activity and its square are still there; with no commands in its program there is simply
    // no score to show.
    EXPECT_EQ(ScoreText(mat.get()), QString());
    EXPECT_EQ(runner.selected(), -1);
    EXPECT_EQ(runner.commandCaption(), QStringLiteral("Commands"));
    const TRunnerControls c = runner.controls();
    EXPECT_FALSE(c.Run);
    EXPECT_FALSE(c.DeleteAll);
    EXPECT_FALSE(c.ReturnToStart);
    EXPECT_EQ(runner.robotPose(), (TRobotPose{TVector4f(0, 0, 0, 0), 90.0f}));
}

TEST_F(CommandListEditorTest, ShowStepsAnimatesTheNewCommandAndChecksIt)
{
    TActivity &a = addActivity(*mat, KindAnyOrder, 2, 2);
    // C4 is one square ahead of the start at column 2, row 2, which is C3, so a single forward
    // passes the check.
    addSquare(a, "C4");
    runner.showMat(mat.get());
    editor.setShowSteps(true);
    EXPECT_TRUE(editor.appendCommand(CmdForward));
    EXPECT_EQ(runner.state(), TRunnerState::Stepping);
    EXPECT_TRUE(runner.controls().Stop);
    // The refusal comes from the running animation, as one command is far below the limit.
    EXPECT_FALSE(editor.appendCommand(CmdForward)); // nothing is added while the robot moves
    TFrameResult r;
    while (runner.tickerOn())
        r = runner.frame(0.1);
    EXPECT_TRUE(r.RunEnded);
    EXPECT_EQ(r.Check, TCheckOutcome::Passed);
    EXPECT_TRUE(a.Done);
    EXPECT_EQ(runner.state(), TRunnerState::Idle);
    EXPECT_EQ(runner.robotPose().Position, TVector4f(0, 0, -7, 0));
}

TEST_F(CommandListEditorTest, ShowStepsIntoAWallTakesTheCommandBack)
{
    editor.setShowSteps(true);
    editor.appendCommand(CmdRight);
    while (runner.tickerOn())
        runner.frame(0.1);
    // The turn before has put the robot at heading 0, so the next forward runs along +X from 0 to
    // 7 and meets the wall shortly after 3.
    wall = [](const TRobotPose &p) { return p.Position.X > 3.0f; };
    editor.appendCommand(CmdForward);
    TFrameResult r;
    while (runner.tickerOn())
        r = runner.frame(0.1);
    EXPECT_TRUE(r.CommandRemoved);
    EXPECT_EQ(codes(), (std::vector<int>{CmdRight}));
    EXPECT_EQ(runner.selected(), 0);
    // The program loses the command but the robot is not put back: it stands just past 3, where
    // the wall was first noticed, short of the full 7.
    EXPECT_GT(runner.robotPose().Position.X, 3.0f); // stopped at the wall
    EXPECT_LT(runner.robotPose().Position.X, 7.0f);
}

TEST_F(CommandListEditorTest, SelectWithShowStepsJumpsToTheCommandsEnd)
{
    for (int c : {CmdForward, CmdRight, CmdForward, CmdForward})
        editor.appendCommand(quint8(c));
    editor.selectCommand(2);
    EXPECT_EQ(runner.robotPose().Position, TVector4f(0, 0, 0, 0)); // show steps off
    EXPECT_EQ(runner.commandCaption(), QStringLiteral("Command 3 of 4"));

    editor.setShowSteps(true);
    runner.returnToStart();
    EXPECT_FALSE(runner.controls().ReturnToStart);
    editor.selectCommand(2);
    // The robot jumps to the end of the command, unlike the step state, which is its beginning:
    // forward to Z = -7, right turn to heading 0, forward to X = 7.
    EXPECT_EQ(runner.robotPose(), (TRobotPose{TVector4f(7, 0, -7, 0), 0.0f}));
    EXPECT_TRUE(runner.controls().ReturnToStart);
    editor.selectCommand(-1);
    // No selection counts as being at the start, so there is nothing to return to, and the caption
    // shows 0.
    EXPECT_FALSE(runner.controls().ReturnToStart);
    EXPECT_EQ(runner.commandCaption(), QStringLiteral("Command 0 of 4"));
}

TEST_F(CommandListEditorTest, ResumeKeepsProgressOnlyForTheStoppedCommand)
{
    for (int c : {CmdForward, CmdForward, CmdForward})
        editor.appendCommand(quint8(c));
    runner.runProgram();
    // The robot covers 10 units a second, so 0.3 seconds bring it 3 units into the first command,
    // still within its 7.
    runner.frame(0.3);
    runner.stopProgram();
    editor.selectCommand(0); // the stopped command itself
    EXPECT_DOUBLE_EQ(runner.progress(), 3.0);
    editor.selectCommand(1); // another one starts from its beginning
    EXPECT_EQ(runner.progress(), 0.0);
    runner.runProgram();
    EXPECT_EQ(runner.selected(), 1);
    runner.frame(0.1);
    // The second command begins at Z = -7, and a tenth of a second adds one unit. Had the 3 units
    // been kept, it would be at -11.
    EXPECT_FLOAT_EQ(runner.robotPose().Position.Z, -8.0f);
}
