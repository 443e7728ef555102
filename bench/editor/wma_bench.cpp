// Encoding a teacher's recording as WMA: how many seconds of sound one second
// of CPU turns into a file (the "audio_s_per_cpu_s" counter; above 1 the
// encoder keeps up with the microphone).
//
//   build/bench/editor_bench [benchmark options]
#include "wmawriter.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int Rate = 44100;

// Ten seconds of a voice-like mix of tones, two channels.
std::vector<std::int16_t> speechLike(int seconds)
{
    std::vector<std::int16_t> samples(std::size_t(2) * Rate * seconds);
    for (std::size_t i = 0; i < samples.size() / 2; ++i) {
        const double t = double(i) / Rate;
        const double v = 6000 * std::sin(2 * std::numbers::pi * 180 * t) + 3000 * std::sin(2 * std::numbers::pi * 720 * t)
                         + 1500 * std::sin(2 * std::numbers::pi * 2400 * t) * std::sin(2 * std::numbers::pi * 3 * t);
        samples[2 * i] = samples[2 * i + 1] = std::int16_t(v);
    }
    return samples;
}

void BM_EncodeWma(benchmark::State &state)
{
    const int seconds = int(state.range(0));
    const std::vector<std::int16_t> pcm = speechLike(seconds);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.wma"));
    // The microphone hands over 100 ms at a time.
    const std::size_t block = 2 * Rate / 10;
    for (auto _ : state) {
        TWmaWriter writer;
        if (!writer.open(path, Rate, 2)) {
            state.SkipWithError("the encoder could not be opened");
            return;
        }
        for (std::size_t at = 0; at < pcm.size(); at += block)
            writer.write(std::span(pcm).subspan(at, std::min(block, pcm.size() - at)));
        if (!writer.finish()) {
            state.SkipWithError("the file could not be finished");
            return;
        }
    }
    state.counters["audio_s_per_cpu_s"]
        = benchmark::Counter(double(seconds) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EncodeWma)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
