#include "toolprint.h"

#include "activitypages.h"
#include "kivofiles.h"
#include "kvcolorscheme.h"
#include "kvmat.h"
#include "kvstream.h"
#include "kvutils.h"
#include "matrender.h"
#include "matset.h"
#include "printpages.h"
#include "printpicture.h"
#include "programfile.h"
#include "startupfolders.h"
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
const QString PagePictureName = QStringLiteral("kivotemp.png");

enum class TPageKind { Mat, Commands, CommandsMat, View };

struct TPrintArgs
{
    QStringList files;
    qint32 matID = 0;
    bool haveMat = false;
    std::optional<int> activity;
    std::optional<TPageKind> page;
    QString name;
    QString content;
    QString output;
};

// The texts of this file, under the context translators find them in.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(KivoTool)
};

int usage(QTextStream &err, const QString &why)
{
    if (!why.isEmpty())
        err << "kivo-tool print: " << why << "\n";
    err << Text::tr("usage:") << " kivo-tool " << Text::tr(PrintUsage) << "\n";
    err.flush();
    return 2;
}

QString parse(const QStringList &args, TPrintArgs &a)
{
    bool options = true;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        const auto value = [&](QString &into) {
            if (i + 1 >= args.size())
                return false;
            into = args[++i];
            return true;
        };
        QString v;
        if (!options || !arg.startsWith(QLatin1Char('-')) || arg.size() == 1) {
            a.files << arg;
        } else if (arg == QLatin1String("--")) {
            options = false;
        } else if (arg == QLatin1String("--mat")) {
            bool ok = false;
            if (!value(v) || (a.matID = v.toInt(&ok), !ok))
                return Text::tr("--mat needs a mat ID");
            a.haveMat = true;
        } else if (arg == QLatin1String("--activity")) {
            bool ok = false;
            int n = 0;
            if (!value(v) || (n = v.toInt(&ok), !ok) || n < -1)
                return Text::tr("--activity needs an activity number (-1 for none)");
            a.activity = n;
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
        } else if (arg == QLatin1String("--content")) {
            if (!value(a.content))
                return Text::tr("--content needs a folder");
        } else if (arg == QLatin1String("-o")) {
            if (!value(a.output))
                return Text::tr("-o needs an output file");
        } else {
            return Text::tr("unknown option %1").arg(arg);
        }
    }
    if (a.files.isEmpty())
        return Text::tr("no file given");
    if (!a.haveMat)
        return Text::tr("--mat is required");
    if (!a.page)
        return Text::tr("--page is required");
    if (a.output.isEmpty())
        return Text::tr("-o is required");
    const bool png = a.output.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
    if (png && *a.page != TPageKind::Mat)
        return Text::tr("only --page mat can be written as a PNG picture");
    if (png && a.files.size() > 1)
        return Text::tr("a PNG picture holds the mat of one file only");
    if (!png && !a.output.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return Text::tr("-o needs a file ending in .pdf or .png");
    return QString();
}

// The mats of one file and the shell its robot wears.
struct TReadFile
{
    TMatSet mats;
    std::unique_ptr<TKVColorScheme> shell;
};

TReadFile readFile(const QString &path)
{
    TReadFile r;
    switch (DetectKivoFile(path)) {
    case TKivoFileKind::MatSet:
        r.mats = std::move(ReadMatSet(path, Text::tr("Not a valid Kivo mat file")).Mats);
        break;
    case TKivoFileKind::Program: {
        TKVProgram program = ReadProgramFile(path);
        r.mats = std::move(program.Mats);
        if (!program.DefaultColours) {
            r.shell = std::make_unique<TKVColorScheme>();
            r.shell->Assign(program.Shell);
        }
        break;
    }
    default:
        throw EBadFile(Text::tr("not a mat-set or program file"));
    }
    return r;
}

QString readTemplate(const TKVStartupFolders &folders)
{
    const QString path = ResolveFileNoCase(folders.HtmlFolder, QStringLiteral("print.html"));
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.read(1024 * 1024));
}

// Where the tool finds what the simulator would find when run from `content`.
TKVStartupFolders foldersFor(const QString &content)
{
    TKivoIni ini;
    ini.LoadFromFolder(content);
    TKVBaseFolders base = TKVBaseFolders::FromSystem();
    base.ExeFolder = content;
    return TKVStartupFolders::Resolve(base, ini);
}

