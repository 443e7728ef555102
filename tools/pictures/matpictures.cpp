/*
 * Paints the mats, command buttons, result banners, logo, splash and robot shell pictures with
 * QPainter and returns them as images. A mat starts as a canvas of whole squares, gets its
 * background first and then its drawings, which are placed by turning a column and row into a
 * rectangle and shrinking it. Later strokes cover earlier ones, so the order of calls decides what
 * is in front. The drawing helpers change the painter's pen and brush and do not put them back, so
 * code that draws after one has to set its own. Scattered details come from random generators with
 * fixed seeds, which keeps them the same from run to run.
 */
#include "matpictures.h"

#include "paint.h"

#include <QPainterPath>
#include <QRandomGenerator>
#include <cmath>

namespace {

// Takes the column first and then the row, both counted from 0 with row 0 at the top. For example
// cell(1, 3) starts one square in from the left and three squares down.
QRectF cell(int c, int r)
{
    return QRectF(c * SQ, r * SQ, SQ, SQ);
}

// Cuts the fraction f off each of the four sides, measured against that side's own direction. With
// f = 0.1 the result keeps 80% of the width and height; at 0.5 nothing is left, and above that the
// size turns negative.
QRectF inset(const QRectF &r, double f)
{
    return r.adjusted(r.width() * f, r.height() * f, -r.width() * f, -r.height() * f);
}

// The width is in painter units and does not follow the size of the drawing, so a small figure
// gets a relatively heavier line. Round joins keep the sharp tips of stars and triangles from
// growing long spikes.
QPen outline(double w = 4)
{
    return QPen(QColor(40, 40, 40), w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Render hints belong to the painter and not to the image, so each new painter needs this call
// before it draws.
void begin(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// Walks round the centre in 2 * n equal steps, putting even points on the outer radius ro and odd
// ones on the inner radius ri. With n = 5 the step is 36 degrees, so the points fall at -90, -54,
// -18 and so on. The y axis grows downwards, which makes -90 straight up; a rot of 90 turns the
// first tip down instead.
QPolygonF starPoly(QPointF c, double ro, double ri, int n = 5, double rot = -90)
{
    QPolygonF poly;
    for (int i = 0; i < 2 * n; ++i) {
        const double a = (rot + i * 180.0 / n) * M_PI / 180;
        const double r = (i % 2) ? ri : ro;
        poly << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    return poly;
}

// Here r is the distance from the centre to the tips; half of the outline's 4 pixels lies outside
// it.
void star(QPainter &p, QPointF c, double r, QColor col)
{
    p.setPen(outline(4));
    p.setBrush(col);
    p.drawPolygon(starPoly(c, r, r * 0.45));
}

// Starts at the bottom tip, climbs the left side to the notch a quarter of the way down, then
// returns along a mirrored curve on the right. Two control points lie outside r, but the curve
// does not follow them that far: half way up the left side it is at about 0.11 of the width, still
// inside the rectangle.
QPainterPath heartPath(QRectF r)
{
    QPainterPath h;
    const double x = r.left(), y = r.top(), w = r.width(), hh = r.height();
    h.moveTo(x + w / 2, y + hh * 0.95);
    h.cubicTo(x - w * 0.1, y + hh * 0.55, x + w * 0.05, y - hh * 0.05, x + w / 2, y + hh * 0.25);
    h.cubicTo(x + w * 0.95, y - hh * 0.05, x + w * 1.1, y + hh * 0.55, x + w / 2, y + hh * 0.95);
    return h;
}

void heart(QPainter &p, QRectF r, QColor col)
{
    p.setPen(outline(4));
    p.setBrush(col);
    p.drawPath(heartPath(r));
}

// The trunk goes first and runs from 50% to 95% of the height. The crown then covers 5% to 65%, so
// it hides the trunk's upper end and the two join without a gap.
void roundTree(QPainter &p, QRectF r, QColor leaf = QColor(60, 170, 70))
{
    p.setPen(outline(3));
    p.setBrush(QColor(140, 90, 50));
    p.drawRect(QRectF(r.center().x() - r.width() * 0.07, r.top() + r.height() * 0.5, r.width() * 0.14, r.height() * 0.45));
    p.setBrush(leaf);
    p.drawEllipse(QRectF(r.left() + r.width() * 0.15, r.top() + r.height() * 0.05, r.width() * 0.7, r.height() * 0.6));
}

// Draws the trunk, then the leaves over its upper end, then the two nuts on top of both. The nuts
// have a fixed radius and offset in pixels, while the rest grows with r.
void palm(QPainter &p, QRectF r)
{
    p.setPen(outline(3));
    p.setBrush(QColor(160, 110, 60));
    QPainterPath trunk;
    const double cx = r.center().x();
    trunk.moveTo(cx - r.width() * 0.1, r.bottom());
    trunk.quadTo(cx - r.width() * 0.05, r.center().y(), cx + r.width() * 0.02, r.top() + r.height() * 0.3);
    trunk.lineTo(cx + r.width() * 0.1, r.top() + r.height() * 0.3);
    trunk.quadTo(cx + r.width() * 0.05, r.center().y(), cx + r.width() * 0.05, r.bottom());
    trunk.closeSubpath();
    p.drawPath(trunk);
    p.setBrush(QColor(40, 160, 60));
    const QPointF top(cx + r.width() * 0.06, r.top() + r.height() * 0.3);
    // The five leaves point at -170, -130, -90, -50 and -10 degrees, a fan across the upper half
    // because negative angles go up. The extra 0.08 of the height added to each tip makes the
    // leaves droop.
    for (int i = 0; i < 5; ++i) {
        const double a = (-170 + i * 40) * M_PI / 180;
        QPainterPath leaf;
        const QPointF tip = top + QPointF(std::cos(a) * r.width() * 0.45, std::sin(a) * r.height() * 0.3 + r.height() * 0.08);
        const QPointF mid = (top + tip) / 2;
        // This is the line from top to tip turned by 90 degrees and cut to a quarter of its
        // length. A quadratic curve goes only half way to its control point, so one edge of the
        // leaf bows out by an eighth of its length. The other edge bows a fifth as much to the
        // opposite side, which gives the leaf its thickness.
        const QPointF n(-(tip - top).y() * 0.25, (tip - top).x() * 0.25);
        leaf.moveTo(top);
        leaf.quadTo(mid + n, tip);
        leaf.quadTo(mid - n * 0.2, top);
        p.drawPath(leaf);
    }
    p.setBrush(QColor(120, 80, 40));
    p.drawEllipse(top + QPointF(-8, 6), 7, 7);
    p.drawEllipse(top + QPointF(6, 8), 7, 7);
}

// The colour col matters only for a plain flag; with chequered set it is ignored and the cloth
// becomes 4 by 3 black and white tiles, starting with black at the top left.
void flag(QPainter &p, QRectF r, QColor col, bool chequered)
{
    p.setPen(outline(4));
    const double px = r.left() + r.width() * 0.25;
    p.drawLine(QPointF(px, r.top() + r.height() * 0.08), QPointF(px, r.bottom() - r.height() * 0.05));
    QRectF f(px, r.top() + r.height() * 0.1, r.width() * 0.55, r.height() * 0.38);
    if (chequered) {
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                p.fillRect(QRectF(f.left() + x * f.width() / 4, f.top() + y * f.height() / 3, f.width() / 4, f.height() / 3),
                           (x + y) % 2 ? Qt::white : QColor(20, 20, 20));
        // The frame is drawn after the tiles and without a brush: with one, the rectangle would
        // paint over the pattern.
        p.setBrush(Qt::NoBrush);
        p.drawRect(f);
    } else {
        p.setBrush(col);
        p.drawRect(f);
    }
}

void trophy(QPainter &p, QRectF r)
{
    const QColor gold(250, 200, 30);
    p.setPen(outline(4));
    p.setBrush(gold);
    const double cx = r.center().x();
    QPainterPath cup;
    cup.moveTo(r.left() + r.width() * 0.25, r.top() + r.height() * 0.12);
    cup.lineTo(r.right() - r.width() * 0.25, r.top() + r.height() * 0.12);
    cup.quadTo(r.right() - r.width() * 0.25, r.top() + r.height() * 0.55, cx, r.top() + r.height() * 0.58);
    cup.quadTo(r.left() + r.width() * 0.25, r.top() + r.height() * 0.55, r.left() + r.width() * 0.25, r.top() + r.height() * 0.12);
    p.drawPath(cup);
    p.setBrush(Qt::NoBrush);
    // Qt measures arcs in sixteenths of a degree, anticlockwise from three o'clock. Starting at 90
    // and sweeping 180 gives the left half of the ellipse; the next line starts at -90 and gives
    // the right half, so the handles curve away from the cup.
    p.drawArc(QRectF(r.left() + r.width() * 0.1, r.top() + r.height() * 0.15, r.width() * 0.25, r.height() * 0.25), 90 * 16, 180 * 16);
    p.drawArc(QRectF(r.right() - r.width() * 0.35, r.top() + r.height() * 0.15, r.width() * 0.25, r.height() * 0.25), -90 * 16, 180 * 16);
    p.setBrush(gold);
    p.drawRect(QRectF(cx - r.width() * 0.05, r.top() + r.height() * 0.58, r.width() * 0.1, r.height() * 0.18));
    p.drawRect(QRectF(cx - r.width() * 0.2, r.top() + r.height() * 0.76, r.width() * 0.4, r.height() * 0.12));
}

void cone(QPainter &p, QRectF r)
{
    p.setPen(outline(3));
    p.setBrush(QColor(255, 120, 20));
    QPolygonF c({QPointF(r.center().x(), r.top() + r.height() * 0.1), QPointF(r.right() - r.width() * 0.25, r.bottom() - r.height() * 0.15),
                 QPointF(r.left() + r.width() * 0.25, r.bottom() - r.height() * 0.15)});
    p.drawPolygon(c);
    // The band is a plain rectangle on sloping sides. Between its top and bottom edge the cone's
    // half width grows from about 0.117 to 0.15 of r's width, so 0.13 lies between the two. The
    // dark base follows last and covers the cone's lower edge.
    p.fillRect(QRectF(r.center().x() - r.width() * 0.13, r.top() + r.height() * 0.45, r.width() * 0.26, r.height() * 0.1), Qt::white);
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(r.left() + r.width() * 0.15, r.bottom() - r.height() * 0.17, r.width() * 0.7, r.height() * 0.08));
}

void label(QPainter &p, QRectF r, const QString &text, QColor col = QColor(30, 30, 30))
{
    drawFittedText(p, r, text, col, r.height() * 0.8);
}

void hut(QPainter &p, QRectF r)
{
    p.setPen(outline(3));
    p.setBrush(QColor(200, 150, 90));
    p.drawRect(QRectF(r.left() + r.width() * 0.22, r.top() + r.height() * 0.45, r.width() * 0.56, r.height() * 0.42));
    p.setBrush(QColor(230, 190, 80));
    p.drawPolygon(QPolygonF({QPointF(r.center().x(), r.top() + r.height() * 0.1), QPointF(r.right() - r.width() * 0.1, r.top() + r.height() * 0.5),
                             QPointF(r.left() + r.width() * 0.1, r.top() + r.height() * 0.5)}));
    p.setBrush(QColor(110, 70, 40));
    p.drawRect(QRectF(r.center().x() - r.width() * 0.08, r.top() + r.height() * 0.6, r.width() * 0.16, r.height() * 0.27));
}

// The box and lid scale with r, but the lock and the coins use fixed pixel sizes and offsets, so
// they would look out of place in a much smaller or larger rectangle.
void chest(QPainter &p, QRectF r)
{
    p.setPen(outline(3));
    p.setBrush(QColor(150, 90, 40));
    const QRectF b(r.left() + r.width() * 0.15, r.top() + r.height() * 0.45, r.width() * 0.7, r.height() * 0.38);
    p.drawRect(b);
    // The ellipse starts 0.2 down and is 0.5 high, so its middle lies at 0.45, which is exactly
    // the top of the box. Its upper half therefore sits on the box as a rounded lid of the same
    // width. Change one of these numbers and the lid lifts off or sinks in.
    p.drawChord(QRectF(b.left(), r.top() + r.height() * 0.2, b.width(), r.height() * 0.5), 0, 180 * 16);
    p.setBrush(QColor(250, 200, 30));
    p.drawRect(QRectF(b.center().x() - 8, b.top() - 6, 16, 18));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(b.left() + 20 + i * 14, b.top() - 2), 6, 6);
}

void mountain(QPainter &p, QRectF r)
{
    p.setPen(outline(3));
    p.setBrush(QColor(130, 120, 110));
    p.drawPolygon(QPolygonF({QPointF(r.left() + r.width() * 0.05, r.bottom() - r.height() * 0.12), QPointF(r.center().x(), r.top() + r.height() * 0.12),
                             QPointF(r.right() - r.width() * 0.05, r.bottom() - r.height() * 0.12)}));
    // The snow cap shares its peak with the mountain. At 0.33 down, the slope is about 0.124 of
    // the width away from the centre, so the cap's 0.13 just covers it and no rock shows beside
    // the snow.
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(r.center().x() - r.width() * 0.13, r.top() + r.height() * 0.33), QPointF(r.center().x(), r.top() + r.height() * 0.12),
                             QPointF(r.center().x() + r.width() * 0.13, r.top() + r.height() * 0.33)}));
}

