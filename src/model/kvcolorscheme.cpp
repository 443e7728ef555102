#include "kvcolorscheme.h"

#include "kvfile.h"
#include "kvstream.h"
#include "picturestream.h"

namespace {

QImage readPicture(TKVReader &reader, const QImage &current, TPictureKind kind)
{
    const qint32 length = reader.readInt32();
    if (length <= 0)
        return current;
    // The reader's picture budget is passed along, so the pictures read through one reader all
    // draw on the same budget.
    return readPictureStream(reader.readBytes(length), kind, &reader.pictureBudget());
}

void writePicture(TKVWriter &writer, const QImage &picture)
{
    const QByteArray bytes = writePictureStream(picture);
    writer.writeInt32(qint32(bytes.size()));
    writer.writeBytes(bytes);
}

} // namespace

void TKVColorScheme::Assign(const TKVColorScheme &source)
{
    BodyColor = source.BodyColor;
    StripeColor = source.StripeColor;
    HeadColor = source.HeadColor;
    BodyTextured = source.BodyTextured;
    StripesTextured = source.StripesTextured;
    ShowButtons = source.ShowButtons;
    // The pictures go with the shell, also when it has none: a texture left
    // over from the shell worn before would be saved with this one.
    Thumbnail = source.Thumbnail;
    Texture = source.Texture;
}

void TKVColorScheme::SetThumbnail(const QImage &picture)
{
    // Converting a null image gives a null image, so passing one here removes the picture, unlike
    // Assign(), which skips it.
    Thumbnail = picture.convertToFormat(QImage::Format_ARGB32);
}

void TKVColorScheme::SetTexture(const QImage &picture)
{
    Texture = picture.convertToFormat(QImage::Format_ARGB32);
}

void TKVColorScheme::SaveToStream(TKVWriter &writer) const
{
    writer.writeUInt32(BodyColor);
    writer.writeUInt32(HeadColor);
    writer.writeUInt32(StripeColor);
    writer.writeBool(BodyTextured);
    writer.writeBool(StripesTextured);
    writer.writeBool(ShowButtons);
    writePicture(writer, Thumbnail);
    writePicture(writer, Texture);
}

void TKVColorScheme::LoadFromStream(TKVReader &reader)
{
    // Everything is read first and taken over only at the end, so a damaged
    // stream leaves the shell the child was wearing untouched.
    TKVColorScheme read;
    // Body, head, stripe: not the order in which the class declares them.
    read.BodyColor = reader.readUInt32();
    read.HeadColor = reader.readUInt32();
    read.StripeColor = reader.readUInt32();
    read.BodyTextured = reader.readBool();
    read.StripesTextured = reader.readBool();
    read.ShowButtons = reader.readBool();
    // The fallback is this object's picture, not that of `read`, which starts without one;
    // otherwise the final move would erase a picture the stream leaves out.
    read.Thumbnail = readPicture(reader, Thumbnail, TPictureKind::ShellThumbnail);
    read.Texture = readPicture(reader, Texture, TPictureKind::ShellTexture);
    *this = std::move(read);
}

void TKVColorScheme::LoadFromFile(const QString &path)
{
    readFile(path, [this](TKVReader &reader) {
        // The value is dropped, but the read is needed to bring the reader to the first colour.
        reader.readInt32();
        LoadFromStream(reader);
    });
}
