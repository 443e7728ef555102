#include "toolrender.h"

#include "kivofiles.h"
#include "kvutils.h"
#include "kvmat.h"
#include "kvstream.h"
#include "matrender.h"
#include "matset.h"
#include "programfile.h"
#include "startupfolders.h"
#include "toolcommand.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <optional>

namespace {

// The texts of this file, under the context translators find them in.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(KivoTool)
};

int usage(QTextStream &err, const QString &why)
{
    if (!why.isEmpty())
        err << "kivo-tool render: " << why << "\n";
    err << Text::tr("usage:") << " kivo-tool " << Text::tr(RenderUsage) << "\n";
    err.flush();
    return 2;
}

struct TRenderArgs
{
    QString file;
    qint32 matID = 0;
    bool haveMat = false;
    std::optional<int> activity;
    TViewKind view = TViewKind::Perspective;
    QSize size{800, 600};
    QString content;
    QString output;
};

// Parses the arguments; an empty string means they were good.
QString parse(const QStringList &args, TRenderArgs &a)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        const auto value = [&](QString &into) {
            if (i + 1 >= args.size())
                return false;
            into = args[++i];
            return true;
        };
        QString v;
        if (arg == QLatin1String("--mat")) {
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
        } else if (arg == QLatin1String("--view")) {
            if (!value(v))
                return Text::tr("--view needs 3d, top or eye");
            if (v == QLatin1String("3d"))
                a.view = TViewKind::Perspective;
            else if (v == QLatin1String("top"))
                a.view = TViewKind::Top;
            else if (v == QLatin1String("eye"))
                a.view = TViewKind::RobotEye;
            else
                return Text::tr("--view needs 3d, top or eye");
        } else if (arg == QLatin1String("--size")) {
            static const QRegularExpression re(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
            const auto m = value(v) ? re.match(v) : QRegularExpressionMatch();
            const int w = m.hasMatch() ? m.captured(1).toInt() : 0;
            const int h = m.hasMatch() ? m.captured(2).toInt() : 0;
            // Keep the picture within what a GL framebuffer surely takes.
            if (w < 16 || h < 16 || w > 4096 || h > 4096)
                return Text::tr("--size needs WIDTHxHEIGHT, each 16 to 4096");
            a.size = QSize(w, h);
        } else if (arg == QLatin1String("--content")) {
            if (!value(a.content))
                return Text::tr("--content needs a folder");
        } else if (arg == QLatin1String("-o")) {
            if (!value(a.output))
                return Text::tr("-o needs an output file");
        } else if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            return Text::tr("unknown option %1").arg(arg);
        } else if (a.file.isEmpty()) {
            a.file = arg;
        } else {
            return Text::tr("only one file can be drawn");
        }
    }
    if (a.file.isEmpty())
        return Text::tr("no file given");
    if (!a.haveMat)
        return Text::tr("--mat is required");
    if (a.output.isEmpty())
        return Text::tr("-o is required");
    return QString();
}

} // namespace

int runRenderCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    TRenderArgs a;
    const QString why = parse(args, a);
    if (!why.isEmpty())
        return usage(err, why);

    TMatSet mats;
    std::unique_ptr<TKVColorScheme> shell;
    const int readCode = runOnFile(a.file, err, [&] {
        switch (DetectKivoFile(a.file)) {
        case TKivoFileKind::MatSet:
            mats = std::move(ReadMatSet(a.file, Text::tr("Not a valid Kivo mat file")).Mats);
            break;
        case TKivoFileKind::Program: {
            TKVProgram program = ReadProgramFile(a.file);
            mats = std::move(program.Mats);
            if (!program.DefaultColours) {
                shell = std::make_unique<TKVColorScheme>();
                shell->Assign(program.Shell);
            }
            break;
        }
        default:
            throw EBadFile(Text::tr("not a mat-set or program file"));
        }
    });
    if (readCode != 0)
        return readCode;

    TKVMat *mat = FindMatByID(mats, a.matID);
    if (!mat) {
        err << a.file << ": " << Text::tr("no mat with ID %1").arg(a.matID) << "\n";
        err.flush();
        return 1;
    }
    if (a.activity) {
        if (*a.activity >= mat->ActivityCount()) {
            err << a.file << ": "
                << Text::tr("mat %1 has %n activities", nullptr, mat->ActivityCount()).arg(a.matID)
                << "\n";
            err.flush();
            return 1;
        }
        mat->ActivityIndex = *a.activity;
    }

    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        err << "kivo-tool render: " << Text::tr("drawing needs a GUI application") << "\n";
        err.flush();
        return 1;
    }
    QString content = a.content;
    if (content.isEmpty())
        content = QCoreApplication::applicationDirPath();
    content = WithTrailingSlash(QFileInfo(content).absoluteFilePath());

    TMatRenderRequest request;
    request.View = a.view;
    request.Size = a.size;
    request.ContentFolder = content;
    // The folders the simulator would use if it ran from the content folder
    // (its "kivo.ini" included): a mat of the shared extra mats or one the
    // user made finds its picture where the simulator finds it. Nothing is
    // created: the tool only reads.
    TKivoIni ini;
    ini.LoadFromFolder(content);
    TKVBaseFolders base = TKVBaseFolders::FromSystem();
    base.ExeFolder = content;
    request.Folders = TKVStartupFolders::Resolve(base, ini);
    request.Shell = shell.get();
    QString error, warning;
    const QImage image = RenderMat(*mat, request, &error, &warning);
    if (!warning.isEmpty())
        err << "kivo-tool render: " << warning << "\n";
    if (image.isNull()) {
        err << "kivo-tool render: " << Text::tr("cannot draw:") << " " << error << "\n";
        err.flush();
        return 1;
    }
    if (!image.save(a.output, "PNG")) {
        err << a.output << ": " << Text::tr("cannot be written") << "\n";
        err.flush();
        return 1;
    }
    out << a.output << "\n";
    out.flush();
    err.flush();
    return 0;
}
