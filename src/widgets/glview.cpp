#include "glview.h"

#include "camera.h"
#include "gl/glrenderer.h"
#include "gl/offscreenrenderer.h"
#include "scenechange.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTimer>

TGLView::TGLView(QWidget *parent, int samples)
    : QOpenGLWidget(parent)
{
    QSurfaceFormat f = format();
    f.setSamples(samples > 1 ? samples : 0);
    f.setDepthBufferSize(24);
    setFormat(f);
    setFocusPolicy(Qt::ClickFocus);
    // Redraw on scene changes only: an idle scene costs nothing.
    connect(TSceneChangeNotifier::instance(), &TSceneChangeNotifier::changed, this, &TGLView::sceneChanged);
}

TGLView::~TGLView()
{
    // ~QOpenGLWidget destroys the context and so emits aboutToBeDestroyed
    // after this object has stopped being a TGLView: free the GPU objects
    // now, while the view and its context both exist, and take the slot off
    // the signal so it cannot run on what is left of the object.
    if (QOpenGLContext *ctx = context())
        disconnect(ctx, &QOpenGLContext::aboutToBeDestroyed, this, &TGLView::releaseGL);
    releaseGL();
}

void TGLView::setScene(TSceneNode *root)
{
    m_scene = root;
    update();
}

void TGLView::setCamera(TCameraNode *camera)
{
    m_camera = camera;
    update();
}

void TGLView::setBackgroundColor(const QColor &color)
{
    if (m_background == color)
        return;
    m_background = color;
    update();
}

void TGLView::setTicking(bool on)
{
    if (m_ticking == on)
        return;
    m_ticking = on;
    if (on) {
        m_tickClock.start();
        update();
    }
}

void TGLView::tick()
{
    m_tickPending = false;
    if (!m_ticking)
        return;
    const double seconds = double(m_tickClock.nsecsElapsed()) / 1e9;
    m_tickClock.restart();
    // Whatever the handlers do (show the reward, play a sound, ask a
    // question) happens here, between frames, never while a frame is drawn.
    emit progress(seconds);
    update();
}

void TGLView::sceneChanged()
{
    if (TSceneChangeNotifier::revision() != m_drawnRevision)
        update();
}

void TGLView::initializeGL()
{
    m_renderer = std::make_unique<TGLRenderer>();
    m_renderer->initialize();
    // GPU objects belong to this context: free them while it still exists.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &TGLView::releaseGL, Qt::DirectConnection);
}

void TGLView::releaseGL()
{
    if (!m_renderer)
        return;
    if (context() && isValid()) {
        makeCurrent();
        m_renderer->releaseResources();
        doneCurrent();
    }
    m_renderer.reset();
}

void TGLView::resizeGL(int, int)
{
    // The projection is made per frame from the size; nothing to keep here.
}

void TGLView::paintGL()
{
    if (!m_renderer)
        return;
    const QSize pixels = size() * devicePixelRatioF();
    if (m_scene && m_camera)
        m_renderer->render(*m_scene, *m_camera, pixels, m_background);
    else
        m_renderer->clear(pixels, m_background);
    m_drawnRevision = TSceneChangeNotifier::revision();
    ++m_frames;
    emit afterRender();
    // The next step of the animation comes once this frame is on screen.
    if (m_ticking && !m_tickPending) {
        m_tickPending = true;
        QTimer::singleShot(0, this, &TGLView::tick);
    }
}

QImage TGLView::renderToImage(const QSize &wanted)
{
    const QSize pixels = wanted.isValid() && !wanted.isEmpty() ? wanted : size() * devicePixelRatioF();
    if (!m_scene || !m_camera) {
        QImage blank(pixels, QImage::Format_ARGB32);
        blank.fill(m_background);
        return blank;
    }
    if (m_renderer && isValid()) {
        makeCurrent();
        QImage image = renderSceneToImage(*m_renderer, *m_scene, *m_camera, pixels, m_background, format().samples());
        doneCurrent();
        return image;
    }
    // Never shown yet: draw with a context of our own.
    TOffscreenRenderer offscreen;
    return offscreen.render(*m_scene, *m_camera, pixels, m_background, format().samples());
}

QString TGLView::glInformation()
{
    if (!isValid())
        return QString();
    makeCurrent();
    QOpenGLFunctions *f = context()->functions();
    auto text = [f](GLenum name) {
        const GLubyte *s = f->glGetString(name);
        return s ? QString::fromLatin1(reinterpret_cast<const char *>(s)) : QString();
    };
    QString info = QStringLiteral("Vendor: %1\nRenderer: %2\nVersion: %3\nSamples: %4\nExtensions: %5")
                       .arg(text(GL_VENDOR), text(GL_RENDERER), text(GL_VERSION))
                       .arg(format().samples())
                       .arg(text(GL_EXTENSIONS));
    doneCurrent();
    return info;
}
