/*
 * Lays out a report of programs, a row per file and a column per mat activity, as an HTML page or
 * as a PDF. Both writers are driven in the same order: begin() keeps the columns and their small
 * pictures and writes the heads, row() adds a line, and end() adds the totals and closes the
 * document. A column's index also picks its picture, its cell in a row and its totals, so those
 * lists must be in the same order. The short texts and cell pictures come from shared functions,
 * which keeps the two outputs alike. Sorting exists twice, in the page's script and in
 * SortReportRows, and a change to one needs the same change in the other.
 */
#include "reportpage.h"

#include "kvmat.h"
#include "lanczos.h"
#include "pathpicture.h"
#include "printpicture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPdfWriter>
#include <QUrl>

#include <algorithm>

namespace {

// Gives the free functions and both writers a tr() whose texts are looked up under the context
// TClassReport. With another context name the existing translations would no longer be found.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(TClassReport)
};

// Double quotes are escaped too, so the result also fits inside the double-quoted title and alt
// attributes written below.
QString esc(const QString &s)
{
    return s.toHtmlEscaped();
}

// Encodes the picture as PNG in memory and returns it as text for an img's src, so the page needs
// no picture files beside it. Base64 is plain ASCII, which is why fromLatin1 is enough.
QString dataUri(const QImage &picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// A cell's rank when a column is sorted: solved first, then tried, then not tried.
int sortRank(const TReportCell &cell)
{
    return cell.Solved ? 2 : cell.Tried ? 1 : 0;
}

// The classes solved, tried, none and unreadable are the ones TReportHtmlWriter::row() puts on its
// cells, so rename them in both places. The text is read as Latin-1 when the page is written, so
// keep it to ASCII.
const char *const Style = R"(
body { font-family: sans-serif; margin: 1em; color: #222; }
h1 { font-size: 1.4em; }
table { border-collapse: collapse; }
th, td { border: 1px solid #bbb; padding: 4px; vertical-align: top; text-align: center; }
th.name, td.name { text-align: left; white-space: nowrap; }
th a { color: inherit; }
td.solved { background: #e3f6e0; }
td.tried { background: #fde8e4; }
td.none { color: #888; }
td.unreadable { background: #f4f4f4; color: #a00; text-align: left; }
.verdict { font-weight: bold; }
.note { font-size: 0.85em; color: #7a4b00; }
tfoot td { font-weight: bold; background: #eef; }
img { display: block; margin: 0 auto 2px; }
)";

// Sorting by name or by an activity; a second click turns the order round.
const char *const Script = R"(
function sortBy(col) {
  var body = document.getElementById('rows');
  var rows = Array.prototype.slice.call(body.rows);
  var up = body.getAttribute('data-col') == String(col) && body.getAttribute('data-up') != '1';
  // A row of a file that could not be read has one cell across the activities.
  function rank(r) {
    var c = r.cells[col + 1];
    return c ? Number(c.getAttribute('data-rank')) : -1;
  }
  rows.sort(function (a, b) {
    var d = col >= 0 ? rank(b) - rank(a) : 0;
    if (d == 0) d = a.cells[0].textContent.localeCompare(b.cells[0].textContent);
    return up ? -d : d;
  });
  body.setAttribute('data-col', String(col));
  body.setAttribute('data-up', up ? '1' : '0');
  rows.forEach(function (r) { body.appendChild(r); });
}
)";

// A column head that sorts by it: the page's script in a browser, and the
// link itself ("#sort-N", N -1 for the names) where a viewer runs no script.
QString sortLink(int column)
{
    // Both places marked %1 take the number: column 2 gives "#sort2" and sortBy(2), and the names
    // give "#sort-1". The link is left open, and the caller adds its text and the closing tag.
    return QStringLiteral("<a href=\"#sort%1\" onclick=\"sortBy(%1); return false;\">").arg(column);
}

} // namespace

int ReportSortColumn(const QUrl &link)
{
    const QString fragment = link.fragment();
    if (!fragment.startsWith(QLatin1String("sort")))
        return -2;
    bool ok = false;
    // What follows "sort" must be a whole number: "sort0" gives 0 and "sort-1" gives -1, while
    // "sort" alone or "sort-5" gives -2. There is no upper limit here, since the number of columns
    // is not known; SortReportRows copes with a column that is too large.
    const int column = fragment.mid(4).toInt(&ok);
    return ok && column >= -1 ? column : -2;
}

void SortReportRows(std::vector<TReportRow> &rows, int column, bool reversed)
{
    // Unreadable rows, and rows without a cell in this column, rank -1, below the 0 of a cell not
    // tried. If the column is beyond the cells of the rows, they all tie and the names decide.
    const auto rank = [column](const TReportRow &r) {
        if (!r.Error.isEmpty() || column < 0 || size_t(column) >= r.Cells.size())
            return -1;
        return sortRank(r.Cells[size_t(column)]);
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const TReportRow &a, const TReportRow &b) {
        // The higher rank goes first: solved (2) against not tried (0) gives 0 - 2 = -2, which
        // puts `a` before `b`. Equal ranks fall back to the name.
        int d = column >= 0 ? rank(b) - rank(a) : 0;
        if (d == 0)
            d = a.Name.localeAwareCompare(b.Name);
        // Reversing turns the order of names within a rank round as well. Both comparisons are
        // strict, so equal rows answer false either way, as std::stable_sort requires.
        return reversed ? d > 0 : d < 0;
    });
}

QImage ReportColumnPicture(const TKVMat &mat, int activity, const QString &picturePath, int longSide)
{
    // The activity is chosen on a copy, so the caller's mat keeps its own current activity.
    TKVMat copy;
    copy.Assign(mat);
    copy.ActivityIndex = activity;
    QImage picture;
    // The null robot picture is there because the column shows the mat without a robot. No `error`
    // is passed, so a picture that cannot be read ends in the plain grid below, just like a
    // missing one.
    if (!picturePath.isEmpty() && QFileInfo(picturePath).isFile())
        picture = MakePrintPicture(copy, picturePath, QImage());
    // At least one column and row, so that the divisions below never divide by zero. A mat of 12 x
    // 8 squares with a long side of 150 gives 150 x 100 pixels.
    const int cols = std::max(mat.Cols, 1), rows = std::max(mat.Rows, 1);
    QSize size = cols >= rows ? QSize(longSide, longSide * rows / cols)
                              : QSize(longSide * cols / rows, longSide);
    if (picture.isNull()) {
        QImage plain(size, QImage::Format_ARGB32);
        plain.fill(QColor(240, 240, 235));
        QPainter p(&plain);
        p.setPen(QColor(170, 170, 170));
        for (int i = 0; i <= cols; ++i)
            p.drawLine(i * (size.width() - 1) / cols, 0, i * (size.width() - 1) / cols, size.height());
        for (int i = 0; i <= rows; ++i)
            p.drawLine(0, i * (size.height() - 1) / rows, size.width(), i * (size.height() - 1) / rows);
        return plain;
    }
    size = picture.size().scaled(QSize(longSide, longSide), Qt::KeepAspectRatio);
    // The shorter side of a very long, thin picture can come out as 0 (3000 x 5 fitted to 150
    // gives 150 x 0), so each side is kept to at least one pixel.
    return LanczosResize(picture, std::max(size.width(), 1), std::max(size.height(), 1));
}

// Draws on a copy, because the same column picture is used again for the next rows and must not
// gather their paths. The path is drawn after the column was scaled down, so its lines are not
// shrunk with the mat.
QImage ReportCellPicture(const QImage &columnPicture, const TReportCell &cell)
{
    QImage picture = columnPicture.convertToFormat(QImage::Format_ARGB32);
    if (cell.Tried)
        DrawRobotPath(picture, cell.Path);
    return picture;
}

QString ReportColumnTitle(const TReportColumn &column)
{
    // Activities are counted from 0 inside and shown from 1.
    return Text::tr("%1, activity %2").arg(column.MatName).arg(column.Activity + 1);
}

QString ReportCellVerdict(const TReportCell &cell)
{
    if (!cell.Tried)
        return Text::tr("not tried");
    return cell.Solved ? Text::tr("solved") : Text::tr("not solved");
}

QString ReportCellCommands(const TReportCell &cell, const TReportColumn &column)
{
    if (!cell.Tried)
        return QString();
    const QString used = cell.Commands == 1 ? Text::tr("1 command")
                                            : Text::tr("%1 commands").arg(cell.Commands);
    // A negative `Fewest` means that no program of 40 commands or fewer is known for the activity,
    // so the count stands alone. Otherwise 5 commands against a fewest of 4 reads "5 commands,
    // fewest 4".
    if (column.Fewest < 0)
        return used;
    return Text::tr("%1, fewest %2").arg(used).arg(column.Fewest);
}

QString ReportCellNote(const TReportCell &cell, const TReportColumn &column)
{
    // Several notes can apply at once and are joined with semicolons; with none the result is
    // empty and the writers leave the line out. The collision note does not depend on `Tried`,
    // unlike the other two.
    QStringList notes;
    if (cell.Hit)
        notes << Text::tr("the robot runs into an object");
    if (cell.Tried && cell.CopyDiffers)
        notes << Text::tr("made on an earlier version of this mat, which differs");
    if (cell.Tried && !column.InCurrentSet)
        notes << Text::tr("checked against the file's own copy of the mat");
    return notes.join(QStringLiteral("; "));
}

QString ReportTotalText(int solved, int tried, int rows)
{
    // The arguments follow the numbers in the text, not the parameters: 3 solved, 5 tried and 20
    // rows read "3 of 20 solved (5 tried)".
    return Text::tr("%1 of %2 solved (%3 tried)").arg(solved).arg(rows).arg(tried);
}

// ---------------------------------------------------------------- HTML

TReportHtmlWriter::TReportHtmlWriter(QIODevice &out, const QString &title)
    : m_out(out)
    , m_title(title)
{}

// UTF-8 matches the charset that begin() declares in the page's head.
void TReportHtmlWriter::write(const QString &text)
{
    m_out.write(text.toUtf8());
}

// Leaves the table and its body open for row(), and end() closes them. The columns and pictures
// are copied, so the caller need not keep its own.
void TReportHtmlWriter::begin(const std::vector<TReportColumn> &columns,
                              const std::vector<QImage> &pictures)
{
    m_columns = columns;
    m_pictures = pictures;
    QString h = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n<title>")
                + esc(m_title) + QStringLiteral("</title>\n<style>") + QString::fromLatin1(Style)
                + QStringLiteral("</style>\n<script>") + QString::fromLatin1(Script)
                + QStringLiteral("</script>\n</head><body>\n<h1>") + esc(m_title)
                + QStringLiteral("</h1>\n<p>")
                + esc(Text::tr("Click a column's head to sort by it; click again to turn the order round."))
                + QStringLiteral("</p>\n<table>\n<thead><tr><th class=\"name\">") + sortLink(-1)
                + esc(Text::tr("Name")) + QStringLiteral("</a></th>");
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const TReportColumn &c = m_columns[i];
        // The index counts activities from 0, and the script adds 1 to it to step over the name
        // cell.
        h += QStringLiteral("<th>") + sortLink(int(i)) + esc(ReportColumnTitle(c))
             + QStringLiteral("</a><div class=\"note\">")
             + esc(c.Fewest < 0 ? Text::tr("no program of 40 commands or fewer")
                                : Text::tr("fewest commands: %1").arg(c.Fewest))
             + QStringLiteral("</div></th>");
    }
    // The script finds the rows by this id. The totals go into a separate tfoot, so sorting leaves
    // them at the bottom.
    h += QStringLiteral("</tr></thead>\n<tbody id=\"rows\">\n");
    write(h);
}

void TReportHtmlWriter::row(const TReportRow &row)
{
    // Both values are filled in by one arg() call, so a "%2" within a file's name is not mistaken
    // for a place to fill.
    QString h = QStringLiteral("<tr><td class=\"name\" title=\"%1\">%2</td>")
                    .arg(esc(row.File), esc(row.Name));
    if (!row.Error.isEmpty()) {
        // One cell spans the activities, with a span of at least 1 when there are no columns. Its
        // rank of -1 is what the script also assumes for the cells this row lacks, so the row
        // sorts last under each activity.
        h += QStringLiteral("<td class=\"unreadable\" data-rank=\"-1\" colspan=\"%1\">")
                 .arg(std::max<size_t>(m_columns.size(), 1))
             + esc(Text::tr("This file cannot be read: %1").arg(row.Error)) + QStringLiteral("</td>");
    } else {
        for (size_t i = 0; i < m_columns.size() && i < row.Cells.size(); ++i) {
            const TReportCell &cell = row.Cells[i];
            const QString kind = cell.Solved ? QStringLiteral("solved")
                                 : cell.Tried ? QStringLiteral("tried")
                                              : QStringLiteral("none");
            const QString verdict = ReportCellVerdict(cell);
            // The script sorts by data-rank, which comes from the same sortRank as SortReportRows
            // uses.
            h += QStringLiteral("<td class=\"%1\" data-rank=\"%2\">").arg(kind).arg(sortRank(cell));
            if (cell.Tried && i < m_pictures.size())
                h += QStringLiteral("<img src=\"%1\" alt=\"%2\">")
                         .arg(dataUri(ReportCellPicture(m_pictures[i], cell)),
                              esc(Text::tr("the robot's path")));
            h += QStringLiteral("<div class=\"verdict\">") + esc(verdict) + QStringLiteral("</div>");
            const QString commands = ReportCellCommands(cell, m_columns[i]);
            if (!commands.isEmpty())
                h += QStringLiteral("<div>") + esc(commands) + QStringLiteral("</div>");
            const QString note = ReportCellNote(cell, m_columns[i]);
            if (!note.isEmpty())
                h += QStringLiteral("<div class=\"note\">") + esc(note) + QStringLiteral("</div>");
            h += QStringLiteral("</td>");
        }
    }
    h += QStringLiteral("</tr>\n");
    write(h);
}

void TReportHtmlWriter::end(const TReportTotals &totals)
{
    QString h = QStringLiteral("</tbody>\n<tfoot><tr><td class=\"name\">") + esc(Text::tr("Solved"))
                + QStringLiteral("</td>");
    // Unreadable files do not count towards the total: 25 rows with 2 unreadable give "of 23".
    const int readable = totals.Rows - totals.Unreadable;
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const int solved = i < totals.Solved.size() ? totals.Solved[i] : 0;
        const int tried = i < totals.Tried.size() ? totals.Tried[i] : 0;
        h += QStringLiteral("<td>") + esc(ReportTotalText(solved, tried, readable))
             + QStringLiteral("</td>");
    }
    h += QStringLiteral("</tr></tfoot>\n</table>\n");
    if (m_columns.empty())
        h += QStringLiteral("<p>") + esc(Text::tr("None of the files holds a program for an activity."))
             + QStringLiteral("</p>\n");
    if (totals.Unreadable > 0)
        h += QStringLiteral("<p>")
             + esc(Text::tr("Files that could not be read: %1. Their rows say why.")
                       .arg(totals.Unreadable))
             + QStringLiteral("</p>\n");
    h += QStringLiteral("</body></html>\n");
    write(h);
}

// ---------------------------------------------------------------- PDF

TReportPdfWriter::TReportPdfWriter(QPdfWriter &pdf, const QString &title)
    : m_pdf(pdf)
    , m_title(title)
{}

// Covers a writer dropped before end() was called. The QPdfWriter is held by reference, so it must
// outlive this object.
TReportPdfWriter::~TReportPdfWriter()
{
    if (m_painter.isActive())
        m_painter.end();
}

// On false nothing was drawn and the page count stays 0; row() and end() need a begin() that
// returned true.
bool TReportPdfWriter::begin(const std::vector<TReportColumn> &columns,
                             const std::vector<QImage> &pictures)
{
    m_columns = columns;
    m_pictures = pictures;
    if (!m_painter.begin(&m_pdf))
        return false;
    m_pages = 1;
    QFont font(QStringLiteral("Sans Serif"));
    font.setPointSizeF(7.5);
    m_painter.setFont(font);
    // Measured after the font is set, in the PDF's own pixels. Heights on the page are multiples
    // of this, so they follow the resolution.
    m_lineHeight = m_painter.fontMetrics().height();
    const double width = m_pdf.width();
    m_nameWidth = width * 0.16;
    // Names take 16 percent and the activities share the rest evenly: a width of 1000 with 4
    // columns gives 160 for names and 210 per column.
    m_cellWidth = m_columns.empty() ? 0 : (width - m_nameWidth) / double(m_columns.size());
    header();
    return true;
}

// Height of a readable row: the tallest column picture at cell width, four lines of text and 8 for
// padding. With cells 210 wide, a 150 x 100 picture and lines of 20, that is 202 * 100 / 150 + 80
// + 8, about 223. It uses all columns, so rows are equally high whichever cells were tried.
double TReportPdfWriter::rowHeight() const
{
    double picture = 0;
    for (const QImage &p : m_pictures)
        if (p.width() > 0)
            picture = std::max(picture, (m_cellWidth - 8) * p.height() / p.width());
    return picture + m_lineHeight * 4 + 8;
}

// Draws the title and column heads from the top of the current page and leaves `m_y` just below
// the rule, 7.1 line heights down, where the next row starts. The painter's font is saved and
// restored, so rows go on in the regular one.
void TReportPdfWriter::header()
{
    QPainter &p = m_painter;
    QFont bold = p.font();
    bold.setBold(true);
    p.save();
    bold.setPointSizeF(11);
    p.setFont(bold);
    p.drawText(QRectF(0, 0, m_pdf.width(), m_lineHeight * 2.2), Qt::AlignLeft | Qt::AlignVCenter,
               m_title);
    p.restore();
    m_y = m_lineHeight * 2.5;
    p.save();
    bold.setPointSizeF(7.5);
    p.setFont(bold);
    // Room for a title and the fewest commands, each wrapped once.
    const double h = m_lineHeight * 4.6;
    p.drawText(QRectF(4, m_y, m_nameWidth - 8, h), Qt::AlignLeft | Qt::AlignVCenter, Text::tr("Name"));
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const QRectF r(m_nameWidth + i * m_cellWidth, m_y, m_cellWidth, h);
        const TReportColumn &c = m_columns[i];
        const QString fewest = c.Fewest < 0 ? Text::tr("no program of 40 commands or fewer")
                                            : Text::tr("fewest commands: %1").arg(c.Fewest);
        p.drawText(r.adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextWordWrap,
                   ReportColumnTitle(c) + QLatin1Char('\n') + fewest);
    }
    p.restore();
    m_y += h;
    p.drawLine(QPointF(0, m_y), QPointF(m_pdf.width(), m_y));
}

// Call this before drawing at `m_y`, since a new page moves it. The test is made once, so a block
// taller than a page is still drawn, starting under the heads of a fresh page.
void TReportPdfWriter::ensureRoom(double height)
{
    if (m_y + height <= m_pdf.height())
        return;
    m_pdf.newPage();
    ++m_pages;
    header();
}

void TReportPdfWriter::row(const TReportRow &row)
{
    QPainter &p = m_painter;
    const double h = row.Error.isEmpty() ? rowHeight() : m_lineHeight * 2.5;
    ensureRoom(h);
    p.drawText(QRectF(4, m_y + 4, m_nameWidth - 8, h - 8), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               row.Name);
    if (!row.Error.isEmpty()) {
        p.save();
        p.setPen(QColor(170, 0, 0));
        p.drawText(QRectF(m_nameWidth + 4, m_y + 4, m_pdf.width() - m_nameWidth - 8, h - 8),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   Text::tr("This file cannot be read: %1").arg(row.Error));
        p.restore();
    }
    // An unreadable row skips this loop altogether and goes on to the rule below it.
    for (size_t i = 0; row.Error.isEmpty() && i < m_columns.size() && i < row.Cells.size(); ++i) {
        const TReportCell &cell = row.Cells[i];
        const QRectF r(m_nameWidth + i * m_cellWidth, m_y, m_cellWidth, h);
        // The same two colours as td.solved and td.tried in the HTML style. The inset of one pixel
        // leaves a gap between neighbouring cells.
        if (cell.Tried)
            p.fillRect(r.adjusted(1, 1, -1, -1), cell.Solved ? QColor(227, 246, 224) : QColor(253, 232, 228));
        double y = m_y + 4;
        // The null check also keeps the division by the picture's width below from dividing by
        // zero.
        if (cell.Tried && i < m_pictures.size() && !m_pictures[i].isNull()) {
            const QImage picture = ReportCellPicture(m_pictures[i], cell);
            const double w = m_cellWidth - 8;
            const double ph = w * picture.height() / picture.width();
            p.drawImage(QRectF(r.left() + 4, y, w, ph), picture);
            y += ph + 2;
        }
        QString text = ReportCellVerdict(cell);
        const QString commands = ReportCellCommands(cell, m_columns[i]);
        if (!commands.isEmpty())
            text += QLatin1Char('\n') + commands;
        const QString note = ReportCellNote(cell, m_columns[i]);
        if (!note.isEmpty())
            text += QLatin1Char('\n') + note;
        // The text gets what the picture left of the row. In the example at rowHeight, 223 less 4,
        // 135 and 2 leaves 82, room for four lines of 20.
        p.drawText(QRectF(r.left() + 2, y, m_cellWidth - 4, m_y + h - y),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
    }
    m_y += h;
    p.setPen(QColor(180, 180, 180));
    p.drawLine(QPointF(0, m_y), QPointF(m_pdf.width(), m_y));
    // The pen is set back by hand, because the next row's text, or the heads of a new page, are
    // drawn with whatever pen is current.
    p.setPen(Qt::black);
}

void TReportPdfWriter::end(const TReportTotals &totals)
{
    QPainter &p = m_painter;
    const double h = m_lineHeight * 3;
    // Makes room first, so the totals row is not split across pages; on a new page it comes under
    // repeated heads.
    ensureRoom(h);
    QFont bold = p.font();
    bold.setBold(true);
    p.save();
    p.setFont(bold);
    p.drawText(QRectF(4, m_y, m_nameWidth - 8, h), Qt::AlignLeft | Qt::AlignVCenter, Text::tr("Solved"));
    const int readable = totals.Rows - totals.Unreadable;
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const int solved = i < totals.Solved.size() ? totals.Solved[i] : 0;
        const int tried = i < totals.Tried.size() ? totals.Tried[i] : 0;
        p.drawText(QRectF(m_nameWidth + i * m_cellWidth + 2, m_y, m_cellWidth - 4, h),
                   Qt::AlignCenter | Qt::TextWordWrap, ReportTotalText(solved, tried, readable));
    }
    p.restore();
    // Ending the painter completes the PDF, so no row can follow.
    m_painter.end();
}
