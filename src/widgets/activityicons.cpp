/*
 * Paints the activity dialogs' button pictures from shapes instead of loading image files.
 * ActivityIcon passes draw() to MakeDrawnIcon, and draw() picks the shape by name. Coordinates are
 * fractions of the side `s`, so one description serves every size.
 */
#include "activityicons.h"

#include "drawnicon.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// A round arrow turning clockwise (or the other way when mirrored).
QPainterPath turnArrow(qreal s, bool clockwise)
{
    QPainterPath arc;
    const QRectF round(s * 0.2, s * 0.22, s * 0.6, s * 0.6);
    // Qt counts angles counter-clockwise from three o'clock. The arc starts at 200 degrees, on the
    // left just below the middle, and sweeps 250 degrees clockwise over the top to -50, at the
    // lower right.
    arc.arcMoveTo(round, 200);
    arc.arcTo(round, 200, -250);
    QPainterPath shape = ThickLine(arc, s * 0.13);
    // Taken from the thin arc, whose current position is its end; the head is placed around that
    // point.
    const QPointF end = arc.currentPosition();
    QPainterPath head;
    head.moveTo(end + QPointF(-s * 0.16, -s * 0.08));
    head.lineTo(end + QPointF(s * 0.14, -s * 0.1));
    head.lineTo(end + QPointF(-s * 0.02, s * 0.18));
    head.closeSubpath();
    // Joined into one outline, so that the pen draws no line between arc and head.
    shape = shape.united(head);
    if (!clockwise) {
        // Maps x to s - x, so 0.2 s becomes 0.8 s. With the scaling alone the arrow would land at
        // negative x, outside the picture.
        QTransform mirror;
        mirror.translate(s, 0);
        mirror.scale(-1, 1);
        shape = mirror.map(shape);
    }
    return shape;
}

// Paints into a square of side `s`. A name that matches no branch paints nothing and raises no
// error.
void draw(QPainter &p, const QString &name, const qreal s)
{
    const QColor dark(60, 60, 60);
    // The outline is a twentieth of the side but at least 1 pixel: 1.6 at 32 pixels, 1 at 16.
    p.setPen(QPen(dark, qMax(1.0, s / 20.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (name == QLatin1String("apply")) {
        p.setBrush(QColor(40, 160, 60));
        p.drawPath(ThickLine(Polyline(s, {{0.18, 0.52}, {0.42, 0.76}, {0.84, 0.24}}, false), s * 0.16));
    } else if (name == QLatin1String("cancel")) {
        p.setBrush(QColor(215, 50, 50));
        p.drawPath(ThickLine(Cross(s, 0.25), s * 0.16));
    } else if (name == QLatin1String("type")) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(s * 0.14, s * 0.12, s * 0.72, s * 0.76));
        p.setBrush(QColor(60, 130, 230));
        // The bars start at 0.24, 0.44 and 0.64; the last ends at 0.74, inside the page's lower
        // edge at 0.88.
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(s * 0.26, s * (0.24 + i * 0.2), s * 0.48, s * 0.1));
    } else if (name == QLatin1String("sum")) {
        const QPainterPath sigma
            = Polyline(s, {{0.78, 0.2}, {0.24, 0.2}, {0.54, 0.5}, {0.24, 0.8}, {0.78, 0.8}}, false);
        p.setBrush(QColor(230, 150, 30));
        p.drawPath(ThickLine(sigma, s * 0.13));
    } else if (name == QLatin1String("rotate-cw") || name == QLatin1String("rotate-acw")) {
        p.setBrush(QColor(60, 130, 230));
        p.drawPath(turnArrow(s, name == QLatin1String("rotate-cw")));
    } else if (name == QLatin1String("sound")) {
        p.setBrush(QColor(120, 80, 200));
        p.drawPath(Polyline(s, {{0.12, 0.38}, {0.3, 0.38}, {0.52, 0.16}, {0.52, 0.84}, {0.3, 0.62}, {0.12, 0.62}}));
        p.setBrush(Qt::NoBrush);
        // drawArc uses only the pen, so the waves need a pen in the loudspeaker's colour.
        p.setPen(QPen(QColor(120, 80, 200), qMax(1.5, s / 12.0), Qt::SolidLine, Qt::RoundCap));
        // drawArc counts in sixteenths of a degree. From -50 over a span of 100 degrees, both
        // waves bulge to the right, away from the loudspeaker.
        p.drawArc(QRectF(s * 0.42, s * 0.3, s * 0.3, s * 0.4), -50 * 16, 100 * 16);
        p.drawArc(QRectF(s * 0.4, s * 0.16, s * 0.48, s * 0.68), -50 * 16, 100 * 16);
    } else if (name == QLatin1String("help")) {
        p.setBrush(QColor(60, 130, 230));
        p.drawEllipse(QRectF(s * 0.1, s * 0.1, s * 0.8, s * 0.8));
        QFont f(QStringLiteral("Arial"));
        f.setBold(true);
        // Keeps the size above zero, which setPixelSize requires, however small the icon.
        f.setPixelSize(qMax(6, int(s * 0.6)));
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, QStringLiteral("?"));
    } else if (name == QLatin1String("up") || name == QLatin1String("down")) {
        QPainterPath a = Polyline(
            s, {{0.5, 0.14}, {0.86, 0.52}, {0.64, 0.52}, {0.64, 0.86}, {0.36, 0.86}, {0.36, 0.52}, {0.14, 0.52}});
        if (name == QLatin1String("down")) {
            // Maps y to s - y, which moves the tip from 0.14 s to 0.86 s, so both arrows share one
            // set of points.
            QTransform flip;
            flip.translate(0, s);
            flip.scale(1, -1);
            a = flip.map(a);
        }
        p.setBrush(QColor(40, 150, 60));
        p.drawPath(a);
    }
}

} // namespace

QIcon ActivityIcon(const QString &name)
{
    // At most 32 pixels: a bigger button keeps the picture at that size in its middle.
    return MakeDrawnIcon(draw, name, 32);
}
