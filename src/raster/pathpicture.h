#pragma once

#include "robotpath.h"

#include <QColor>
#include <QImage>
#include <QRectF>

class QPainter;

// The path's ink: a strong pink with a white edge, which shows on every
// shipped mat, light or dark, busy or plain.
inline const QColor PathColour(214, 0, 120);
inline const QColor PathEdgeColour(255, 255, 255);
inline const QColor PathHitColour(230, 30, 20);

// Where the centre of `square` lies when the whole mat of `cols` x `rows`
// squares fills `matRect` (row 0 is the bottom row).
QPointF PathSquareCentre(const QRectF &matRect, int cols, int rows, const TSquarePos &square);

// Draws the path over a picture of the whole mat filling `matRect`: a line
// through the squares in order, a ring on the home square, a dot for each
// pause, a small mark where the robot turned, an arrowhead at the end
// pointing the way the robot faces, and a cross where an object stopped it.
// Nothing outside `matRect` is touched.
void DrawRobotPath(QPainter &painter, const TRobotPath &path, const QRectF &matRect);

// The same on a picture the mat fills.
void DrawRobotPath(QImage &picture, const TRobotPath &path);
