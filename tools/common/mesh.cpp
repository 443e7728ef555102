/*
 * Builds polygon models as plain lists of vertices, texture points, triangles and smoothing bits.
 * The shape functions append to the mesh they are given, so several shapes can share one mesh. The
 * round shapes and the prism are made at the local origin and then moved by their matrix, which
 * touches just the vertices added since the call began. V and UV must grow together, as must F and
 * Smooth, because other code pairs them by index. Corner order decides which side of a triangle is
 * its outside.
 */
#include "mesh.h"

#include <cmath>

TToolMesh &TToolModel::add(const QString &name, const QString &material)
{
    TToolMesh m;
    m.Name = name;
    m.Material = material;
    Meshes.push_back(std::move(m));
    return Meshes.back();
}

// Gives the first material of that name, or null when none matches. The pointer goes into the
// Materials vector, so adding a material can invalidate it.
const TToolMaterial *TToolModel::material(const QString &name) const
{
    for (const auto &m : Materials)
        if (m.Name == name)
            return &m;
    return nullptr;
}

// Moves the vertices alone and leaves the corner order as it is, so a mirroring matrix would turn
// the outsides of the triangles inwards.
void TToolModel::transform(const QMatrix4x4 &t)
{
    for (auto &m : Meshes)
        for (auto &v : m.V)
            v = t.map(v);
}

// Hidden meshes count too. Without any vertex, lo stays at 1e9 and hi at -1e9, so lo greater than
// hi means an empty model.
void TToolModel::bounds(QVector3D &lo, QVector3D &hi) const
{
    lo = QVector3D(1e9f, 1e9f, 1e9f);
    hi = -lo;
    for (const auto &m : Meshes)
        for (const auto &v : m.V) {
            lo = QVector3D(std::min(lo.x(), v.x()), std::min(lo.y(), v.y()), std::min(lo.z(), v.z()));
            hi = QVector3D(std::max(hi.x(), v.x()), std::max(hi.y(), v.y()), std::max(hi.z(), v.z()));
        }
}

QMatrix4x4 at(float x, float y, float z)
{
    QMatrix4x4 m;
    m.translate(x, y, z);
    return m;
}

