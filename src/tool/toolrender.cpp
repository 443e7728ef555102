/*
 * Draws one mat of a file as a PNG from the command line. parse fills a TRenderArgs, the file is
 * read and its mat picked inside runOnFile, and RenderMat turns the mat and a request into an
 * image that is saved to the output path. A stage that fails reports to err and ends the command
 * there, so out gets the path of the picture only once it has been written.
 */
#include "toolrender.h"

#include "kvmat.h"
#include "matfileoptions.h"
#include "matrender.h"
#include "toolcommand.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QRegularExpression>

namespace {

// The texts of this file, under the context translators find them in.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(KivoTool)
};

struct TRenderArgs : TMatFileOptions
{
    QString file;
    TViewKind view = TViewKind::Perspective;
    QSize size{800, 600};
};

// Parses the arguments; an empty string means they were good.
QString parse(const QStringList &args, TRenderArgs &a)
{
    for (int i = 0; i < args.size(); ++i) {
        // The shared options get the first look: no value means the argument is not one of them,
        // an empty string that it was taken, and any other text is the message to hand back.
        if (const auto taken = takeMatFileOption(args, i, a)) {
            if (!taken->isEmpty())
                return *taken;
            continue;
        }
        const QString &arg = args[i];
        const auto value = [&](QString &into) { return takeOptionValue(args, i, into); };
        QString v;
        if (arg == QLatin1String("--view")) {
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
            // Five digits at most keep toInt from overflowing. "800x600" gives 800 and 600; a
            // missing value or a plain "800" leaves both at 0, which the range check below refuses
            // with the same message.
            static const QRegularExpression re(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
            const auto m = value(v) ? re.match(v) : QRegularExpressionMatch();
            const int w = m.hasMatch() ? m.captured(1).toInt() : 0;
            const int h = m.hasMatch() ? m.captured(2).toInt() : 0;
            // Keep the picture within what a GL framebuffer surely takes.
            if (w < 16 || h < 16 || w > 4096 || h > 4096)
                return Text::tr("--size needs WIDTHxHEIGHT, each 16 to 4096");
            a.size = QSize(w, h);
        } else if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            // A lone "-" is one character long, so it does not end here but counts as a file name.
            return Text::tr("unknown option %1").arg(arg);
        } else if (a.file.isEmpty()) {
            a.file = arg;
        } else {
            return Text::tr("only one file can be drawn");
        }
    }
    if (a.file.isEmpty())
        return Text::tr("no file given");
    return missingMatFileOption(a);
}

} // namespace

int runRenderCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    TRenderArgs a;
    const QString why = parse(args, a);
    if (!why.isEmpty())
        return matFileUsage(err, "render", RenderUsage, why);

    // Declared outside the lambda because the drawing below still needs them: mat is chosen from
    // file, and the request borrows the shell that file owns.
    TMatFile file;
    TKVMat *mat = nullptr;
    const int readCode = runOnFile(a.file, err, [&] {
        file = readMatFile(a.file);
        mat = &selectMat(file, a);
    });
    if (readCode != 0)
        return readCode;

    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        err << "kivo-tool render: " << Text::tr("drawing needs a GUI application") << "\n";
        err.flush();
        return 1;
    }
    const QString content = contentFolder(a);

    TMatRenderRequest request;
    request.View = a.view;
    request.Size = a.size;
    request.ContentFolder = content;
    request.Folders = foldersFor(content);
    request.Shell = file.shell.get();
    QString error, warning;
    const QImage image = RenderMat(*mat, request, &error, &warning);
    // A warning does not stop the command; only a null image does.
    if (!warning.isEmpty())
        err << "kivo-tool render: " << warning << "\n";
    if (image.isNull()) {
        err << "kivo-tool render: " << Text::tr("cannot draw:") << " " << error << "\n";
        err.flush();
        return 1;
    }
    // The format is named, so the output is PNG whatever its file name ends in.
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
