// The 3D view draws when the scene changes and at no other time.
#include "camera.h"
#include "glcheck.h"
#include "glview.h"
#include "meshbuilders.h"
#include "viewkeys.h"

#include <QGuiApplication>
#include <QLabel>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWindow>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>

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

// What the X server shows where `w` is (the GL window's pixels included).
QImage onScreen(QWidget *w)
{
    const QPoint at = w->mapToGlobal(QPoint(0, 0));
    return w->screen()->grabWindow(0, at.x(), at.y(), w->width(), w->height()).toImage();
}

bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 8 && std::abs(qGreen(a) - qGreen(b)) <= 8
           && std::abs(qBlue(a) - qBlue(b)) <= 8;
}

// A window with a label above a view of the red box on a blue background.
struct ViewWindow
{
    ViewScene s;
    QWidget window;
    TGLView *view = new TGLView(&window, 0);
    static constexpr QRgb Background = qRgb(0, 61, 132);

    ViewWindow()
    {
        window.resize(300, 230);
        (new QLabel(QStringLiteral("Above the view"), &window))->setGeometry(10, 5, 280, 25);
        view->setGeometry(20, 40, 240, 160);
        view->setScene(&s.root);
        view->setCamera(s.camera);
        view->setBackgroundColor(QColor(Background));
    }

    // Shows the window; true once its first frame and the window are on the screen.
    bool show()
    {
        QSignalSpy shown(view, &TGLView::firstFrameShown);
        window.show();
        return shown.wait(10000) || shown.size() == 1;
    }

    QPoint middle() const { return QPoint(view->width() / 2 + 2, view->height() / 2); }
};

// What the view widget was told of presses, menus and the wheel.
struct SeenByView : QObject
{
    QList<QString> events;
    QPoint lastPress;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto *press = static_cast<QMouseEvent *>(event);
            events.append(press->button() == Qt::LeftButton ? "left" : "right");
            lastPress = press->position().toPoint();
        }
        else if (event->type() == QEvent::ContextMenu)
            events.append("menu");
        else if (event->type() == QEvent::Wheel)
            events.append(static_cast<QWheelEvent *>(event)->angleDelta().y() > 0 ? "wheel up" : "wheel down");
        return false;
    }
};

// The GL window the view draws into.
QWindow *surfaceOf(TGLView *view)
{
    for (QWindow *window : QGuiApplication::allWindows()) {
        if (qobject_cast<QOpenGLWindow *>(window) && window->parent() == view->window()->windowHandle())
            return window;
    }
    return nullptr;
}

} // namespace

// The picture is drawn into a GL window of its own: its pixels reach the
// screen, and so does the focus frame drawn over it, which goes again when
// hidden; grab() of the window around the view shows the picture too.
TEST(GLView, ThePictureAndTheFrameOverItReachTheScreen)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server for OpenGL";
    ViewWindow w;
    ASSERT_TRUE(w.show());
    QImage screen;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        screen = onScreen(w.view);
        return screen.pixel(3, 3) == ViewWindow::Background;
    })) << std::hex << screen.pixel(3, 3);
    EXPECT_EQ(qRed(screen.pixel(w.middle())), 255);
    EXPECT_EQ(qGreen(screen.pixel(w.middle())), 0);
    // The window's own widgets around the view are there as well.
    const QImage around = onScreen(&w.window);
    EXPECT_EQ(around.pixel(5, 35), w.window.palette().color(QPalette::Window).rgb());

    auto *frame = new TFocusFrame(w.view);
    frame->setGeometry(w.view->rect());
    frame->show();
    const QRgb highlight = frame->palette().color(QPalette::Highlight).rgb();
    const int y = w.view->height() / 2;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        screen = onScreen(w.view);
        return near(screen.pixel(1, y), highlight) && near(screen.pixel(w.view->width() - 2, y), highlight);
    })) << std::hex << screen.pixel(1, y);
    EXPECT_EQ(screen.pixel(TFocusFrame::Width, y), qRgb(255, 255, 255));
    EXPECT_EQ(screen.pixel(12, 12), ViewWindow::Background);
    EXPECT_EQ(qRed(screen.pixel(w.middle())), 255);

    const QImage grabbed = w.window.grab().toImage();
    const QPoint at = w.view->pos();
    EXPECT_TRUE(near(grabbed.pixel(at + QPoint(1, y)), highlight));
    EXPECT_EQ(grabbed.pixel(at + QPoint(12, 12)), ViewWindow::Background);
    EXPECT_EQ(qRed(grabbed.pixel(at + w.middle())), 255);

    frame->hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return onScreen(w.view).pixel(1, y) == ViewWindow::Background; }));
}

