// The shell designer's costs: one symmetric stroke of the widest pen with
// eight-fold symmetry, one fill of the whole drawing, and one frame of the
// robot preview (310 x 310, 4x multisampling) against the floor of a frame
// of the same size that only clears. A mouse move draws a stroke and the
// view; both should stay well inside one frame of a 60 Hz screen.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/shell_bench [--shot=preview.png] [benchmark options]
#include "gl/glrenderer.h"
#include "gl/offscreenrenderer.h"
#include "shellpaint.h"
#include "shellpreviewscene.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

const QSize PreviewSize(310, 310);
QString g_shot;

double processSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void BM_SymmetricStrokeWidth20Symmetry8(benchmark::State &state)
{
    QImage picture(ShellDrawingSize, ShellDrawingSize, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    int i = 0;
    for (auto _ : state) {
        // A stroke of a child's quick move, a little different each time.
        const double d = (i++ % 10);
        DrawSymmetricStroke(picture, QPointF(60 + d, 100), QPointF(110 + d, 140),
                            QColor(200, 40, 120), 20, 8);
    }
}
BENCHMARK(BM_SymmetricStrokeWidth20Symmetry8)->Unit(benchmark::kMicrosecond);

void BM_FillWholeDrawing(benchmark::State &state)
{
    QImage picture(ShellDrawingSize, ShellDrawingSize, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    const QRgb colours[2] = {qRgb(255, 0, 0), qRgb(255, 255, 255)};
    int i = 0;
    for (auto _ : state) {
        // Every pixel changes colour; the five turned repeats find it filled.
        SymmetricFill(picture, QPointF(100, 100), colours[i++ % 2], 6);
    }
}
BENCHMARK(BM_FillWholeDrawing)->Unit(benchmark::kMicrosecond);

struct PreviewBench
{
    TOffscreenRenderer offscreen;
    TShellPreviewScene scene;
    bool loaded = scene.Load(QStringLiteral(KIVO_SOURCE_DIR "/content/"));

    PreviewBench()
    {
        // The robot wearing a drawing, as it is while the child tries it on.
        QImage picture(256, 256, QImage::Format_ARGB32);
        picture.fill(Qt::white);
        QPainter p(&picture);
        for (int k = 0; k < 8; ++k)
            p.fillRect(k * 32, 0, 16, 256, QColor::fromHsv(k * 45, 200, 240));
        p.end();
        scene.LayPicture(picture);
    }
};

PreviewBench &previewBench()
{
    static auto *b = new PreviewBench;
    return *b;
}

void drawPreview(benchmark::State &state, bool withScene)
{
    PreviewBench &b = previewBench();
    if (!b.loaded) {
        state.SkipWithError("no robot model");
        return;
    }
    if (!b.offscreen.makeCurrent()) {
        state.SkipWithError("no GL context");
        return;
    }
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    format.setSamples(4);
    QOpenGLFramebufferObject target(PreviewSize, format);
    QOpenGLFramebufferObject resolved(PreviewSize);
    TGLRenderer &renderer = *b.offscreen.renderer();
    QOpenGLFunctions *gl = QOpenGLContext::currentContext()->functions();
    target.bind();
    renderer.render(b.scene.root(), *b.scene.glCamera(), PreviewSize, TShellPreviewScene::Background);
    gl->glFinish();
    const double start = processSeconds();
    for (auto _ : state) {
        target.bind();
        if (withScene) {
            // The preview turns a degree a frame while the child drags.
            b.scene.Orbit(QPointF(0, 0), QPointF(1, 0));
            renderer.render(b.scene.root(), *b.scene.glCamera(), PreviewSize, TShellPreviewScene::Background);
        } else {
            renderer.clear(PreviewSize, TShellPreviewScene::Background);
        }
        QOpenGLFramebufferObject::blitFramebuffer(&resolved, &target);
        gl->glFinish();
    }
    if (state.iterations() > 0)
        state.counters["process_cpu_ms"] = (processSeconds() - start) / double(state.iterations()) * 1e3;
    if (withScene && !g_shot.isEmpty())
        resolved.toImage().save(g_shot);
    b.offscreen.doneCurrent();
}

void BM_PreviewFrameClearOnly4x(benchmark::State &state)
{
    drawPreview(state, false);
}
BENCHMARK(BM_PreviewFrameClearOnly4x)->Unit(benchmark::kMillisecond);

void BM_PreviewFrameRobot4x(benchmark::State &state)
{
    drawPreview(state, true);
}
BENCHMARK(BM_PreviewFrameRobot4x)->Unit(benchmark::kMillisecond);

} // namespace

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
    QGuiApplication app(restCount, rest.data());
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
