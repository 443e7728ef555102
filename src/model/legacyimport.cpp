#include "legacyimport.h"

#include "kvgallery.h"
#include "kvstream.h"
#include "usersettings.h"

#include <QDir>
#include <memory>

TKVLegacyImportResult
ImportLegacyShells(QSettings &common, const QString &legacyFolder, const QString &userFolder)
{
    TKVLegacyImportResult result;
    if (LegacyShellsImported(common))
        return result;
    result.Ran = true;

    const QDir dir(legacyFolder);
    QStringList names;
    if (!legacyFolder.isEmpty() && dir.exists()) {
        // Masks ignore letter case, as they do where these files were made.
        names = dir.entryList(QStringList{QStringLiteral("*.kvx")}, QDir::Files | QDir::Hidden,
                              QDir::Name | QDir::IgnoreCase);
    }
    result.FilesFound = int(names.size());

    if (!names.isEmpty()) {
        TKVGallery gallery;
        for (const QString &name : std::as_const(names)) {
            auto shell = std::make_unique<TKVColorScheme>();
            try {
                shell->LoadFromFile(dir.filePath(name));
            } catch (const EKivoError &) {
                continue;
            }
            gallery.Add(std::move(shell));
        }
        result.ShellsImported = gallery.Count();
        if (gallery.Count() > 0) {
            QDir folder(userFolder);
            folder.mkpath(QStringLiteral("gallery"));
            const QString path = folder.filePath(QStringLiteral("gallery/usergallery.ksg"));
            try {
                gallery.SaveToFile(path);
            } catch (const std::exception &e) {
                result.Error = QString::fromStdString(e.what());
                return result;
            }
            result.GalleryFile = path;
        }
    }
    SetLegacyShellsImported(common);
    return result;
}
