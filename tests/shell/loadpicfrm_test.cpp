/*
 * Takes the picture dialog through its steps on a generated two-colour image: place the square
 * frame, crop, then accept, reset or cancel. The fixture writes the image to a temporary directory
 * and turns drags given in picture coordinates into mouse events on the view. OK becomes available
 * only after a crop, and Reset goes back to the starting frame and drops the cropped picture. A
 * damaged or absent file has to leave the dialog with an error text and its buttons off.
 */
#include "loadpicfrm.h"

#include <QPushButton>
#include <QTemporaryDir>

#include "common/uievents.h"

#include <gtest/gtest.h>

namespace {

void grab(QWidget *w, const char *name)
{
    const QString dir = qEnvironmentVariable("KIVO_GRAB_DIR");
    if (!dir.isEmpty())
        w->grab().save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

// A 400 x 200 picture: red left half, blue right half.
class LoadPicFrmTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QImage image(400, 200, QImage::Format_ARGB32);
        // Filled with blue first; the loop then turns x = 0 to 199 red, so the colours meet at x =
        // 200.
        image.fill(qRgb(0, 0, 255));
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                image.setPixel(x, y, qRgb(255, 0, 0));
        file = dir.filePath(QStringLiteral("Our Garden.png"));
        ASSERT_TRUE(image.save(file));
    }

    // A drag on the view from one picture point to another.
    static void drag(TLoadPicFrm &frm, QPointF from, QPointF to)
    {
        TLoadPicView *view = frm.Image32;
        // Both ends are converted before the button goes down, so the path is fixed whatever the
        // view does during the drag.
        const QPoint a = view->ToView(from).toPoint();
        const QPoint b = view->ToView(to).toPoint();
        ui::press(view, a);
        // Multiplying before dividing makes the fourth step land exactly on the end point.
        for (int i = 1; i <= 4; ++i)
            ui::moveTo(view, a + (b - a) * i / 4);
        ui::release(view, b);
    }

    QTemporaryDir dir;
    QString file;
};

} // namespace

