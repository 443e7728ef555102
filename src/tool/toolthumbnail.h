#pragma once

#include <QImage>
#include <QStringList>
#include <QTextStream>

class TKVMat;
class TKVStartupFolders;

// kivo-tool thumbnail FILE OUT.png SIZE
// The picture a file manager shows for a program file (its current mat) or a
// mat set (its first mat): the mat's picture with its squares, made without a
// display, so that it also runs inside a desktop's thumbnail sandbox.
inline constexpr const char *ThumbnailUsage
    = QT_TRANSLATE_NOOP("KivoTool", "thumbnail FILE OUT.png SIZE");
int runThumbnailCommand(const QStringList &args, QTextStream &out, QTextStream &err);

// The mat's picture fitted into size x size (its longer side is `size`), with
// the grid of its squares drawn over it. Null, with `error` set, when the
// picture is missing or cannot be read.
QImage MakeMatThumbnail(const TKVMat &mat, const TKVStartupFolders &folders, int size, QString *error);