// The first picture on the screen comes before the edge pass (whose program
// costs a software renderer more than the rest of that frame): a real
// picture with stair-stepped outlines; the next frame, which nobody asked
// for, smooths them, and then the view is idle again.
TEST(GLView, TheFirstPictureComesBeforeTheEdgePassAndTheNextHasIt)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server for OpenGL";
    if (!ViewSmoothsEdges())
        GTEST_SKIP() << "the view quality leaves the edge pass out";
    ViewWindow w;
    w.s.box->setOutlineSmoothed(true);
    // Turned in the picture's plane, so no edge runs along the pixels.
    w.s.box->setUp(QVector3D(-std::sin(0.3f), std::cos(0.3f), 0));
    // Pixels neither the box's red nor the background: the softened outline.
    const auto between = [](const QImage &image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                count += !near(p, ViewWindow::Background) && !near(p, qRgb(255, 0, 0));
            }
        return count;
    };
    QImage first;
    QObject::connect(w.view, &TGLView::firstFrameShown, w.view, [&]() { first = onScreen(w.view); });
    QSignalSpy frames(w.view, &TGLView::afterRender);
    ASSERT_TRUE(w.show());
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.pixel(w.middle()), qRgb(255, 0, 0)) << "the first frame shows the picture";
    const int stairs = between(first);
    ASSERT_TRUE(settles(frames));
    const int afterFirst = w.view->framesDrawn();
    QImage later;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        later = onScreen(w.view);
        return between(later) > stairs + 40;
    })) << "stairs " << stairs << ", later " << between(later);
    EXPECT_EQ(later.pixel(w.middle()), qRgb(255, 0, 0));
    // Owed once: no frame follows without a change.
    EXPECT_FALSE(frames.wait(300));
    EXPECT_EQ(w.view->framesDrawn(), afterFirst);
}

// The window system's own pointer (xdotool, as a user's mouse) falls
// through the GL window to the view widget: presses of both buttons, the
// right button's menu request and the wheel, and a click gives the view the focus.
TEST(GLView, TheWindowSystemsPointerReachesTheViewWidget)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server for OpenGL";
    ViewWindow w;
    w.view->setFocusPolicy(Qt::ClickFocus);
    SeenByView seen;
    w.view->installEventFilter(&seen);
    ASSERT_TRUE(w.show());
    const QPoint at = w.view->mapToGlobal(w.view->rect().center());
    auto xdotool = [](const QStringList &args) { return QProcess::execute(QStringLiteral("xdotool"), args); };
    ASSERT_EQ(xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())}), 0)
        << "xdotool (installed by scripts/setup-deps.sh) is needed";
    ASSERT_EQ(xdotool({"click", "1"}), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen.events.contains("left"); })) << seen.events.join(", ").toStdString();
    EXPECT_EQ(w.window.focusWidget(), w.view);
    ASSERT_EQ(xdotool({"click", "3"}), 0);
    ASSERT_EQ(xdotool({"click", "4"}), 0);
    ASSERT_EQ(xdotool({"click", "5"}), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen.events.size() >= 5; })) << seen.events.join(", ").toStdString();
    EXPECT_EQ(seen.events, (QList<QString>{"left", "right", "menu", "wheel up", "wheel down"}));
}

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

// Where a platform hands a press or the wheel to the GL window itself (X11
// lets them through to the window behind it), they still reach the view
// widget as the window's own: a click gives it the focus, the right button
// brings the menu request.
TEST(GLView, InputGivenToItsGLWindowReachesTheViewWidget)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server for OpenGL";
    ViewWindow w;
    w.view->setFocusPolicy(Qt::ClickFocus);
    SeenByView seen;
    w.view->installEventFilter(&seen);
    ASSERT_TRUE(w.show());
    QWindow *surface = surfaceOf(w.view);
    ASSERT_NE(surface, nullptr);
    const QPoint at(50, 40);
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(w.window.focusWidget(), w.view);
    EXPECT_EQ(seen.lastPress, at);
    QTest::mouseClick(surface, Qt::RightButton, Qt::NoModifier, at);
    const QPointF global = surface->mapToGlobal(QPointF(at));
    QWheelEvent wheel(QPointF(at), global, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(surface, &wheel);
    EXPECT_EQ(seen.events, (QList<QString>{"left", "right", "menu", "wheel up"}));
}
