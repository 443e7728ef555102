/*
 * Keeps three base folders in file-level strings, empty until set; every setter runs its value
 * through the same slash rule, so callers can append a relative name directly.
 */
#include "kvfolders.h"

namespace {
QString g_programFolder;
QString g_sharedDataFolder;
QString g_userFolder;
} // namespace

QString withTrailingSlash(const QString &folder)
{
    // An empty folder must stay empty: with a slash added, it would name the root of the file
    // system.
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder;
    return folder + QLatin1Char('/');
}

QString TKVFolders::ProgramFolder() { return g_programFolder; }
void TKVFolders::SetProgramFolder(const QString &folder) { g_programFolder = withTrailingSlash(folder); }
QString TKVFolders::SharedDataFolder() { return g_sharedDataFolder; }
void TKVFolders::SetSharedDataFolder(const QString &folder) { g_sharedDataFolder = withTrailingSlash(folder); }
QString TKVFolders::UserFolder() { return g_userFolder; }
void TKVFolders::SetUserFolder(const QString &folder) { g_userFolder = withTrailingSlash(folder); }
