#pragma once

#include "camera.h"

#include <QPointF>
#include <QSize>

#include <optional>

struct TRay
{
    QVector3D origin;
    QVector3D direction; // unit length
};

// The ray from the camera's eye through a pixel of a view of the given size
// (pixel coordinates from the top-left corner, as mouse events give them).
TRay rayFromPixel(const TCameraNode &camera, const QSize &viewport, const QPointF &pixel);

// Where the ray meets the plane through `point` with `normal`; nothing when it
// runs parallel to the plane or the plane lies behind the ray's origin.
std::optional<QVector3D> intersectRayPlane(const TRay &ray, const QVector3D &point, const QVector3D &normal);

// Distance along the ray to the triangle (both sides count), or nothing.
std::optional<float> intersectRayTriangle(const TRay &ray, const QVector3D &a, const QVector3D &b, const QVector3D &c);

struct TPickHit
{
    // The object hit: the outermost proxy when the geometry was drawn through
    // one (a placed object), otherwise the mesh node itself.
    TSceneNode *node = nullptr;
    const TSceneNode *geometry = nullptr; // the node whose triangles were hit
    float distance = 0.0f;                // along the ray
    QVector3D point;                      // absolute
};

// The front-most visible, pickable geometry under the pixel (meshes only;
// lines, cameras and lights are never picked).
std::optional<TPickHit> pickAt(TSceneNode &root, const TCameraNode &camera, const QSize &viewport, const QPointF &pixel);
std::optional<TPickHit> pickRay(TSceneNode &root, const TRay &ray);
