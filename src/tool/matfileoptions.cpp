/*
 * Turns the shared command-line options into a mat ready to draw. A command feeds its arguments to
 * takeMatFileOption, asks missingMatFileOption what is lacking, then reads the file with
 * readMatFile and picks the mat with selectMat. Wrong options come back as text for matFileUsage,
 * while a file that does not fit raises EBadFile.
 */
#include "matfileoptions.h"

#include "kvcolorscheme.h"
#include "kvmat.h"
#include "kvstream.h"
#include "kvutils.h"
#include "kivofiles.h"
#include "programfile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The texts of this file, under the context translators find them in.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(KivoTool)
};

} // namespace

bool takeOptionValue(const QStringList &args, int &i, QString &into)
{
    if (i + 1 >= args.size())
        return false;
    // The next argument is taken as it stands, even if it begins with a dash.
    into = args[++i];
    return true;
}

std::optional<QString> takeMatFileOption(const QStringList &args, int &i, TMatFileOptions &options)
{
    const QString &arg = args[i];
    const auto value = [&](QString &into) { return takeOptionValue(args, i, into); };
    QString v;
    if (arg == QLatin1String("--mat")) {
        bool ok = false;
        // The comma stores the number before `ok` is tested. "--mat abc" therefore leaves matID at
        // 0, but haveMat is not set, so the 0 does not pass for a chosen ID.
        if (!value(v) || (options.matID = v.toInt(&ok), !ok))
            return Text::tr("--mat needs a mat ID");
        options.haveMat = true;
    } else if (arg == QLatin1String("--activity")) {
        bool ok = false;
        int n = 0;
        // "1" is stored as 0 and "0" as -1 for none; "-1" is refused here, so nothing below -1 is
        // stored.
        if (!value(v) || (n = v.toInt(&ok), !ok) || n < 0)
            return Text::tr("--activity needs an activity number (1 for the first, 0 for none)");
        // People count activities from 1, as the programs list them; the
        // files count from 0 and keep -1 for none.
        options.activity = n - 1;
    } else if (arg == QLatin1String("--content")) {
        if (!value(options.content))
            return Text::tr("--content needs a folder");
    } else if (arg == QLatin1String("-o")) {
        if (!value(options.output))
            return Text::tr("-o needs an output file");
    } else {
        return std::nullopt;
    }
    // An empty reason means taken, unlike nullopt, which leaves the argument to the caller.
    return QString();
}

QString missingMatFileOption(const TMatFileOptions &options)
{
    if (!options.haveMat)
        return Text::tr("--mat is required");
    // An empty name given after -o counts as missing too.
    if (options.output.isEmpty())
        return Text::tr("-o is required");
    return QString();
}

int matFileUsage(QTextStream &err, const char *command, const char *usageLine, const QString &why)
{
    if (!why.isEmpty())
        err << "kivo-tool " << command << ": " << why << "\n";
    err << Text::tr("usage:") << " kivo-tool " << Text::tr(usageLine) << "\n";
    err.flush();
    return 2;
}

TMatFile readMatFile(const QString &path)
{
    TMatFile r;
    switch (DetectKivoFile(path)) {
    case TKivoFileKind::MatSet:
        r.mats = std::move(ReadMatSet(path, Text::tr("Not a valid Kivo mat file")).Mats);
        break;
    case TKivoFileKind::Program: {
        TKVProgram program = ReadProgramFile(path);
        r.mats = std::move(program.Mats);
        // The shell stays null for default colours, which is how callers tell them from a shell of
        // the program's own.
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

TKVMat &selectMat(TMatFile &file, const TMatFileOptions &options)
{
    TKVMat *mat = FindMatByID(file.mats, options.matID);
    if (!mat)
        throw EBadFile(Text::tr("no mat with ID %1").arg(options.matID));
    if (options.activity) {
        // With 3 activities, "--activity 3" arrives as index 2 and passes; "--activity 4" arrives
        // as 3 and throws.
        if (*options.activity >= mat->ActivityCount())
            throw EBadFile(Text::tr("mat %1 has %n activities", nullptr, mat->ActivityCount()).arg(options.matID));
        // This changes the mat inside `file`, so `file` must outlive the returned reference.
        // Without the option the mat keeps the activity it was read with.
        mat->ActivityIndex = *options.activity;
    }
    return *mat;
}

QString contentFolder(const TMatFileOptions &options)
{
    // A relative folder is resolved against the current directory, not the tool's own folder.
    const QString content = options.content.isEmpty() ? QCoreApplication::applicationDirPath() : options.content;
    return WithTrailingSlash(QFileInfo(content).absoluteFilePath());
}

TKVStartupFolders foldersFor(const QString &content)
{
    TKivoIni ini;
    ini.LoadFromFolder(content);
    TKVBaseFolders base = TKVBaseFolders::FromSystem();
    // The folder must be replaced before Resolve, which works out the startup folders from `base`.
    base.ExeFolder = content;
    return TKVStartupFolders::Resolve(base, ini);
}
