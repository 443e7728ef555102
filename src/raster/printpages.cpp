/*
 * Prints two kinds of page. PrintPicturePage fits one picture into an evenly margined area, draws
 * it in bands and writes a title over it. For command pages, CommandPageHtml, CommandPagePicture
 * and AddPagePicture prepare the text and pictures of a QTextDocument, and PrintCommandPages lays
 * it out for the device and draws it sheet by sheet. Both work out positions from the paper's
 * edges, then shift them by painterOrigin, because the painter starts at the corner of the
 * layout's paint rectangle.
 */
#include "printpages.h"

#include "lanczos.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>

namespace {

// The painter's origin on the paper, in device pixels.
QPoint painterOrigin(const QPageLayout &layout, int resolution)
{
    return layout.paintRectPixels(resolution).topLeft() - layout.fullRectPixels(resolution).topLeft();
}

QFont titleFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(10);
    return f;
}

} // namespace

QRect PicturePrintableArea(const QPageLayout &layout, int resolution)
{
    const QRect full = layout.fullRectPixels(resolution);
    const QRect paint = layout.paintRectPixels(resolution);
    const int left = paint.left() - full.left();
    const int top = paint.top() - full.top();
    // QRect's right and bottom lie one pixel inside the true edge, but both rectangles share that,
    // so it cancels out.
    const int right = full.right() - paint.right();
    const int bottom = full.bottom() - paint.bottom();
    // The widest margin is used on all four sides, which centres the area on the paper. Margins of
    // 10, 20, 10 and 40 on a 1000 x 1400 sheet leave 920 x 1320, starting at (30, 20) for the
    // painter.
    const int margin = std::max({left, top, right, bottom, 0});
    const QRect onPaper(margin, margin, std::max(0, full.width() - 2 * margin),
                        std::max(0, full.height() - 2 * margin));
    return onPaper.translated(-painterOrigin(layout, resolution));
}

QRect FitPictureRect(const QSize &picture, const QRect &area)
{
    // Also keeps a zero width or height out of the divisions below.
    if (picture.isEmpty() || area.isEmpty())
        return QRect(area.topLeft(), QSize(0, 0));
    // The smaller ratio keeps the whole picture inside: 1000 x 500 in an area of 300 x 400 gives
    // 0.3, so 300 x 150, placed 125 down. A very thin picture still gets one pixel.
    const double scale = std::min(double(area.width()) / picture.width(),
                                  double(area.height()) / picture.height());
    const int w = std::max(1, int(picture.width() * scale + 0.5));
    const int h = std::max(1, int(picture.height() * scale + 0.5));
    return QRect(area.left() + (area.width() - w) / 2, area.top() + (area.height() - h) / 2,
                 std::min(w, area.width()), std::min(h, area.height()));
}

bool DrawPictureInBands(QPainter &painter, const QImage &picture, const QRect &target,
                        const std::function<bool(int)> &progress, int bands)
{
    // Nothing to draw counts as finished, yet the callback is still told 100 and its answer still
    // decides the result.
    if (picture.isNull() || target.isEmpty())
        return progress ? progress(100) : true;
    // No more bands than pixel rows, so no band comes out empty.
    bands = std::clamp(bands, 1, std::max(1, picture.height()));
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const double scaleY = double(target.height()) / picture.height();
    for (int i = 0; i < bands; ++i) {
        // A band ends by the same formula that starts the next, so no row is lost or drawn twice:
        // 10 rows in 4 bands split at 2, 5 and 7.
        const int y0 = picture.height() * i / bands;
        const int y1 = picture.height() * (i + 1) / bands;
        // Kept in fractions of a device pixel, as rounding each band by itself could open seams or
        // make bands overlap.
        const QRectF to(target.left(), target.top() + y0 * scaleY, target.width(), (y1 - y0) * scaleY);
        painter.drawImage(to, picture, QRectF(0, y0, picture.width(), y1 - y0));
        // Asked after each band, so a false answer leaves the bands drawn so far on the page. This
        // exit needs its own restore to match the save above.
        if (progress && !progress(100 * (i + 1) / bands)) {
            painter.restore();
            return false;
        }
    }
    painter.restore();
    return true;
}

void DrawPrintTitle(QPainter &painter, const QRect &area, const QString &title)
{
    if (title.isEmpty())
        return;
    painter.save();
    painter.setFont(titleFont());
    painter.setPen(Qt::black);
    // Measured for the painter's device, since 10 points are far more pixels on a printer than on
    // a screen. Drawing text at a point sets its baseline there, so the ascent is added to keep
    // the letters below the area's top.
    const QFontMetricsF m(painter.font(), painter.device());
    painter.drawText(QPointF(area.left(), area.top() + m.ascent()), title);
    painter.restore();
}

bool PrintPicturePage(QPainter &painter, const QPageLayout &layout, int resolution,
                      const QImage &picture, const QString &title,
                      const std::function<bool(int)> &progress)
{
    const QRect area = PicturePrintableArea(layout, resolution);
    if (!DrawPictureInBands(painter, picture, FitPictureRect(picture.size(), area), progress))
        return false;
    // Drawn last so that the picture can't cover it; a cancelled picture gets no title.
    DrawPrintTitle(painter, area, title);
    return true;
}

