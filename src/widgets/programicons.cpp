#include "programicons.h"

#include "drawnicon.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>

#include <array>
#include <cmath>
#include <initializer_list>

namespace {

QPainterPath arrow(qreal s)
{
    // An arrow pointing up, in a box of side s.
    return Polyline(s, {{0.5, 0.1}, {0.88, 0.5}, {0.64, 0.5}, {0.64, 0.9}, {0.36, 0.9}, {0.36, 0.5}, {0.12, 0.5}});
}

// The outline and fills the drawn pictures share: bold shapes, a dark
// outline and bright colours, so they still read when Qt greys them out.
const QColor Outline(60, 60, 60);
const QColor Paper(255, 255, 255);
const QColor Sun(250, 215, 80);
const QColor Gold(225, 160, 40);
const QColor Navy(40, 90, 180);
const QColor Sky(150, 205, 250);
const QColor Leaf(40, 150, 60);
const QColor Grass(160, 225, 110);
const QColor Cherry(200, 40, 40);
const QColor Silver(200, 205, 215);

// Drawing in fractions of the icon's side. Points and boxes are moved to the
// pixel grid so the outlines of straight edges stay one crisp line at small
// sizes instead of two grey ones.
struct TCanvas
{
    QPainter &p;
    qreal s;
    QPen outline;

