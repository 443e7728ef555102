#include "squareselection.h"

#include <algorithm>
#include <cmath>

QRectF InitialSelectionSquare(const QSizeF &picture)
{
    const double a = std::min(picture.width(), picture.height());
    return QRectF((picture.width() - a) / 2, (picture.height() - a) / 2, a, a);
}

QRectF FitSelectionSquare(const QRectF &frame, const QSizeF &picture)
{
    const QRectF r = frame.normalized();
    double a = std::min(r.width(), r.height());
    a = std::min(a, std::min(picture.width(), picture.height()));
    double x1 = r.left();
    double y1 = r.top();
    if (x1 < 0)
        x1 = 0;
    if (y1 < 0)
        y1 = 0;
    if (x1 + a > picture.width())
        x1 = picture.width() - a;
    if (y1 + a > picture.height())
        y1 = picture.height() - a;
    return QRectF(x1, y1, a, a);
}

bool SelectionSquareInside(const QRectF &square, const QSizeF &picture)
{
    // A hair of tolerance: the frame's corners come back from view pixels.
    constexpr double eps = 1e-6;
    return square.left() >= -eps && square.top() >= -eps
           && square.right() <= picture.width() + eps && square.bottom() <= picture.height() + eps;
}

QRectF ResizeSelectionSquare(const QPointF &anchor, const QPointF &pointer, const QSizeF &picture,
                             double minSide)
{
    const double dx = pointer.x() - anchor.x();
    const double dy = pointer.y() - anchor.y();
    // The side of the anchor the pointer is on; straight above or beside it
    // counts as right and down.
    const int sx = dx < 0 ? -1 : 1;
    const int sy = dy < 0 ? -1 : 1;
    const double roomX = sx > 0 ? picture.width() - anchor.x() : anchor.x();
    const double roomY = sy > 0 ? picture.height() - anchor.y() : anchor.y();
    double a = std::min(std::abs(dx), std::abs(dy));
    a = std::min(a, std::min(roomX, roomY));
    a = std::max(a, std::min(minSide, std::min(picture.width(), picture.height())));
    const double x1 = sx > 0 ? anchor.x() : anchor.x() - a;
    const double y1 = sy > 0 ? anchor.y() : anchor.y() - a;
    // A minimum side the room cannot hold is brought back inside.
    return FitSelectionSquare(QRectF(x1, y1, a, a), picture);
}
