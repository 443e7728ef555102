#include "glview.h"

#include "camera.h"
#include "glcheck.h"
#include "processclock.h"
#include "gl/glrenderer.h"
#include "gl/offscreenrenderer.h"
#include "scenechange.h"

#include <QBackingStore>
#include <QChildEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLPaintDevice>
#include <QOpenGLWindow>
#include <QPaintEngine>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

// The GL window the view draws into; the view does the drawing.
class TGLViewSurface : public QOpenGLWindow
{
public:
    explicit TGLViewSurface(TGLView *view)
        : QOpenGLWindow(QOpenGLWindow::NoPartialUpdate)
        , m_view(view)
    {
    }

    TGLView *m_view;

protected:
    // The window lets input through to the window behind it where the
    // platform can (X11 and Wayland). Where a press, move or wheel reaches
    // it all the same, it goes on to the window around the view, which hands
    // it to the view widget as one of its own: focus, menus and all.
    bool event(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            return m_view ? forward(static_cast<QSinglePointEvent *>(event)) : false;
        default:
            return QOpenGLWindow::event(event);
        }
    }

    void initializeGL() override
    {
        if (m_view)
            m_view->initializeGL();
    }
    void paintGL() override
    {
        if (m_view)
            m_view->paintGL();
    }

private:
    bool forward(QSinglePointEvent *event)
    {
        QWindow *top = m_view->window()->windowHandle();
        if (!top)
            return false;
        const QPointF global = event->globalPosition();
        const QPointF local = top->mapFromGlobal(global);
        if (event->type() == QEvent::Wheel) {
            const auto *wheel = static_cast<QWheelEvent *>(event);
            QWheelEvent copy(local, global, wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(),
                             wheel->modifiers(), wheel->phase(), wheel->inverted(), wheel->source(),
                             wheel->pointingDevice());
            QGuiApplication::sendEvent(top, &copy);
            event->setAccepted(copy.isAccepted());
        } else {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            QMouseEvent copy(mouse->type(), local, local, global, mouse->button(), mouse->buttons(),
                             mouse->modifiers(), mouse->source(), mouse->pointingDevice());
            QGuiApplication::sendEvent(top, &copy);
            event->setAccepted(copy.isAccepted());
        }
        return true;
    }
};

TGLView::TGLView(QWidget *parent, int samples)
    : QWidget(parent)
    , m_surface(new TGLViewSurface(this))
{
    QSurfaceFormat f = QSurfaceFormat::defaultFormat();
    // Multisampled only where it is cheap: on a software renderer the
    // renderer smooths the lines itself instead.
    f.setSamples(ViewSamples(samples));
    f.setDepthBufferSize(24);
    m_surface->setFormat(f);
    // Every press, move, wheel, touch and drop falls through the GL window
    // to the window behind it, which hands it to this widget as to any
    // other; and the keys stay with the widgets' own focus.
    m_surface->setFlag(Qt::WindowTransparentForInput);
    m_surface->setFlag(Qt::WindowDoesNotAcceptFocus);
    m_container = QWidget::createWindowContainer(m_surface, this);
    m_container->setObjectName(QStringLiteral("GLViewSurface"));
    m_container->setFocusPolicy(Qt::NoFocus);
    m_container->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_container->setGeometry(rect());
    // On the screen the GL window covers the widget: nothing to clear.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    connect(m_surface, &QOpenGLWindow::frameSwapped, this, &TGLView::swapped);
    // Redraw on scene changes only: an idle scene costs nothing.
    connect(TSceneChangeNotifier::instance(), &TSceneChangeNotifier::changed, this, &TGLView::sceneChanged);
}

TGLView::~TGLView()
{
    // Free the GPU objects while the view and its context both exist, and
    // take the slot off the context's end so it cannot run on what is left
    // of the object; then the GL window goes, before the widget parts.
    if (QOpenGLContext *ctx = context())
        disconnect(ctx, &QOpenGLContext::aboutToBeDestroyed, this, &TGLView::releaseGL);
    releaseGL();
    m_surface->m_view = nullptr;
    delete m_container;
    m_container = nullptr;
    m_surface = nullptr;
}

void TGLView::update()
{
    if (m_surface)
        m_surface->update();
}

bool TGLView::isValid() const
{
    return m_surface && m_surface->isValid();
}

QOpenGLContext *TGLView::context() const
{
    return m_surface ? m_surface->context() : nullptr;
}

QSurfaceFormat TGLView::format() const
{
    return m_surface ? m_surface->format() : QSurfaceFormat();
}

void TGLView::makeCurrent()
{
    if (m_surface)
        m_surface->makeCurrent();
}

void TGLView::doneCurrent()
{
    if (m_surface)
        m_surface->doneCurrent();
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
    StartupMark("view's GL begins");
    m_renderer = std::make_unique<TGLRenderer>();
    m_renderer->initialize();
    m_renderer->setEdgeSmoothing(ViewSmoothsEdges());
    const GLubyte *name = context()->functions()->glGetString(GL_RENDERER);
    m_softwareRenderer = name && IsSoftwareRenderer(QString::fromLatin1(reinterpret_cast<const char *>(name)));
    // GPU objects belong to this context: free them while it still exists.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &TGLView::releaseGL, Qt::DirectConnection);
    StartupMark("view's GL ready");
}

void TGLView::releaseGL()
{
    if (!m_renderer)
        return;
    if (isValid()) {
        makeCurrent();
        m_renderer->releaseResources();
        doneCurrent();
    }
    m_renderer.reset();
}

