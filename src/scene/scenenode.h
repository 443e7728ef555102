#pragma once

#include "material.h"
#include "mesh.h"

#include <QMatrix4x4>
#include <QString>
#include <QVector3D>
#include <QVector4D>

#include <memory>
#include <vector>

class TKVSceneObject;

enum class TNodeKind {
    Dummy,  // groups and places children, draws nothing
    Mesh,   // TMeshNode
    Proxy,  // TProxyNode: draws its master's geometry in its own place
    Lines,  // TLinesNode
    Camera, // TCameraNode
    Light,  // TLightNode
};

// A node of the scene tree. Its place is a position, a direction (where its
// local +Z points), an up vector (local +Y) and a scale; local +X is up x
// direction. A hidden node hides its children too. Children are owned.
//
// Rotations turn the node about its own axes, positive angles counter-clockwise
// when the axis points at the viewer (right-handed):
//   pitch: about local X,  roll: about local Z (direction),  turn: about local Y (up).
// With up = (0, 1, 0), setTurnAngle(a) sets the direction to (sin a, 0, cos a),
// so a node turned by 90 degrees has its local +X facing -Z.
class TSceneNode
{
public:
    TSceneNode();
    virtual ~TSceneNode();
    TSceneNode(const TSceneNode &) = delete;
    TSceneNode &operator=(const TSceneNode &) = delete;

    TNodeKind kind() const { return m_kind; }

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    // Application tags: placed objects carry their library number and no-collision value.
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    float tagFloat() const { return m_tagFloat; }
    void setTagFloat(float value) { m_tagFloat = value; }
    TKVSceneObject *record() const { return m_record; }
    void setRecord(TKVSceneObject *record) { m_record = record; }

    bool visible() const { return m_visible; }
    void setVisible(bool visible);
    // Picking ignores nodes that are not pickable (and their children).
    bool pickable() const { return m_pickable; }
    void setPickable(bool pickable) { m_pickable = pickable; }
    // Where the view does not multisample, the renderer softens the outline
    // of what lies under this node in a pass over its part of the frame.
    bool outlineSmoothed() const { return m_outlineSmoothed; }
    void setOutlineSmoothed(bool on) { m_outlineSmoothed = on; }

    QVector3D position() const { return m_position; }
    void setPosition(const QVector3D &p);
    void setPosition(float x, float y, float z) { setPosition(QVector3D(x, y, z)); }
    QVector3D direction() const { return m_direction; }
    void setDirection(const QVector3D &d); // normalised; up is re-made square to it
    QVector3D up() const { return m_up; }
    void setUp(const QVector3D &u);        // normalised; direction is re-made square to it
    QVector3D scale() const { return m_scale; }
    void setScale(const QVector3D &s);
    void setScale(float s) { setScale(QVector3D(s, s, s)); }
    // Sets direction and up together exactly as given (both normalised).
    void setOrientation(const QVector3D &direction, const QVector3D &up);
    QVector3D right() const; // up x direction

    void pitch(float degrees);
    void roll(float degrees);
    void turn(float degrees);
    // Heading about the up axis: 0 keeps the direction (0, 0, 1).
    float turnAngle() const;
    void setTurnAngle(float degrees);
    // Makes the direction point from the node at `target` (in parent coordinates).
    void pointTo(const QVector3D &target, const QVector3D &up = QVector3D(0, 1, 0));

    QMatrix4x4 localMatrix() const;
    QMatrix4x4 absoluteMatrix() const;
    QVector3D absolutePosition() const;
    // Converts between absolute (scene) and this node's parent's coordinates.
    QVector3D absoluteToParent(const QVector3D &p) const;

    // Tree.
    TSceneNode *parent() const { return m_parent; }
    int childCount() const { return int(m_children.size()); }
    TSceneNode *child(int index) const; // nullptr when out of range
    int indexOfChild(const TSceneNode *node) const;
    TSceneNode *addChild(std::unique_ptr<TSceneNode> node);
    template<class T, class... Args>
    T *addNew(Args &&...args)
    {
        auto node = std::make_unique<T>(std::forward<Args>(args)...);
        T *raw = node.get();
        addChild(std::move(node));
        return raw;
    }
    std::unique_ptr<TSceneNode> takeChild(TSceneNode *node); // nullptr when not a child
    void removeChild(TSceneNode *node);                        // frees it
    void deleteChildren();
    void moveChild(int from, int to);
    TSceneNode *findChild(const QString &name, bool recursive = true) const;

    // The node whose geometry a proxy draws in its own place; nullptr for
    // every node that is not a proxy.
    virtual TSceneNode *proxyMaster() const { return nullptr; }

    // The node's own geometry box in its local frame (without children);
    // false when it has none. Placeholder-like nodes override this.
    virtual bool ownBounds(TBoundingBox &box) const;
    // Own box joined with the children's boxes (in this node's frame).
    TBoundingBox boundingBox(bool withChildren = true) const;

protected:
    explicit TSceneNode(TNodeKind kind);
    // Records a change so that views redraw.
    void changed();

private:
    TNodeKind m_kind;
    QString m_name;
    int m_tag = 0;
    float m_tagFloat = 0.0f;
    TKVSceneObject *m_record = nullptr;
    bool m_visible = true;
    bool m_outlineSmoothed = false;
    bool m_pickable = true;
    QVector3D m_position;
    QVector3D m_direction{0.0f, 0.0f, 1.0f};
    QVector3D m_up{0.0f, 1.0f, 0.0f};
    QVector3D m_scale{1.0f, 1.0f, 1.0f};
    TSceneNode *m_parent = nullptr;
    std::vector<std::unique_ptr<TSceneNode>> m_children;
};

