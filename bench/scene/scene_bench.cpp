// The 3D view's costs on a full mat: a 10 x 10 board cut from a 1280 x 1280
// picture, 50 placed library objects and the robot, drawn at 1152 x 811 with
// 4x multisampling, against the floor of a frame that only clears. Offscreen
// frames measure the drawing alone; windowed frames go through the real view
// in a shown window, up to the swap to the X server, as the user gets them.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/scene_bench [--shot=frame.png] [benchmark options]
#include "gl/glrenderer.h"
#include "gl/offscreenrenderer.h"
#include "kivoscene.h"
#include "kvmat.h"
#include "octree.h"
#include "robotcollision.h"
#include "scenechange.h"

#ifdef KIVO_BENCH_WIDGETS
#include "glcheck.h"
#include "glview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#else
#include <QGuiApplication>
#endif
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>

namespace {

const QSize ViewSize(1152, 811);
constexpr GLenum SamplesPassed = 0x8914; // GL_SAMPLES_PASSED (desktop GL 1.5)
QString g_shot;

// CPU seconds of the whole process, the software renderer's threads included:
// on a machine shared with other work this, not the wall clock, shows our cost.
double processSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void reportProcessTime(benchmark::State &state, double startSeconds, double unit)
{
    if (state.iterations() > 0)
        state.counters["process_cpu"] = (processSeconds() - startSeconds) / double(state.iterations()) * unit;
}

QImage matPicture()
{
    // Something like a real mat: colour fields, lines and text, so textures are not flat.
    QImage picture(1280, 1280, QImage::Format_ARGB32);
    picture.fill(QColor(250, 245, 230));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            p.setBrush(QColor::fromHsv((r * 37 + c * 23) % 360, 120, 230));
            p.setPen(QPen(Qt::darkGray, 3));
            p.drawEllipse(QRect(c * 128 + 14, r * 128 + 14, 100, 100));
            p.setFont(QFont(QStringLiteral("Arial"), 28, QFont::Bold));
            p.drawText(QRect(c * 128, r * 128, 128, 128), Qt::AlignCenter, QString(QChar('A' + c)) + QString::number(r + 1));
        }
    }
    return picture;
}

// The view's framebuffer: depth and stencil, `samples` samples a pixel.
QOpenGLFramebufferObjectFormat viewFormat(int samples)
{
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    format.setSamples(samples);
    return format;
}

// One mat, its scene and a GL context with the view's framebuffers.
struct Bench
{
    TOffscreenRenderer offscreen;
    TKivoScene scene;
    TKVMat mat;
    QImage picture = matPicture();
    TViewRect viewer{0, 0, ViewSize.width(), ViewSize.height()};
    bool robot = false;
    int placed = 0;

    Bench()
    {
        robot = scene.LoadContent(QStringLiteral(KIVO_SOURCE_DIR "/content/"));
        mat.ID = 1;
        mat.Cols = 10;
        mat.Rows = 10;
        mat.ViewRect = viewer;
        mat.HomePos = TVector4f(3.5f, 0, 3.5f, 0);
        // 50 objects from the whole library, one per square, away from the robot's square.
        std::vector<qint32> ids;
        for (const auto &entry : scene.library())
            ids.push_back(entry->LibID);
        int square = 0;
        for (int i = 0; i < 50 && !ids.empty(); ++square) {
            const int c = square % 10, r = square / 10;
            const float x = -31.5f + 7.0f * c, z = -31.5f + 7.0f * r;
            if (std::abs(x - mat.HomePos.X) < 1 && std::abs(z - mat.HomePos.Z) < 1)
                continue;
            if ((c + r) % 2) // every other square, spread over the board
                continue;
            mat.AddObject(ids[size_t(i) % ids.size()], 0, TVector4f(x, 0, z, 0));
            ++i;
        }
        scene.ShowMat(mat, picture, viewer);
        placed = scene.extraDC()->childCount();
    }
};

Bench &bench()
{
    static Bench *b = new Bench;
    return *b;
}

// Draws `frames` frames into a multisampled buffer, resolving each as the view's
// widget does, and waits until the GPU (here: the software renderer) has finished.
enum class Content { ClearOnly, WholeScene, BoardOnly };

