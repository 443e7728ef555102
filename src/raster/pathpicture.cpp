/*
 * Paints a robot's route over the picture of a mat. The QImage overload opens a painter on the
 * picture and passes it to the painter overload, which turns squares into points through
 * PathSquareCentre. The route and its marks go down first, then either a cross where the robot was
 * stopped or an arrowhead at its end. Ink goes through inkTwice, which lays a wider edge under the
 * colour.
 */
#include "pathpicture.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// The unit step on the picture for a heading: 0 is right, 90 up the picture.
QPointF headingVector(int heading)
{
    // C++ keeps the sign of a remainder, so -90 gives -90, then 270 once 360 is added. A heading
    // off the four quarters gives a null vector: the turn stroke gets no length and the arrowhead
    // is left out.
    switch (((heading % 360) + 360) % 360) {
    case 0:
        return {1, 0};
    case 90:
        return {0, -1};
    case 180:
        return {-1, 0};
    case 270:
        return {0, 1};
    default:
        return {0, 0};
    }
}

// Each mark is drawn twice: wide in the edge colour, then in the path's own.
template<typename Draw>
void inkTwice(QPainter &p, double width, const QColor &colour, Draw draw)
{
    // The edge shows 0.6 of the width on either side of the ink. The callback runs twice and must
    // draw the same shapes both times.
    QPen edge(PathEdgeColour, width * 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(edge);
    p.setBrush(PathEdgeColour);
    draw(true);
    QPen ink(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(ink);
    p.setBrush(colour);
    draw(false);
}

} // namespace

QPointF PathSquareCentre(const QRectF &matRect, int cols, int rows, const TSquarePos &square)
{
    const double sw = matRect.width() / std::max(cols, 1);
    const double sh = matRect.height() / std::max(rows, 1);
    // Rows count from the bottom but y grows downwards: with 5 rows on a mat 500 high, row 0 is
    // centred at 450.
    return {matRect.left() + (square.Col + 0.5) * sw,
            matRect.top() + (rows - square.Row - 0.5) * sh};
}

void DrawRobotPath(QPainter &p, const TRobotPath &path, const QRectF &matRect)
{
    if (path.isEmpty() || path.Cols <= 0 || path.Rows <= 0 || matRect.isEmpty())
        return;
    const double square = std::min(matRect.width() / path.Cols, matRect.height() / path.Rows);
    const double width = std::max(1.5, square * 0.07);
    const auto centre = [&](const TSquarePos &s) {
        return PathSquareCentre(matRect, path.Cols, path.Rows, s);
    };

    p.save();
    p.setClipRect(matRect);
    p.setRenderHint(QPainter::Antialiasing, true);

    QPainterPath line;
    line.moveTo(centre(path.Squares.front()));
    for (size_t i = 1; i < path.Squares.size(); ++i)
        line.lineTo(centre(path.Squares[i]));
    QPointF end = centre(path.end());
    if (path.Hit) {
        // The robot got half way to the square it ran into.
        end = (centre(path.Hit->Square) + centre(path.Hit->Into)) / 2.0;
        line.lineTo(end);
    }

    const double ring = square * 0.16;
    const double dot = square * 0.11;
    const double turnMark = square * 0.07;
    // Line, ring, dots and turn marks share one call, so the edge of a later mark can't cut across
    // ink already drawn.
    inkTwice(p, width, PathColour, [&](bool) {
        p.save();
        // inkTwice has set a brush, which would fill the open route as an area and the ring as a
        // disc.
        p.setBrush(Qt::NoBrush);
        p.drawPath(line);
        p.drawEllipse(centre(path.Squares.front()), ring, ring);
        p.restore();
        for (const TSquarePos &s : path.Pauses)
            p.drawEllipse(centre(s), dot, dot);
        for (const TRobotPath::TTurn &t : path.Turns) {
            // A short stroke the new way the robot faces.
            const QPointF c = centre(t.Square);
            p.drawLine(c, c + headingVector(t.ToHeading) * square * 0.22);
            p.drawEllipse(c, turnMark, turnMark);
        }
    });

    if (path.Hit) {
        const double arm = square * 0.16;
        inkTwice(p, width * 1.3, PathHitColour, [&](bool) {
            p.drawLine(end + QPointF(-arm, -arm), end + QPointF(arm, arm));
            p.drawLine(end + QPointF(-arm, arm), end + QPointF(arm, -arm));
        });
    } else {
        const QPointF f = headingVector(path.EndHeading);
        if (!f.isNull()) {
            // A quarter turn from f. For heading 90 on a square of 100, the tip lies 30 above the
            // end point and the two back corners 6 below it, 18 to either side.
            const QPointF side(-f.y(), f.x());
            const double len = square * 0.3;
            QPolygonF head;
            head << end + f * len << end - f * len * 0.2 + side * len * 0.6
                 << end - f * len * 0.2 - side * len * 0.6;
            inkTwice(p, width * 0.6, PathColour, [&](bool) { p.drawPolygon(head); });
        }
    }
    p.restore();
}

void DrawRobotPath(QImage &picture, const TRobotPath &path)
{
    if (picture.isNull())
        return;
    QPainter p(&picture);
    DrawRobotPath(p, path, QRectF(0, 0, picture.width(), picture.height()));
}