TEST_F(LoadPicFrmTest, SelectionDraggedPastTheRightEdgeStopsThereAndIsCropped)
{
    TLoadPicFrm frm(nullptr, file);
    ASSERT_TRUE(frm.Loaded()) << qPrintable(frm.ErrorText());
    ASSERT_TRUE(ui::showAndWait(&frm));
    EXPECT_EQ(frm.size(), QSize(579, 457));
    EXPECT_EQ(frm.windowTitle(), QStringLiteral("Choose the part of the picture to use"));
    // The largest square, centred; nothing to take yet.
    EXPECT_EQ(frm.Selection(), QRectF(100, 0, 200, 200));
    EXPECT_TRUE(frm.CropBtn->isEnabled());
    EXPECT_FALSE(frm.OKBtn->isEnabled());
    EXPECT_FALSE(frm.ResetBtn->isEnabled());
    // The four buttons share the toolbar's width.
    EXPECT_NEAR(frm.CropBtn->width(), frm.CancelBtn->width(), 1);
    // A quarter of 579 is 144 in whole numbers, so each button must be wider than 132 pixels.
    EXPECT_GT(frm.CropBtn->width(), 579 / 4 - 12);

    // Dragged far past the right edge: the square keeps its size at the edge.
    drag(frm, QPointF(200, 100), QPointF(390, 120));
    // The drag asks for 190 to the right, from 100 to 290, but a frame 200 wide in a picture 400
    // wide can start no further than 200. It is as high as the picture too, so the 20 downwards
    // have no effect.
    EXPECT_DOUBLE_EQ(frm.Selection().left(), 200);
    EXPECT_DOUBLE_EQ(frm.Selection().right(), 400);
    EXPECT_DOUBLE_EQ(frm.Selection().width(), 200);
    EXPECT_DOUBLE_EQ(frm.Selection().top(), 0);
    EXPECT_TRUE(frm.ResetBtn->isEnabled());
    grab(&frm, "loadpicfrm-frame");

    ui::click(frm.CropBtn);
    EXPECT_FALSE(frm.SelectionVisible());
    EXPECT_FALSE(frm.CropBtn->isEnabled());
    EXPECT_TRUE(frm.OKBtn->isEnabled());
    const QImage square = frm.Picture();
    ASSERT_EQ(square.size(), QSize(200, 200));
    // The frame now covers x = 200 to 399, all of it in the blue half, so opposite corners are
    // both blue.
    EXPECT_EQ(square.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(square.pixel(199, 199), qRgb(0, 0, 255));
    grab(&frm, "loadpicfrm-cropped");

    ui::click(frm.OKBtn);
    EXPECT_EQ(frm.result(), int(mrOk));
}

TEST_F(LoadPicFrmTest, CornerHandleResizesAndResetBringsTheWholePictureBack)
{
    TLoadPicFrm frm(nullptr, file);
    ASSERT_TRUE(ui::showAndWait(&frm));
    // The bottom-right handle pulled up and left; the top-left corner stays.
    const QPointF handle = frm.Image32->ToPicture(frm.Image32->HandleRect(2).center());
    // From the fixed corner (100, 0) the pointer ends 100 across and 120 down. The frame stays
    // square and takes the smaller of the two, about 100; the tolerance of 2 covers rounding to
    // whole view pixels.
    drag(frm, handle, QPointF(200, 120));
    const QRectF sel = frm.Selection();
    EXPECT_NEAR(sel.left(), 100, 1e-6);
    EXPECT_NEAR(sel.top(), 0, 1e-6);
    EXPECT_NEAR(sel.width(), sel.height(), 1e-9);
    EXPECT_NEAR(sel.width(), 100, 2);

    // The keyboard moves the frame too.
    frm.Image32->setFocus();
    const double left = frm.Selection().left();
    ui::key(&frm, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_LT(frm.Selection().left(), left);

    ui::click(frm.CropBtn);
    EXPECT_EQ(frm.Picture().width(), frm.Picture().height());
    // The frame starts left of x = 200, so its first pixel comes from the red half.
    EXPECT_EQ(frm.Picture().pixel(0, 0), qRgb(255, 0, 0));

    ui::click(frm.ResetBtn);
    EXPECT_TRUE(frm.SelectionVisible());
    // Reset returns to the frame the dialog opened with, not to the one resized and moved before
    // the crop.
    EXPECT_EQ(frm.Selection(), QRectF(100, 0, 200, 200));
    EXPECT_TRUE(frm.CropBtn->isEnabled());
    EXPECT_FALSE(frm.ResetBtn->isEnabled());
    EXPECT_FALSE(frm.OKBtn->isEnabled());
    EXPECT_TRUE(frm.Picture().isNull());

    ui::click(frm.CancelBtn);
    EXPECT_EQ(frm.result(), int(mrCancel));
}

TEST_F(LoadPicFrmTest, UnreadableFileIsReportedNotShown)
{
    const QString broken = dir.filePath(QStringLiteral("broken.png"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The PNG signature is right but what follows is not image data, so the file looks like a PNG
    // until it is decoded.
    f.write("\x89PNG\r\n\x1a\n this is no picture");
    f.close();
    // A damaged file and one that does not exist have to end the same way.
    for (const QString &path : {broken, dir.filePath(QStringLiteral("gone.png"))}) {
        // The file is read during construction, so the outcome can be checked without showing the
        // dialog.
        TLoadPicFrm frm(nullptr, path);
        EXPECT_FALSE(frm.Loaded()) << qPrintable(path);
        EXPECT_FALSE(frm.ErrorText().isEmpty()) << qPrintable(path);
        EXPECT_FALSE(frm.CropBtn->isEnabled());
        EXPECT_FALSE(frm.OKBtn->isEnabled());
    }
}