// `edgePass`: the renderer softens the outlines after each frame, as a view
// without multisampling does.
void drawFrames(benchmark::State &state, int samples, Content content, bool edgePass = false)
{
    Bench &b = bench();
    const bool wholeScene = content != Content::ClearOnly;
    // The board alone: objects and robot hidden for this run.
    b.scene.extraDC()->setVisible(content != Content::BoardOnly);
    b.scene.kivoDC()->setVisible(content != Content::BoardOnly);
    if (!b.offscreen.makeCurrent()) {
        state.SkipWithError("no GL context");
        return;
    }
    QOpenGLFramebufferObject target(ViewSize, viewFormat(samples));
    QOpenGLFramebufferObject resolved(ViewSize);
    TGLRenderer &renderer = *b.offscreen.renderer();
    renderer.setEdgeSmoothing(edgePass);
    QOpenGLFunctions *gl = QOpenGLContext::currentContext()->functions();
    TCameraNode &camera = *b.scene.glCamera();
    // One frame first: uploads and shader compiles are not what is measured here.
    target.bind();
    renderer.render(b.scene.root(), camera, ViewSize, QColor(0, 0, 0));
    gl->glFinish();
    const double start = processSeconds();
    for (auto _ : state) {
        target.bind();
        if (wholeScene)
            renderer.render(b.scene.root(), camera, ViewSize, QColor(0, 0, 0));
        else
            renderer.clear(ViewSize, QColor(0, 0, 0));
        QOpenGLFramebufferObject::blitFramebuffer(&resolved, &target);
        gl->glFinish();
    }
    reportProcessTime(state, start, 1e3);
    if (wholeScene) {
        // Depth complexity: samples that passed the depth test (and were
        // shaded and written) per sample of the view. Unlike the clock it
        // does not depend on the machine's load, so it shows what drawing
        // order saves.
        auto *extra = QOpenGLContext::currentContext()->extraFunctions();
        GLuint query = 0;
        extra->glGenQueries(1, &query);
        target.bind();
        extra->glBeginQuery(SamplesPassed, query);
        renderer.render(b.scene.root(), camera, ViewSize, QColor(0, 0, 0));
        extra->glEndQuery(SamplesPassed);
        GLuint passed = 0;
        extra->glGetQueryObjectuiv(query, GL_QUERY_RESULT, &passed);
        extra->glDeleteQueries(1, &query);
        const double viewSamples = double(ViewSize.width()) * ViewSize.height() * std::max(1, samples);
        state.counters["depthComplexity"] = double(passed) / viewSamples;
        const TGLRenderer::Stats stats = renderer.lastFrameStats();
        state.counters["draws"] = stats.drawCalls;
        state.counters["culled"] = stats.culledMeshes;
        state.counters["triangles"] = stats.triangles;
        state.counters["objects"] = b.placed;
    }
    if (content == Content::WholeScene && samples == 4 && !g_shot.isEmpty())
        resolved.toImage().save(g_shot);
    if (edgePass)
        state.counters["edgesSmoothed"] = renderer.lastFrameStats().edgesSmoothed;
    renderer.setEdgeSmoothing(false);
    b.offscreen.doneCurrent();
    b.scene.extraDC()->setVisible(true);
    b.scene.kivoDC()->setVisible(true);
}

void BM_FrameClearOnly4x(benchmark::State &state)
{
    drawFrames(state, 4, Content::ClearOnly);
}

void BM_FrameWholeScene4x(benchmark::State &state)
{
    drawFrames(state, 4, Content::WholeScene);
}

void BM_FrameBoardOnly4x(benchmark::State &state)
{
    drawFrames(state, 4, Content::BoardOnly);
}

void BM_FrameBoardOnlyNoMultisampling(benchmark::State &state)
{
    drawFrames(state, 0, Content::BoardOnly);
}

void BM_FrameClearOnlyNoMultisampling(benchmark::State &state)
{
    drawFrames(state, 0, Content::ClearOnly);
}

void BM_FrameWholeSceneNoMultisampling(benchmark::State &state)
{
    drawFrames(state, 0, Content::WholeScene);
}

void BM_FrameWholeSceneEdgePass(benchmark::State &state)
{
    drawFrames(state, 0, Content::WholeScene, true);
}

void BM_FrameClearOnlyEdgePass(benchmark::State &state)
{
    drawFrames(state, 0, Content::ClearOnly, true);
}

void BM_CheckRobotCollisions(benchmark::State &state)
{
    Bench &b = bench();
    if (!b.robot)
        state.SkipWithError("robot model not found");
    bool hit = false;
    const double start = processSeconds();
    for (auto _ : state) {
        hit = b.scene.collision().CheckRobotCollisions(*b.scene.extraDC());
        benchmark::DoNotOptimize(hit);
    }
    reportProcessTime(state, start, 1e6);
    state.counters["objects"] = b.placed;
    state.counters["hit"] = hit;
}

