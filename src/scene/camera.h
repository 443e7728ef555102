#pragma once

#include "scenenode.h"

#include <QSize>

// A perspective camera. It looks along its direction, or at its target node
// when it has one. The lens follows the focal-length model the stored views
// were made with: the near plane lies at focal x 2 x 96 / (25.4 x the longer
// side of the view in pixels) and the view spans, on that plane, the view's
// pixel size divided by twice its longer side; the far plane lies
// `depthOfView` beyond the near one. A wider window therefore shows more of
// the scene rather than a larger picture.
class TCameraNode : public TSceneNode
{
public:
    TCameraNode();

    float focalLength() const { return m_focalLength; }
    void setFocalLength(float f);
    float depthOfView() const { return m_depthOfView; }
    void setDepthOfView(float d);
    TSceneNode *target() const { return m_target; }
    void setTarget(TSceneNode *target); // not owned; nullptr: look along the direction
    // A node (with everything under it) this camera does not see: a camera
    // riding on a model sees out of it, not its inside. Not owned; nullptr for none.
    const TSceneNode *hiddenNode() const { return m_hidden; }
    void setHiddenNode(const TSceneNode *node);

    // Where the camera looks from and at, and its up, all in absolute coordinates.
    QVector3D eye() const;
    QVector3D lookAtPoint() const; // the target's position, or a point one unit ahead
    QVector3D absoluteUp() const;

    QMatrix4x4 viewMatrix() const;
    QMatrix4x4 projectionMatrix(const QSize &viewport) const;
    float nearPlane(const QSize &viewport) const;

    // Moves the camera around its target: `pitchDelta` degrees towards or away
    // from the pole (the angle from straight above stays within 0.025 rad of
    // the poles) and `turnDelta` degrees about the up axis. Nothing happens
    // without a target.
    void moveAroundTarget(float pitchDelta, float turnDelta);
    float distanceToTarget() const;
    // Multiplies the distance to the target by `factor`, moving along the line to it.
    void adjustDistanceToTarget(float factor);

private:
    float m_focalLength = 50.0f;
    float m_depthOfView = 100.0f;
    TSceneNode *m_target = nullptr;
    const TSceneNode *m_hidden = nullptr;
};
