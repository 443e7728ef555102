/*
 * Plays a program on the board frame by frame. The selected entry is the command being played,
 * m_stepState holds the robot as it stood before that command, and m_progress says how far the
 * command has got; each frame works out the pose afresh from these. A frame advances the progress,
 * tests for a collision and then moves on to the next command, or after the last one runs the
 * activity check. Stopping keeps the progress for a later resume, while stopTicker() discards it.
 */
#include "programrunner.h"

#include "kvmat.h"

#include <QCoreApplication>
#include <algorithm>

TProgramRunner::TProgramRunner()
{
    updateCommandCaption();
}

void TProgramRunner::showMat(TKVMat *mat)
{
    // The pointer is kept until the next call, so the mat has to live that long; null leaves no
    // commands and no selection.
    m_mat = mat;
    resetProgramDisplay();
}

void TProgramRunner::resetProgramDisplay()
{
    stopTicker();
    m_reward.hide();
    m_selected = commandCount() > 0 ? 0 : -1;
    m_stepState = StateBeforeCommand(m_mat, 0, m_stepState);
    m_pose = PoseOf(HomeState(m_mat));
    m_returnToStartEnabled = false;
    updateCommandCaption();
}

void TProgramRunner::setSpeedByMoveRate(double moveRate)
{
    m_moveRate = moveRate;
    m_turnRate = TurnRateFor(moveRate);
}

void TProgramRunner::setPauseTime(double seconds)
{
    m_pauseTime = std::clamp(seconds, 0.0, MaxPauseTime);
}

int TProgramRunner::commandCount() const
{
    return m_mat ? m_mat->CommandCount() : 0;
}

bool TProgramRunner::runProgram()
{
    const int count = commandCount();
    if (tickerOn() || count == 0)
        return false;
    // A stopped run resumes with the command it was in, unless that was the
    // last one: then the whole program starts again.
    const bool resume
        = m_state == TRunnerState::Stopped && m_selected >= 0 && m_selected < count - 1;
    // Stopped at index 2 of 5 commands, the run goes on from there with its progress kept; stopped
    // at index 4, it begins again at 0.
    if (!resume) {
        m_selected = 0;
        m_progress = 0.0;
    }
    m_stepState = stateBeforeCommand(m_selected);
    m_pose = PoseOf(m_stepState);
    m_state = TRunnerState::Running;
    m_returnToStartEnabled = false;
    updateCommandCaption();
    return true;
}

void TProgramRunner::stopProgram()
{
    if (!tickerOn())
        return;
    m_state = TRunnerState::Stopped;
    m_returnToStartEnabled = true;
}

void TProgramRunner::stopTicker()
{
    m_state = TRunnerState::Idle;
    m_progress = 0.0;
}

void TProgramRunner::startStep()
{
    m_progress = 0.0;
    m_state = TRunnerState::Stepping;
    m_returnToStartEnabled = false;
}

TFrameResult TProgramRunner::frame(double seconds)
{
    TFrameResult result;
    if (!tickerOn())
        return result;
    const int count = commandCount();
    // An entry outside the program cannot be played, so the run ends here without a check.
    if (m_selected < 0 || m_selected >= count) {
        stopTicker();
        setReturnToStartEnabled(true);
        return result;
    }
    const bool isLast = m_selected == count - 1;
    const double dt = std::max(seconds, 0.0);
    TRobotPose pose = PoseOf(m_stepState);
    const double heading = m_stepState.Heading;
    bool done = false;
    switch (m_stepState.Code) {
    case CmdForward:
    case CmdBack: {
        m_progress += dt * m_moveRate;
        // The cap makes the robot end exactly one square on; time left over in this frame is not
        // passed to the next command.
        if (m_progress > SquareSize) {
            m_progress = SquareSize;
            done = true;
        }
        const float d = float(m_stepState.Code == CmdForward ? m_progress : -m_progress);
        pose.Position = StepAlong(pose.Position, m_stepState.Heading, d);
        break;
    }
    case CmdRight:
    case CmdLeft:
        m_progress += dt * m_turnRate;
        if (m_progress > 90.0) {
            m_progress = 90.0;
            done = true;
        }
        // Angles grow to the left: from heading 90, a progress of 30 gives 60 for a right turn and
        // 120 for a left one.
        pose.Angle
            = float(m_stepState.Code == CmdRight ? heading - m_progress : heading + m_progress);
        break;
    case CmdPause:
        // A pause that ends the program has nothing to wait for.
        m_progress += dt;
        // With a pause time of 2 and frames of 0.5, four frames reach 2 without exceeding it, so
        // the fifth ends the pause.
        done = isLast || m_progress > m_pauseTime;
        break;
    default:
        // A code no robot knows (from a damaged file) does nothing and is passed
        // over, so the run cannot hang on it.
        done = true;
        break;
    }
    m_pose = pose;

    // The robot is tested where this frame put it, before the command counts as
    // done: a hit belongs to the command that drove into the object.
    if (m_collisionTest) {
        const TRobotHit hit = m_collisionTest(m_pose);
        if (hit) {
            handleHit(result, hit.What);
            // Leaving here skips the finishing steps below, so a run that hits something is
            // neither checked nor rewarded, even in its last command.
            return result;
        }
    }

    if (done) {
        result.CommandFinished = true;
        m_progress = 0.0;
        // The state before the next command is the state after this one; for the last command the
        // index asked for equals the count.
        m_stepState = stateBeforeCommand(m_selected + 1);
        updateCommandCaption();
        if (isLast) {
            m_state = TRunnerState::Idle;
            setReturnToStartEnabled(true);
            result.RunEnded = true;
            result.Check = CheckActivity(m_mat);
            if (result.Check == TCheckOutcome::Passed)
                m_reward.show();
        } else {
            ++m_selected;
        }
    }
    return result;
}

