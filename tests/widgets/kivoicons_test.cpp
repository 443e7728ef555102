// The button pictures both programs share: drawn ones, and the shipped
// pictures of the robot's commands; and the shell designer's and the
// activity dialogs' pictures, drawn by the same painter.
#include "kivoicons.h"

#include "activityicons.h"
#include "designicons.h"

#include "kivotranslations.h"
#include "startupfolders.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {
// The pictures that are drawn in full rather than shipped.
const QStringList drawnNames{
    QStringLiteral("new-mat"),      QStringLiteral("open"),    QStringLiteral("save"),
    QStringLiteral("print"),        QStringLiteral("colours"), QStringLiteral("view3d"),
    QStringLiteral("viewtop"),      QStringLiteral("vieweye"), QStringLiteral("steps"),
    QStringLiteral("instructions"), QStringLiteral("insert"),  QStringLiteral("edit"),
    QStringLiteral("shell"),        QStringLiteral("gallery"), QStringLiteral("sound-play"),
    QStringLiteral("sound-pause"),  QStringLiteral("reset"),   QStringLiteral("next-activity"),
    QStringLiteral("previous-activity"),
};

QImage picture(const QString &name, int size, QIcon::Mode mode = QIcon::Normal)
{
    return TKivoIcons(QString()).Icon(name)
        .pixmap(QSize(size, size), mode)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

struct TInk
{
    int covered = 0; // pixels that are (nearly) opaque
    int darkest = 255, lightest = 0;
};

TInk ink(const QImage &image)
{
    TInk result;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qAlpha(c) < 200)
                continue;
            ++result.covered;
            result.darkest = qMin(result.darkest, qGray(c));
            result.lightest = qMax(result.lightest, qGray(c));
        }
    return result;
}
} // namespace

TEST(KivoIcons, EachNameHasItsOwnPictureAtEverySize)
{
    for (const QString &name : drawnNames) {
        SCOPED_TRACE(name.toStdString());
        const QList<QSize> sizes = TKivoIcons(QString()).Icon(name).availableSizes();
        for (int size : {16, 24, 32, 48})
            EXPECT_TRUE(sizes.contains(QSize(size, size))) << "offered at " << size;
        // Any other size is drawn at that size, not shrunk from a bigger one.
        EXPECT_EQ(picture(name, 20).size(), QSize(20, 20));
        // An unknown name of the same first letter gets the lettered tile.
        const QString unknown = name.left(1) + QStringLiteral("-no-such-picture");
        for (int size : {16, 24, 48}) {
            const QImage image = picture(name, size);
            ASSERT_EQ(image.size(), QSize(size, size));
            EXPECT_NE(image, picture(unknown, size)) << "a lettered tile at " << size;
            EXPECT_GT(ink(image).covered, size * size / 6) << "too little drawn at " << size;
        }
    }
}

TEST(KivoIcons, PicturesDifferFromEachOtherAtToolbarSize)
{
    QList<QImage> images;
    for (const QString &name : drawnNames)
        images.append(picture(name, 24));
    for (int i = 0; i < images.size(); ++i)
        for (int j = i + 1; j < images.size(); ++j)
            EXPECT_NE(images[i], images[j])
                << drawnNames[i].toStdString() << " and " << drawnNames[j].toStdString();
}

TEST(KivoIcons, TheActivityButtonsDoNotLookLikeTheRobotsButtons)
{
    // Buttons of one window that do different things must not share a picture,
    // at the activity toolbar's size and in menus.
    const struct
    {
        const char *name, *other;
    } pairs[] = {{"sound-play", "go"},        {"sound-pause", "pause"},  {"reset", "home"},
                 {"reset", "rotate"},         {"next-activity", "forward"}, {"next-activity", "right"},
                 {"previous-activity", "left"}, {"previous-activity", "back"}};
    for (const auto &pair : pairs)
        for (int size : {16, 24}) {
            const QImage a = picture(QString::fromLatin1(pair.name), size);
            const QImage b = picture(QString::fromLatin1(pair.other), size);
            // Not merely different: a good share of the pixels differ.
            int differing = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                    const int colour = qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q))
                                       + qAbs(qBlue(p) - qBlue(q));
                    differing += qAbs(qAlpha(p) - qAlpha(q)) > 120
                                 || (qAlpha(p) > 120 && qAlpha(q) > 120 && colour > 120);
                }
            EXPECT_GT(differing, size * size / 6) << pair.name << " and " << pair.other << " at " << size;
        }
}

TEST(KivoIcons, GreyedOutPicturesKeepTheirOutline)
{
    // Qt greys a disabled button's picture by brightness; the dark outline
    // against the light fills must still show there.
    for (const QString &name : drawnNames) {
        SCOPED_TRACE(name.toStdString());
        const TInk greyed = ink(picture(name, 24, QIcon::Disabled));
        EXPECT_GE(greyed.lightest - greyed.darkest, 70);
    }
}

