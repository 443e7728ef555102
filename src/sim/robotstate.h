#pragma once

#include "kvcommand.h"
#include "kvglobal.h"
#include "square.h"

#include <memory>
#include <vector>

class TKVMat;

using TCommandList = std::vector<std::unique_ptr<TKVCommand>>;

// The robot's state at the start or end of a command: where it stands, which
// way it faces, and the code of the command that starts from here (meaningful
// only when such a command exists).
struct TStepState
{
    TVector4f Position;
    qint32 Heading = 0;
    quint8 Code = CmdForward;

    friend bool operator==(const TStepState &, const TStepState &) = default;
};

// What the robot node shows: its position and its turn angle about the vertical
// axis in degrees. Between squares and headings while a command is animated.
struct TRobotPose
{
    TVector4f Position;
    float Angle = 0.0f;

    friend bool operator==(const TRobotPose &, const TRobotPose &) = default;
};

inline TRobotPose PoseOf(const TStepState &s)
{
    return TRobotPose{s.Position, float(s.Heading)};
}

// The heading after a quarter turn. Out-of-range headings are folded back into
// 0..270 the same way the robot's own buttons do.
int TurnRightHeading(int heading);
int TurnLeftHeading(int heading);

// `position` moved `distance` along `heading` (0 is +X, 90 is -Z, 180 is -X,
// 270 is +Z; a negative distance moves backwards). Any other heading moves nothing.
TVector4f StepAlong(const TVector4f &position, int heading, float distance);

// `state` changed by one command: a move shifts exactly one coordinate by one
// square, a turn changes the heading, a pause and an unknown code change
// nothing. A heading that is not 0, 90, 180 or 270 moves nothing. The robot is
// never kept on the board. `Code` is left as it was.
TStepState ApplyCommand(const TStepState &state, quint8 code);

// The start of a program: `home` and `heading`, with the code of command 0.
TStepState HomeState(const TVector4f &home, int heading, const TCommandList &commands);

// The state from which command i of `commands` starts when the program begins
// at `home`: commands 0..i-1 applied in order, carrying the code of command i.
// i must be below the command count (or 0).
TStepState
StateBeforeCommand(const TVector4f &home, int heading, const TCommandList &commands, int i);

// The same for the current program of `mat` from its current home (the current
// activity's when one is chosen). No mat gives position 0 and heading 0; an i at
// or past the end of the program gives `current` unchanged.
TStepState StateBeforeCommand(const TKVMat *mat, int i, const TStepState &current);

// The home of the current activity, else of the mat; no mat gives position 0 and heading 0.
TStepState HomeState(const TKVMat *mat);

