#pragma once

#include "mesh.h"

#include <QVector2D>
#include <QVector3D>

#include <functional>
#include <memory>
#include <vector>

// Builders of the standard solids. Each returns fresh geometry with outward
// normals and texture coordinates; the caller wraps it in a TMeshNode. No GL.

enum TBoxFace : unsigned {
    BoxFront = 1,   // +Z
    BoxBack = 2,    // -Z
    BoxLeft = 4,    // -X
    BoxRight = 8,   // +X
    BoxTop = 16,    // +Y
    BoxBottom = 32, // -Y
    BoxAllFaces = 63,
};

// A box centred on the origin: width along X, height along Y, depth along Z.
// Each face shows the whole texture once, upright when seen from outside
// (top: (0, 0) at the (-X, +Z) corner; bottom: (0, 0) at (-X, -Z)).
std::shared_ptr<TMesh> buildBox(float width, float height, float depth, unsigned faces = BoxAllFaces);

// A flat ring or disc in the X-Y plane facing +Z, from `startAngle` through
// `sweepAngle` degrees counter-clockwise from +X. Texture (0.5, 0.5) at the
// centre, the unit circle mapped to the texture's edges.
std::shared_ptr<TMesh> buildDisc(float innerRadius,
                                 float outerRadius,
                                 int slices,
                                 int loops = 1,
                                 float startAngle = 0.0f,
                                 float sweepAngle = 360.0f);

enum TCylinderPart : unsigned {
    CylinderSides = 1,
    CylinderTop = 2,
    CylinderBottom = 4,
    CylinderAllParts = 7,
};

// A cylinder or cone along Y, centred on the origin (from -height/2 to
// +height/2); `stacks` bands along the height.
std::shared_ptr<TMesh> buildCylinder(float bottomRadius,
                                     float topRadius,
                                     float height,
                                     int slices,
                                     int stacks = 1,
                                     unsigned parts = CylinderAllParts);

// A rectangle in the X-Y plane facing +Z, centred on the origin, the texture
// repeated `xTiles` x `yTiles` times.
std::shared_ptr<TMesh> buildPlane(float width, float height, float xTiles = 1.0f, float yTiles = 1.0f);

// A rectangle lying in the X-Z plane at Y = 0 facing +Y, centred on the origin,
// its texture upright when seen from above with -Z at the top:
// (0, 1) at (-w/2, -h/2), (0, 0) at (-w/2, +h/2), (1, 0) at (+w/2, +h/2), (1, 1) at (+w/2, -h/2).
std::shared_ptr<TMesh> buildFlatPlane(float width, float height);

// One quad per tile in the X-Y plane facing +Z: tile (column c, row r) spans
// X from c*tileWidth to (c+1)*tileWidth and Y from r*tileHeight upwards, each
// showing its whole texture upright. Tiles are parts in the order rows from
// `rows - 1` down to 0 and columns 0 up within each; a tile's part takes the
// library material `materialIndex(c, r)` (no part for a negative index).
std::shared_ptr<TMesh> buildTilePlane(int columns,
                                      int rows,
                                      float tileWidth,
                                      float tileHeight,
                                      const std::function<int(int column, int row)> &materialIndex);

enum class TGridPlane { XY, XZ };

// Line segments (point pairs) of a grid: lines across the first axis at
// first0, first0 + step ... up to first1 (the last one included within a
// small tolerance), likewise along the second axis (Y or Z by `plane`).
std::vector<QVector3D> buildLineGrid(float first0,
                                     float first1,
                                     float firstStep,
                                     float second0,
                                     float second1,
                                     float secondStep,
                                     TGridPlane plane = TGridPlane::XZ);

// A tube of `radius` along a path of points (corners mitred), open at both
// ends unless `closeEnds`.
std::shared_ptr<TMesh> buildPipe(const std::vector<QVector3D> &path,
                                 float radius,
                                 int slices = 16,
                                 bool closeEnds = false);

// A solid of revolution about Y: `profile` holds (radius, height) points in
// order; `smooth` shares normals between neighbouring profile segments
// (otherwise each segment is flat). Points on the axis close the surface.
std::shared_ptr<TMesh> buildRevolution(const std::vector<QVector2D> &profile,
                                       int slices,
                                       bool smooth = true,
                                       float startAngle = 0.0f,
                                       float sweepAngle = 360.0f);

enum TExtrusionPart : unsigned {
    ExtrusionSides = 1,
    ExtrusionStart = 2, // the outline at Z = 0, facing -Z
    ExtrusionStop = 4,  // the outline at Z = depth, facing +Z
    ExtrusionAllParts = 7,
};

// An outline in the X-Y plane (either winding, convex or not) pushed out along
// +Z by `depth`. Side normals are shared across a corner whose bend is less
// than `smoothAngle` degrees; sharper corners stay crisp (0: all crisp).
std::shared_ptr<TMesh> buildExtrusion(const std::vector<QVector2D> &outline,
                                      float depth,
                                      unsigned parts = ExtrusionAllParts,
                                      float smoothAngle = 0.0f);

// A filled polygon in the X-Y plane facing +Z (ear clipped); texture
// coordinates given per point, or empty for none.
std::shared_ptr<TMesh> buildPolygon(const std::vector<QVector2D> &outline,
                                    const std::vector<QVector2D> &texCoords = {});

// A sphere seen from inside, with vertex colours shading by elevation between
// the given (elevation in degrees, colour) stops; for a sky drawn unlit.
struct TColorStop
{
    float elevation;
    QVector4D color;
};
std::shared_ptr<TMesh> buildSkyDome(float radius, int slices, int stacks, const std::vector<TColorStop> &stops);

// Triangulates a simple polygon (ear clipping); returns index triples into `outline`.
std::vector<quint32> triangulatePolygon(const std::vector<QVector2D> &outline);
