/*
 * Generates triangle meshes for basic shapes, swept and turned surfaces, extruded outlines and a
 * coloured sky, plus point pairs for line grids. A mesh builder lays down vertices with normals
 * and texture coordinates, then joins them by index, mostly through addFacing, which takes the
 * winding from the normals; correct normals are therefore what makes a surface face the right way.
 * Rings hold slices + 1 vertices, the last repeating the first angle of a full turn so that the
 * texture can run from 0 to 1 without wrapping back. Most builders end in finished, which closes
 * the part list and marks the mesh changed; the tile plane makes its own parts instead.
 */
#include "meshbuilders.h"

#include <QMatrix4x4>

#include <algorithm>
#include <cmath>

namespace {

constexpr float Pi = float(M_PI);

float rad(float degrees)
{
    return degrees * Pi / 180.0f;
}

// Takes the corners in order around the quad and splits it along the p0-p2 diagonal. The winding
// is not checked against n, so callers pass the corners counterclockwise as seen from the side n
// points to.
void addQuad(TMesh &m,
             const QVector3D &p0,
             const QVector3D &p1,
             const QVector3D &p2,
             const QVector3D &p3,
             const QVector3D &n,
             const QVector2D &t0,
             const QVector2D &t1,
             const QVector2D &t2,
             const QVector2D &t3)
{
    const quint32 a = m.addVertex(p0, n, t0);
    const quint32 b = m.addVertex(p1, n, t1);
    const quint32 c = m.addVertex(p2, n, t2);
    const quint32 d = m.addVertex(p3, n, t3);
    m.addTriangle(a, b, c);
    m.addTriangle(a, c, d);
}

// Adds the triangle wound so that its face points the way its vertex normals do.
void addFacing(TMesh &m, quint32 a, quint32 b, quint32 c)
{
    // The cross product follows the given winding, and a negative dot product with the summed
    // normals means the triangle faces away, so b and c are swapped. A zero-area triangle gives 0
    // and keeps its order. The vertices must already have their final normals.
    const QVector3D &pa = m.positions[a];
    const QVector3D face = QVector3D::crossProduct(m.positions[b] - pa, m.positions[c] - pa);
    const QVector3D wanted = m.normals[a] + m.normals[b] + m.normals[c];
    if (QVector3D::dotProduct(face, wanted) < 0.0f)
        m.addTriangle(a, c, b);
    else
        m.addTriangle(a, b, c);
}

// Parts are closed first, so the revision that is announced already includes them. An empty mesh
// also passes through here and comes out with one part of zero indices.
std::shared_ptr<TMesh> finished(std::shared_ptr<TMesh> m)
{
    m->closePart();
    m->markChanged();
    return m;
}

// Shoelace sum: positive for a counterclockwise outline, negative for a clockwise one, with the
// last point joined to the first. The unit square taken counterclockwise gives 1. Callers use the
// sign to accept outlines in either direction.
float signedArea(const std::vector<QVector2D> &poly)
{
    double a = 0.0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const QVector2D &p = poly[i];
        const QVector2D &q = poly[(i + 1) % poly.size()];
        a += double(p.x()) * q.y() - double(q.x()) * p.y();
    }
    return float(a * 0.5);
}

// Twice the signed area of triangle a, b, c: positive when c lies to the left of the line from a
// to b, zero when the three are in line.
float cross2(const QVector2D &a, const QVector2D &b, const QVector2D &c)
{
    return (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
}

} // namespace

