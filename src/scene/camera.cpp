/*
 * Derives the view and projection matrices from the camera's place in the scene, and moves the
 * camera relative to its target. Directions and distances are worked out in absolute coordinates,
 * and new positions go back through absoluteToParent() because a node's position is relative to
 * its parent. A target, when set, takes precedence over the node's own direction.
 */
#include "camera.h"

#include <QQuaternion>

#include <algorithm>
#include <cmath>

namespace {
// The screen resolution the focal lengths were chosen for.
constexpr float LensDPI = 96.0f;
} // namespace

TCameraNode::TCameraNode()
    : TSceneNode(TNodeKind::Camera)
{}

void TCameraNode::setFocalLength(float f)
{
    // The near plane is proportional to this value and must stay above zero for a perspective
    // frustum; panning also divides by it.
    m_focalLength = std::max(f, 0.001f);
    changed();
}

void TCameraNode::setDepthOfView(float d)
{
    // Keeps the far plane beyond the near one, since equal planes give no projection.
    m_depthOfView = std::max(d, 0.001f);
    changed();
}

void TCameraNode::setTarget(TSceneNode *target)
{
    m_target = target;
    changed();
}

void TCameraNode::setHiddenNode(const TSceneNode *node)
{
    m_hidden = node;
    changed();
}

QVector3D TCameraNode::eye() const
{
    return absolutePosition();
}

QVector3D TCameraNode::absoluteUp() const
{
    const QVector3D u = parent() ? parent()->absoluteMatrix().mapVector(up()) : up();
    return u.normalized();
}

QVector3D TCameraNode::lookAtPoint() const
{
    // A camera targeting itself would look at its own position, so it falls back to its direction.
    if (m_target && m_target != this)
        return m_target->absolutePosition();
    const QVector3D d = parent() ? parent()->absoluteMatrix().mapVector(direction()) : direction();
    return eye() + d.normalized();
}

QMatrix4x4 TCameraNode::viewMatrix() const
{
    const QVector3D from = eye();
    QVector3D to = lookAtPoint();
    if ((to - from).lengthSquared() < 1e-12f)
        to = from + QVector3D(0, 0, -1);
    const QVector3D forward = (to - from).normalized();
    // If up itself runs along Z, -Z would be parallel to the view too, so the fallback below then
    // takes Y.
    QVector3D upv = absoluteUp();
    // Looking straight along the up axis (a top view): put -Z at the top.
    if (QVector3D::crossProduct(forward, upv).lengthSquared() < 1e-8f)
        upv = std::abs(forward.z()) < 0.9f ? QVector3D(0, 0, -1) : QVector3D(0, 1, 0);
    QMatrix4x4 m;
    m.lookAt(from, to, upv);
    return m;
}

float TCameraNode::nearPlane(const QSize &viewport) const
{
    const float maxDim = float(std::max(1, std::max(viewport.width(), viewport.height())));
    // Focal length 50 in a 1000 x 500 view gives 9600 / 25400, about 0.378.
    return m_focalLength * 2.0f * LensDPI / (25.4f * maxDim);
}

QMatrix4x4 TCameraNode::projectionMatrix(const QSize &viewport) const
{
    const float w = float(std::max(1, viewport.width()));
    const float h = float(std::max(1, viewport.height()));
    const float maxDim = std::max(w, h);
    const float nearZ = nearPlane(viewport);
    // The longer side always spans 1 unit: 1000 x 500 gives right 0.5 and top 0.25. Since the near
    // plane moves closer as the view grows, the angle widens.
    const float right = w / (2.0f * maxDim);
    const float top = h / (2.0f * maxDim);
    QMatrix4x4 m;
    m.frustum(-right, right, -top, top, nearZ, nearZ + m_depthOfView);
    return m;
}

float TCameraNode::distanceToTarget() const
{
    if (!m_target)
        return 0.0f;
    return (eye() - m_target->absolutePosition()).length();
}

// Splits the direction from target to camera into an angle from the up axis and a heading, changes
// the angle, rebuilds the direction and then turns it. The distance is kept.
void TCameraNode::moveAroundTarget(float pitchDelta, float turnDelta)
{
    if (!m_target || m_target == this)
        return;
    const QVector3D targetPos = m_target->absolutePosition();
    const QVector3D t2c = eye() - targetPos;
    const float dist = t2c.length();
    if (dist < 1e-6f)
        return;
    const QVector3D n = t2c / dist;
    const QVector3D upv = absoluteUp();
    // Current angle from straight above; kept off the poles so the view never flips.
    const float cosNow = std::clamp(QVector3D::dotProduct(upv, n), -1.0f, 1.0f);
    // At 0.05 rad from the pole, a delta of -10 degrees would give about -0.12 and is held at
    // 0.025.
    const float pitchNow = std::clamp(float(std::acos(cosNow) + pitchDelta * M_PI / 180.0),
                                      0.025f,
                                      float(M_PI) - 0.025f);
    // The heading is the part of n across the up axis. It vanishes directly above or below the
    // target, so it is then taken from the camera's right axis.
    QVector3D h = n - QVector3D::dotProduct(n, upv) * upv;
    if (h.lengthSquared() < 1e-10f) {
        const QVector3D r = parent() ? parent()->absoluteMatrix().mapVector(right()) : right();
        h = QVector3D::crossProduct(r, upv);
        if (h.lengthSquared() < 1e-10f)
            h = QVector3D(0, 0, 1);
    }
    h.normalize();
    QVector3D m = upv * std::cos(pitchNow) + h * std::sin(pitchNow);
    // Turning about the same up axis leaves the pitch just set unchanged.
    m = QQuaternion::fromAxisAndAngle(upv, turnDelta).rotatedVector(m);
    setPosition(absoluteToParent(targetPos + m * dist));
}

void TCameraNode::adjustDistanceToTarget(float factor)
{
    if (!m_target || m_target == this)
        return;
    const QVector3D targetPos = m_target->absolutePosition();
    // The factor must not be 0: on the target there is no direction left to move back along.
    setPosition(absoluteToParent(targetPos + (eye() - targetPos) * factor));
}
