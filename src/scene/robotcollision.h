#pragma once

#include "octree.h"

#include <QVector3D>

class TSceneNode;
class TMeshNode;
class TGLPlaceholder;

// Which placed objects are tested with the tunnel probe: the simulator tests
// library numbers 3100 to 3199 so, the editor every number from 3100 up.
enum class TTunnelRange { TunnelsOnly, FromTunnelsUp };

// Decides whether the robot touches a placed object, exactly: boxes (the
// object's own, or one of two small probes for arches and tunnels) against the
// robot model's triangles, kept in an octree built on first use.
class TRobotCollision
{
public:
    // The arch probe is 1.19 x 1.0 x 1.19, the tunnel probe 0.4 x 0.4 x 3.5.
    static constexpr float ArchProbeReach = 3.5f;
    static constexpr float ArchTopReach = 4.8125f;
    static constexpr float CentreReach = 2.0f;

    explicit TRobotCollision(TTunnelRange range = TTunnelRange::TunnelsOnly);
    ~TRobotCollision();

    // Adds the arch probe and then the tunnel probe as the first two children of
    // `collisionDC` (invisible, never picked) and tests with them from now on.
    void MakeProbes(TSceneNode &collisionDC);
    TGLPlaceholder *ArchProbe() const { return m_archProbe; }
    TGLPlaceholder *TunnelProbe() const { return m_tunnelProbe; }

    // The robot node (KivoDC, whose position is the robot's) and its model
    // (KivoFF, whose triangles are its shape). Drops the octree.
    void SetRobot(TSceneNode *robotNode, TMeshNode *robotModel);
    // Forget the triangles, e.g. after the model was loaded again.
    void InvalidateModel();
    void SetTunnelRange(TTunnelRange range) { m_range = range; }
    TSceneNode *RobotNode() const { return m_robotNode; }
    TMeshNode *RobotModel() const { return m_robotModel; }

    // Does the robot touch this placed object? Objects whose no-collision value
    // (the node's tag float) is above 0 never do, and nothing is hit while the
    // robot has no model.
    bool RobotHitsObject(const TSceneNode &placed);
    // Tests the placed objects (children of `extraDC`) in the order they were
    // added and stops at the first hit.
    bool CheckRobotCollisions(const TSceneNode &extraDC);
    // The first placed object the robot touches, or nullptr.
    const TSceneNode *FirstHit(const TSceneNode &extraDC);

private:
    bool EnsureOctree();
    bool ProbeHits(TGLPlaceholder &probe, const QVector3D &absolutePosition);
    bool BoxHits(const QVector3D &boxMin, const QVector3D &boxMax, const QMatrix4x4 &boxToWorld);

    TTunnelRange m_range;
    TSceneNode *m_robotNode = nullptr;
    TMeshNode *m_robotModel = nullptr;
    TGLPlaceholder *m_archProbe = nullptr;
    TGLPlaceholder *m_tunnelProbe = nullptr;
    TTriangleOctree m_octree;
    quint64 m_octreeMeshSerial = 0;
    quint64 m_octreeMeshRevision = 0;
};
