#include "startupfolders.h"

#include "kivoini.h"
#include "kvfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString childFolder(const QString &parent, const QString &name)
{
    return withTrailingSlash(FindEntryNoCase(parent, name));
}

bool makeFolder(const QString &path)
{
    return !path.isEmpty() && QDir().mkpath(path);
}

} // namespace

QString FindEntryNoCase(const QString &parent, const QString &name)
{
    const QString folder = withTrailingSlash(parent);
    const QString exact = folder + name;
    if (QFileInfo::exists(exact))
        return exact;
    const QDir dir(folder);
    if (!folder.isEmpty() && dir.exists()) {
        const QStringList entries
            = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &entry : entries) {
            if (entry.compare(name, Qt::CaseInsensitive) == 0)
                return folder + entry;
        }
    }
    return exact;
}

QString TKVBaseFolders::FirstWritableGenericDataFolder()
{
    const QStringList locations
        = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString &location : locations) {
        // A folder that does not exist yet counts when its nearest existing
        // ancestor can be written to, since it is created later.
        QFileInfo info(location);
        while (!info.exists()) {
            const QString up = info.absolutePath();
            if (up == info.absoluteFilePath())
                break;
            info = QFileInfo(up);
        }
        if (info.exists() && info.isDir() && info.isWritable())
            return location;
    }
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

TKVBaseFolders TKVBaseFolders::FromSystem()
{
    TKVBaseFolders base;
    base.ExeFolder = QCoreApplication::applicationDirPath();
    base.DocumentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    base.CommonDataFolder = FirstWritableGenericDataFolder();
    return base;
}

TKVStartupFolders TKVStartupFolders::Resolve(const TKVBaseFolders &base, const TKivoIni &ini)
{
    TKVStartupFolders f;
    f.ExeFolder = withTrailingSlash(QDir::fromNativeSeparators(base.ExeFolder));
    f.ShippedMatsFolder = childFolder(f.ExeFolder, QStringLiteral("mats"));
    f.ShippedAudioFolder = childFolder(f.ExeFolder, QStringLiteral("audio"));
    f.HtmlFolder = childFolder(f.ExeFolder, QStringLiteral("HTML"));
    f.TextureFolder = childFolder(f.ExeFolder, QStringLiteral("Texture"));
    f.RobotTextureFolder = childFolder(f.ExeFolder, QStringLiteral("kvtexture"));

    const QString docs = withTrailingSlash(QDir::fromNativeSeparators(base.DocumentsFolder));
    f.UserFolder
        = docs + QCoreApplication::translate("TKVStartupFolders", "MyKivo") + QLatin1Char('/');
    f.LegacyUserFolder = docs + QStringLiteral("kivo/");
    f.LegacyTextureFolder = f.LegacyUserFolder + QStringLiteral("texture/");
    f.TempPicture = docs + QStringLiteral("kivotemp.png");

    if (!ini.ProgramDataDir.isEmpty()) {
        f.SharedDataFolder = withTrailingSlash(QDir::fromNativeSeparators(ini.ProgramDataDir));
    } else {
        f.SharedDataFolder = withTrailingSlash(QDir::fromNativeSeparators(base.CommonDataFolder))
                             + QStringLiteral("Lumo/")
                             + QCoreApplication::translate("TKVStartupFolders", "kivo1")
                             + QLatin1Char('/');
    }
    f.ExtraMatsFileName = ini.ExtraMatsFileName;
    return f;
}

QString TKVStartupFolders::DefaultMatSetFile() const
{
    return FindEntryNoCase(ShippedMatsFolder, QStringLiteral("default.kvm"));
}

QString TKVStartupFolders::ShippedExtraMatsFile() const
{
    return FindEntryNoCase(ShippedMatsFolder, QStringLiteral("KV1ExtraMats.kvm"));
}

bool TKVStartupFolders::MakeUserFolders() const
{
    bool ok = makeFolder(UserFolder);
    for (const char *sub : {"mats", "texture", "gallery"})
        ok = makeFolder(UserFolder + QLatin1String(sub)) && ok;
    return ok;
}

bool TKVStartupFolders::MakeSharedDataFolders() const
{
    bool ok = makeFolder(SharedDataFolder);
    for (const char *sub : {"mats", "audio"})
        ok = makeFolder(SharedDataFolder + QLatin1String(sub)) && ok;
    return ok;
}

void TKVStartupFolders::Publish() const
{
    TKVFolders::SetProgramFolder(ExeFolder);
    TKVFolders::SetSharedDataFolder(SharedDataFolder);
    TKVFolders::SetUserFolder(UserFolder);
}

TKVStartup PrepareSimulatorStart(const TKVBaseFolders &base)
{
    TKVStartup start;
    start.Ini.LoadFromFolder(base.ExeFolder);
    start.Folders = TKVStartupFolders::Resolve(base, start.Ini);
    // A folder that cannot be made shows up later as a file that cannot be
    // saved; start-up goes on.
    start.Folders.MakeSharedDataFolders();
    start.Folders.MakeUserFolders();
    start.Folders.Publish();
    return start;
}

TKVStartup PrepareEditorStart(const TKVBaseFolders &base)
{
    TKVStartup start;
    start.Ini.LoadFromFolder(base.ExeFolder);
    start.Folders = TKVStartupFolders::Resolve(base, start.Ini);
    start.Folders.MakeSharedDataFolders();
    start.Folders.Publish();
    return start;
}
