/*
 * Turns a class's program files into one HTML or PDF table and reports problems on the error
 * stream. runReportCommand checks the arguments and hands over to WriteClassReport, which loads
 * the names and mats, then goes through the files twice. The first pass lets the builder collect
 * the columns, and the second makes one row per file, adds it to the totals and writes it. Output
 * goes through a QSaveFile, so the target is replaced only when everything has been written and
 * committed.
 */
#include "toolreport.h"

#include "classreportbuilder.h"
#include "kvfile.h"
#include "kvstream.h"
#include "kvutils.h"
#include "matfileoptions.h"
#include "matset.h"
#include "reportpage.h"
#include "toolcommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

// Gives the free functions here a tr() under the same KivoTool context as the usage text.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(KivoTool)
};

struct TReportArgs
{
    QStringList files;
    QString output;
    QString names;
    QString mats;
    QString content;
};

// Fills `a` and returns an empty string, or returns the reason for the first problem found, in
// which case `a` may be half filled and must not be used.
QString parse(const QStringList &args, TReportArgs &a)
{
    bool options = true;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        // A lone "-" counts as a file name, and after "--" so does everything else, which lets a
        // file name begin with a dash.
        if (!options || !arg.startsWith(QLatin1Char('-')) || arg.size() == 1) {
            a.files << arg;
        } else if (arg == QLatin1String("--")) {
            options = false;
        } else if (arg == QLatin1String("-o")) {
            if (!takeOptionValue(args, i, a.output))
                return Text::tr("-o needs an output file");
        } else if (arg == QLatin1String("--names")) {
            if (!takeOptionValue(args, i, a.names))
                return Text::tr("--names needs a file of names");
        } else if (arg == QLatin1String("--mats")) {
            if (!takeOptionValue(args, i, a.mats))
                return Text::tr("--mats needs a mat-set file");
        } else if (arg == QLatin1String("--content")) {
            if (!takeOptionValue(args, i, a.content))
                return Text::tr("--content needs a folder");
        } else {
            return Text::tr("unknown option %1").arg(arg);
        }
    }
    if (a.files.isEmpty())
        return Text::tr("no file given");
    if (a.output.isEmpty())
        return Text::tr("-o needs an output file");
    // WriteClassReport relies on this check: it tests only for .pdf and writes HTML for everything
    // else.
    if (!a.output.endsWith(QLatin1String(".html"), Qt::CaseInsensitive)
        && !a.output.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return Text::tr("-o needs a file ending in .html or .pdf");
    return QString();
}

// Reads lines of the form "file = name" into a table keyed by the file's base name in lower case,
// without folder or last suffix: "Work/Ann.v2.x = Ann Lee" is stored under "ann.v2". Of two lines
// with the same key the later one wins. Throws when the file cannot be opened, so call it inside
// runOnFile.
QHash<QString, QString> ReadReportNames(const QString &path)
{
    QHash<QString, QString> names;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw EReadError(Text::tr("cannot be read: %1").arg(f.errorString()));
    // A class list is small; a file far larger than one is no class list.
    const QByteArray bytes = f.read(1024 * 1024);
    for (const QString &raw : QString::fromUtf8(bytes).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        // Only the first "=" splits the line, so "a=b=c" gives the name "b=c". A line without "="
        // or with nothing before it is skipped, as are blank lines and "#" comments.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || eq <= 0)
            continue;
        // A file with an empty name gets no entry and so falls back to its base name in the
        // report.
        const QString name = line.mid(eq + 1).trimmed();
        if (!name.isEmpty())
            names.insert(QFileInfo(line.left(eq).trimmed()).completeBaseName().toLower(), name);
    }
    return names;
}

// A mat set named by the user is used alone. Otherwise the default set is the base and the extra
// mats are merged into it, shipped before shared. Files that do not exist are skipped here, so the
// result can be an empty set.
TMatSet ReadCurrentMats(const QString &matsFile, const TKVStartupFolders &folders)
{
    if (!matsFile.isEmpty())
        return std::move(ReadMatSet(matsFile, Text::tr("Not a valid Kivo mat file")).Mats);
    TMatSet set;
    const QString shipped = folders.DefaultMatSetFile();
    if (!shipped.isEmpty() && QFileInfo(shipped).isFile())
        set = std::move(ReadMatSet(shipped, Text::tr("Not a valid Kivo mat file")).Mats);
    for (const QString &extra : {folders.ShippedExtraMatsFile(), folders.SharedExtraMatsFile()}) {
        if (!extra.isEmpty() && QFileInfo(extra).isFile())
            MergeExtraMats(set, std::move(ReadMatSet(extra, Text::tr("Not a valid Kivo mat file")).Mats));
    }
    return set;
}

