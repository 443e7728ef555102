/*
 * Finds or paints the pictures of the programs. Robot commands and the two result banners try a
 * shipped file first, and a file that is absent or does not load leads to a painted picture
 * instead. All other names go straight to the painter.
 */
#include "kivoicons.h"

#include "drawnicon.h"
#include "kvutils.h"
#include "programicons.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

#include <initializer_list>

QString CommandPictureName(int code)
{
    // The position in this list is the command code. Icon() walks the same five codes, so a longer
    // list needs the limits changed in both places.
    static const char *const names[] = {"forward", "back", "right", "left", "pause"};
    return QString::fromLatin1(names[code >= 0 && code < 5 ? code : 4]);
}

TKivoIcons::TKivoIcons(const QString &imagesFolder)
    : m_imagesFolder(imagesFolder)
{
}

QPixmap TKivoIcons::ShippedPicture(const QString &fileName) const
{
    // A null pixmap means "not there"; the callers test for it and draw their own.
    if (m_imagesFolder.isEmpty())
        return {};
    const QString path = FindFileNoCase(m_imagesFolder, fileName);
    return path.isEmpty() ? QPixmap() : QPixmap(path);
}

QString TKivoIcons::CommandPictureFile(int code, bool big) const
{
    if (m_imagesFolder.isEmpty())
        return QString();
    return FindFileNoCase(m_imagesFolder,
                          CommandPictureName(code) + (big ? QStringLiteral("_big.png") : QStringLiteral(".png")));
}

QIcon TKivoIcons::Icon(const QString &name, int size) const
{
    for (int code = 0; code < 5; ++code) {
        if (name != CommandPictureName(code))
            continue;
        // Above 32 the big picture is taken: Icon()'s default of 48 gets it, CommandIcon()'s
        // default of 20 gets the small one.
        const QString file = CommandPictureFile(code, size > 32);
        const QPixmap pix = file.isEmpty() ? QPixmap() : QPixmap(file);
        if (!pix.isNull())
            return QIcon(pix);
        // No other code has this name, so the search ends and the command is drawn like the rest.
        break;
    }
    // Each size is drawn on its own when first shown, so menus and small
    // buttons get sharp lines instead of a shrunk big picture.
    return MakeDrawnIcon(PaintProgramIcon, name);
}

QPixmap MakePaintedPixmap(int side, const TIconPainter &paint)
{
    QPixmap pix(side, side);
    // A new pixmap's contents are undefined, so it has to be cleared before anything is painted on
    // it.
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p, side);
    return pix;
}

QIcon MakePaintedIcon(const TIconPainter &paint, std::initializer_list<int> sizes)
{
    QIcon icon;
    for (const int side : sizes)
        icon.addPixmap(MakePaintedPixmap(side, paint));
    return icon;
}

QIcon TKivoIcons::CommandIcon(int code, int size) const
{
    return Icon(CommandPictureName(code), size);
}

namespace {

// A banner with `words` in the middle, drawn as large as fits.
QImage
drawnBanner(const QString &words, const QColor &fill, const QColor &border, const QColor &ink)
{
    QImage image(346, 96, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(fill);
    p.setPen(QPen(border, 4));
    // The border is 4 pixels wide and reaches 2 pixels outside this rectangle. The 4-pixel margin
    // keeps it inside the 346 by 96 image.
    p.drawRoundedRect(QRectF(4, 4, 338, 88), 30, 30);
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setBold(true);
    // Longer words (another language's) get a smaller letter, never a cut one.
    for (int size = 48; size >= 16; size -= 2) {
        // Tries 48, 46 and so on down to 16 and keeps the first size at which the words take at
        // most 310 pixels, which leaves 18 on either side.
        f.setPixelSize(size);
        if (QFontMetrics(f).horizontalAdvance(words) <= 310)
            break;
    }
    p.setFont(f);
    p.setPen(ink);
    p.drawText(image.rect(), Qt::AlignCenter, words);
    return image;
}

} // namespace

QImage TKivoIcons::RewardPicture() const
{
    // The shipped picture carries the English words; for another language
    // the banner is drawn with the translated ones.
    const QString words = QCoreApplication::translate("TKivoFrm", "Well done!");
    // translate() returns the source text when it has no translation, so the shipped picture also
    // serves a language that lacks these words.
    if (words == QLatin1String("Well done!")) {
        const QPixmap pix = ShippedPicture(QStringLiteral("welldone.png"));
        if (!pix.isNull())
            return pix.toImage();
    }
    // Reached for translated words, and for the English ones when the file did not load.
    return drawnBanner(words, QColor(255, 230, 60), QColor(200, 120, 0), QColor(200, 40, 40));
}

QImage TKivoIcons::TryAgainPicture() const
{
    const QString words = QCoreApplication::translate("TKivoFrm", "Try again");
    // The same choice as in RewardPicture(): the file only for unchanged English words.
    if (words == QLatin1String("Try again")) {
        const QPixmap pix = ShippedPicture(QStringLiteral("tryagain.png"));
        if (!pix.isNull())
            return pix.toImage();
    }
    return drawnBanner(words, QColor(190, 225, 255), QColor(40, 110, 190), QColor(30, 90, 170));
}
