// The About box: its version text, its framed picture and its results.
#include "aboutfrm.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(AboutFrm, VersionText)
{
    const struct
    {
        const char *version;
        const char *text;
    } cases[] = {
        {"", "version "},
        {"not a version", "version "},
        {"1", "version 1.0.0.0"},
        {"3.0.2", "version 3.0.2.0"},
        {"3.1.4.15", "version 3.1.4.15"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TAboutFrm::VersionText(QString::fromLatin1(c.version)),
                  QString::fromLatin1(c.text))
            << c.version;
}

TEST(AboutFrm, FramedPictureHasWhiteBorderAndGreyBottomLine)
{
    QImage picture(40, 30, QImage::Format_ARGB32);
    picture.fill(QColor(200, 10, 10));
    const QImage framed = TAboutFrm::FramedPicture(picture);
    ASSERT_EQ(framed.size(), picture.size());
    // The border is ten pixels wide: x = 9 and x = 30 are white, x = 29 still shows the picture.
    // The probes sit on both sides of each edge to catch a shift of one pixel.
    EXPECT_EQ(framed.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(framed.pixel(9, 15), qRgb(255, 255, 255));
    EXPECT_EQ(framed.pixel(30, 15), qRgb(255, 255, 255));
    EXPECT_EQ(framed.pixel(20, 9), qRgb(255, 255, 255));
    EXPECT_EQ(framed.pixel(20, 10), qRgb(200, 10, 10)) << "inside the border the picture stays";
    EXPECT_EQ(framed.pixel(29, 15), qRgb(200, 10, 10));
    for (int x : {0, 20, 39})
        EXPECT_EQ(framed.pixel(x, 29), qRgb(127, 127, 127)) << x;
    EXPECT_EQ(framed.pixel(20, 28), qRgb(255, 255, 255));
}

TEST(AboutFrm, ShowsShippedPictureVersionAndEndsWithOk)
{
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3.4"));
    TAboutFrm about(nullptr, QStringLiteral(KIVO_SOURCE_DIR "/content/"));
    // The version is process-wide, so it is cleared for later tests; the label must already hold
    // its text from construction.
    QCoreApplication::setApplicationVersion(QString());
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(about.size(), QSize(500, 415));
    EXPECT_EQ(about.VersionLabel->text(), QStringLiteral("version 1.2.3.4"));
    EXPECT_FALSE(about.PictureLabel->pixmap().isNull());
    about.show();
    about.OKBtn->click();
    EXPECT_EQ(about.result(), mrOk);

    TAboutFrm bare(nullptr, QStringLiteral("/nonexistent-folder/"));
    EXPECT_TRUE(bare.PictureLabel->pixmap().isNull()) << "a missing picture leaves the area empty";
}
