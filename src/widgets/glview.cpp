#include "glview.h"

#include "camera.h"
#include "glcheck.h"
#include "gl/glrenderer.h"
#include "gl/offscreenrenderer.h"
#include "scenechange.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QScreen>
#include <QTimer>

#include <algorithm>

TGLView::TGLView(QWidget *parent, int samples)
    : QOpenGLWidget(parent)
{
    QSurfaceFormat f = format();
    // Multisampled only where it is cheap: on a software renderer the
    // renderer smooths the lines itself instead.
    f.setSamples(ViewSamples(samples));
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
        scheduleTick();
    }
}

double TGLView::maxFramesPerSecond() const
{
    const QScreen *display = screen();
    double rate = display && display->refreshRate() > 1 ? display->refreshRate() : 60.0;
    // Each frame costs a software renderer most of a processor: more than
    // 30 would leave nothing for the rest of the program.
    if (m_softwareRenderer)
        rate = std::min(rate, 30.0);
    return rate;
}

void TGLView::scheduleTick()
{
    if (m_tickPending)
        return;
    m_tickPending = true;
    const qint64 interval = qint64(1000.0 / maxFramesPerSecond());
    const qint64 wait = std::max<qint64>(0, interval - m_tickClock.elapsed());
    QTimer::singleShot(int(wait), Qt::PreciseTimer, this, &TGLView::tick);
}

void TGLView::tick()
{
    m_tickPending = false;
    if (!m_ticking)
        return;
    // Motion follows the time that passed, whatever the frame rate.
    const double seconds = double(m_tickClock.nsecsElapsed()) / 1e9;
    m_tickClock.restart();
    // Whatever the handlers do (show the reward, play a sound, ask a
    // question) happens here, between frames, never while a frame is drawn.
    emit progress(seconds);
    if (!m_ticking)
        return;
    // A frame only when something moved; its end schedules the next step.
    // Otherwise (a pause, a robot standing still) only the next step comes.
    if (TSceneChangeNotifier::revision() != m_drawnRevision && isVisible())
        update();
    else
        scheduleTick();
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
    m_renderer->setEdgeSmoothing(ViewSmoothsEdges());
    const GLubyte *name = context()->functions()->glGetString(GL_RENDERER);
    m_softwareRenderer = name && IsSoftwareRenderer(QString::fromLatin1(reinterpret_cast<const char *>(name)));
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
    // The next step of the animation comes a frame interval after this one
    // began, or at once when the frame took longer.
    if (m_ticking)
        scheduleTick();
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
