#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>

#include <deque>

// The shell designer's picture work, without a window: the drawing a child
// paints for the robot's shell, its symmetric strokes and fills, tiling, the
// "has content" test and the undo list.

// The drawing is a square of this many pixels; the tools act only inside it.
inline constexpr int ShellDrawingSize = 256;
// The centre the symmetric strokes and fills turn about.
inline constexpr QPointF ShellSymmetryCentre(128.0, 128.0);
// Copies the undo list keeps; the oldest goes first.
inline constexpr int ShellUndoLimit = 50;
// A move this close to the last stroke point (squared distance, pixels)
// draws nothing: a shaking hand would otherwise smear blobs.
inline constexpr double ShellMinStrokeSquared = 4.0;

// `point` turned by `degrees` about the symmetry centre (positive turns
// clockwise on screen, since y grows downwards).
QPointF RotateAboutShellCentre(const QPointF &point, double degrees);

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2,
// 3.5 -> 4), as the repeated fill's points are rounded.
int RoundHalfToEven(double value);

// Sets the 4-connected region of pixels whose red, green and blue equal those
// of the pixel at `seed` to `color` (alpha included). Returns the number of
// pixels set; 0 when the seed is outside the picture.
int SeedFill(QImage &picture, const QPoint &seed, QRgb color);

// Draws a line from `from` to `to` with rounded caps, `width` pixels wide
// (antialiased above 1), then, when `symmetry` is 2 or more, the same line
// turned by 360 / symmetry degrees about the centre, symmetry - 1 more times,
// each copy turned from the one before.
void DrawSymmetricStroke(QImage &picture, const QPointF &from, const QPointF &to, const QColor &color,
                         double width, int symmetry);

// Fills at `point`, then at the point turned by 360 / symmetry degrees about
// the centre, symmetry - 1 more times, each from the one before; a turned
// point is filled only when it lies strictly inside the drawing area, from
// the pixel it rounds to (halves to even).
void SymmetricFill(QImage &picture, const QPointF &point, QRgb color, int symmetry);

// Whether any pixel of the drawing area (the picture's own pixels, for a
// picture smaller than the area) differs from the top-left pixel.
bool DrawingHasContent(const QImage &picture);

// The picture shrunk (Lanczos) to a tile of ShellDrawingSize / n pixels and
// laid n x n times from the top-left corner over a copy of the picture.
QImage TilePicture(const QImage &picture, int n);

// The drawing of the shell designer with its undo list and the point the
// current stroke goes on from.
class TShellDrawing
{
public:
    TShellDrawing();

    const QImage &Picture() const { return m_picture; }
    // Replaces the drawing (a picture taken from the gallery keeps its size).
    // Not saved for undo; the caller does that first when it should be.
    void SetPicture(const QImage &picture);

    // ---- undo
    // Keeps a copy of the drawing as it is now; beyond ShellUndoLimit copies
    // the oldest is dropped.
    void PushUndo();
    // Brings back the last copy kept; false when there is none.
    bool Undo();
    bool CanUndo() const { return !m_undo.empty(); }
    int UndoCount() const { return int(m_undo.size()); }

    // ---- tools
    // Whether a point (drawing pixels) lies in the drawing area.
    static bool InArea(const QPointF &point);
    // The mouse went down at `point`: the stroke goes on from there.
    void BeginStroke(const QPointF &point) { m_last = point; }
    QPointF LastPoint() const { return m_last; }
    // A stroke from the last point to `point`, repeated about the centre when
    // `symmetry` is 2 or more. A move of 2 pixels or less draws nothing and
    // keeps the last point; returns whether anything was drawn.
    bool StrokeTo(const QPointF &point, const QColor &color, double width, int symmetry);
    void FillAt(const QPointF &point, QRgb color, int symmetry);
    // The whole drawing in one colour.
    void Clear(const QColor &color);
    // Tiles the drawing n x n (saved for undo first).
    void Tile(int n);
    // A picture drawn stretched over the drawing area, over what is there.
    void DrawStretched(const QImage &picture);
    bool HasContent() const { return DrawingHasContent(m_picture); }

private:
    QImage m_picture;
    std::deque<QImage> m_undo;
    QPointF m_last;
};
