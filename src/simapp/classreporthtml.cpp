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

QByteArray ClassReportHtml(const TMatSet &current, const QStringList &files,
                           const TKVStartupFolders &folders)
{
    TMatSet copy;
    for (const auto &mat : current) {
        auto m = std::make_unique<TKVMat>();
        m->Assign(*mat);
        copy.push_back(std::move(m));
    }
    TClassReportBuilder builder(std::move(copy));
    for (const QString &file : files)
        builder.survey(file);
    const std::vector<TReportColumn> &columns = builder.columns();
    std::vector<QImage> pictures;
    for (size_t i = 0; i < columns.size(); ++i) {
        const TKVMat *mat = builder.columnMat(i);
        pictures.push_back(ReportColumnPicture(*mat, columns[i].Activity, mat->PicturePath(folders)));
    }
    QByteArray html;
    QBuffer out(&html);
    out.open(QIODevice::WriteOnly);
    TReportHtmlWriter writer(out, Text::tr("Class report"));
    writer.begin(columns, pictures);
    TReportTotals totals;
    for (const QString &file : files) {
        const TReportRow row = builder.row(file, QFileInfo(file).completeBaseName());
        totals.add(row);
        writer.row(row);
    }
    writer.end(totals);
    return html;
}
