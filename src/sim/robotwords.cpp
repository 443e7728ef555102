#include "robotwords.h"

#include "kvmat.h"

#include <cmath>

namespace {

// The nearest of the four headings, or -1 while the robot is between two.
int exactHeading(float angle)
{
    const float folded = std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f);
    for (int h : {0, 90, 180, 270, 360}) {
        if (std::abs(folded - float(h)) < 0.5f)
            return h % 360;
    }
    return -1;
}

bool onGrid(const TSquarePos &pos, const TKVMat &mat)
{
    return pos.Col >= 0 && pos.Row >= 0 && pos.Col < mat.Cols && pos.Row < mat.Rows;
}

} // namespace

QString TRobotWords::SquareName(const TSquarePos &pos)
{
    if (pos.Col < 0 || pos.Col >= 10 || pos.Row < 0 || pos.Row >= 10)
        return {};
    return QChar(char16_t(u'A' + pos.Col)) + QString::number(pos.Row + 1);
}

QString TRobotWords::Facing(float angle)
{
    switch (exactHeading(angle)) {
    case 0:
        return tr("right");
    case 90:
        return tr("up");
    case 180:
        return tr("left");
    case 270:
        return tr("down");
    default:
        return {};
    }
}

QString TRobotWords::Where(const TKVMat *mat, const TRobotPose &pose)
{
    if (!mat)
        return {};
    const TSquarePos pos = SquareUnder(pose.Position, mat->Cols, mat->Rows);
    if (!onGrid(pos, *mat))
        return tr("Kivo is off the mat %1").arg(mat->Name);
    const QString facing = Facing(pose.Angle);
    if (facing.isEmpty())
        return tr("Kivo is on square %1 on %2, turning").arg(SquareName(pos), mat->Name);
    return tr("Kivo is on square %1 on %2, facing %3").arg(SquareName(pos), mat->Name, facing);
}

QString TRobotWords::Ahead(const TKVMat *mat, const TRobotPose &pose)
{
    const int heading = exactHeading(pose.Angle);
    if (!mat || heading < 0)
        return {};
    const TVector4f next = StepAlong(pose.Position, heading, SquareSize);
    const TSquarePos pos = SquareUnder(next, mat->Cols, mat->Rows);
    if (!onGrid(pos, *mat))
        return tr("Ahead is the edge of the mat.");
    return tr("Ahead is square %1.").arg(SquareName(pos));
}
