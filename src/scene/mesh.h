#pragma once

#include <QString>
#include <QVector2D>
#include <QVector3D>
#include <QVector4D>

#include <vector>

// An axis-aligned box; empty until the first point is added.
struct TBoundingBox
{
    QVector3D min{0.0f, 0.0f, 0.0f};
    QVector3D max{0.0f, 0.0f, 0.0f};
    bool valid = false;

    void add(const QVector3D &p);
    void add(const TBoundingBox &other);
    QVector3D center() const { return (min + max) * 0.5f; }
    QVector3D size() const { return max - min; }
};

// One run of triangles in a mesh drawn with one material. A mesh read from a
// model keeps one part per model mesh, in the model's order.
struct TSubMesh
{
    QString name;         // the model object's name, or empty
    int firstIndex = 0;   // into TMesh::indices
    int indexCount = 0;   // a multiple of 3
    QString materialName; // looked up in the drawing node's library; empty: the node's material
    int materialIndex = -1; // when >= 0, the library entry at this index (tile planes)
    bool visible = true;
};

// Triangle geometry without any GL: positions, normals, texture coordinates
// and optional per-vertex colours (which then stand for the material's ambient
// and diffuse colour). Builders fill it; the renderer uploads it once per
// revision. Every mesh has a serial of its own so GPU copies never outlive it
// by mistake.
class TMesh
{
public:
    TMesh();
    TMesh(const TMesh &other);
    TMesh &operator=(const TMesh &other);

    std::vector<QVector3D> positions;
    std::vector<QVector3D> normals;    // one per position
    std::vector<QVector2D> texCoords;  // one per position, or empty
    std::vector<QVector4D> colors;     // one per position, or empty
    std::vector<quint32> indices;      // triangles
    std::vector<TSubMesh> subMeshes;   // when empty, all indices form one part

    quint64 serial() const { return m_serial; }
    // Bumped by markChanged(); the renderer re-uploads on a new revision.
    quint64 revision() const { return m_revision; }
    // Call after changing the arrays above (and after sub-mesh visibility or
    // material changes, which need no upload but must redraw).
    void markChanged();

    int vertexCount() const { return int(positions.size()); }
    int triangleCount() const { return int(indices.size() / 3); }
    int subMeshCount() const { return int(subMeshes.size()); }
    TSubMesh *subMesh(int index); // nullptr when out of range
    const TSubMesh *subMesh(int index) const;
    void setSubMeshVisible(int index, bool visible);

    TBoundingBox bounds() const;

    // Appends another mesh's vertices and triangles as new parts (its parts,
    // or one part when it has none, named and coloured as given).
    void append(const TMesh &other, const QString &materialName = QString());
    // Appends a vertex; returns its index.
    quint32 addVertex(const QVector3D &p, const QVector3D &n, const QVector2D &uv = {});
    void addTriangle(quint32 a, quint32 b, quint32 c);
    // Makes sure there is at least one part spanning every index.
    void closePart(const QString &materialName = QString(), int materialIndex = -1);
    // Moves every vertex by `m` (normals by its normal matrix).
    void transform(const class QMatrix4x4 &m);
    // Flat normals are kept; this recomputes area-weighted smooth normals.
    void computeSmoothNormals();

private:
    quint64 m_serial;
    quint64 m_revision = 1;
};
