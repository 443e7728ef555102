/*
 * Pushes, magnifies or twirls parts of a picture by editing a map of displacements instead of the
 * pixels. BuildBrush fills a square of brush offsets from TGenericBrush's weights whenever the
 * tool or size is set. BeginStroke notes where a stroke starts; ApplyBrush then merges the brush
 * offsets into m_map through m_scratch, and Render looks up the changed pixels in m_source again.
 * A displacement points from a result pixel to the place its colour comes from, so it runs
 * opposite to the visible movement.
 */
#include "warpmap.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

std::int32_t toFixed(double v)
{
    return static_cast<std::int32_t>(std::nearbyint(v * FixedOne));
}

// Two 16.16 numbers multiply to 32 fraction bits, hence the 64-bit product; the shift drops 16 and
// rounds downwards.
std::int32_t fixedMul(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>((std::int64_t(a) * b) >> 16);
}

// Pixels are premultiplied here, so a transparent neighbour lends no colour.
QRgb mix(QRgb a, QRgb b, std::uint32_t wb) // wb from 0 to 65536
{
    const std::uint32_t wa = FixedOne - wb;
    auto channel = [&](int shift) {
        // The weights add up to 65536 and the added 32768 rounds to nearest: 255 mixed half and
        // half with 0 gives 128.
        const std::uint64_t v = std::uint64_t((a >> shift) & 0xff) * wa + std::uint64_t((b >> shift) & 0xff) * wb;
        return std::uint32_t((v + 32768) >> 16) << shift;
    };
    return channel(24) | channel(16) | channel(8) | channel(0);
}

} // namespace

void TGenericBrush::SetPressure(double v)
{
    m_pressure = std::clamp(v, 0.0, 1.0);
}

void TGenericBrush::SetPinch(double v)
{
    m_pinch = std::clamp(v, -1.0, 1.0);
}

void TGenericBrush::SetFeather(double v)
{
    m_feather = std::clamp(v, 0.0, 1.0);
}

// Distance from the centre sets the pinch profile, which the rim fade and the pressure then scale.
// With pressure 0.5, pinch 0 and feather 0.12, distance 0.5 gives 1 * 0.5 * 0.5 = 0.25; from
// distance 1 on, as in the square's corners, the weight is 0.
double TGenericBrush::Weight(double x, double y) const
{
    const double d = std::sqrt(x * x + y * y);
    double pinch = 0.0;
    if (d > -1.0 && d < 1.0) {
        // Both extremes are handled apart, since the general formula would divide by zero: 1 / (1
        // - 1) for pinch 1, and 1 / g with g = 0 for pinch -1.
        if (m_pinch == 1.0) {
            pinch = 1.0;
        } else if (m_pinch == -1.0) {
            pinch = toFixed(d) == 0 ? 1.0 : 0.0;
        } else {
            const double g = m_pinch > 0 ? 1.0 / (1.0 - m_pinch) : m_pinch + 1.0;
            pinch = std::pow(std::abs(1.0 - std::abs(std::pow(d, g))), 1.0 / g);
        }
    }
    const double feather = m_feather > 0 ? std::clamp((1.0 - d) / m_feather, 0.0, 1.0) : 1.0;
    return std::clamp(feather * pinch * m_pressure, 0.0, 1.0);
}

TWarpMap::TWarpMap(const QImage &drawing)
{
    m_source = drawing.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_width = m_source.width();
    m_height = m_source.height();
    // The border is transparent, so a pixel pulled in from beyond the edge
    // fades to nothing instead of smearing the edge's colour.
    for (int x = 0; x < m_width; ++x) {
        m_source.setPixel(x, 0, 0);
        m_source.setPixel(x, m_height - 1, 0);
    }
    for (int y = 0; y < m_height; ++y) {
        m_source.setPixel(0, y, 0);
        m_source.setPixel(m_width - 1, y, 0);
    }
    m_map.assign(std::size_t(m_width) * m_height, TFixedVector{});
    m_result = m_source.copy();
    m_brush.SetPressure(0.5);
    m_brush.SetPinch(0);
    m_brush.SetFeather(0.12);
    BuildBrush();
}

