// The 3D view draws when the scene changes and at no other time.
#include "camera.h"
#include "glcheck.h"
#include "glview.h"
#include "meshbuilders.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Waits until the view has drawn and stays idle: every frame that follows
// within `quiet` milliseconds is waited for, so whatever showing, resizing or
// a change asked for has been drawn. False when the frames never stop.
bool settles(QSignalSpy &frames, int quiet = 250)
{
    for (int i = 0; i < 20; ++i) {
        if (!frames.wait(quiet))
            return true;
    }
    return false;
}

struct ViewScene
{
    TSceneNode root;
    TCameraNode *camera = nullptr;
    TMeshNode *box = nullptr;

    ViewScene()
    {
        camera = root.addNew<TCameraNode>();
        camera->setTarget(root.addNew<TSceneNode>());
        camera->setFocalLength(200);
        camera->setDepthOfView(1000);
        camera->setPosition(0, 0, 100);
        box = root.addNew<TMeshNode>(buildBox(4, 4, 4));
        box->material().setColor(QVector4D(1, 0, 0, 1));
        box->material().setLit(false);
    }
};

} // namespace

TEST(GLView, DrawsOnlyWhenTheSceneChanges)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server for OpenGL";
    ViewScene s;
    TGLView view;
    view.resize(240, 180);
    view.setScene(&s.root);
    view.setCamera(s.camera);
    QSignalSpy frames(&view, &TGLView::afterRender);
    view.show();
    ASSERT_TRUE(frames.wait()) << "the first frame";
    ASSERT_TRUE(settles(frames));
    const int settled = view.framesDrawn();
    // Idle: no frame comes however long one waits for it.
    EXPECT_FALSE(frames.wait(400));
    EXPECT_EQ(view.framesDrawn(), settled);

    // One change: one frame (and nothing after it).
    s.box->setPosition(1, 0, 0);
    ASSERT_TRUE(frames.wait());
    EXPECT_FALSE(frames.wait(250));
    EXPECT_EQ(view.framesDrawn(), settled + 1);

    // The snapshot shows the red box in the middle on the black background.
    const QImage shot = view.renderToImage();
    ASSERT_EQ(shot.size(), view.size() * view.devicePixelRatioF());
    EXPECT_EQ(qRed(shot.pixel(shot.width() / 2 + 2, shot.height() / 2)), 255);
    EXPECT_EQ(qGreen(shot.pixel(shot.width() / 2 + 2, shot.height() / 2)), 0);
    EXPECT_EQ(shot.pixel(2, 2), qRgb(0, 0, 0));
}

// While ticking, the view reports the time that passed at its frame rate
// (never faster than the cap, 30 a second on a software renderer), draws a
// frame after a report that moved something, and none after one that did not.
TEST(GLView, TickingReportsElapsedTimeAndDrawsOnlyWhatMoved)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server for OpenGL";
    ViewScene s;
    TGLView view;
    view.resize(120, 90);
    view.setScene(&s.root);
    view.setCamera(s.camera);
    QSignalSpy frames(&view, &TGLView::afterRender);
    view.show();
    ASSERT_TRUE(frames.wait());
    ASSERT_TRUE(settles(frames));
    const bool software = IsSoftwareRenderer(OpenGLRendererName());
    if (software) {
        EXPECT_LE(view.maxFramesPerSecond(), 30.0);
    }
    EXPECT_GT(view.maxFramesPerSecond(), 0.0);

    // Nothing moves: reports keep coming, frames do not.
    QSignalSpy ticks(&view, &TGLView::progress);
    frames.clear();
    view.setTicking(true);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return ticks.size() >= 6; }, 5000));
    EXPECT_TRUE(frames.isEmpty()) << frames.size() << " frames of a still scene";

    // Each report moves the box: a frame follows each one.
    float x = 0;
    const auto moving = QObject::connect(&view, &TGLView::progress, &view, [&](double) {
        x += 0.01f;
        s.box->setPosition(x, 0, 0);
    });
    ticks.clear();
    frames.clear();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return ticks.size() >= 7; }, 5000));
    EXPECT_GE(frames.size(), ticks.size() - 1);
    // The first report counts from the one before it: drop it. The others
    // together took at least their intervals at the cap (the elapsed time
    // is what they report, so a busy machine only makes it longer).
    double total = 0;
    for (int i = 1; i < ticks.size(); ++i) {
        EXPECT_GE(ticks.at(i).at(0).toDouble(), 0.0);
        total += ticks.at(i).at(0).toDouble();
    }
    const int intervals = int(ticks.size()) - 1;
    EXPECT_GE(total, 0.9 * intervals / view.maxFramesPerSecond());
    QObject::disconnect(moving);

    view.setTicking(false);
    ticks.clear();
    // A frame already asked for may still come, but it reports no time.
    EXPECT_TRUE(settles(frames));
    EXPECT_TRUE(ticks.isEmpty());
    EXPECT_FALSE(ticks.wait(250));
}

TEST(GLView, SnapshotBeforeShowingUsesItsOwnContext)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server for OpenGL";
    ViewScene s;
    TGLView view;
    view.resize(100, 80);
    view.setScene(&s.root);
    view.setCamera(s.camera);
    view.setBackgroundColor(QColor(0, 61, 132));
    const QImage shot = view.renderToImage(QSize(100, 80));
    ASSERT_EQ(shot.size(), QSize(100, 80));
    EXPECT_EQ(shot.pixel(1, 1), qRgb(0, 61, 132));
    EXPECT_EQ(qRed(shot.pixel(50, 40)), 255);
}

// Mesa's software renderers are told from graphics chips by their names.
TEST(GLView, KnowsTheSoftwareRenderersByName)
{
    const std::pair<const char *, bool> names[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer (swrast)", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 580 (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-9-amd64)", false},
        {"", false},
    };
    for (const auto &[name, software] : names)
        EXPECT_EQ(IsSoftwareRenderer(QString::fromLatin1(name)), software) << name;
}

// On a software renderer the automatic quality draws without multisampling
// (its cost there is most of a frame's); best multisamples anyway and
// fastest never does. The view's real framebuffer is what counts.
TEST(GLView, MultisamplesOnlyWhereItIsCheap)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server for OpenGL";
    const bool software = IsSoftwareRenderer(OpenGLRendererName());
    struct Case
    {
        const char *name;
        TViewQuality quality;
        bool multisampled;
    };
    const Case cases[] = {
        {"automatic", TViewQuality::Automatic, !software},
        {"best", TViewQuality::Best, true},
        {"fastest", TViewQuality::Fastest, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetViewQuality(c.quality);
        ViewScene s;
        TGLView view;
        view.resize(120, 90);
        view.setScene(&s.root);
        view.setCamera(s.camera);
        QSignalSpy frames(&view, &TGLView::afterRender);
        view.show();
        ASSERT_TRUE(frames.wait()) << "the first frame";
        view.makeCurrent();
        GLint samples = 0;
        view.context()->functions()->glGetIntegerv(GL_SAMPLES, &samples);
        view.doneCurrent();
        EXPECT_EQ(samples > 1, c.multisampled) << samples;
    }
    SetViewQuality(TViewQuality::Automatic);
}
