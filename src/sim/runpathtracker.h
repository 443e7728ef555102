#pragma once

#include "robotpath.h"

class TProgramRunner;

// Which path the board shows while a program runs and after: nothing until a
// run starts; then the commands done so far; once the run has ended (or was
// stopped) the program as far as it went. The robot's return to its start
// (the runner then has no way back to offer) and a change of the program
// clear it.
class TRunPathTracker
{
public:
    // After each change of the runner. True when what is shown changed.
    bool follow(const TProgramRunner &runner);
    // The program changed, or another mat or activity is shown.
    bool clear();

    bool isShown() const { return m_shown; }
    const TRobotPath &path() const { return m_path; }

private:
    bool m_shown = false;
    int m_done = -1;
    TRobotPath m_path;
};
