#pragma once

#include <QSettings>
#include <QString>

// The result of the one-time import of older single-shell files.
struct TKVLegacyImportResult
{
    bool Ran = false;       // false: the mark said it was done before
    int FilesFound = 0;     // "*.kvx" files in the legacy folder
    int ShellsImported = 0; // of those, the ones that could be read
    QString GalleryFile;    // the gallery written, empty when none was
    QString Error;          // why the gallery could not be written; the mark then stays unset
};

// Runs once per user: unless `common` marks it done ("KVXImported"), every
// "*.kvx" file of `legacyFolder` becomes one shell of a new gallery saved as
// userFolder + "gallery/usergallery.ksg" (replacing a file of that name), and
// the mark is set whether or not files were found. A file that cannot be read
// is left out, so one damaged file cannot stop the others; when none could be
// read no gallery is written, so nothing the user has is replaced by an empty
// one. When the gallery cannot be written the mark stays unset and the next
// start tries again. Never throws.
TKVLegacyImportResult
ImportLegacyShells(QSettings &common, const QString &legacyFolder, const QString &userFolder);

// The result of the one-time import of the older user pictures.
struct TKVTextureImportResult
{
    bool Ran = false;        // false: the mark said it was done before
    bool LibraryFound = false; // the older folder held a "mytextures.utx"
    bool Merged = false;     // the user already had a library; the older pictures were added to it
    int PicturesCopied = 0;
    QString Error;           // what could not be copied or read; after a failed copy the mark stays unset
};

// Runs once per user: unless `common` marks it done ("TextureImported"), when
// `legacyFolder` holds a "mytextures.utx" it is copied into `textureFolder`
// (created when missing) with every "*.png" of the older folder, replacing
// files of the same name. When `textureFolder` already has a library of its
// own, nothing of it is replaced: each older picture that exists is copied
// under the next free number and added to that library, which is saved. The
// mark is set whether or not anything was found (a damaged library cannot
// be imported at a later start either), and left unset when a copy failed so
// that the next start tries again. Never throws.
TKVTextureImportResult
ImportLegacyTextures(QSettings &common, const QString &legacyFolder, const QString &textureFolder);
