#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QSurfaceFormat>
#include <QWidget>

#include <memory>

class QOpenGLContext;
class TCameraNode;
class TGLRenderer;
class TGLViewSurface;
class TSceneNode;

// The 3D view: draws a scene through one camera, with 4x multisampling on a
// graphics chip (see ViewSamples(); a software renderer smooths lines without). It
// draws only when something in the scene changed (or it was resized or
// uncovered), never on a timer, unless ticking is on: then it reports the
// seconds since the last report through progress(), which drives
// animations, at most at the display's rate (on a software renderer at most
// 30 times a second), and draws a frame after a report only when something
// moved. progress() comes between frames, never from inside one, so
// its handlers may change and repaint other widgets. It owns its GPU copies
// and frees them when its context goes away.
//
// The picture is drawn into a GL window of its own placed over this widget,
// so a frame costs only the view's own area: a GL widget would make the
// whole top-level window compose through GL on every frame. That window
// lets input through to the window behind it (presses and the wheel that
// reach it all the same are handed on to that window) and never takes the
// focus, so mouse, touch, keys, drops and focus work as on any widget. Child widgets
// of the view (its focus frame) are drawn over the picture by the view
// itself, and grab() or render() of a window holding the view shows the
// picture too.
class TGLView : public QWidget
{
    Q_OBJECT
public:
    explicit TGLView(QWidget *parent = nullptr, int samples = 4);
    ~TGLView() override;

    // The scene (not owned; nullptr draws only the background).
    void setScene(TSceneNode *root);
    TSceneNode *scene() const { return m_scene; }
    void setCamera(TCameraNode *camera);
    TCameraNode *camera() const { return m_camera; }
    void setBackgroundColor(const QColor &color);
    QColor backgroundColor() const { return m_background; }

    // Asks for a new frame. QWidget::update() on the view asks for one too.
    void update();
    using QWidget::update;

    // Draws the current view into a picture of the view's size (or `size`).
    QImage renderToImage(const QSize &size = QSize());

    // While on, the view emits progress() at its frame rate and draws after
    // each one that changed the scene.
    void setTicking(bool on);
    bool ticking() const { return m_ticking; }
    // The most progress() reports (and frames) a second while ticking: the
    // display's rate, and 30 on a software renderer. Known once shown.
    double maxFramesPerSecond() const;

    // Frames drawn so far (tests and benchmarks).
    int framesDrawn() const { return m_frames; }
    // GL facts for the information dialog: vendor, renderer, version, extensions.
    QString glInformation();

    // The view's GL context (made when it is first shown) and its format.
    bool isValid() const;
    QOpenGLContext *context() const;
    QSurfaceFormat format() const;
    void makeCurrent();
    void doneCurrent();

signals:
    void progress(double deltaSeconds);
    void afterRender();
    // A frame reached the screen.
    void frameSwapped();
    // Once: the first frame is on the screen and so is the window around it.
    void firstFrameShown();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void childEvent(QChildEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class TGLViewSurface;
    void initializeGL();
    void paintGL();
    void drawChildren(const QSize &pixels);
    void swapped();
    void checkFirstShown();

    void sceneChanged();
    void releaseGL();
    // One step of the animation: progress(), then a frame if anything moved.
    void tick();
    // The next tick, a frame interval after the last one began.
    void scheduleTick();

    TGLViewSurface *m_surface = nullptr;
    QWidget *m_container = nullptr;
    std::unique_ptr<TGLRenderer> m_renderer;
    TSceneNode *m_scene = nullptr;
    TCameraNode *m_camera = nullptr;
    QColor m_background{0, 0, 0};
    // The child widgets as drawn over the picture, made again when one changed.
    QImage m_overlay;
    bool m_overlayStale = true;
    bool m_paintingOverlay = false;
    bool m_ticking = false;
    bool m_tickPending = false;
    bool m_softwareRenderer = false;
    bool m_firstShown = false;
    // A frame was left empty because the window around the view was not on
    // the screen yet.
    bool m_waitingForWindow = false;
    // The first frame was drawn without the edge pass: the next one has it.
    bool m_edgesOwed = false;
    QElapsedTimer m_tickClock;
    int m_frames = 0;
    quint64 m_drawnRevision = 0;
};
