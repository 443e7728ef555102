/*
 * Wraps Qt's fonts, text drawing and image saving for the picture generators. The text functions
 * draw with the caller's painter, and the image functions return a new picture or write one to
 * disk, making its folder first.
 */
#include "paint.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainterPath>
#include <cstdio>

QFont toolFont(double pixelSize, bool bold, bool condensed)
{
    QFont f(condensed ? QStringLiteral("DejaVu Sans Condensed") : QStringLiteral("DejaVu Sans"));
    // Qt needs a pixel size above 0; fractions are cut off, so 12.7 gives 12 and 0.4 gives 1.
    f.setPixelSize(std::max(1, int(pixelSize)));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void drawFittedText(QPainter &p, const QRectF &rect, const QString &text, const QColor &colour,
                    double maxPx, bool bold, int flags)
{
    double px = maxPx;
    QFont f = toolFont(px, bold);
    // Tries sizes one pixel apart, measuring with the same flags as the drawing below so that both
    // wrap alike. From 12 it goes down to 5; if even that is too big, the text is drawn at 5 and
    // may leave the rectangle.
    for (; px > 4; px -= 1) {
        f = toolFont(px, bold);
        const QRectF r = QFontMetricsF(f).boundingRect(rect, flags | Qt::TextWordWrap, text);
        if (r.width() <= rect.width() && r.height() <= rect.height())
            break;
    }
    p.setFont(f);
    p.setPen(colour);
    p.drawText(rect, flags | Qt::TextWordWrap, text);
}

void drawOutlinedText(QPainter &p, const QRectF &rect, const QString &text, const QFont &font,
                      const QColor &fill, const QColor &outline, double outlineWidth)
{
    QFontMetricsF fm(font);
    const double w = fm.horizontalAdvance(text);
    const double x = rect.center().x() - w / 2;
    // Centres the line by its font height, not its letters: ascent 20 and descent 5 put the
    // baseline 7.5 below the middle.
    const double y = rect.center().y() + (fm.ascent() - fm.descent()) / 2;
    QPainterPath path;
    path.addText(QPointF(x, y), font, text);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (outlineWidth > 0) {
        p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        // The outline goes first, so the fill covers its inner half: a width of 6 shows about 3
        // outside the letters.
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

QImage newImage(int w, int h, const QColor &fill)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(fill);
    return img;
}

bool savePng(const QImage &img, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // For PNG the number sets compression, not loss: a low one gives a smaller file with the same
    // pixels.
    if (!img.save(path, "PNG", 9)) {
        std::fprintf(stderr, "cannot save %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool saveJpg(const QImage &img, const QString &path, int quality)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // JPEG stores no transparency, so alpha is dropped first. A failure is reported just by the
    // return value.
    return img.convertToFormat(QImage::Format_RGB32).save(path, "JPG", quality);
}

QImage compactOpaque(const QImage &img)
{
    return img.convertToFormat(QImage::Format_RGB32);
}
