/*
 * Prints mats, command lists or 3D views of Kivo files into one PDF, or a single mat into a PNG
 * picture. parse checks the whole command line first; then runPrintCommand opens the output and
 * takes the files one after another, each loaded and prepared under runOnFile so that a bad one is
 * reported and the others still print. All pages share one painter, which starts with the first
 * page that is ready, and the output replaces an old file only at the final commit.
 */
#include "toolprint.h"

#include "activitypages.h"
#include "kvmat.h"
#include "kvstream.h"
#include "kvutils.h"
#include "matfileoptions.h"
#include "matrender.h"
#include "pathreplay.h"
#include "printpages.h"
#include "printpicture.h"
#include "toolcommand.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QUrl>

#include <memory>
#include <optional>

namespace {

// The pages a PDF gets: A4 at a resolution that keeps pictures sharp on
// paper, with the edges an office printer cannot print on.
constexpr int PdfResolution = 300;
constexpr double PdfEdgeMm = 5.0;
// The 3D view is drawn at this size for its page.
const QSize ViewSize(1600, 1200);
// The same name goes to AddPagePicture and into the HTML; if the two differed, the page would not
// find its mat picture.
const QString PagePictureName = QStringLiteral("kivotemp.png");

enum class TPageKind { Mat, Commands, CommandsMat, View };

// `page` is optional so that parse can tell a missing --page from a chosen kind.
struct TPrintArgs : TMatFileOptions
{
    QStringList files;
    std::optional<TPageKind> page;
    QString name;
};

// The texts of this file, under the context translators find them in.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(KivoTool)
};

// Returns an empty text when the arguments are good, otherwise the reason for refusing them. What
// depends on several options is checked after the loop, so their order on the command line does
// not matter.
QString parse(const QStringList &args, TPrintArgs &a)
{
    bool options = true;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        const auto value = [&](QString &into) { return takeOptionValue(args, i, into); };
        QString v;
        if (!options || !arg.startsWith(QLatin1Char('-')) || arg.size() == 1) {
            a.files << arg;
        } else if (arg == QLatin1String("--")) {
            // From here on arguments are file names even with a leading dash: "-- -a" names the
            // file "-a". A lone "-" counts as a file name too.
            options = false;
        } else if (const auto taken = takeMatFileOption(args, i, a)) {
            // Three outcomes: no value means the option is not one of the shared ones and the next
            // branches try it, an empty text means it was taken, and any other text is the error.
            if (!taken->isEmpty())
                return *taken;
        } else if (arg == QLatin1String("--page")) {
            if (!value(v))
                return Text::tr("--page needs mat, commands, commands-mat or view");
            if (v == QLatin1String("mat"))
                a.page = TPageKind::Mat;
            else if (v == QLatin1String("commands"))
                a.page = TPageKind::Commands;
            else if (v == QLatin1String("commands-mat"))
                a.page = TPageKind::CommandsMat;
            else if (v == QLatin1String("view"))
                a.page = TPageKind::View;
            else
                return Text::tr("--page needs mat, commands, commands-mat or view");
        } else if (arg == QLatin1String("--name")) {
            if (!value(a.name))
                return Text::tr("--name needs a text");
        } else {
            return Text::tr("unknown option %1").arg(arg);
        }
    }
    if (a.files.isEmpty())
        return Text::tr("no file given");
    if (!a.page)
        return Text::tr("--page is required");
    if (const QString missing = missingMatFileOption(a); !missing.isEmpty())
        return missing;
    const bool png = a.output.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
    if (png && *a.page != TPageKind::Mat)
        return Text::tr("only --page mat can be written as a PNG picture");
    if (png && a.files.size() > 1)
        return Text::tr("a PNG picture holds the mat of one file only");
    if (!png && !a.output.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return Text::tr("-o needs a file ending in .pdf or .png");
    return QString();
}

// An empty text means that the template is missing or cannot be opened. At most 1024 * 1024 =
// 1048576 bytes are read; anything beyond is cut off.
QString readTemplate(const TKVStartupFolders &folders)
{
    const QString path = ResolveFileNoCase(folders.HtmlFolder, QStringLiteral("print.html"));
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.read(1024 * 1024));
}

// Gives a null image when the picture is missing or cannot be loaded, since converting a null
// QImage yields a null one.
QImage robotTop(const TKVStartupFolders &folders)
{
    const QString path = ResolveFileNoCase(folders.HtmlImagesFolder, QStringLiteral("kivotop.png"));
    return path.isEmpty() ? QImage() : QImage(path).convertToFormat(QImage::Format_ARGB32);
}

// The printed mat, or an exception that says why there is none.
QImage printPicture(const TKVMat &mat, const TKVStartupFolders &folders, const QImage &robot,
                    const TRobotPath *robotPath = nullptr)
{
    // The reason given by MakePrintPicture comes first; the text about a missing picture is used
    // only when it left none.
    QString error;
    const QString path = mat.PicturePath(folders);
    const QImage picture = MakePrintPicture(mat, path, robot, &error, robotPath);
    if (picture.isNull())
        throw EBadFile(error.isEmpty() ? Text::tr("the mat's picture %1 is missing").arg(path) : error);
    return picture;
}

} // namespace

int runPrintCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    TPrintArgs a;
    const QString why = parse(args, a);
    if (!why.isEmpty())
        return matFileUsage(err, "print", PrintUsage, why);
    // Drawing text and laying out a QTextDocument need the fonts that a QGuiApplication sets up.
    // This is tested before the output is opened.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        err << "kivo-tool print: " << Text::tr("printing needs a GUI application") << "\n";
        err.flush();
        return 1;
    }
    const QString content = contentFolder(a);
    const TKVStartupFolders folders = foldersFor(content);
    const QImage robot = robotTop(folders);
    const bool png = a.output.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);

    // The output is written whole or not at all: an old file of that name
    // stays as it was when printing fails.
    QSaveFile file(a.output);
    if (!file.open(QIODevice::WriteOnly)) {
        err << a.output << ": " << Text::tr("cannot be written: %1").arg(file.errorString()) << "\n";
        err.flush();
        return 1;
    }
    // The order of these declarations matters: locals are destroyed in reverse, so on an early
    // exit the painter goes before the PDF writer it paints on, and the writer before the file it
    // writes to.
    std::unique_ptr<QPdfWriter> pdf;
    QPainter painter;
    bool pictureWritten = false;
    if (!png) {
        pdf = std::make_unique<QPdfWriter>(&file);
        pdf->setResolution(PdfResolution);
        pdf->setCreator(QStringLiteral("kivo-tool"));
        // The job is the one child's when there is one name for it.
        pdf->setTitle(!a.name.isEmpty() || a.files.size() > 1 ? a.name
                                                              : QFileInfo(a.files.first()).completeBaseName());
        pdf->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(PdfEdgeMm, PdfEdgeMm, PdfEdgeMm, PdfEdgeMm),
                                       QPageLayout::Millimeter));
    }
    const QString pageTemplate = readTemplate(folders);

    int code = 0;
    int pagesPrinted = 0;
    for (const QString &path : a.files) {
        // Holds the loaded file for this round of the loop; `mat` and the shell handed to the
        // renderer are borrowed from it and must not be kept longer.
        TMatFile read;
        TKVMat *mat = nullptr;
        if (runOnFile(path, err, [&] {
                read = readMatFile(path);
                mat = &selectMat(read, a);
            }) != 0) {
            code = 1;
            continue;
        }

        // Whose pages they are: the name given, else the file's own name, so
        // that a class's programs printed at once can be told apart.
        const QString name = a.name.isEmpty() ? QFileInfo(path).completeBaseName() : a.name;
        const int fileCode = runOnFile(path, err, [&] {
            if (png) {
                const QImage picture = printPicture(*mat, folders, robot);
                if (!picture.save(&file, "PNG"))
                    throw EWriteError(a.output, file.errorString());
                // Set only after the save succeeded, as this flag decides at the end whether the
                // output is kept. The return leaves just the lambda.
                pictureWritten = true;
                return;
            }
            // Everything that can fail is done before the page is begun, so
            // a file that fails leaves no empty page behind.
            QImage picture;
            std::unique_ptr<QTextDocument> document;
            switch (*a.page) {
            case TPageKind::Mat:
                picture = printPicture(*mat, folders, robot);
                break;
            case TPageKind::View: {
                TMatRenderRequest request;
                request.Size = ViewSize;
                request.ContentFolder = content;
                request.Folders = folders;
                request.Shell = read.shell.get();
                QString error, warning;
                picture = RenderMat(*mat, request, &error, &warning);
                // A warning is shown but does not change the exit code; only a null picture makes
                // the file fail.
                if (!warning.isEmpty())
                    err << "kivo-tool print: " << path << ": " << warning << "\n";
                if (picture.isNull())
                    throw EBadFile(Text::tr("cannot draw: %1").arg(error));
                break;
            }
            case TPageKind::Commands:
            case TPageKind::CommandsMat: {
                document = std::make_unique<QTextDocument>();
                // Relative names in the template are resolved against this folder.
                document->setBaseUrl(QUrl::fromLocalFile(folders.HtmlFolder));
                QImage matPicture;
                if (*a.page == TPageKind::CommandsMat) {
                    // As in the simulator: where the listed program takes the robot.
                    const TRobotPath robotPath = CurrentPath(*mat);
                    // For a plain command list matPicture stays null, and that is how MatPrintHTML
                    // is told below that there is no mat to show.
                    matPicture = CommandPagePicture(printPicture(*mat, folders, robot, &robotPath));
                    AddPagePicture(*document, PagePictureName, matPicture);
                }
                document->setHtml(CommandPageHtml(
                    pageTemplate, MatPrintHTML(*mat, PagePictureName, matPicture.isNull()), name));
                break;
            }
            }
            // begin() already opens the first page, so newPage is called only when something was
            // printed before. If the first file fails, the second gives two pages and the third
            // one, the count runs 0, 2, 3 and this newPage runs once, ahead of the third file.
            if (pagesPrinted > 0)
                pdf->newPage();
            else if (!painter.begin(pdf.get()))
                throw EWriteError(a.output, Text::tr("the PDF could not be begun"));
            if (document)
                pagesPrinted += PrintCommandPages(painter, *pdf, *document, QDate::currentDate(), name);
            else {
                PrintPicturePage(painter, pdf->pageLayout(), pdf->resolution(), picture, name);
                ++pagesPrinted;
            }
        });
        // A later success does not reset the code, so one failed file is enough for a result of 1.
        if (fileCode != 0)
            code = fileCode;
    }

    // Ending the painter writes the closing part of the PDF, so it has to happen before the commit
    // or the saved file would be incomplete.
    if (painter.isActive())
        painter.end();
    const bool wrote = png ? pictureWritten : pagesPrinted > 0;
    if (!wrote) {
        file.cancelWriting();
        err << "kivo-tool print: " << Text::tr("nothing was printed") << "\n";
        err.flush();
        return 1;
    }
    if (!file.commit()) {
        err << a.output << ": " << Text::tr("cannot be written: %1").arg(file.errorString()) << "\n";
        err.flush();
        return 1;
    }
    // Reached even when some files failed: with one of three refused, the PDF holds the pages of
    // the other two, its name is printed and the exit code is 1.
    out << a.output << "\n";
    out.flush();
    err.flush();
    return code;
}
