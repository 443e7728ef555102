/*
 * Tests a placed object against the robot by intersecting oriented boxes with an octree of the
 * robot model's triangles. The object's tag picks the boxes: small movable probes for the arch and
 * tunnel ranges, the object's own box for the rest. SetRobot must supply a model before anything
 * can hit, and MakeProbes must have run, or arches and tunnels fall through to the own-box test.
 * The two probes are shared scratch nodes that each test moves, so their placement between calls
 * means nothing.
 */
#include "robotcollision.h"

#include "glplaceholders.h"
#include "kvglobal.h"
#include "placingrules.h"

#include <cmath>
#include <numbers>

namespace {
constexpr int OctreeDepth = 3;
constexpr int ArchFirst = 3000, ArchLast = 3099;
constexpr int TunnelFirst = 3100, TunnelLast = 3199;
} // namespace

TRobotCollision::TRobotCollision(TTunnelRange range)
    : m_range(range)
{}

// The probes and robot nodes are plain pointers owned elsewhere, so none of them is freed here.
TRobotCollision::~TRobotCollision() = default;

void TRobotCollision::MakeProbes(TSceneNode &collisionDC)
{
    auto arch = std::make_unique<TGLPlaceholder>(1.19f, 1.0f, 1.19f);
    auto tunnel = std::make_unique<TGLPlaceholder>(0.4f, 0.4f, SquareSize / 2.0f);
    arch->setName(QStringLiteral("ArchProbe"));
    tunnel->setName(QStringLiteral("TunnelProbe"));
    for (TGLPlaceholder *p : {arch.get(), tunnel.get()}) {
        p->setPickable(false);
    }
    m_archProbe = static_cast<TGLPlaceholder *>(collisionDC.addChild(std::move(arch)));
    m_tunnelProbe = static_cast<TGLPlaceholder *>(collisionDC.addChild(std::move(tunnel)));
    // Both probes must be the group's first two children.
    collisionDC.moveChild(collisionDC.indexOfChild(m_archProbe), 0);
    // With earlier children a, b the list goes a b A T, then A a b T, then A T a b.
    collisionDC.moveChild(collisionDC.indexOfChild(m_tunnelProbe), 1);
}

void TRobotCollision::SetRobot(TSceneNode *robotNode, TMeshNode *robotModel)
{
    m_robotNode = robotNode;
    m_robotModel = robotModel;
    InvalidateModel();
}

void TRobotCollision::InvalidateModel()
{
    m_octree.clear();
    m_octreeMeshSerial = 0;
    m_octreeMeshRevision = 0;
}

// An empty octree or a changed mesh serial or revision triggers a rebuild; otherwise the stored
// one is reused.
bool TRobotCollision::EnsureOctree()
{
    if (!m_robotModel || !m_robotModel->mesh() || m_robotModel->mesh()->triangleCount() == 0)
        return false;
    const TMesh &mesh = *m_robotModel->mesh();
    if (m_octree.isEmpty() || m_octreeMeshSerial != mesh.serial()
        || m_octreeMeshRevision != mesh.revision()) {
        m_octree.build(mesh, OctreeDepth);
        m_octreeMeshSerial = mesh.serial();
        m_octreeMeshRevision = mesh.revision();
    }
    return !m_octree.isEmpty();
}

// Dereferences the model unchecked, so EnsureOctree must have succeeded first. The robot's matrix
// is read on each call, so moving the robot needs no rebuild.
bool TRobotCollision::BoxHits(const QVector3D &boxMin, const QVector3D &boxMax, const QMatrix4x4 &boxToWorld)
{
    return m_octree.intersectsBox(boxMin, boxMax, boxToWorld, m_robotModel->absoluteMatrix());
}

bool TRobotCollision::ProbeHits(TGLPlaceholder &probe, const QVector3D &absolutePosition)
{
    probe.setPosition(probe.absoluteToParent(absolutePosition));
    const QVector3D half = probe.halfExtents();
    return BoxHits(-half, half, probe.absoluteMatrix());
}

