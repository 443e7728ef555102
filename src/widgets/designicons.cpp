/*
 * Draws the icons of the design tools in code. DesignIcon hands MakeDrawnIcon a callback that
 * scales the painter to a 48 by 48 grid and calls draw(), which picks the shapes by icon name and
 * builds many of them from a few shared helpers. The helpers leave their pen and brush set on the
 * painter, so whatever is drawn next must set its own. PaintPencil is also open to other callers
 * and draws in whatever coordinates the painter has.
 */
#include "designicons.h"

#include "drawnicon.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

const QColor Outline(40, 40, 48);
const QColor Yellow(255, 219, 19);
const QColor Sky(70, 160, 235);
const QColor Grass(90, 190, 80);
const QColor Cherry(225, 50, 60);
const QColor Paper(252, 252, 246);

// The robot seen from above, as the buttons that dress it show it.
void robot(QPainter &p, const QRectF &r, const QColor &body, bool patterned)
{
    p.setPen(QPen(Outline, 2));
    p.setBrush(body);
    p.drawEllipse(r);
    if (patterned) {
        // Saved so that the clip ends with the dots; the bar below is drawn without it.
        p.save();
        QPainterPath clip;
        clip.addEllipse(r);
        p.setClipPath(clip);
        p.setPen(Qt::NoPen);
        const QColor dots[] = {Cherry, Sky, Grass};
        // Three columns (i % 3) by three rows (i / 3), one colour to a column. In a robot 36 wide
        // at 6, dot 4 is centred at 24, 24 with radius 4. The corner dots reach past the round
        // body, which is why the clip is needed.
        for (int i = 0; i < 9; ++i) {
            p.setBrush(dots[i % 3]);
            p.drawEllipse(QPointF(r.left() + (i % 3 + 0.5) * r.width() / 3, r.top() + (i / 3 + 0.5) * r.height() / 3),
                          r.width() / 9, r.width() / 9);
        }
        p.restore();
    }
    p.setPen(QPen(Outline, 2));
    p.setBrush(Qt::black);
    // A bar across the middle: for the 32 wide robot of "reset" it starts at x 11.2 and is 25.6 by
    // 3.84.
    p.drawRect(QRectF(r.left() + r.width() * 0.1, r.center().y() - r.height() * 0.06, r.width() * 0.8, r.height() * 0.12));
}

void picture(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(Outline, 2));
    p.setBrush(Paper);
    p.drawRect(r);
    p.setPen(Qt::NoPen);
    p.setBrush(Sky);
    // Sky and grass meet at 55 % of the height. In a picture 20 high the sky runs from 2 to 11 and
    // the grass from 11 to 18, which leaves a rim of paper inside the outline.
    p.drawRect(r.adjusted(2, 2, -2, -r.height() * 0.45));
    p.setBrush(Grass);
    p.drawRect(r.adjusted(2, r.height() * 0.55, -2, -2));
    p.setBrush(Yellow);
    p.drawEllipse(QPointF(r.left() + r.width() * 0.7, r.top() + r.height() * 0.3), r.width() * 0.12, r.width() * 0.12);
}

