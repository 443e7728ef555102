/*
 * Implements the scene tree: nodes that own their children and hold position, scale, up and
 * direction in their parent's coordinates, and the mesh, proxy and line nodes that add geometry.
 * Absolute matrices are not stored but multiplied up the parent chain on each call, while bounding
 * boxes are gathered down the tree. Setters report to the change notifier so that views redraw. Up
 * and direction need to be unit vectors at right angles, because the third axis is their plain
 * cross product.
 */
#include "scenenode.h"

#include "scenechange.h"

#include <QQuaternion>

#include <cmath>

namespace {

QVector3D rotated(const QVector3D &v, const QVector3D &axis, float degrees)
{
    return QQuaternion::fromAxisAndAngle(axis, degrees).rotatedVector(v);
}

// A unit vector square to `v`, preferring `hint` where it is usable.
QVector3D squareTo(const QVector3D &v, const QVector3D &hint)
{
    // Removes the part of the hint that runs along `v`, which is right only for a `v` of unit
    // length. If next to nothing remains, the first world axis not along `v` serves instead: for v
    // = (0, 1, 0) and the same hint, Y fails too and Z is returned.
    QVector3D h = hint - QVector3D::dotProduct(hint, v) * v;
    if (h.lengthSquared() > 1e-10f)
        return h.normalized();
    for (const QVector3D &axis : {QVector3D(0, 1, 0), QVector3D(0, 0, 1), QVector3D(1, 0, 0)}) {
        h = axis - QVector3D::dotProduct(axis, v) * v;
        if (h.lengthSquared() > 1e-6f)
            return h.normalized();
    }
    return QVector3D(0, 1, 0);
}

TBoundingBox transformedBox(const TBoundingBox &box, const QMatrix4x4 &m)
{
    TBoundingBox out;
    if (!box.valid)
        return out;
    // Bits 0, 1 and 2 of i choose max or min for x, y and z, so i = 5 is (max, min, max). All
    // eight corners are needed, as after a rotation any of them can be the outermost.
    for (int i = 0; i < 8; ++i) {
        const QVector3D corner(i & 1 ? box.max.x() : box.min.x(),
                               i & 2 ? box.max.y() : box.min.y(),
                               i & 4 ? box.max.z() : box.min.z());
        out.add(m.map(corner));
    }
    return out;
}

} // namespace

TSceneNode::TSceneNode()
    : m_kind(TNodeKind::Dummy)
{}

TSceneNode::TSceneNode(TNodeKind kind)
    : m_kind(kind)
{}

TSceneNode::~TSceneNode()
{
    // Children go first, while the parent is still whole.
    m_children.clear();
}

void TSceneNode::changed()
{
    TSceneChangeNotifier::notify();
}

void TSceneNode::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    changed();
}

void TSceneNode::setPosition(const QVector3D &p)
{
    if (m_position == p)
        return;
    m_position = p;
    changed();
}

void TSceneNode::setDirection(const QVector3D &d)
{
    if (d.lengthSquared() < 1e-12f)
        return;
    const QVector3D oldRight = right();
    m_direction = d.normalized();
    // The new direction wins and the old up gives way just enough: with up (0, 1, 0) and direction
    // (0, 0.6, 0.8), up becomes (0, 0.8, -0.6).
    m_up = squareTo(m_direction, m_up);
    // When the old up ran along the new direction, keep the old right instead.
    if (std::abs(QVector3D::dotProduct(m_up, m_direction)) > 1e-4f)
        m_up = QVector3D::crossProduct(m_direction, oldRight).normalized();
    changed();
}

void TSceneNode::setUp(const QVector3D &u)
{
    if (u.lengthSquared() < 1e-12f)
        return;
    m_up = u.normalized();
    // The reverse of setDirection: here up is taken as given and the direction is bent to suit it.
    m_direction = squareTo(m_up, m_direction);
    changed();
}

void TSceneNode::setOrientation(const QVector3D &direction, const QVector3D &up)
{
    if (direction.lengthSquared() < 1e-12f || up.lengthSquared() < 1e-12f)
        return;
    // Nothing is squared here, unlike in setDirection and setUp, so the caller must pass two
    // vectors at right angles or the node's matrix is skewed.
    m_direction = direction.normalized();
    m_up = up.normalized();
    changed();
}

void TSceneNode::setScale(const QVector3D &s)
{
    if (m_scale == s)
        return;
    m_scale = s;
    changed();
}

QVector3D TSceneNode::right() const
{
    // Up +Y and direction +Z give +X; swapping the operands would mirror the node.
    return QVector3D::crossProduct(m_up, m_direction);
}

void TSceneNode::pitch(float degrees)
{
    // Fetched once, before either vector turns, so both turn about the same axis. pitch(90) takes
    // direction +Z to -Y and up +Y to +Z.
    const QVector3D axis = right().normalized();
    m_direction = rotated(m_direction, axis, degrees).normalized();
    m_up = rotated(m_up, axis, degrees).normalized();
    changed();
}