// The box is centred on the origin and `faces` is a bit mask of the sides to make. Each side has
// four vertices of its own, since a corner shared between sides would need three normals at once.
std::shared_ptr<TMesh> buildBox(float width, float height, float depth, unsigned faces)
{
    auto m = std::make_shared<TMesh>();
    const float x = width / 2, y = height / 2, z = depth / 2;
    const QVector2D t0(0, 0), t1(1, 0), t2(1, 1), t3(0, 1);
    if (faces & BoxFront)
        addQuad(*m, {-x, -y, z}, {x, -y, z}, {x, y, z}, {-x, y, z}, {0, 0, 1}, t0, t1, t2, t3);
    if (faces & BoxBack)
        addQuad(*m, {x, -y, -z}, {-x, -y, -z}, {-x, y, -z}, {x, y, -z}, {0, 0, -1}, t0, t1, t2, t3);
    if (faces & BoxLeft)
        addQuad(*m, {-x, -y, -z}, {-x, -y, z}, {-x, y, z}, {-x, y, -z}, {-1, 0, 0}, t0, t1, t2, t3);
    if (faces & BoxRight)
        addQuad(*m, {x, -y, z}, {x, -y, -z}, {x, y, -z}, {x, y, z}, {1, 0, 0}, t0, t1, t2, t3);
    if (faces & BoxTop)
        addQuad(*m, {-x, y, z}, {x, y, z}, {x, y, -z}, {-x, y, -z}, {0, 1, 0}, t0, t1, t2, t3);
    if (faces & BoxBottom)
        addQuad(*m, {-x, -y, -z}, {x, -y, -z}, {x, -y, z}, {-x, -y, z}, {0, -1, 0}, t0, t1, t2, t3);
    return finished(m);
}

// Builds loops + 1 rings in the X-Y plane facing +Z, with angles in degrees counterclockwise from
// +X. Fewer than 3 slices or 1 loop is raised to that minimum.
std::shared_ptr<TMesh> buildDisc(float innerRadius,
                                 float outerRadius,
                                 int slices,
                                 int loops,
                                 float startAngle,
                                 float sweepAngle)
{
    auto m = std::make_shared<TMesh>();
    slices = std::max(slices, 3);
    loops = std::max(loops, 1);
    // Stands in for a zero outer radius only as the divisor of the texture coordinates; the
    // geometry still uses the radius as given.
    const float outer = outerRadius != 0.0f ? outerRadius : 1.0f;
    for (int l = 0; l <= loops; ++l) {
        const float r = innerRadius + (outerRadius - innerRadius) * float(l) / float(loops);
        for (int s = 0; s <= slices; ++s) {
            const float a = rad(startAngle + sweepAngle * float(s) / float(slices));
            const float cx = std::cos(a), sy = std::sin(a);
            // The texture is laid flat across the disc, not wound around it: the centre maps to
            // (0.5, 0.5) and a point at the outer radius on +X to (1, 0.5).
            m->addVertex({r * cx, r * sy, 0.0f}, {0, 0, 1}, {0.5f + 0.5f * r * cx / outer, 0.5f + 0.5f * r * sy / outer});
        }
    }
    const int row = slices + 1;
    for (int l = 0; l < loops; ++l) {
        for (int s = 0; s < slices; ++s) {
            // Vertices lie ring after ring, so adding `row` moves one ring outwards. With 4 slices
            // a row is 5 long, and the cell at l = 1, s = 2 uses 7, 8, 13 and 12. With an inner
            // radius of 0, a and b coincide and the first triangle of the innermost cells has no
            // area.
            const quint32 a = quint32(l * row + s), b = a + 1, c = a + row + 1, d = a + row;
            addFacing(*m, a, b, c);
            addFacing(*m, a, c, d);
        }
    }
    return finished(m);
}