// Returns the exit code. The names and mats are loaded before the output is opened, so a failure
// there ends the command with the target untouched.
int WriteClassReport(const QStringList &files, const QString &output, const QString &namesFile,
                     const QString &matsFile, const QString &content, QTextStream &err)
{
    TMatFileOptions where;
    where.content = content;
    const TKVStartupFolders folders = foldersFor(contentFolder(where));
    QHash<QString, QString> names;
    TMatSet current;
    int code = 0;
    if (!namesFile.isEmpty())
        code = runOnFile(namesFile, err, [&] { names = ReadReportNames(namesFile); });
    if (code == 0)
        code = runOnFile(matsFile.isEmpty() ? folders.DefaultMatSetFile() : matsFile, err,
                         [&] { current = ReadCurrentMats(matsFile, folders); });
    if (code != 0)
        return code;

    // Every file must be surveyed before the columns are read, because the table's head, with its
    // pictures, is written before the first row.
    TClassReportBuilder builder(std::move(current));
    for (const QString &file : files)
        builder.survey(file);
    const std::vector<TReportColumn> &columns = builder.columns();
    // Runs parallel to the columns: pictures[i] belongs to columns[i], and begin() gets both.
    std::vector<QImage> pictures;
    for (size_t i = 0; i < columns.size(); ++i) {
        const TKVMat *mat = builder.columnMat(i);
        pictures.push_back(ReportColumnPicture(*mat, columns[i].Activity, mat->PicturePath(folders)));
    }

    const QString title = Text::tr("Class report");
    // Writes go to a temporary file until commit(), so each return before that leaves an earlier
    // report as it was.
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly)) {
        err << output << ": " << Text::tr("cannot be written: %1").arg(file.errorString()) << "\n";
        err.flush();
        return 1;
    }
    const bool pdf = output.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
    // Declared after `file`, and the report after its writer, so that they are destroyed in
    // reverse: the report first, then the writer, then the file they write to.
    std::unique_ptr<QPdfWriter> pdfWriter;
    std::unique_ptr<TReportPdfWriter> pdfReport;
    std::unique_ptr<TReportHtmlWriter> htmlReport;
    if (pdf) {
        pdfWriter = std::make_unique<QPdfWriter>(&file);
        pdfWriter->setResolution(300);
        pdfWriter->setCreator(QStringLiteral("kivo-tool"));
        pdfWriter->setTitle(title);
        // A4 on its side is 297 mm wide. Less 10 mm at each edge, 277 mm remain, about 3270 dots
        // at 300 dpi.
        pdfWriter->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                             QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        pdfReport = std::make_unique<TReportPdfWriter>(*pdfWriter, title);
        if (!pdfReport->begin(columns, pictures)) {
            file.cancelWriting();
            err << output << ": " << Text::tr("the PDF could not be begun") << "\n";
            err.flush();
            return 1;
        }
    } else {
        htmlReport = std::make_unique<TReportHtmlWriter>(file, title);
        htmlReport->begin(columns, pictures);
    }

    TReportTotals totals;
    int unreadable = 0;
    for (const QString &path : files) {
        const QString base = QFileInfo(path).completeBaseName();
        // The key is lowered just as in ReadReportNames. Without an entry the base name is shown
        // in its own spelling.
        const QString name = names.value(base.toLower(), base);
        const TReportRow row = builder.row(path, name);
        // A file with an error still gets its row and counts in the totals; here it is only
        // reported and remembered for the exit code.
        if (!row.Error.isEmpty()) {
            ++unreadable;
            err << "kivo-tool: " << QDir::toNativeSeparators(path) << ": " << row.Error << "\n";
        }
        totals.add(row);
        if (pdfReport)
            pdfReport->row(row);
        else
            htmlReport->row(row);
    }
    if (pdfReport)
        pdfReport->end(totals);
    else
        htmlReport->end(totals);
    // Also fails when an earlier write to the file failed, so this one check covers the writing of
    // all rows.
    if (!file.commit()) {
        err << output << ": " << Text::tr("cannot be written: %1").arg(file.errorString()) << "\n";
        err.flush();
        return 1;
    }
    err.flush();
    // Unreadable files are reported in the page and on the error stream, and
    // leave the exit code at 1, as every command does for a refused file.
    return unreadable > 0 ? 1 : 0;
}

} // namespace

int runReportCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    TReportArgs a;
    const QString why = parse(args, a);
    if (!why.isEmpty())
        return matFileUsage(err, "report", ReportUsage, why);
    // The cast gives null under a plain QCoreApplication, and also when no application object
    // exists. Drawing text with Qt needs the GUI application's fonts.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        err << "kivo-tool report: " << Text::tr("drawing the pictures needs a GUI application") << "\n";
        err.flush();
        return 1;
    }
    const int code = WriteClassReport(a.files, a.output, a.names, a.mats, a.content, err);
    if (QFileInfo(a.output).isFile() && code <= 1)
        out << a.output << "\n";
    out.flush();
    return code;
}