void TSceneNode::roll(float degrees)
{
    m_up = rotated(m_up, m_direction, degrees).normalized();
    changed();
}

void TSceneNode::turn(float degrees)
{
    m_direction = rotated(m_direction, m_up, degrees).normalized();
    changed();
}

float TSceneNode::turnAngle() const
{
    // The direction that counts as turn 0: +Z made square to up, or +Y when up itself runs along
    // Z. With up +Y, a direction of +X gives 90, and results lie between -180 and 180.
    const QVector3D reference = squareTo(m_up, QVector3D(0, 0, 1));
    const QVector3D side = QVector3D::crossProduct(m_up, reference);
    const float x = QVector3D::dotProduct(m_direction, side);
    const float z = QVector3D::dotProduct(m_direction, reference);
    return float(std::atan2(x, z) * 180.0 / M_PI);
}

void TSceneNode::setTurnAngle(float degrees)
{
    // Starts from the same reference as turnAngle, not from the current direction, so the angle is
    // absolute and reads back the same apart from whole turns: 270 comes back as -90.
    const QVector3D reference = squareTo(m_up, QVector3D(0, 0, 1));
    m_direction = rotated(reference, m_up, degrees).normalized();
    changed();
}

void TSceneNode::pointTo(const QVector3D &target, const QVector3D &up)
{
    // The target is in the parent's coordinates, like m_position. `up` is only a hint and is made
    // square to the new direction.
    const QVector3D d = target - m_position;
    if (d.lengthSquared() < 1e-12f)
        return;
    m_direction = d.normalized();
    m_up = squareTo(m_direction, up);
    changed();
}

QMatrix4x4 TSceneNode::localMatrix() const
{
    const QVector3D r = right() * m_scale.x();
    const QVector3D u = m_up * m_scale.y();
    const QVector3D d = m_direction * m_scale.z();
    // The constructor takes its values row by row, so the scaled axes and the position stand as
    // columns: local x, y and z run along right, up and direction.
    return QMatrix4x4(r.x(), u.x(), d.x(), m_position.x(),
                      r.y(), u.y(), d.y(), m_position.y(),
                      r.z(), u.z(), d.z(), m_position.z(),
                      0.0f, 0.0f, 0.0f, 1.0f);
}

QMatrix4x4 TSceneNode::absoluteMatrix() const
{
    // The parent's matrix stands on the left so that a point goes through this node's own
    // transform first.
    return m_parent ? m_parent->absoluteMatrix() * localMatrix() : localMatrix();
}

QVector3D TSceneNode::absolutePosition() const
{
    return m_parent ? m_parent->absoluteMatrix().map(m_position) : m_position;
}

QVector3D TSceneNode::absoluteToParent(const QVector3D &p) const
{
    // If a parent has a scale of 0 its matrix has no inverse; Qt then returns the identity and `p`
    // comes back unchanged.
    return m_parent ? m_parent->absoluteMatrix().inverted().map(p) : p;
}

TSceneNode *TSceneNode::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    return m_children[size_t(index)].get();
}

int TSceneNode::indexOfChild(const TSceneNode *node) const
{
    for (size_t i = 0; i < m_children.size(); ++i) {
        if (m_children[i].get() == node)
            return int(i);
    }
    return -1;
}

TSceneNode *TSceneNode::addChild(std::unique_ptr<TSceneNode> node)
{
    if (!node)
        return nullptr;
    if (node->m_parent) {
        // Cannot take a node that someone else owns; the caller's bug.
        return nullptr;
    }
    node->m_parent = this;
    m_children.push_back(std::move(node));
    changed();
    return m_children.back().get();
}

std::unique_ptr<TSceneNode> TSceneNode::takeChild(TSceneNode *node)
{
    const int i = indexOfChild(node);
    if (i < 0)
        return nullptr;
    std::unique_ptr<TSceneNode> taken = std::move(m_children[size_t(i)]);
    m_children.erase(m_children.begin() + i);
    // The caller now owns the node. Without a parent it can be added elsewhere; addChild refuses
    // one that still has a parent.
    taken->m_parent = nullptr;
    changed();
    return taken;
}

void TSceneNode::removeChild(TSceneNode *node)
{
    // The returned pointer is dropped at once, which destroys the node and everything below it; a
    // node that is not a child here is left alone.
    takeChild(node);
}

void TSceneNode::deleteChildren()
{
    if (m_children.empty())
        return;
    m_children.clear();
    changed();
}

void TSceneNode::moveChild(int from, int to)
{
    if (from < 0 || from >= childCount() || to < 0 || to >= childCount() || from == to)
        return;
    auto node = std::move(m_children[size_t(from)]);
    m_children.erase(m_children.begin() + from);
    // `to` is the final index, counted after the removal: moving 0 to 2 in A B C D gives B C A D.
    m_children.insert(m_children.begin() + to, std::move(node));
    changed();
}

