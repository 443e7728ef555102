/*
 * Shows a picture at a scale from 1 to 5 and reports mouse input in the picture's own pixels.
 * Painting and both point conversions rest on the same origin and scale, so a click lands on the
 * pixel seen under it. The origin depends on the scroll bars, whose ranges are recomputed whenever
 * the picture, scale or viewport size changes.
 */
#include "drawingview.h"

#include "designicons.h"
#include "shellpaint.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

TShellDrawingView::TShellDrawingView(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("pic"));
    // Without tracking, moves arrive only while a button is held, and the cursor would not follow
    // the tool on plain hovering.
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
}

void TShellDrawingView::setPicture(const QImage *picture)
{
    // Only the pointer is kept. Null is allowed: the scaled size is then empty and nothing is
    // painted over the background.
    m_picture = picture;
    refresh();
}

void TShellDrawingView::refresh()
{
    updateScrollBars();
    viewport()->update();
}

void TShellDrawingView::setScale(double scale)
{
    m_scale = std::clamp(scale, 1.0, 5.0);
    refresh();
}

QSize TShellDrawingView::scaledSize() const
{
    if (!m_picture)
        return QSize();
    // Rounded up so a partly covered last pixel can still be scrolled to: 301 pixels at 1.05 make
    // 316.05, hence 317.
    return QSize(int(std::ceil(m_picture->width() * m_scale)), int(std::ceil(m_picture->height() * m_scale)));
}

QPointF TShellDrawingView::origin() const
{
    // Centred while it fits, scrolled when it does not.
    const QSize s = scaledSize();
    const QSize v = viewport()->size();
    // A 400-pixel picture in an 800-pixel viewport starts at 200. At scale 3 it is 1200 wide, so x
    // runs from 0 to -400 as the bar moves.
    const double x = s.width() < v.width() ? (v.width() - s.width()) / 2.0 : -horizontalScrollBar()->value();
    const double y = s.height() < v.height() ? (v.height() - s.height()) / 2.0 : -verticalScrollBar()->value();
    return QPointF(x, y);
}

QPointF TShellDrawingView::toDrawing(const QPointF &viewportPoint) const
{
    // The result is not clamped: points left of or above the picture come out negative. The scale
    // is at least 1, so the division is sound.
    return (viewportPoint - origin()) / m_scale;
}

QPointF TShellDrawingView::fromDrawing(const QPointF &drawingPoint) const
{
    return drawingPoint * m_scale + origin();
}

void TShellDrawingView::updateScrollBars()
{
    const QSize s = scaledSize();
    const QSize v = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, s.width() - v.width()));
    horizontalScrollBar()->setPageStep(v.width());
    verticalScrollBar()->setRange(0, std::max(0, s.height() - v.height()));
    verticalScrollBar()->setPageStep(v.height());
}

void TShellDrawingView::paintEvent(QPaintEvent *)
{
    if (!m_picture)
        return;
    QPainter painter(viewport());
    // Smoothing stays off so enlarged pixels keep hard edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QPointF o = origin();
    painter.drawImage(QRectF(o, QSizeF(m_picture->width() * m_scale, m_picture->height() * m_scale)), *m_picture);
}

void TShellDrawingView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void TShellDrawingView::mousePressEvent(QMouseEvent *event)
{
    emit pressed(toDrawing(event->position()), event->button());
}

void TShellDrawingView::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF p = toDrawing(event->position());
    updateCursor(p);
    emit moved(p, event->buttons());
}

void TShellDrawingView::wheelEvent(QWheelEvent *event)
{
    // One wheel notch is 120 units, a factor of 1.05; about 33 notches lead from 1 to 5.
    setScale(m_scale * std::pow(1.05, event->angleDelta().y() / 120.0));
    event->accept();
}

void TShellDrawingView::keyPressEvent(QKeyEvent *event)
{
    // Holding Space signals once; its repeats go to the base class.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        emit spacePressed();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void TShellDrawingView::enterEvent(QEnterEvent *event)
{
    // Pointing at the drawing gives it the keys (Space lays it on the robot).
    if (isVisible())
        setFocus(Qt::MouseFocusReason);
    QAbstractScrollArea::enterEvent(event);
}

void TShellDrawingView::updateCursor(const QPointF &drawingPoint)
{
    if (!TShellDrawing::InArea(drawingPoint)) {
        viewport()->unsetCursor();
        return;
    }
    // The tool is read here, so a change of tool shows at the next mouse move.
    viewport()->setCursor(m_tool == TTool::Pen ? PenCursor() : FillCursor());
}

QCursor TShellDrawingView::PenCursor()
{
    // A yellow pencil whose tip is the point that draws.
    static const QCursor cursor = []() {
        QPixmap pm(32, 32);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(1, 31);
        p.rotate(-45);
        PaintPencil(p, QPen(Qt::black, 1.2), QColor(255, 214, 0), 8, 26, 5, 8);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(1.5, 0), 1.5, 1.5);
        p.end();
        return QCursor(pm, 1, 30);
    }();
    return cursor;
}

QCursor TShellDrawingView::FillCursor()
{
    // A tipping paint tin with a drop falling from its lip, which lands on
    // the point that fills.
    static const QCursor cursor = []() {
        QPixmap pm(32, 32);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1.2));
        // The tilt applies to the tin alone; the drop is drawn in plain pixmap coordinates.
        p.save();
        p.translate(18, 12);
        p.rotate(-35);
        p.setBrush(QColor(200, 200, 210));
        p.drawRect(QRectF(-7, -8, 14, 16));
        p.setBrush(QColor(30, 120, 230));
        p.drawEllipse(QRectF(-7, -11, 14, 6));
        p.restore();
        QPainterPath drop;
        drop.moveTo(3, 22);
        drop.cubicTo(0, 26, 0, 30, 3, 30);
        drop.cubicTo(6, 30, 6, 26, 3, 22);
        p.setBrush(QColor(30, 120, 230));
        p.drawPath(drop);
        p.end();
        // The hot spot (3, 30) is the drop's lowest point, where its two curves meet.
        return QCursor(pm, 3, 30);
    }();
    return cursor;
}
