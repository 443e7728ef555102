#pragma once

#include "kvglobal.h"

#include <QColor>
#include <QImage>
#include <QString>

class TKVReader;
class TKVWriter;

// A colour as shells and dialogs store it: red in the lowest byte, then
// green, then blue; the highest byte is 0.
using TKVColor = quint32;

constexpr TKVColor kvRGB(int red, int green, int blue)
{
    return TKVColor(red & 0xFF) | (TKVColor(green & 0xFF) << 8) | (TKVColor(blue & 0xFF) << 16);
}
constexpr int kvRed(TKVColor c)
{
    return int(c & 0xFF);
}
constexpr int kvGreen(TKVColor c)
{
    return int((c >> 8) & 0xFF);
}
constexpr int kvBlue(TKVColor c)
{
    return int((c >> 16) & 0xFF);
}
inline QColor kvToQColor(TKVColor c)
{
    return QColor(kvRed(c), kvGreen(c), kvBlue(c));
}
inline TKVColor kvFromQColor(const QColor &c)
{
    return kvRGB(c.red(), c.green(), c.blue());
}
// As a material colour: red, green and blue from 0 to 1, alpha 1.
inline TVector4f kvToVector(TKVColor c)
{
    return TVector4f(kvRed(c) / 255.0f, kvGreen(c) / 255.0f, kvBlue(c) / 255.0f, 1.0f);
}

// The robot's own colours, which a new shell starts with.
inline constexpr TKVColor ShellYellow = kvRGB(255, 219, 19);
inline constexpr TKVColor ShellBlack = kvRGB(0, 0, 0);

// The robot's shell: three colours, an optional picture laid over the body
// and the stripes, and whether the buttons on its back show. The head never
// wears the picture. A null QImage means "no picture".
class TKVColorScheme
{
public:
    TKVColor BodyColor = ShellYellow;
    TKVColor StripeColor = ShellBlack;
    TKVColor HeadColor = ShellYellow;
    // 64 x 64 snapshot of the robot wearing the shell, shown in galleries.
    QImage Thumbnail;
    // The picture laid over body and stripes.
    QImage Texture;
    bool BodyTextured = false;
    bool StripesTextured = false;
    bool ShowButtons = true;

    // Copies the whole shell: colours, flags and both pictures (a picture the
    // source lacks is cleared here too).
    void Assign(const TKVColorScheme &source);

    // Both keep a non-premultiplied 32-bit copy of `picture`.
    void SetThumbnail(const QImage &picture);
    void SetTexture(const QImage &picture);

    // The shell's byte form, also embedded in program files: body, head and
    // stripe colours (in that order), three flag bytes, then each picture as
    // an int32 length and that many bytes (0 for none).
    void SaveToStream(TKVWriter &writer) const;
    // Reads the form above. A picture length of 0 or less leaves that picture
    // as it was. Nothing changes when the stream is refused (EBadFile,
    // EReadError).
    void LoadFromStream(TKVReader &reader);

    // A single-shell file of the older programs: 4 bytes that mean nothing to
    // us, then one shell.
    void LoadFromFile(const QString &path);
};