void TWarpMap::SetTool(TWarpTool tool, int size)
{
    m_tool = tool;
    // BuildBrush divides by the size less 1, so a side of 1 must not reach it. The displacement
    // map is untouched, so earlier strokes survive a change of tool.
    m_size = std::max(2, size);
    BuildBrush();
}

void TWarpMap::BuildBrush()
{
    const int s = m_size;
    m_brushMap.assign(std::size_t(s) * s, TFixedVector{});
    m_scratch.assign(std::size_t(s) * s, TFixedVector{});
    for (int j = 0; j < s; ++j) {
        for (int i = 0; i < s; ++i) {
            const double x = i * 2.0 / (s - 1) - 1.0;
            const double y = j * 2.0 / (s - 1) - 1.0;
            const double w = m_brush.Weight(x, y);
            TFixedVector &cell = m_brushMap[std::size_t(j) * s + i];
            if (m_tool == TWarpTool::Warp) {
                // Warp cells hold the bare weight, which ApplyBrush multiplies by the pointer's
                // movement. The other tools store a finished offset in pixels.
                cell = {toFixed(w), toFixed(w)};
                continue;
            }
            double r = std::sqrt(x * x + y * y);
            double a = std::atan2(y, x);
            switch (m_tool) {
            case TWarpTool::Zoom:
                // Pulls the lookup towards the centre, which magnifies: r = 0.5 becomes 0.5 - 0.6
                // * 0.1 = 0.44.
                r = r - (1.0 - (1.0 - r) * 0.8) * 0.1;
                break;
            case TWarpTool::TwirlRight:
                a -= 0.2;
                break;
            case TWarpTool::TwirlLeft:
                a += 0.2;
                break;
            case TWarpTool::Warp:
                break;
            }
            const double xs = std::cos(a) * r;
            const double ys = std::sin(a) * r;
            cell = {toFixed(w * ((xs + 1.0) * (s - 1) * 0.5 - i)), toFixed(w * ((ys + 1.0) * (s - 1) * 0.5 - j))};
        }
    }
}

void TWarpMap::BeginStroke(QPoint p)
{
    m_brushPos = p;
    // Without this the new stroke's first step would still drift with the end of the one before.
    m_carry = {};
}

TFixedVector TWarpMap::Displacement(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return {};
    return m_map[std::size_t(y) * m_width + x];
}

TFixedVector TWarpMap::BrushCell(int i, int j) const
{
    if (i < 0 || j < 0 || i >= m_size || j >= m_size)
        return {};
    return m_brushMap[std::size_t(j) * m_size + i];
}

TFixedVector TWarpMap::SampleMap(std::int32_t fx, std::int32_t fy) const
{
    // Beyond the map nothing is displaced.
    const int x0 = fx >> 16;
    const int y0 = fy >> 16;
    // Shift and mask also work left of zero: -0.25 is -16384, giving cell -1 and fraction 49152,
    // or 0.75.
    const std::int64_t ax = fx & 0xffff;
    const std::int64_t ay = fy & 0xffff;
    const TFixedVector a = Displacement(x0, y0);
    const TFixedVector b = Displacement(x0 + 1, y0);
    const TFixedVector c = Displacement(x0, y0 + 1);
    const TFixedVector d = Displacement(x0 + 1, y0 + 1);
    auto lerp2 = [&](std::int64_t va, std::int64_t vb, std::int64_t vc, std::int64_t vd) {
        const std::int64_t top = va * (FixedOne - ax) + vb * ax;
        const std::int64_t bottom = vc * (FixedOne - ax) + vd * ax;
        const std::int64_t v = top * (FixedOne - ay) + bottom * ay;
        return static_cast<std::int32_t>((v + (std::int64_t(1) << 31)) >> 32);
    };
    return {lerp2(a.X, b.X, c.X, d.X), lerp2(a.Y, b.Y, c.Y, d.Y)};
}

