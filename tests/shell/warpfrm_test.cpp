/*
 * Works a TWarpFrm with real pointer and key events and compares the pictures it returns pixel by
 * pixel. A checkerboard serves as the source because a shift of a few pixels shows up at its many
 * edges. One test follows a drag, the brush outline and the reset; the other changes the brush
 * size and closes the form with OK, after which the result must still be there.
 */
#include "warpfrm.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "common/uievents.h"

#include <gtest/gtest.h>

namespace {

void grab(QWidget *w, const char *name)
{
    const QString dir = qEnvironmentVariable("KIVO_GRAB_DIR");
    if (!dir.isEmpty())
        w->grab().save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

// Squares of 8 pixels: (0, 0) gives an even sum and is yellow, (8, 0) an odd one and is blue. Each
// call builds the same picture, so a fresh one can stand in for the original in a comparison.
QImage checkerboard()
{
    QImage image(256, 256, QImage::Format_ARGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            image.setPixel(x, y, ((x / 8 + y / 8) % 2) ? qRgb(20, 40, 200) : qRgb(250, 230, 10));
    return image;
}

// Pixels that differ between two pictures inside and outside a circle.
struct TChanged
{
    int inside = 0;
    int outside = 0;
};

// Both pictures must be at least 255 pixels each way. The outermost rows and columns are not
// compared, and a point exactly on the circle counts as outside. The conditional picks one of the
// two counters and the increment applies to that one.
TChanged changedAround(const QImage &a, const QImage &b, QPoint centre, double radius)
{
    TChanged c;
    for (int y = 1; y < 255; ++y)
        for (int x = 1; x < 255; ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                (std::hypot(x - centre.x(), y - centre.y()) < radius ? c.inside : c.outside)++;
    return c;
}

} // namespace

TEST(WarpFrm, ATwirlDraggedOnThePictureBendsItUnderTheBrushAndResetUndoesIt)
{
    TWarpFrm frm(nullptr, checkerboard());
    ASSERT_TRUE(ui::showAndWait(&frm));
    EXPECT_EQ(frm.DstImg->size(), QSize(256, 256));
    EXPECT_EQ(frm.DstImg->cursor().shape(), Qt::BlankCursor);
    EXPECT_TRUE(frm.ToolButtons[0]->isChecked());
    EXPECT_EQ(frm.SizeBar->value(), 50);
    // Taken before any drag, as the baseline for the comparisons below.
    const QImage source = frm.Result();

    ui::click(frm.ToolButtons[1], ui::onLabel(frm.ToolButtons[1])); // "Zoom"
    EXPECT_EQ(frm.Warp().Tool(), TWarpTool::Zoom);
    ui::key(frm.ToolButtons[1], Qt::Key_Down); // on to "Twirl right"
    ASSERT_TRUE(frm.ToolButtons[2]->isChecked());
    EXPECT_EQ(frm.Warp().Tool(), TWarpTool::TwirlRight);

    // A short drag around (128, 128) with the 50-pixel brush.
    ui::moveTo(frm.DstImg, QPoint(120, 128));
    ASSERT_TRUE(QTest::qWaitFor([&] { return frm.DstImg->Layer().Visible(); }));
    ui::press(frm.DstImg, QPoint(120, 128));
    for (int x = 122; x <= 136; x += 2)
        ui::moveTo(frm.DstImg, QPoint(x, 128));
    ui::release(frm.DstImg, QPoint(136, 128));
    // The outline follows the pointer.
    EXPECT_EQ(frm.DstImg->Layer().Centre(), QPoint(136, 128));
    // The radius is half the brush size: 50 gives 25.
    EXPECT_EQ(frm.DstImg->Layer().Radius(), 25);
    grab(&frm, "warpfrm");

    const QImage twirled = frm.Result();
    // The brush centre runs from x = 120 to 136, 8 pixels either side of the middle, and reaches
    // 25 pixels further, 33 in all. A radius of 34 therefore just encloses everything the drag may
    // touch.
    const TChanged c = changedAround(twirled, source, QPoint(128, 128), 34);
    EXPECT_GT(c.inside, 300);
    EXPECT_EQ(c.outside, 0);

    // The outline is drawn on the view: light and dark on its circle.
    const QImage shown = frm.DstImg->grab().toImage();
    bool light = false, dark = false;
    // Walks 64 points on the circle around the last pointer position: k = 0 is (161, 128), k = 16
    // is (136, 153).
    for (int k = 0; k < 64; ++k) {
        const double a = 2 * 3.14159265 * k / 64;
        const QColor seen = shown.pixelColor(QPoint(136 + int(std::lround(25 * std::cos(a))), 128 + int(std::lround(25 * std::sin(a)))));
        // The yellow and blue of the board have a lightness of 130 and 110, so neither limit is
        // met by the plain squares, only by the outline drawn over them.
        light |= seen.lightness() > 200 && seen != QColor(250, 230, 10);
        dark |= seen.lightness() < 60;
    }
    EXPECT_TRUE(light && dark);

    ui::click(frm.ResetBtn);
    // QImage treats pictures of different formats as unequal even with the same pixels, hence the
    // conversion.
    EXPECT_EQ(frm.Result(), frm.Warp().Source().convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(changedAround(frm.Result(), source, QPoint(128, 128), 34).inside, 0);

    // Leaving the view hides the outline.
    ui::moveTo(frm.ResetBtn, QPoint(2, 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frm.DstImg->Layer().Visible(); }));
}

TEST(WarpFrm, TheSizeBarShowsTheNewBrushInTheMiddleAndOkEndsWithTheResult)
{
    TWarpFrm frm(nullptr, checkerboard());
    ASSERT_TRUE(ui::showAndWait(&frm));
    ui::click(frm.SizeBar);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frm.SizeBar->hasFocus(); }));
    // The click was only for the focus and may have moved the slider; End leads to the maximum
    // from any value.
    ui::key(frm.SizeBar, Qt::Key_End);
    EXPECT_EQ(frm.SizeBar->value(), 200);
    EXPECT_EQ(frm.DstImg->Layer().Radius(), 100);
    // The pointer is not over the view now, so the outline is shown in the middle of the 256-pixel
    // picture instead.
    EXPECT_EQ(frm.DstImg->Layer().Centre(), QPoint(128, 128));
    EXPECT_TRUE(frm.DstImg->Layer().Visible());
    EXPECT_EQ(frm.Warp().BrushSize(), 200);

    // A warp drag to the right with the big brush, then OK.
    ui::press(frm.DstImg, QPoint(100, 128));
    for (int x = 104; x <= 140; x += 4)
        ui::moveTo(frm.DstImg, QPoint(x, 128));
    ui::release(frm.DstImg, QPoint(140, 128));
    const QImage warped = frm.Result();
    // The reset check in the other test shows that the result is in the same format as this board,
    // so a difference here means changed pixels.
    EXPECT_NE(warped, checkerboard());
    ui::click(frm.OkBtn);
    EXPECT_FALSE(frm.isVisible());
    EXPECT_EQ(frm.result(), int(mrOk));
    // Closing only hides the form, which lives until the end of the test, so the caller can still
    // fetch the picture.
    EXPECT_EQ(frm.Result(), warped);
}
