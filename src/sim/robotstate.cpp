/*
 * Works out where the robot stands by replaying commands from a home state. ApplyCommand performs
 * one command through StepAlong or a turn helper, and StateBeforeCommand repeats it over the list.
 * The mat overloads fetch home and program from the mat and pass them on. No state is kept here,
 * as results come back as new values. SquareUnder is separate and turns a board position into a
 * grid square.
 */
#include "robotstate.h"

#include "kvmat.h"

#include <algorithm>

int TurnRightHeading(int heading)
{
    // Testing <= 0 also folds negative headings in: 0 and -90 both give 270, while 90 gives 0.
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
        // Backing up keeps the heading and negates the distance, so at heading 90 it adds
        // SquareSize to Z.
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
    // An empty program or an index past the end falls back to CmdForward instead of reading
    // outside the vector.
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
    // With 3 commands and i = 5 all three are replayed; a negative i replays none.
    const int n = std::min(i, int(commands.size()));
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
    if (i == 0)
        return HomeState(mat);
    // Tested after i == 0, so an empty program gives the home state rather than `current`.
    if (i >= mat->CommandCount())
        return current;
    return StateBeforeCommand(mat->CurrentHomePos(), mat->CurrentHomeHeading(),
                              mat->CurrentCommands(), i);
}

namespace {
// Column (or row counted from the far edge) of a coordinate on an axis of
// `count` squares; square centres of an even count lie on half squares.
int squareOnAxis(float coord, int count)
{
    // The negated test below also catches NaN, for which a plain comparison would be false.
    double units = double(coord) / SquareSize;
    // Positions come from files: keep nonsense far off the grid instead of
    // letting it overflow the integer conversion.
    if (!(units > -1e6))
        units = -1e6;
    else if (units > 1e6)
        units = 1e6;
    // With 5 squares, coordinate 0 is the centre of square 2.
    if (count % 2 == 1)
        return roundHalfEven(units) + count / 2;
    // Adding the half first makes square centres whole: with 4 squares, 0.5 units gives 1 + 2 - 1
    // = 2.
    return roundHalfEven(units + 0.5) + count / 2 - 1;
}
} // namespace

TSquarePos SquareUnder(const TVector4f &position, int cols, int rows)
{
    TSquarePos pos;
    pos.Col = squareOnAxis(position.X, cols);
    // Rows run against Z: with 4 rows, 1.5 units is square 3 on the axis and so row 0.
    pos.Row = rows - squareOnAxis(position.Z, rows) - 1;
    return pos;
}
