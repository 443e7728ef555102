/*
 * Lays a grid of squares over a flat mat picture and paints the grid, the target marks and the
 * robot on it. The picture is first fitted to a size that divides evenly into squares, then cut
 * into cells, and the cell list serves both for finding the square under a point and for painting.
 * A cell's index is row * cols + column with row 0 at the bottom, while its rectangle is in image
 * pixels with Y downwards. Headings are in degrees, with 90 pointing up the picture.
 */
#include "homesquarelayout.h"

#include "activity.h"
#include "kvglobal.h"
#include "lanczos.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace {

// X goes into the lowest byte and Z into the third, so (1, 0, 0) gives 0x0000FF and (0, 0, 1)
// gives 0xFF0000. Rounded values outside 0..255 are clamped so they can't spill into the next
// channel.
quint32 rgb24(const TVector4f &c)
{
    auto channel = [](float v) {
        return static_cast<quint32>(std::clamp(roundHalfEven(double(v) * 255.0), 0, 255));
    };
    return channel(c.X) | (channel(c.Y) << 8) | (channel(c.Z) << 16);
}

void frame(QImage &image, const QRect &r, QRgb colour)
{
    // One-pixel frame on the rectangle's own pixels (right and bottom edges
    // outside the rectangle, as the cells are stored).
    const int l = r.left(), t = r.top(), rt = r.left() + r.width() - 1,
              b = r.top() + r.height() - 1;
    // Pixels off the image are dropped one by one, so a rectangle that reaches past an edge is
    // still framed where it shows.
    auto put = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < image.width() && y < image.height())
            image.setPixel(x, y, colour);
    };
    for (int x = l; x <= rt; ++x) {
        put(x, t);
        put(x, b);
    }
    for (int y = t; y <= b; ++y) {
        put(l, y);
        put(rt, y);
    }
}

} // namespace

void DrawCellMark(QImage &image, const SquareMarkInfo &cell)
{
    const int w = cell.Right - cell.Left;
    const int h = cell.Bottom - cell.Top;
    if (w <= 0 || h <= 0 || cell.Marker == 0)
        return;
    // The marks' insets are in a board tile's pixels; drawn straight into a
    // small cell the cross and the tick shrink to nothing. So the mark is
    // drawn on a tile of the board's size and shrunk to the cell: it looks
    // as it will on the board.
    const int tileW = MarkTileSize;
    // The tile keeps the cell's proportions so that shrinking doesn't distort the mark: a cell of
    // 40 x 30 gives a tile of 128 x 96. The lower limit of 1 keeps a very flat cell from giving an
    // empty tile.
    const int tileH = std::max(1, roundHalfEven(double(MarkTileSize) * h / w));
    QImage tile(tileW, tileH, QImage::Format_ARGB32);
    tile.fill(Qt::transparent);
    SquareMarkInfo onTile = cell;
    onTile.Left = 0;
    onTile.Top = 0;
    onTile.Right = tileW;
    onTile.Bottom = tileH;
    DrawSquareMark(tile, onTile);
    QPainter p(&image);
    p.drawImage(QPoint(cell.Left, cell.Top), LanczosResize(tile, w, h));
}

QSize HomePictureSize(const QSize &picture, int cols, int rows)
{
    if (picture.isEmpty() || cols <= 0 || rows <= 0)
        return {};
    int w, h;
    if (picture.width() < picture.height()) {
        h = HomePictureFit;
        w = roundHalfEven(double(picture.width()) * HomePictureFit / picture.height());
    } else {
        w = HomePictureFit;
        h = roundHalfEven(double(picture.height()) * HomePictureFit / picture.width());
    }
    // Integer division first, so the remainder is lost: 440 x 330 with 6 columns and 4 rows
    // becomes 438 x 328. A side shorter than its number of squares becomes 0, which
    // HomePictureRect answers with an empty rectangle.
    return QSize(w / cols * cols, h / rows * rows);
}

QRect HomePictureRect(const QSize &picture, int cols, int rows, const QSize &panel)
{
    const QSize size = HomePictureSize(picture, cols, rows);
    if (size.isEmpty())
        return {};
    return QRect((panel.width() - size.width()) / 2,
                 (panel.height() - size.height()) / 2,
                 size.width(),
                 size.height());
}