    qreal snap(qreal v) const
    {
        const int w = qRound(outline.widthF());
        return w % 2 ? std::floor(v) + 0.5 : std::round(v);
    }
    QPointF at(qreal x, qreal y) const { return QPointF(snap(x * s), snap(y * s)); }
    QRectF box(qreal x, qreal y, qreal w, qreal h) const
    {
        return QRectF(at(x, y), at(x + w, y + h));
    }
    QPainterPath shape(std::initializer_list<QPointF> fractions) const
    {
        QPainterPath path;
        for (const QPointF &f : fractions) {
            if (path.elementCount() == 0)
                path.moveTo(at(f.x(), f.y()));
            else
                path.lineTo(at(f.x(), f.y()));
        }
        path.closeSubpath();
        return path;
    }
    void fill(const QPainterPath &path, const QColor &colour)
    {
        p.setPen(outline);
        p.setBrush(colour);
        p.drawPath(path);
    }
    void fill(const QRectF &rect, const QColor &colour, qreal radius = 0)
    {
        QPainterPath path;
        path.addRoundedRect(rect, radius * s, radius * s);
        fill(path, colour);
    }
    // A stroke without outline: writing on a page, grid lines, a plus.
    void stroke(qreal x1, qreal y1, qreal x2, qreal y2, const QColor &colour, qreal width)
    {
        p.setPen(QPen(colour, qMax(1.0, width * s), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(at(x1, y1), at(x2, y2));
    }
    // A green round badge with a white plus, for "add" pictures.
    void plusBadge(qreal cx, qreal cy, qreal r)
    {
        QPainterPath badge;
        badge.addEllipse(QPointF(cx * s, cy * s), r * s, r * s);
        fill(badge, Leaf);
        const qreal arm = r * 0.6;
        stroke(cx - arm, cy, cx + arm, cy, Paper, r * 0.42);
        stroke(cx, cy - arm, cx, cy + arm, Paper, r * 0.42);
    }
};

// A mat of coloured squares with a plus badge.
void drawNewMat(TCanvas &c)
{
    const QRectF mat = c.box(0.06, 0.06, 0.7, 0.7);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(Paper);
    c.p.drawRect(mat);
    c.p.setBrush(QColor(120, 185, 245));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if ((i + j) % 2 == 0)
                c.p.drawRect(QRectF(mat.left() + std::round(mat.width() * i / 3.0),
                                    mat.top() + std::round(mat.height() * j / 3.0),
                                    std::round(mat.width() / 3.0), std::round(mat.height() / 3.0)));
    c.p.setPen(c.outline);
    c.p.setBrush(Qt::NoBrush);
    c.p.drawRect(mat);
    c.plusBadge(0.71, 0.71, 0.24);
}

// An open folder with a sheet inside.
void drawOpen(TCanvas &c)
{
    c.fill(
        c.shape(
            {{0.06, 0.16}, {0.36, 0.16}, {0.44, 0.26}, {0.86, 0.26}, {0.86, 0.86}, {0.06, 0.86}}),
        Gold);
    c.fill(c.box(0.18, 0.34, 0.58, 0.4), Paper);
    c.fill(c.shape({{0.24, 0.46}, {0.96, 0.46}, {0.84, 0.86}, {0.06, 0.86}}), Sun);
}

// A floppy disk: blue case, metal shutter, white label.
void drawSave(TCanvas &c)
{
    c.fill(c.shape({{0.08, 0.08}, {0.76, 0.08}, {0.92, 0.24}, {0.92, 0.92}, {0.08, 0.92}}),
           QColor(55, 110, 205));
    c.fill(c.box(0.26, 0.08, 0.44, 0.3), Silver);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(Outline);
    c.p.drawRect(c.box(0.52, 0.14, 0.1, 0.18));
    c.fill(c.box(0.2, 0.52, 0.6, 0.4), Paper);
    if (c.s >= 24) {
        c.stroke(0.3, 0.66, 0.7, 0.66, QColor(120, 150, 210), 0.05);
        c.stroke(0.3, 0.79, 0.62, 0.79, QColor(120, 150, 210), 0.05);
    }
}

// A printer: a sheet going in at the top and a printed one coming out.
void drawPrint(TCanvas &c)
{
    c.fill(c.box(0.26, 0.06, 0.48, 0.34), Paper);
    c.fill(c.box(0.06, 0.34, 0.88, 0.38), QColor(170, 185, 210), 0.08);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(60, 200, 80));
    c.p.drawEllipse(QPointF(0.8 * c.s, 0.46 * c.s), 0.055 * c.s, 0.055 * c.s);
    c.fill(c.box(0.22, 0.58, 0.56, 0.36), Paper);
    c.stroke(0.32, 0.7, 0.68, 0.7, Navy, 0.05);
    if (c.s >= 24)
        c.stroke(0.32, 0.82, 0.58, 0.82, Navy, 0.05);
}

// A painter's palette with blobs of paint.
void drawColours(TCanvas &c)
{
    const qreal s = c.s;
    QPainterPath board;
    board.addEllipse(QRectF(0.05 * s, 0.12 * s, 0.9 * s, 0.76 * s));
    QPainterPath hole;
    hole.addEllipse(QPointF(0.64 * s, 0.66 * s), 0.08 * s, 0.08 * s);
    QPainterPath notch;
    notch.addEllipse(QPointF(0.98 * s, 0.74 * s), 0.18 * s, 0.13 * s);
    c.fill(board.subtracted(hole).subtracted(notch), QColor(240, 205, 150));
    const struct
    {
        qreal x, y;
        QColor colour;
    } blobs[] = {{0.27, 0.4, QColor(230, 50, 50)},
                 {0.49, 0.3, QColor(255, 220, 40)},
                 {0.72, 0.38, QColor(50, 120, 230)},
                 {0.3, 0.65, QColor(60, 180, 70)}};
    QPen thin = c.outline;
    thin.setWidthF(qMax(1.0, c.outline.widthF() * 0.6));
    c.p.setPen(c.s >= 24 ? thin : QPen(Qt::NoPen));
    const qreal r = (c.s >= 24 ? 0.1 : 0.12) * s;
    for (const auto &b : blobs) {
        c.p.setBrush(b.colour);
        c.p.drawEllipse(QPointF(b.x * s, b.y * s), r, r);
    }
}

// A board of squares, lying flat: the corners run top-left, top-right,
// bottom-right, bottom-left.
void drawBoard(TCanvas &c, const std::array<QPointF, 4> &corner, int cells)
{
    auto point = [&](qreal u, qreal v) {
        const QPointF top = corner[0] + (corner[1] - corner[0]) * u;
        const QPointF bottom = corner[3] + (corner[2] - corner[3]) * u;
        return (top + (bottom - top) * v) * c.s;
    };
    c.p.setPen(Qt::NoPen);
    for (int i = 0; i < cells; ++i)
        for (int j = 0; j < cells; ++j) {
            const qreal u0 = qreal(i) / cells, u1 = qreal(i + 1) / cells;
            const qreal v0 = qreal(j) / cells, v1 = qreal(j + 1) / cells;
            c.p.setBrush((i + j) % 2 ? QColor(105, 190, 75) : Grass);
            c.p.drawPolygon(
                QPolygonF({point(u0, v0), point(u1, v0), point(u1, v1), point(u0, v1)}));
        }
    c.p.setPen(c.outline);
    c.p.setBrush(Qt::NoBrush);
    c.p.drawPolygon(QPolygonF({point(0, 0), point(1, 0), point(1, 1), point(0, 1)}));
}

// The board tilted away, with its front edge showing its thickness.
void drawView3D(TCanvas &c)
{
    c.fill(c.shape({{0.04, 0.64}, {0.96, 0.64}, {0.96, 0.84}, {0.04, 0.84}}), QColor(60, 120, 50));
    const qreal s = c.s;
    drawBoard(
        c, {c.at(0.24, 0.14) / s, c.at(0.76, 0.14) / s, c.at(0.96, 0.64) / s, c.at(0.04, 0.64) / s},
        3);
}

// The board seen from straight above.
void drawViewTop(TCanvas &c)
{
    const QRectF r = c.box(0.08, 0.08, 0.84, 0.84);
    const qreal s = c.s;
    drawBoard(c, {r.topLeft() / s, r.topRight() / s, r.bottomRight() / s, r.bottomLeft() / s}, 4);
}

// An eye.
void drawViewEye(TCanvas &c)
{
    const qreal s = c.s;
    QPainterPath eye;
    eye.moveTo(0.04 * s, 0.5 * s);
    eye.quadTo(0.5 * s, 0.02 * s, 0.96 * s, 0.5 * s);
    eye.quadTo(0.5 * s, 0.98 * s, 0.04 * s, 0.5 * s);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(Paper);
    c.p.drawPath(eye);
    c.p.save();
    c.p.setClipPath(eye);
    c.fill(QRectF(0.28 * s, 0.28 * s, 0.44 * s, 0.44 * s).adjusted(0, 0, 0, 0),
           QColor(60, 140, 220), 0.22);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(25, 25, 25));
    c.p.drawEllipse(QPointF(0.5 * s, 0.5 * s), 0.1 * s, 0.1 * s);
    c.p.setBrush(Paper);
    c.p.drawEllipse(QPointF(0.57 * s, 0.42 * s), 0.05 * s, 0.05 * s);
    c.p.restore();
    c.p.setPen(c.outline);
    c.p.setBrush(Qt::NoBrush);
    c.p.drawPath(eye);
}

// Two footprints, one step ahead of the other.
void drawSteps(TCanvas &c)
{
    const qreal s = c.s;
    const QColor colour(250, 170, 60);
    auto foot = [&](qreal x, qreal y, qreal angle) {
        c.p.save();
        c.p.translate(x * s, y * s);
        c.p.rotate(angle);
        // The sole is wide at the toes and narrow at the arch.
        QPainterPath sole;
        sole.moveTo(0, -0.2 * s);
        sole.cubicTo(0.17 * s, -0.2 * s, 0.15 * s, 0.02 * s, 0.08 * s, 0.08 * s);
        sole.lineTo(-0.08 * s, 0.08 * s);
        sole.cubicTo(-0.15 * s, 0.02 * s, -0.17 * s, -0.2 * s, 0, -0.2 * s);
        sole.closeSubpath();
        QPainterPath heel;
        heel.addEllipse(QRectF(-0.09 * s, 0.12 * s, 0.18 * s, 0.14 * s));
        c.fill(sole, colour);
        c.fill(heel, colour);
        c.p.restore();
    };
    foot(0.28, 0.68, -12);
    foot(0.7, 0.34, 12);
}

// A page with a question mark.
void drawInstructions(TCanvas &c)
{
    c.fill(c.shape({{0.16, 0.05}, {0.64, 0.05}, {0.84, 0.25}, {0.84, 0.95}, {0.16, 0.95}}), Paper);
    c.fill(c.shape({{0.64, 0.05}, {0.64, 0.25}, {0.84, 0.25}}), Silver);
    const qreal s = c.s;
    QPainterPath mark;
    const QRectF round(0.37 * s, 0.24 * s, 0.26 * s, 0.26 * s);
    mark.arcMoveTo(round, 160);
    mark.arcTo(round, 160, -250);
    mark.lineTo(0.5 * s, 0.62 * s);
    c.p.setPen(QPen(Navy, qMax(1.5, 0.1 * s), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawPath(mark);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(Navy);
    c.p.drawEllipse(QPointF(0.5 * s, 0.79 * s), qMax(1.0, 0.065 * s), qMax(1.0, 0.065 * s));
}

// A list of commands with a new one going in.
void drawInsert(TCanvas &c)
{
    c.fill(c.box(0.36, 0.06, 0.58, 0.88), Paper, 0.06);
    const QColor rows[] = {QColor(60, 180, 70), QColor(50, 120, 230), QColor(240, 140, 40)};
    const qreal y[] = {0.22, 0.5, 0.78};
    for (int i = 0; i < 3; ++i) {
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(rows[i]);
        c.p.drawRect(c.box(0.45, y[i] - 0.07, 0.14, 0.14));
        c.stroke(0.66, y[i], 0.84, y[i], Silver.darker(130), 0.07);
    }
    // The arrow pointing at the gap between the first two rows.
    const qreal ay = 0.36;
    c.fill(c.shape({{0.04, ay - 0.08},
                    {0.24, ay - 0.08},
                    {0.24, ay - 0.18},
                    {0.46, ay},
                    {0.24, ay + 0.18},
                    {0.24, ay + 0.08},
                    {0.04, ay + 0.08}}),
           Leaf);
    c.plusBadge(0.2, 0.74, 0.17);
}

// A pencil.
void drawEdit(TCanvas &c)
{
    const qreal s = c.s;
    c.p.save();
    c.p.translate(0.5 * s, 0.5 * s);
    c.p.rotate(-45);
    c.p.scale(s, s);
    QPen pen = c.outline;
    pen.setWidthF(c.outline.widthF() / s);
    c.p.setPen(pen);
    const qreal h = 0.13;
    auto part = [&](const QPolygonF &poly, const QColor &colour) {
        c.p.setBrush(colour);
        c.p.drawPolygon(poly);
    };
    // Wood and lead at the writing end, pointing down to the left.
    part(QPolygonF({QPointF(-0.22, -h), QPointF(-0.22, h), QPointF(-0.48, 0)}),
         QColor(245, 215, 165));
    c.p.setBrush(QColor(40, 40, 40));
    c.p.drawPolygon(
        QPolygonF({QPointF(-0.39, -h * 0.35), QPointF(-0.39, h * 0.35), QPointF(-0.48, 0)}));
    part(QPolygonF({QPointF(-0.22, -h), QPointF(0.24, -h), QPointF(0.24, h), QPointF(-0.22, h)}),
         Sun);
    part(QPolygonF({QPointF(0.24, -h), QPointF(0.32, -h), QPointF(0.32, h), QPointF(0.24, h)}),
         Silver);
    QPainterPath rubber;
    rubber.addRoundedRect(QRectF(0.32, -h, 0.14, 2 * h), 0.05, 0.05);
    c.p.setBrush(QColor(240, 130, 150));
    c.p.drawPath(rubber);
    c.p.restore();
}

// The robot's shell: a yellow dome with black stripes and two eyes, on wheels.
void drawShell(TCanvas &c)
{
    const qreal s = c.s;
    const QPointF centre(0.5 * s, 0.72 * s);
    const qreal rx = 0.44 * s, ry = 0.6 * s;
    QPainterPath dome;
    dome.moveTo(centre.x() - rx, centre.y());
    dome.arcTo(QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry), 180, -180);
    dome.closeSubpath();
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(255, 205, 30));
    c.p.drawPath(dome);
    c.p.save();
    c.p.setClipPath(dome);
    c.p.setBrush(QColor(30, 30, 30));
    // Stripes follow the dome's curve: bands between two half-ellipses
    // sharing its centre.
    auto band = [&](qreal inner, qreal outer) {
        QPainterPath o, i;
        o.addEllipse(centre, rx, outer * s);
        i.addEllipse(centre, rx, inner * s);
        c.p.drawPath(o.subtracted(i));
    };
    band(0.3, 0.4);
    band(0.49, 0.6);
    c.p.restore();
    // Eyes low on the front.
    const qreal eye = (s >= 24 ? 0.09 : 0.11) * s;
    for (qreal x : {0.36, 0.64}) {
        c.p.setPen(s >= 24 ? QPen(QColor(30, 30, 30), qMax(1.0, s / 32.0)) : QPen(Qt::NoPen));
        c.p.setBrush(Paper);
        c.p.drawEllipse(QPointF(x * s, 0.57 * s), eye, eye);
        if (s >= 24) {
            c.p.setPen(Qt::NoPen);
            c.p.setBrush(QColor(30, 30, 30));
            c.p.drawEllipse(QPointF(x * s, 0.58 * s), eye * 0.5, eye * 0.5);
        }
    }
    c.p.setPen(c.outline);
    c.p.setBrush(Qt::NoBrush);
    c.p.drawPath(dome);
    c.p.setBrush(QColor(40, 40, 40));
    for (qreal x : {0.26, 0.74})
        c.p.drawEllipse(QPointF(x * s, 0.8 * s), 0.11 * s, 0.11 * s);
}

// Framed pictures, one in front of another.
void drawGallery(TCanvas &c)
{
    const qreal s = c.s;
    auto frame = [&](const QRectF &r) {
        c.fill(r, QColor(200, 130, 55));
        const qreal inset = std::round(qMax(c.outline.widthF() + 1.0, 0.1 * s));
        const QRectF inside = r.adjusted(inset, inset, -inset, -inset);
        c.p.save();
        c.p.setClipRect(inside);
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(Sky);
        c.p.drawRect(inside);
        c.p.setBrush(QColor(255, 220, 40));
        c.p.drawEllipse(
            QPointF(inside.right() - inside.width() * 0.25, inside.top() + inside.height() * 0.3),
            inside.height() * 0.22, inside.height() * 0.22);
        c.p.setBrush(QColor(60, 170, 60));
        c.p.drawEllipse(
            QPointF(inside.left() + inside.width() * 0.3, inside.bottom() + inside.height() * 0.25),
            inside.width() * 0.7, inside.height() * 0.65);
        c.p.restore();
    };
    frame(c.box(0.04, 0.06, 0.56, 0.48));
    frame(c.box(0.36, 0.42, 0.6, 0.52));
}

// A loudspeaker on the left, with a round badge at the lower right that says
// what happens to the sound: the audio buttons must not look like the
// robot's Go and Pause, which sit in the same window.
void drawSpeaker(TCanvas &c)
{
    c.fill(c.shape({{0.04, 0.3}, {0.22, 0.3}, {0.5, 0.08}, {0.5, 0.76}, {0.22, 0.54}, {0.04, 0.54}}),
           Silver);
    if (c.s >= 24) {
        // A sound wave in front of the cone.
        const qreal s = c.s;
        QPainterPath wave;
        const QRectF round(0.36 * s, 0.2 * s, 0.36 * s, 0.44 * s);
        wave.arcMoveTo(round, 50);
        wave.arcTo(round, 50, -100);
        c.p.setPen(QPen(Navy, qMax(1.5, 0.07 * s), Qt::SolidLine, Qt::RoundCap));
        c.p.setBrush(Qt::NoBrush);
        c.p.drawPath(wave);
    }
}

QPainterPath badge(const TCanvas &c)
{
    QPainterPath round;
    round.addEllipse(QPointF(0.7 * c.s, 0.68 * c.s), 0.28 * c.s, 0.28 * c.s);
    return round;
}

void drawSoundPlay(TCanvas &c)
{
    drawSpeaker(c);
    c.fill(badge(c), Leaf);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(Paper);
    const qreal s = c.s;
    c.p.drawPolygon(QPolygonF({QPointF(0.62 * s, 0.54 * s), QPointF(0.84 * s, 0.68 * s),
                               QPointF(0.62 * s, 0.82 * s)}));
}

void drawSoundPause(TCanvas &c)
{
    drawSpeaker(c);
    c.fill(badge(c), QColor(235, 140, 30));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(Paper);
    const qreal s = c.s;
    const qreal w = qMax(1.5, 0.07 * s);
    c.p.drawRect(QRectF(0.63 * s - w / 2, 0.56 * s, w, 0.24 * s));
    c.p.drawRect(QRectF(0.77 * s - w / 2, 0.56 * s, w, 0.24 * s));
}

// A round arrow turning back (anticlockwise) to a flag: start the
// activities again. Green and turning the other way from the blue
// "rotate" arrow, and nothing like the house of Return to start.
void drawReset(TCanvas &c)
{
    const qreal s = c.s;
    QPainterPath arc;
    const QRectF round(0.18 * s, 0.2 * s, 0.64 * s, 0.64 * s);
    arc.arcMoveTo(round, 150);
    arc.arcTo(round, 150, -280);
    QPainterPath head;
    head.moveTo(0.06 * s, 0.2 * s);
    head.lineTo(0.44 * s, 0.22 * s);
    head.lineTo(0.16 * s, 0.52 * s);
    head.closeSubpath();
    // A light fill, so the dark outline still shows when the button is greyed out.
    c.p.setPen(c.outline);
    c.p.setBrush(Grass);
    QPainterPathStroker stroker;
    stroker.setWidth(s / 7.0);
    stroker.setCapStyle(Qt::FlatCap);
    c.p.drawPath(stroker.createStroke(arc).united(head).simplified());
    if (s >= 24) {
        // The start: a small flag in the middle.
        c.stroke(0.46, 0.38, 0.46, 0.7, Outline, 0.05);
        c.fill(c.shape({{0.46, 0.36}, {0.66, 0.44}, {0.46, 0.52}}), Cherry);
    } else {
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(Cherry);
        c.p.drawEllipse(QPointF(0.5 * s, 0.52 * s), 0.1 * s, 0.1 * s);
    }
}

// Two activity cards with a green "go on to the next one" badge (a
// triangle against a bar), so the button reads as a step through the
// activities and never as one of the robot's arrows. Mirrored for the
// previous activity.
void drawActivityStep(TCanvas &c, bool next)
{
    const qreal s = c.s;
    c.p.save();
    if (!next) {
        c.p.translate(s, 0);
        c.p.scale(-1, 1);
    }
    c.fill(c.box(0.3, 0.04, 0.56, 0.6), Silver, 0.05);
    const QRectF card = c.box(0.08, 0.14, 0.56, 0.6);
    c.fill(card, Paper, 0.05);
    if (s >= 24) {
        // A small mat on the front card.
        c.p.setPen(Qt::NoPen);
        const qreal side = std::round(card.width() * 0.28);
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
                c.p.setBrush((i + j) % 2 ? Sun : Sky);
                c.p.drawRect(QRectF(card.left() + std::round(card.width() * 0.18) + i * side,
                                    card.top() + std::round(card.height() * 0.16) + j * side, side, side));
            }
    }
    const qreal cx = 0.7, cy = 0.7, r = 0.27;
    QPainterPath badge;
    badge.addEllipse(QPointF(cx * s, cy * s), r * s, r * s);
    c.fill(badge, Leaf);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(Paper);
    QPainterPath skip;
    skip.moveTo((cx - 0.12) * s, (cy - 0.13) * s);
    skip.lineTo((cx + 0.06) * s, cy * s);
    skip.lineTo((cx - 0.12) * s, (cy + 0.13) * s);
    skip.closeSubpath();
    skip.addRect(QRectF((cx + 0.07) * s, (cy - 0.13) * s, qMax(1.0, 0.06 * s), 0.26 * s));
    c.p.drawPath(skip);
    c.p.restore();
}

