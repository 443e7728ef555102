#pragma once

#include "mesh.h"

#include <QImage>
#include <QSize>

// A small software renderer for icons and thumbnails: orthographic view, flat
// shading from one light, painter's order, textures mapped per triangle. Good enough
// for 64-pixel pictures and independent of any GL context.
struct TRenderView
{
    float Yaw = 35.0f;    // degrees about Y, turning the model to show its right side
    float Pitch = 25.0f;  // degrees looking down
    float Margin = 0.06f; // part of the picture left free on each side
    QColor Background = Qt::transparent;
    float Zoom = 1.0f;    // > 1 crops closer than the fitted size
};

QImage RenderModel(const TToolModel &model, QSize size, const TRenderView &view);