void arrow(QPainter &p, QPointF from, QPointF to, const QColor &color)
{
    // The same line twice, 7 wide in dark and then 4 wide in colour, leaves a dark edge of 1.5 on
    // both sides.
    p.setPen(QPen(Outline, 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.setPen(QPen(color, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    // Unit vector along the arrow; `from` and `to` must differ, since their distance is the
    // divisor. From (14, 30) to (20, 38) the distance is 10 and d is (0.6, 0.8), so the tip, 7
    // past `to`, lies at (24.2, 43.6).
    const QPointF d = (to - from) / std::hypot((to - from).x(), (to - from).y());
    const QPointF n(-d.y(), d.x());
    QPainterPath head;
    head.moveTo(to + d * 7);
    head.lineTo(to - d * 3 + n * 7);
    head.lineTo(to - d * 3 - n * 7);
    head.closeSubpath();
    p.setPen(QPen(Outline, 2));
    p.setBrush(color);
    p.drawPath(head);
}

// A green plus of bars 6 wide and `length` long, centred on `c`, for "add".
void plus(QPainter &p, QPointF c, double length)
{
    p.setPen(QPen(Outline, 2));
    p.setBrush(Grass);
    QPainterPath shape;
    shape.addRect(QRectF(c.x() - 3, c.y() - length / 2, 6, length));
    shape.addRect(QRectF(c.x() - length / 2, c.y() - 3, length, 6));
    // Joins the two bars into one outline. Unjoined, their edges would show inside the plus, and
    // the default odd-even fill would leave the square where they overlap empty.
    p.drawPath(shape.simplified());
}

void cross(QPainter &p, QPointF c, double r)
{
    // Both dark strokes come before both red ones; otherwise the dark edge of the second stroke
    // would cut across the red of the first.
    p.setPen(QPen(Outline, 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
    p.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
    p.setPen(QPen(Cherry, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
    p.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
}

void draw(QPainter &p, const QString &name)
{
    if (name == QLatin1String("gallery-add")) {
        // Column i % 2 and row i / 2 in steps of 20. The last robot, at (24, 24), is the blue one,
        // and the plus is drawn over it.
        for (int i = 0; i < 4; ++i)
            robot(p, QRectF(4 + (i % 2) * 20, 4 + (i / 2) * 20, 18, 18), i == 3 ? Sky : Yellow, false);
        plus(p, QPointF(36, 33), 22);
    } else if (name == QLatin1String("reset")) {
        robot(p, QRectF(8, 8, 32, 32), Yellow, false);
        p.setPen(QPen(Outline, 6, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. This one
        // runs from 100 to 350 degrees and leaves a gap at the upper right.
        p.drawArc(QRectF(3, 3, 42, 42), 100 * 16, 250 * 16);
        p.setPen(QPen(Grass, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(3, 3, 42, 42), 100 * 16, 250 * 16);
    } else if (name == QLatin1String("apply-texture")) {
        picture(p, QRectF(3, 3, 22, 22));
        robot(p, QRectF(20, 20, 26, 26), Yellow, true);
        arrow(p, QPointF(14, 30), QPointF(20, 38), Grass);
    } else if (name == QLatin1String("remove-texture")) {
        robot(p, QRectF(6, 6, 36, 36), Yellow, true);
        cross(p, QPointF(36, 36), 7);
    } else if (name == QLatin1String("colours")) {
        robot(p, QRectF(6, 10, 36, 36), Yellow, false);
        const QColor drops[] = {Cherry, Sky, Grass};
        // Centres at x 10, 24 and 38; drawn after the robot, so the drops lie over its upper edge.
        for (int i = 0; i < 3; ++i) {
            p.setPen(QPen(Outline, 2));
            p.setBrush(drops[i]);
            p.drawEllipse(QPointF(10 + i * 14, 8), 6, 6);
        }
    } else if (name == QLatin1String("pattern")) {
        p.setPen(QPen(Outline, 2));
        p.setBrush(Paper);
        p.drawRect(4, 4, 40, 40);
        for (int i = 0; i < 3; ++i) {
            p.setPen(QPen(i == 1 ? Cherry : Sky, 3));
            QPainterPath wave;
            wave.moveTo(6, 12 + i * 12);
            // The control points lie 10 above and 10 below the ends, which gives one S-shaped
            // wave. The middle one runs at height 24 and bends towards 14 and then 34.
            wave.cubicTo(16, 2 + i * 12, 30, 22 + i * 12, 42, 12 + i * 12);
            p.drawPath(wave);
        }
    } else if (name == QLatin1String("warp")) {
        p.setPen(QPen(Outline, 2));
        p.setBrush(Paper);
        QPainterPath bent;
        bent.moveTo(4, 6);
        bent.cubicTo(18, 14, 30, 0, 44, 6);
        bent.lineTo(44, 42);
        // The lower edge is drawn from right to left, with control points that make it swing the
        // same way as the upper one: down on the left, up on the right.
        bent.cubicTo(30, 36, 18, 50, 4, 42);
        bent.closeSubpath();
        p.drawPath(bent);
        p.setPen(QPen(Sky, 2));
        // The lines spread downwards: x goes from 14 to 11, stays at 24, and goes from 34 to 37.
        for (int i = 1; i < 4; ++i)
            p.drawLine(QPointF(4 + i * 10, 8), QPointF(4 + i * 10 + (i - 2) * 3, 42));
    } else if (name == QLatin1String("add-picture")) {
        picture(p, QRectF(4, 8, 34, 30));
        plus(p, QPointF(38, 36), 20);
    } else if (name == QLatin1String("clear")) {
        p.setPen(QPen(Outline, 2));
        p.setBrush(Qt::white);
        QPainterPath page;
        page.moveTo(10, 4);
        page.lineTo(30, 4);
        page.lineTo(40, 14);
        page.lineTo(40, 44);
        page.lineTo(10, 44);
        page.closeSubpath();
        p.drawPath(page);
        // These two lines and the cut corner of the page form the folded flap.
        p.drawLine(30, 4, 30, 14);
        p.drawLine(30, 14, 40, 14);
    } else if (name == QLatin1String("undo")) {
        p.setPen(QPen(Outline, 8, Qt::SolidLine, Qt::RoundCap));
        QPainterPath back;
        back.moveTo(16, 20);
        back.cubicTo(30, 10, 46, 22, 38, 38);
        // drawPath fills an open path too, as if it were closed, so without this a brush set
        // earlier would fill the bend.
        p.setBrush(Qt::NoBrush);
        p.drawPath(back);
        p.setPen(QPen(Sky, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(back);
        QPainterPath head;
        head.moveTo(4, 20);
        head.lineTo(20, 10);
        head.lineTo(20, 30);
        head.closeSubpath();
        p.setPen(QPen(Outline, 2));
        p.setBrush(Sky);
        p.drawPath(head);
    } else if (name == QLatin1String("tile")) {
        // The pictures are as wide as the step of 20, so neighbours share an edge.
        for (int i = 0; i < 4; ++i) {
            const QRectF r(4 + (i % 2) * 20, 4 + (i / 2) * 20, 20, 20);
            picture(p, r);
        }
    } else if (name == QLatin1String("options")) {
        p.setPen(QPen(Outline, 2));
        p.setBrush(QColor(200, 200, 210));
        QPainterPath gear;
        for (int i = 0; i < 8; ++i) {
            QPainterPath tooth;
            tooth.addRect(-4, -20, 8, 10);
            // The tooth is first turned about the origin and then moved to the centre. It reaches
            // from 10 to 20 away from there, so it overlaps the circle of radius 13 and
            // simplified() can merge them all into one outline.
            gear.addPath(QTransform().translate(24, 24).rotate(45 * i).map(tooth));
        }
        gear.addEllipse(QPointF(24, 24), 13, 13);
        p.drawPath(gear.simplified());
        p.setBrush(Paper);
        p.drawEllipse(QPointF(24, 24), 5, 5);
    } else if (name == QLatin1String("print")) {
        // Drawn from back to front: the upper sheet is partly covered by the printer's body, and
        // the lower sheet lies over the body.
        p.setPen(QPen(Outline, 2));
        p.setBrush(Paper);
        p.drawRect(12, 4, 24, 16);
        p.setBrush(QColor(150, 150, 160));
        p.drawRoundedRect(QRectF(4, 18, 40, 18), 3, 3);
        p.setBrush(Paper);
        p.drawRect(12, 30, 24, 14);
        robot(p, QRectF(18, 31, 12, 12), Yellow, false);
    } else if (name == QLatin1String("help")) {
        p.setPen(QPen(Outline, 2));
        p.setBrush(Sky);
        p.drawEllipse(QPointF(24, 24), 20, 20);
        QFont f;
        f.setBold(true);
        // In pixels, not points, so that the glyph keeps its size on the grid whatever the
        // screen's resolution.
        f.setPixelSize(28);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(4, 4, 40, 40), Qt::AlignCenter, QStringLiteral("?"));
    } else if (name == QLatin1String("apply")) {
        p.setPen(QPen(Outline, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        tick.moveTo(8, 26);
        tick.lineTo(20, 38);
        tick.lineTo(40, 10);
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
        p.setPen(QPen(Grass, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
    } else if (name == QLatin1String("close")) {
        cross(p, QPointF(24, 24), 14);
    } else if (name == QLatin1String("pen")) {
        // Puts the origin at the lower left and turns the x axis towards the upper right, as
        // PaintPencil draws from the tip along x. The pencil is 10 + 32 + 6 = 48 long and ends
        // near (40, 8).
        p.translate(6, 42);
        p.rotate(-45);
        PaintPencil(p, QPen(Outline, 2), Yellow, 10, 32, 6, 12);
    } else if (name == QLatin1String("fill")) {
        // The turned axes are only for the bucket; the drop below uses plain grid coordinates
        // again.
        p.save();
        p.translate(28, 20);
        p.rotate(-35);
        p.setPen(QPen(Outline, 2));
        p.setBrush(QColor(200, 200, 210));
        p.drawRect(QRectF(-11, -12, 22, 24));
        p.setBrush(Sky);
        p.drawEllipse(QRectF(-11, -16, 22, 8));
        p.restore();
        QPainterPath drop;
        drop.moveTo(9, 28);
        drop.cubicTo(3, 36, 3, 44, 9, 44);
        drop.cubicTo(15, 44, 15, 36, 9, 28);
        p.setPen(QPen(Outline, 2));
        p.setBrush(Sky);
        p.drawPath(drop);
    } else {
        // A name not listed above still gets an icon, a plain yellow tile. Names are compared with
        // case.
        p.setPen(QPen(Outline, 2));
        p.setBrush(Yellow);
        p.drawRoundedRect(QRectF(4, 4, 40, 40), 6, 6);
    }
}

} // namespace

QIcon DesignIcon(const QString &name)
{
    // Drawn on a 48 pixel grid, scaled to each size.
    return MakeDrawnIcon(
        [](QPainter &p, const QString &iconName, qreal side) {
            // Pen widths scale along with the shapes: at side 24 the factor is 0.5 and an outline
            // of 2 is drawn 1 wide.
            p.scale(side / 48.0, side / 48.0);
            draw(p, iconName);
        },
        name, 48);
}

void PaintPencil(QPainter &p, const QPen &outline, const QColor &bodyColour, qreal tip, qreal body, qreal end,
                 qreal width)
{
    // The pencil lies along the x axis with its point at the origin, and the caller moves and
    // turns the painter beforehand. With 10, 32, 6 and width 12, the tip spans x 0 to 10, the body
    // 10 to 42 and the end 42 to 48, each from y -6 to 6 at its widest.
    const qreal half = width / 2;
    p.setPen(outline);
    p.setBrush(bodyColour);
    p.drawRect(QRectF(tip, -half, body, width));
    p.setBrush(QColor(240, 150, 160));
    p.drawRect(QRectF(tip + body, -half, end, width));
    QPainterPath point;
    point.moveTo(0, 0);
    point.lineTo(tip, -half);
    point.lineTo(tip, half);
    point.closeSubpath();
    p.setBrush(QColor(240, 210, 160));
    p.drawPath(point);
}
