#pragma once

#include <QImage>
#include <QLine>
#include <QRect>
#include <QSize>
#include <vector>

class QPainter;

// A new mat's picture has this many pixels per square in both directions.
inline constexpr int NewMatSquarePixels = 128;

// Where the square grid of the new-mat wizard lies over the chosen picture.
// All offsets are screen pixels from the displayed picture's top-left corner.
struct TNewMatFit
{
    int XSquares = 5;
    int YSquares = 5;
    double GridScale = 1.0;    // screen pixels per new-mat pixel
    int GridWidth = 0;         // grid size on screen
    int GridHeight = 0;
    double PictureScale = 1.0; // screen pixels per picture pixel
    int OffsetX = 0;
    int OffsetY = 0;
    int MaxOffsetX = 0;
    int MaxOffsetY = 0;
    // Bit 0: the grid may move sideways; bit 1: up and down.
    unsigned MovableAxes = 0;

    bool movesHorizontally() const { return (MovableAxes & 1u) != 0; }
    bool movesVertically() const { return (MovableAxes & 2u) != 0; }
    // The picture's size on screen (zero without a picture).
    QSize displayedPictureSize(const QSize &picture) const;
};

// Fits an xSquares x ySquares grid into a view `viewHeight` pixels high (its
// longer side 20 pixels shorter than the view) and scales the picture so that
// it covers the grid, which starts centred on it. With an empty picture size
// only the grid's scale and size are worked out.
TNewMatFit FitNewMatGrid(int viewHeight, int xSquares, int ySquares, const QSize &picture);

// One drag step of the mouse. An axis the grid cannot move along, or a step
// that would take the grid off the picture, leaves that axis where it was.
// Returns whether the grid moved.
bool DragNewMatGrid(TNewMatFit &fit, int dx, int dy);

// The grid lines in screen pixels, with the displayed picture's top-left
// corner at `pictureOrigin`: YSquares + 1 across, then XSquares + 1 down.
std::vector<QLine> NewMatGridLines(const TNewMatFit &fit, const QPointF &pictureOrigin);

// The part of the picture under the grid, in picture pixels, clipped to it.
QRect NewMatSourceRect(const TNewMatFit &fit, const QSize &picture);

// The part of `picture` under the grid resampled with Lanczos to exactly
// XSquares * 128 by YSquares * 128 pixels. Null when the picture is null.
QImage MakeMatPicture(const QImage &picture, const TNewMatFit &fit);

// Fills `area` with 13-pixel cells, light grey where column and row have the
// same parity (the top-left cell is grey) and white elsewhere.
void PaintCheckerboard(QPainter &painter, const QRect &area);

// The preview of a chosen picture: shrunk with its proportions kept (Lanczos)
// when it does not fit `box`, else unchanged.
QImage PreviewPicture(const QImage &picture, const QSize &box);