void boat(QPainter &p, QRectF r)
{
    p.setPen(outline(3));
    p.setBrush(QColor(200, 60, 50));
    p.drawPolygon(QPolygonF({QPointF(r.left() + r.width() * 0.1, r.top() + r.height() * 0.62), QPointF(r.right() - r.width() * 0.1, r.top() + r.height() * 0.62),
                             QPointF(r.right() - r.width() * 0.25, r.top() + r.height() * 0.82), QPointF(r.left() + r.width() * 0.25, r.top() + r.height() * 0.82)}));
    p.drawLine(QPointF(r.center().x(), r.top() + r.height() * 0.62), QPointF(r.center().x(), r.top() + r.height() * 0.12));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(r.center().x() + 3, r.top() + r.height() * 0.14), QPointF(r.right() - r.width() * 0.18, r.top() + r.height() * 0.56),
                             QPointF(r.center().x() + 3, r.top() + r.height() * 0.56)}));
}

// The fish faces left. Its tail goes first and starts 0.18 of the width right of the centre, while
// the body reaches 0.22, so the body hides the tail's tip and the two look joined.
void fish(QPainter &p, QRectF r, QColor col)
{
    p.setPen(outline(3));
    p.setBrush(col);
    const QPointF c = r.center();
    p.drawPolygon(QPolygonF({c + QPointF(r.width() * 0.18, 0), c + QPointF(r.width() * 0.4, -r.height() * 0.18), c + QPointF(r.width() * 0.4, r.height() * 0.18)}));
    p.drawEllipse(c + QPointF(-r.width() * 0.06, 0), r.width() * 0.28, r.height() * 0.18);
    p.setBrush(Qt::white);
    p.drawEllipse(c + QPointF(-r.width() * 0.2, -r.height() * 0.04), 6, 6);
    p.setBrush(Qt::black);
    p.drawEllipse(c + QPointF(-r.width() * 0.21, -r.height() * 0.04), 2.5, 2.5);
}

// Draws a fan-shaped sea shell for the island; it has nothing to do with the robot's shell
// pictures that shellPicture makes.
void shell(QPainter &p, QRectF r)
{
    p.setPen(outline(3));
    p.setBrush(QColor(250, 180, 170));
    const QPointF base(r.center().x(), r.bottom() - r.height() * 0.2);
    QPainterPath s;
    s.moveTo(base);
    // Since the path already stands at base, arcTo first draws a straight line to the arc's right
    // end, then sweeps over the top to the left. Closing the path adds the matching line back to
    // base, and that gives the pointed foot.
    s.arcTo(QRectF(r.left() + r.width() * 0.15, r.top() + r.height() * 0.2, r.width() * 0.7, r.height() * 0.8), 0, 180);
    s.closeSubpath();
    p.drawPath(s);
    for (int i = 1; i < 5; ++i) {
        // The four ribs lie at 36, 72, 108 and 144 degrees. Their lengths are kept shorter than
        // the distance to the arc, so they end inside the outline.
        const double a = M_PI * i / 5;
        p.drawLine(base, base + QPointF(-std::cos(a) * r.width() * 0.33, -std::sin(a) * r.height() * 0.38));
    }
}

// Builds from the ground up: rock, tower, red bands, lamp, roof. The tower's foot is at 85% of the
// height and the rock starts at 78%, so the tower stands in the rock and not on its edge.
void lighthouse(QPainter &p, QRectF r)
{
    p.setPen(outline(3));
    p.setBrush(QColor(120, 110, 100));
    p.drawEllipse(QRectF(r.left() + r.width() * 0.15, r.bottom() - r.height() * 0.22, r.width() * 0.7, r.height() * 0.2));
    QPolygonF tower({QPointF(r.center().x() - r.width() * 0.16, r.bottom() - r.height() * 0.15), QPointF(r.center().x() + r.width() * 0.16, r.bottom() - r.height() * 0.15),
                     QPointF(r.center().x() + r.width() * 0.1, r.top() + r.height() * 0.3), QPointF(r.center().x() - r.width() * 0.1, r.top() + r.height() * 0.3)});
    p.setBrush(Qt::white);
    p.drawPolygon(tower);
    // The bands are painted without a pen so that they get no dark border of their own; the
    // outline has to be set again for the lamp and the roof.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 40, 40));
    for (int i = 0; i < 2; ++i) {
        const double y = r.top() + r.height() * (0.42 + i * 0.2);
        p.drawRect(QRectF(r.center().x() - r.width() * 0.13, y, r.width() * 0.26, r.height() * 0.08));
    }
    p.setPen(outline(3));
    p.setBrush(QColor(255, 230, 80));
    p.drawRect(QRectF(r.center().x() - r.width() * 0.1, r.top() + r.height() * 0.16, r.width() * 0.2, r.height() * 0.14));
    p.setBrush(QColor(220, 40, 40));
    p.drawPolygon(QPolygonF({QPointF(r.center().x() - r.width() * 0.13, r.top() + r.height() * 0.16), QPointF(r.center().x(), r.top() + r.height() * 0.05),
                             QPointF(r.center().x() + r.width() * 0.13, r.top() + r.height() * 0.16)}));
}

// The bird faces left. The tail comes first because it starts at 0.6 of the height and the body
// reaches down to 0.72, so the body covers the join; the wing, beak and eye then go on top.
void parrot(QPainter &p, QRectF r)
{
    p.setPen(outline(3));
    p.setBrush(QColor(30, 160, 60));
    p.drawPolygon(QPolygonF({QPointF(r.center().x() - 4, r.top() + r.height() * 0.6), QPointF(r.center().x() + 10, r.top() + r.height() * 0.6),
                             QPointF(r.center().x() + 2, r.bottom() - r.height() * 0.05)}));
    p.setBrush(QColor(230, 40, 40));
    p.drawEllipse(QRectF(r.center().x() - r.width() * 0.18, r.top() + r.height() * 0.3, r.width() * 0.36, r.height() * 0.42));
    p.drawEllipse(QRectF(r.center().x() - r.width() * 0.14, r.top() + r.height() * 0.1, r.width() * 0.28, r.height() * 0.28));
    p.setBrush(QColor(40, 90, 220));
    p.drawEllipse(QRectF(r.center().x() - r.width() * 0.05, r.top() + r.height() * 0.38, r.width() * 0.2, r.height() * 0.3));
    p.setBrush(QColor(250, 200, 30));
    p.drawPolygon(QPolygonF({QPointF(r.center().x() - r.width() * 0.12, r.top() + r.height() * 0.2), QPointF(r.center().x() - r.width() * 0.3, r.top() + r.height() * 0.27),
                             QPointF(r.center().x() - r.width() * 0.12, r.top() + r.height() * 0.3)}));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(r.center().x() - r.width() * 0.03, r.top() + r.height() * 0.2), 5, 5);
}

