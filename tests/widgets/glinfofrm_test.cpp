// The OpenGL information dialog: the acceleration rule and the values it shows.
#include "glinfofrm.h"
#include "glview.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>

#include "common/uievents.h"

#include <gtest/gtest.h>

// Checks how a renderer name is sorted into software or driver acceleration, then how the dialog's
// labels behave without and with a live OpenGL context. FillGLInfo leaves the placeholders alone
// when given a null view or one that was never shown, and replaces them once a view has drawn. The
// software names match anywhere in the text and in either case, and whatever does not match, even
// an empty name, counts as an installed driver.
TEST(GLInfoFrm, AccelerationFromRenderer)
{
    const struct
    {
        const char *renderer;
        const char *text;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", "Generic Software Driver"},
        {"softpipe", "Generic Software Driver"},
        {"Software Rasterizer (swrast)", "Generic Software Driver"},
        {"LLVMPIPE", "Generic Software Driver"},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "Installable Client Driver"},
        {"NVIDIA GeForce GTX 1050/PCIe/SSE2", "Installable Client Driver"},
        {"", "Installable Client Driver"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TGLInfoFrm::AccelerationText(QString::fromLatin1(c.renderer)),
                  QString::fromLatin1(c.text))
            << c.renderer;
}

TEST(GLInfoFrm, ValuesStayUnknownWithoutContextAndCloseGivesCancel)
{
    TGLInfoFrm info;
    EXPECT_EQ(info.windowTitle(), QStringLiteral("OpenGL information"));
    EXPECT_EQ(info.size(), QSize(370, 152));
    // A widget that was never shown has no OpenGL context yet, so this covers a different case
    // from the null pointer below.
    TGLView neverShown;
    info.FillGLInfo(&neverShown);
    info.FillGLInfo(nullptr);
    for (QLabel *value : {info.VendorLabel, info.RendererLabel, info.AccLabel, info.VersionLabel})
        EXPECT_EQ(value->text(), QStringLiteral("???"));
    EXPECT_TRUE(info.VendorLabel->font().bold());
    // The dialog has to be visible first, or the isVisible check after the click would pass
    // without proving that the button closes it.
    ASSERT_TRUE(ui::showAndWait(&info));
    ui::click(info.CloseBtn);
    EXPECT_FALSE(info.isVisible());
    EXPECT_EQ(info.result(), mrCancel);
}

TEST(GLInfoFrm, FillsFromShownView)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server for OpenGL";
    TGLView view(nullptr, 0);
    view.resize(64, 64);
    // The spy is connected before show so that it listens from the first frame. Waiting for a
    // frame ensures that the context exists when FillGLInfo reads from it.
    QSignalSpy drawn(&view, &TGLView::afterRender);
    view.show();
    ASSERT_TRUE(drawn.wait()) << "the view never drew";
    TGLInfoFrm info;
    info.FillGLInfo(&view);
    // The suite runs on the X server's software renderer (Mesa's llvmpipe):
    // these are the facts it gives, each in its own line.
    EXPECT_TRUE(info.VendorLabel->text().contains(QStringLiteral("Mesa")))
        << info.VendorLabel->text().toStdString();
    EXPECT_TRUE(info.RendererLabel->text().startsWith(QStringLiteral("llvmpipe")))
        << info.RendererLabel->text().toStdString();
    EXPECT_EQ(info.AccLabel->text().toStdString(), "Generic Software Driver");
    // The version text must begin with major.minor digits: "4.5 Mesa" would match, "Mesa 4.5"
    // would not.
    static const QRegularExpression version(QStringLiteral("^\\d+\\.\\d+"));
    EXPECT_TRUE(version.match(info.VersionLabel->text()).hasMatch())
        << info.VersionLabel->text().toStdString();
    EXPECT_TRUE(info.VersionLabel->text().contains(QStringLiteral("Mesa")))
        << info.VersionLabel->text().toStdString();
    // Long driver texts are all in the tip.
    EXPECT_EQ(info.RendererLabel->toolTip(), info.RendererLabel->text());
}
