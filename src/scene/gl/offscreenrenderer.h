#pragma once

#include "camera.h"

#include <QColor>
#include <QImage>
#include <QSize>

#include <memory>

class TGLRenderer;

// Draws into a framebuffer object with the current context and reads the
// picture back (ARGB32, opaque). `samples` > 1 multisamples and resolves.
// The view uses it for snapshots with its own context and renderer.
QImage renderSceneToImage(TGLRenderer &renderer,
                          const TSceneNode &root,
                          const TCameraNode &camera,
                          const QSize &size,
                          const QColor &background,
                          int samples = 4);

// Renders without any window: its own offscreen surface, context and
// renderer (needs a platform that can make GL contexts, e.g. an X server).
class TOffscreenRenderer
{
public:
    TOffscreenRenderer();
    ~TOffscreenRenderer();
    TOffscreenRenderer(const TOffscreenRenderer &) = delete;
    TOffscreenRenderer &operator=(const TOffscreenRenderer &) = delete;

    // False when no GL context could be made; render() then returns a null image.
    bool isValid() const;
    QString error() const;

    QImage render(const TSceneNode &root,
                  const TCameraNode &camera,
                  const QSize &size,
                  const QColor &background,
                  int samples = 4);

    // Makes the context current (for callers that draw by hand, e.g. benchmarks).
    bool makeCurrent();
    void doneCurrent();
    TGLRenderer *renderer() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
