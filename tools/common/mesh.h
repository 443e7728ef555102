#pragma once

// Small polygon models for the content generators: meshes in the scene's frame
// (Y up, front towards +Z for library objects, forward +X for the robot), built
// from boxes, cylinders and lathe solids, written as 3DS and drawn by the small
// software renderer for icons and thumbnails.

#include <QColor>
#include <QImage>
#include <QMatrix4x4>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector3D>
#include <array>
#include <deque>
#include <vector>

struct TToolMaterial
{
    QString Name;          // at most 16 characters (3DS limit)
    QColor Diffuse;
    QString TextureFile;   // file name written into the model, empty for none
    QImage Image;          // the texture picture, for the software renderer
};

struct TToolMesh
{
    QString Name;          // at most 10 characters (3DS limit)
    QString Material;
    std::vector<QVector3D> V;
    std::vector<QPointF> UV;                 // one per vertex; v = 0 at the picture's bottom
    std::vector<std::array<int, 3>> F;       // counter-clockwise seen from outside
    std::vector<quint32> Smooth;             // smoothing group bits per face
    bool Hidden = false;                     // for renders only
};

struct TToolModel
{
    std::vector<TToolMaterial> Materials;
    std::deque<TToolMesh> Meshes; // a deque, so references stay valid while adding

    TToolMesh &add(const QString &name, const QString &material);
    const TToolMaterial *material(const QString &name) const;
    void transform(const QMatrix4x4 &m);
    void bounds(QVector3D &lo, QVector3D &hi) const;
};

// A rectangle of the texture in 0..1 units (x = u, y = v, v measured from the bottom).
using TUVRect = QRectF;

namespace build {

// Quad p0..p3 counter-clockwise seen from outside; uv corners follow the points.
void quad(TToolMesh &m, QVector3D p0, QVector3D p1, QVector3D p2, QVector3D p3,
          TUVRect uv = TUVRect(0, 0, 1, 1), quint32 sg = 0);
void tri(TToolMesh &m, QVector3D a, QVector3D b, QVector3D c,
         QPointF ta = {}, QPointF tb = {}, QPointF tc = {}, quint32 sg = 0);

// Axis-aligned box given by its centre and size; faces in the order
// front(+Z) back(-Z) left(-X) right(+X) top(+Y) bottom(-Y), each with its uv rectangle.
struct BoxUV
{
    std::array<TUVRect, 6> Face{TUVRect(0, 0, 1, 1), TUVRect(0, 0, 1, 1), TUVRect(0, 0, 1, 1),
                                TUVRect(0, 0, 1, 1), TUVRect(0, 0, 1, 1), TUVRect(0, 0, 1, 1)};
    std::array<bool, 6> On{true, true, true, true, true, true};
    static BoxUV all(TUVRect r)
    {
        BoxUV b;
        b.Face.fill(r);
        return b;
    }
};
void box(TToolMesh &m, QVector3D centre, QVector3D size, const BoxUV &uv = BoxUV());

// Solid of revolution about the local Y axis through profile points (radius, y),
// listed from the bottom up; uv runs around (u) and along the profile (v) inside rect.
void lathe(TToolMesh &m, const QMatrix4x4 &place, const std::vector<QPointF> &profile,
           int slices, TUVRect uv = TUVRect(0, 0, 1, 1), bool smooth = true);
// Cylinder / frustum standing on `base` along +Y, with optional caps.
void cylinder(TToolMesh &m, const QMatrix4x4 &place, float r0, float r1, float h, int slices,
              bool bottomCap, bool topCap, TUVRect uv = TUVRect(0, 0, 1, 1));
// Ellipsoid with radii (rx, ry, rz).
void ellipsoid(TToolMesh &m, const QMatrix4x4 &place, QVector3D radii, int slices, int stacks,
               TUVRect uv = TUVRect(0, 0, 1, 1));
// Prism: a convex or simple polygon in the X-Y plane extruded from z0 to z1.
void prism(TToolMesh &m, const QMatrix4x4 &place, const std::vector<QPointF> &poly, float z0,
           float z1, TUVRect sideUV, TUVRect capUV, bool caps = true);

// Apply a matrix to the vertices added to m since index `from`.
void transformFrom(TToolMesh &m, size_t from, const QMatrix4x4 &t);

} // namespace build

QMatrix4x4 at(float x, float y, float z);