QImage robotTop(const TKVStartupFolders &folders)
{
    const QString path = ResolveFileNoCase(folders.HtmlImagesFolder, QStringLiteral("kivotop.png"));
    return path.isEmpty() ? QImage() : QImage(path).convertToFormat(QImage::Format_ARGB32);
}

// The printed mat, or an exception that says why there is none.
QImage printPicture(const TKVMat &mat, const TKVStartupFolders &folders, const QImage &robot)
{
    QString error;
    const QString path = mat.PicturePath(folders);
    const QImage picture = MakePrintPicture(mat, path, robot, &error);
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
        return usage(err, why);
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        err << "kivo-tool print: " << Text::tr("printing needs a GUI application") << "\n";
        err.flush();
        return 1;
    }
    QString content = a.content.isEmpty() ? QCoreApplication::applicationDirPath() : a.content;
    content = WithTrailingSlash(QFileInfo(content).absoluteFilePath());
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
    std::unique_ptr<QPdfWriter> pdf;
    QPainter painter;
    bool pictureWritten = false;
    if (!png) {
        pdf = std::make_unique<QPdfWriter>(&file);
        pdf->setResolution(PdfResolution);
        pdf->setCreator(QStringLiteral("kivo-tool"));
        pdf->setTitle(a.name);
        pdf->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(PdfEdgeMm, PdfEdgeMm, PdfEdgeMm, PdfEdgeMm),
                                       QPageLayout::Millimeter));
    }
    const QString pageTemplate = readTemplate(folders);

    int code = 0;
    int pagesPrinted = 0;
    for (const QString &path : a.files) {
        TReadFile read;
        if (runOnFile(path, err, [&] { read = readFile(path); }) != 0) {
            code = 1;
            continue;
        }
        TKVMat *mat = FindMatByID(read.mats, a.matID);
        if (!mat) {
            err << "kivo-tool: " << path << ": " << Text::tr("no mat with ID %1").arg(a.matID) << "\n";
            code = 1;
            continue;
        }
        if (a.activity) {
            if (*a.activity >= mat->ActivityCount()) {
                err << "kivo-tool: " << path << ": "
                    << Text::tr("mat %1 has %n activities", nullptr, mat->ActivityCount()).arg(a.matID) << "\n";
                code = 1;
                continue;
            }
            mat->ActivityIndex = *a.activity;
        }

        const int fileCode = runOnFile(path, err, [&] {
            if (png) {
                const QImage picture = printPicture(*mat, folders, robot);
                if (!picture.save(&file, "PNG"))
                    throw EWriteError(a.output, file.errorString());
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
                if (!warning.isEmpty())
                    err << "kivo-tool print: " << path << ": " << warning << "\n";
                if (picture.isNull())
                    throw EBadFile(Text::tr("cannot draw: %1").arg(error));
                break;
            }
            case TPageKind::Commands:
            case TPageKind::CommandsMat: {
                document = std::make_unique<QTextDocument>();
                document->setBaseUrl(QUrl::fromLocalFile(folders.HtmlFolder));
                QImage matPicture;
                if (*a.page == TPageKind::CommandsMat) {
                    matPicture = CommandPagePicture(printPicture(*mat, folders, robot));
                    AddPagePicture(*document, PagePictureName, matPicture);
                }
                document->setHtml(CommandPageHtml(
                    pageTemplate, MatPrintHTML(*mat, PagePictureName, matPicture.isNull()), a.name));
                break;
            }
            }
            if (pagesPrinted > 0)
                pdf->newPage();
            else if (!painter.begin(pdf.get()))
                throw EWriteError(a.output, Text::tr("the PDF could not be begun"));
            if (document)
                pagesPrinted += PrintCommandPages(painter, *pdf, *document, QDate::currentDate());
            else {
                PrintPicturePage(painter, pdf->pageLayout(), pdf->resolution(), picture, a.name);
                ++pagesPrinted;
            }
        });
        if (fileCode != 0)
            code = fileCode;
    }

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
    out << a.output << "\n";
    out.flush();
    err.flush();
    return code;
}
