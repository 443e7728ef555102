#pragma once

#include <QString>

// The base folders every mat path is formed from. Each program sets them once
// at start-up; tests set them to folders of their own. Every folder is held
// with a trailing '/' (or empty while unknown).
class TKVFolders
{
public:
    // The folder of the executable: shipped mats, audio, pages, textures.
    static QString ProgramFolder();
    static void SetProgramFolder(const QString &folder);

    // The common data folder shared by every user (extra mats of location 1).
    static QString SharedDataFolder();
    static void SetSharedDataFolder(const QString &folder);

    // The user's own folder in their documents (mats of location 2, textures, gallery).
    static QString UserFolder();
    static void SetUserFolder(const QString &folder);
};

// `folder` with a trailing '/' unless it already ends in a separator; empty stays empty.
QString withTrailingSlash(const QString &folder);
