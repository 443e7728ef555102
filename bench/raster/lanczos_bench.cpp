// Lanczos resampling at the sizes the programs use.
//
//   build/bench/raster_bench [benchmark options]
#include "lanczos.h"

#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// A 1280 x 1280 picture with soft edges and transparent parts, the largest a
// mat picture gets.
QImage bigPicture()
{
    QImage image(1280, 1280, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 20; ++i) {
        p.setPen(QPen(QColor::fromHsv(i * 18, 255, 255), 6));
        p.drawLine(0, i * 64, 1280, 1280 - i * 64);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 0));
    p.drawEllipse(300, 300, 600, 600);
    return image;
}

void BM_LanczosShrink(benchmark::State &state)
{
    const QImage source = bigPicture();
    const int size = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(LanczosResize(source, size, size));
}
// Thumbnails, the designer's drawing, the fitted mat picture.
BENCHMARK(BM_LanczosShrink)->Arg(64)->Arg(256)->Arg(440)->Unit(benchmark::kMillisecond);

void BM_LanczosEnlarge(benchmark::State &state)
{
    const QImage source = LanczosResize(bigPicture(), 320, 320);
    for (auto _ : state)
        benchmark::DoNotOptimize(LanczosResize(source, 1280, 1280));
}
BENCHMARK(BM_LanczosEnlarge)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
