// The drawn button pictures of the simulator.
#include "kivoicons.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {
// The pictures that are drawn in full rather than shipped.
const QStringList drawnNames{
    QStringLiteral("new-mat"),      QStringLiteral("open"),    QStringLiteral("save"),
    QStringLiteral("print"),        QStringLiteral("colours"), QStringLiteral("view3d"),
    QStringLiteral("viewtop"),      QStringLiteral("vieweye"), QStringLiteral("steps"),
    QStringLiteral("instructions"), QStringLiteral("insert"),  QStringLiteral("edit"),
    QStringLiteral("shell"),        QStringLiteral("gallery"),
};

QImage picture(const QString &name, int size, QIcon::Mode mode = QIcon::Normal)
{
    return TKivoIcons::Icon(name)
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

class KivoIcons : public ::testing::Test
{
protected:
    // Other window tests point the pictures at a content folder; these look
    // at the drawn ones only.
    void SetUp() override { TKivoIcons::SetHtmlFolder(QString()); }
};

TEST_F(KivoIcons, EachNameHasItsOwnPictureAtEverySize)
{
    for (const QString &name : drawnNames) {
        SCOPED_TRACE(name.toStdString());
        const QList<QSize> sizes = TKivoIcons::Icon(name).availableSizes();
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

TEST_F(KivoIcons, PicturesDifferFromEachOtherAtToolbarSize)
{
    QList<QImage> images;
    for (const QString &name : drawnNames)
        images.append(picture(name, 24));
    for (int i = 0; i < images.size(); ++i)
        for (int j = i + 1; j < images.size(); ++j)
            EXPECT_NE(images[i], images[j])
                << drawnNames[i].toStdString() << " and " << drawnNames[j].toStdString();
}

TEST_F(KivoIcons, GreyedOutPicturesKeepTheirOutline)
{
    // Qt greys a disabled button's picture by brightness; the dark outline
    // against the light fills must still show there.
    for (const QString &name : drawnNames) {
        SCOPED_TRACE(name.toStdString());
        const TInk greyed = ink(picture(name, 24, QIcon::Disabled));
        EXPECT_GE(greyed.lightest - greyed.darkest, 70);
    }
}
