#pragma once

#include <QImage>
#include <QPainterPath>
#include <QPolygonF>
#include <QSizeF>

class QPainter;

// The paper jacket for the real robot: a cut-out outline 200 mm wide and
// 220 mm high with a hole for the robot's head, filled with the drawing
// repeated as a tile pattern and outlined in black. Design units are
// millimetres on paper, y downwards.
inline constexpr double JacketWidthMM = 200.0;
inline constexpr double JacketHeightMM = 220.0;
inline constexpr int JacketRepeatMin = 1;
inline constexpr int JacketRepeatMax = 10;
inline constexpr int JacketRepeatDefault = 6;
inline constexpr int JacketOffsetMin = -128;
inline constexpr int JacketOffsetMax = 128;
// One printer's point: the outline is as thin as a cutting guide can be
// and still be seen.
inline constexpr double JacketPenWidth = 0.3528;

// The outer figure and the head hole in one path, scaled by `scale` canvas
// units per millimetre; its fill rule is even-odd, so the hole stays empty.
QPainterPath JacketPath(double scale = 1.0);
// The open line that marks the gluing flap, scaled like the path.
QPolygonF JacketExtraLine(double scale = 1.0);

// What a jacket is made of: the drawing, how many times it repeats across
// the jacket and how far (in millimetres) the pattern is moved down.
struct TJacketDesign
{
    QImage Drawing;
    int Repeat = JacketRepeatDefault;
    int YOffset = 0;
};

// Draws the jacket with its top-left corner at the painter's origin, `width`
// canvas units wide (its height is width x 1.1).
void DrawJacket(QPainter &painter, double width, const TJacketDesign &design);

// The preview: a picture `pixels` in size at `dotsPerInch`, worked out in
// millimetres as it is on paper, with a small margin, the jacket centred
// vertically and a grey frame.
void DrawJacketPreview(QPainter &painter, QSize pixels, double dotsPerInch, const TJacketDesign &design);

// One printed jacket: the painter's origin is the top-left corner of the
// printable area, `dotsPerMM` device pixels make a millimetre, and the
// printable area is `printableMM` in size. The 200 mm jacket lies at the left
// edge, centred vertically.
void DrawJacketPage(QPainter &painter, double dotsPerMM, QSizeF printableMM, const TJacketDesign &design);
