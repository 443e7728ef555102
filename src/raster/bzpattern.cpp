/*
 * Edits and draws patterns made of closed Bezier shapes with rotational symmetry. Each shape is
 * driven by two handles, one for its vertices and one for its control points; MoveHandle sets one
 * point and rotates it round the centre to fill in the rest. Editing functions act on the shape at
 * Selected and do nothing when there is none, so adding, deleting and exchanging shapes all keep
 * that index in step. Draw paints the shapes in list order, later ones on top, and serves both the
 * editing canvas and the stamping of an image.
 */
#include "bzpattern.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double HandleHalf = 4.0;

QRectF handleBox(QPointF p)
{
    return QRectF(p - QPointF(HandleHalf, HandleHalf), QSizeF(2 * HandleHalf, 2 * HandleHalf));
}

// Points on the edge do not count, unlike with QRectF::contains.
bool strictlyInside(const QRectF &r, double x, double y)
{
    return x > r.left() && x < r.right() && y > r.top() && y < r.bottom();
}

} // namespace

QPainterPath TBzInfo::Path() const
{
    QPainterPath path;
    if (Points.empty())
        return path;
    path.moveTo(Points[0]);
    // Points holds the start and then three entries per side: two control points and the next
    // vertex. Symmetry 4 gives 13 points, and i runs through 1, 4, 7 and 10.
    for (std::size_t i = 1; i + 2 < Points.size(); i += 3)
        path.cubicTo(Points[i], Points[i + 1], Points[i + 2]);
    path.closeSubpath();
    return path;
}

QPointF TBzPattern::Rotate(QPointF p, double angle) const
{
    const QPointF c = Centre();
    const double cs = std::cos(angle), sn = std::sin(angle);
    // The rotation about the centre c, c + R(p - c), multiplied out. With c at (50, 50) a quarter
    // turn takes (95, 50) to (50, 95), which is clockwise on screen since y grows downwards.
    return QPointF(cs * p.x() - sn * p.y() + c.x() - c.x() * cs + c.y() * sn,
                   sn * p.x() + cs * p.y() + c.y() - c.x() * sn - c.y() * cs);
}

void TBzPattern::MakeRegular(TBzInfo &shape, int symmetry) const
{
    // At least 1, because n divides the full circle below.
    const int n = std::max(1, symmetry);
    const double c = Size * 0.5;
    const double r = Size * 0.45;
    shape.Symmetry = n;
    shape.Points.assign(std::size_t(3 * n + 1), QPointF());
    // k runs up to n, so the last vertex repeats the first and closes the outline. With Size 100
    // and n = 4 the vertices are (95, 50), (50, 95), (5, 50), (50, 5) and (95, 50) again.
    for (int k = 0; k <= n; ++k) {
        const double a = 2 * std::numbers::pi * k / n;
        shape.Points[std::size_t(3 * k)] = QPointF(c + r * std::cos(a), c + r * std::sin(a));
    }
    // Straight sides to start with: both control points in the middle.
    for (int k = 0; k < n; ++k) {
        const QPointF mid = (shape.Points[std::size_t(3 * k)] + shape.Points[std::size_t(3 * k + 3)]) / 2;
        shape.Points[std::size_t(3 * k + 1)] = mid;
        shape.Points[std::size_t(3 * k + 2)] = mid;
    }
    // The handle boxes are stored, not derived, so code that moves these points must set them
    // again.
    shape.VertexBox = handleBox(shape.Points[0]);
    shape.ControlBox = handleBox(shape.Points[2]);
}

TBzInfo *TBzPattern::AddShape(int symmetry)
{
    auto shape = std::make_unique<TBzInfo>();
    MakeRegular(*shape, symmetry);
    m_shapes.push_back(std::move(shape));
    Selected = Count() - 1;
    // The list keeps ownership; the pointer survives later additions and exchanges, but not the
    // shape's deletion.
    return m_shapes.back().get();
}

TBzInfo *TBzPattern::Shape(int i) const
{
    // The one range check the other methods rely on: a Selected of -1 gives nullptr here.
    return i >= 0 && i < Count() ? m_shapes[std::size_t(i)].get() : nullptr;
}

void TBzPattern::SetSymmetry(int symmetry)
{
    TBzInfo *shape = Shape(Selected);
    // An unchanged symmetry returns early, because the rebuild below would discard the handle
    // positions already set.
    if (!shape || shape->Symmetry == symmetry || symmetry < 1)
        return;
    MakeRegular(*shape, symmetry);
    shape->Filled = false;
}

int TBzPattern::GetSymmetry() const
{
    const TBzInfo *shape = Shape(Selected);
    return shape ? shape->Symmetry : -1;
}

int TBzPattern::HitTest(double x, double y) const
{
    const TBzInfo *shape = Shape(Selected);
    if (!shape)
        return -1;
    // The vertex handle is tested first and so wins where the two boxes overlap.
    if (strictlyInside(shape->VertexBox, x, y))
        return 0;
    if (strictlyInside(shape->ControlBox, x, y))
        return 1;
    return -1;
}