void crab(QPainter &p, QRectF r)
{
    p.setPen(outline(3));
    p.setBrush(QColor(235, 80, 40));
    const QPointF c = r.center() + QPointF(0, r.height() * 0.08);
    // Runs once for the left side and once for the right, with s flipping the horizontal offsets.
    // The legs start 0.2 of the width from the centre, and the body painted afterwards is 0.26
    // wide on each side, so it covers their inner ends.
    for (int s : {-1, 1}) {
        for (int i = 0; i < 3; ++i)
            p.drawLine(c + QPointF(s * r.width() * 0.2, 0), c + QPointF(s * r.width() * (0.38 + i * 0.02), r.height() * (0.05 + i * 0.1)));
        p.drawEllipse(c + QPointF(s * r.width() * 0.32, -r.height() * 0.25), r.width() * 0.1, r.height() * 0.08);
    }
    p.drawEllipse(c, r.width() * 0.26, r.height() * 0.18);
    p.setBrush(Qt::white);
    p.drawEllipse(c + QPointF(-10, -r.height() * 0.18), 6, 6);
    p.drawEllipse(c + QPointF(10, -r.height() * 0.18), 6, 6);
}

void fire(QPainter &p, QRectF r)
{
    p.setPen(outline(3));
    p.setBrush(QColor(130, 80, 40));
    p.drawRect(QRectF(r.left() + r.width() * 0.2, r.bottom() - r.height() * 0.25, r.width() * 0.6, r.height() * 0.1));
    p.setBrush(QColor(255, 120, 0));
    QPainterPath f;
    // Here b is the top edge of the log just drawn, so the flame's flat bottom rests exactly on
    // the wood. The heights below are subtracted from it because up is towards smaller y.
    const double cx = r.center().x(), b = r.bottom() - r.height() * 0.25;
    f.moveTo(cx - r.width() * 0.22, b);
    f.cubicTo(cx - r.width() * 0.3, b - r.height() * 0.3, cx - r.width() * 0.05, b - r.height() * 0.35, cx, b - r.height() * 0.6);
    f.cubicTo(cx + r.width() * 0.05, b - r.height() * 0.35, cx + r.width() * 0.3, b - r.height() * 0.3, cx + r.width() * 0.22, b);
    f.closeSubpath();
    p.drawPath(f);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 40));
    p.drawEllipse(QPointF(cx, b - r.height() * 0.12), r.width() * 0.09, r.height() * 0.14);
}

// Applies its own margin of a quarter on each side, which is why islandMat hands it the whole
// square while most other drawings there get an inset one.
void xMark(QPainter &p, QRectF r)
{
    p.setPen(QPen(QColor(210, 30, 30), 14, Qt::SolidLine, Qt::RoundCap));
    const QRectF q = inset(r, 0.25);
    p.drawLine(q.topLeft(), q.bottomRight());
    p.drawLine(q.topRight(), q.bottomLeft());
}

// The rays run from 0.3 to 0.42 of the width and the disc ends at 0.24, which leaves a gap between
// them. Both sizes come from the width alone, so the sun stays round in a rectangle that is not
// square.
void sun(QPainter &p, QRectF r)
{
    const QPointF c = r.center();
    p.setPen(QPen(QColor(250, 170, 0), 7, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * r.width() * 0.3, c + QPointF(std::cos(a), std::sin(a)) * r.width() * 0.42);
    }
    p.setPen(outline(3));
    p.setBrush(QColor(255, 215, 0));
    p.drawEllipse(c, r.width() * 0.24, r.width() * 0.24);
}

// Cuts a shifted copy of the circle out of the circle itself and paints what remains. Because the
// missing part is not painted over, the background shows through, and the same crescent works on
// the pale letter mat and on the dark sky.
void moon(QPainter &p, QRectF r, QColor col = QColor(250, 235, 140))
{
    QPainterPath a, b;
    a.addEllipse(inset(r, 0.15));
    b.addEllipse(inset(r, 0.15).translated(r.width() * 0.22, -r.height() * 0.1));
    p.setPen(outline(3));
    p.setBrush(col);
    p.drawPath(a.subtracted(b));
}

QImage makeMat(int cols, int rows, QColor bg)
{
    // The size is a whole number of squares, so the last column and row given by cell end exactly
    // at the image's edge.
    return newImage(cols * SQ, rows * SQ, bg);
}

} // namespace

// ------------------------------------------------------------------ race track

