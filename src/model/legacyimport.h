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
