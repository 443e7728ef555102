/*
 * Stores triangle geometry, edits it and tells the scene when it has changed. Building calls such
 * as addVertex, addTriangle and closePart only alter the arrays, so a caller ends a batch of them
 * with markChanged, which raises the revision and sends the notification. Assignment, append,
 * transform and computeSmoothNormals do that themselves. Indices point into the vertex arrays and
 * parts are ranges of the index array, so joining two meshes has to shift both.
 */
#include "mesh.h"

#include "scenechange.h"

#include <QMatrix4x4>

#include <cmath>

namespace {
quint64 g_meshSerial = 0;
}

void TBoundingBox::add(const QVector3D &p)
{
    // The first point replaces the default corners; merging with them would pull the origin into
    // the box.
    if (!valid) {
        min = max = p;
        valid = true;
        return;
    }
    min = QVector3D(std::min(min.x(), p.x()), std::min(min.y(), p.y()), std::min(min.z(), p.z()));
    max = QVector3D(std::max(max.x(), p.x()), std::max(max.y(), p.y()), std::max(max.z(), p.z()));
}

void TBoundingBox::add(const TBoundingBox &other)
{
    // An empty box still holds zero corners, which must not count as points.
    if (!other.valid)
        return;
    add(other.min);
    add(other.max);
}

TMesh::TMesh()
    : m_serial(++g_meshSerial)
{}

// A copy takes a new serial and its revision starts at 1 again, so it is never mistaken for its
// source.
TMesh::TMesh(const TMesh &other)
    : positions(other.positions)
    , normals(other.normals)
    , texCoords(other.texCoords)
    , colors(other.colors)
    , indices(other.indices)
    , subMeshes(other.subMeshes)
    , m_serial(++g_meshSerial)
{}

// The target keeps its own serial; the raised revision is what shows that its contents were
// replaced.
TMesh &TMesh::operator=(const TMesh &other)
{
    if (&other == this)
        return *this;
    positions = other.positions;
    normals = other.normals;
    texCoords = other.texCoords;
    colors = other.colors;
    indices = other.indices;
    subMeshes = other.subMeshes;
    markChanged();
    return *this;
}

void TMesh::markChanged()
{
    ++m_revision;
    TSceneChangeNotifier::notify();
}

TSubMesh *TMesh::subMesh(int index)
{
    if (index < 0 || index >= subMeshCount())
        return nullptr;
    return &subMeshes[size_t(index)];
}

const TSubMesh *TMesh::subMesh(int index) const
{
    if (index < 0 || index >= subMeshCount())
        return nullptr;
    return &subMeshes[size_t(index)];
}

void TMesh::setSubMeshVisible(int index, bool visible)
{
    if (TSubMesh *part = subMesh(index)) {
        part->visible = visible;
        // Visibility needs no upload, only a redraw.
        TSceneChangeNotifier::notify();
    }
}

TBoundingBox TMesh::bounds() const
{
    TBoundingBox box;
    for (const QVector3D &p : positions)
        box.add(p);
    return box;
}

void TMesh::append(const TMesh &other, const QString &materialName)
{
    // Both offsets must be read before the arrays grow. With 4 vertices and 6 indices here, the
    // other mesh's index 2 becomes 6 and its part starting at 0 starts at 6.
    const quint32 base = quint32(positions.size());
    const int firstIndex = int(indices.size());
    positions.insert(positions.end(), other.positions.begin(), other.positions.end());
    // Pads this mesh's normals up to its old vertex count, so the appended ones line up with their
    // positions.
    normals.resize(base, QVector3D(0, 0, 1));
    normals.insert(normals.end(), other.normals.begin(), other.normals.end());
    normals.resize(positions.size(), QVector3D(0, 0, 1));
    // The optional arrays stay either empty or one entry per vertex.
    if (!texCoords.empty() || !other.texCoords.empty()) {
        texCoords.resize(base, QVector2D());
        texCoords.insert(texCoords.end(), other.texCoords.begin(), other.texCoords.end());
        texCoords.resize(positions.size(), QVector2D());
    }
    if (!colors.empty() || !other.colors.empty()) {
        colors.resize(base, QVector4D(1, 1, 1, 1));
        colors.insert(colors.end(), other.colors.begin(), other.colors.end());
        colors.resize(positions.size(), QVector4D(1, 1, 1, 1));
    }
    for (quint32 i : other.indices)
        indices.push_back(base + i);
    if (other.subMeshes.empty()) {
        TSubMesh part;
        part.firstIndex = firstIndex;
        part.indexCount = int(other.indices.size());
        part.materialName = materialName;
        subMeshes.push_back(part);
    } else {
        for (TSubMesh part : other.subMeshes) {
            part.firstIndex += firstIndex;
            if (!materialName.isEmpty())
                part.materialName = materialName;
            subMeshes.push_back(part);
        }
    }
    markChanged();
}

quint32 TMesh::addVertex(const QVector3D &p, const QVector3D &n, const QVector2D &uv)
{
    positions.push_back(p);
    normals.push_back(n);
    texCoords.push_back(uv);
    return quint32(positions.size() - 1);
}

void TMesh::addTriangle(quint32 a, quint32 b, quint32 c)
{
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

// Adds one part from the furthest index covered so far to the end: with 36 indices and parts
// reaching 24, it starts at 24 and counts 12. A mesh without parts gets one even when it has no
// indices.
void TMesh::closePart(const QString &materialName, int materialIndex)
{
    int covered = 0;
    for (const TSubMesh &part : subMeshes)
        covered = std::max(covered, part.firstIndex + part.indexCount);
    if (covered >= int(indices.size()) && !subMeshes.empty())
        return;
    TSubMesh part;
    part.firstIndex = covered;
    part.indexCount = int(indices.size()) - covered;
    part.materialName = materialName;
    part.materialIndex = materialIndex;
    subMeshes.push_back(part);
}

void TMesh::transform(const QMatrix4x4 &m)
{
    // The normal matrix (inverse transpose) keeps normals perpendicular to the surface under
    // uneven scaling.
    const QMatrix3x3 nm = m.normalMatrix();
    for (QVector3D &p : positions)
        p = m.map(p);
    for (QVector3D &n : normals) {
        const float x = nm(0, 0) * n.x() + nm(0, 1) * n.y() + nm(0, 2) * n.z();
        const float y = nm(1, 0) * n.x() + nm(1, 1) * n.y() + nm(1, 2) * n.z();
        const float z = nm(2, 0) * n.x() + nm(2, 1) * n.y() + nm(2, 2) * n.z();
        n = QVector3D(x, y, z).normalized();
    }
    markChanged();
}

void TMesh::computeSmoothNormals()
{
    std::vector<QVector3D> sum(positions.size());
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const quint32 a = indices[t], b = indices[t + 1], c = indices[t + 2];
        // Left unnormalised on purpose: its length is twice the triangle's area, which gives the
        // weighting.
        const QVector3D n = QVector3D::crossProduct(positions[b] - positions[a], positions[c] - positions[a]);
        sum[a] += n;
        sum[b] += n;
        sum[c] += n;
    }
    normals.resize(positions.size());
    // Vertices used by no triangle, or whose sum cancels out, point up.
    for (size_t i = 0; i < sum.size(); ++i)
        normals[i] = sum[i].isNull() ? QVector3D(0, 1, 0) : sum[i].normalized();
    markChanged();
}
