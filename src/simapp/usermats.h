#pragma once

#include "kvmat.h"

#include <QImage>
#include <QString>
#include <memory>

// The record of a new mat of the user's own, made from the new-mat wizard's
// results: location 2 with the next free ID from 2000, the grid, a home in
// the middle of a square next to the centre, and stored views that show the
// whole mat on a screen `screenHeight` pixels high. No picture file yet.
std::unique_ptr<TKVMat> NewUserMat(const TMatSet &mats,
                                   const QString &name,
                                   int xSquares,
                                   int ySquares,
                                   int screenHeight);

// The folder the user's mat pictures go to: the user folder's "mats".
QString UserMatsFolder(const TKVStartupFolders &folders);

// Makes the new mat (its ID the next free one of `mats`), saves its picture as
// the next free "matNNN.png" of the user's mats folder and loads its 96-pixel
// thumbnail. Returns nothing (with `error` set) when the picture could not be saved.
std::unique_ptr<TKVMat> MakeUserMat(const TKVStartupFolders &folders,
                                    const TMatSet &mats,
                                    const QString &name,
                                    int xSquares,
                                    int ySquares,
                                    const QImage &picture,
                                    int screenHeight,
                                    QString *error = nullptr);