std::shared_ptr<TMesh> buildCylinder(float bottomRadius,
                                     float topRadius,
                                     float height,
                                     int slices,
                                     int stacks,
                                     unsigned parts)
{
    auto m = std::make_shared<TMesh>();
    slices = std::max(slices, 3);
    stacks = std::max(stacks, 1);
    const float h2 = height / 2;
    // How far the side normals tilt up or down. A cone with bottom radius 1, top radius 0 and
    // height 2 has slope 0.5, so its normals lean upwards; equal radii give 0 and level normals. A
    // zero height would divide by zero, so it counts as no slope.
    const float slope = height != 0.0f ? (bottomRadius - topRadius) / height : 0.0f;
    if (parts & CylinderSides) {
        const quint32 base = quint32(m->positions.size());
        for (int st = 0; st <= stacks; ++st) {
            const float f = float(st) / float(stacks);
            const float y = -h2 + height * f;
            const float r = bottomRadius + (topRadius - bottomRadius) * f;
            for (int s = 0; s <= slices; ++s) {
                const float a = 2 * Pi * float(s) / float(slices);
                const QVector3D n = QVector3D(std::sin(a), slope, std::cos(a)).normalized();
                m->addVertex({r * std::sin(a), y, r * std::cos(a)}, n, {float(s) / float(slices), f});
            }
        }
        const quint32 row = quint32(slices + 1);
        for (int st = 0; st < stacks; ++st) {
            for (int s = 0; s < slices; ++s) {
                const quint32 a = base + quint32(st) * row + quint32(s);
                // Angles run from +Z towards +X and stacks upwards, so with positive sizes this
                // fixed order already faces outwards and needs no addFacing.
                m->addTriangle(a, a + 1, a + row + 1);
                m->addTriangle(a, a + row + 1, a + row);
            }
        }
    }
    // A cap gets a centre and a ring of its own, because the side vertices at the same places
    // carry sideways normals. Both caps go round in the same direction, so addFacing has to
    // reverse the winding for one of them.
    auto cap = [&](float y, float r, float ny) {
        const quint32 centre = m->addVertex({0, y, 0}, {0, ny, 0}, {0.5f, 0.5f});
        for (int s = 0; s <= slices; ++s) {
            const float a = 2 * Pi * float(s) / float(slices);
            m->addVertex({r * std::sin(a), y, r * std::cos(a)},
                         {0, ny, 0},
                         {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)});
        }
        for (int s = 0; s < slices; ++s)
            addFacing(*m, centre, centre + 1 + quint32(s), centre + 2 + quint32(s));
    };
    // A radius of 0 ends in a point and needs no cap.
    if ((parts & CylinderTop) && topRadius > 0.0f)
        cap(h2, topRadius, 1.0f);
    if ((parts & CylinderBottom) && bottomRadius > 0.0f)
        cap(-h2, bottomRadius, -1.0f);
    return finished(m);
}

// A quad in X-Y facing +Z. Its texture coordinates run to xTiles and yTiles, so values above 1
// repeat the image where the sampler wraps.
std::shared_ptr<TMesh> buildPlane(float width, float height, float xTiles, float yTiles)
{
    auto m = std::make_shared<TMesh>();
    const float x = width / 2, y = height / 2;
    addQuad(*m, {-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}, {0, 0, 1},
            {0, 0}, {xTiles, 0}, {xTiles, yTiles}, {0, yTiles});
    return finished(m);
}

// The lying counterpart of buildPlane: in X-Z, facing +Y, with `height` measured along Z and V
// growing towards -Z.
std::shared_ptr<TMesh> buildFlatPlane(float width, float height)
{
    auto m = std::make_shared<TMesh>();
    const float x = width / 2, z = height / 2;
    addQuad(*m, {-x, 0, z}, {x, 0, z}, {x, 0, -z}, {-x, 0, -z}, {0, 1, 0},
            {0, 0}, {1, 0}, {1, 1}, {0, 1});
    return finished(m);
}

std::shared_ptr<TMesh> buildTilePlane(int columns,
                                      int rows,
                                      float tileWidth,
                                      float tileHeight,
                                      const std::function<int(int, int)> &materialIndex)
{
    auto m = std::make_shared<TMesh>();
    // Highest row first, and the parts keep that order: 2 columns and 3 rows give "0,2", "1,2",
    // "0,1" and so on. The grid starts at the origin rather than being centred, so with 10 by 5
    // tiles, column 2 of row 1 covers x 20 to 30 and y 5 to 10.
    for (int r = rows - 1; r >= 0; --r) {
        for (int c = 0; c < columns; ++c) {
            // A negative index leaves a hole with neither vertices nor part. Without a callback
            // each tile uses entry 0.
            const int index = materialIndex ? materialIndex(c, r) : 0;
            if (index < 0)
                continue;
            const int first = int(m->indices.size());
            const float x0 = c * tileWidth, x1 = x0 + tileWidth;
            const float y0 = r * tileHeight, y1 = y0 + tileHeight;
            addQuad(*m, {x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}, {0, 0, 1},
                    {0, 0}, {1, 0}, {1, 1}, {0, 1});
            TSubMesh part;
            part.name = QStringLiteral("%1,%2").arg(c).arg(r);
            part.firstIndex = first;
            part.indexCount = 6;
            part.materialIndex = index;
            m->subMeshes.push_back(part);
        }
    }
    // Each tile has already recorded its part, so finished is not used here; it would add an empty
    // part to a grid made only of holes.
    m->markChanged();
    return m;
}