void drawNextActivity(TCanvas &c)
{
    drawActivityStep(c, true);
}

void drawPreviousActivity(TCanvas &c)
{
    drawActivityStep(c, false);
}

using TIconDrawer = void (*)(TCanvas &);

const QHash<QString, TIconDrawer> &drawers()
{
    static const QHash<QString, TIconDrawer> table{
        {QStringLiteral("new-mat"), drawNewMat},
        {QStringLiteral("open"), drawOpen},
        {QStringLiteral("save"), drawSave},
        {QStringLiteral("print"), drawPrint},
        {QStringLiteral("colours"), drawColours},
        {QStringLiteral("view3d"), drawView3D},
        {QStringLiteral("viewtop"), drawViewTop},
        {QStringLiteral("vieweye"), drawViewEye},
        {QStringLiteral("steps"), drawSteps},
        {QStringLiteral("instructions"), drawInstructions},
        {QStringLiteral("insert"), drawInsert},
        {QStringLiteral("edit"), drawEdit},
        {QStringLiteral("shell"), drawShell},
        {QStringLiteral("gallery"), drawGallery},
        {QStringLiteral("sound-play"), drawSoundPlay},
        {QStringLiteral("sound-pause"), drawSoundPause},
        {QStringLiteral("reset"), drawReset},
        {QStringLiteral("next-activity"), drawNextActivity},
        {QStringLiteral("previous-activity"), drawPreviousActivity},
    };
    return table;
}

} // namespace