QRgb TWarpMap::SampleSource(std::int64_t fx, std::int64_t fy) const
{
    const std::int64_t x0 = fx >> 16;
    const std::int64_t y0 = fy >> 16;
    auto pixel = [&](std::int64_t x, std::int64_t y) -> QRgb {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height)
            return 0;
        return reinterpret_cast<const QRgb *>(m_source.constScanLine(int(y)))[x];
    };
    const auto ax = std::uint32_t(fx & 0xffff);
    const auto ay = std::uint32_t(fy & 0xffff);
    const QRgb top = mix(pixel(x0, y0), pixel(x0 + 1, y0), ax);
    if (ay == 0)
        return top;
    const QRgb bottom = mix(pixel(x0, y0 + 1), pixel(x0 + 1, y0 + 1), ax);
    return mix(top, bottom, ay);
}

void TWarpMap::Render(const QRect &area)
{
    const QRect clipped = area & QRect(0, 0, m_width, m_height);
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(m_result.scanLine(y));
        const TFixedVector *row = &m_map[std::size_t(y) * m_width];
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            const TFixedVector v = row[x];
            line[x] = SampleSource((std::int64_t(x) << 16) + v.X, (std::int64_t(y) << 16) + v.Y);
        }
    }
}

QRect TWarpMap::ApplyBrush(QPoint p)
{
    const int s = m_size;
    // The brush may hang over the picture's edges; with p.x at -10 the first usable column is 10.
    // A brush wholly outside leaves the loops empty.
    const int i0 = std::max(0, -p.x());
    const int j0 = std::max(0, -p.y());
    const int i1 = std::min(s, m_width - p.x());
    const int j1 = std::min(s, m_height - p.y());

    std::int32_t mx = FixedOne;
    std::int32_t my = FixedOne;
    if (m_tool == TWarpTool::Warp) {
        // Half the movement, smoothed with the movement before it.
        mx = static_cast<std::int32_t>(std::nearbyint(((std::int64_t(m_brushPos.x() - p.x()) * FixedOne) + m_carry.X) / 2.0));
        my = static_cast<std::int32_t>(std::nearbyint(((std::int64_t(m_brushPos.y() - p.y()) * FixedOne) + m_carry.Y) / 2.0));
        // Steps of 8 pixels to the right give an mx of -4, then -6, then -7 pixels, so the push
        // eases in towards the full movement.
        m_carry = {mx, my};
    }

    for (int j = j0; j < j1; ++j) {
        for (int i = i0; i < i1; ++i) {
            TFixedVector v = m_brushMap[std::size_t(j) * s + i];
            v.X = fixedMul(v.X, mx);
            v.Y = fixedMul(v.Y, my);
            // Reads the old displacement at the spot the brush offset points to and adds the
            // offset, which chains the new move onto earlier ones.
            const TFixedVector sample = SampleMap(((p.x() + i) << 16) + v.X, ((p.y() + j) << 16) + v.Y);
            m_scratch[std::size_t(j) * s + i] = {sample.X + v.X, sample.Y + v.Y};
        }
    }
    // Copied back after the whole brush is computed, since SampleMap reads neighbouring cells and
    // must see the old values.
    for (int j = j0; j < j1; ++j)
        for (int i = i0; i < i1; ++i)
            m_map[std::size_t(p.y() + j) * m_width + (p.x() + i)] = m_scratch[std::size_t(j) * s + i];

    const QRect changed = QRect(p, QSize(s, s)) & QRect(0, 0, m_width, m_height);
    Render(changed);
    m_brushPos = p;
    return changed;
}

void TWarpMap::Reset()
{
    std::fill(m_map.begin(), m_map.end(), TFixedVector{});
    m_result = m_source.copy();
}
