/*
 * Edits a square drawing pixel by pixel: strokes and fills repeated around a centre, tiling,
 * stretching and a test for content. The free functions work on a QImage handed to them, and
 * TShellDrawing applies them to its own picture, along with an undo stack and the last stroke
 * point. A stroke needs BeginStroke first, because StrokeTo draws from the stored point and then
 * moves it. Apart from Tile, the tools do not save for undo, so a caller wanting that calls
 * PushUndo before the change.
 */
#include "shellpaint.h"

#include "lanczos.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <vector>

// Turning (138, 128) by 90 degrees gives (128, 138): the point right of the centre moves below it.
QPointF RotateAboutShellCentre(const QPointF &point, double degrees)
{
    const double a = degrees * M_PI / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double cx = ShellSymmetryCentre.x();
    const double cy = ShellSymmetryCentre.y();
    // x' = cos a x - sin a y + tx, y' = sin a x + cos a y + ty, with the
    // translation that keeps the centre where it is.
    const double tx = cx - (c * cx - s * cy);
    const double ty = cy - (s * cx + c * cy);
    return QPointF(c * point.x() - s * point.y() + tx, s * point.x() + c * point.y() + ty);
}

int RoundHalfToEven(double value)
{
    const double lower = std::floor(value);
    const double diff = value - lower;
    if (diff < 0.5)
        return int(lower);
    if (diff > 0.5)
        return int(lower) + 1;
    // Exactly half way, the even neighbour wins. Since floor goes downwards, negatives work too:
    // -2.5 has lower -3, which is odd, so the result is -2.
    return std::fmod(lower, 2.0) == 0.0 ? int(lower) : int(lower) + 1;
}

// Takes a point from the stack, widens it to a full horizontal run, colours that, and pushes
// starting points for the rows above and below.
int SeedFill(QImage &picture, const QPoint &seed, QRgb color)
{
    if (picture.isNull() || !picture.rect().contains(seed))
        return 0;
    // The rows are accessed as QRgb values below, which needs 32-bit pixels; the caller's picture
    // itself changes format.
    if (picture.format() != QImage::Format_ARGB32)
        picture = picture.convertToFormat(QImage::Format_ARGB32);
    const int w = picture.width();
    const int h = picture.height();
    const QRgb match = picture.pixel(seed) & 0x00FFFFFF;
    auto matches = [match](QRgb p) { return (p & 0x00FFFFFF) == match; };

    // Scanline fill with a mask of visited pixels: the new colour may match
    // the old one (red, green and blue alike, alpha different), so the
    // picture itself cannot tell what was filled already.
    std::vector<quint8> done(size_t(w) * size_t(h), 0);
    std::vector<QPoint> stack{seed};
    int filled = 0;
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(p.y()));
        quint8 *doneRow = done.data() + size_t(p.y()) * size_t(w);
        // A run can be reached from several neighbours, so a point may have been filled since it
        // was pushed.
        if (doneRow[p.x()] || !matches(row[p.x()]))
            continue;
        int left = p.x();
        while (left > 0 && !doneRow[left - 1] && matches(row[left - 1]))
            --left;
        int right = p.x();
        while (right < w - 1 && !doneRow[right + 1] && matches(row[right + 1]))
            ++right;
        for (int x = left; x <= right; ++x) {
            row[x] = color;
            doneRow[x] = 1;
        }
        filled += right - left + 1;
        for (int dy : {-1, 1}) {
            const int y = p.y() + dy;
            if (y < 0 || y >= h)
                continue;
            const auto *next = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
            const quint8 *doneNext = done.data() + size_t(y) * size_t(w);
            bool inRun = false;
            for (int x = left; x <= right; ++x) {
                const bool open = !doneNext[x] && matches(next[x]);
                // One starting point per unbroken stretch is enough, as it is widened when popped.
                // Open pixels at 3, 4 and 6 push 3 and 6.
                if (open && !inRun)
                    stack.emplace_back(x, y);
                inRun = open;
            }
        }
    }
    return filled;
}

void DrawSymmetricStroke(QImage &picture, const QPointF &from, const QPointF &to, const QColor &color,
                         double width, int symmetry)
{
    if (picture.isNull())
        return;
    QPainter painter(&picture);
    // Smoothed edges contain blended colours, which SeedFill's exact comparison treats as a
    // border.
    painter.setRenderHint(QPainter::Antialiasing, width > 1.0);
    QPen pen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    QPointF a = from;
    QPointF b = to;
    painter.drawLine(a, b);
    if (symmetry < 2)
        return;
    const double step = 360.0 / symmetry;
    for (int i = 1; i < symmetry; ++i) {
        // Both ends are turned in place, so the angle adds up. With symmetry 4, an end at (138,
        // 128) goes to (128, 138), (118, 128) and (128, 118).
        a = RotateAboutShellCentre(a, step);
        b = RotateAboutShellCentre(b, step);
        painter.drawLine(a, b);
    }
}