// Geometry with materials. The mesh may be shared between nodes. Each part
// (sub-mesh) finds its material in this order: with a library, the part's
// material index, then (unless mesh materials are ignored) the part's material
// name, then the node's material name; without a hit, the node's own material.
class TMeshNode : public TSceneNode
{
public:
    TMeshNode();
    explicit TMeshNode(std::shared_ptr<TMesh> mesh);

    TMesh *mesh() const { return m_mesh.get(); }
    std::shared_ptr<TMesh> sharedMesh() const { return m_mesh; }
    void setMesh(std::shared_ptr<TMesh> mesh);

    TMaterialLibrary *materialLibrary() const { return m_library; }
    void setMaterialLibrary(TMaterialLibrary *library);
    QString materialName() const { return m_materialName; }
    void setMaterialName(const QString &name);
    // The node's own material; changes to it must be followed by materialChanged().
    TMaterial &material() { return m_material; }
    const TMaterial &material() const { return m_material; }
    void materialChanged();
    bool ignoreMeshMaterials() const { return m_ignoreMeshMaterials; }
    void setIgnoreMeshMaterials(bool ignore);
    // Drawn a little deeper than it lies, in proportion to how steeply it is
    // seen, so that lines lying just above it (the board's grid) are never
    // hidden by it in parts, whatever the angle and distance of the camera.
    // A flat surface lying parallel under one that is pushed back so must be
    // pushed back too (the same amount at the same pixel), or it shows through.
    bool underLines() const { return m_underLines; }
    void setUnderLines(bool on);

    const TMaterial *resolveMaterial(const TSubMesh &part) const;

    bool ownBounds(TBoundingBox &box) const override;

    // For subclasses that make their mesh from their own properties.
    virtual void rebuild() {}

private:
    std::shared_ptr<TMesh> m_mesh;
    TMaterialLibrary *m_library = nullptr;
    QString m_materialName;
    TMaterial m_material;
    bool m_ignoreMeshMaterials = false;
    bool m_underLines = false;
};

// Draws its master's own geometry and its master's children in the proxy's
// place (the master's own placement is not used). The master is not owned and
// usually lives outside the drawn scene (a library entry).
class TProxyNode : public TSceneNode
{
public:
    explicit TProxyNode(TSceneNode *master = nullptr);
    TSceneNode *master() const { return m_master; }
    void setMaster(TSceneNode *master);
    TSceneNode *proxyMaster() const override { return m_master; }
    // The master's box including its children, in the proxy's frame.
    bool ownBounds(TBoundingBox &box) const override;

private:
    TSceneNode *m_master = nullptr;
};

// Unlit lines: a grid, a selection box. Points are pairs (Segments) or one
// connected run (Strip).
class TLinesNode : public TSceneNode
{
public:
    enum class Mode { Segments, Strip };
    TLinesNode();

    const std::vector<QVector3D> &points() const { return m_points; }
    void setPoints(std::vector<QVector3D> points, Mode mode = Mode::Segments);
    Mode mode() const { return m_mode; }
    QVector4D color() const { return m_color; }
    void setColor(const QVector4D &color);
    float lineWidth() const { return m_lineWidth; }
    void setLineWidth(float pixels);
    bool antialiased() const { return m_antialiased; }
    void setAntialiased(bool on);
    // Unique among all line nodes and all their changes: GPU copies are keyed by it.
    quint64 revision() const { return m_revision; }

    bool ownBounds(TBoundingBox &box) const override;

private:
    std::vector<QVector3D> m_points;
    Mode m_mode = Mode::Segments;
    QVector4D m_color{1.0f, 1.0f, 1.0f, 1.0f};
    float m_lineWidth = 1.0f;
    bool m_antialiased = true;
    quint64 m_revision;
};

// Visits `node` and its visible descendants with their absolute matrices.
// A proxy is visited itself, then its master (own geometry and children) is
// visited in the proxy's place, with `viaProxy` naming the outermost proxy on
// the way. `visit(node, matrix, viaProxy)` returns false to skip the children.
template<class Visit>
void walkScene(const TSceneNode &node,
               const QMatrix4x4 &parentMatrix,
               Visit &&visit,
               const TSceneNode *viaProxy = nullptr)
{
    if (!node.visible())
        return;
    const QMatrix4x4 m = parentMatrix * node.localMatrix();
    if (!visit(node, m, viaProxy))
        return;
    if (const TSceneNode *master = node.proxyMaster(); master && master != &node) {
        const TSceneNode *outer = viaProxy ? viaProxy : &node;
        if (visit(*master, m, outer)) {
            for (int i = 0; i < master->childCount(); ++i)
                walkScene(*master->child(i), m, visit, outer);
        }
    }
    for (int i = 0; i < node.childCount(); ++i)
        walkScene(*node.child(i), m, visit, viaProxy);
}
