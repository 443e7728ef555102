#pragma once

#include "scenenode.h"

#include <QVector4D>

// An open cylinder centred on its origin, cut into equal bands counted from
// the top: even bands Color1, odd bands Color2.
class TGLStripePole : public TMeshNode
{
public:
    float Radius = 0.5f;
    float Height = 1.0f;
    int Slices = 16;
    int Stripes = 6;
    QVector4D Color1{1.0f, 1.0f, 1.0f, 1.0f};
    QVector4D Color2{1.0f, 0.0f, 0.0f, 1.0f};

    TGLStripePole();
    void rebuild() override;
};
