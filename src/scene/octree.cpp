/*
 * Tells whether a box touches any triangle of a mesh: an octree narrows down the candidates and a
 * separating-axis test decides. Building copies the corner points and sorts triangle numbers into
 * leaf cells; a query descends only into cells that overlap the box and stops at the first hit. A
 * triangle is listed in every leaf it crosses, so a stamp per triangle notes the last query that
 * tested it. The const query methods change these stamps, so queries on one tree must not run at
 * the same time.
 */
#include "octree.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Expects the box centred on the origin, so that its projection is the range -r to r. The axis
// need not have unit length, since both projections grow with it. With half (1, 1, 1) and axis (1,
// 1, 0), r is 2; a triangle projecting to 2.5, 3 and 4 has lo = 2.5 and is separated.
bool separatedOnAxis(const QVector3D &axis,
                     const QVector3D &v0,
                     const QVector3D &v1,
                     const QVector3D &v2,
                     const QVector3D &half)
{
    const float p0 = QVector3D::dotProduct(axis, v0);
    const float p1 = QVector3D::dotProduct(axis, v1);
    const float p2 = QVector3D::dotProduct(axis, v2);
    const float r = half.x() * std::abs(axis.x()) + half.y() * std::abs(axis.y()) + half.z() * std::abs(axis.z());
    const float lo = std::min({p0, p1, p2});
    const float hi = std::max({p0, p1, p2});
    // A little slack keeps touching faces touching despite rounding.
    const float eps = 1e-6f * (1.0f + r);
    return lo > r + eps || hi < -r - eps;
}

// The comparisons include equality, so boxes that merely share a face count as overlapping.
bool boxesOverlap(const QVector3D &aMin, const QVector3D &aMax, const QVector3D &bMin, const QVector3D &bMax)
{
    return aMin.x() <= bMax.x() && aMax.x() >= bMin.x() && aMin.y() <= bMax.y() && aMax.y() >= bMin.y()
           && aMin.z() <= bMax.z() && aMax.z() >= bMin.z();
}

} // namespace

bool boxIntersectsTriangle(const QVector3D &boxMin,
                           const QVector3D &boxMax,
                           const QVector3D &a,
                           const QVector3D &b,
                           const QVector3D &c)
{
    // Separating axes: the box's three axes, the triangle's normal and the
    // nine cross products of box axes with triangle edges.
    const QVector3D centre = (boxMin + boxMax) * 0.5f;
    const QVector3D half = (boxMax - boxMin) * 0.5f;
    // Moving the triangle instead of the box puts the box centre at the origin, which
    // separatedOnAxis relies on.
    const QVector3D v0 = a - centre, v1 = b - centre, v2 = c - centre;

    // On the box's own axes the projections are just coordinates, so this cheap check comes first
    // and rejects distant triangles early.
    for (int k = 0; k < 3; ++k) {
        const float lo = std::min({v0[k], v1[k], v2[k]});
        const float hi = std::max({v0[k], v1[k], v2[k]});
        if (lo > half[k] || hi < -half[k])
            return false;
    }

    const std::array<QVector3D, 3> edges{v1 - v0, v2 - v1, v0 - v2};
    const std::array<QVector3D, 3> axes{QVector3D(1, 0, 0), QVector3D(0, 1, 0), QVector3D(0, 0, 1)};
    for (const QVector3D &e : edges) {
        for (const QVector3D &u : axes) {
            const QVector3D axis = QVector3D::crossProduct(u, e);
            // An edge parallel to a box axis gives a cross product near zero, which has no usable
            // direction and can't separate anything.
            if (axis.lengthSquared() < 1e-20f)
                continue;
            if (separatedOnAxis(axis, v0, v1, v2, half))
                return false;
        }
    }

    const QVector3D normal = QVector3D::crossProduct(edges[0], edges[1]);
    // A triangle without area has no normal, so it is decided by the axes tested above.
    if (normal.lengthSquared() > 1e-20f && separatedOnAxis(normal, v0, v1, v2, half))
        return false;
    // No axis separates them, so they meet. This includes a triangle lying wholly inside the box.
    return true;
}

