// The splash window takes its picture's size.
#include "splashfrm.h"

#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

TEST(SplashFrm, PictureSizeOrDesignSize)
{
    TSplashFrm shipped(QStringLiteral(KIVO_SOURCE_DIR "/content/"));
    ASSERT_FALSE(shipped.Picture().isNull());
    EXPECT_EQ(shipped.PictureSize(), shipped.Picture().size());
    shipped.show();
    EXPECT_EQ(shipped.size(), shipped.Picture().size());

    // With no picture to load, the window falls back to its fixed size of 340 by 197.
    TSplashFrm none(QStringLiteral("/nonexistent-folder/"));
    EXPECT_TRUE(none.Picture().isNull());
    none.show();
    EXPECT_EQ(none.size(), QSize(340, 197));
}

TEST(SplashFrm, ShowAndFinish)
{
    // A QPointer turns null when its object is destroyed, which lets the last line see that the
    // splash is gone.
    QPointer<TSplashFrm> splash
        = TSplashFrm::ShowSplash(QStringLiteral(KIVO_SOURCE_DIR "/content/"));
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    splash->Finish();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // A deletion put off with deleteLater waits for an event loop, and none runs here, so it is
    // delivered by hand before the check.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());
}