void PaintProgramIcon(QPainter &p, const QString &name, const qreal s)
{
    const QColor blue(40, 90, 180), green(40, 150, 60), red(200, 40, 40), dark(60, 60, 60);
    QPen pen(dark, qMax(1.0, std::round(s / 16.0)), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    auto rotated = [&](qreal degrees, const QColor &color) {
        p.save();
        p.translate(s / 2, s / 2);
        p.rotate(degrees);
        p.translate(-s / 2, -s / 2);
        p.setBrush(color);
        p.drawPath(arrow(s));
        p.restore();
    };
    if (name == QLatin1String("forward"))
        rotated(0, green);
    else if (name == QLatin1String("back"))
        rotated(180, green);
    else if (name == QLatin1String("right"))
        rotated(90, blue);
    else if (name == QLatin1String("left"))
        rotated(-90, blue);
    else if (name == QLatin1String("pause")) {
        p.setBrush(QColor(230, 170, 30));
        p.drawRect(QRectF(s * 0.22, s * 0.15, s * 0.2, s * 0.7));
        p.drawRect(QRectF(s * 0.58, s * 0.15, s * 0.2, s * 0.7));
    } else if (name == QLatin1String("go")) {
        p.setBrush(green);
        p.drawPath(Polyline(s, {{0.25, 0.15}, {0.85, 0.5}, {0.25, 0.85}}));
    } else if (name == QLatin1String("stop")) {
        p.setBrush(red);
        p.drawRoundedRect(QRectF(s * 0.2, s * 0.2, s * 0.6, s * 0.6), s * 0.08, s * 0.08);
    } else if (name == QLatin1String("home")) {
        p.setBrush(QColor(230, 200, 80));
        p.drawPath(Polyline(
            s, {{0.5, 0.12}, {0.88, 0.48}, {0.76, 0.48}, {0.76, 0.88}, {0.24, 0.88}, {0.24, 0.48}, {0.12, 0.48}}));
    } else if (name == QLatin1String("next") || name == QLatin1String("previous")) {
        rotated(name == QLatin1String("next") ? 90 : -90, blue);
    } else if (name == QLatin1String("delete") || name == QLatin1String("delete-all")) {
        // Bars with an outline, so the cross still shows on a dark toolbar.
        p.setBrush(QColor(230, 50, 50));
        p.drawPath(ThickLine(Cross(s, 0.25), s / 6.0));
        if (name == QLatin1String("delete-all")) {
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(s * 0.1, s * 0.1, s * 0.8, s * 0.8));
        }
    } else if (name == QLatin1String("zoom-in") || name == QLatin1String("zoom-out")) {
        QPainterPath handle;
        handle.moveTo(s * 0.56, s * 0.56);
        handle.lineTo(s * 0.86, s * 0.86);
        p.setBrush(QColor(225, 160, 40));
        p.drawPath(ThickLine(handle, s * 0.15, Qt::RoundCap));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(s * 0.4, s * 0.4), s * 0.3, s * 0.3);
        p.setPen(QPen(dark, qMax(1.5, s / 10.0), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(s * 0.27, s * 0.4), QPointF(s * 0.53, s * 0.4));
        if (name == QLatin1String("zoom-in"))
            p.drawLine(QPointF(s * 0.4, s * 0.27), QPointF(s * 0.4, s * 0.53));
    } else if (name == QLatin1String("rotate")) {
        QPainterPath arc;
        const QRectF round(s * 0.2, s * 0.2, s * 0.6, s * 0.6);
        arc.arcMoveTo(round, 30);
        arc.arcTo(round, 30, 270);
        QPainterPath head;
        head.moveTo(s * 0.86, s * 0.14);
        head.lineTo(s * 0.9, s * 0.5);
        head.lineTo(s * 0.54, s * 0.38);
        head.closeSubpath();
        p.setBrush(QColor(60, 130, 230));
        p.drawPath(ThickLine(arc, s / 7.0, Qt::FlatCap).united(head));
    } else if (name == QLatin1String("flip")) {
        p.setBrush(QColor(160, 110, 60));
        p.drawRect(QRectF(s * 0.15, s * 0.55, s * 0.7, s * 0.2));
        p.setBrush(QColor(200, 150, 90));
        p.drawRect(QRectF(s * 0.4, s * 0.1, s * 0.2, s * 0.4));
    } else if (name == QLatin1String("snap") || name == QLatin1String("index")) {
        p.setBrush(Qt::white);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                p.drawRect(
                    QRectF(s * (0.12 + i * 0.26), s * (0.12 + j * 0.26), s * 0.24, s * 0.24));
    } else if (const TIconDrawer draw = drawers().value(name)) {
        TCanvas canvas{p, s, pen};
        draw(canvas);
    } else {
        // A lettered tile for a name without a picture of its own.
        p.setBrush(QColor(250, 215, 80));
        p.drawRoundedRect(QRectF(s * 0.08, s * 0.08, s * 0.84, s * 0.84), s * 0.15, s * 0.15);
        QFont f(QStringLiteral("Arial"));
        f.setBold(true);
        f.setPixelSize(qMax(6, int(s * 0.42)));
        p.setFont(f);
        p.setPen(dark);
        p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, name.left(1).toUpper());
    }
}

