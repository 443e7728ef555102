#pragma once

#include "kvglobal.h"

#include <QVector3D>
#include <array>
#include <optional>

class TKVMat;

// Where placed objects may stand: |x| <= MaxX and |z| <= MaxZ, the board plus
// half a square on every side.
struct TBoardLimits
{
    float MaxX = 7.0f;
    float MaxZ = 7.0f;
};

// The limits of a mat's board; with no mat both limits are 7.
TBoardLimits BoardLimitsFor(const TKVMat *mat);
TBoardLimits BoardLimitsFor(int cols, int rows);

// x and z clamped to the limits; y unchanged.
QVector3D ClampToBoard(const QVector3D &p, const TBoardLimits &limits);

// x and z rounded to the nearest multiple of half a square (halves to even); y unchanged.
QVector3D SnapToGrid(const QVector3D &p);

// Where the ray meets the horizontal plane y = planeY, or nothing when it runs
// parallel to the plane or points away from it.
std::optional<QVector3D> RayHitsHorizontalPlane(const QVector3D &origin,
                                                const QVector3D &direction,
                                                float planeY);

// The board point of a ray: its hit on the plane at the base node's height (plus
// `extraHeight`, the dragged object's own height), less the base node's position,
// with y set to 0 and clamped to the limits. Nothing when the ray misses.
std::optional<QVector3D> BoardPointFromRay(const QVector3D &origin,
                                           const QVector3D &direction,
                                           const QVector3D &basePosition,
                                           const TBoardLimits &limits,
                                           float extraHeight = 0.0f);

// An object dropped on the robot moves one square beside it, towards the
// board's centre line: x - 7 when the robot's x is positive, else x + 7.
QVector3D BesideRobot(const QVector3D &robotPosition);

// Position, up and direction of a placed object.
struct TPlacement
{
    QVector3D Position;
    QVector3D Up{0.0f, 1.0f, 0.0f};
    QVector3D Direction{0.0f, 0.0f, 1.0f};

    // Standing upright: the up vector's y is exactly 1.
    bool isUpright() const { return Up.y() == 1.0f; }
};

// `v` turned by `angle` radians about the unit axis `axis` (right-handed).
QVector3D RotateAbout(const QVector3D &v, const QVector3D &axis, float angle);

// Rotate button: an upright object turns its direction about its up vector,
// any other object its up vector about its direction.
TPlacement RotatePlacement(const TPlacement &p, float angle);

// Flip button. `left` is the left mouse button. An upright object is tipped over
// (backwards with the left button, forwards with the right) and lies on the board
// at `halfDepth`, half its box's extent along its own depth; a tipped object is
// stood up again at y = 0 by either button.
TPlacement FlipPlacement(const TPlacement &p, bool left, float halfDepth);

// The 16 points of the selection box's line strip for a box [boxMin, boxMax],
// every corner raised by half the box's height, in the order bottom rectangle,
// top rectangle, then the vertical edges.
std::array<QVector3D, 16> SelectionBoxPoints(const QVector3D &boxMin, const QVector3D &boxMax);

// A TVector4f's first three components as a vector, and back with `w`.
inline QVector3D toVector3D(const TVector4f &v)
{
    return QVector3D(v.X, v.Y, v.Z);
}
inline TVector4f toVector4f(const QVector3D &v, float w = 0.0f)
{
    return TVector4f(v.x(), v.y(), v.z(), w);
}
