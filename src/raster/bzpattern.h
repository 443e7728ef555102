#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <memory>
#include <vector>

class QPainter;

// One closed shape of a pattern: n cubic Bezier segments with n-fold
// rotational symmetry about the canvas's centre.
class TBzInfo
{
public:
    bool Filled = false;
    QColor LineColor = QColor(0, 0, 0);
    QColor FillColor = QColor(255, 255, 255);
    // 3n + 1 points: 3k are the corners, 3k + 1 and 3k + 2 the two control
    // points of the segment from corner k to corner k + 1 (kept equal).
    std::vector<QPointF> Points;
    int Symmetry = 0;
    QRectF VertexBox;  // hit box of the vertex handle, round point 0
    QRectF ControlBox; // hit box of the control handle, round point 2
    int LineWidth = 0; // 0 draws the thinnest line the device offers
    QRectF Bounds;     // recorded each time the whole pattern is drawn

    QPainterPath Path() const;
};

// A list of symmetric shapes on a square canvas `Size` wide; one of them,
// `Selected`, is being edited (-1 for none).
class TBzPattern
{
public:
    double Size = 512;
    int Selected = -1;

    // A new regular n-sided shape, selected; the pattern keeps it.
    TBzInfo *AddShape(int symmetry);
    // Rebuilds the selected shape as a regular shape when its symmetry
    // differs, unfilled; its colours and width stay.
    void SetSymmetry(int symmetry);
    int GetSymmetry() const;
    // 0 on the vertex handle, 1 on the control handle, -1 elsewhere (also
    // when nothing is selected).
    int HitTest(double x, double y) const;
    // Puts a handle of the selected shape at (x, y) and the same point of
    // every other repeat at its turn about the centre.
    void MoveHandle(double x, double y, int handle);
    void SetColor(const QColor &color, bool fill);
    void SetLineWidth(int width);
    int GetLineWidth() const;
    QRectF GetBounds(int i) const;

    void Clear();
    void Delete(int i);
    int Count() const { return int(m_shapes.size()); }
    void Exchange(int i, int j);
    TBzInfo *Shape(int i) const;

    // Every shape in list order, antialiased; the handles of the selected
    // shape on top when asked. Records each shape's bounds.
    void Draw(QPainter &painter, bool showHandles);
    void DrawShape(QPainter &painter, int i) const;

    // The pattern editor's canvas: the background, the pattern with its
    // handles, a dark grey frame.
    void PaintCanvas(QPainter &painter, QSize canvas, const QColor &background);
    // Draws the pattern onto `target`, scaled from the canvas to the
    // target's width; with the background first when asked. An empty
    // pattern leaves the target as it is.
    void StampPattern(QImage &target, bool withBackground, const QColor &background);

    QPointF Centre() const { return QPointF(Size / 2, Size / 2); }

private:
    void MakeRegular(TBzInfo &shape, int symmetry) const;
    QPointF Rotate(QPointF p, double angle) const;

    std::vector<std::unique_ptr<TBzInfo>> m_shapes;
};
