#pragma once

#include "meshbuilders.h"
#include "scenenode.h"

// A box standing on its origin: Width along X, Height along Y (from 0 up, not
// centred) and Depth along Z, with the selected faces, each showing its whole
// texture once. Its box for sizing is centred on the origin like any cube's.
class TGLWall : public TMeshNode
{
public:
    float Width = 1.0f;
    float Height = 1.0f;
    float Depth = 1.0f;
    unsigned Faces = BoxAllFaces;

    TGLWall();
    TGLWall(float width, float height, float depth, unsigned faces = BoxAllFaces);

    void rebuild() override;
    bool ownBounds(TBoundingBox &box) const override;
};
