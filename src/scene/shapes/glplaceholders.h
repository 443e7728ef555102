#pragma once

#include "scenenode.h"

#include <memory>

class TMaterialLibrary;

// An invisible box that gives a composite shape its size: picking, the
// selection box and the robot collision test use its box, centred on its
// origin, while its children carry the geometry.
class TGLPlaceholder : public TSceneNode
{
public:
    float SizeX = 1.0f;
    float SizeY = 1.0f;
    float SizeZ = 1.0f;

    TGLPlaceholder() = default;
    TGLPlaceholder(float sizeX, float sizeY, float sizeZ)
        : SizeX(sizeX)
        , SizeY(sizeY)
        , SizeZ(sizeZ)
    {}

    QVector3D halfExtents() const { return QVector3D(SizeX, SizeY, SizeZ) / 2.0f; }
    bool ownBounds(TBoundingBox &box) const override;
};

// Builders of the composite shapes of the object library. Each returns the
// root placeholder; its parts take their named materials from `library`,
// which must outlive them.
std::unique_ptr<TGLPlaceholder> BuildStreetLight(TMaterialLibrary &library);
std::unique_ptr<TGLPlaceholder> BuildFence(TMaterialLibrary &library);
std::unique_ptr<TGLPlaceholder> BuildGate(TMaterialLibrary &library);
std::unique_ptr<TGLPlaceholder> BuildRailFence(bool striped, TMaterialLibrary &library);
std::unique_ptr<TGLPlaceholder> BuildTrafficCone(TMaterialLibrary &library);
std::unique_ptr<TGLPlaceholder> BuildConeBarrier(TMaterialLibrary &library);
// An arch of the named colour with a top piece of kind 0-3 (1 a disc, 2 a
// triangle, 0 and 3 a block).
std::unique_ptr<TGLPlaceholder> BuildArch(int topKind, TMaterialLibrary &library, const QString &colorName);

// The half-extents of a placed object's own box, centred on its origin, as the
// selection box, flipping and picking size it: the placeholder's, wall's or
// sign's declared size, or half the extent of any other geometry (a proxy
// answers for its master).
QVector3D ObjectHalfExtents(const TSceneNode &node);
