// The 3D view draws when the scene changes and at no other time.
#include "camera.h"
#include "glview.h"
#include "meshbuilders.h"

#include <QApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

void spin(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

template<class Done>
bool spinUntil(Done done, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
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
    view.show();
    ASSERT_TRUE(spinUntil([&] { return view.framesDrawn() > 0; }));
    spin(150);
    const int settled = view.framesDrawn();
    spin(400);
    EXPECT_EQ(view.framesDrawn(), settled); // idle: nothing drawn

    s.box->setPosition(1, 0, 0);
    ASSERT_TRUE(spinUntil([&] { return view.framesDrawn() > settled; }));
    spin(200);
    EXPECT_LE(view.framesDrawn(), settled + 2);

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
    view.show();
    ASSERT_TRUE(spinUntil([&] { return view.framesDrawn() > 0; }));
    double total = 0;
    int ticks = 0;
    QObject::connect(&view, &TGLView::progress, [&](double seconds) {
        EXPECT_GE(seconds, 0.0);
        total += seconds;
        ++ticks;
    });
    view.setTicking(true);
    ASSERT_TRUE(spinUntil([&] { return ticks >= 5; }));
    view.setTicking(false);
    spin(100);
    const int stopped = ticks;
    spin(300);
    EXPECT_EQ(ticks, stopped);
    EXPECT_GT(total, 0.0);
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
