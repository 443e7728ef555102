#pragma once

#include <QDate>
#include <QImage>
#include <QMarginsF>
#include <QRect>
#include <QString>

#include <functional>

class QPageLayout;
class QPagedPaintDevice;
class QPainter;
class QTextDocument;

// Pages as the simulator and kivo-tool print them, on any paged device (a
// printer or a PDF writer). Rectangles are in the device's pixels, in the
// coordinates of a painter begun on it (whose origin is the corner of the
// area the device can print on).

// Where a picture page is printed: the page less, on every side, the largest
// of the four strips the device cannot print on (so that the picture sits
// square on the sheet even when the printer's own edges differ).
QRect PicturePrintableArea(const QPageLayout &layout, int resolution);

// `picture` scaled to fit `area` with its proportions kept, centred along
// the axis that has room to spare.
QRect FitPictureRect(const QSize &picture, const QRect &area);

// Draws `picture` into `target` in horizontal bands, top first. After each
// band `progress` is told the share done in percent; when it answers false
// the drawing stops there. True when the whole picture was drawn.
bool DrawPictureInBands(QPainter &painter, const QImage &picture, const QRect &target,
                        const std::function<bool(int)> &progress = {}, int bands = 10);

// The title of a picture page at the top-left corner of `area`, in 10-point
// Arial (or the system's look-alike of it).
void DrawPrintTitle(QPainter &painter, const QRect &area, const QString &title);

// Prints one picture page: the picture fitted to the printable area, then
// the title. False when `progress` stopped it.
bool PrintPicturePage(QPainter &painter, const QPageLayout &layout, int resolution,
                      const QImage &picture, const QString &title,
                      const std::function<bool(int)> &progress = {});

// The command page's margins in millimetres: left, top, right, bottom.
inline const QMarginsF CommandPageMarginsMm{25, 20, 22, 19};

// The page template with `body` as the content of its body element and
// `title` as its title. A template without a body gets one.
QString CommandPageHtml(const QString &templateHtml, const QString &body, const QString &title);

// The printed mat made for the command page, which shows it 300 pixels along
// its longer side: resampled to twice that, so that its one-pixel grid lines
// come out even on paper and in the preview rather than dropped or doubled.
QImage CommandPagePicture(const QImage &matPicture);

// Hands `picture` to `document` under `name`, as a page's <img src> names it
// (relative names are looked up against the document's base address too).
void AddPagePicture(QTextDocument &document, const QString &name, const QImage &picture);

// Lays `document` out for `device` between the command page's margins and
// prints it page by page, with "Page n of N" at the top left of each page,
// `name` (whose program it is) at its top right and `date` at the bottom
// right. Starts on the device's current page and begins a new one for each
// page after the first. Returns the number of pages.
int PrintCommandPages(QPainter &painter, QPagedPaintDevice &device, QTextDocument &document,
                      const QDate &date, const QString &name);