TSceneNode *TSceneNode::findChild(const QString &name, bool recursive) const
{
    // All direct children are compared before any subtree is entered, so a near match wins over a
    // deeper one. The node itself is not compared.
    for (const auto &c : m_children) {
        if (c->name() == name)
            return c.get();
    }
    if (recursive) {
        for (const auto &c : m_children) {
            if (TSceneNode *found = c->findChild(name, true))
                return found;
        }
    }
    return nullptr;
}

bool TSceneNode::ownBounds(TBoundingBox &) const
{
    return false;
}

TBoundingBox TSceneNode::boundingBox(bool withChildren) const
{
    TBoundingBox box;
    TBoundingBox own;
    if (ownBounds(own))
        box.add(own);
    if (withChildren) {
        // Each child's box comes in the child's own coordinates and is brought into this node's by
        // the child's local matrix. This node's own position, turn and scale are not in the
        // result, and hidden children count too.
        for (const auto &c : m_children)
            box.add(transformedBox(c->boundingBox(true), c->localMatrix()));
    }
    return box;
}

// ---------------------------------------------------------------------------

TMeshNode::TMeshNode()
    : TSceneNode(TNodeKind::Mesh)
{}

TMeshNode::TMeshNode(std::shared_ptr<TMesh> mesh)
    : TSceneNode(TNodeKind::Mesh)
    , m_mesh(std::move(mesh))
{}

void TMeshNode::setMesh(std::shared_ptr<TMesh> mesh)
{
    m_mesh = std::move(mesh);
    changed();
}

void TMeshNode::setMaterialLibrary(TMaterialLibrary *library)
{
    m_library = library;
    changed();
}

void TMeshNode::setMaterialName(const QString &name)
{
    m_materialName = name;
    changed();
}

void TMeshNode::materialChanged()
{
    changed();
}

void TMeshNode::setUnderLines(bool on)
{
    m_underLines = on;
    changed();
}

void TMeshNode::setIgnoreMeshMaterials(bool ignore)
{
    m_ignoreMeshMaterials = ignore;
    changed();
}

const TMaterial *TMeshNode::resolveMaterial(const TSubMesh &part) const
{
    // Tries the part's index, the part's material name and the node's material name in turn; a
    // failed lookup moves on to the next, and the node's own material ends the chain, so the
    // result is never null. m_ignoreMeshMaterials skips only the part's name, not its index.
    if (m_library) {
        if (part.materialIndex >= 0) {
            if (const TMaterial *m = m_library->material(part.materialIndex))
                return m;
        }
        if (!m_ignoreMeshMaterials && !part.materialName.isEmpty()) {
            if (const TMaterial *m = m_library->materialByName(part.materialName))
                return m;
        }
        if (!m_materialName.isEmpty()) {
            if (const TMaterial *m = m_library->materialByName(m_materialName))
                return m;
        }
    }
    return &m_material;
}

bool TMeshNode::ownBounds(TBoundingBox &box) const
{
    if (!m_mesh || m_mesh->positions.empty())
        return false;
    box = m_mesh->bounds();
    return true;
}

// ---------------------------------------------------------------------------

TProxyNode::TProxyNode(TSceneNode *master)
    : TSceneNode(TNodeKind::Proxy)
    , m_master(master)
{}

void TProxyNode::setMaster(TSceneNode *master)
{
    m_master = master;
    changed();
}

bool TProxyNode::ownBounds(TBoundingBox &box) const
{
    // A proxy that is its own master would otherwise recurse without end. The master's box is used
    // in the master's own coordinates, so where the master itself stands does not matter.
    if (!m_master || m_master == this)
        return false;
    box = m_master->boundingBox(true);
    return box.valid;
}

// ---------------------------------------------------------------------------

namespace {
// Shared by all line nodes, so that no two nodes, and no two sets of points in one node, carry the
// same revision.
quint64 g_linesRevision = 0;
}

TLinesNode::TLinesNode()
    : TSceneNode(TNodeKind::Lines)
    , m_revision(++g_linesRevision)
{}

void TLinesNode::setPoints(std::vector<QVector3D> points, Mode mode)
{
    m_points = std::move(points);
    m_mode = mode;
    // Only new points or a new mode get a new number; colour, width and antialiasing merely report
    // a change.
    m_revision = ++g_linesRevision;
    changed();
}

void TLinesNode::setColor(const QVector4D &color)
{
    m_color = color;
    changed();
}

void TLinesNode::setLineWidth(float pixels)
{
    m_lineWidth = pixels;
    changed();
}

void TLinesNode::setAntialiased(bool on)
{
    m_antialiased = on;
    changed();
}

bool TLinesNode::ownBounds(TBoundingBox &box) const
{
    if (m_points.empty())
        return false;
    // The caller's box may already hold something, and add() would only extend it.
    box = TBoundingBox();
    for (const QVector3D &p : m_points)
        box.add(p);
    return true;
}