void SymmetricFill(QImage &picture, const QPointF &point, QRgb color, int symmetry)
{
    // The clicked point takes the pixel it lies in, by floor, whereas the turned points are
    // rounded. SeedFill itself ignores a point outside the picture.
    SeedFill(picture, QPoint(int(std::floor(point.x())), int(std::floor(point.y()))), color);
    if (symmetry < 2)
        return;
    const double step = 360.0 / symmetry;
    QPointF p = point;
    for (int i = 1; i < symmetry; ++i) {
        p = RotateAboutShellCentre(p, step);
        // A coordinate of 255.7 passes this test but rounds to 256, where SeedFill does nothing on
        // a 256-pixel picture.
        if (p.x() > 0 && p.x() < ShellDrawingSize && p.y() > 0 && p.y() < ShellDrawingSize)
            SeedFill(picture, QPoint(RoundHalfToEven(p.x()), RoundHalfToEven(p.y())), color);
    }
}

// A drawing in one uniform colour, whichever it is, counts as having no content. Alpha is compared
// as well.
bool DrawingHasContent(const QImage &picture)
{
    if (picture.isNull())
        return false;
    const QImage p = picture.format() == QImage::Format_ARGB32 ? picture
                                                                : picture.convertToFormat(QImage::Format_ARGB32);
    const int w = std::min(p.width(), ShellDrawingSize);
    const int h = std::min(p.height(), ShellDrawingSize);
    const QRgb first = p.pixel(0, 0);
    for (int y = 0; y < h; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(p.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if (row[x] != first)
                return true;
        }
    }
    return false;
}

QImage TilePicture(const QImage &picture, int n)
{
    if (picture.isNull() || n < 1)
        return picture;
    // Integer division can leave a rest: n = 3 gives tiles of 85, covering 255 pixels, and the
    // last row and column keep the original picture.
    const int size = ShellDrawingSize / n;
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    const QImage tile = LanczosResize(result, size, size);
    QPainter painter(&result);
    // Source mode replaces pixels outright; blending would let the old picture show through
    // transparent parts of a tile.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Counts row by row: with n = 3, k = 5 is column 2 of row 1, at (170, 85).
    for (int k = 0; k < n * n; ++k)
        painter.drawImage(QPoint(size * (k % n), size * (k / n)), tile);
    return result;
}

TShellDrawing::TShellDrawing()
    : m_picture(ShellDrawingSize, ShellDrawingSize, QImage::Format_ARGB32)
{
    m_picture.fill(QColor(Qt::white));
}

// A null picture is ignored, so the drawing stays usable; others are converted to the ARGB32
// format the drawing starts with.
void TShellDrawing::SetPicture(const QImage &picture)
{
    if (picture.isNull())
        return;
    m_picture = picture.convertToFormat(QImage::Format_ARGB32);
}

void TShellDrawing::PushUndo()
{
    if (int(m_undo.size()) >= ShellUndoLimit)
        m_undo.pop_front();
    m_undo.push_back(m_picture.copy());
}

bool TShellDrawing::Undo()
{
    if (m_undo.empty())
        return false;
    // The current drawing is discarded, so an undo cannot itself be reversed.
    m_picture = std::move(m_undo.back());
    m_undo.pop_back();
    return true;
}

// 0 is inside and 256 is outside, matching the valid pixel positions.
bool TShellDrawing::InArea(const QPointF &point)
{
    return point.x() >= 0 && point.y() >= 0 && point.x() < ShellDrawingSize && point.y() < ShellDrawingSize;
}

bool TShellDrawing::StrokeTo(const QPointF &point, const QColor &color, double width, int symmetry)
{
    const QPointF d = m_last - point;
    // The last point stays put after a short move, so slow movement adds up: in steps of 1 pixel,
    // nothing is drawn at 1 and 2, then a 3-pixel line at 3.
    if (d.x() * d.x() + d.y() * d.y() <= ShellMinStrokeSquared)
        return false;
    DrawSymmetricStroke(m_picture, m_last, point, color, width, symmetry);
    m_last = point;
    return true;
}

void TShellDrawing::FillAt(const QPointF &point, QRgb color, int symmetry)
{
    SymmetricFill(m_picture, point, color, symmetry);
}

void TShellDrawing::Clear(const QColor &color)
{
    m_picture.fill(color);
}

void TShellDrawing::Tile(int n)
{
    // Saved before the change, and also when n is below 1 and the picture stays the same.
    PushUndo();
    m_picture = TilePicture(m_picture, n);
}

void TShellDrawing::DrawStretched(const QImage &picture)
{
    if (picture.isNull())
        return;
    const QImage scaled = LanczosResize(picture, ShellDrawingSize, ShellDrawingSize);
    QPainter painter(&m_picture);
    // The painter's default mode blends, so the existing drawing shows through transparent parts
    // of the new picture.
    painter.drawImage(QPoint(0, 0), scaled);
}
