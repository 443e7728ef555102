#pragma once

#include <QImage>
#include <QPolygonF>
#include <QtGlobal>
#include <vector>

// One square's mark as the board, the home-square editor and the activity
// dialogs see it: the square's rectangle in tile pixels, whether it is a
// target, and the target's task, mark, colour and value.
struct SquareMarkInfo
{
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Right = 0;
    qint32 Bottom = 0;
    bool Selected = false;
    quint8 Task = 0;
    quint8 Marker = 0;
    // 24-bit colour, red in the lowest byte.
    quint32 Color = 0;
    qint32 Value = 0;
};

// One cell per square of a mat; cell i = row * Cols + column, row 0 the
// picture's bottom row.
using TSquareArray = std::vector<SquareMarkInfo>;

// The outlines of a mark in bitmap pixels (Y downwards), to be filled with the
// even-odd rule. Empty for no mark or an unknown marker.
std::vector<QPolygonF> SquareMarkOutlines(const SquareMarkInfo &info);

// Paints the mark of `info` onto a square's bitmap: opaque, in the mark's
// colour; circle, cross and tick antialiased, the square frame not. Every mark
// stays inside the rectangle moved 2 pixels in, also when it is not square:
// the circle and the tick take their size from its shorter side.
void DrawSquareMark(QImage &bitmap, const SquareMarkInfo &info);
// A number-sum target's value in the top-left corner of `square` (a cell of
// `bitmap`, in its pixels), dark on a light patch so it reads on any picture;
// the text `pixelSize` pixels high.
void DrawSquareValue(QImage &bitmap, const QRect &square, qint32 value, int pixelSize);

// The sampled outline of the tick in unit coordinates (v downwards), from its
// four cubic segments sampled at 6, 11, 11 and 6 points.
QPolygonF TickOutlineUnit();

// The QColor of a 24-bit colour with red in the lowest byte.
inline QColor colorFromRgb24(quint32 c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}
