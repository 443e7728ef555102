#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Every picture that comes out of a file is read here, so that a picture whose
// header claims a huge size is refused before anything is decoded. A few
// bytes of PNG or GIF can claim thousands of pixels a side; without a bound a
// small damaged file could take all the memory of a school laptop.

// What a picture is for decides how large it may be.
enum class TPictureKind {
    ShellThumbnail, // the 64 x 64 snapshot a shell keeps for galleries
    ShellTexture,   // the picture laid over the robot's body (256 x 256 when made here)
    UserPicture,    // a picture of the user's own picture library
    MatPicture,     // a mat's picture, often a photo
};

struct TPictureBound
{
    int MaxSide;      // neither width nor height beyond this
    qint64 MaxPixels; // width x height at most this
};
TPictureBound PictureBound(TPictureKind kind);

// What the pictures of one file may take in memory together once decoded: a
// fixed allowance that any real file stays well within, plus a share that
// grows with the file. Pictures stored uncompressed always fit, since they are
// as large in the file as in memory.
class TPictureBudget
{
public:
    // An allowance for a file of `fileBytes` (0 or less: the fixed part only).
    explicit TPictureBudget(qint64 fileBytes = 0);
    static constexpr qint64 FixedBytes = 32 * 1024 * 1024;
    static constexpr qint64 BytesPerFileByte = 4;

    qint64 bytesLeft() const { return m_left; }
    // Counts a decoded picture of `bytes` against the allowance; throws
    // EBadFile when it does not fit.
    void take(qint64 bytes);
    // Throws as take() would, without counting anything.
    void check(qint64 bytes) const;

private:
    qint64 m_left;
};

// Reads a picture held in memory in any format Qt reads (PNG, JPEG, BMP, GIF,
// ...). Its size is read from its header first: beyond the kind's bound, or
// beyond what is left of `budget`, it is refused with EBadFile and never
// decoded. Unreadable bytes also throw EBadFile. The decoders' own complaints
// about damaged data never reach the console as warnings (see
// kivomessages.h). The result is Format_ARGB32.
QImage ReadBoundedPicture(const QByteArray &bytes, TPictureKind kind, TPictureBudget *budget = nullptr);

// Reads a picture file the same way (photos are turned upright as their
// camera says). Returns a null picture and puts the text of an error box
// (the file named on the first line, the reason on the second) into `error`
// when the file cannot be read or is too large; never throws.
QImage ReadBoundedPictureFile(const QString &path, TPictureKind kind, QString *error = nullptr);

// Refuses a size beyond the kind's bound: EBadFile with a message that says
// what the picture is and how large it may be. Used by readers that decode
// pixels themselves.
void CheckPictureSize(qint64 width, qint64 height, TPictureKind kind);
