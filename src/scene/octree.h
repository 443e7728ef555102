#pragma once

#include "mesh.h"

#include <QMatrix4x4>
#include <QVector3D>

#include <functional>
#include <memory>
#include <vector>

// Exact test of a solid box against one triangle (separating axes).
bool boxIntersectsTriangle(const QVector3D &boxMin,
                           const QVector3D &boxMax,
                           const QVector3D &a,
                           const QVector3D &b,
                           const QVector3D &c);

// The triangles of a mesh in the mesh's own frame, sorted into an octree so
// that a box touches only the few triangles near it. The test takes both the
// octree's and the box's absolute matrices, so a moving mesh (the robot) needs
// no rebuild.
class TTriangleOctree
{
public:
    TTriangleOctree();
    ~TTriangleOctree();
    TTriangleOctree(TTriangleOctree &&) noexcept;
    TTriangleOctree &operator=(TTriangleOctree &&) noexcept;

    // `corners` holds three points per triangle. `depth` levels below the root.
    void build(std::vector<QVector3D> corners, int depth = 3);
    // Every triangle of the mesh, visible parts or not, in the mesh's frame.
    void build(const TMesh &mesh, int depth = 3);
    void clear();
    bool isEmpty() const { return m_corners.empty(); }
    int triangleCount() const { return int(m_corners.size() / 3); }

    // Does the box [boxMin, boxMax], given in its own frame, intersect any
    // triangle? `boxToWorld` places the box in the scene, `octreeToWorld`
    // the triangles (the mesh node's absolute matrix).
    bool intersectsBox(const QVector3D &boxMin,
                       const QVector3D &boxMax,
                       const QMatrix4x4 &boxToWorld,
                       const QMatrix4x4 &octreeToWorld) const;
    // The same with the box already in the triangles' frame and axis-aligned there.
    bool intersectsAlignedBox(const QVector3D &boxMin, const QVector3D &boxMax) const;

private:
    struct Cell;
    bool query(const Cell &cell, const QVector3D &qMin, const QVector3D &qMax,
               const std::function<bool(int)> &test) const;
    std::vector<QVector3D> m_corners;
    std::unique_ptr<Cell> m_root;
    // Marks triangles already tested in this query (a triangle sits in every cell it crosses).
    mutable std::vector<quint32> m_stamp;
    mutable quint32 m_query = 0;
};