// A cell in the triangles' frame, either a leaf with triangle numbers or an inner cell with eight
// children. Number t stands for the corners 3t, 3t + 1 and 3t + 2 in m_corners.
struct TTriangleOctree::Cell
{
    QVector3D min, max;
    std::vector<int> triangles;          // leaves only
    std::array<std::unique_ptr<Cell>, 8> children;
    bool leaf = true;
};

// These are defaulted here because the unique_ptr to Cell needs the complete type, which the
// header only declares.
TTriangleOctree::TTriangleOctree() = default;
TTriangleOctree::~TTriangleOctree() = default;
TTriangleOctree::TTriangleOctree(TTriangleOctree &&) noexcept = default;
TTriangleOctree &TTriangleOctree::operator=(TTriangleOctree &&) noexcept = default;

void TTriangleOctree::clear()
{
    m_corners.clear();
    m_root.reset();
    m_stamp.clear();
}

void TTriangleOctree::build(const TMesh &mesh, int depth)
{
    std::vector<QVector3D> corners;
    corners.reserve(mesh.indices.size());
    // An incomplete last triangle is dropped: 7 indices give 2 triangles. Writing t + 2 on the
    // left avoids an unsigned underflow when the mesh has no indices.
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        for (int k = 0; k < 3; ++k) {
            const quint32 i = mesh.indices[t + size_t(k)];
            // A corner is added even for an index out of range, so that the following triangles
            // keep their groups of three.
            corners.push_back(i < mesh.positions.size() ? mesh.positions[i] : QVector3D());
        }
    }
    build(std::move(corners), depth);
}

void TTriangleOctree::build(std::vector<QVector3D> corners, int depth)
{
    clear();
    corners.resize(corners.size() - corners.size() % 3);
    m_corners = std::move(corners);
    // No corners means no root, and both intersection tests answer false for that.
    if (m_corners.empty())
        return;
    TBoundingBox box;
    for (const QVector3D &p : m_corners)
        box.add(p);
    // The margin gives a flat mesh cells with some thickness and keeps outer triangles inside
    // despite rounding. A diagonal of 9 gives 1e-4 * 10 = 0.001 on each side.
    const QVector3D pad = QVector3D(1, 1, 1) * (1e-4f * (1.0f + box.size().length()));
    m_root = std::make_unique<Cell>();
    m_root->min = box.min - pad;
    m_root->max = box.max + pad;
    m_root->triangles.resize(size_t(triangleCount()));
    for (int t = 0; t < triangleCount(); ++t)
        m_root->triangles[size_t(t)] = t;
    // Stamp 0 means never tested. The first query raises m_query to 1, so no triangle is skipped
    // by mistake.
    m_stamp.assign(size_t(triangleCount()), 0);
    m_query = 0;

    // Split each cell into eight until the depth is reached or a cell holds few triangles.
    std::function<void(Cell &, int)> split = [&](Cell &cell, int level) {
        // The default depth of 3 allows at most 8 * 8 * 8 = 512 leaves.
        if (level >= depth || cell.triangles.size() <= 8)
            return;
        const QVector3D mid = (cell.min + cell.max) * 0.5f;
        cell.leaf = false;
        for (int k = 0; k < 8; ++k) {
            auto child = std::make_unique<Cell>();
            // Bits 0, 1 and 2 of k choose the upper half in x, y and z. For k = 5 the child takes
            // upper x, lower y and upper z.
            child->min = QVector3D(k & 1 ? mid.x() : cell.min.x(), k & 2 ? mid.y() : cell.min.y(), k & 4 ? mid.z() : cell.min.z());
            child->max = QVector3D(k & 1 ? cell.max.x() : mid.x(), k & 2 ? cell.max.y() : mid.y(), k & 4 ? cell.max.z() : mid.z());
            for (int t : cell.triangles) {
                const QVector3D &a = m_corners[size_t(t) * 3];
                const QVector3D &b = m_corners[size_t(t) * 3 + 1];
                const QVector3D &c = m_corners[size_t(t) * 3 + 2];
                if (boxIntersectsTriangle(child->min, child->max, a, b, c))
                    child->triangles.push_back(t);
            }
            split(*child, level + 1);
            cell.children[size_t(k)] = std::move(child);
        }
        // The children now hold these numbers, and queries read lists only in leaves.
        cell.triangles.clear();
        cell.triangles.shrink_to_fit();
    };
    split(*m_root, 0);
}

