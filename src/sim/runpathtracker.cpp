/*
 * Turns the runner's state into a number of finished commands and, when that number changes,
 * replays that many commands from the mat's home into the path to show, until clear drops it.
 */
#include "runpathtracker.h"

#include "kvmat.h"
#include "pathreplay.h"
#include "programrunner.h"
#include "shortestprogram.h"

bool TRunPathTracker::follow(const TProgramRunner &runner)
{
    const TKVMat *mat = runner.mat();
    if (!mat)
        return clear();
    int done = -1;
    switch (runner.state()) {
    // With entry 2 selected, commands 0 and 1 are done, so done is 2; a selection of -1 gives 0,
    // the bare start.
    case TRunnerState::Running:
        // The command in progress is not on the path until it is done.
        done = std::max(runner.selected(), 0);
        break;
    case TRunnerState::Stopped:
        if (!m_shown)
            return false;
        done = std::max(runner.selected(), 0);
        break;
    case TRunnerState::Stepping:
        return false;
    case TRunnerState::Idle:
        if (!m_shown)
            return false;
        if (!runner.returnToStartEnabled())
            return clear(); // back at the start
        done = runner.commandCount();
        break;
    }
    // An edit that keeps the count passes unseen here, so it has to go through clear.
    if (m_shown && done == m_done)
        return false;
    const auto &all = mat->CurrentCommands();
    TCommandList first;
    for (int i = 0; i < done && i < int(all.size()); ++i)
        first.push_back(std::make_unique<TKVCommand>(*all[size_t(i)]));
    m_path = ReplayPath(mat->CurrentHomePos(), mat->CurrentHomeHeading(), mat->Cols, mat->Rows, first,
                        BlockedSquares(mat->CurrentObjects(), mat->Cols, mat->Rows));
    m_done = done;
    m_shown = true;
    return true;
}

bool TRunPathTracker::clear()
{
    const bool was = m_shown;
    m_shown = false;
    m_done = -1;
    m_path = TRobotPath();
    return was;
}
