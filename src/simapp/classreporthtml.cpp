/*
 * Gathers columns, pictures, rows and totals from the chosen files once, in the constructor, so
 * that sortBy and html work from what is kept and need no builder.
 */
#include "classreporthtml.h"

#include "classreportbuilder.h"
#include "reportpage.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(TClassReport)
};

} // namespace

TClassReportPage::TClassReportPage(const TMatSet &current, const QStringList &files,
                                   const TKVStartupFolders &folders)
{
    // The builder takes over the mats it is given, so it gets copies and the caller keeps its own.
    TMatSet copy;
    for (const auto &mat : current) {
        auto m = std::make_unique<TKVMat>();
        m->Assign(*mat);
        copy.push_back(std::move(m));
    }
    TClassReportBuilder builder(std::move(copy));
    // Every file is surveyed before the columns are read and the first row is built.
    for (const QString &file : files)
        builder.survey(file);
    m_columns = builder.columns();
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const TKVMat *mat = builder.columnMat(i);
        m_pictures.push_back(ReportColumnPicture(*mat, m_columns[i].Activity, mat->PicturePath(folders)));
    }
    for (const QString &file : files) {
        m_rows.push_back(builder.row(file, QFileInfo(file).completeBaseName()));
        m_totals.add(m_rows.back());
    }
}

void TClassReportPage::sortBy(int column)
{
    // Compared before m_sortColumn is overwritten: column 2 chosen three times running sorts
    // plain, reversed, plain, and another column starts plain.
    m_reversed = column == m_sortColumn && !m_reversed;
    m_sortColumn = column;
    SortReportRows(m_rows, column, m_reversed);
}

QByteArray TClassReportPage::html() const
{
    QByteArray html;
    QBuffer out(&html);
    out.open(QIODevice::WriteOnly);
    TReportHtmlWriter writer(out, Text::tr("Class report"));
    writer.begin(m_columns, m_pictures);
    for (const TReportRow &row : m_rows)
        writer.row(row);
    writer.end(m_totals);
    return html;
}