// Returns separate line segments, two points each: first the lines at constant first coordinate,
// then those at constant second. Lines span the full range of the other axis even if the last step
// falls short of its end.
std::vector<QVector3D> buildLineGrid(float first0,
                                     float first1,
                                     float firstStep,
                                     float second0,
                                     float second1,
                                     float secondStep,
                                     TGridPlane plane)
{
    std::vector<QVector3D> points;
    auto point = [plane](float a, float b) {
        // Lying in X-Z, the second axis runs away from the viewer (-Z), as a
        // grid in X-Y pitched down flat would.
        return plane == TGridPlane::XY ? QVector3D(a, b, 0) : QVector3D(a, 0, -b);
    };
    auto samples = [](float from, float to, float step) {
        std::vector<float> v;
        // A step of zero or less cannot advance, so only the line at the start of the range is
        // made.
        if (step <= 0.0f) {
            v.push_back(from);
            return v;
        }
        // Float division can land just below a whole number and lose the last line. From 0 to 1 in
        // steps of 0.1, the margin makes sure n is 10, giving 11 lines. Positions are multiplied
        // out from the start, so rounding errors do not pile up.
        const float tolerance = step * 1e-3f;
        const int n = int(std::floor((to - from + tolerance) / step));
        for (int i = 0; i <= n; ++i)
            v.push_back(from + step * float(i));
        return v;
    };
    for (float a : samples(first0, first1, firstStep)) {
        points.push_back(point(a, second0));
        points.push_back(point(a, second1));
    }
    for (float b : samples(second0, second1, secondStep)) {
        points.push_back(point(first0, b));
        points.push_back(point(first1, b));
    }
    return points;
}

std::shared_ptr<TMesh> buildPipe(const std::vector<QVector3D> &path, float radius, int slices, bool closeEnds)
{
    auto m = std::make_shared<TMesh>();
    // Drop repeated points: they have no direction.
    std::vector<QVector3D> pts;
    for (const QVector3D &p : path) {
        if (pts.empty() || (p - pts.back()).lengthSquared() > 1e-12f)
            pts.push_back(p);
    }
    // A single point has no direction to sweep along, so the result has no triangles.
    if (pts.size() < 2)
        return finished(m);
    slices = std::max(slices, 3);
    const size_t n = pts.size();
    std::vector<QVector3D> seg(n - 1);
    for (size_t i = 0; i + 1 < n; ++i)
        seg[i] = (pts[i + 1] - pts[i]).normalized();
    // A frame carried along the path without twisting.
    QVector3D side = QVector3D::crossProduct(seg[0], QVector3D(0, 1, 0));
    // A first segment along Y gives a cross product near zero, so X serves as the helper axis
    // instead.
    if (side.lengthSquared() < 1e-6f)
        side = QVector3D::crossProduct(seg[0], QVector3D(1, 0, 0));
    side.normalize();
    float length = 0.0f, total = 0.0f;
    for (size_t i = 0; i + 1 < n; ++i)
        total += (pts[i + 1] - pts[i]).length();
    const quint32 row = quint32(slices + 1);
    for (size_t i = 0; i < n; ++i) {
        QVector3D t;
        float stretch = 1.0f;
        if (i == 0)
            t = seg[0];
        else if (i == n - 1)
            t = seg[n - 2];
        else {
            // The ring at an inner point lies in the plane halfway between both segments. If the
            // path doubles back, the sum of the directions vanishes and the outgoing segment is
            // used.
            t = (seg[i - 1] + seg[i]).normalized();
            if (t.lengthSquared() < 1e-6f)
                t = seg[i];
            // Mitred corner: the ring widens so the tube keeps its thickness.
            stretch = 1.0f / std::max(0.2f, QVector3D::dotProduct(t, seg[i]));
        }
        if (i > 0)
            length += (pts[i] - pts[i - 1]).length();
        // Removing the part of `side` along the new direction turns the previous frame just enough
        // to be perpendicular again. Starting afresh at each point could rotate one ring against
        // the next and twist the tube.
        side = (side - QVector3D::dotProduct(side, t) * t);
        if (side.lengthSquared() < 1e-10f)
            side = QVector3D::crossProduct(t, QVector3D(0, 1, 0));
        side.normalize();
        const QVector3D other = QVector3D::crossProduct(t, side).normalized();
        for (int s = 0; s <= slices; ++s) {
            const float a = 2 * Pi * float(s) / float(slices);
            const QVector3D dir = side * std::cos(a) + other * std::sin(a);
            // Stretch only along the bend (the part of dir in the plane of the two segments).
            QVector3D offset = dir * radius;
            if (stretch != 1.0f && i > 0 && i < n - 1) {
                QVector3D bend = seg[i] - seg[i - 1];
                if (bend.lengthSquared() > 1e-10f) {
                    // Scales only the component of the offset along the bend, by adding (stretch -
                    // 1) times that component. The vertex keeps `dir` as its normal, so the
                    // widening does not affect the lighting.
                    bend = (bend - QVector3D::dotProduct(bend, t) * t).normalized();
                    offset += bend * (QVector3D::dotProduct(offset, bend) * (stretch - 1.0f));
                }
            }
            m->addVertex(pts[i] + offset, dir, {float(s) / float(slices), total > 0 ? length / total : 0.0f});
        }
        if (i > 0) {
            // Joins ring i - 1 to the ring just added. This relies on the rings being the first
            // vertices in the mesh, one after another from index 0, which is why the caps come
            // after the loop.
            const quint32 b = quint32(i - 1) * row;
            for (int s = 0; s < slices; ++s) {
                const quint32 a = b + quint32(s);
                addFacing(*m, a, a + 1, a + row + 1);
                addFacing(*m, a, a + row + 1, a + row);
            }
        }
    }
    if (closeEnds) {
        // Copies the ring's positions into new vertices with the end's normal, so the rim stays a
        // hard edge. The first cap looks back against the path and the last one along it.
        auto cap = [&](size_t ring, const QVector3D &normal) {
            const quint32 centre = m->addVertex(pts[ring], normal, {0.5f, 0.5f});
            const quint32 first = quint32(m->positions.size());
            for (int s = 0; s <= slices; ++s)
                m->addVertex(m->positions[quint32(ring) * row + quint32(s)], normal, {0.5f, 0.5f});
            for (int s = 0; s < slices; ++s)
                addFacing(*m, centre, first + quint32(s), first + quint32(s) + 1);
        };
        cap(0, -seg[0]);
        cap(n - 1, seg[n - 2]);
    }
    return finished(m);
}

