/*
 * Turns a square's mark into filled outlines and paints them, and separately paints a square's
 * number. SquareMarkOutlines picks the shape from Marker alone (Selected and Task are not read)
 * and returns polygons; DrawSquareMark joins them into one even-odd path, so a second polygon
 * inside the first becomes a hole. The tick comes from cubic curves in unit coordinates, scaled
 * and moved to the square's centre.
 */
#include "squaremarks.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A cubic Bezier segment from p0 to p3 with p1 and p2 as control points; samples must be at least
// 2, since the sampling step divides by samples - 1.
struct TCubic
{
    QPointF p0, p1, p2, p3;
    int samples;
};

// The tick's four segments in unit coordinates, v downwards.
const TCubic TickSegments[4] = {
    {{-0.407, 0.067}, {-0.323, 0.19}, {-0.265, 0.26}, {-0.192, 0.465}, 6},
    {{-0.192, 0.465}, {0.047, 0.053}, {0.128, -0.042}, {0.465, -0.38}, 11},
    {{0.465, -0.38}, {0.143, -0.122}, {0.047, -0.028}, {-0.18, 0.283}, 11},
    {{-0.18, 0.283}, {-0.255, 0.197}, {-0.285, 0.133}, {-0.407, 0.067}, 6},
};

QPointF cubicAt(const TCubic &c, double t)
{
    const double s = 1.0 - t;
    return s * s * s * c.p0 + 3 * s * s * t * c.p1 + 3 * s * t * t * c.p2 + t * t * t * c.p3;
}

QPolygonF regularPolygon(QPointF centre, double radius, int points)
{
    QPolygonF poly;
    for (int k = 0; k < points; ++k) {
        const double a = k * 2.0 * std::numbers::pi / points;
        poly << centre + QPointF(radius * std::cos(a), radius * std::sin(a));
    }
    return poly;
}

QPolygonF rectPolygon(double l, double t, double r, double b)
{
    return QPolygonF({QPointF(l, t), QPointF(r, t), QPointF(r, b), QPointF(l, b)});
}

} // namespace

QPolygonF TickOutlineUnit()
{
    QPolygonF poly;
    for (const TCubic &c : TickSegments) {
        // Both ends of a segment are sampled, so the point where two segments meet appears twice
        // in a row, which adds no area to the fill.
        for (int i = 0; i < c.samples; ++i)
            poly << cubicAt(c, double(i) / (c.samples - 1));
    }
    return poly;
}

std::vector<QPolygonF> SquareMarkOutlines(const SquareMarkInfo &info)
{
    double l = info.Left + 2, t = info.Top + 2, r = info.Right - 2, b = info.Bottom - 2;
    double w = r - l;
    // A square from 0 to 100 becomes 2 to 98, so w is 96 and the frame is lround(4.8) = 5 pixels
    // thick.
    const double f = std::lround(0.05 * w);
    switch (info.Marker) {
    case 1:
        return {rectPolygon(l, t, r, b), rectPolygon(l + f, t + f, r - f, b - f)};
    case 2: {
        // The ring fits the shorter side, so it stays inside a cell that is
        // not square (the home-square editor cuts pictures into such cells);
        // in a square cell both sides are W.
        const double d = std::min(w, b - t);
        const double g = std::lround(0.05 * d);
        const QPointF centre((l + r) / 2.0, (t + b) / 2.0);
        return {regularPolygon(centre, d / 2.0, 30), regularPolygon(centre, (d - 2 * g) / 2.0, 30)};
    }
    case 3: {
        l += 30;
        t += 30;
        r -= 30;
        b -= 30;
        w = r - l;
        const double m = std::lround(0.05 * w);
        const double cx = (l + r) / 2.0, cy = (t + b) / 2.0;
        // Twelve corners in one loop: two at the end of each arm and one in each notch, m pixels
        // from the centre.
        return {QPolygonF({QPointF(l + m, t), QPointF(l, t + m), QPointF(cx - m, cy),
                           QPointF(l, b - m), QPointF(l + m, b), QPointF(cx, cy + m),
                           QPointF(r - m, b), QPointF(r, b - m), QPointF(cx + m, cy),
                           QPointF(r, t + m), QPointF(r - m, t), QPointF(cx, cy - m)})};
    }
    case 4: {
        l += 20;
        t += 20;
        r -= 20;
        b -= 20;
        // Scaled by the shorter side for the same reason as the ring.
        w = std::min(r - l, b - t);
        const double cx = (l + r) / 2.0, cy = (t + b) / 2.0;
        // Unit coordinates stay within half a unit of zero, so scaling by w keeps the tick inside
        // the shorter side.
        QPolygonF poly = TickOutlineUnit();
        for (QPointF &p : poly)
            p = QPointF(cx + w * p.x(), cy + w * p.y());
        return {poly};
    }
    default:
        return {};
    }
}

void DrawSquareMark(QImage &bitmap, const SquareMarkInfo &info)
{
    const std::vector<QPolygonF> outlines = SquareMarkOutlines(info);
    if (outlines.empty() || bitmap.isNull())
        return;
    QPainterPath path;
    // Both outlines of a frame or ring run the same way round, so a winding fill would cover the
    // hole.
    path.setFillRule(Qt::OddEvenFill);
    for (const QPolygonF &poly : outlines) {
        path.addPolygon(poly);
        path.closeSubpath();
    }
    QPainter painter(&bitmap);
    // The frame is drawn with hard edges so that it lines up with the pixels.
    painter.setRenderHint(QPainter::Antialiasing, info.Marker != 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colorFromRgb24(info.Color));
    painter.drawPath(path);
}

void DrawSquareValue(QImage &bitmap, const QRect &square, qint32 value, int pixelSize)
{
    QPainter p(&bitmap);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(std::max(6, pixelSize));
    p.setFont(f);
    const QFontMetrics metrics(f);
    const QString text = QString::number(value);
    // A pixelSize of 20 gives a margin of 4; the patch is then 8 pixels wider than the text.
    const int margin = std::max(2, pixelSize / 5);
    const QRect box(square.left() + margin, square.top() + margin, metrics.horizontalAdvance(text) + 2 * margin,
                    metrics.height() + margin / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawRoundedRect(box, margin, margin);
    p.setPen(Qt::black);
    p.drawText(box, Qt::AlignCenter, text);
}
