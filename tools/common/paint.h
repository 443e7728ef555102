#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

// Drawing helpers shared by the generators.
QFont toolFont(double pixelSize, bool bold = true, bool condensed = false);
// Draws text centred in rect at the largest size up to maxPx that fits.
void drawFittedText(QPainter &p, const QRectF &rect, const QString &text, const QColor &colour,
                    double maxPx, bool bold = true, int flags = Qt::AlignCenter);
// Text with a round outline, for labels on busy pictures.
void drawOutlinedText(QPainter &p, const QRectF &rect, const QString &text, const QFont &font,
                      const QColor &fill, const QColor &outline, double outlineWidth);
QImage newImage(int w, int h, const QColor &fill);
bool savePng(const QImage &img, const QString &path);
bool saveJpg(const QImage &img, const QString &path, int quality = 88);
// Quantise an opaque picture to a palette so the PNG stays small.
QImage compactOpaque(const QImage &img);
