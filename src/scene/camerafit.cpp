/*
 * Measures what a scene subtree draws as one world box, then tests or changes a camera so that
 * this box fits the picture. The fit test projects the box's eight corners, and the back-off
 * search repeats that test at growing distances, then bisects. The search moves the real camera
 * for each trial, so every way out of it must leave the camera deliberately placed.
 */
#include "camerafit.h"

#include "camera.h"
#include "scenenode.h"

#include <QMatrix4x4>

#include <array>
#include <cmath>

namespace {

// The bits of i pick max or min for x, y and z: i = 5 (binary 101) gives max x, min y, max z.
std::array<QVector3D, 8> corners(const TBoundingBox &box)
{
    std::array<QVector3D, 8> c;
    for (int i = 0; i < 8; ++i)
        c[size_t(i)] = QVector3D(i & 1 ? box.max.x() : box.min.x(), i & 2 ? box.max.y() : box.min.y(),
                                 i & 4 ? box.max.z() : box.min.z());
    return c;
}

} // namespace

TBoundingBox VisibleWorldBox(const TSceneNode &node)
{
    TBoundingBox box;
    const QMatrix4x4 parent = node.parent() ? node.parent()->absoluteMatrix() : QMatrix4x4();
    walkScene(node, parent, [&box](const TSceneNode &n, const QMatrix4x4 &m, const TSceneNode *) {
        // A proxy's geometry is its master's, which is walked in its place.
        TBoundingBox own;
        if (!n.proxyMaster() && n.ownBounds(own)) {
            // All eight corners are mapped because under a rotation the images of min and max
            // alone need not bound the box.
            for (const QVector3D &c : corners(own))
                box.add(m.map(c));
        }
        return true;
    });
    return box;
}

bool CameraShowsBox(const TCameraNode &camera, const TBoundingBox &box, const QSize &viewport, float margin)
{
    if (!box.valid)
        return true;
    const QMatrix4x4 m = camera.projectionMatrix(viewport) * camera.viewMatrix();
    const float limit = 1.0f - margin;
    for (const QVector3D &c : corners(box)) {
        const QVector4D clip = m * QVector4D(c, 1.0f);
        // A corner level with or behind the eye must fail before the divide, which could otherwise
        // land it inside the picture.
        if (clip.w() <= 1e-6f)
            return false;
        const QVector3D ndc = clip.toVector3DAffine();
        if (std::abs(ndc.x()) > limit || std::abs(ndc.y()) > limit || std::abs(ndc.z()) > 1.0f)
            return false;
    }
    return true;
}

bool BackCameraToShowBox(TCameraNode &camera, const TBoundingBox &box, const QSize &viewport, float margin)
{
    if (CameraShowsBox(camera, box, viewport, margin))
        return true;
    // Worked in the camera's parent frame, where its position is set.
    const QMatrix4x4 toWorld = camera.parent() ? camera.parent()->absoluteMatrix() : QMatrix4x4();
    const QMatrix4x4 toLocal = toWorld.inverted();
    const QVector3D target = camera.lookAtPoint();
    // Read once before any trial, so each scale counts from the starting position and scale 1
    // restores it.
    const QVector3D eye = camera.eye();
    const auto placeAt = [&](float scale) {
        camera.setPosition(toLocal.map(target + (eye - target) * scale));
    };
    const auto shows = [&](float scale) {
        placeAt(scale);
        return CameraShowsBox(camera, box, viewport, margin);
    };
    float near = 1.0f, far = 1.25f;
    while (!shows(far)) {
        near = far;
        far *= 1.25f;
        // Scales grow as powers of 1.25, so the last one tried is 1.25^18, about 55.5.
        if (far > 64.0f) {
            placeAt(1.0f);
            return false;
        }
    }
    // The nearest scale that shows it, to a thousandth.
    while (far - near > 0.001f * near) {
        // Throughout, near fails and far shows the box.
        const float mid = (near + far) / 2;
        (shows(mid) ? far : near) = mid;
    }
    // The last trial may have been a failing mid.
    placeAt(far);
    return true;
}
