/*
 * Makes a new user mat in two stages: NewUserMat fills in the data with a start square and cameras
 * fitted to the size, and MakeUserMat adds the picture file and the thumbnail. The set of mats is
 * only read, so adding the result to it is up to the caller. A failure gives a null pointer and,
 * if the caller passed a place for it, an error text.
 */
#include "usermats.h"

#include "kvfile.h"
#include "kvglobal.h"
#include "kvutils.h"
#include "lanczos.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageWriter>
#include <QSaveFile>
#include <algorithm>

std::unique_ptr<TKVMat> NewUserMat(const TMatSet &mats,
                                   const QString &name,
                                   int xSquares,
                                   int ySquares,
                                   int screenHeight)
{
    auto mat = std::make_unique<TKVMat>();
    mat->Name = name;
    mat->Location = LocationUser;
    mat->ID = NextMatID(mats, UserMatIDBase);
    mat->Cols = xSquares;
    mat->Rows = ySquares;
    mat->ShowGrid = true;
    mat->GridColor = TVector4f(0.0f, 0.0f, 0.0f, 1.0f);
    // An even side has no middle square: start beside the centre instead.
    if (xSquares % 2 == 0 || ySquares % 2 == 0) {
        // Each even side shifts the start by half a square on its own axis. A 6 by 5 mat starts at
        // x = -0.5 squares and z = 0, the middle of a square both ways.
        mat->HomePos = TVector4f(xSquares % 2 == 0 ? -0.5f * SquareSize : 0.0f,
                                 0.0f,
                                 ySquares % 2 == 0 ? 0.5f * SquareSize : 0.0f,
                                 1.0f);
    }
    // The cameras move back in proportion to the longer side and in inverse proportion to the
    // screen height. At half the reference height k is 2 and the distances double; a height of
    // zero or less counts as the reference, so k is 1 and nothing is divided by zero.
    const float n = float(std::max(xSquares, ySquares));
    const float k = float(ScreenHeightRef) / float(screenHeight > 0 ? screenHeight : ScreenHeightRef);
    mat->PerspCamera = TVector4f(0.0f, 15.0f * n * k, 16.7f * n * k, 1.0f);
    mat->TopCamera = TVector4f(0.0f, 17.5f * n * k, 0.6f * n * k, 1.0f);
    return mat;
}

QString UserMatsFolder(const TKVStartupFolders &folders)
{
    return ResolveFileNoCase(folders.UserFolder, QStringLiteral("mats"));
}

std::unique_ptr<TKVMat> MakeUserMat(const TKVStartupFolders &folders,
                                    const TMatSet &mats,
                                    const QString &name,
                                    int xSquares,
                                    int ySquares,
                                    const QImage &picture,
                                    int screenHeight,
                                    QString *error)
{
    auto fail = [error](const QString &text) -> std::unique_ptr<TKVMat> {
        if (error)
            *error = text;
        return nullptr;
    };
    if (picture.isNull())
        return fail(QCoreApplication::translate("UserMats", "The new mat has no picture."));
    auto mat = NewUserMat(mats, name, xSquares, ySquares, screenHeight);
    const QString folder = UserMatsFolder(folders);
    QDir().mkpath(folder);
    mat->PictureFile = NextNumberedPng(folder, QStringLiteral("mat"));
    // Written whole or not at all, so a full disk never leaves half a picture.
    QSaveFile file(mat->PicturePath(folders));
    // The writer only holds the device at this point; the file has to be open before write() is
    // called.
    QImageWriter writer(&file, "png");
    if (!file.open(QIODevice::WriteOnly))
        return fail(FileSaveErrorText(mat->PicturePath(folders), file.errorString()));
    if (!writer.write(picture))
        return fail(FileSaveErrorText(mat->PicturePath(folders), writer.errorString()));
    // Only the commit puts the picture under its final name; the returns above drop the unfinished
    // file along with the mat.
    if (!file.commit())
        return fail(FileSaveErrorText(mat->PicturePath(folders), file.errorString()));
    mat->LoadThumbnail(folders, 96, [](const QImage &image, int w, int h) { return LanczosResize(image, w, h); });
    return mat;
}