void BM_OctreeBoxAgainstRobot(benchmark::State &state)
{
    Bench &b = bench();
    const TMesh *mesh = b.scene.kivoFF()->mesh();
    if (!mesh) {
        state.SkipWithError("robot model not found");
        return;
    }
    TTriangleOctree tree;
    tree.build(*mesh, 3);
    QMatrix4x4 boxAt;
    boxAt.translate(0.3f, 0.5f, 0);
    boxAt.rotate(30, 0, 1, 0);
    bool hit = false;
    for (auto _ : state) {
        hit = tree.intersectsBox(QVector3D(-0.6f, 0, -0.6f), QVector3D(0.6f, 1, 0.6f), boxAt, QMatrix4x4());
        benchmark::DoNotOptimize(hit);
    }
    state.counters["triangles"] = tree.triangleCount();
    state.counters["hit"] = hit;
}

void BM_BuildBoard(benchmark::State &state)
{
    Bench &b = bench();
    const double start = processSeconds();
    for (auto _ : state)
        b.scene.ShowMat(b.mat, b.picture, b.viewer);
    reportProcessTime(state, start, 1e3);
}

// What the user waits for: the board built and its first frame drawn, with
// the 100 new square textures uploaded and mipmapped.
void BM_BuildBoardAndFirstFrame4x(benchmark::State &state)
{
    Bench &b = bench();
    if (!b.offscreen.makeCurrent()) {
        state.SkipWithError("no GL context");
        return;
    }
    QOpenGLFramebufferObject target(ViewSize, viewFormat(4));
    QOpenGLFunctions *gl = QOpenGLContext::currentContext()->functions();
    const double start = processSeconds();
    for (auto _ : state) {
        b.scene.ShowMat(b.mat, b.picture, b.viewer);
        target.bind();
        b.offscreen.renderer()->render(b.scene.root(), *b.scene.glCamera(), ViewSize, QColor(0, 0, 0));
        gl->glFinish();
    }
    reportProcessTime(state, start, 1e3);
    state.counters["textureUploads"] = b.offscreen.renderer()->lastFrameStats().textureUploads;
    b.offscreen.doneCurrent();
}

// A new context and renderer up to its first frame of the whole scene: what
// the view's first appearance costs in shader building and uploads (the
// software renderer compiles each program and state it meets for the first
// time). Run with MESA_SHADER_CACHE_DISABLE=true to see a first run's cost.
void BM_FirstFrameOfNewRenderer4x(benchmark::State &state)
{
    Bench &b = bench();
    int programs = 0, draws = 0;
    const double start = processSeconds();
    for (auto _ : state) {
        TOffscreenRenderer fresh;
        if (!fresh.makeCurrent()) {
            state.SkipWithError("no GL context");
            return;
        }
        {
            QOpenGLFramebufferObject target(ViewSize, viewFormat(4));
            target.bind();
            fresh.renderer()->render(b.scene.root(), *b.scene.glCamera(), ViewSize, QColor(0, 0, 0));
            QOpenGLContext::currentContext()->functions()->glFinish();
            programs = fresh.renderer()->builtProgramCount();
            draws = fresh.renderer()->lastFrameStats().drawCalls;
        }
        fresh.doneCurrent();
    }
    reportProcessTime(state, start, 1e3);
    state.counters["programs"] = programs;
    state.counters["draws"] = draws;
}