bool TRobotCollision::RobotHitsObject(const TSceneNode &placed)
{
    if (placed.tagFloat() > 0.0f)
        return false;
    if (!EnsureOctree())
        return false;

    const int id = placed.tag();
    const QMatrix4x4 world = placed.absoluteMatrix();
    const QVector3D p = placed.absolutePosition();
    // The object's own axes in the scene.
    const QVector3D up = world.mapVector(QVector3D(0, 1, 0)).normalized();
    const QVector3D dir = world.mapVector(QVector3D(0, 0, 1)).normalized();
    // The sign of this axis is irrelevant, because both sides are tested.
    const QVector3D across = QVector3D::crossProduct(dir, up).normalized();
    // Below 0.9 means leaning more than about 26 degrees from the parent's vertical.
    const bool tipped = placed.up().y() < 0.9f;

    if (id >= ArchFirst && id <= ArchLast && m_archProbe) {
        // Test each leg; the robot may pass under the middle.
        const QVector3D r = across * ArchProbeReach;
        if (ProbeHits(*m_archProbe, p + r))
            return true;
        if (ProbeHits(*m_archProbe, p - r))
            return true;
        // Once tipped, the arch's top is no longer overhead, so it needs a test too.
        if (tipped)
            return ProbeHits(*m_archProbe, p + up * ArchTopReach);
        return false;
    }

    // Number 3250 uses the probe under FromTunnelsUp but its own box under TunnelsOnly.
    const bool tunnel = id >= TunnelFirst && (m_range == TTunnelRange::FromTunnelsUp || id <= TunnelLast);
    if (tunnel && m_tunnelProbe) {
        TGLPlaceholder &probe = *m_tunnelProbe;
        // The probe lies along the tunnel, in its walls.
        const QVector3D parentDir = probe.parent()
                                        ? probe.parent()->absoluteMatrix().inverted().mapVector(dir)
                                        : dir;
        const QVector3D parentUp = probe.parent()
                                       ? probe.parent()->absoluteMatrix().inverted().mapVector(up)
                                       : up;
        // Orientation is in parent coordinates and must be set before ProbeHits reads the probe's
        // matrix.
        probe.setOrientation(parentDir.normalized(), parentUp.normalized());
        const QVector3D r = across * TunnelProbeReach;
        if (ProbeHits(probe, p + r) || ProbeHits(probe, p - r))
            return true;
        if (!tipped)
            return false;
        QVector3D u = up * TunnelProbeReach;
        if (ProbeHits(probe, p + u))
            return true;
        u = RotateAbout(u, dir, std::numbers::pi_v<float> / 4.0f);
        if (ProbeHits(probe, p + u))
            return true;
        // This turn starts from the +45 degree position, so -90 ends at -45.
        u = RotateAbout(u, dir, -std::numbers::pi_v<float> / 2.0f);
        return ProbeHits(probe, p + u);
    }

    // Any other object: its own box, standing on the board, against the
    // triangles; very near the robot's centre it counts as hit anyway.
    TBoundingBox box = placed.boundingBox(true);
    if (box.valid) {
        box.min.setY(0.0f);
        // Keeps min from exceeding max: heights -2 to -1 become a flat box at 0.
        if (box.max.y() < 0.0f)
            box.max.setY(0.0f);
        if (BoxHits(box.min, box.max, world))
            return true;
    }
    if (!m_robotNode)
        return false;
    const QVector3D robot = m_robotNode->absolutePosition();
    // The area is a square, not a circle: offsets of 1.9 and 1.9 count, exactly 2 does not.
    return std::abs(p.x() - robot.x()) < CentreReach && std::abs(p.z() - robot.z()) < CentreReach;
}

const TSceneNode *TRobotCollision::FirstHit(const TSceneNode &extraDC)
{
    for (int i = 0; i < extraDC.childCount(); ++i) {
        const TSceneNode *object = extraDC.child(i);
        if (object && RobotHitsObject(*object))
            return object;
    }
    return nullptr;
}

bool TRobotCollision::CheckRobotCollisions(const TSceneNode &extraDC)
{
    return FirstHit(extraDC) != nullptr;
}
