// The 3D view draws when the scene changes and at no other time.
#include "camera.h"
#include "glcheck.h"
#include "glview.h"
#include "meshbuilders.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSignalSpy>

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

TEST(GLView, TickingReportsElapsedTimeEveryFrame)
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
    QSignalSpy ticks(&view, &TGLView::progress);
    view.setTicking(true);
    // Ticking keeps drawing without any change: each frame reports its time.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(ticks.wait()) << "tick " << i;
    double total = 0;
    for (const QList<QVariant> &tick : ticks) {
        EXPECT_GE(tick.at(0).toDouble(), 0.0);
        total += tick.at(0).toDouble();
    }
    EXPECT_GT(total, 0.0);
    EXPECT_GE(frames.size(), ticks.size());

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
