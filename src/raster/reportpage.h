#pragma once

#include "classreport.h"

#include <QImage>
#include <QPainter>
#include <QString>

#include <memory>
#include <vector>

class QIODevice;
class QPdfWriter;
class QUrl;
class TKVMat;

// The small mat picture of a report column: the mat's picture with the marks
// of that activity, scaled to fit `longSide` pixels. A mat whose picture is
// missing or unreadable gets a plain grid, so the path still shows.
QImage ReportColumnPicture(const TKVMat &mat, int activity, const QString &picturePath,
                           int longSide = 150);

// A cell's picture: the column's picture with the cell's path drawn on it.
QImage ReportCellPicture(const QImage &columnPicture, const TReportCell &cell);

// The short texts of a cell and a column, as both pages show them.
QString ReportColumnTitle(const TReportColumn &column);
QString ReportCellVerdict(const TReportCell &cell);
QString ReportCellCommands(const TReportCell &cell, const TReportColumn &column);
QString ReportCellNote(const TReportCell &cell, const TReportColumn &column);
QString ReportTotalText(int solved, int tried, int rows);

// The column a sorting link of the page names (-1: the names), or -2 for
// any other link.
int ReportSortColumn(const QUrl &link);

// Rows in the order a column sorts them: solved first, then tried, then the
// rest and the unreadable files, each by name; or by name alone for -1.
void SortReportRows(std::vector<TReportRow> &rows, int column, bool reversed = false);

// Writes the report as one HTML file that needs nothing else (its pictures
// are inside it) and sorts its rows by name or by an activity with a small
// script of its own. Rows are written as they come.
class TReportHtmlWriter
{
public:
    TReportHtmlWriter(QIODevice &out, const QString &title);
    void begin(const std::vector<TReportColumn> &columns, const std::vector<QImage> &pictures);
    void row(const TReportRow &row);
    void end(const TReportTotals &totals);

private:
    void write(const QString &text);

    QIODevice &m_out;
    QString m_title;
    std::vector<TReportColumn> m_columns;
    std::vector<QImage> m_pictures;
};

// Prints the report on landscape pages, a row at a time, with the column
// heads at the top of each page.
class TReportPdfWriter
{
public:
    TReportPdfWriter(QPdfWriter &pdf, const QString &title);
    ~TReportPdfWriter();
    bool begin(const std::vector<TReportColumn> &columns, const std::vector<QImage> &pictures);
    void row(const TReportRow &row);
    void end(const TReportTotals &totals);
    int pages() const { return m_pages; }

private:
    void header();
    void ensureRoom(double height);
    double rowHeight() const;

    QPdfWriter &m_pdf;
    QPainter m_painter;
    QString m_title;
    std::vector<TReportColumn> m_columns;
    std::vector<QImage> m_pictures;
    double m_y = 0;
    double m_nameWidth = 0;
    double m_cellWidth = 0;
    double m_lineHeight = 0;
    int m_pages = 0;
};
