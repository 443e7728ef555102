#pragma once

#include <QFont>
#include <QImage>
#include <QString>

// Clears the bitmap to opaque black and writes `text` centred horizontally and
// vertically in `font`, in `color`.
void DrawCentredText(QImage &bitmap, const QString &text, const QFont &font, const QColor &color);

// The 32 x 32 picture of one axis label: white bold text 30 pixels high on
// black, which the board makes transparent.
QImage AxisLabelPicture(const QString &text);