#ifdef KIVO_BENCH_WIDGETS
// Frames through the view widget in a shown top-level window: from asking for a
// frame to the window's swap, so the widget's composition into the window and
// the copy to the X server are counted too.
bool waitForSwap(TGLView &view, int timeoutMs = 10000)
{
    QEventLoop loop;
    bool swapped = false;
    const auto connection = QObject::connect(&view, &TGLView::frameSwapped, &loop, [&] {
        swapped = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(connection);
    return swapped;
}

// Runs the event loop for `ms` milliseconds.
void spin(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct ShownView
{
    TGLView view;
    bool shown = false;
    double firstFrameMs = 0;
    int fboSamples = -1; // samples of the buffer the view draws into

    explicit ShownView(bool wholeScene)
    {
        Bench &b = bench();
        view.setWindowTitle(QStringLiteral("scene_bench"));
        view.resize(ViewSize);
        if (wholeScene) {
            view.setScene(&b.scene.root());
            view.setCamera(b.scene.glCamera());
        }
        QObject::connect(&view, &TGLView::afterRender, &view, [this] {
            GLint samples = 0;
            QOpenGLContext::currentContext()->functions()->glGetIntegerv(GL_SAMPLES, &samples);
            fboSamples = samples;
        });
        QElapsedTimer t;
        t.start();
        view.show();
        shown = waitForSwap(view);
        firstFrameMs = double(t.nsecsElapsed()) / 1e6;
        // Let the window settle (expose and resize may ask for more frames).
        spin(200);
    }
};

void windowedFrames(benchmark::State &state, bool wholeScene)
{
    Bench &b = bench();
    b.scene.extraDC()->setVisible(true);
    b.scene.kivoDC()->setVisible(true);
    ShownView shown(wholeScene);
    if (!shown.shown) {
        state.SkipWithError("the view never showed a frame");
        return;
    }
    if (shown.view.size() != ViewSize) {
        state.SkipWithError("the window did not get the wanted size");
        return;
    }
    const int framesBefore = shown.view.framesDrawn();
    const double start = processSeconds();
    for (auto _ : state) {
        shown.view.update();
        if (!waitForSwap(shown.view)) {
            state.SkipWithError("no frame swapped");
            break;
        }
    }
    reportProcessTime(state, start, 1e3);
    state.counters["framesDrawn"] = shown.view.framesDrawn() - framesBefore;
    state.counters["firstFrame_ms"] = shown.firstFrameMs;
    state.counters["samples"] = shown.fboSamples;
}

// The whole scene through the real view under each view quality (the
// samples counter tells what the quality gave on this renderer).
void windowedFramesAt(benchmark::State &state, TViewQuality quality)
{
    SetViewQuality(quality);
    windowedFrames(state, true);
    state.counters["edgePass"] = ViewSmoothsEdges() && state.counters["samples"] < 2;
    SetViewQuality(TViewQuality::Automatic);
}

void BM_WindowFrameWholeSceneAutomatic(benchmark::State &state)
{
    windowedFramesAt(state, TViewQuality::Automatic);
}

void BM_WindowFrameWholeSceneBest(benchmark::State &state)
{
    windowedFramesAt(state, TViewQuality::Best);
}

void BM_WindowFrameWholeSceneFastest(benchmark::State &state)
{
    windowedFramesAt(state, TViewQuality::Fastest);
}

void BM_WindowFrameClearOnly4x(benchmark::State &state)
{
    windowedFrames(state, false);
}

void BM_WindowFrameWholeScene4x(benchmark::State &state)
{
    windowedFrames(state, true);
}

// A shown, idle view must draw nothing: frames drawn in two seconds of no change.
void BM_WindowIdleFramesIn2s(benchmark::State &state)
{
    ShownView shown(true);
    if (!shown.shown) {
        state.SkipWithError("the view never showed a frame");
        return;
    }
    int idleFrames = 0;
    for (auto _ : state) {
        const int before = shown.view.framesDrawn();
        spin(2000);
        idleFrames = shown.view.framesDrawn() - before;
    }
    state.counters["idleFrames"] = idleFrames;
}
#endif

} // namespace

BENCHMARK(BM_FrameClearOnly4x)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_FrameWholeScene4x)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_FrameBoardOnly4x)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_FrameBoardOnlyNoMultisampling)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_FrameClearOnlyNoMultisampling)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_FrameWholeSceneNoMultisampling)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_FrameWholeSceneEdgePass)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_FrameClearOnlyEdgePass)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
#ifdef KIVO_BENCH_WIDGETS
BENCHMARK(BM_WindowFrameClearOnly4x)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_WindowFrameWholeScene4x)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_WindowFrameWholeSceneAutomatic)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_WindowFrameWholeSceneBest)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_WindowFrameWholeSceneFastest)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_WindowIdleFramesIn2s)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
#endif
BENCHMARK(BM_CheckRobotCollisions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OctreeBoxAgainstRobot)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildBoard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildBoardAndFirstFrame4x)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstFrameOfNewRenderer4x)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char **argv)
{
    std::vector<char *> rest;
    for (int i = 0; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith("--shot="))
            g_shot = QString::fromLocal8Bit(arg.mid(7));
        else
            rest.push_back(argv[i]);
    }
    int restCount = int(rest.size());
#ifdef KIVO_BENCH_WIDGETS
    QApplication app(restCount, rest.data());
#else
    QGuiApplication app(restCount, rest.data());
#endif
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