void TGLView::resizeEvent(QResizeEvent *event)
{
    m_container->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void TGLView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QBackingStore *store = backingStore();
    const QPaintEngine *engine = painter.paintEngine();
    if (store && engine && engine->paintDevice() == store->paintDevice()) {
        // On the screen the GL window shows the picture and redraws itself
        // when uncovered or resized; a repaint of the widget (QWidget::update())
        // asks it for a frame only when the scene changed since the last one,
        // so the window's own first paint costs no second frame.
        painter.end();
        if (m_frames == 0 || TSceneChangeNotifier::revision() != m_drawnRevision)
            update();
        return;
    }
    // grab() or render() of a window holding the view: a picture of it.
    painter.drawImage(rect(), renderToImage());
}

void TGLView::childEvent(QChildEvent *event)
{
    // Child widgets are drawn over the picture: a frame when one comes,
    // goes, moves or changes size.
    if (event->child()->isWidgetType()) {
        if (event->added())
            event->child()->installEventFilter(this);
        else if (event->removed())
            event->child()->removeEventFilter(this);
    }
    QWidget::childEvent(event);
}

bool TGLView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_container && watched->parent() == this && !m_paintingOverlay) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::PaletteChange:
        case QEvent::EnabledChange:
            m_overlayStale = true;
            update();
            break;
        default:
            break;
        }
    } else if (event->type() == QEvent::Expose && watched == window()->windowHandle()) {
        StartupMark("main window exposed");
        // The window around the view paints itself while handling this;
        // the GL window is normally uncovered with it and draws the scene.
        QTimer::singleShot(0, this, [this]() {
            if (m_waitingForWindow)
                update();
            checkFirstShown();
        });
    }
    return QWidget::eventFilter(watched, event);
}

void TGLView::swapped()
{
    if (m_frames < 3)
        StartupMark("frame swapped");
    emit frameSwapped();
    if (!m_firstShown)
        checkFirstShown();
    if (m_edgesOwed) {
        m_edgesOwed = false;
        m_surface->update();
    }
}

void TGLView::checkFirstShown()
{
    QWindow *top = window()->windowHandle();
    if (m_firstShown || !top)
        return;
    if (m_frames > 0 && top->isExposed()) {
        m_firstShown = true;
        StartupMark("first frame shown");
        emit firstFrameShown();
    } else {
        // The view's frame came first: wait for the window around it.
        top->installEventFilter(this);
    }
}

void TGLView::drawChildren(const QSize &pixels)
{
    QList<QWidget *> shown;
    for (QObject *child : children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && widget != m_container && widget->isVisible())
            shown.append(widget);
    }
    if (shown.isEmpty() || pixels.isEmpty()) {
        m_overlay = QImage();
        return;
    }
    // Painted as on any widget (GL's painter places thin lines a pixel
    // apart from the raster's), once until a child changes; the same
    // picture is drawn from the painter's texture cache after that.
    if (m_overlayStale || m_overlay.size() != pixels) {
        QImage overlay(pixels, QImage::Format_ARGB32_Premultiplied);
        overlay.setDevicePixelRatio(m_surface->devicePixelRatio());
        overlay.fill(Qt::transparent);
        {
            // render() sends a child's pending move and resize first: those
            // are part of this picture, not a change after it.
            const QScopedValueRollback<bool> painting(m_paintingOverlay, true);
            QPainter onPicture(&overlay);
            for (QWidget *widget : shown)
                widget->render(&onPicture, widget->pos(), QRegion(), QWidget::DrawChildren);
        }
        m_overlay = overlay;
        m_overlayStale = false;
    }
    // The painter draws with arrays of its own.
    QOpenGLFunctions *gl = context()->functions();
    gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
    gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    gl->glUseProgram(0);
    QOpenGLPaintDevice device(pixels);
    device.setDevicePixelRatio(m_surface->devicePixelRatio());
    QPainter painter(&device);
    painter.drawImage(QPoint(0, 0), m_overlay);
}

void TGLView::paintGL()
{
    if (!m_renderer)
        return;
    const QSize pixels = m_surface->size() * m_surface->devicePixelRatio();
    QWindow *top = window()->windowHandle();
    if (top && !top->isExposed()) {
        // The GL window can be uncovered before the window around it is on
        // the screen, and is uncovered again with it: draw the scene then,
        // not twice before the first frame anyone sees.
        m_renderer->clear(pixels, m_background);
        StartupMark("view cleared before its window is on screen");
        m_waitingForWindow = true;
        top->installEventFilter(this);
        return;
    }
    m_waitingForWindow = false;
    if (m_frames == 0)
        StartupMark("first scene frame begins");
    // The first picture comes without the edge pass: building its program
    // costs a software renderer more than the rest of that frame, and the
    // next frame, asked for as soon as this one is on the screen, has it.
    const bool edgesLater = m_frames == 0 && m_renderer->edgeSmoothing();
    if (edgesLater)
        m_renderer->setEdgeSmoothing(false);
    if (m_scene && m_camera)
        m_renderer->render(*m_scene, *m_camera, pixels, m_background);
    else
        m_renderer->clear(pixels, m_background);
    if (edgesLater) {
        m_renderer->setEdgeSmoothing(true);
        m_edgesOwed = true;
    }
    if (m_frames < 2)
        StartupMark("scene drawn");
    drawChildren(pixels);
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
