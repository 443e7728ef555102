/*
 * Finds the nearest mesh triangle under a pixel. The pixel becomes a ray in world space, the scene
 * walk supplies each node with its matrix, and the ray is taken into the mesh's own frame for a
 * quick box test before the triangle tests. Hits are compared by world distance, because meshes
 * may be scaled differently. For a mesh shown through a proxy, the hit names the proxy as its node
 * and the mesh node as its geometry.
 */
#include "picking.h"

#include <algorithm>
#include <cmath>

namespace {

// Slab test of a ray against a box; true when the ray passes through it ahead of its origin.
bool rayHitsBox(const QVector3D &o, const QVector3D &d, const TBoundingBox &box)
{
    // t0 to t1 is the stretch of the ray inside all slabs so far. Starting at 0 rules out boxes
    // behind the origin, while an origin inside the box still counts as a hit.
    float t0 = 0.0f, t1 = std::numeric_limits<float>::max();
    for (int k = 0; k < 3; ++k) {
        // A ray parallel to this pair of faces can't be divided by d[k]; it passes only if its
        // origin lies between them.
        if (std::abs(d[k]) < 1e-12f) {
            if (o[k] < box.min[k] || o[k] > box.max[k])
                return false;
            continue;
        }
        float a = (box.min[k] - o[k]) / d[k];
        float b = (box.max[k] - o[k]) / d[k];
        // A ray running in the negative direction meets the max face first. From 5 with direction
        // -1, a box from 1 to 3 gives a = 4 and b = 2, which are swapped.
        if (a > b)
            std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1)
            return false;
    }
    return true;
}

} // namespace

TRay rayFromPixel(const TCameraNode &camera, const QSize &viewport, const QPointF &pixel)
{
    // At least 1, so that a collapsed view doesn't divide by zero.
    const float w = float(std::max(1, viewport.width()));
    const float h = float(std::max(1, viewport.height()));
    // Pixels are mapped to the range -1 to 1: x = 600 in a width of 800 gives 0.5. For y the sign
    // is turned round, since pixel rows count downwards.
    const float x = 2.0f * float(pixel.x()) / w - 1.0f;
    const float y = 1.0f - 2.0f * float(pixel.y()) / h;
    const QMatrix4x4 inv = (camera.projectionMatrix(viewport) * camera.viewMatrix()).inverted();
    // Depths -1 and 1 are the near and far planes; mapping both back to world space gives the
    // direction of the ray.
    const QVector3D nearPoint = inv.map(QVector3D(x, y, -1.0f));
    const QVector3D farPoint = inv.map(QVector3D(x, y, 1.0f));
    TRay ray;
    ray.origin = camera.eye();
    ray.direction = (farPoint - nearPoint).normalized();
    return ray;
}

std::optional<QVector3D> intersectRayPlane(const TRay &ray, const QVector3D &point, const QVector3D &normal)
{
    const float denom = QVector3D::dotProduct(ray.direction, normal);
    // A ray parallel to the plane gives no point, even when it lies in the plane.
    if (std::abs(denom) < 1e-9f)
        return std::nullopt;
    // The length of the normal cancels out. From height 10 straight down to a plane at 0, t is -10
    // / -1 = 10.
    const float t = QVector3D::dotProduct(point - ray.origin, normal) / denom;
    if (t < 0.0f)
        return std::nullopt;
    return ray.origin + ray.direction * t;
}

std::optional<float> intersectRayTriangle(const TRay &ray, const QVector3D &a, const QVector3D &b, const QVector3D &c)
{
    // Moller-Trumbore, both faces.
    const QVector3D e1 = b - a, e2 = c - a;
    const QVector3D p = QVector3D::crossProduct(ray.direction, e2);
    const float det = QVector3D::dotProduct(e1, p);
    // det is near zero when the ray runs parallel to the triangle or the triangle has no area. Its
    // sign only tells the facing, hence the absolute value.
    if (std::abs(det) < 1e-12f)
        return std::nullopt;
    const float inv = 1.0f / det;
    const QVector3D s = ray.origin - a;
    const float u = QVector3D::dotProduct(s, p) * inv;
    if (u < 0.0f || u > 1.0f)
        return std::nullopt;
    const QVector3D q = QVector3D::crossProduct(s, e1);
    const float v = QVector3D::dotProduct(ray.direction, q) * inv;
    // u and v are the weights of b and c, and a gets the rest. With u = 0.7 and v = 0.5 the sum is
    // 1.2, so the point lies beyond the edge from b to c.
    if (v < 0.0f || u + v > 1.0f)
        return std::nullopt;
    const float t = QVector3D::dotProduct(e2, q) * inv;
    if (t < 0.0f)
        return std::nullopt;
    return t;
}

std::optional<TPickHit> pickRay(TSceneNode &root, const TRay &ray)
{
    std::optional<TPickHit> best;
    // Starting from the parent's matrix puts a root that is itself part of a larger scene at its
    // true place.
    walkScene(root, root.parent() ? root.parent()->absoluteMatrix() : QMatrix4x4(),
              [&](const TSceneNode &node, const QMatrix4x4 &matrix, const TSceneNode *viaProxy) {
                  if (!node.pickable())
                      return false;
                  if (node.kind() != TNodeKind::Mesh)
                      return true;
                  const TMesh *mesh = static_cast<const TMeshNode &>(node).mesh();
                  if (!mesh || mesh->indices.empty())
                      return true;
                  bool invertible = false;
                  const QMatrix4x4 inv = matrix.inverted(&invertible);
                  if (!invertible)
                      return true;
                  TRay local;
                  local.origin = inv.map(ray.origin);
                  // mapVector leaves out the translation. The result is not normalized, because
                  // the triangle test works with any length.
                  local.direction = inv.mapVector(ray.direction);
                  if (!rayHitsBox(local.origin, local.direction, mesh->bounds()))
                      return true;
                  auto testRange = [&](int first, int count) {
                      // Stops at the end of the range or of the index list, whichever comes first,
                      // and leaves out an incomplete triangle.
                      for (int i = first; i + 3 <= first + count && i + 2 < int(mesh->indices.size()); i += 3) {
                          const QVector3D &a = mesh->positions[mesh->indices[size_t(i)]];
                          const QVector3D &b = mesh->positions[mesh->indices[size_t(i) + 1]];
                          const QVector3D &c = mesh->positions[mesh->indices[size_t(i) + 2]];
                          const auto t = intersectRayTriangle(local, a, b, c);
                          if (!t)
                              continue;
                          const QVector3D hit = matrix.map(local.origin + local.direction * *t);
                          const float distance = (hit - ray.origin).length();
                          // At equal distance the hit found first stays.
                          if (!best || distance < best->distance) {
                              TPickHit h;
                              h.node = const_cast<TSceneNode *>(viaProxy ? viaProxy : &node);
                              h.geometry = &node;
                              h.distance = distance;
                              h.point = hit;
                              best = h;
                          }
                      }
                  };
                  if (mesh->subMeshes.empty()) {
                      testRange(0, int(mesh->indices.size()));
                  } else {
                      // Hidden parts are passed over, so a click goes through them to whatever
                      // lies behind.
                      for (const TSubMesh &part : mesh->subMeshes) {
                          if (part.visible)
                              testRange(part.firstIndex, part.indexCount);
                      }
                  }
                  return true;
              });
    return best;
}

std::optional<TPickHit> pickAt(TSceneNode &root, const TCameraNode &camera, const QSize &viewport, const QPointF &pixel)
{
    return pickRay(root, rayFromPixel(camera, viewport, pixel));
}
