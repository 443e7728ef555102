/*
 * Fits a grid of mat squares over a picture and cuts the covered part out as the new mat's
 * picture. FitNewMatGrid sizes the grid to the view and scales the picture to cover it; the
 * resulting TNewMatFit is the state the other steps share. Dragging changes only its offsets, from
 * which both the grid lines and the source rectangle are worked out, so the picture made matches
 * the grid shown. The checkerboard and the preview picture are separate helpers that need no fit.
 */
#include "newmatpicture.h"

#include "kvglobal.h"
#include "lanczos.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

int whole(double v)
{
    return static_cast<int>(std::trunc(v));
}

} // namespace

QSize TNewMatFit::displayedPictureSize(const QSize &picture) const
{
    if (picture.isEmpty())
        return {};
    // At least one pixel each way, so a very thin picture doesn't round away to nothing.
    return QSize(std::max(1, roundHalfEven(picture.width() * PictureScale)),
                 std::max(1, roundHalfEven(picture.height() * PictureScale)));
}

TNewMatFit FitNewMatGrid(int viewHeight, int xSquares, int ySquares, const QSize &picture)
{
    TNewMatFit fit;
    fit.XSquares = std::max(1, xSquares);
    fit.YSquares = std::max(1, ySquares);
    const int longer = std::max(fit.XSquares, fit.YSquares);
    // The longer side of the grid takes the view's height less 20 pixels: a view of 420 with 4 x 2
    // squares gives a grid of about 400 x 200.
    fit.GridScale = double(viewHeight - 20) / double(longer * NewMatSquarePixels);
    fit.GridWidth = whole(fit.XSquares * NewMatSquarePixels * fit.GridScale);
    fit.GridHeight = whole(fit.YSquares * NewMatSquarePixels * fit.GridScale);
    if (picture.isEmpty())
        return fit;

    // Takes the larger of the two ratios so the picture covers the whole grid. For a 400 x 200
    // grid, an 800 x 600 picture fits by width at 0.5 and is shown 400 x 300; an 800 x 300 one
    // would be only 150 high, so the height decides.
    double r = double(fit.GridWidth) / double(picture.width());
    if (fit.GridHeight > picture.height() * r)
        r = double(fit.GridHeight) / double(picture.height());
    fit.PictureScale = r;
    fit.OffsetX = whole((r * picture.width() - fit.GridWidth) * 0.5);
    // Starts the grid in the middle: 300 shown over a grid of 200 gives an offset of 50 and a
    // largest offset of 100. Spare room under two pixels truncates to 0, and that axis stays
    // fixed.
    fit.OffsetY = whole((r * picture.height() - fit.GridHeight) * 0.5);
    fit.MaxOffsetX = 2 * fit.OffsetX;
    fit.MaxOffsetY = 2 * fit.OffsetY;
    if (fit.OffsetX != 0)
        fit.MovableAxes |= 1u;
    if (fit.OffsetY != 0)
        fit.MovableAxes |= 2u;
    return fit;
}

bool DragNewMatGrid(TNewMatFit &fit, int dx, int dy)
{
    bool moved = false;
    if (fit.movesHorizontally()) {
        const int x = fit.OffsetX + dx;
        // A step that would leave the range is refused whole, not shortened: from 50 with a limit
        // of 100, a dx of 60 changes nothing. The other axis is still judged on its own.
        if (x >= 0 && x <= fit.MaxOffsetX && x != fit.OffsetX) {
            fit.OffsetX = x;
            moved = true;
        }
    }
    if (fit.movesVertically()) {
        const int y = fit.OffsetY + dy;
        if (y >= 0 && y <= fit.MaxOffsetY && y != fit.OffsetY) {
            fit.OffsetY = y;
            moved = true;
        }
    }
    return moved;
}

