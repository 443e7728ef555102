#pragma once

#include "boundedpicture.h"

#include <QByteArray>
#include <QImage>

// The 32-bit picture form in which shells keep their thumbnail and texture: a
// 54-byte bitmap header, then W x H pixels of blue, green, red and alpha bytes,
// rows from the top. Pixels and alpha are kept exactly as they are, never
// premultiplied, so a picture comes back byte for byte.

// The picture's bytes; a null picture gives an empty array. Any format is
// first converted to non-premultiplied ARGB32.
QByteArray writePictureStream(const QImage &picture);

// Reads a picture written by writePictureStream. 32-bit uncompressed bitmaps
// are taken directly (rows bottom-first when the stored height is positive,
// top-first otherwise); anything else goes to Qt's own picture reader. The
// result is always Format_ARGB32. Throws EBadFile when the bytes hold no readable picture or
// a header whose size cannot be right. A 0-pixel picture gives a null QImage.
// Either way the picture is bounded by what it is for and counted against the
// file's `budget` (see boundedpicture.h) before its pixels are made.
QImage readPictureStream(const QByteArray &bytes,
                         TPictureKind kind = TPictureKind::ShellTexture,
                         TPictureBudget *budget = nullptr);
