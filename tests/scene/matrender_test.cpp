#include "kvmat.h"
#include "matrender.h"
#include "scenetestutil.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Quadrants of the picture: top-left red, top-right green, bottom-left blue,
// bottom-right yellow.
QImage quadrantPicture(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool right = x >= w / 2, bottom = y >= h / 2;
            img.setPixel(x, y, !bottom ? (right ? qRgb(0, 255, 0) : qRgb(255, 0, 0))
                                       : (right ? qRgb(255, 255, 0) : qRgb(0, 0, 255)));
        }
    return img;
}

enum class Hue { Red, Green, Blue, Yellow, Dark, Other };

Hue hueOf(QRgb c)
{
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    if (r < 40 && g < 40 && b < 40)
        return Hue::Dark;
    if (r > 180 && g > 180 && b < 80)
        return Hue::Yellow;
    if (r > 180 && g < 80 && b < 80)
        return Hue::Red;
    if (g > 180 && r < 80 && b < 80)
        return Hue::Green;
    if (b > 180 && r < 80 && g < 80)
        return Hue::Blue;
    return Hue::Other;
}

} // namespace

TEST(MatRender, TopViewShowsTheBoardWhereItShouldBe)
{
    QTemporaryDir content;
    ASSERT_TRUE(QDir(content.path()).mkpath(QStringLiteral("3ds")));
    ASSERT_TRUE(writeTiny3ds(content.path() + QStringLiteral("/3ds/Kivo.3ds")));

    TKVMat mat;
    mat.Cols = 4;
    mat.Rows = 3;
    mat.HomePos = TVector4f(-10.5f, 0, 7, 0); // A1, the bottom-left square
    // High enough above the board for a 400-pixel view to hold it whole.
    mat.TopCamera = TVector4f(0, 300, 7.5f, 1);
    TMatRenderRequest request;
    request.View = TViewKind::Top;
    request.Size = QSize(400, 300);
    request.ContentFolder = content.path() + QLatin1Char('/');
    request.Picture = quadrantPicture(400, 300);
    QString error;
    const QImage img = RenderMat(mat, request, &error);
    ASSERT_FALSE(img.isNull()) << error.toStdString();
    ASSERT_EQ(img.size(), QSize(400, 300));

    // The board lies centred: its quadrants around the middle, upright, with
    // the background all round it.
    EXPECT_EQ(hueOf(img.pixel(190, 140)), Hue::Red);
    EXPECT_EQ(hueOf(img.pixel(210, 140)), Hue::Green);
    EXPECT_EQ(hueOf(img.pixel(210, 160)), Hue::Yellow);
    EXPECT_EQ(hueOf(img.pixel(190, 160)), Hue::Blue) << std::hex << img.pixel(190, 160);
    EXPECT_EQ(hueOf(img.pixel(2, 2)), Hue::Dark);
    EXPECT_EQ(hueOf(img.pixel(397, 297)), Hue::Dark);

    // The picture's extent on screen keeps its 4 : 3 shape.
    int left = 400, right = -1, top = 300, bottom = -1;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            const Hue h = hueOf(img.pixel(x, y));
            if (h == Hue::Red || h == Hue::Green || h == Hue::Blue || h == Hue::Yellow) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    ASSERT_GT(right, left);
    const double aspect = double(right - left + 1) / double(bottom - top + 1);
    EXPECT_NEAR(aspect, 4.0 / 3.0, 0.1);
    EXPECT_NEAR((left + right) / 2.0, 200.0, 4.0);
    EXPECT_NEAR((top + bottom) / 2.0, 150.0, 4.0);

    // The robot stands on A1, the centre of the board's bottom-left square,
    // hiding the blue there; the other corner squares show the picture.
    const int ax = left + (right - left) / 8, ay = bottom - (bottom - top) / 6;
    EXPECT_NE(hueOf(img.pixel(ax, ay)), Hue::Blue);
    EXPECT_EQ(hueOf(img.pixel(right - (right - left) / 8, bottom - (bottom - top) / 6)), Hue::Yellow);
}

TEST(MatRender, EyeViewIsDrawnOnWhiteWithSkyAndGround)
{
    QTemporaryDir content;
    TKVMat mat;
    mat.Cols = 5;
    mat.Rows = 5;
    mat.HomePos = TVector4f(0, 0, 14, 0); // the bottom row's middle, facing up the picture
    mat.HomeHeading = 90;
    TMatRenderRequest request;
    request.View = TViewKind::RobotEye;
    request.Size = QSize(800, 600);
    request.ContentFolder = content.path() + QLatin1Char('/');
    request.Picture = quadrantPicture(300, 300);
    const QImage img = RenderMat(mat, request);
    ASSERT_FALSE(img.isNull());
    // Looking over the board towards the picture's top: the board below the
    // horizon, the sky above it is no longer black.
    EXPECT_EQ(img.pixel(400, 5), qRgb(255, 255, 255));
    // Left of the picture's middle line lies its blue bottom-left quarter, right the yellow.
    EXPECT_EQ(hueOf(img.pixel(200, 590)), Hue::Blue);
    EXPECT_EQ(hueOf(img.pixel(600, 590)), Hue::Yellow);
    // Far ahead, beyond the board's top edge, the green ground meets the sky.
    const QRgb ground = img.pixel(400, 310);
    EXPECT_GT(qGreen(ground), qRed(ground));
    EXPECT_GT(qGreen(ground), qBlue(ground));
}

TEST(MatRender, TheRobotsEyeSeesTheSquareAheadNotItsOwnShell)
{
    // The shipped robot, whose shell rises in front of the camera on its back.
    TKVMat mat;
    mat.Cols = 5;
    mat.Rows = 5;
    mat.HomePos = TVector4f(0, 0, 14, 0);
    mat.HomeHeading = 90;
    mat.ShowGrid = false;
    mat.ShowAxes = false;
    TMatRenderRequest request;
    request.View = TViewKind::RobotEye;
    request.Size = QSize(800, 600);
    request.ContentFolder = QStringLiteral(KIVO_SOURCE_DIR "/content/");
    QImage magenta(300, 300, QImage::Format_ARGB32);
    magenta.fill(qRgb(200, 0, 200));
    request.Picture = magenta;
    QString error, warning;
    const QImage img = RenderMat(mat, request, &error, &warning);
    ASSERT_FALSE(img.isNull()) << error.toStdString();
    ASSERT_TRUE(warning.isEmpty()) << warning.toStdString();
    // The lower part of the view, down to the square ahead, shows the mat
    // (nearer the horizon it gives way to the ground beyond the board).
    int mat_ = 0, other = 0;
    for (int y = 450; y < 600; y += 10)
        for (int x = 0; x < 800; x += 10) {
            const QRgb c = img.pixel(x, y);
            const bool isMat = qRed(c) > 120 && qBlue(c) > 120 && qGreen(c) < 90;
            (isMat ? mat_ : other) += 1;
        }
    EXPECT_EQ(other, 0) << mat_ << " points show the mat";
}
