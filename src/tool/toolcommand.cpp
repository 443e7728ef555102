#include "toolcommand.h"

#include "kvstream.h"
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

} // namespace

std::span<const TToolCommand> toolCommands()
{
    return commands;
}

int runKivoTool(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        printUsage(err);
        return 2;
    }
    for (const TToolCommand &c : commands) {
        if (args.first() == QLatin1String(c.name))
            return c.run(args.mid(1), out, err);
    }
    err << "kivo-tool: " << Text::tr("unknown command '%1'").arg(args.first()) << "\n";
    printUsage(err);
    return 2;
}

int runOnFile(const QString &file, QTextStream &err, const std::function<void()> &work)
{
    QString message;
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