QImage raceTrackMat()
{
    QImage img = makeMat(6, 4, QColor(120, 200, 90));
    QPainter p(&img);
    begin(p);
    // stripes of mown grass
    for (int i = 0; i < 12; ++i)
        p.fillRect(QRectF(i * 64, 0, 32, img.height()), QColor(130, 210, 100));
    // the track through the centres of the outer ring of squares
    const QRectF loop(SQ / 2.0, SQ / 2.0, 5 * SQ, 3 * SQ);
    // The track is one path stroked three times, from wide to narrow: white at 112, grey at 100,
    // then the dashed middle line at 5. A stroke is centred on its path, so the white shows as an
    // edge of 6 pixels on each side. In another order the wide strokes would hide the narrow ones.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 112, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawRoundedRect(loop, 40, 40);
    p.setPen(QPen(QColor(90, 90, 100), 100, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawRoundedRect(loop, 40, 40);
    QPen dash(QColor(255, 255, 255), 5, Qt::DashLine, Qt::FlatCap);
    // Dash lengths count in pen widths, so 4 and 4 with a pen of 5 mean 20 pixels of line and 20
    // of gap.
    dash.setDashPattern({4, 4});
    p.setPen(dash);
    p.drawRoundedRect(loop, 40, 40);
    // start line across the bottom straight in square (1, 3)
    {
        const QRectF q = cell(1, 3);
        // Eight tiles of 12.5 make a strip 100 high, the same as the width of the grey road, and
        // two tiles of 12 make it 24 wide. The offset of 14 puts the strip's middle 64 pixels down
        // the square, so it has to change together with the road's width or the size of a square.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 2; ++x)
                p.fillRect(QRectF(q.center().x() - 12 + x * 12, q.top() + 14 + y * 12.5, 12, 12.5), (x + y) % 2 ? Qt::white : QColor(20, 20, 20));
    }
    // infield pictures
    trophy(p, inset(cell(1, 1), 0.12));
    {
        const QRectF q = inset(cell(2, 1), 0.12);
        p.setPen(outline(3));
        p.setBrush(QColor(40, 110, 220));
        p.drawRoundedRect(QRectF(q.left() + 8, q.top() + 10, q.width() - 16, q.height() * 0.5), 8, 8);
        label(p, QRectF(q.left() + 12, q.top() + 14, q.width() - 24, q.height() * 0.42), QStringLiteral("PIT"), Qt::white);
        p.setBrush(QColor(80, 80, 80));
        p.drawRect(QRectF(q.center().x() - 4, q.top() + q.height() * 0.6, 8, q.height() * 0.38));
    }
    roundTree(p, inset(cell(3, 1), 0.1));
    flag(p, inset(cell(4, 1), 0.1), Qt::black, true);
    {
        // fuel pump
        const QRectF q = inset(cell(1, 2), 0.15);
        p.setPen(outline(3));
        p.setBrush(QColor(230, 40, 40));
        p.drawRoundedRect(QRectF(q.left() + 12, q.top() + 6, q.width() * 0.5, q.height() - 10), 6, 6);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(q.left() + 20, q.top() + 16, q.width() * 0.5 - 16, 22));
        p.setBrush(Qt::NoBrush);
        // The hose starts at the pump's right edge, which is the 12 pixel margin plus half of q's
        // width, as in the rounded rectangle above.
        p.drawPolyline(QPolygonF({QPointF(q.left() + 12 + q.width() * 0.5, q.top() + 40), QPointF(q.right() - 6, q.top() + 50), QPointF(q.right() - 6, q.bottom() - 20)}));
    }
    cone(p, inset(cell(2, 2), 0.12));
    {
        const QRectF q = inset(cell(3, 2), 0.1);
        p.setPen(outline(3));
        p.setBrush(QColor(80, 170, 240));
        p.drawEllipse(q.adjusted(0, q.height() * 0.2, 0, -q.height() * 0.1));
        p.setPen(QPen(Qt::white, 3));
        // A glint on the water: 60 degrees of arc from 30 up to 90, on the upper right of an
        // ellipse smaller than the pond.
        p.drawArc(q.adjusted(20, 40, -20, -30), 30 * 16, 60 * 16);
    }
    flag(p, inset(cell(4, 2), 0.1), QColor(40, 180, 60), false);
    return img;
}

// ------------------------------------------------------------------ island

QImage islandMat()
{
    QImage img = makeMat(5, 5, QColor(60, 150, 230));
    QPainter p(&img);
    begin(p);
    p.setPen(QPen(QColor(140, 200, 250), 4, Qt::SolidLine, Qt::RoundCap));
    // The fixed seed puts the waves in the same places on each run. Some of them fall where the
    // island will be and disappear under the sand, so the waves have to be drawn before it.
    QRandomGenerator rng(9);
    for (int i = 0; i < 30; ++i) {
        const double x = rng.bounded(640.0), y = rng.bounded(640.0);
        // Each wave is two upper half ellipses side by side. They are 24 wide but only 22 apart,
        // so their ends overlap by 2 pixels and the line does not break.
        p.drawArc(QRectF(x, y, 24, 12), 0, 180 * 16);
        p.drawArc(QRectF(x + 22, y, 24, 12), 0, 180 * 16);
    }
    // sand with a wet edge
    QPainterPath island;
    // The sand runs from 0.85 to 4.15 squares in both directions, a little more than the middle
    // three by three. The wide pale pen is centred on this edge and adds another 10 pixels outside
    // it.
    island.addRoundedRect(QRectF(SQ * 0.85, SQ * 0.85, SQ * 3.3, SQ * 3.3), 120, 120);
    p.setPen(QPen(QColor(240, 230, 190), 20));
    p.setBrush(QColor(245, 215, 130));
    p.drawPath(island);
    // grass in the middle
    p.setPen(Qt::NoPen);
    // The grass covers 1.3 to 3.7 squares, which leaves a strip of sand 0.45 of a square wide all
    // round at the straight sides. The drawings go on afterwards, one to a square.
    p.setBrush(QColor(150, 210, 100));
    p.drawRoundedRect(QRectF(SQ * 1.3, SQ * 1.3, SQ * 2.4, SQ * 2.4), 90, 90);
    palm(p, inset(cell(1, 1), 0.08));
    mountain(p, inset(cell(2, 1), 0.06));
    hut(p, inset(cell(3, 1), 0.08));
    shell(p, inset(cell(1, 2), 0.12));
    chest(p, inset(cell(2, 2), 0.08));
    parrot(p, inset(cell(3, 2), 0.08));
    xMark(p, cell(1, 3));
    fire(p, inset(cell(2, 3), 0.08));
    crab(p, inset(cell(3, 3), 0.1));
    boat(p, inset(cell(4, 0), 0.08));
    fish(p, inset(cell(0, 4), 0.1), QColor(255, 150, 30));
    lighthouse(p, inset(cell(0, 0), 0.05));
    fish(p, inset(cell(4, 4), 0.1), QColor(250, 90, 160));
    return img;
}

// ------------------------------------------------------------------ shapes

namespace {

// The enum is unscoped, so its names can be used directly in the rest of this file. Star and Heart
// differ from the functions star and heart only in their first letter.
enum ShapeKind { Circle, Square, Triangle, Star, Heart, Diamond, Oval, Rectangle };

// Draws one shape centred in r with a margin of 14% on each side. The outline is centred on the
// shape's edge, so half of its 5 pixels goes into that margin.
void shapeIn(QPainter &p, QRectF r, ShapeKind k, QColor col)
{
    const QRectF q = inset(r, 0.14);
    p.setPen(outline(5));
    p.setBrush(col);
    switch (k) {
    case Circle: p.drawEllipse(q); break;
    // The square gets a second margin because it would otherwise outweigh the circle. Its side is
    // 0.72 * 0.88 = 0.63 of the cell, so it covers about 0.40 of the cell's area, and the circle
    // with a diameter of 0.72 covers about 0.41.
    case Square: p.drawRect(inset(q, 0.06)); break;
    case Triangle:
        p.drawPolygon(QPolygonF({QPointF(q.center().x(), q.top()), q.bottomRight() + QPointF(0, -6), q.bottomLeft() + QPointF(0, -6)}));
        break;
    // A five-pointed star is not balanced about its centre: the top tip is 0.52 of the width above
    // it, while the two lower tips are only about 0.42 below. Moving the centre down by 4 pixels
    // evens out the space.
    case Star: p.drawPolygon(starPoly(q.center() + QPointF(0, 4), q.width() * 0.52, q.width() * 0.22)); break;
    case Heart: p.drawPath(heartPath(q)); break;
    case Diamond:
        p.drawPolygon(QPolygonF({QPointF(q.center().x(), q.top()), QPointF(q.right(), q.center().y()), QPointF(q.center().x(), q.bottom()),
                                 QPointF(q.left(), q.center().y())}));
        break;
    // The oval keeps 60% of the height and the rectangle below 56%, both at full width, so that
    // they can be told apart from the circle and the square.
    case Oval: p.drawEllipse(q.adjusted(0, q.height() * 0.2, 0, -q.height() * 0.2)); break;
    case Rectangle: p.drawRect(q.adjusted(0, q.height() * 0.22, 0, -q.height() * 0.22)); break;
    }
}

const QColor kRed(230, 40, 40), kBlue(40, 100, 230), kGreen(40, 170, 70), kYellow(255, 210, 0), kPurple(150, 70, 200),
    kOrange(255, 140, 20), kPink(250, 120, 190), kBrown(150, 95, 50);

} // namespace

// The table is read with the row first, grid[r][c], while cell takes the column first; mixing up
// one of them would flip the mat about its diagonal. For example grid[1][3] is the red triangle at
// the right end of the second row. The pale checks have to be filled in before the shapes.
QImage shapesMat()
{
    QImage img = makeMat(4, 4, QColor(250, 250, 245));
    QPainter p(&img);
    begin(p);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            p.fillRect(cell(c, r), (c + r) % 2 ? QColor(235, 240, 250) : QColor(250, 248, 235));
    // rows from the top
    const struct
    {
        ShapeKind k;
        QColor c;
    } grid[4][4] = {{{Circle, kRed}, {Square, kBlue}, {Triangle, kGreen}, {Star, kYellow}},
                    {{Heart, kPink}, {Diamond, kOrange}, {Circle, kBlue}, {Triangle, kRed}},
                    {{Square, kGreen}, {Star, kPurple}, {Oval, kYellow}, {Heart, kRed}},
                    {{Triangle, kBlue}, {Rectangle, kOrange}, {Square, kRed}, {Circle, kGreen}}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            shapeIn(p, cell(c, r), grid[r][c].k, grid[r][c].c);
    return img;
}

// ------------------------------------------------------------------ letters

namespace {

// The size is a share of the rectangle's height, so the default asks for a letter of about 100 in
// a square of 128. The text is moved up by 2% of the height before it is drawn.
void bigLetter(QPainter &p, QRectF r, const QString &text, QColor col, double size = 0.78)
{
    QFont f = toolFont(r.height() * size, true);
    drawOutlinedText(p, r.translated(0, -r.height() * 0.02), text, f, col, Qt::white, 8);
}

} // namespace

// Fills 30 squares row by row. The letters take positions 0 to 25, which puts Z in the second
// square of the last row, and the four squares left over get the star, heart, sun and moon.
QImage alphabetMat()
{
    QImage img = makeMat(6, 5, QColor(255, 252, 240));
    QPainter p(&img);
    begin(p);
    const QColor colours[5] = {QColor(220, 40, 40), QColor(30, 90, 210), QColor(30, 150, 60), QColor(150, 60, 190), QColor(235, 120, 0)};
    const QColor tints[5] = {QColor(255, 230, 230), QColor(225, 235, 255), QColor(225, 245, 225), QColor(240, 228, 250), QColor(255, 238, 215)};
    // Five colours run over rows of six, so the colour moves on by one from each row to the next.
    // Squares that touch along a side therefore differ both across and down: position 0 uses
    // colour 0, position 1 colour 1 and position 6, right below position 0, colour 1.
    for (int i = 0; i < 30; ++i) {
        const QRectF q = cell(i % 6, i / 6);
        p.fillRect(q, tints[i % 5]);
        if (i < 26)
            bigLetter(p, q, QString(QChar('A' + i)), colours[i % 5]);
    }
    star(p, cell(2, 4).center(), 46, QColor(255, 210, 0));
    heart(p, inset(cell(3, 4), 0.16), QColor(240, 70, 120));
    sun(p, cell(4, 4));
    moon(p, cell(5, 4));
    return img;
}

// Lays out lower-case letters from four strings, one string for each row, with vowels in red on
// pink and the other letters in blue. Each string needs five characters, because the inner loop
// reads that many without checking the length.
QImage cvcMat()
{
    QImage img = makeMat(5, 4, QColor(250, 250, 250));
    QPainter p(&img);
    begin(p);
    const char *rows[4] = {"catbh", "dogje", "sunmw", "pirfl"};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c) {
            const QChar ch = QLatin1Char(rows[r][c]);
            const bool vowel = QStringLiteral("aeiou").contains(ch);
            p.fillRect(inset(cell(c, r), 0.03), vowel ? QColor(255, 228, 228) : QColor(226, 236, 255));
            // The extra 6 pixels upwards come on top of the shift in bigLetter and leave more room
            // under letters with a tail, such as g, j and p.
            bigLetter(p, cell(c, r).translated(0, -6), QString(ch), vowel ? QColor(215, 30, 40) : QColor(30, 80, 200), 0.8);
        }
    return img;
}

// ------------------------------------------------------------------ busy street

QImage busyStreetMat()
{
    QImage img = makeMat(5, 5, QColor(130, 200, 100));
    QPainter p(&img);
    begin(p);
    const QColor road(95, 95, 105), pave(200, 200, 195);
    // pavements first, a little wider than the roads
    p.setPen(QPen(pave, 124, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    // The ring runs through the centres of the eight squares round the middle one. The four side
    // roads join it half way along each side, at 2.5 squares.
    const QRectF ring(1.5 * SQ, 1.5 * SQ, 2 * SQ, 2 * SQ);
    p.drawRect(ring);
    p.drawLine(QPointF(2.5 * SQ, 0), QPointF(2.5 * SQ, 1.5 * SQ));
    p.drawLine(QPointF(2.5 * SQ, 3.5 * SQ), QPointF(2.5 * SQ, 5 * SQ));
    p.drawLine(QPointF(0, 2.5 * SQ), QPointF(1.5 * SQ, 2.5 * SQ));
    p.drawLine(QPointF(3.5 * SQ, 2.5 * SQ), QPointF(5 * SQ, 2.5 * SQ));
    // Flat caps are enough here: each side road ends on the ring's centre line, well inside its
    // 100 pixels of grey.
    p.setPen(QPen(road, 100, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawRect(ring);
    p.drawLine(QPointF(2.5 * SQ, 0), QPointF(2.5 * SQ, 1.5 * SQ));
    p.drawLine(QPointF(2.5 * SQ, 3.5 * SQ), QPointF(2.5 * SQ, 5 * SQ));
    p.drawLine(QPointF(0, 2.5 * SQ), QPointF(1.5 * SQ, 2.5 * SQ));
    p.drawLine(QPointF(3.5 * SQ, 2.5 * SQ), QPointF(5 * SQ, 2.5 * SQ));
    QPen dash(Qt::white, 5, Qt::CustomDashLine, Qt::FlatCap);
    // In pen widths of 5 this gives 20 pixels of line and 15 of gap.
    dash.setDashPattern({4, 3});
    p.setPen(dash);
    p.drawRect(ring);
    // The side roads' dashes stop 50 pixels before the ring's centre line, half a road's width, so
    // they end at the edge of the ring road and do not run into the junction.
    p.drawLine(QPointF(2.5 * SQ, 0), QPointF(2.5 * SQ, 1.5 * SQ - 50));
    p.drawLine(QPointF(2.5 * SQ, 3.5 * SQ + 50), QPointF(2.5 * SQ, 5 * SQ));
    p.drawLine(QPointF(0, 2.5 * SQ), QPointF(1.5 * SQ - 50, 2.5 * SQ));
    p.drawLine(QPointF(3.5 * SQ + 50, 2.5 * SQ), QPointF(5 * SQ, 2.5 * SQ));
    // zebra crossing on the bottom road
    for (int i = 0; i < 6; ++i)
        p.fillRect(QRectF(2.5 * SQ - 48 + i * 17, 4.25 * SQ, 9, 0.5 * SQ), Qt::white);
    // the park in the middle
    p.setPen(outline(3));
    p.setBrush(QColor(110, 190, 80));
    p.drawEllipse(inset(cell(2, 2), 0.14));
    // plots with their names, so a printed mat still reads
    const struct
    {
        // Column and row as cell expects them. The ten plots and the two trees below fill the
        // twelve squares that the ring, the side roads and the park leave free, so moving one may
        // put it on a road.
        int c, r;
        const char *name;
        QColor col;
    } plots[] = {{1, 0, "BANK", QColor(60, 100, 190)},     {3, 0, "POST", QColor(220, 40, 40)},
                 {0, 1, "FLOWERS", QColor(230, 90, 160)},  {4, 1, "FRUIT", QColor(50, 160, 70)},
                 {0, 3, "SCHOOL", QColor(40, 120, 70)},    {4, 3, "TEA", QColor(160, 100, 50)},
                 {1, 4, "GARAGE", QColor(230, 170, 0)},    {3, 4, "STORE", QColor(130, 60, 150)},
                 {0, 0, "HOUSE", QColor(70, 110, 170)},    {4, 0, "FLATS", QColor(170, 80, 60)}};
    for (const auto &pl : plots) {
        const QRectF q = inset(cell(pl.c, pl.r), 0.1);
        p.setPen(QPen(pl.col.darker(140), 4));
        // One colour serves the whole plot: a darker shade for the border, a much lighter one for
        // the fill and the darkest for the name, which keeps the text readable on its own
        // background.
        p.setBrush(pl.col.lighter(170));
        p.drawRoundedRect(q, 10, 10);
        drawFittedText(p, q.adjusted(6, 30, -6, -30), QString::fromLatin1(pl.name), pl.col.darker(150), 30);
    }
    roundTree(p, inset(cell(0, 4), 0.1));
    roundTree(p, inset(cell(4, 4), 0.1), QColor(40, 130, 60));
    return img;
}

// ------------------------------------------------------------------ numbers and money

QImage numbersMat()
{
    QImage img = makeMat(5, 4, Qt::white);
    QPainter p(&img);
    begin(p);
    const QColor tints[4] = {QColor(255, 235, 200), QColor(215, 240, 255), QColor(225, 250, 215), QColor(250, 225, 245)};
    const QColor inks[4] = {QColor(220, 90, 0), QColor(20, 90, 200), QColor(30, 140, 50), QColor(170, 40, 150)};
    // Counts from 1, hence the n - 1 when the square is worked out: 7 gives column 1 and row 1,
    // and 20 gives column 4 and row 3. Tint and ink share the index (c + r) % 4, so they stay
    // matched in pairs, and squares next to each other get different ones.
    for (int n = 1; n <= 20; ++n) {
        const int c = (n - 1) % 5, r = (n - 1) / 5;
        p.fillRect(inset(cell(c, r), 0.03), tints[(c + r) % 4]);
        // From 10 on there are two digits side by side, so the font is made smaller to fit the
        // width of the square.
        bigLetter(p, cell(c, r), QString::number(n), inks[(c + r) % 4], n >= 10 ? 0.62 : 0.78);
    }
    return img;
}

namespace {

// Draws a coin centred in r. With sides at 0 it is round, otherwise a polygon with that many
// corners and one of them pointing straight up. The radius is 0.42 of r's width times size, so a
// size of 1.0 leaves a margin of 8% on each side before the outline.
void coin(QPainter &p, QRectF r, const QString &text, QColor face, QColor rim, int sides, double size)
{
    const QPointF c = r.center();
    const double rad = r.width() * 0.42 * size;
    QPolygonF poly;
    if (sides > 0) {
        for (int i = 0; i < sides; ++i) {
            const double a = -M_PI / 2 + i * 2 * M_PI / sides;
            poly << c + QPointF(std::cos(a), std::sin(a)) * rad;
        }
    }
    p.setPen(QPen(rim.darker(150), 4));
    // The whole coin is first painted in the rim colour; the face is a smaller disc of 0.8 of the
    // radius on top, so the rim is what remains visible. The disc also fits inside the seven-sided
    // coins, whose flat sides are about 0.9 of the radius from the centre.
    p.setBrush(rim);
    if (sides > 0)
        p.drawPolygon(poly);
    else
        p.drawEllipse(c, rad, rad);
    // The gradient's centre is moved up and to the left, so the face looks lit from there and
    // reaches its full colour towards the opposite edge.
    QRadialGradient g(c - QPointF(rad * 0.3, rad * 0.3), rad * 1.2);
    g.setColorAt(0, face.lighter(140));
    g.setColorAt(1, face);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, rad * 0.8, rad * 0.8);
    // Counts characters, not bytes: "£1" and "5p" have two and get the larger font, while "10p"
    // and "50p" have three and need the smaller one.
    QFont f = toolFont(rad * (text.size() > 2 ? 0.62 : 0.8), true);
    drawOutlinedText(p, QRectF(c.x() - rad, c.y() - rad, 2 * rad, 2 * rad), text, f, QColor(40, 30, 20), Qt::white, 5);
}

} // namespace

QImage moneyMat()
{
    QImage img = makeMat(4, 4, QColor(240, 246, 235));
    QPainter p(&img);
    begin(p);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            p.fillRect(inset(cell(c, r), 0.03), (c + r) % 2 ? QColor(225, 238, 220) : QColor(245, 250, 240));
    const QColor copper(215, 130, 70), silver(205, 210, 215), gold(235, 195, 60);
    // rows from the top: value layout shared with the mat's squares
    const char *labels[4][4] = {{"1p", "2p", "5p", "10p"}, {"20p", "50p", "£1", "£2"}, {"10p", "5p", "2p", "1p"}, {"£1", "50p", "20p", "10p"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            // The pound sign takes two bytes in UTF-8, so reading the labels as Latin-1 would turn
            // it into two characters and the comparison further down would no longer match.
            const QString t = QString::fromUtf8(labels[r][c]);
            // These defaults describe a round silver coin, and each branch changes only what
            // differs: 5p and 10p set just the size, 20p and 50p also the seven sides. The last
            // branch has no test of its own, so a label that is new to the table would be drawn in
            // the colours of the £2 coin.
            QColor face = silver, rim = silver.darker(110);
            int sides = 0;
            double size = 0.8;
            if (t == QLatin1String("1p") || t == QLatin1String("2p")) {
                face = copper;
                rim = copper.darker(110);
                size = t == QLatin1String("1p") ? 0.78 : 0.95;
            } else if (t == QLatin1String("5p")) {
                size = 0.72;
            } else if (t == QLatin1String("10p")) {
                size = 0.95;
            } else if (t == QLatin1String("20p")) {
                sides = 7;
                size = 0.85;
            } else if (t == QLatin1String("50p")) {
                sides = 7;
                size = 1.0;
            } else if (t == QString::fromUtf8("£1")) {
                // The two-coloured coins are opposites: £1 has a gold face in a silver rim with
                // twelve sides, £2 a silver face in a gold rim and is round.
                face = gold;
                rim = silver;
                sides = 12;
                size = 0.9;
            } else {
                face = silver;
                rim = gold;
                size = 1.0;
            }
            coin(p, cell(c, r), t, face, rim, sides, size);
        }
    return img;
}

// ------------------------------------------------------------------ extra mats

QImage coloursMat()
{
    QImage img = makeMat(4, 4, Qt::white);
    QPainter p(&img);
    begin(p);
    const struct
    {
        QColor c;
        const char *name;
    } cols[16] = {{QColor(230, 40, 40), "red"},      {QColor(40, 100, 230), "blue"},   {QColor(255, 215, 0), "yellow"}, {QColor(40, 170, 70), "green"},
                  {QColor(255, 140, 20), "orange"},  {QColor(150, 70, 200), "purple"}, {QColor(250, 130, 190), "pink"}, {QColor(140, 90, 50), "brown"},
                  {QColor(40, 170, 70), "green"},    {QColor(255, 215, 0), "yellow"},  {QColor(30, 30, 30), "black"},   {QColor(230, 40, 40), "red"},
                  {QColor(255, 255, 255), "white"},  {QColor(150, 150, 150), "grey"},  {QColor(40, 100, 230), "blue"},  {QColor(255, 140, 20), "orange"}};
    for (int i = 0; i < 16; ++i) {
        const QRectF q = cell(i % 4, i / 4);
        // The thin grey border is what makes the white square visible on the white mat.
        p.setPen(QPen(QColor(200, 200, 200), 2));
        p.setBrush(cols[i].c);
        p.drawRoundedRect(inset(q, 0.06), 16, 16);
        // Lightness is the mean of the strongest and weakest channel, from 0 to 255. Green gives
        // (170 + 40) / 2 = 105, brown 95 and black 30, so these three get white letters with a
        // dark edge. Red and blue come to 135 and yellow to 127, so they keep dark letters with a
        // white edge.
        const bool dark = cols[i].c.lightness() < 110;
        QFont f = toolFont(26, true);
        drawOutlinedText(p, QRectF(q.left(), q.bottom() - 42, q.width(), 30), QString::fromLatin1(cols[i].name), f,
                         dark ? Qt::white : QColor(30, 30, 30), dark ? QColor(30, 30, 30) : Qt::white, 5);
    }
    return img;
}

QImage spaceMat()
{
    QImage img = makeMat(5, 4, QColor(20, 25, 70));
    QPainter p(&img);
    begin(p);
    // The fixed seed gives the same sky on each run. The values are drawn in sequence, so an added
    // or removed call in the loop moves the stars that follow.
    QRandomGenerator rng(42);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 120; ++i) {
        // The random part is 0 to 134, so the opacity lies between 120 and 254 and some stars look
        // fainter than others. The radius below comes out between 1 and 3.5.
        p.setBrush(QColor(255, 255, 255, 120 + rng.bounded(135)));
        const double s = 1 + rng.bounded(2.5);
        p.drawEllipse(QPointF(rng.bounded(640.0), rng.bounded(512.0)), s, s);
    }
    // Draws a planet in the middle of a square, with a radius of 0.3 of its width times size. A
    // ring is painted in two steps: the whole ellipse first, then the disc over it, then the front
    // half once more, so that it seems to pass behind the planet and in front of it.
    auto planet = [&](int c, int r, QColor col, double size, bool ring) {
        const QRectF q = cell(c, r);
        const QPointF cc = q.center();
        const double rad = q.width() * 0.3 * size;
        if (ring) {
            p.setPen(QPen(QColor(230, 200, 140), 6));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(cc, rad * 1.7, rad * 0.5);
        }
        QRadialGradient g(cc - QPointF(rad * 0.4, rad * 0.4), rad * 1.4);
        g.setColorAt(0, col.lighter(150));
        g.setColorAt(1, col.darker(120));
        p.setPen(outline(2));
        p.setBrush(g);
        p.drawEllipse(cc, rad, rad);
        if (ring) {
            p.setPen(QPen(QColor(230, 200, 140), 6));
            // The same ellipse as above, now given by its bounding box: 3.4 radii wide and one
            // radius high. Starting at 180 degrees and sweeping 180 anticlockwise runs through the
            // bottom, which is the half nearest to the viewer.
            p.drawArc(QRectF(cc.x() - rad * 1.7, cc.y() - rad * 0.5, rad * 3.4, rad), 180 * 16, 180 * 16);
        }
    };
    sun(p, cell(0, 0));
    planet(2, 0, QColor(220, 120, 60), 0.8, false);   // red planet
    planet(4, 0, QColor(230, 190, 110), 0.9, true);   // ringed planet
    planet(1, 1, QColor(60, 130, 220), 1.0, false);   // blue planet
    moon(p, cell(3, 1));
    {
        // rocket
        const QRectF q = inset(cell(0, 2), 0.1);
        p.setPen(outline(3));
        p.setBrush(QColor(255, 120, 0));
        p.drawPolygon(QPolygonF({QPointF(q.center().x() - 14, q.bottom() - 22), QPointF(q.center().x(), q.bottom()), QPointF(q.center().x() + 14, q.bottom() - 22)}));
        p.setBrush(QColor(235, 235, 240));
        p.drawRoundedRect(QRectF(q.center().x() - 20, q.top() + 24, 40, q.height() - 50), 14, 14);
        p.setBrush(QColor(220, 40, 40));
        // The nose is painted after the body because it overlaps it: the body begins 24 pixels
        // below the top and the nose reaches down to 34, so it hides the rounded upper corners.
        p.drawPolygon(QPolygonF({QPointF(q.center().x() - 20, q.top() + 34), QPointF(q.center().x(), q.top()), QPointF(q.center().x() + 20, q.top() + 34)}));
        p.drawPolygon(QPolygonF({QPointF(q.center().x() - 20, q.bottom() - 50), QPointF(q.center().x() - 36, q.bottom() - 24), QPointF(q.center().x() - 20, q.bottom() - 28)}));
        p.drawPolygon(QPolygonF({QPointF(q.center().x() + 20, q.bottom() - 50), QPointF(q.center().x() + 36, q.bottom() - 24), QPointF(q.center().x() + 20, q.bottom() - 28)}));
        p.setBrush(QColor(80, 170, 240));
        p.drawEllipse(QPointF(q.center().x(), q.top() + 52), 10, 10);
    }
    star(p, cell(2, 2).center(), 44, QColor(255, 230, 60));
    {
        // comet
        const QRectF q = cell(4, 2);
        // The gradient runs from fully transparent at the square's corner to nearly opaque in the
        // middle, so the tail fades out into the sky. The white head follows last and covers the
        // tail's wide end.
        QLinearGradient g(q.topLeft(), q.center());
        g.setColorAt(0, QColor(120, 200, 255, 0));
        g.setColorAt(1, QColor(200, 240, 255, 230));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPolygon(QPolygonF({q.topLeft() + QPointF(10, 20), q.center() + QPointF(-8, 12), q.center() + QPointF(10, -8)}));
        p.setBrush(Qt::white);
        p.drawEllipse(q.center() + QPointF(6, 6), 16, 16);
    }
    planet(1, 3, QColor(80, 180, 90), 0.7, false);
    {
        // a friendly space robot
        const QRectF q = inset(cell(3, 3), 0.15);
        p.setPen(outline(3));
        p.setBrush(QColor(170, 180, 200));
        p.drawRoundedRect(QRectF(q.left() + 14, q.top() + 34, q.width() - 28, q.height() - 40), 8, 8);
        p.drawRoundedRect(QRectF(q.left() + 22, q.top() + 4, q.width() - 44, 30), 8, 8);
        p.setBrush(QColor(60, 220, 120));
        p.drawEllipse(QPointF(q.center().x() - 10, q.top() + 19), 5, 5);
        p.drawEllipse(QPointF(q.center().x() + 10, q.top() + 19), 5, 5);
    }
    return img;
}

QImage fruitMat()
{
    QImage img = makeMat(4, 3, QColor(255, 250, 235));
    QPainter p(&img);
    begin(p);
    // With four squares in a row, i % 2 depends only on the column, so the two tints form upright
    // stripes and not checks.
    for (int i = 0; i < 12; ++i)
        p.fillRect(inset(cell(i % 4, i / 4), 0.03), (i % 2) ? QColor(250, 240, 215) : QColor(240, 248, 225));
    // Here top is the point where the stalk meets the fruit; it rises 16 pixels from there and the
    // leaf hangs to its right. The call leaves a thin pen and a green brush behind, so it comes
    // last in each fruit that uses it.
    auto stalk = [&](QPointF top) {
        p.setPen(QPen(QColor(110, 70, 40), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(top, top + QPointF(4, -16));
        p.setPen(outline(2));
        p.setBrush(QColor(60, 170, 60));
        p.drawEllipse(top + QPointF(16, -12), 12, 6);
    };
    // apple
    {
        const QRectF q = inset(cell(0, 0), 0.18);
        p.setPen(outline(3));
        p.setBrush(QColor(220, 30, 30));
        p.drawEllipse(q.adjusted(0, 8, 0, 0));
        stalk(QPointF(q.center().x(), q.top() + 10));
    }
    // banana
    {
        const QRectF q = inset(cell(1, 0), 0.12);
        QPainterPath b;
        // Two curves between the same end points. Their control points are 40 pixels apart in
        // height, and a quadratic curve goes half way to its control point, so the banana is about
        // 20 pixels thick in the middle. The second curve ends where the first began, which closes
        // the shape.
        b.moveTo(q.left(), q.top() + q.height() * 0.3);
        b.quadTo(q.center().x(), q.bottom() + 10, q.right(), q.top() + q.height() * 0.2);
        b.quadTo(q.center().x(), q.bottom() - 30, q.left(), q.top() + q.height() * 0.3);
        p.setPen(outline(3));
        p.setBrush(QColor(255, 220, 40));
        p.drawPath(b);
    }
    // orange
    {
        const QRectF q = inset(cell(2, 0), 0.16);
        p.setPen(outline(3));
        p.setBrush(QColor(255, 150, 20));
        p.drawEllipse(q);
        p.setBrush(QColor(60, 170, 60));
        p.drawEllipse(QPointF(q.center().x() + 6, q.top() + 4), 10, 5);
    }
    // pear
    {
        const QRectF q = inset(cell(3, 0), 0.14);
        p.setPen(outline(3));
        p.setBrush(QColor(170, 210, 60));
        QPainterPath pr;
        pr.addEllipse(QRectF(q.left() + 6, q.top() + q.height() * 0.35, q.width() - 12, q.height() * 0.65));
        pr.addEllipse(QRectF(q.center().x() - 20, q.top() + 8, 40, 50));
        // The two ellipses overlap. Merging them into one outline removes the lines inside the
        // pear, and also the hole that the path's default odd-even fill would leave where both
        // cover the same area.
        p.drawPath(pr.simplified());
        stalk(QPointF(q.center().x(), q.top() + 10));
    }
    // grapes
    {
        const QRectF q = inset(cell(0, 1), 0.15);
        p.setPen(outline(2));
        p.setBrush(QColor(140, 60, 170));
        // The rows hold 4, 3, 2 and 1 berries. Subtracting (3 - row) / 2 centres each row: the
        // first lies at -30, -10, 10 and 30 pixels from the middle and the last at 0. With a
        // radius of 11 and steps of 20 the berries overlap slightly.
        for (int row = 0; row < 4; ++row)
            for (int i = 0; i < 4 - row; ++i)
                p.drawEllipse(QPointF(q.center().x() + (i - (3 - row) / 2.0) * 20, q.top() + 20 + row * 20), 11, 11);
        stalk(QPointF(q.center().x(), q.top() + 8));
    }
    // cherries
    {
        const QRectF q = inset(cell(1, 1), 0.15);
        // The stems go first. They end at 30 and 26 pixels above the bottom, inside the cherries,
        // whose tops are at 35 and 31, so the fruit covers the loose ends.
        p.setPen(QPen(QColor(60, 140, 50), 4));
        p.setBrush(Qt::NoBrush);
        const QPointF top(q.center().x() + 6, q.top() + 6);
        p.drawLine(top, QPointF(q.center().x() - 22, q.bottom() - 30));
        p.drawLine(top, QPointF(q.center().x() + 22, q.bottom() - 26));
        p.setPen(outline(3));
        p.setBrush(QColor(200, 20, 40));
        p.drawEllipse(QPointF(q.center().x() - 22, q.bottom() - 18), 17, 17);
        p.drawEllipse(QPointF(q.center().x() + 22, q.bottom() - 14), 17, 17);
    }
    // strawberry
    {
        const QRectF q = inset(cell(2, 1), 0.16);
        p.setPen(outline(3));
        p.setBrush(QColor(235, 40, 60));
        QPainterPath s;
        s.moveTo(q.center().x(), q.bottom());
        s.cubicTo(q.left() - 10, q.center().y(), q.left(), q.top() + 14, q.center().x(), q.top() + 16);
        s.cubicTo(q.right(), q.top() + 14, q.right() + 10, q.center().y(), q.center().x(), q.bottom());
        p.drawPath(s);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 230, 120));
        // The seeds fall into three columns at -18, 0 and 18 pixels, and i / 3 picks the row, so
        // eight of them make rows of 3, 3 and 2.
        for (int i = 0; i < 8; ++i)
            p.drawEllipse(QPointF(q.center().x() + ((i % 3) - 1) * 18, q.top() + 36 + (i / 3) * 18), 2.5, 3.5);
        p.setPen(outline(2));
        p.setBrush(QColor(60, 170, 60));
        // The rot of 90 turns one tip of the star straight down onto the fruit, so it looks like a
        // crown of leaves.
        p.drawPolygon(starPoly(QPointF(q.center().x(), q.top() + 14), 20, 8, 5, 90));
    }
    // lemon
    {
        const QRectF q = inset(cell(3, 1), 0.16);
        p.setPen(outline(3));
        p.setBrush(QColor(255, 235, 60));
        p.drawEllipse(q.adjusted(0, 14, 0, -14));
        p.drawEllipse(QPointF(q.right(), q.center().y()), 6, 5);
    }
    // watermelon slice
    {
        const QRectF q = inset(cell(0, 2), 0.1);
        p.setPen(outline(3));
        p.setBrush(QColor(60, 160, 60));
        // Starting at 180 degrees and sweeping 180 gives the lower half of the ellipse, with the
        // flat cut on top. The box starts above q because its upper half is not drawn.
        p.drawChord(QRectF(q.left(), q.top() - q.height() * 0.2, q.width(), q.height()), 180 * 16, 180 * 16);
        p.setBrush(QColor(245, 80, 90));
        // The flesh uses a smaller box inside the first one: it leaves 8 pixels of green at the
        // sides and 10 at the bottom, and its cut lies 2 pixels higher than that of the rind.
        p.drawChord(QRectF(q.left() + 8, q.top() - q.height() * 0.2 + 6, q.width() - 16, q.height() - 16), 180 * 16, 180 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 30, 30));
        for (int i = 0; i < 5; ++i)
            p.drawEllipse(QPointF(q.left() + 22 + i * 14, q.top() + q.height() * 0.45 + (i % 2) * 10), 3, 5);
    }
    // pineapple
    {
        const QRectF q = inset(cell(1, 2), 0.14);
        p.setPen(outline(2));
        p.setBrush(QColor(60, 160, 60));
        for (int i = -1; i <= 1; ++i)
            p.drawPolygon(QPolygonF({QPointF(q.center().x() - 8 + i * 10, q.top() + 34), QPointF(q.center().x() + i * 18, q.top()), QPointF(q.center().x() + 8 + i * 10, q.top() + 34)}));
        p.setPen(outline(3));
        p.setBrush(QColor(230, 170, 40));
        const QRectF body(q.left() + 12, q.top() + 30, q.width() - 24, q.height() - 30);
        p.drawEllipse(body);
        QPainterPath clip;
        clip.addEllipse(body.adjusted(2, 2, -2, -2));
        // The crossing lines are longer than the fruit is wide near its top and bottom, so they
        // are clipped to the body, taken in by 2 pixels to spare the outline.
        p.setClipPath(clip);
        p.setPen(QPen(QColor(170, 110, 30), 2));
        for (int i = -3; i <= 3; ++i) {
            p.drawLine(QPointF(body.center().x() + i * 14 - 30, body.top() + 6), QPointF(body.center().x() + i * 14 + 30, body.bottom() - 6));
            p.drawLine(QPointF(body.center().x() + i * 14 + 30, body.top() + 6), QPointF(body.center().x() + i * 14 - 30, body.bottom() - 6));
        }
        // The clip stays with the painter, so without this line the carrot and the pumpkin would
        // not appear.
        p.setClipping(false);
    }
    // carrot
    {
        const QRectF q = inset(cell(2, 2), 0.12);
        p.setPen(outline(3));
        p.setBrush(QColor(255, 130, 20));
        p.drawPolygon(QPolygonF({QPointF(q.center().x() - 20, q.top() + 28), QPointF(q.center().x() + 20, q.top() + 28), QPointF(q.center().x(), q.bottom())}));
        p.setBrush(QColor(60, 170, 60));
        for (int i = -1; i <= 1; ++i)
            p.drawEllipse(QPointF(q.center().x() + i * 10, q.top() + 16), 5, 14);
    }
    // pumpkin
    {
        const QRectF q = inset(cell(3, 2), 0.14);
        p.setPen(outline(3));
        p.setBrush(QColor(250, 130, 20));
        // The middle lobe is listed last so that it is painted over the two outer ones and looks
        // closest.
        for (double dx : {-20.0, 20.0, 0.0})
            p.drawEllipse(QPointF(q.center().x() + dx, q.center().y() + 8), 26, 34);
        p.setBrush(QColor(90, 130, 50));
        p.drawRect(QRectF(q.center().x() - 4, q.top() + 2, 8, 16));
    }
    return img;
}

// ------------------------------------------------------------------ small pictures

QImage commandPicture(int code, int size)
{
    // The codes are 0 forward, 1 back, 2 right and 4 pause; anything else, which includes 3, is
    // drawn as the left turn.
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    begin(p);
    // All coordinates below are for a picture of 64 by 64 and the painter scales them. At size 32
    // the factor is 0.5, so the disc's radius of 29 becomes 14.5 and its pen of 2.5 becomes 1.25.
    const double s = size / 64.0;
    p.scale(s, s);
    const QColor fill = code == 4 ? QColor(40, 110, 230) : QColor(255, 140, 20);
    p.setPen(QPen(QColor(60, 40, 20), 2.5));
    QRadialGradient g(QPointF(26, 24), 40);
    g.setColorAt(0, fill.lighter(135));
    g.setColorAt(1, fill);
    p.setBrush(g);
    p.drawEllipse(QPointF(32, 32), 29, 29);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The bars cover 20 to 29 and 35 to 44, so they lie evenly about the centre at 32.
    if (code == 4) {
        p.drawRoundedRect(QRectF(20, 18, 9, 28), 3, 3);
        p.drawRoundedRect(QRectF(35, 18, 9, 28), 3, 3);
        return img;
    }
    if (code == 0 || code == 1) {
        QPolygonF a({QPointF(32, 12), QPointF(50, 32), QPointF(39, 32), QPointF(39, 52), QPointF(25, 52), QPointF(25, 32), QPointF(14, 32)});
        if (code == 1) {
            // Turns the forward arrow half round about the centre of the button. The steps act on
            // a point in reverse order: it is moved to the origin, rotated and moved back, so the
            // tip at (32, 12) ends up at (32, 52).
            QTransform t;
            t.translate(32, 32);
            t.rotate(180);
            t.translate(-32, -32);
            a = t.map(a);
        }
        p.drawPolygon(a);
        return img;
    }
    // turns: a curved arrow
    QPainterPath arc;
    // The left arrow mirrors the right one, with each x replaced by 64 - x: 20 becomes 44, and the
    // tip at 52 becomes 12. A change to one side has to be made to the other as well. The head
    // begins 2 pixels before the shaft ends, so there is no gap between them.
    const bool right = code == 2;
    p.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    if (right) {
        arc.moveTo(20, 50);
        arc.lineTo(20, 34);
        arc.quadTo(20, 20, 34, 20);
        arc.lineTo(38, 20);
    } else {
        arc.moveTo(44, 50);
        arc.lineTo(44, 34);
        arc.quadTo(44, 20, 30, 20);
        arc.lineTo(26, 20);
    }
    p.drawPath(arc);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    if (right)
        p.drawPolygon(QPolygonF({QPointF(36, 8), QPointF(52, 20), QPointF(36, 32)}));
    else
        p.drawPolygon(QPolygonF({QPointF(28, 8), QPointF(12, 20), QPointF(28, 32)}));
    return img;
}

QImage wellDonePicture()
{
    QImage img(346, 96, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    begin(p);
    p.setPen(QPen(QColor(200, 120, 0), 4));
    QLinearGradient g(0, 0, 0, 96);
    g.setColorAt(0, QColor(255, 240, 120));
    g.setColorAt(1, QColor(255, 200, 40));
    p.setBrush(g);
    // The frame is 3 pixels in from the edge, because half of the 4 pixel pen lies outside it and
    // would be cut off otherwise.
    p.drawRoundedRect(QRectF(3, 3, 340, 90), 28, 28);
    star(p, QPointF(40, 48), 26, QColor(255, 90, 60));
    // Mirrors the first star: 346 - 40 = 306. The text below gets the space between the two.
    star(p, QPointF(306, 48), 26, QColor(255, 90, 60));
    QFont f = toolFont(40, true);
    drawOutlinedText(p, QRectF(70, 8, 206, 80), QStringLiteral("Well done!"), f, QColor(200, 30, 60), Qt::white, 8);
    return img;
}

// The answer to a run that missed: as big as "Well done!" and laid out the
// same way, but calm (sky blue, a smile and a round arrow, no red) so a
// child reads it as "have another go", not as a telling-off.
QImage tryAgainPicture()
{
    QImage img(346, 96, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    begin(p);
    p.setPen(QPen(QColor(40, 110, 190), 4));
    QLinearGradient g(0, 0, 0, 96);
    g.setColorAt(0, QColor(215, 238, 255));
    g.setColorAt(1, QColor(150, 205, 250));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(3, 3, 340, 90), 28, 28);

    // A smiling face on the left.
    p.setPen(outline(3));
    p.setBrush(QColor(255, 215, 60));
    p.drawEllipse(QPointF(42, 48), 25, 25);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QPointF(34, 42), 3.5, 4.5);
    p.drawEllipse(QPointF(50, 42), 3.5, 4.5);
    p.setPen(QPen(QColor(40, 40, 40), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Runs anticlockwise from 200 to 340 degrees, through 270 at the bottom, which makes the mouth
    // curve upwards at both ends.
    p.drawArc(QRectF(31, 40, 22, 20), 200 * 16, 140 * 16);

    // A round arrow on the right: go round once more.
    QPainterPath arc;
    const QRectF round(286, 26, 40, 40);
    // Moves to the start of the arc without drawing; otherwise arcTo would add a straight line
    // from the path's origin. The arc then sweeps 270 degrees from 120 to 390, which is the same
    // direction as 30, and that is the angle used for the tip below.
    arc.arcMoveTo(round, 120);
    arc.arcTo(round, 120, 270);
    // The stroker turns the thin arc into a closed band 9 pixels wide. Only as an area can it be
    // joined with the arrow head and given an outline of its own.
    QPainterPathStroker stroker;
    stroker.setWidth(9);
    stroker.setCapStyle(Qt::FlatCap);
    QPainterPath arrow = stroker.createStroke(arc);
    QPainterPath head;
    // The point on the circle of radius 20 at 30 degrees, where the arc ends. The sine is
    // subtracted because y grows downwards while the angle is measured upwards; the result is
    // about (323, 36).
    const QPointF tip(round.center().x() + 20 * std::cos(30 * M_PI / 180),
                      round.center().y() - 20 * std::sin(30 * M_PI / 180));
    head.moveTo(tip + QPointF(-13, -9));
    head.lineTo(tip + QPointF(12, -8));
    head.lineTo(tip + QPointF(4, 15));
    head.closeSubpath();
    p.setPen(outline(3));
    p.setBrush(QColor(60, 170, 80));
    // Joining band and head into one shape gives a single dark outline, with no line where the two
    // meet.
    p.drawPath(arrow.united(head).simplified());

    QFont f = toolFont(34, true);
    drawOutlinedText(p, QRectF(74, 8, 200, 80), QStringLiteral("Try again"), f, QColor(30, 90, 170), Qt::white, 8);
    return img;
}

QImage logoPicture(const QImage &robot)
{
    QImage img = newImage(400, 160, Qt::white);
    QPainter p(&img);
    begin(p);
    // The target is a square of 144 and drawImage stretches the source to fill it, so the robot
    // picture has to be square or it comes out distorted.
    p.drawImage(QRectF(8, 8, 144, 144), robot);
    QFont f = toolFont(84, true);
    drawOutlinedText(p, QRectF(150, 10, 240, 110), QStringLiteral("Kivo"), f, QColor(30, 30, 30), QColor(255, 219, 19), 12);
    drawFittedText(p, QRectF(156, 112, 230, 36), QStringLiteral("first steps in programming"), QColor(80, 80, 80), 20, false);
    return img;
}

QImage splashPicture(const QImage &robot)
{
    QImage img = newImage(340, 197, Qt::white);
    QPainter p(&img);
    begin(p);
    QLinearGradient g(0, 0, 0, 197);
    g.setColorAt(0, QColor(255, 236, 120));
    g.setColorAt(1, QColor(255, 200, 30));
    // Fills the whole picture, so the white it was created with does not remain visible. The small
    // squares come next and are partly transparent, which lets the gradient show through them, and
    // the robot covers part of them.
    p.fillRect(img.rect(), g);
    // a few mat squares behind the robot
    for (int i = 0; i < 6; ++i)
        p.fillRect(QRectF(14 + i * 24, 150, 22, 22), i % 2 ? QColor(255, 255, 255, 150) : QColor(0, 0, 0, 40));
    p.drawImage(QRectF(10, 20, 150, 150), robot);
    QFont f = toolFont(66, true);
    drawOutlinedText(p, QRectF(160, 30, 170, 80), QStringLiteral("Kivo"), f, QColor(30, 30, 30), Qt::white, 10);
    drawFittedText(p, QRectF(160, 110, 170, 50), QStringLiteral("Program the robot\nand watch it go!"), QColor(60, 40, 0), 18);
    return img;
}

// Makes a 256 by 256 picture for the robot's shell. The model lays it on from above, with the top
// edge towards the front, so up in the picture is forward on the robot. There are cases for 0 to 4
// and 6; any other index, 5 included, gives the checks.
QImage shellPicture(int index)
{
    QImage img = newImage(256, 256, Qt::white);
    QPainter p(&img);
    begin(p);
    const QPointF c(128, 128);
    switch (index) {
    case 0: { // rainbow rings
        const QColor cols[7] = {QColor(230, 40, 40), QColor(255, 140, 20), QColor(255, 215, 0), QColor(40, 170, 70),
                                QColor(40, 100, 230), QColor(90, 60, 180), QColor(160, 60, 200)};
        // Full discs from large to small, so each leaves only a ring of the one before. The radii
        // go from 182 down to 26 in steps of 26. The first one just reaches the corners, which are
        // about 181 from the centre.
        for (int i = 0; i < 7; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(cols[i]);
            p.drawEllipse(c, 182 - i * 26, 182 - i * 26);
        }
        break;
    }
    case 1: { // ladybird spots
        img.fill(QColor(225, 30, 30));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 20, 20));
        // The line down the back is 12 wide and centred on 128. It runs from front to back because
        // the picture's height follows the robot's length.
        p.drawRect(QRectF(122, 0, 12, 256));
        for (QPointF q : {QPointF(70, 70), QPointF(186, 70), QPointF(60, 150), QPointF(196, 150), QPointF(90, 215), QPointF(166, 215), QPointF(128, 128)})
            p.drawEllipse(q, 24, 24);
        break;
    }
    case 2: { // flower petals
        img.fill(QColor(120, 200, 250));
        p.setPen(QPen(QColor(40, 40, 40), 3));
        // Each petal is drawn at the same place in a coordinate system turned by another 45
        // degrees about the centre. Save and restore keep the turns from adding up. The petals
        // reach from 12 to 128 pixels from the centre, so they touch the picture's edges, and the
        // yellow disc covers their inner ends.
        for (int i = 0; i < 8; ++i) {
            p.save();
            p.translate(c);
            p.rotate(i * 45);
            p.setBrush(i % 2 ? QColor(255, 120, 190) : QColor(255, 170, 220));
            p.drawEllipse(QPointF(70, 0), 58, 30);
            p.restore();
        }
        p.setBrush(QColor(255, 215, 0));
        p.drawEllipse(c, 34, 34);
        break;
    }
    case 3: { // stars at night
        img.fill(QColor(25, 30, 90));
        // The fixed seed keeps the pattern the same on each run. The big star is drawn after the
        // scattered ones so that none of them covers it.
        QRandomGenerator rng(3);
        for (int i = 0; i < 14; ++i)
            star(p, QPointF(rng.bounded(256.0), rng.bounded(256.0)), 10 + rng.bounded(14.0), QColor(255, 230, 80));
        star(p, c, 50, QColor(255, 240, 120));
        break;
    }
    case 4: { // tiger stripes
        img.fill(QColor(255, 150, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 20, 10));
        // Each stripe follows a wavy upper edge from left to right and comes back along a lower
        // edge about 10 pixels further down. The curves are mirrored about the middle, so both
        // sides of the robot match. The stripes are 28 apart.
        for (int i = 0; i < 9; ++i) {
            QPainterPath s;
            const double y = 10 + i * 28;
            s.moveTo(0, y);
            s.cubicTo(60, y - 12, 90, y + 20, 128, y + 4);
            s.cubicTo(166, y + 20, 196, y - 12, 256, y);
            s.lineTo(256, y + 10);
            s.cubicTo(196, y + 2, 166, y + 30, 128, y + 14);
            s.cubicTo(90, y + 30, 60, y + 2, 0, y + 10);
            s.closeSubpath();
            p.drawPath(s);
        }
        break;
    }
    case 6: { // the robot's own yellow and black bands, placed where the model's stripes are
        img.fill(QColor(255, 219, 19));
        // Bands as fractions of the picture's height, counted from the bottom, which is the back
        // of the robot. They follow from the stripe limits s in robot.cpp as 0.5 + 0.5 * sin(s *
        // pi / 2): -0.80 gives 0.024 and 0.04 gives 0.531. They are separate copies, so moving the
        // model's stripes means changing them here too. Since y starts at the top, the fill uses 1
        // - b[1]: the first band begins at about 236 and is about 14 high.
        const double bands[3][2] = {{0.024, 0.078}, {0.171, 0.273}, {0.406, 0.531}};
        for (const auto &b : bands)
            p.fillRect(QRectF(0, (1 - b[1]) * 256, 256, (b[1] - b[0]) * 256), QColor(20, 20, 20));
        break;
    }
    // Eight tiles of 32 fill the 256 pixels exactly in both directions, starting with white at the
    // top left.
    default: { // checks
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                p.fillRect(x * 32, y * 32, 32, 32, (x + y) % 2 ? QColor(40, 170, 70) : QColor(255, 255, 255));
        break;
    }
    }
    return img;
}
