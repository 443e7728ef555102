/*
 * Geometry for placing objects on the board: limits, grid, mouse rays, rotating, flipping and the
 * selection box. The functions hold no state; each takes values and returns a new one. A mouse ray
 * turns into a board point by a plane hit, a shift by the base node's position and a clamp, while
 * snapping to the grid is a separate step for the caller.
 */
#include "placingrules.h"

#include "kvmat.h"

#include <QQuaternion>
#include <algorithm>
#include <cmath>

TBoardLimits BoardLimitsFor(int cols, int rows)
{
    const float half = SquareSize / 2.0f;
    // With squares of 7, five columns reach 17.5 from the centre and the extra half square makes
    // it 6 * 3.5 = 21. Limits are whole numbers of half squares, so a clamped point that is
    // snapped afterwards stays inside them.
    return TBoardLimits{(cols + 1) * half, (rows + 1) * half};
}

TBoardLimits BoardLimitsFor(const TKVMat *mat)
{
    if (!mat)
        return TBoardLimits{};
    return BoardLimitsFor(mat->Cols, mat->Rows);
}

QVector3D ClampToBoard(const QVector3D &p, const TBoardLimits &limits)
{
    // std::clamp needs its lower bound at or below the upper one, so neither limit may be
    // negative.
    return QVector3D(std::clamp(p.x(), -limits.MaxX, limits.MaxX),
                     p.y(),
                     std::clamp(p.z(), -limits.MaxZ, limits.MaxZ));
}

QVector3D SnapToGrid(const QVector3D &p)
{
    const float half = SquareSize / 2.0f;
    // With half = 3.5, 5.0 / 3.5 = 1.43 rounds to 1 and gives 3.5; 5.25 is exactly 1.5 and goes to
    // the even 2, giving 7.
    const auto snap = [half](float v) { return roundHalfEven(v / half) * half; };
    return QVector3D(snap(p.x()), p.y(), snap(p.z()));
}

std::optional<QVector3D> RayHitsHorizontalPlane(const QVector3D &origin,
                                                const QVector3D &direction,
                                                float planeY)
{
    if (std::abs(direction.y()) < 1e-9f)
        return std::nullopt;
    // t counts lengths of `direction`, so the hit is right even when the direction is not of unit
    // length.
    const float t = (planeY - origin.y()) / direction.y();
    if (t < 0.0f)
        return std::nullopt;
    return origin + direction * t;
}

std::optional<QVector3D> BoardPointFromRay(const QVector3D &origin,
                                           const QVector3D &direction,
                                           const QVector3D &basePosition,
                                           const TBoardLimits &limits,
                                           float extraHeight)
{
    const auto hit = RayHitsHorizontalPlane(origin, direction, basePosition.y() + extraHeight);
    if (!hit)
        return std::nullopt;
    QVector3D p = *hit - basePosition;
    p.setY(0.0f);
    return ClampToBoard(p, limits);
}

QVector3D BesideRobot(const QVector3D &robotPosition)
{
    QVector3D p = robotPosition;
    // A robot at exactly x = 0 takes the second branch, so the object lands at x = 7.
    p.setX(robotPosition.x() > 0.0f ? robotPosition.x() - SquareSize
                                    : robotPosition.x() + SquareSize);
    return p;
}

QVector3D RotateAbout(const QVector3D &v, const QVector3D &axis, float angle)
{
    const QVector3D k = axis.normalized();
    const float c = std::cos(angle), s = std::sin(angle);
    // Rodrigues' formula keeps a vector on the axis exactly where it is.
    return v * c + QVector3D::crossProduct(k, v) * s + k * QVector3D::dotProduct(k, v) * (1.0f - c);
}

TPlacement RotatePlacement(const TPlacement &p, float angle)
{
    TPlacement r = p;
    if (p.isUpright())
        r.Direction = RotateAbout(p.Direction, p.Up, angle);
    else
        r.Up = RotateAbout(p.Up, p.Direction, angle);
    return r;
}

TPlacement FlipPlacement(const TPlacement &p, bool left, float halfDepth)
{
    TPlacement r = p;
    if (p.isUpright()) {
        r.Up = left ? -p.Direction : p.Direction;
        r.Direction = QVector3D(0.0f, left ? 1.0f : -1.0f, 0.0f);
        r.Position.setY(halfDepth);
    } else {
        r.Up = QVector3D(0.0f, 1.0f, 0.0f);
        // Undoes the tipping above: the left button stored Up = -Direction with Direction.y = 1,
        // so the old direction is -Up. The exact comparison works because 1.0 was stored as such
        // and RotatePlacement leaves the Direction of a tipped object alone.
        r.Direction = p.Direction.y() == 1.0f ? -p.Up : p.Up;
        r.Position.setY(0.0f);
    }
    return r;
}

std::array<QVector3D, 16> SelectionBoxPoints(const QVector3D &boxMin, const QVector3D &boxMax)
{
    const float lift = (boxMax.y() - boxMin.y()) / 2.0f;
    const float x0 = boxMin.x(), x1 = boxMax.x();
    const float y0 = boxMin.y() + lift, y1 = boxMax.y() + lift;
    const float z0 = boxMin.z(), z1 = boxMax.z();
    const QVector3D c[8] = {{x1, y1, z1}, {x1, y0, z1}, {x1, y0, z0}, {x1, y1, z0},
                            {x0, y1, z1}, {x0, y0, z1}, {x0, y0, z0}, {x0, y1, z0}};
    // Both end rectangles, then across between them: every edge once or twice.
    const int order[16] = {0, 1, 2, 3, 0, 4, 5, 6, 7, 4, 7, 3, 2, 6, 5, 1};
    std::array<QVector3D, 16> points;
    for (int i = 0; i < 16; ++i)
        points[i] = c[order[i]];
    return points;
}
