#pragma once

#include "robotstate.h"

#include <QString>
#include <vector>

class TActivity;
class TKVMat;

// What the check of a finished run found.
enum class TCheckOutcome {
    Skipped, // no activity is current, it has no target squares, or no program
    Passed,
    Failed,
};

// One square the robot occupies while its program is replayed.
struct TReplayStep
{
    TSquarePos Square;
    bool OnGrid = false; // off the grid a step has no task, no value and matches nothing
    int Index = -1;      // row * Cols + column, -1 off the grid
    int Code = -1;       // the command that brought the robot here; -1 for the home step
    int Heading = 90;    // the way the robot faces once that command is done
};

// The program replayed square by square from the activity's home: the home step,
// then one step per command (the square each command reaches).
std::vector<TReplayStep> ReplayProgram(const TActivity &activity, const TCommandList &commands);

// The same from any home on a grid of `cols` x `rows` squares: a mat's own
// program has no activity.
std::vector<TReplayStep> ReplayProgram(const TVector4f &home, int heading, int cols, int rows,
                                       const TCommandList &commands);

// Whether `commands`, run from the activity's home, does what the activity's
// kind asks of its target squares. Skipped when the activity has no squares or
// the program no commands.
TCheckOutcome CheckProgram(const TActivity &activity, const TCommandList &commands);

// The check at the end of a run: the current activity's own program against it.
// Sets or clears the activity's Done flag; leaves everything alone when skipped.
TCheckOutcome CheckActivity(TKVMat *mat);

// The score label's text: empty while no activity of the mat is done, else
// "Score: done/activities".
QString ScoreText(const TKVMat *mat);

// Fills each "%d" of a resource text with the next number.
QString FillNumbers(const QString &text, std::initializer_list<int> numbers);

// The well-done picture over the 3D view: shown after a successful check and
// hidden after RewardTimeoutMs, by a click on it, or when
// another mat or activity is shown. The run controller keeps the one timer
// that ends it and tells the picture and the sound when it shows or hides.
class TReward
{
public:
    static constexpr int RewardTimeoutMs = 1500;

    void show();
    void hide();
    // The tick of the run controller's timer (its interval is RewardTimeoutMs).
    void timerTick() { hide(); }
    // A host that passes time instead of running a timer.
    void elapse(int milliseconds);

    bool isVisible() const { return m_visible; }
    bool timerActive() const { return m_visible; }
    int shownCount() const { return m_shownCount; }

private:
    bool m_visible = false;
    int m_elapsedMs = 0;
    int m_shownCount = 0;
};
