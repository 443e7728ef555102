#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// The square part of a picture that the load-picture dialog cuts out, in
// picture pixels (real numbers: the frame is moved on a scaled view).

// The square the selection starts as: as large as the picture's shorter
// side allows, centred on the picture.
QRectF InitialSelectionSquare(const QSizeF &picture);

// Makes a frame the user moved or resized square again and keeps it inside
// the picture: the side is the shorter of the frame's two sides (and never
// more than the picture's shorter side, so a frame pulled too large cannot
// leave the picture); a frame past the left or top edge starts at that edge,
// and one past the right or bottom edge ends at it, keeping its size.
QRectF FitSelectionSquare(const QRectF &frame, const QSizeF &picture);

// Whether the square lies wholly within the picture, so that it can be cut.
bool SelectionSquareInside(const QRectF &square, const QSizeF &picture);

// A square resized by dragging one corner while the opposite corner
// (`anchor`) stays put: its side follows the pointer's shorter distance from
// the anchor, at least `minSide` and at most the room the picture leaves on
// that side of the anchor.
QRectF ResizeSelectionSquare(const QPointF &anchor, const QPointF &pointer, const QSizeF &picture,
                             double minSide);
