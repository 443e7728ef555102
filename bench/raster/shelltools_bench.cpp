// The shell designer's tools at their working sizes: one warp brush
// application (it runs at every mouse move, so it must fit well inside a
// 60 Hz frame) and one refresh of the pattern canvas.
#include "bzpattern.h"
#include "warpmap.h"

#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

QImage drawing()
{
    QImage image(256, 256, QImage::Format_ARGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            image.setPixel(x, y, ((x / 8 + y / 8) % 2) ? qRgb(20, 40, 200) : qRgb(250, 230, 10));
    return image;
}

// One application of the brush, `state.range(0)` pixels wide, in the middle
// of the 256 x 256 drawing; each one composes with all before it.
void BM_WarpBrush(benchmark::State &state, TWarpTool tool)
{
    const int size = int(state.range(0));
    TWarpMap warp(drawing());
    warp.SetTool(tool, size);
    const QPoint corner(128 - size / 2, 128 - size / 2);
    warp.BeginStroke(corner);
    int k = 0;
    for (auto _ : state) {
        // A small back-and-forth movement, as a dragging hand makes.
        const QRect changed = warp.ApplyBrush(corner + QPoint((k++ % 2) ? 2 : -2, 0));
        benchmark::DoNotOptimize(changed);
    }
}
BENCHMARK_CAPTURE(BM_WarpBrush, Warp, TWarpTool::Warp)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WarpBrush, TwirlRight, TWarpTool::TwirlRight)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

// The canvas of the pattern generator with ten filled shapes of different
// symmetries and bent sides, as after a child's play.
void BM_PatternCanvasRefresh(benchmark::State &state)
{
    TBzPattern pattern;
    pattern.Size = 450;
    for (int i = 0; i < 10; ++i) {
        pattern.AddShape(3 + i % 8);
        pattern.MoveHandle(225 + 20 * i, 60 + 10 * i, 0);
        pattern.MoveHandle(225 - 5 * i, 150 + 8 * i, 1);
        pattern.SetColor(QColor::fromHsv(i * 36, 200, 250), true);
        pattern.SetLineWidth(1 + i % 4);
    }
    QImage canvas(450, 450, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&canvas);
        pattern.PaintCanvas(p, canvas.size(), Qt::white);
        p.end();
        benchmark::DoNotOptimize(canvas.constBits());
    }
}
BENCHMARK(BM_PatternCanvasRefresh)->Unit(benchmark::kMillisecond);

} // namespace