namespace build {

// Adds a new vertex on every call and never looks for an equal one, so faces that meet at a corner
// can have different texture points there.
static int vert(TToolMesh &m, QVector3D p, QPointF t)
{
    m.V.push_back(p);
    m.UV.push_back(t);
    return int(m.V.size()) - 1;
}

void quad(TToolMesh &m, QVector3D p0, QVector3D p1, QVector3D p2, QVector3D p3, TUVRect uv,
          quint32 sg)
{
    const int a = vert(m, p0, {uv.left(), uv.top()});
    const int b = vert(m, p1, {uv.right(), uv.top()});
    const int c = vert(m, p2, {uv.right(), uv.bottom()});
    const int d = vert(m, p3, {uv.left(), uv.bottom()});
    // Both triangles run along the diagonal p0-p2 and keep the corner order. In an empty mesh they
    // are 0, 1, 2 and 0, 2, 3.
    m.F.push_back({a, b, c});
    m.F.push_back({a, c, d});
    m.Smooth.push_back(sg);
    m.Smooth.push_back(sg);
}

void tri(TToolMesh &m, QVector3D a, QVector3D b, QVector3D c, QPointF ta, QPointF tb, QPointF tc,
         quint32 sg)
{
    const int i = vert(m, a, ta);
    const int j = vert(m, b, tb);
    const int k = vert(m, c, tc);
    m.F.push_back({i, j, k});
    m.Smooth.push_back(sg);
}

void box(TToolMesh &m, QVector3D c, QVector3D s, const BoxUV &uv)
{
    // The size is split evenly about the centre: centre 1 and size 4 give -1 to 3. A negative size
    // would swap the sides and turn the faces inwards.
    const float x0 = c.x() - s.x() / 2, x1 = c.x() + s.x() / 2;
    const float y0 = c.y() - s.y() / 2, y1 = c.y() + s.y() / 2;
    const float z0 = c.z() - s.z() / 2, z1 = c.z() + s.z() / 2;
    // QRectF's top() is the smaller v: the quad's first two points get v = top (bottom edge).
    if (uv.On[0])
        quad(m, {x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, uv.Face[0], 1);
    // Each face has a smoothing bit of its own (1, 2, 4, 8, 16, 32), so no two faces share a group
    // and the edges stay sharp.
    if (uv.On[1])
        quad(m, {x1, y0, z0}, {x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, uv.Face[1], 2);
    if (uv.On[2])
        quad(m, {x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, uv.Face[2], 4);
    if (uv.On[3])
        quad(m, {x1, y0, z1}, {x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, uv.Face[3], 8);
    if (uv.On[4])
        quad(m, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}, {x0, y1, z0}, uv.Face[4], 16);
    if (uv.On[5])
        quad(m, {x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}, uv.Face[5], 32);
}

// The caller notes V.size() before it adds a shape and passes that as `from`, so what was in the
// mesh before stays where it is.
void transformFrom(TToolMesh &m, size_t from, const QMatrix4x4 &t)
{
    for (size_t i = from; i < m.V.size(); ++i)
        m.V[i] = t.map(m.V[i]);
}

// Lays one ring of vertices per profile point and joins neighbouring rings with two triangles per
// slice. The profile must run from the bottom up, or the triangles face inwards, and slices must
// be at least 1 because the angle is divided by it.
void lathe(TToolMesh &m, const QMatrix4x4 &place, const std::vector<QPointF> &profile, int slices,
           TUVRect uv, bool smooth)
{
    const size_t first = m.V.size();
    const int rings = int(profile.size());
    const int base = int(m.V.size());
    for (int i = 0; i < rings; ++i) {
        // A ring has slices + 1 points: the last lies on the first but carries the right edge of
        // the texture, so the picture closes without running backwards over the last slice.
        for (int s = 0; s <= slices; ++s) {
            const double a = 2 * M_PI * s / slices;
            const double r = profile[i].x();
            // The minus before the sine makes the angle run counter-clockwise seen from above,
            // which the corner order of the faces relies on.
            m.V.push_back(QVector3D(float(r * std::cos(a)), float(profile[i].y()), float(-r * std::sin(a))));
            m.UV.push_back({uv.left() + uv.width() * s / slices,
                            uv.top() + uv.height() * i / std::max(1, rings - 1)});
        }
    }
    const int row = slices + 1;
    for (int i = 0; i + 1 < rings; ++i) {
        const bool flatBand = !smooth;
        for (int s = 0; s < slices; ++s) {
            // a and b lie on the lower ring, d and c above them. With base 0 and 4 slices a row is
            // 5 long, so i = 1, s = 2 gives a = 7, b = 8, c = 13, d = 12.
            const int a = base + i * row + s, b = a + 1, c = a + row + 1, d = a + row;
            // Skip degenerate triangles where the profile touches the axis.
            if (profile[i].x() > 1e-6) {
                m.F.push_back({a, b, c});
                // Group 0 means no smoothing, so the facets stay flat; group 1 is shared by the
                // whole solid and rounds it.
                m.Smooth.push_back(flatBand ? 0u : 1u);
            }
            if (profile[i + 1].x() > 1e-6) {
                m.F.push_back({a, c, d});
                m.Smooth.push_back(flatBand ? 0u : 1u);
            }
        }
    }
    transformFrom(m, first, place);
}

// The side goes from radius r0 at y = 0 to r1 at y = h in the local frame, before `place` is
// applied. A radius of 0 makes a cone.
void cylinder(TToolMesh &m, const QMatrix4x4 &place, float r0, float r1, float h, int slices,
              bool bottomCap, bool topCap, TUVRect uv)
{
    const size_t first = m.V.size();
    const int base = int(m.V.size());
    for (int i = 0; i < 2; ++i)
        for (int s = 0; s <= slices; ++s) {
            const double a = 2 * M_PI * s / slices;
            const double r = i ? r1 : r0;
            m.V.push_back(QVector3D(float(r * std::cos(a)), i ? h : 0.0f, float(-r * std::sin(a))));
            m.UV.push_back({uv.left() + uv.width() * s / slices, i ? uv.bottom() : uv.top()});
        }
    const int row = slices + 1;
    for (int s = 0; s < slices; ++s) {
        const int a = base + s, b = a + 1, c = a + row + 1, d = a + row;
        m.F.push_back({a, b, c});
        m.F.push_back({a, c, d});
        m.Smooth.push_back(1);
        m.Smooth.push_back(1);
    }
    // A cap gets its own centre and rim vertices, since its texture points differ from those of
    // the side. It has to be added before transformFrom at the end, or it would stay at the local
    // origin.
    auto cap = [&](bool top) {
        const float y = top ? h : 0.0f;
        const float r = top ? r1 : r0;
        // At the tip of a cone there is nothing to close.
        if (r <= 1e-6f)
            return;
        const int centre = int(m.V.size());
        m.V.push_back(QVector3D(0, y, 0));
        m.UV.push_back(uv.center());
        for (int s = 0; s <= slices; ++s) {
            const double a = 2 * M_PI * s / slices;
            m.V.push_back(QVector3D(float(r * std::cos(a)), y, float(-r * std::sin(a))));
            // The rim lies on the ellipse that fills the uv rectangle: with the whole texture,
            // angle 0 gives u = 1, v = 0.5.
            m.UV.push_back({uv.center().x() + 0.5 * uv.width() * std::cos(a),
                            uv.center().y() + 0.5 * uv.height() * std::sin(a)});
        }
        for (int s = 0; s < slices; ++s) {
            // The bottom is seen from below, so its corners go the other way round. Groups 2 and 4
            // differ from the side's 1, which keeps the rims sharp.
            if (top)
                m.F.push_back({centre, centre + 1 + s, centre + 2 + s});
            else
                m.F.push_back({centre, centre + 2 + s, centre + 1 + s});
            m.Smooth.push_back(top ? 2u : 4u);
        }
    };
    if (bottomCap)
        cap(false);
    if (topCap)
        cap(true);
    transformFrom(m, first, place);
}

// Turns a half circle of radius 1 into a solid with lathe. Four stacks give radii of about 0,
// 0.71, 1, 0.71, 0; fewer than two leave just the poles and no faces.
void ellipsoid(TToolMesh &m, const QMatrix4x4 &place, QVector3D radii, int slices, int stacks,
               TUVRect uv)
{
    std::vector<QPointF> profile;
    for (int i = 0; i <= stacks; ++i) {
        const double phi = -M_PI / 2 + M_PI * i / stacks;
        profile.push_back({std::cos(phi), std::sin(phi)});
    }
    // The cosine at the poles is not exactly 0 in floating point; this puts them on the axis.
    profile.front().setX(0);
    profile.back().setX(0);
    QMatrix4x4 t = place;
    // The scale is multiplied on the right, so it acts before `place` and the radii follow the
    // shape's own axes.
    t.scale(radii);
    lathe(m, t, profile, slices, uv, true);
}

void prism(TToolMesh &m, const QMatrix4x4 &place, const std::vector<QPointF> &poly, float z0,
           float z1, TUVRect sideUV, TUVRect capUV, bool caps)
{
    const size_t first = m.V.size();
    const int n = int(poly.size());
    double minx = 1e9, maxx = -1e9, miny = 1e9, maxy = -1e9;
    for (const auto &p : poly) {
        minx = std::min(minx, p.x());
        maxx = std::max(maxx, p.x());
        miny = std::min(miny, p.y());
        maxy = std::max(maxy, p.y());
    }
    for (int i = 0; i < n; ++i) {
        const QPointF a = poly[i], b = poly[(i + 1) % n];
        // Polygon counter-clockwise in X-Y seen from +Z: outward side faces go a -> b.
        quad(m, QVector3D(a.x(), a.y(), z1), QVector3D(a.x(), a.y(), z0), QVector3D(b.x(), b.y(), z0),
             QVector3D(b.x(), b.y(), z1), sideUV, 1u << (1 + i % 30));
    }
    if (caps) {
        // Stretches the bounding box of the polygon over capUV. The lower limit of 1e-9 avoids a
        // division by zero for a polygon without width or height.
        auto uvOf = [&](QPointF p) {
            return QPointF(capUV.left() + capUV.width() * (p.x() - minx) / std::max(1e-9, maxx - minx),
                           capUV.top() + capUV.height() * (p.y() - miny) / std::max(1e-9, maxy - miny));
        };
        // A fan from corner 0, so that corner must see all the others; a square gives two
        // triangles per end. The z0 end swaps two corners to face the other way.
        for (int i = 1; i + 1 < n; ++i) {
            tri(m, QVector3D(poly[0].x(), poly[0].y(), z1), QVector3D(poly[i].x(), poly[i].y(), z1),
                QVector3D(poly[i + 1].x(), poly[i + 1].y(), z1), uvOf(poly[0]), uvOf(poly[i]),
                uvOf(poly[i + 1]), 0);
            tri(m, QVector3D(poly[0].x(), poly[0].y(), z0), QVector3D(poly[i + 1].x(), poly[i + 1].y(), z0),
                QVector3D(poly[i].x(), poly[i].y(), z0), uvOf(poly[0]), uvOf(poly[i + 1]),
                uvOf(poly[i]), 0);
        }
    }
    transformFrom(m, first, place);
}

} // namespace build