// Turns a profile of (radius, height) points around the Y axis, with angles in degrees from +Z
// towards +X. Each segment gets two rings of its own, so neighbouring segments can meet in either
// a soft or a hard edge.
std::shared_ptr<TMesh> buildRevolution(const std::vector<QVector2D> &profile,
                                       int slices,
                                       bool smooth,
                                       float startAngle,
                                       float sweepAngle)
{
    auto m = std::make_shared<TMesh>();
    if (profile.size() < 2)
        return finished(m);
    slices = std::max(slices, 3);
    // Outward normals of the profile's segments in the (radius, height) plane;
    // the profile may run either way round.
    std::vector<QVector2D> closed = profile;
    // Closing the profile along the axis makes an area whose sign tells which way it runs. Radius
    // 1 going up from 0 to 1 is counterclockwise, so orient is -1 and the turned direction (-1, 0)
    // becomes (1, 0), away from the axis.
    closed.push_back(QVector2D(0, profile.back().y()));
    closed.push_back(QVector2D(0, profile.front().y()));
    const float orient = signedArea(closed) < 0.0f ? 1.0f : -1.0f;
    const size_t segments = profile.size() - 1;
    std::vector<QVector2D> segNormal(segments);
    for (size_t i = 0; i < segments; ++i) {
        const QVector2D d = profile[i + 1] - profile[i];
        segNormal[i] = (QVector2D(-d.y(), d.x()) * orient).normalized();
    }
    // Corners bent by less than this share their normal when smoothing.
    const float crease = std::cos(rad(60.0f));
    float total = 0.0f;
    for (size_t i = 0; i < segments; ++i)
        total += (profile[i + 1] - profile[i]).length();
    float run = 0.0f;
    const quint32 row = quint32(slices + 1);
    for (size_t i = 0; i < segments; ++i) {
        const float segLength = (profile[i + 1] - profile[i]).length();
        if (segLength < 1e-9f)
            continue;
        QVector2D n0 = segNormal[i], n1 = segNormal[i];
        // The neighbouring segment works out the same average for its own ring at this corner, so
        // the shading runs through without a seam. At a sharper bend each side keeps its own
        // normal.
        if (smooth && i > 0 && QVector2D::dotProduct(segNormal[i - 1], segNormal[i]) > crease)
            n0 = (segNormal[i - 1] + segNormal[i]).normalized();
        if (smooth && i + 1 < segments && QVector2D::dotProduct(segNormal[i + 1], segNormal[i]) > crease)
            n1 = (segNormal[i + 1] + segNormal[i]).normalized();
        const quint32 base = quint32(m->positions.size());
        for (int end = 0; end < 2; ++end) {
            const QVector2D p = profile[i + end];
            const QVector2D n = end ? n1 : n0;
            // V follows the distance along the profile, so long segments get more of the texture.
            // It is flipped when stored: 1 at the first profile point, 0 at the last.
            const float v = total > 0 ? (run + (end ? segLength : 0.0f)) / total : 0.0f;
            for (int s = 0; s <= slices; ++s) {
                const float a = rad(startAngle + sweepAngle * float(s) / float(slices));
                const float sa = std::sin(a), ca = std::cos(a);
                m->addVertex({p.x() * sa, p.y(), p.x() * ca},
                             QVector3D(n.x() * sa, n.y(), n.x() * ca).normalized(),
                             {float(s) / float(slices), 1.0f - v});
            }
        }
        for (int s = 0; s < slices; ++s) {
            const quint32 a = base + quint32(s);
            addFacing(*m, a, a + 1, a + row + 1);
            addFacing(*m, a, a + row + 1, a + row);
        }
        run += segLength;
    }
    return finished(m);
}

