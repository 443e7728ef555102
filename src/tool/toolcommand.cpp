/*
 * Routes a kivo-tool command line through one table that also feeds the usage text and the help
 * epilogue, so a new row appears in all of them. runKivoTool compares the first argument with the
 * names in the table and passes the remaining arguments to the matching function, whose result
 * becomes the exit code. runOnFile is what a command wraps around its work on a file, so that an
 * exception ends as a line on `err` and the code 1.
 */
#include "toolcommand.h"

#include "kvstream.h"
#include "programinformation.h"
#include "toolcheck.h"
#include "toolinfo.h"
#include "tooljacket.h"
#include "toolprint.h"
#include "toolrender.h"
#include "toolreport.h"
#include "toolthumbnail.h"

#include <QCoreApplication>
#include <QDir>

#include <array>
#include <new>

namespace {

// The texts of this file, under the context translators find them in.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(KivoTool)
};

// The size is written out, so a ninth row needs the 8 raised before it compiles. The array has
// static storage, which keeps the span from toolCommands valid for the whole run.
const std::array<TToolCommand, 8> commands{{
    {"info", InfoUsage, runInfoCommand},
    {"resave", ResaveUsage, runResaveCommand},
    {"check", CheckUsage, runCheckCommand},
    {"render", RenderUsage, runRenderCommand},
    {"thumbnail", ThumbnailUsage, runThumbnailCommand},
    {"print", PrintUsage, runPrintCommand},
    {"jacket", JacketUsage, runJacketCommand},
    {"report", ReportUsage, runReportCommand},
}};

void printUsage(QTextStream &err)
{
    err << Text::tr("usage:") << "\n";
    for (const TToolCommand &c : commands)
        err << "  kivo-tool " << Text::tr(c.usage) << "\n";
    err.flush();
}

TProgramInformation toolInformation()
{
    TProgramInformation info;
    info.Name = QStringLiteral("kivo-tool");
    info.Version = QStringLiteral(KIVO_VERSION);
    info.Summary = Text::tr("Looks into, checks, draws, prints and rewrites Kivo files.");
    info.Arguments.append({QStringLiteral("command"), Text::tr("One of the commands below, with its arguments."),
                           QStringLiteral("command [arguments]")});
    QString commandList = Text::tr("Commands:") + QLatin1Char('\n');
    for (const TToolCommand &c : commands)
        commandList += QStringLiteral("  kivo-tool ") + Text::tr(c.usage) + QLatin1Char('\n');
    commandList += QLatin1Char('\n')
                   + Text::tr("Activities are counted from 1, as the programs list them. Exit codes: 0 done, "
                              "1 a file was refused or could not be written, 2 wrong usage.")
                   + QLatin1Char('\n');
    info.Epilogue = commandList;
    return info;
}

bool isHelpOption(const QString &argument)
{
    return argument == QLatin1String("--help") || argument == QLatin1String("-h");
}

} // namespace

std::span<const TToolCommand> toolCommands()
{
    return commands;
}

// Only the first argument is tested for a request for the general help. So "print --help" reaches
// the loop and gets the usage of print, while "print --help x" has three arguments and goes to the
// command itself.
int runKivoTool(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.isEmpty()) {
        printUsage(err);
        return 2;
    }
    // Asked for, the help is the answer and goes to standard output.
    if (AsksForProgramInformation(args.mid(0, 1)))
        return AnswerProgramInformation(args.mid(0, 1), toolInformation(), out);
    for (const TToolCommand &c : commands) {
        if (args.first() != QLatin1String(c.name))
            continue;
        // "kivo-tool print --help": that command's usage.
        if (args.size() == 2 && isHelpOption(args.at(1))) {
            out << Text::tr("usage:") << " kivo-tool " << Text::tr(c.usage) << "\n";
            out.flush();
            return 0;
        }
        return c.run(args.mid(1), out, err);
    }
    err << "kivo-tool: " << Text::tr("unknown command '%1'").arg(args.first()) << "\n";
    printUsage(err);
    return 2;
}

// The order of the handlers matters: std::bad_alloc derives from std::exception, so caught after
// it, its translated text would be lost. Something thrown that matches no handler passes on to the
// caller.
int runOnFile(const QString &file, QTextStream &err, const std::function<void()> &work)
{
    QString message;
    // Stays the input file unless a write error brings a file name of its own.
    QString named = file;
    try {
        work();
        return 0;
    } catch (const EWriteError &e) {
        // A failed write names the file being written, not the one read.
        if (!e.fileName().isEmpty()) {
            named = e.fileName();
            message = Text::tr("cannot be written: %1").arg(e.reason());
        } else {
            message = e.message();
        }
    } catch (const EKivoError &e) {
        message = e.message();
    } catch (const std::bad_alloc &) {
        message = Text::tr("not enough memory");
    } catch (const std::exception &e) {
        // Our messages, and the library's, are UTF-8 whatever the locale says.
        message = QString::fromUtf8(e.what());
    }
    err << "kivo-tool: " << QDir::toNativeSeparators(named) << ": " << message << "\n";
    err.flush();
    return 1;
}
