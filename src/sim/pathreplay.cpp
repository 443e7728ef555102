/*
 * Turns a replayed program into the robot's path over the grid, with its turns, its pauses and the
 * first hit. Two entry points gather the home, the grid and the blocked squares from an activity
 * or a mat and pass them to the general one, which compares each step with the one before and ends
 * at a blocked square.
 */
#include "pathreplay.h"

#include "activity.h"
#include "activitycheck.h"
#include "kvmat.h"
#include "shortestprogram.h"

TRobotPath ReplayPath(const TVector4f &home, int heading, int cols, int rows,
                      const TCommandList &commands, const std::set<int> &blocked)
{
    TRobotPath path;
    path.Cols = cols;
    path.Rows = rows;
    const std::vector<TReplayStep> steps = ReplayProgram(home, heading, cols, rows, commands);
    // The replay begins with the home step even for an empty program, so the path has at least one
    // square.
    path.Squares.push_back(steps.front().Square);
    path.StartHeading = steps.front().Heading;
    path.EndHeading = path.StartHeading;
    for (size_t i = 1; i < steps.size(); ++i) {
        const TReplayStep &step = steps[i];
        const TReplayStep &before = steps[i - 1];
        switch (step.Code) {
        case CmdForward:
        case CmdBack:
            if (step.Square == before.Square)
                break; // a heading that is none of the four moves nothing
            if (step.OnGrid && blocked.count(step.Index)) {
                // Step 0 is the home, so step i belongs to command i - 1: a hit at step 3 is
                // reported for command 2, counted from 0.
                path.Hit = TRobotPath::THit{before.Square, step.Square, int(i - 1)};
                return path;
            }
            path.Squares.push_back(step.Square);
            break;
        case CmdPause:
            path.Pauses.push_back(step.Square);
            break;
        case CmdRight:
        case CmdLeft:
            path.Turns.push_back({step.Square, before.Heading, step.Heading});
            break;
        default:
            break;
        }
        path.EndHeading = step.Heading;
    }
    return path;
}

TRobotPath ReplayPath(const TActivity &activity, const TCommandList &commands)
{
    return ReplayPath(activity.HomePos, activity.HomeHeading, activity.Cols, activity.Rows, commands,
                      BlockedSquares(activity));
}

TRobotPath CurrentPath(const TKVMat &mat)
{
    return ReplayPath(mat.CurrentHomePos(), mat.CurrentHomeHeading(), mat.Cols, mat.Rows,
                      mat.CurrentCommands(),
                      BlockedSquares(mat.CurrentObjects(), mat.Cols, mat.Rows));
}