void TBzPattern::MoveHandle(double x, double y, int handle)
{
    TBzInfo *shape = Shape(Selected);
    if (!shape)
        return;
    const int n = shape->Symmetry;
    const double step = 2 * std::numbers::pi / n;
    auto &pts = shape->Points;
    if (handle == 0) {
        QPointF p(x, y);
        pts[0] = p;
        // Includes k = n, so the closing vertex moves with the first one; for symmetry 4 the
        // entries 3, 6, 9 and 12 are written.
        for (int k = 1; k <= n; ++k) {
            p = Rotate(p, step);
            pts[std::size_t(3 * k)] = p;
        }
        shape->VertexBox = handleBox(pts[0]);
    } else if (handle == 1) {
        QPointF p(x, y);
        pts[1] = pts[2] = p;
        // Stops before n, since there are only n sides. Both control points of a side share one
        // position, so symmetry 4 writes the pairs 1-2, 4-5, 7-8 and 10-11.
        for (int k = 1; k < n; ++k) {
            p = Rotate(p, step);
            pts[std::size_t(3 * k + 1)] = pts[std::size_t(3 * k + 2)] = p;
        }
        shape->ControlBox = handleBox(pts[2]);
    }
}

void TBzPattern::SetColor(const QColor &color, bool fill)
{
    TBzInfo *shape = Shape(Selected);
    if (!shape)
        return;
    // Choosing a fill colour also switches filling on; a line colour leaves it as it is.
    if (fill) {
        shape->FillColor = color;
        shape->Filled = true;
    } else {
        shape->LineColor = color;
    }
}

void TBzPattern::SetLineWidth(int width)
{
    if (TBzInfo *shape = Shape(Selected))
        shape->LineWidth = std::max(0, width);
}

int TBzPattern::GetLineWidth() const
{
    const TBzInfo *shape = Shape(Selected);
    return shape ? shape->LineWidth : 1;
}

QRectF TBzPattern::GetBounds(int i) const
{
    const TBzInfo *shape = Shape(i);
    // Bounds is refreshed by Draw, so after an edit it shows the old extent until the next
    // drawing.
    return shape ? shape->Bounds : QRectF(0, 0, 1, 1);
}

void TBzPattern::Clear()
{
    m_shapes.clear();
    Selected = -1;
}

void TBzPattern::Delete(int i)
{
    if (!Shape(i))
        return;
    m_shapes.erase(m_shapes.begin() + i);
    // Selected stays on the same shape where it can: deleting 1 while 3 is selected gives 2.
    // Deleting the selected shape picks the one before it, or the new first one.
    if (m_shapes.empty())
        Selected = -1;
    else if (Selected == i)
        Selected = std::max(0, i - 1);
    else if (Selected > i)
        --Selected;
}

void TBzPattern::Exchange(int i, int j)
{
    if (!Shape(i) || !Shape(j) || i == j)
        return;
    std::swap(m_shapes[std::size_t(i)], m_shapes[std::size_t(j)]);
    // The selection follows the shape to its new place in the drawing order.
    if (Selected == i)
        Selected = j;
    else if (Selected == j)
        Selected = i;
}

void TBzPattern::DrawShape(QPainter &painter, int i) const
{
    const TBzInfo *shape = Shape(i);
    if (!shape)
        return;
    const QPainterPath path = shape->Path();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Filled before the outline is stroked, so the fill does not cover the inner half of the line.
    if (shape->Filled)
        painter.fillPath(path, shape->FillColor);
    QPen pen(shape->LineColor, shape->LineWidth);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.strokePath(path, pen);
    painter.restore();
}

void TBzPattern::Draw(QPainter &painter, bool showHandles)
{
    for (int i = 0; i < Count(); ++i) {
        // The extent of the path alone, in pattern units, without the line width.
        m_shapes[std::size_t(i)]->Bounds = m_shapes[std::size_t(i)]->Path().boundingRect();
        DrawShape(painter, i);
    }
    const TBzInfo *selected = Shape(Selected);
    if (showHandles && selected) {
        // The blue box between a dark outline outside and a light one inside:
        // one of the three stands out on any background and shape colour.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(Qt::NoBrush);
        const auto ring = [&painter](const QRect &outline, const QColor &color) {
            QPen pen(color, 1);
            pen.setCosmetic(true);
            painter.setPen(pen);
            // A one-pixel pen draws a rectangle one pixel wider and higher than its size, hence
            // the -1.
            painter.drawRect(outline.adjusted(0, 0, -1, -1));
        };
        for (const QRectF &box : {selected->VertexBox, selected->ControlBox}) {
            const QRect r = box.toAlignedRect();
            ring(r.adjusted(-1, -1, 1, 1), QColor(0, 0, 0));
            ring(r, QColor(0, 0, 255));
            ring(r.adjusted(1, 1, -1, -1), QColor(255, 255, 255));
        }
        painter.restore();
    }
}

void TBzPattern::PaintCanvas(QPainter &painter, QSize canvas, const QColor &background)
{
    painter.fillRect(QRect(QPoint(0, 0), canvas), background);
    if (Count() > 0)
        Draw(painter, true);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(63, 63, 63));
    painter.setBrush(Qt::NoBrush);
    // The border comes last so that shapes reaching the edge do not hide it.
    painter.drawRect(QRect(QPoint(0, 0), canvas).adjusted(0, 0, -1, -1));
    painter.restore();
}

void TBzPattern::StampPattern(QImage &target, bool withBackground, const QColor &background)
{
    if (Count() == 0 || target.isNull() || Size <= 0)
        return;
    // Without this the shapes are drawn over what the image already holds.
    if (withBackground)
        target.fill(background);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing);
    // One factor from the width serves both axes and keeps the proportions: Size 100 on a
    // 64-pixel-wide image gives 0.64.
    const double s = target.width() / Size;
    painter.scale(s, s);
    Draw(painter, false);
}
