/*
 * Turns a pose into spoken sentences. The position is first mapped to a square and checked against
 * the mat's size, since the robot may stand outside it; square names and directions come from
 * TSquareWords.
 */
#include "robotwords.h"

#include "kvmat.h"
#include "squarewords.h"

namespace {

int exactHeading(float angle)
{
    return TSquareWords::ExactHeading(angle);
}

bool onGrid(const TSquarePos &pos, const TKVMat &mat)
{
    return pos.Col >= 0 && pos.Row >= 0 && pos.Col < mat.Cols && pos.Row < mat.Rows;
}

} // namespace

QString TRobotWords::SquareName(const TSquarePos &pos)
{
    return TSquareWords::SquareName(pos);
}

QString TRobotWords::Facing(float angle)
{
    return TSquareWords::Facing(angle);
}

QString TRobotWords::Where(const TKVMat *mat, const TRobotPose &pose)
{
    if (!mat)
        return {};
    const TSquarePos pos = SquareUnder(pose.Position, mat->Cols, mat->Rows);
    if (!onGrid(pos, *mat))
        return tr("Kivo is off the mat %1").arg(mat->Name);
    const QString facing = Facing(pose.Angle);
    // Mid-turn the angle matches no heading, so the square is still told but no direction.
    if (facing.isEmpty())
        return tr("Kivo is on square %1 on %2, turning").arg(SquareName(pos), mat->Name);
    return tr("Kivo is on square %1 on %2, facing %3").arg(SquareName(pos), mat->Name, facing);
}

QString TRobotWords::Ahead(const TKVMat *mat, const TRobotPose &pose)
{
    const int heading = exactHeading(pose.Angle);
    // Without an exact heading no single square lies ahead, so nothing is said during a turn.
    if (!mat || heading < 0)
        return {};
    const TVector4f next = StepAlong(pose.Position, heading, SquareSize);
    const TSquarePos pos = SquareUnder(next, mat->Cols, mat->Rows);
    if (!onGrid(pos, *mat))
        return tr("Ahead is the edge of the mat.");
    return tr("Ahead is square %1.").arg(SquareName(pos));
}