// Cuts off one convex corner (an ear) at a time until a triangle is left, and returns indices into
// `outline`, three per triangle. The square 0, 1, 2, 3 taken counterclockwise first loses corner 0
// as triangle 3, 0, 1, and then 1, 2, 3 remains. Triangles keep the outline's direction, so
// callers that need a given side pass them to addFacing.
std::vector<quint32> triangulatePolygon(const std::vector<QVector2D> &outline)
{
    std::vector<quint32> result;
    const size_t n = outline.size();
    if (n < 3)
        return result;
    // Multiplying the tests by this sign lets one set of comparisons work for both outline
    // directions.
    const float orient = signedArea(outline) >= 0.0f ? 1.0f : -1.0f;
    std::vector<quint32> left(n);
    for (size_t i = 0; i < n; ++i)
        left[i] = quint32(i);
    size_t guard = 0;
    while (left.size() > 3 && guard++ < n * n) {
        bool clipped = false;
        for (size_t i = 0; i < left.size(); ++i) {
            const quint32 ia = left[(i + left.size() - 1) % left.size()];
            const quint32 ib = left[i];
            const quint32 ic = left[(i + 1) % left.size()];
            const QVector2D &a = outline[ia], &b = outline[ib], &c = outline[ic];
            if (cross2(a, b, c) * orient <= 0.0f)
                continue; // reflex or flat corner
            bool inside = false;
            for (quint32 j : left) {
                if (j == ia || j == ib || j == ic)
                    continue;
                const QVector2D &p = outline[j];
                // Points on the triangle's border count as inside too, so a corner touching
                // another vertex is not cut off.
                if (cross2(a, b, p) * orient >= 0.0f && cross2(b, c, p) * orient >= 0.0f
                    && cross2(c, a, p) * orient >= 0.0f) {
                    inside = true;
                    break;
                }
            }
            if (inside)
                continue;
            result.insert(result.end(), {ia, ib, ic});
            // Only the corner itself goes; its two neighbours are now adjacent. The positions in
            // `left` have shifted, so the scan starts again.
            left.erase(left.begin() + long(i));
            clipped = true;
            break;
        }
        if (!clipped) {
            // A broken outline (self-crossing): fan the rest rather than lose it.
            for (size_t i = 1; i + 1 < left.size(); ++i)
                result.insert(result.end(), {left[0], left[i], left[i + 1]});
            // Emptying the list ends the loop and keeps the last step from adding another
            // triangle.
            left.clear();
        }
    }
    if (left.size() == 3)
        result.insert(result.end(), {left[0], left[1], left[2]});
    return result;
}

