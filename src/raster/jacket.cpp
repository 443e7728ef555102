/*
 * Draws a paper jacket from point tables in millimetres. The tables become a closed path and an
 * open line at a given scale, and DrawJacket fills and strokes them at any width. The preview and
 * the printed page differ only in how they set up the painter before calling it: both scale it to
 * millimetres and shift the origin, and the preview then adds a frame in plain pixels. Painter
 * state is saved and restored around each drawing, so callers get theirs back.
 */
#include "jacket.h"

#include "kvglobal.h"

#include <QBrush>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <array>

namespace {

// Point 0, then three points (two control points and the end) for each of the
// eleven segments; the figure closes back to point 0 with a straight line.
constexpr std::array<QPointF, 34> Outer{{
    {0.0, 92.05},     {1.2, 110.8},     {1.96, 143.26},   {9.52, 162.05},   {19.04, 184.88},
    {30.4, 220.0},    {100.0, 220.0},   {169.6, 220.0},   {180.96, 184.88}, {190.48, 162.05},
    {198.04, 143.26}, {198.8, 110.8},   {200.0, 92.05},   {201.16, 49.61},  {190.58, 30.92},
    {157.06, 0.0},    {157.06, 0.0},    {129.9, 46.09},   {129.9, 46.09},   {145.42, 62.31},
    {147.01, 76.78},  {147.0, 80.0},    {147.85, 92.73},  {148.75, 114.95}, {139.08, 125.99},
    {123.96, 140.96}, {105.25, 140.0},  {100.0, 140.0},   {94.75, 140.0},   {76.04, 140.96},
    {60.92, 125.99},  {51.25, 114.95},  {52.15, 92.73},   {53.0, 80.0},
}};

// The hole for the robot's head: three segments.
constexpr std::array<QPointF, 10> Inner{{
    {100.0, 153.0}, {47.2, 153.0},   {65.2, 184.0},   {78.07, 184.0}, {90.95, 184.0},
    {109.05, 184.0}, {121.93, 184.0}, {134.8, 184.0}, {152.8, 153.0}, {100.0, 153.0},
}};

// Begins at the outer figure's first point and ends at its last, so it meets the outline at both
// ends of the straight closing edge.
constexpr std::array<QPointF, 5> Extra{{
    {0.0, 92.05}, {2.0, 64.5}, {9.4, 44.0}, {55.0, 64.0}, {53.0, 80.0},
}};

// The table must hold 3k + 1 points: 34 make eleven segments and 10 make three. Points left over
// after the last full group of three would be ignored.
template<std::size_t N>
void addBeziers(QPainterPath &path, const std::array<QPointF, N> &points, double scale)
{
    path.moveTo(points[0] * scale);
    for (std::size_t i = 1; i + 2 < N; i += 3)
        path.cubicTo(points[i] * scale, points[i + 1] * scale, points[i + 2] * scale);
    path.closeSubpath();
}

} // namespace

QPainterPath JacketPath(double scale)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    addBeziers(path, Outer, scale);
    addBeziers(path, Inner, scale);
    return path;
}

QPolygonF JacketExtraLine(double scale)
{
    QPolygonF line;
    for (const QPointF &p : Extra)
        line << p * scale;
    return line;
}

void DrawJacket(QPainter &painter, double width, const TJacketDesign &design)
{
    // Canvas units per millimetre; the path, the pen and the offset all use it, so the design
    // looks the same at any width.
    const double p = width / JacketWidthMM;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    QBrush brush(Qt::NoBrush);
    // Without a drawing the brush stays empty and only the outline appears.
    if (!design.Drawing.isNull() && design.Drawing.width() > 0) {
        const int repeat = std::clamp(design.Repeat, JacketRepeatMin, JacketRepeatMax);
        // Sized so that `repeat` tiles span the width: at width 200 with 6 repeats, a drawing 256
        // pixels wide is scaled by about 0.13 and each tile is about 33.3 wide. The height uses
        // the same factor, keeping the drawing's proportions.
        const double s = width / (double(repeat) * design.Drawing.width());
        brush = QBrush(design.Drawing);
        // The brush's own transform applies before the painter's: the tiles
        // start at the jacket's corner, moved down by the offset.
        brush.setTransform(QTransform::fromTranslate(0, design.YOffset * p).scale(s, s));
    }
    QPen pen(Qt::black, JacketPenWidth * p);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);

    painter.setPen(pen);
    painter.setBrush(brush);
    painter.drawPath(JacketPath(p));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(JacketExtraLine(p));
    painter.restore();
}

void DrawJacketPreview(QPainter &painter, QSize pixels, double dotsPerInch, const TJacketDesign &design)
{
    if (pixels.isEmpty() || dotsPerInch <= 0)
        return;
    // There are 25.4 millimetres to the inch, so 756 pixels at 96 dots per inch count as about 200
    // mm.
    const double dotsPerMM = dotsPerInch / 25.4;
    const double width = pixels.width() / dotsPerMM;
    const double height = pixels.height() / dotsPerMM;
    const int m = roundHalfEven(width * 0.016);

    painter.save();
    painter.scale(dotsPerMM, dotsPerMM);
    painter.save();
    painter.translate(m, (height - width * 1.1) / 2.0);
    DrawJacket(painter, width - 2 * m, design);
    painter.restore();
    painter.restore();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(127, 127, 127));
    painter.setBrush(Qt::NoBrush);
    // An outline one pixel wide covers one pixel more than its rectangle each way, so the
    // rectangle is cut by 1 to keep the right and bottom edges on the picture.
    painter.drawRect(QRect(QPoint(0, 0), pixels).adjusted(0, 0, -1, -1));
    painter.restore();
}

void DrawJacketPage(QPainter &painter, double dotsPerMM, QSizeF printableMM, const TJacketDesign &design)
{
    painter.save();
    painter.scale(dotsPerMM, dotsPerMM);
    // A printable height of 297 mm moves the jacket down 38.5 mm; below 220 mm the shift turns
    // negative and top and bottom lose equal amounts.
    painter.translate(0, (printableMM.height() - JacketHeightMM) / 2.0);
    DrawJacket(painter, JacketWidthMM, design);
    painter.restore();
}
