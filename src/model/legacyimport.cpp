/*
 * Brings a user's older shells and pictures into the current folders, once each. Both imports take
 * the same path: test a mark in the shared settings, look through the older folder, write the
 * result, and set the mark last, so that a failed write leaves it unset and the next start tries
 * again. The two marks are independent, so one import can be finished while the other is still
 * due.
 */
#include "legacyimport.h"

#include "kvgallery.h"
#include "kvstream.h"
#include "usersettings.h"
#include "usertexturelib.h"
#include "kvutils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    // An empty name has to be ruled out first, because QDir takes an empty path as the current
    // directory and would list whatever lies there.
    if (!legacyFolder.isEmpty() && dir.exists()) {
        // Masks ignore letter case, as they do where these files were made.
        names = dir.entryList(QStringList{QStringLiteral("*.kvx")}, QDir::Files | QDir::Hidden,
                              QDir::Name | QDir::IgnoreCase);
    }
    // Counted before any file is read, so the gap to ShellsImported tells how many were left out:
    // three files with one unreadable give 3 and 2.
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
                // Leaves before the mark is set; with the mark set above the save, one failed
                // write would lose the shells for good.
                return result;
            }
            result.GalleryFile = path;
        }
    }
    SetLegacyShellsImported(common);
    return result;
}

namespace {
const QString TextureLibName = QStringLiteral("mytextures.utx");

// Copies `from` over `to`, replacing it.
bool copyOver(const QString &from, const QString &to)
{
    // QFile::copy refuses to write over an existing file, so the target has to go first; when it
    // cannot be removed, nothing is copied.
    if (QFileInfo::exists(to) && !QFile::remove(to))
        return false;
    return QFile::copy(from, to);
}

// The next number whose picture file is not there yet, so a copy never lands
// on a picture the user already has.
qint32 freeNumber(const TUserTextureLib &lib, const QString &folder)
{
    // The library's own number is only a starting point, since the folder may hold pictures it
    // does not list: with 5 proposed and mykivo5.png and mykivo6.png present, the result is 7.
    qint32 n = lib.NextNumber();
    while (!FindFileNoCase(folder, QStringLiteral("mykivo%1.png").arg(n)).isEmpty())
        ++n;
    return n;
}
} // namespace

TKVTextureImportResult
ImportLegacyTextures(QSettings &common, const QString &legacyFolder, const QString &textureFolder)
{
    TKVTextureImportResult result;
    bool copyFailed = false;
    if (common.value(QStringLiteral("TextureImported")).toBool())
        return result;
    result.Ran = true;

    const QString oldLibrary
        = legacyFolder.isEmpty() ? QString() : FindFileNoCase(legacyFolder, TextureLibName);
    // Pictures come over only along with a library; without one, loose PNG files stay where they
    // are and the mark is still set.
    if (!oldLibrary.isEmpty()) {
        result.LibraryFound = true;
        QDir().mkpath(textureFolder);
        const QString folder = WithTrailingSlash(textureFolder);
        const QString ownLibrary = FindFileNoCase(folder, TextureLibName);
        if (ownLibrary.isEmpty()) {
            QStringList pngs;
            ListFiles(legacyFolder, QStringLiteral("*.png"), pngs);
            if (!copyOver(oldLibrary, folder + TextureLibName)) {
                result.Error = oldLibrary;
                copyFailed = true;
            }
            for (const QString &name : std::as_const(pngs)) {
                // Resolving the name finds a file already there in other letter case, so A.PNG
                // replaces a.png instead of standing beside it.
                if (copyOver(QDir(legacyFolder).filePath(name), ResolveFileNoCase(folder, name)))
                    ++result.PicturesCopied;
                else {
                    result.Error = name;
                    copyFailed = true;
                }
            }
        } else {
            result.Merged = true;
            try {
                TUserTextureLib older;
                older.Folder = WithTrailingSlash(legacyFolder);
                older.LoadFromFile(oldLibrary);
                TUserTextureLib own;
                own.Folder = folder;
                own.LoadFromFile(ownLibrary);
                for (int i = 0; i < older.Count(); ++i) {
                    const QString from = FindFileNoCase(legacyFolder, older.Items(i)->FileName);
                    // An entry whose picture is gone, or whose stored name reduces to nothing, is
                    // skipped without counting as a failure, so it does not keep the mark unset.
                    if (from.isEmpty() || BareFileName(older.Items(i)->FileName).isEmpty())
                        continue;
                    // Asked anew for each picture: the copy just made occupies its number, so the
                    // next picture gets a later one.
                    const qint32 n = freeNumber(own, folder);
                    const QString name = QStringLiteral("mykivo%1.png").arg(n);
                    if (!QFile::copy(from, folder + name)) {
                        result.Error = from;
                        copyFailed = true;
                        continue;
                    }
                    own.AddPicture(name, n);
                    ++result.PicturesCopied;
                }
                own.SaveToFile(ownLibrary);
            } catch (const EKivoError &e) {
                // A damaged library on either side: nothing is merged, and
                // the user's own library stays as it is. Trying again at the
                // next start would find the same damage.
                result.Error = e.message();
            } catch (const std::exception &e) {
                // The merged library could not be saved.
                result.Error = QString::fromStdString(e.what());
                copyFailed = true;
            }
        }
    }
    if (!copyFailed) {
        common.setValue(QStringLiteral("TextureImported"), true);
        common.sync();
    }
    return result;
}
