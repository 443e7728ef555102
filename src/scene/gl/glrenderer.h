#pragma once

#include "camera.h"

#include <QColor>
#include <QOpenGLFunctions>
#include <QSize>

#include <memory>

// Draws a scene with the current GL context: GL 2.1 / ES 2 level shaders,
// per-vertex lighting by the scene's lights, textures with mipmaps, opaque
// geometry first and blended geometry after it. GPU copies of meshes and
// textures are made on first use and kept while they are used; call
// releaseResources() with the same context current before it goes away.
class TGLRenderer : protected QOpenGLFunctions
{
public:
    TGLRenderer();
    ~TGLRenderer();
    TGLRenderer(const TGLRenderer &) = delete;
    TGLRenderer &operator=(const TGLRenderer &) = delete;

    // With a current context; false (with the reason in error()) when the
    // shaders cannot be built.
    bool initialize();
    bool isInitialized() const;
    QString error() const;

    // Draws the scene under `root` seen by `camera` into the bound framebuffer
    // (viewport in device pixels), after clearing it to `background`.
    void render(const TSceneNode &root, const TCameraNode &camera, const QSize &viewport, const QColor &background);
    // Only clears: the floor every frame costs.
    void clear(const QSize &viewport, const QColor &background);

    // Frees every GPU object; needs the context current.
    void releaseResources();

    // Where the framebuffer is not multisampled, a pass over each finished
    // frame softens the stair steps along the outlines of solid shapes (see
    // TEdgeSmoothing). Off at first; a multisampled framebuffer never needs it.
    void setEdgeSmoothing(bool on);
    bool edgeSmoothing() const;

    struct Stats
    {
        int drawCalls = 0;
        int triangles = 0;
        int meshUploads = 0;
        int textureUploads = 0;
        // Meshes left out because they lie wholly outside the view.
        int culledMeshes = 0;
        // Shader programs built for this frame (each a compile on a software renderer).
        int programBuilds = 0;
        // Whether the frame's edges were smoothed after drawing.
        bool edgesSmoothed = false;
    };
    Stats lastFrameStats() const;
    int cachedMeshCount() const;
    int cachedTextureCount() const;
    // Shader programs built so far; they are built when first needed.
    int builtProgramCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