QString CommandPageHtml(const QString &templateHtml, const QString &bodyHtml, const QString &title)
{
    // Qt's rich text keeps what follows a heading on the heading's own line
    // until another block begins, where a browser starts a new line; the
    // mat's picture gets a paragraph of its own.
    QString body = bodyHtml;
    body.replace(QLatin1String("</h1><img"), QLatin1String("</h1><p><img"));
    QString page = templateHtml;
    // The greedy middle group runs to the last closing body tag. Only that group is replaced, so
    // the template's body tag keeps its attributes. A template without a body gives way to a bare
    // page, whose empty title element is there for the next step to fill.
    static const QRegularExpression bodyRe(QStringLiteral("(<body[^>]*>)(.*)(</body\\s*>)"),
                                           QRegularExpression::CaseInsensitiveOption
                                               | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = bodyRe.match(page);
    if (m.hasMatch())
        page.replace(m.capturedStart(2), m.capturedLength(2), body);
    else
        page = QStringLiteral("<html><head><title></title></head><body>") + body
               + QStringLiteral("</body></html>");
    // The lazy group stops at the first closing tag. The title is plain text, so it is escaped: "A
    // & B" goes in as "A &amp; B".
    static const QRegularExpression titleRe(QStringLiteral("(<title[^>]*>)(.*?)(</title\\s*>)"),
                                            QRegularExpression::CaseInsensitiveOption
                                                | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch t = titleRe.match(page);
    if (t.hasMatch())
        page.replace(t.capturedStart(2), t.capturedLength(2), title.toHtmlEscaped());
    return page;
}

QImage CommandPagePicture(const QImage &matPicture)
{
    constexpr int Longer = 600;
    if (matPicture.isNull() || std::max(matPicture.width(), matPicture.height()) <= Longer)
        return matPicture;
    const QSize size = matPicture.size().scaled(Longer, Longer, Qt::KeepAspectRatio);
    // 1280 x 640 becomes 600 x 300. For 3000 x 2 the height scales to 0 and is raised to 1,
    // because LanczosResize returns a null picture for sizes below 1.
    return LanczosResize(matPicture, std::max(1, size.width()), std::max(1, size.height()));
}

void AddPagePicture(QTextDocument &document, const QString &name, const QImage &picture)
{
    const QUrl url(name);
    document.addResource(QTextDocument::ImageResource, url, picture);
    // The document may look a relative name up resolved against its base URL, so the picture is
    // entered under both forms. The base URL has to be set before this call.
    if (url.isRelative() && document.baseUrl().isValid())
        document.addResource(QTextDocument::ImageResource, document.baseUrl().resolved(url), picture);
}

int PrintCommandPages(QPainter &painter, QPagedPaintDevice &device, QTextDocument &document,
                      const QDate &date, const QString &name)
{
    const QPageLayout layout = device.pageLayout();
    const int res = device.logicalDpiX();
    const QPoint origin = painterOrigin(layout, res);
    const QRect full = layout.fullRectPixels(res);
    const double pxPerMm = res / 25.4;
    const QMarginsF &m = CommandPageMarginsMm;
    // The body between the margins, measured from the paper's edges.
    const QRectF body = QRectF(full.left() + m.left() * pxPerMm, full.top() + m.top() * pxPerMm,
                               full.width() - (m.left() + m.right()) * pxPerMm,
                               full.height() - (m.top() + m.bottom()) * pxPerMm)
                            .translated(-origin);
    // Margins that leave no room end the job before the document or the device is changed.
    if (body.width() <= 0 || body.height() <= 0)
        return 0;

    // Laid out for the device, so that point sizes and pictures come out at
    // their size on paper.
    document.documentLayout()->setPaintDevice(&device);
    // The page count below depends on this size, and the size on the device's resolution, so the
    // order matters.
    document.setPageSize(body.size());
    const int pages = std::max(1, document.pageCount());

    // Pictures are drawn smoothly at whatever scale the page is shown.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QFont small = titleFont();
    const QString dateText = QLocale().toString(date, QLocale::ShortFormat);
    for (int i = 0; i < pages; ++i) {
        // The painter is already on the first sheet, so a new one is started only between pages.
        if (i > 0)
            device.newPage();
        painter.save();
        // The layout is one tall strip with the pages below each other. With a body 1000 high,
        // page index 2 covers 2000 to 3000 and is moved up by 2000 to land in the body.
        painter.translate(body.left(), body.top() - i * body.height());
        const QRectF view(0, i * body.height(), body.width(), body.height());
        // Set after the translation, so it is in document coordinates; it keeps neighbouring pages
        // out of the margins.
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = view;
        // The default palette follows the application's, whose text colour may be too light for
        // paper.
        ctx.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&painter, ctx);
        // Drops the shift and the clip, which would otherwise hide the header and footer outside
        // the body.
        painter.restore();

        painter.save();
        painter.setFont(small);
        painter.setPen(Qt::black);
        const QFontMetricsF fm(small, &device);
        const double line = fm.height();
        const QString header
            = QCoreApplication::translate("KivoPrint", "Page %1 of %2").arg(i + 1).arg(pages);
        // The header's box ends one line above the body and the footer's starts one line below it,
        // so each margin needs at least two lines of height.
        const QRectF top(body.left(), body.top() - 2 * line, body.width(), line);
        painter.drawText(top, Qt::AlignLeft | Qt::AlignVCenter, header);
        // On every page, so that a class's pages can be told apart however
        // they are shuffled.
        if (!name.isEmpty())
            painter.drawText(top, Qt::AlignRight | Qt::AlignVCenter, name);
        painter.drawText(QRectF(body.left(), body.bottom() + line, body.width(), line),
                         Qt::AlignRight | Qt::AlignVCenter, dateText);
        painter.restore();
    }
    return pages;
}
