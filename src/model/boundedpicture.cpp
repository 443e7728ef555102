#include "boundedpicture.h"

#include "kvfile.h"

#include "kivomessages.h"
#include "kvstream.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <limits>

namespace {

// The texts of this file, under the context translators find them in.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(BoundedPicture)
};

QString kindName(TPictureKind kind)
{
    switch (kind) {
    case TPictureKind::ShellThumbnail:
        return Text::tr("a shell's thumbnail");
    case TPictureKind::ShellTexture:
        return Text::tr("a shell's picture");
    case TPictureKind::UserPicture:
        return Text::tr("a picture of the picture library");
    case TPictureKind::MatPicture:
        break;
    }
    return Text::tr("a mat picture");
}

constexpr qint64 megabyte = 1024 * 1024;

// Qt's decoders refuse on their own to allocate beyond this, in whole
// megabytes; it backs up the check of the header for the few formats whose
// header says nothing of the size.
int allocationLimitMB(qint64 bytes)
{
    return int(std::clamp<qint64>((bytes + megabyte - 1) / megabyte, 1,
                                  std::numeric_limits<int>::max()));
}

// Qt's GIF reader tells no size until its decoder has run, and its decoder
// makes the whole logical screen the header asks for: the header is read
// here instead.
QSize sizeInHeader(QIODevice *device)
{
    const QByteArray head = device->peek(10);
    if (head.size() == 10 && (head.startsWith("GIF87a") || head.startsWith("GIF89a"))) {
        const auto at = [&head](int i) { return int(quint8(head[i])) | (int(quint8(head[i + 1])) << 8); };
        return QSize(at(6), at(8));
    }
    return QSize();
}

QImage decode(QIODevice *device, TPictureKind kind, TPictureBudget *budget, bool autoTransform)
{
    const TDecoderMessages quiet;
    QImageReader reader(device);
    reader.setAutoTransform(autoTransform);
    const TPictureBound bound = PictureBound(kind);
    qint64 allowed = bound.MaxPixels * 4;
    if (budget)
        allowed = std::min(allowed, budget->bytesLeft());
    QSize claimed = reader.size();
    if (!claimed.isValid())
        claimed = sizeInHeader(device);
    if (claimed.isValid()) {
        CheckPictureSize(claimed.width(), claimed.height(), kind);
        if (budget)
            budget->check(qint64(claimed.width()) * claimed.height() * 4);
    }
    // Twice the 32-bit size: a 16-bit PNG decodes into 64-bit pixels first.
    reader.setAllocationLimit(allocationLimitMB(allowed * 2));
    QImage image = reader.read();
    if (image.isNull())
        throw EBadFile(Text::tr("A stored picture cannot be read"));
    // The header may have claimed less than was decoded.
    CheckPictureSize(image.width(), image.height(), kind);
    if (budget)
        budget->take(qint64(image.width()) * image.height() * 4);
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TPictureBound PictureBound(TPictureKind kind)
{
    switch (kind) {
    case TPictureKind::ShellThumbnail:
        // Made 64 x 64; a larger one would only be shrunk for the gallery.
        return {512, 512 * 512};
    case TPictureKind::ShellTexture:
        // Made 256 x 256; the robot's body cannot show more than this.
        return {2048, 2048 * 2048};
    case TPictureKind::UserPicture:
        return {4096, 4096 * 4096};
    case TPictureKind::MatPicture:
        break;
    }
    // Photos of a classroom floor: 32 megapixels (128 MB as 32-bit pixels),
    // the most Qt itself decodes by default.
    return {16384, 32 * 1024 * 1024};
}

TPictureBudget::TPictureBudget(qint64 fileBytes)
    : m_left(FixedBytes + std::max<qint64>(0, fileBytes) * BytesPerFileByte)
{}

void TPictureBudget::take(qint64 bytes)
{
    check(bytes);
    m_left -= bytes;
}

void TPictureBudget::check(qint64 bytes) const
{
    if (bytes > m_left)
        throw EBadFile(
            Text::tr("The pictures stored in this file would need more memory than a file "
                     "of its size can reasonably hold"));
}

void CheckPictureSize(qint64 width, qint64 height, TPictureKind kind)
{
    const TPictureBound bound = PictureBound(kind);
    if (width > bound.MaxSide || height > bound.MaxSide
        || (width > 0 && height > bound.MaxPixels / width))
        throw EBadFile(Text::tr("A stored picture of %1 x %2 pixels is too large for %3")
                           .arg(width)
                           .arg(height)
                           .arg(kindName(kind)));
}

QImage ReadBoundedPicture(const QByteArray &bytes, TPictureKind kind, TPictureBudget *budget)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return decode(&buffer, kind, budget, false);
}

QImage ReadBoundedPictureFile(const QString &path, TPictureKind kind, QString *error)
{
    QFile file(path);
    QString reason;
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
    } else {
        try {
            // Photos from phones carry their orientation apart from the pixels.
            return decode(&file, kind, nullptr, true);
        } catch (const EKivoError &e) {
            reason = e.message();
        } catch (const std::bad_alloc &) {
            reason = Text::tr("not enough memory");
        }
    }
    if (error)
        *error = FileOpenErrorText(path, reason);
    return QImage();
}
