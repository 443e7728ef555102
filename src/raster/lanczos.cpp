#include "lanczos.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

constexpr double Lobes = 3.0;

double sinc(double x)
{
    if (x == 0.0)
        return 1.0;
    const double px = std::numbers::pi * x;
    return std::sin(px) / px;
}

double lanczos3(double x)
{
    x = std::abs(x);
    return x < Lobes ? sinc(x) * sinc(x / Lobes) : 0.0;
}

// The source pixels and weights that make each output pixel along one axis.
// Weights are worked out once per output column (or row), not per pixel.
struct Contributions
{
    std::vector<int> first;  // first source index of output i
    std::vector<int> count;  // how many source pixels output i takes
    std::vector<int> offset; // where output i's weights start in `weights`
    std::vector<float> weights;
};

Contributions contributions(int sourceSize, int targetSize)
{
    Contributions c;
    c.first.resize(size_t(targetSize));
    c.count.resize(size_t(targetSize));
    c.offset.resize(size_t(targetSize));

    const double scale = double(sourceSize) / targetSize;
    // Shrinking widens the kernel so that every source pixel is heard.
    const double stretch = std::max(1.0, scale);
    const double support = Lobes * stretch;
    std::vector<double> w;
    for (int i = 0; i < targetSize; ++i) {
        const double centre = (i + 0.5) * scale - 0.5;
        const int lo = int(std::floor(centre - support)) + 1;
        const int hi = int(std::ceil(centre + support)) - 1;
        // Pixels beyond the edges repeat the edge pixel: their weights are
        // folded onto it, so the edge keeps its colour.
        const int first = std::clamp(lo, 0, sourceSize - 1);
        const int last = std::clamp(hi, 0, sourceSize - 1);
        w.assign(size_t(last - first + 1), 0.0);
        double sum = 0.0;
        for (int j = lo; j <= hi; ++j) {
            const double k = lanczos3((j - centre) / stretch);
            w[size_t(std::clamp(j, 0, sourceSize - 1) - first)] += k;
            sum += k;
        }
        c.first[size_t(i)] = first;
        c.count[size_t(i)] = int(w.size());
        c.offset[size_t(i)] = int(c.weights.size());
        for (double k : w)
            c.weights.push_back(float(sum != 0.0 ? k / sum : 0.0));
    }
    return c;
}

} // namespace

QImage LanczosResize(const QImage &source, int width, int height)
{
    if (source.isNull() || width < 1 || height < 1)
        return {};
    const QImage src = source.convertToFormat(QImage::Format_ARGB32);
    if (src.width() == width && src.height() == height)
        return src;
    QImage result(width, height, QImage::Format_ARGB32);
    if (result.isNull())
        return {};

    const int sw = src.width();
    const int sh = src.height();
    const Contributions across = contributions(sw, width);
    const Contributions down = contributions(sh, height);
    const size_t rowFloats = size_t(width) * 4;

    // Source rows filtered across, kept in a ring just deep enough for one
    // output row. The rows an output row needs only ever move down the
    // picture, so each source row is filtered once, and a row is overwritten
    // only after the last output row that needs it. This keeps the working
    // set small even for a 1280 x 1280 picture. Buffers are left
    // uninitialised: every element is written before it is read.
    const int depth = *std::max_element(down.count.begin(), down.count.end());
    std::unique_ptr<float[]> ring(new float[size_t(depth) * rowFloats]);
    std::unique_ptr<float[]> pre(new float[size_t(sw) * 4]);
    auto filterAcross = [&](int y, float *out) {
        // Premultiplied floats, B, G, R, A from 0 to 255.
        const auto *line = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        float *q = pre.get();
        for (int x = 0; x < sw; ++x, q += 4) {
            const QRgb p = line[x];
            const float a = float(qAlpha(p));
            const float f = a / 255.0f;
            q[0] = float(qBlue(p)) * f;
            q[1] = float(qGreen(p)) * f;
            q[2] = float(qRed(p)) * f;
            q[3] = a;
        }
        for (int x = 0; x < width; ++x, out += 4) {
            const float *w = across.weights.data() + across.offset[size_t(x)];
            const float *p = pre.get() + size_t(across.first[size_t(x)]) * 4;
            float b = 0, g = 0, r = 0, a = 0;
            for (int k = 0, n = across.count[size_t(x)]; k < n; ++k, p += 4) {
                b += w[k] * p[0];
                g += w[k] * p[1];
                r += w[k] * p[2];
                a += w[k] * p[3];
            }
            out[0] = b;
            out[1] = g;
            out[2] = r;
            out[3] = a;
        }
    };

    std::vector<float> acc(rowFloats);
    int filtered = 0; // source rows filtered so far
    for (int y = 0; y < height; ++y) {
        const int first = down.first[size_t(y)];
        const int count = down.count[size_t(y)];
        for (; filtered < first + count; ++filtered)
            filterAcross(filtered, ring.get() + size_t(filtered % depth) * rowFloats);

        std::fill(acc.begin(), acc.end(), 0.0f);
        const float *w = down.weights.data() + down.offset[size_t(y)];
        for (int k = 0; k < count; ++k) {
            const float *in = ring.get() + size_t((first + k) % depth) * rowFloats;
            const float wk = w[k];
            for (size_t i = 0; i < rowFloats; ++i)
                acc[i] += wk * in[i];
        }

        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const float *p = acc.data() + size_t(x) * 4;
            const float a = std::clamp(p[3], 0.0f, 255.0f);
            const int alpha = int(a + 0.5f);
            if (alpha == 0) {
                line[x] = 0;
                continue;
            }
            // Back from premultiplied; ringing can push a colour past its
            // alpha or below 0, which the clamp catches.
            const float unpre = 255.0f / a;
            auto channel
                = [unpre](float v) { return int(std::clamp(v * unpre, 0.0f, 255.0f) + 0.5f); };
            line[x] = qRgba(channel(p[2]), channel(p[1]), channel(p[0]), alpha);
        }
    }
    return result;
}