TEST(KivoIcons, CommandCodesNameTheirPictures)
{
    const TKivoIcons shipped(ShippedImagesFolder(QStringLiteral(KIVO_SOURCE_DIR "/content/")));
    const struct
    {
        int code;
        const char *name;
    } cases[] = {{0, "forward"}, {1, "back"}, {2, "right"}, {3, "left"}, {4, "pause"},
                 // A code no robot knows (from a damaged file) shows the pause.
                 {5, "pause"},   {-1, "pause"}, {255, "pause"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(CommandPictureName(c.code), QLatin1String(c.name));
        const QString small = shipped.CommandPictureFile(c.code);
        const QString big = shipped.CommandPictureFile(c.code, true);
        EXPECT_EQ(QFileInfo(small).fileName(), QLatin1String(c.name) + QStringLiteral(".png"));
        EXPECT_EQ(QFileInfo(big).fileName(), QLatin1String(c.name) + QStringLiteral("_big.png"));
        // The command icon is the shipped picture itself, small or big.
        EXPECT_EQ(shipped.CommandIcon(c.code, 20).availableSizes(), QList<QSize>{QImage(small).size()});
        EXPECT_EQ(shipped.CommandIcon(c.code, 48).availableSizes(), QList<QSize>{QImage(big).size()});
        // Without the shipped pictures the command is still drawn.
        EXPECT_TRUE(TKivoIcons(QString()).CommandPictureFile(c.code).isEmpty());
        EXPECT_FALSE(TKivoIcons(QString()).CommandIcon(c.code).pixmap(QSize(24, 24)).isNull());
    }
}

// The shipped reward pictures carry English words; in German the banners are
// drawn with the German ones, whole even though they are longer.
TEST(KivoIcons, RewardBannersSpeakTheLoadedLanguageAndKeepTheirWordsWhole)
{
    const QString images = ShippedImagesFolder(QStringLiteral(KIVO_SOURCE_DIR "/content/"));
    const TKivoIcons shipped(images);
    const QImage englishTryAgain
        = QImage(images + QStringLiteral("tryagain.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(englishTryAgain.isNull());
    EXPECT_EQ(shipped.TryAgainPicture().convertToFormat(QImage::Format_ARGB32), englishTryAgain);

    ASSERT_EQ(InstallTranslations(*QCoreApplication::instance(), {QStringLiteral("de-DE")},
                                  QStringLiteral(KIVO_BIN_DIR "/translations")),
              QStringLiteral("de"));
    const struct
    {
        QImage banner;
        QRgb ink;
    } cases[] = {{shipped.TryAgainPicture(), qRgb(30, 90, 170)},
                 {shipped.RewardPicture(), qRgb(200, 40, 40)}};
    RemoveTranslations(*QCoreApplication::instance());
    for (const auto &c : cases) {
        const QImage banner = c.banner.convertToFormat(QImage::Format_ARGB32);
        EXPECT_NE(banner, englishTryAgain);
        // Letters in the middle, none cut off at the sides.
        int middle = 0, edges = 0;
        for (int y = 0; y < banner.height(); ++y)
            for (int x = 0; x < banner.width(); ++x) {
                const QRgb p = banner.pixel(x, y);
                const bool letter = qAlpha(p) > 200 && qAbs(qRed(p) - qRed(c.ink)) < 6
                                    && qAbs(qGreen(p) - qGreen(c.ink)) < 6
                                    && qAbs(qBlue(p) - qBlue(c.ink)) < 6;
                if (letter)
                    ++((x < 14 || x >= banner.width() - 14) ? edges : middle);
            }
        EXPECT_GT(middle, 500);
        EXPECT_EQ(edges, 0);
    }
}

TEST(KivoIcons, TheDesignersAndDialogsPicturesAreDrawnAtEachSizeUpToTheirLargest)
{
    const struct
    {
        QIcon icon;
        int largest;
    } sets[] = {{DesignIcon(QStringLiteral("pen")), 48}, {ActivityIcon(QStringLiteral("sum")), 32}};
    for (const auto &set : sets) {
        SCOPED_TRACE(set.largest);
        for (int size : {16, 20, 24, 32, 48, 64}) {
            const QImage image = set.icon.pixmap(QSize(size, size)).toImage();
            const int shown = qMin(size, set.largest);
            EXPECT_EQ(image.size(), QSize(shown, shown));
            EXPECT_GT(ink(image.convertToFormat(QImage::Format_ARGB32)).covered, shown * shown / 10);
        }
        // A place larger than the largest picture gets it in its middle, unscaled.
        QImage canvas(80, 80, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        {
            QPainter p(&canvas);
            set.icon.paint(&p, canvas.rect());
        }
        const int margin = (80 - set.largest) / 2;
        EXPECT_EQ(qAlpha(canvas.pixel(margin / 2, 40)), 0);
        EXPECT_EQ(canvas.copy(margin, margin, set.largest, set.largest),
                  set.icon.pixmap(QSize(set.largest, set.largest))
                      .toImage()
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}