void TProgramRunner::handleHit(TFrameResult &result, const QString &what)
{
    result.Hit = true;
    result.HitWhat = what;
    stopTicker();
    const int count = commandCount();
    // Only a hit in the last command removes it: with 5 commands, a hit at index 4 leaves 4 and
    // selects index 3, while a hit at index 1 removes nothing.
    if (m_selected >= 0 && m_selected == count - 1) {
        m_mat->DeleteCommand(m_selected);
        result.CommandRemoved = true;
        if (m_selected > 0) {
            --m_selected;
            m_stepState = stateBeforeCommand(m_selected);
        } else {
            m_selected = -1;
        }
    }
    setReturnToStartEnabled(true);
    updateCommandCaption();
}

void TProgramRunner::returnToStart()
{
    if (!m_mat)
        return;
    if (m_state == TRunnerState::Stopped)
        m_state = TRunnerState::Idle;
    m_progress = 0.0;
    m_pose = PoseOf(HomeState(m_mat));
    m_returnToStartEnabled = false;
    if (commandCount() > 0) {
        m_selected = 0;
        m_stepState = stateBeforeCommand(0);
    }
    updateCommandCaption();
}

void TProgramRunner::showStateAfterCommand(int i)
{
    if (tickerOn() || i < 0 || i >= commandCount())
        return;
    // The step state stays before the command; only the pose shows it done.
    m_stepState = stateBeforeCommand(i);
    m_pose = PoseOf(ApplyCommand(m_stepState, m_mat->GetCommand(i)->Code));
}

void TProgramRunner::selectEntry(int i)
{
    // Choosing the same entry again while stopped keeps its progress, so the run can still resume
    // in the middle of that command.
    if (i != m_selected || m_state != TRunnerState::Stopped)
        m_progress = 0.0;
    if (i < 0 || i >= commandCount()) {
        m_selected = -1;
        return;
    }
    m_selected = i;
    m_stepState = stateBeforeCommand(i);
}

void TProgramRunner::updateCommandCaption()
{
    const int count = commandCount();
    if (count == 0) {
        m_caption = QCoreApplication::translate("TProgramRunner", "Commands");
        return;
    }
    m_caption = FillNumbers(QCoreApplication::translate("TProgramRunner", "Command %d of %d"),
                            {m_selected + 1, count});
}

TRunnerControls TProgramRunner::controls() const
{
    TRunnerControls c;
    const bool idle = !tickerOn();
    const bool hasCommands = commandCount() > 0;
    const bool hasSelection = m_selected >= 0 && m_selected < commandCount();
    c.DeleteAll = idle && hasCommands;
    c.Run = idle && hasCommands;
    c.ReturnToStart = idle && m_returnToStartEnabled;
    c.Stop = !idle;
    c.CommandsPanel = idle;
    c.NavigationPanel = idle;
    // Unlike the editing controls, this one stays on while the robot moves.
    c.PrintCommandList = hasCommands;
    c.DeleteCommand = idle && hasSelection;
    c.EditCommand = idle && hasSelection;
    c.InsertCommand = idle && hasSelection;
    c.TickerOff = idle;
    return c;
}
