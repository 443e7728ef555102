#pragma once

#include "activitycheck.h"
#include "robotstate.h"

#include <QString>
#include <functional>

class TKVMat;

// idle: nothing moves. running: the whole program is being carried out.
// stepping: one newly added command is being shown. stopped: the user stopped a
// run, which the next run resumes.
enum class TRunnerState { Idle, Running, Stepping, Stopped };

// What the robot touched: nothing, or a placed object with its name in words
// ("Stone wall"; empty when the object has none). A plain yes or no converts,
// for checks that need no name.
struct TRobotHit
{
    bool Hit = false;
    QString What;

    TRobotHit(bool hit = false)
        : Hit(hit)
    {}
    static TRobotHit Object(const QString &what)
    {
        TRobotHit hit(true);
        hit.What = what;
        return hit;
    }
    explicit operator bool() const { return Hit; }
};

// Whether the robot, standing at the pose, touches a placed object that ends
// the run, and which. The window's test first puts the robot node there. When
// the user is dragging an object at that moment, a hit sends the dragged
// object back where it was picked up (with its selection box) and is not
// reported: the run goes on.
using TCollisionTest = std::function<TRobotHit(const TRobotPose &pose)>;

// The enabled state of every control the runner governs, announced by the
// run controller to the parts that hold those controls.
struct TRunnerControls
{
    bool DeleteAll = false; // "Delete all the commands in the list"
    bool Run = false;       // both run buttons
    bool ReturnToStart = false;
    bool Stop = false;
    bool CommandsPanel = false;   // the list and its toolbar
    bool NavigationPanel = false; // the robot's buttons (and their keys)
    bool PrintCommandList = false;
    bool DeleteCommand = false;
    bool EditCommand = false;
    bool InsertCommand = false;
    // No program is moving the robot: the save button (with unsaved changes), the
    // new-mat button, the speed and pause-time dialogs and "Set home square".
    bool TickerOff = true;

    friend bool operator==(const TRunnerControls &, const TRunnerControls &) = default;
};

// What one frame did, for the run controller to announce.
struct TFrameResult
{
    bool CommandFinished = false;                 // the selected command reached its end
    bool RunEnded = false;                        // ... and it was the last one: the ticker stopped
    bool Hit = false;                             // the robot touched an object: the ticker stopped
    bool CommandRemoved = false;                  // the hit removed the last command of the program
    QString HitWhat;                              // the name of what was hit, when it has one
    TCheckOutcome Check = TCheckOutcome::Skipped; // the activity check at the end of a run
};

// Carries the current program of the current mat out on the board, frame by
// frame, at fixed rates. It never reads a clock: the view's frames, through the
// run controller, pass the elapsed seconds to frame(), and tests pass their
// own. The command list on screen mirrors the current program, entry i being
// command i; selected() is the highlighted entry.
class TProgramRunner
{
public:
    static constexpr double MaxPauseTime = 5.0;

    TProgramRunner();

    void setCollisionTest(TCollisionTest test) { m_collisionTest = std::move(test); }

    // Showing a mat (none while the mat set is empty): the ticker stops without a
    // stopped mark, the reward hides, the first entry is selected and the robot
    // stands at the home with the return-to-start button disabled. The runner
    // does not own the mat: show another one (or none) before the mat set it
    // belongs to is replaced.
    void showMat(TKVMat *mat);
    TKVMat *mat() const { return m_mat; }
    // After the current activity changed, or the whole program was reset: the
    // same for the mat already shown.
    void resetProgramDisplay();

    // Rates. A stored move rate comes back alone (turns keep their rate); a
    // chosen speed sets both. The speed dialog's value v is the move rate / 2.
    double moveRate() const { return m_moveRate; }
    void setMoveRate(double rate) { m_moveRate = rate; }
    double turnRate() const { return m_turnRate; }
    void setSpeedByMoveRate(double moveRate);
    double speed() const { return m_moveRate / 2.0; }
    void setSpeed(double v) { setSpeedByMoveRate(2.0 * v); }
    double pauseTime() const { return m_pauseTime; }
    void setPauseTime(double seconds);

    TRunnerState state() const { return m_state; }
    bool tickerOn() const
    {
        return m_state == TRunnerState::Running || m_state == TRunnerState::Stepping;
    }
    bool stoppedMark() const { return m_state == TRunnerState::Stopped; }
    double progress() const { return m_progress; }
    int selected() const { return m_selected; }
    int commandCount() const;
    const TStepState &stepState() const { return m_stepState; }
    const TRobotPose &robotPose() const { return m_pose; }

    // "Do all the commands in the list": a fresh run from the first command, or
    // the resume of a stopped run. Returns whether the ticker started.
    bool runProgram();
    // "Stop": the robot stays; the next run continues the interrupted command.
    void stopProgram();
    // One frame of `seconds` elapsed since the previous one.
    TFrameResult frame(double seconds);
    // "Return to start".
    void returnToStart();

    TStepState stateBeforeCommand(int i) const { return StateBeforeCommand(m_mat, i, m_stepState); }
    // Puts the robot where command i leaves it at once; nothing while the ticker
    // runs or past the program.
    void showStateAfterCommand(int i);

    // The commands panel caption: "Command %d of %d" (selected entry + 1, entries),
    // or "Commands" for an empty list. It is set at the moments a user watches
    // it change: while a run goes on it still counts the command just finished
    // until the next one finishes.
    const QString &commandCaption() const { return m_caption; }
    void updateCommandCaption();
    TRunnerControls controls() const;

    TReward &reward() { return m_reward; }
    const TReward &reward() const { return m_reward; }

    // Used by the command-list editor.
    // Selects entry i (-1 for none) and makes the state before it current. Any
    // other entry than the stopped one starts from its beginning.
    void selectEntry(int i);
    // Does the selected (newly added last) command at once: the stepping state.
    void startStep();
    // Stops the ticker without a stopped mark; progress back to 0.
    void stopTicker();
    void setReturnToStartEnabled(bool enabled) { m_returnToStartEnabled = enabled; }
    bool returnToStartEnabled() const { return m_returnToStartEnabled; }

private:
    void handleHit(TFrameResult &result, const QString &what);

    TKVMat *m_mat = nullptr;
    TCollisionTest m_collisionTest;
    TRunnerState m_state = TRunnerState::Idle;
    TStepState m_stepState;
    TRobotPose m_pose;
    double m_progress = 0.0;
    double m_moveRate = DefaultMoveRate;
    double m_turnRate = DefaultTurnRate;
    double m_pauseTime = DefaultPauseTime;
    int m_selected = -1;
    bool m_returnToStartEnabled = false;
    TReward m_reward;
    QString m_caption;
};
