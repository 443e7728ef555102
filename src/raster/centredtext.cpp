/*
 * Fills a bitmap with black and centres one text on it; the axis label reuses this on an image of
 * its own.
 */
#include "centredtext.h"

#include <QPainter>

void DrawCentredText(QImage &bitmap, const QString &text, const QFont &font, const QColor &color)
{
    if (bitmap.isNull())
        return;
    bitmap.fill(Qt::black);
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QRect(0, 0, bitmap.width(), bitmap.height()), Qt::AlignCenter, text);
}

QImage AxisLabelPicture(const QString &text)
{
    // The pixels start undefined until DrawCentredText fills them.
    QImage picture(32, 32, QImage::Format_ARGB32);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(30);
    DrawCentredText(picture, text, font, Qt::white);
    return picture;
}
