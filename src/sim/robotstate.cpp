/*
 * Works out where a program takes the robot without animating it. A state is found by starting at
 * the home and replaying the commands one by one through ApplyCommand(), so nothing is cached and
 * an edited program needs no update here. The mat overloads supply the current home and commands.
 */
#include "robotstate.h"

#include "kvmat.h"

#include <algorithm>

int TurnRightHeading(int heading)
{
    // Wraps below zero: 90 gives 0, and 0 gives 270.
    return heading <= 0 ? 270 : heading - 90;
}

int TurnLeftHeading(int heading)
{
    return heading >= 270 ? 0 : heading + 90;
}

TVector4f StepAlong(const TVector4f &position, int heading, float distance)
{
    TVector4f p = position;
    switch (heading) {
    case 0:
        p.X += distance;
        break;
    case 90:
        p.Z -= distance;
        break;
    case 180:
        p.X -= distance;
        break;
    case 270:
        p.Z += distance;
        break;
    default:
        break;
    }
    return p;
}

TStepState ApplyCommand(const TStepState &state, quint8 code)
{
    TStepState s = state;
    switch (code) {
    case CmdForward:
    case CmdBack:
        // Moving back keeps the heading and negates the distance: at heading 90, forward lowers Z
        // by SquareSize and back raises it.
        s.Position = StepAlong(s.Position, s.Heading, code == CmdForward ? SquareSize : -SquareSize);
        break;
    case CmdRight:
        s.Heading = TurnRightHeading(s.Heading);
        break;
    case CmdLeft:
        s.Heading = TurnLeftHeading(s.Heading);
        break;
    default:
        break;
    }
    return s;
}

namespace {
quint8 codeAt(const TCommandList &commands, int i)
{
    if (i < 0 || i >= int(commands.size()))
        return CmdForward;
    return commands[size_t(i)]->Code;
}
} // namespace

TStepState HomeState(const TVector4f &home, int heading, const TCommandList &commands)
{
    TStepState s;
    s.Position = home;
    s.Heading = heading;
    s.Code = codeAt(commands, 0);
    return s;
}

TStepState
StateBeforeCommand(const TVector4f &home, int heading, const TCommandList &commands, int i)
{
    TStepState s = HomeState(home, heading, commands);
    const int n = std::min(i, int(commands.size()));
    // For forward, left, forward from heading 0, i = 2 applies the first two: one square along +X,
    // heading 90, with the last forward as Code.
    for (int k = 0; k < n; ++k)
        s = ApplyCommand(s, commands[size_t(k)]->Code);
    s.Code = codeAt(commands, i);
    return s;
}

TStepState HomeState(const TKVMat *mat)
{
    if (!mat)
        return TStepState{};
    return HomeState(mat->CurrentHomePos(), mat->CurrentHomeHeading(), mat->CurrentCommands());
}

TStepState StateBeforeCommand(const TKVMat *mat, int i, const TStepState &current)
{
    if (!mat)
        return TStepState{};
    // Tested before the count, so an empty program gives the home instead of `current`.
    if (i == 0)
        return HomeState(mat);
    if (i >= mat->CommandCount())
        return current;
    return StateBeforeCommand(mat->CurrentHomePos(), mat->CurrentHomeHeading(),
                              mat->CurrentCommands(), i);
}