// Keeps one vertex per outline point in the same order, so the triangulation's indices can be used
// directly. Points beyond the end of `texCoords` get (0, 0), and addFacing turns clockwise
// outlines towards +Z.
std::shared_ptr<TMesh> buildPolygon(const std::vector<QVector2D> &outline, const std::vector<QVector2D> &texCoords)
{
    auto m = std::make_shared<TMesh>();
    for (size_t i = 0; i < outline.size(); ++i)
        m->addVertex({outline[i].x(), outline[i].y(), 0}, {0, 0, 1}, i < texCoords.size() ? texCoords[i] : QVector2D());
    const std::vector<quint32> tris = triangulatePolygon(outline);
    for (size_t t = 0; t + 2 < tris.size(); t += 3)
        addFacing(*m, tris[t], tris[t + 1], tris[t + 2]);
    return finished(m);
}

// Sweeps an outline in X-Y from z = 0 to `depth`, with `parts` choosing the sides and each cap.
// Fewer than 3 points give a mesh without triangles.
std::shared_ptr<TMesh> buildExtrusion(const std::vector<QVector2D> &outline, float depth, unsigned parts, float smoothAngle)
{
    auto m = std::make_shared<TMesh>();
    const size_t n = outline.size();
    if (n < 3)
        return finished(m);
    const float orient = signedArea(outline) >= 0.0f ? 1.0f : -1.0f;
    TBoundingBox box;
    for (const QVector2D &p : outline)
        box.add(QVector3D(p.x(), p.y(), 0));
    const QVector3D size = box.size();
    // Stretches the texture over the outline's bounding box; an extent of zero maps to 0 instead
    // of dividing by it.
    auto capUV = [&](const QVector2D &p) {
        return QVector2D(size.x() > 0 ? (p.x() - box.min.x()) / size.x() : 0.0f,
                         size.y() > 0 ? (p.y() - box.min.y()) / size.y() : 0.0f);
    };
    if (parts & ExtrusionSides) {
        std::vector<QVector3D> edgeNormal(n);
        float perimeter = 0.0f;
        for (size_t i = 0; i < n; ++i) {
            const QVector2D d = outline[(i + 1) % n] - outline[i];
            // Turning the edge clockwise points out of a counterclockwise outline: a bottom edge
            // (1, 0) gives (0, -1). `orient` reverses this for clockwise ones.
            edgeNormal[i] = (QVector3D(d.y(), -d.x(), 0) * orient).normalized();
            perimeter += d.length();
        }
        const float limit = std::cos(rad(std::max(0.0f, smoothAngle)));
        auto cornerNormal = [&](size_t corner, size_t edge) {
            // Edge `edge` meets its neighbour at `corner`.
            const size_t other = corner == edge ? (edge + n - 1) % n : (edge + 1) % n;
            if (smoothAngle > 0.0f && QVector3D::dotProduct(edgeNormal[edge], edgeNormal[other]) > limit)
                return (edgeNormal[edge] + edgeNormal[other]).normalized();
            return edgeNormal[edge];
        };
        float run = 0.0f;
        for (size_t i = 0; i < n; ++i) {
            const size_t j = (i + 1) % n;
            const QVector2D a = outline[i], b = outline[j];
            const float len = (b - a).length();
            if (len < 1e-9f)
                continue;
            const float u0 = perimeter > 0 ? run / perimeter : 0.0f;
            const float u1 = perimeter > 0 ? (run + len) / perimeter : 0.0f;
            const QVector3D na = cornerNormal(i, i), nb = cornerNormal(j, i);
            // Vertices are not shared between edges, because both the normal and U belong to the
            // edge. The last edge can thus end at U = 1 while the first starts at 0 on the same
            // point.
            const quint32 v0 = m->addVertex({a.x(), a.y(), 0}, na, {u0, 0});
            const quint32 v1 = m->addVertex({b.x(), b.y(), 0}, nb, {u1, 0});
            const quint32 v2 = m->addVertex({b.x(), b.y(), depth}, nb, {u1, 1});
            const quint32 v3 = m->addVertex({a.x(), a.y(), depth}, na, {u0, 1});
            addFacing(*m, v0, v1, v2);
            addFacing(*m, v0, v2, v3);
            run += len;
        }
    }
    // Done once for both caps. Each cap adds its vertices in outline order, so adding its base is
    // enough to reuse the indices.
    const std::vector<quint32> tris = triangulatePolygon(outline);
    auto cap = [&](float z, float nz) {
        const quint32 base = quint32(m->positions.size());
        for (const QVector2D &p : outline)
            m->addVertex({p.x(), p.y(), z}, {0, 0, nz}, capUV(p));
        for (size_t t = 0; t + 2 < tris.size(); t += 3)
            addFacing(*m, base + tris[t], base + tris[t + 1], base + tris[t + 2]);
    };
    if (parts & ExtrusionStart)
        cap(0.0f, -1.0f);
    if (parts & ExtrusionStop)
        cap(depth, 1.0f);
    return finished(m);
}

