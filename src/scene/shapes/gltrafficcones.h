#pragma once

#include "scenenode.h"

#include <QVector4D>

// A banded truncated cone standing on its origin with a flat top: Color2 up to
// 0.3 of the height, Color1 to 0.75, Color2 above and on the top.
class TGLTrafficCone : public TMeshNode
{
public:
    float BottomRadius = 0.6f;
    float TopRadius = 0.2f;
    float Height = 1.6f;
    int Slices = 16;
    QVector4D Color1{1.0f, 1.0f, 1.0f, 1.0f};
    QVector4D Color2{1.0f, 0.25f, 0.0f, 1.0f};

    TGLTrafficCone();
    void rebuild() override;
};
