#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QOpenGLWidget>

#include <memory>

class TCameraNode;
class TGLRenderer;
class TSceneNode;

// The 3D view: draws a scene through one camera, with 4x multisampling on a
// graphics chip (see ViewSamples(); a software renderer smooths lines without). It
// draws only when something in the scene changed (or it was resized or
// uncovered), never on a timer, unless ticking is on: then it keeps drawing
// and reports the seconds between frames through progress(), which drives
// animations. progress() comes between frames, never from inside one, so
// its handlers may change and repaint other widgets. It owns its GPU copies
// and frees them when its context goes away.
class TGLView : public QOpenGLWidget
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

    // Draws the current view into a picture of the view's size (or `size`).
    QImage renderToImage(const QSize &size = QSize());

    // While on, the view draws continuously and emits progress() before each frame.
    void setTicking(bool on);
    bool ticking() const { return m_ticking; }

    // Frames drawn so far (tests and benchmarks).
    int framesDrawn() const { return m_frames; }
    // GL facts for the information dialog: vendor, renderer, version, extensions.
    QString glInformation();

signals:
    void progress(double deltaSeconds);
    void afterRender();

protected:
    void initializeGL() override;
    void paintGL() override;
    void resizeGL(int w, int h) override;

private:
    void sceneChanged();
    void releaseGL();
    // One step of the animation after a frame: progress(), then the next frame.
    void tick();

    std::unique_ptr<TGLRenderer> m_renderer;
    TSceneNode *m_scene = nullptr;
    TCameraNode *m_camera = nullptr;
    QColor m_background{0, 0, 0};
    bool m_ticking = false;
    bool m_tickPending = false;
    QElapsedTimer m_tickClock;
    int m_frames = 0;
    quint64 m_drawnRevision = 0;
};