// Builds a full sphere seen from within, coloured per vertex by elevation in degrees from -90 to
// 90. The stops may come in any order, since a sorted copy is used.
std::shared_ptr<TMesh> buildSkyDome(float radius, int slices, int stacks, const std::vector<TColorStop> &stops)
{
    auto m = std::make_shared<TMesh>();
    slices = std::max(slices, 3);
    stacks = std::max(stacks, 1);
    std::vector<TColorStop> sorted = stops;
    std::sort(sorted.begin(), sorted.end(), [](const TColorStop &a, const TColorStop &b) {
        return a.elevation < b.elevation;
    });
    // Blends linearly between the two stops around e and holds the end colours beyond them. With
    // stops at 0 and 90, e = 30 takes two thirds of the first and one third of the second. Without
    // stops the dome is white.
    auto colorAt = [&](float e) {
        if (sorted.empty())
            return QVector4D(1, 1, 1, 1);
        if (e <= sorted.front().elevation)
            return sorted.front().color;
        for (size_t i = 0; i + 1 < sorted.size(); ++i) {
            if (e <= sorted[i + 1].elevation) {
                const float span = sorted[i + 1].elevation - sorted[i].elevation;
                const float f = span > 0 ? (e - sorted[i].elevation) / span : 1.0f;
                return sorted[i].color * (1 - f) + sorted[i + 1].color * f;
            }
        }
        return sorted.back().color;
    };
    // Rows at every stop, `stacks` rows between neighbouring stops, and the poles.
    std::vector<float> rows{-90.0f, 90.0f};
    for (size_t i = 0; i < sorted.size(); ++i) {
        rows.push_back(sorted[i].elevation);
        if (i + 1 < sorted.size()) {
            for (int k = 1; k < stacks; ++k)
                rows.push_back(sorted[i].elevation + (sorted[i + 1].elevation - sorted[i].elevation) * k / stacks);
        }
    }
    std::sort(rows.begin(), rows.end());
    // unique compares only neighbours, so the rows must be sorted first. Near-equal rows, such as
    // a stop placed at a pole, would otherwise make bands without height.
    rows.erase(std::unique(rows.begin(), rows.end(), [](float a, float b) { return std::abs(a - b) < 1e-4f; }),
               rows.end());
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](float e) { return e < -90.0f || e > 90.0f; }), rows.end());
    const quint32 row = quint32(slices + 1);
    for (size_t r = 0; r < rows.size(); ++r) {
        const float e = rad(rows[r]);
        for (int s = 0; s <= slices; ++s) {
            const float a = 2 * Pi * float(s) / float(slices);
            const QVector3D p(std::cos(e) * std::sin(a), std::sin(e), std::cos(e) * std::cos(a));
            // The normal points at the centre, which makes addFacing wind the triangles to be seen
            // from inside. V counts rows, so it does not grow evenly with elevation.
            m->addVertex(p * radius, -p, {float(s) / float(slices), float(r) / float(rows.size() - 1)});
            // addVertex leaves the colours alone, so one is added here for each vertex to keep
            // both arrays the same length.
            m->colors.push_back(colorAt(rows[r]));
        }
    }
    for (size_t r = 0; r + 1 < rows.size(); ++r) {
        for (int s = 0; s < slices; ++s) {
            const quint32 a = quint32(r) * row + quint32(s);
            addFacing(*m, a, a + 1, a + row + 1);
            addFacing(*m, a, a + row + 1, a + row);
        }
    }
    return finished(m);
}
