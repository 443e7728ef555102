/*
 * Works out the folders the programs use and creates the ones that must exist. Data runs one way:
 * the system's base folders and the ini file go into Resolve, which fills a TKVStartupFolders by
 * joining strings, and the Make functions then create directories from the result. Both Prepare
 * functions share prepareStart, so the ini file is read and the shared folders are made the same
 * way for each program.
 */
#include "startupfolders.h"

#include "kivoini.h"
#include "kvutils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

bool makeFolder(const QString &path)
{
    // mkpath creates missing parents too and succeeds when the folder already exists, so this can
    // run at each start.
    return !path.isEmpty() && QDir().mkpath(path);
}

} // namespace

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
            // A root is its own parent; without this stop a missing drive would keep the loop
            // running for ever.
            if (up == info.absoluteFilePath())
                break;
            info = QFileInfo(up);
        }
        if (info.exists() && info.isDir() && info.isWritable())
            return location;
    }
    // No candidate passed, so Qt's preferred location is returned without the writability test.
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

QString ShippedImagesFolder(const QString &programFolder)
{
    // Nested because the folder found by the first lookup is where the second one searches.
    return ResolveFolderNoCase(ResolveFolderNoCase(programFolder, QStringLiteral("HTML")),
                               QStringLiteral("images"));
}

TKVStartupFolders TKVStartupFolders::BesideProgram(const QString &programFolder)
{
    TKVStartupFolders f;
    // Set first, since the lookups below all start from it.
    f.ExeFolder = WithTrailingSlash(QDir::fromNativeSeparators(programFolder));
    f.ShippedMatsFolder = ResolveFolderNoCase(f.ExeFolder, QStringLiteral("mats"));
    f.ShippedAudioFolder = ResolveFolderNoCase(f.ExeFolder, QStringLiteral("audio"));
    f.HtmlFolder = ResolveFolderNoCase(f.ExeFolder, QStringLiteral("HTML"));
    f.HtmlImagesFolder = ShippedImagesFolder(f.ExeFolder);
    f.TextureFolder = ResolveFolderNoCase(f.ExeFolder, QStringLiteral("Texture"));
    f.RobotTextureFolder = ResolveFolderNoCase(f.ExeFolder, QStringLiteral("kvtexture"));
    return f;
}

TKVStartupFolders TKVStartupFolders::Resolve(const TKVBaseFolders &base, const TKivoIni &ini)
{
    TKVStartupFolders f = BesideProgram(base.ExeFolder);

    const QString docs = WithTrailingSlash(QDir::fromNativeSeparators(base.DocumentsFolder));
    // The folder name goes through translate, so a translator must be installed before this runs
    // to have an effect, and another translation leads to another folder.
    f.UserFolder
        = docs + QCoreApplication::translate("TKVStartupFolders", "MyKivo") + QLatin1Char('/');
    f.LegacyUserFolder = docs + QStringLiteral("kivo/");
    f.LegacyTextureFolder = f.LegacyUserFolder + QStringLiteral("texture/");
    f.TempPicture = docs + QStringLiteral("kivotemp.png");

    // A folder from the ini file is used whole; the two subfolder levels are added only to the
    // system's common data folder.
    if (!ini.ProgramDataDir.isEmpty()) {
        f.SharedDataFolder = WithTrailingSlash(QDir::fromNativeSeparators(ini.ProgramDataDir));
    } else {
        f.SharedDataFolder = WithTrailingSlash(QDir::fromNativeSeparators(base.CommonDataFolder))
                             + QStringLiteral("Lumo/")
                             + QCoreApplication::translate("TKVStartupFolders", "kivo1")
                             + QLatin1Char('/');
    }
    f.ExtraMatsFileName = ini.ExtraMatsFileName;
    return f;
}

QString TKVStartupFolders::DefaultMatSetFile() const
{
    return ResolveFileNoCase(ShippedMatsFolder, QStringLiteral("default.kvm"));
}

QString TKVStartupFolders::ShippedExtraMatsFile() const
{
    return ResolveFileNoCase(ShippedMatsFolder, QStringLiteral("KV1ExtraMats.kvm"));
}

bool TKVStartupFolders::MakeUserFolders() const
{
    bool ok = makeFolder(UserFolder);
    // makeFolder stands before "&& ok" so that the remaining folders are still tried after one
    // fails; the other order would skip them.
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

namespace {

// The ini file read and the folders resolved, with the shared data folders
// made. A folder that cannot be made shows up later as a file that cannot be
// saved; start-up goes on.
TKVStartup prepareStart(const TKVBaseFolders &base)
{
    TKVStartup start;
    start.Ini.LoadFromFolder(base.ExeFolder);
    // Resolve reads ProgramDataDir and ExtraMatsFileName, so the ini file has to be loaded before
    // this.
    start.Folders = TKVStartupFolders::Resolve(base, start.Ini);
    start.Folders.MakeSharedDataFolders();
    return start;
}

} // namespace

TKVStartup PrepareSimulatorStart(const TKVBaseFolders &base)
{
    TKVStartup start = prepareStart(base);
    start.Folders.MakeUserFolders();
    return start;
}

TKVStartup PrepareEditorStart(const TKVBaseFolders &base)
{
    return prepareStart(base);
}
