// The OpenGL information dialog: the acceleration rule and the values it shows.
#include "glinfofrm.h"
#include "glview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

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
    TGLView neverShown;
    info.FillGLInfo(&neverShown);
    info.FillGLInfo(nullptr);
    for (QLabel *value : {info.VendorLabel, info.RendererLabel, info.AccLabel, info.VersionLabel})
        EXPECT_EQ(value->text(), QStringLiteral("???"));
    EXPECT_TRUE(info.VendorLabel->font().bold());
    info.show();
    info.CloseBtn->click();
    EXPECT_EQ(info.result(), mrCancel);
}

TEST(GLInfoFrm, FillsFromShownView)
{
    TGLView view(nullptr, 0);
    view.resize(64, 64);
    view.show();
    QElapsedTimer t;
    t.start();
    while (!view.isValid() && t.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!view.isValid())
        GTEST_SKIP() << "no OpenGL context on this display";
    TGLInfoFrm info;
    info.FillGLInfo(&view);
    EXPECT_NE(info.VendorLabel->text(), QStringLiteral("???"));
    EXPECT_FALSE(info.VersionLabel->text().isEmpty());
    EXPECT_EQ(info.AccLabel->text(), TGLInfoFrm::AccelerationText(info.RendererLabel->text()));
}