TSquareArray HomeSquareCells(const QSize &control, int cols, int rows, const TActivity *activity)
{
    TSquareArray cells;
    if (cols <= 0 || rows <= 0)
        return cells;
    cells.resize(size_t(cols) * size_t(rows));
    // The remainder is dropped here too; a control sized by HomePictureSize has none, any other
    // keeps an uncovered strip at the right and top or bottom edge.
    const int w = control.width() / cols;
    const int h = control.height() / rows;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            SquareMarkInfo &c = cells[size_t(row) * cols + col];
            c.Left = w * col;
            // Flips the rows, since row 0 is at the bottom but Y grows downwards: with three rows
            // of 100 pixels, row 0 spans 200 to 300 and row 2 spans 0 to 100.
            c.Top = h * (rows - row - 1);
            c.Right = w * (col + 1);
            c.Bottom = h * (rows - row);
        }
    }
    if (!activity)
        return cells;
    for (const auto &sq : activity->Squares) {
        if (sq->Col < 0 || sq->Col >= cols || sq->Row < 0 || sq->Row >= rows)
            continue; // a target off the grid has no cell to mark
        // When two targets share a square, the later one in the list overwrites the earlier one's
        // mark.
        SquareMarkInfo &c = cells[size_t(sq->Row) * cols + sq->Col];
        c.Selected = true;
        c.Task = sq->Task;
        c.Marker = sq->Marker;
        c.Color = rgb24(sq->MarkerColor);
        c.Value = sq->Value;
    }
    return cells;
}

int HomeCellAt(const TSquareArray &cells, const QPoint &p)
{
    for (size_t i = 0; i < cells.size(); ++i) {
        const SquareMarkInfo &c = cells[i];
        // Neighbours share an edge coordinate, so leaving out the right and bottom edges gives a
        // point on the border to just one cell.
        if (p.x() >= c.Left && p.x() < c.Right && p.y() >= c.Top && p.y() < c.Bottom)
            return int(i);
    }
    return -1;
}

QImage TurnRobotPicture(const QImage &robot, int heading)
{
    if (robot.isNull())
        return {};
    QTransform turn;
    switch (heading) {
    case 270:
        turn.rotate(180);
        break;
    case 0:
        turn.rotate(90); // clockwise on screen (Y downwards)
        break;
    case 180:
        turn.rotate(-90);
        break;
    // Heading 90 needs no turn as the picture already faces up; unlisted headings are left
    // unturned as well.
    default:
        return robot.convertToFormat(QImage::Format_ARGB32);
    }
    return robot.transformed(turn).convertToFormat(QImage::Format_ARGB32);
}

QRect HomeRobotRect(const SquareMarkInfo &cell, int heading)
{
    // Both sides come from the cell's width alone. A cell 100 wide gives 60 and 75, so the robot
    // takes 60 x 75 at heading 90 and 75 x 60 at heading 0.
    const int c = roundHalfEven(0.6 * (cell.Right - cell.Left));
    const int d = roundHalfEven(1.25 * c);
    const bool across = heading == 0 || heading == 180;
    const int w = across ? d : c;
    const int h = across ? c : d;
    return QRect((cell.Left + cell.Right - w) / 2, (cell.Top + cell.Bottom - h) / 2, w, h);
}

int RotateHeadingClockwise(int heading)
{
    // Wraps 0 to 270 instead of going to -90, a heading TurnRobotPicture wouldn't recognise.
    return heading <= 0 ? 270 : heading - 90;
}

int RotateHeadingAnticlockwise(int heading)
{
    return heading >= 270 ? 0 : heading + 90;
}

void PaintHomeOverlay(QImage &image,
                      const TSquareArray &cells,
                      int homeCell,
                      const QImage &robot,
                      int heading)
{
    // The frames are set as direct colours and the marks are blended by a painter, neither of
    // which suits a palette image. The caller's image itself is replaced by the converted one.
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb black = qRgb(0, 0, 0);
    const QRgb red = qRgb(255, 0, 0);
    for (const SquareMarkInfo &c : cells) {
        const QRect r(c.Left, c.Top, c.Right - c.Left, c.Bottom - c.Top);
        if (!c.Selected) {
            frame(image, r, black);
            continue;
        }
        frame(image, r, red);
        // A second frame one pixel further in makes the target's border two pixels thick without
        // touching the neighbouring cells.
        frame(image, r.adjusted(1, 1, -1, -1), red);
        if (c.Marker != 0)
            DrawCellMark(image, c);
    }
    if (homeCell < 0 || homeCell >= int(cells.size()) || robot.isNull())
        return;
    const QRect target = HomeRobotRect(cells[size_t(homeCell)], heading);
    if (target.isEmpty())
        return;
    // Turned before scaling, because the target rectangle already has its sides swapped for
    // headings 0 and 180; scaling first would stretch the robot.
    const QImage turned = TurnRobotPicture(robot, heading);
    const QImage scaled = LanczosResize(turned, target.width(), target.height());
    QPainter p(&image);
    p.drawImage(target.topLeft(), scaled); // blends the robot's transparency
}