std::vector<QLine> NewMatGridLines(const TNewMatFit &fit, const QPointF &pictureOrigin)
{
    const double step = NewMatSquarePixels * fit.GridScale;
    const int x0 = roundHalfEven(pictureOrigin.x()) + fit.OffsetX;
    const int y0 = roundHalfEven(pictureOrigin.y()) + fit.OffsetY;
    const int x1 = roundHalfEven(fit.XSquares * step + x0);
    const int y1 = roundHalfEven(y0 + fit.YSquares * step);
    std::vector<QLine> lines;
    lines.reserve(fit.XSquares + fit.YSquares + 2);
    for (int l = 0; l <= fit.YSquares; ++l) {
        // Each line is rounded from its own multiple of the step, so rounding errors don't add up
        // across the grid.
        const int y = roundHalfEven(l * step + y0);
        lines.emplace_back(x0, y, x1, y);
    }
    for (int m = 0; m <= fit.XSquares; ++m) {
        const int x = roundHalfEven(x0 + m * step);
        lines.emplace_back(x, y0, x, y1);
    }
    return lines;
}

QRect NewMatSourceRect(const TNewMatFit &fit, const QSize &picture)
{
    const double r = fit.PictureScale;
    if (picture.isEmpty() || r <= 0.0)
        return {};
    // Dividing by the picture's scale leads back to its own pixels: a 400 x 200 grid at offset (0,
    // 50) and scale 0.5 covers 800 x 400 from (0, 100).
    const int w = roundHalfEven(fit.XSquares * NewMatSquarePixels * fit.GridScale / r);
    const int h = roundHalfEven(fit.YSquares * NewMatSquarePixels * fit.GridScale / r);
    const int x = roundHalfEven(fit.OffsetX / r);
    const int y = roundHalfEven(fit.OffsetY / r);
    // Rounding may reach a pixel past the picture's edge, which the intersection trims.
    return QRect(x, y, w, h).intersected(QRect(QPoint(0, 0), picture));
}

QImage MakeMatPicture(const QImage &picture, const TNewMatFit &fit)
{
    if (picture.isNull())
        return {};
    const int width = fit.XSquares * NewMatSquarePixels;
    const int height = fit.YSquares * NewMatSquarePixels;
    const QRect source = NewMatSourceRect(fit, picture.size());
    if (source.isEmpty())
        return {};
    // The result's size depends on the squares alone, not on how large the view was.
    QImage result = LanczosResize(picture.copy(source), width, height);
    // The mat's picture is a plain bitmap: no see-through parts on the board.
    if (result.hasAlphaChannel()) {
        // Alpha is blended onto white, leaving each pixel opaque although the format still has an
        // alpha channel.
        QImage plain(result.size(), QImage::Format_ARGB32);
        plain.fill(Qt::white);
        QPainter p(&plain);
        p.drawImage(0, 0, result);
        p.end();
        result = plain;
    }
    return result;
}

void PaintCheckerboard(QPainter &painter, const QRect &area)
{
    constexpr int Cell = 13;
    const QColor grey(176, 176, 176);
    painter.fillRect(area, Qt::white);
    for (int row = 0; row * Cell < area.height(); ++row) {
        // Only the grey cells are painted over the white: even rows start at column 0 and odd rows
        // at column 1, then every second one.
        for (int col = row % 2; col * Cell < area.width(); col += 2) {
            const QRect cell(area.left() + col * Cell, area.top() + row * Cell, Cell, Cell);
            painter.fillRect(cell.intersected(area), grey);
        }
    }
}

QImage PreviewPicture(const QImage &picture, const QSize &box)
{
    if (picture.isNull() || box.isEmpty())
        return {};
    if (picture.width() <= box.width() && picture.height() <= box.height())
        return picture;
    const QSize size = picture.size().scaled(box, Qt::KeepAspectRatio);
    // A long thin picture can scale to a height of 0, such as 4000 x 10 in a box of 100 x 100, so
    // each side is kept at 1 or more.
    return LanczosResize(picture, std::max(1, size.width()), std::max(1, size.height()));
}
