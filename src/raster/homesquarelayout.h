#pragma once

#include "squaremarks.h"

#include <QImage>
#include <QRect>
#include <QSize>

class TActivity;

// The flat mat picture of the home-square editor: fitted to this many pixels
// along its longer side, then cut to whole squares.
inline constexpr int HomePictureFit = 440;

// The picture's size in the editor: the longer side 440 pixels, proportions
// kept, each side cut down to a multiple of the squares along it.
QSize HomePictureSize(const QSize &picture, int cols, int rows);

// That size centred in a panel (integer halves of the spare room).
QRect HomePictureRect(const QSize &picture, int cols, int rows, const QSize &panel);

// One cell per square (row * cols + column, row 0 at the bottom) with its
// rectangle in picture-control pixels; cells of the activity's target squares
// are marked and carry the target's task, mark and colour.
TSquareArray HomeSquareCells(const QSize &control, int cols, int rows, const TActivity *activity);

// The first cell whose rectangle holds the point (left and top edges in,
// right and bottom edges out), or -1.
int HomeCellAt(const TSquareArray &cells, const QPoint &point);

// A copy of the robot's top view (drawn facing the top edge) turned to face
// `heading`: 90 up, 0 right, 180 left, 270 down.
QImage TurnRobotPicture(const QImage &robot, int heading);

// Where the turned robot is drawn in a cell: 0.6 of the cell wide and 1.25
// times that long, lying across for headings 0 and 180, centred.
QRect HomeRobotRect(const SquareMarkInfo &cell, int heading);

// The rotate buttons: clockwise 90 -> 0 -> 270 -> 180 -> 90, anticlockwise back.
int RotateHeadingClockwise(int heading);
int RotateHeadingAnticlockwise(int heading);

// The side of a board square's texture the marks are drawn for (the shipped
// mats' squares are 128 pixels).
inline constexpr int MarkTileSize = 128;

// Paints a cell's mark into its rectangle of `image` as the board shows it,
// shrunk (or grown) from a tile of MarkTileSize pixels.
void DrawCellMark(QImage &image, const SquareMarkInfo &cell);

// Paints the square frames, the target marks and the robot over a picture
// control's image (cells in that image's pixels).
void PaintHomeOverlay(QImage &image,
                      const TSquareArray &cells,
                      int homeCell,
                      const QImage &robot,
                      int heading);
