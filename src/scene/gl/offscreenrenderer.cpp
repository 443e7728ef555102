/*
 * Renders a scene into an image through a framebuffer object instead of a window. The free
 * function works in whatever context is current, while the class brings its own offscreen surface,
 * context and renderer. Its constructor builds the shaders once, and each render makes the context
 * current, calls the free function and releases the context. Failures come back as a null image.
 */
#include "offscreenrenderer.h"

#include "glrenderer.h"

#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

QImage renderSceneToImage(TGLRenderer &renderer,
                          const TSceneNode &root,
                          const TCameraNode &camera,
                          const QSize &size,
                          const QColor &background,
                          int samples)
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    if (!context || size.isEmpty())
        return QImage();
    if (!renderer.isInitialized() && !renderer.initialize())
        return QImage();
    // The default framebuffer's id need not be 0 on every platform, so it is asked for rather than
    // assumed.
    const GLuint previous = context->defaultFramebufferObject();
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    // With samples 4 a multisampled buffer is requested; 1, 0 or a negative count gives 0, a plain
    // buffer read directly below.
    format.setSamples(samples > 1 ? samples : 0);
    QOpenGLFramebufferObject target(size, format);
    if (!target.isValid() || !target.bind())
        return QImage();
    renderer.render(root, camera, size, background);
    QImage image;
    if (samples > 1) {
        // A multisampled buffer cannot be read directly: resolve into a plain one.
        QOpenGLFramebufferObject resolved(size);
        QOpenGLFramebufferObject::blitFramebuffer(&resolved, &target);
        image = resolved.toImage();
    } else {
        image = target.toImage();
    }
    context->functions()->glBindFramebuffer(GL_FRAMEBUFFER, previous);
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Members are destroyed in reverse order: the renderer first, then the context, then the surface
// it was made current on.
struct TOffscreenRenderer::Impl
{
    QOffscreenSurface surface;
    QOpenGLContext context;
    TGLRenderer renderer;
    bool valid = false;
    QString error;
};

TOffscreenRenderer::TOffscreenRenderer()
    : d(std::make_unique<Impl>())
{
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    // Must be set before both create() calls, since surface and context share this format.
    format.setDepthBufferSize(24);
    d->surface.setFormat(format);
    d->surface.create();
    d->context.setFormat(format);
    if (!d->context.create()) {
        d->error = QCoreApplication::translate("MatRender", "Cannot create an OpenGL context");
        return;
    }
    if (!d->context.makeCurrent(&d->surface)) {
        d->error
            = QCoreApplication::translate("MatRender", "Cannot make the OpenGL context current");
        return;
    }
    d->valid = d->renderer.initialize();
    if (!d->valid)
        d->error = d->renderer.error();
    d->context.doneCurrent();
}

TOffscreenRenderer::~TOffscreenRenderer()
{
    // GPU objects can only be freed with their context current, so this happens before the members
    // are destroyed.
    if (d->valid && d->context.makeCurrent(&d->surface)) {
        d->renderer.releaseResources();
        d->context.doneCurrent();
    }
}

bool TOffscreenRenderer::isValid() const
{
    return d->valid;
}

QString TOffscreenRenderer::error() const
{
    return d->error;
}

bool TOffscreenRenderer::makeCurrent()
{
    return d->valid && d->context.makeCurrent(&d->surface);
}

void TOffscreenRenderer::doneCurrent()
{
    d->context.doneCurrent();
}

// Still owned by this object; bracket drawing through it with makeCurrent() and doneCurrent().
TGLRenderer *TOffscreenRenderer::renderer() const
{
    return &d->renderer;
}

QImage TOffscreenRenderer::render(const TSceneNode &root,
                                  const TCameraNode &camera,
                                  const QSize &size,
                                  const QColor &background,
                                  int samples)
{
    if (!makeCurrent())
        return QImage();
    QImage image = renderSceneToImage(d->renderer, root, camera, size, background, samples);
    // Leaves no context current on this thread, even if the caller had one before.
    doneCurrent();
    return image;
}