bool TTriangleOctree::query(const Cell &cell,
                            const QVector3D &qMin,
                            const QVector3D &qMax,
                            const std::function<bool(int)> &test) const
{
    if (!boxesOverlap(cell.min, cell.max, qMin, qMax))
        return false;
    if (cell.leaf) {
        for (int t : cell.triangles) {
            // A triangle met again in another leaf has already failed the test, because a hit
            // would have ended the query.
            if (m_stamp[size_t(t)] == m_query)
                continue;
            m_stamp[size_t(t)] = m_query;
            if (test(t))
                return true;
        }
        return false;
    }
    for (const auto &child : cell.children) {
        if (child && query(*child, qMin, qMax, test))
            return true;
    }
    return false;
}

bool TTriangleOctree::intersectsAlignedBox(const QVector3D &boxMin, const QVector3D &boxMax) const
{
    if (!m_root)
        return false;
    // When the counter wraps to 0, old stamps could equal new query numbers and hide triangles, so
    // all are cleared and counting restarts at 1.
    if (++m_query == 0) {
        std::fill(m_stamp.begin(), m_stamp.end(), 0);
        m_query = 1;
    }
    return query(*m_root, boxMin, boxMax, [&](int t) {
        return boxIntersectsTriangle(boxMin, boxMax, m_corners[size_t(t) * 3], m_corners[size_t(t) * 3 + 1],
                                     m_corners[size_t(t) * 3 + 2]);
    });
}

bool TTriangleOctree::intersectsBox(const QVector3D &boxMin,
                                    const QVector3D &boxMax,
                                    const QMatrix4x4 &boxToWorld,
                                    const QMatrix4x4 &octreeToWorld) const
{
    if (!m_root)
        return false;
    bool invertible = false;
    const QMatrix4x4 worldToOctree = octreeToWorld.inverted(&invertible);
    // A matrix without an inverse, such as one with a zero scale, counts as no contact.
    if (!invertible)
        return false;
    const QMatrix4x4 boxToOctree = worldToOctree * boxToWorld;
    const QMatrix4x4 octreeToBox = boxToOctree.inverted(&invertible);
    if (!invertible)
        return false;
    // The box's extent in the triangles' frame picks the cells; each candidate
    // triangle is then taken into the box's frame and tested exactly.
    TBoundingBox reach;
    // The bounds of the eight mapped corners can be larger than the box: a box from -1 to 1 turned
    // 45 degrees about y reaches about 1.414 in x and z. That only adds candidates, never loses
    // one.
    for (int i = 0; i < 8; ++i) {
        reach.add(boxToOctree.map(QVector3D(i & 1 ? boxMax.x() : boxMin.x(),
                                            i & 2 ? boxMax.y() : boxMin.y(),
                                            i & 4 ? boxMax.z() : boxMin.z())));
    }
    if (++m_query == 0) {
        std::fill(m_stamp.begin(), m_stamp.end(), 0);
        m_query = 1;
    }
    return query(*m_root, reach.min, reach.max, [&](int t) {
        return boxIntersectsTriangle(boxMin, boxMax, octreeToBox.map(m_corners[size_t(t) * 3]),
                                     octreeToBox.map(m_corners[size_t(t) * 3 + 1]),
                                     octreeToBox.map(m_corners[size_t(t) * 3 + 2]));
    });
}
