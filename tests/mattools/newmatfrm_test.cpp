#include "newmatfrm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include "uievents.h"

#include <gtest/gtest.h>

namespace {

// Saves a look at a widget when KIVO_GRAB_DIR names a folder.
void grab(QWidget *w, const char *name)
{
    const QString dir = qEnvironmentVariable("KIVO_GRAB_DIR");
    if (!dir.isEmpty())
        w->grab().save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

class NewMatFrmTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // A square picture with a red top half and a blue bottom half.
        QImage image(400, 400, QImage::Format_ARGB32);
        image.fill(qRgb(0, 0, 255));
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 400; ++x)
                image.setPixel(x, y, qRgb(255, 0, 0));
        picture = dir.filePath(QStringLiteral("Floor Photo.png"));
        ASSERT_TRUE(image.save(picture));
    }

    // Shows the wizard so that its pages have their real sizes.
    void show(TNewMatFrm &frm) { ASSERT_TRUE(ui::showAndWait(&frm)); }

    QTemporaryDir dir;
    QString picture;
    QStringList messages;
};

} // namespace

TEST_F(NewMatFrmTest, PagesAndButtonsFollowTheNameAndThePicture)
{
    TNewMatFrm frm;
    show(frm);
    EXPECT_EQ(frm.size(), QSize(516, 501));
    EXPECT_EQ(frm.PageIndex(), 0);
    EXPECT_FALSE(frm.FwdBtn->isEnabled());
    EXPECT_FALSE(frm.BackBtn->isEnabled());
    EXPECT_FALSE(frm.OKBtn->isEnabled());
    ASSERT_NE(frm.SoundBtn, nullptr);

    // Enter with an empty name stays on the name page.
    ui::key(frm.NameEdit, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(frm.PageIndex(), 0);

    // Only letters, digits, space and hyphen reach the name.
    ui::type(frm.NameEdit, QStringLiteral("Our Room_2!-b."));
    EXPECT_EQ(frm.NameEdit->text(), QStringLiteral("Our Room2-b"));
    EXPECT_EQ(frm.MatName, QStringLiteral("Our Room2-b"));
    EXPECT_TRUE(frm.FwdBtn->isEnabled());
    grab(&frm, "newmat-page0");

    ui::key(frm.NameEdit, Qt::Key_Return, QStringLiteral("\r")); // Enter acts as Next
    EXPECT_EQ(frm.PageIndex(), 1);
    EXPECT_TRUE(frm.isVisible()); // and never ends the dialog
    EXPECT_FALSE(frm.FwdBtn->isEnabled());
    EXPECT_TRUE(frm.BackBtn->isEnabled());
    EXPECT_FALSE(frm.OKBtn->isEnabled());

    ASSERT_TRUE(frm.LoadPicture(picture));
    EXPECT_EQ(frm.PictureFileName, picture); // the full path in the simulator
    EXPECT_EQ(frm.Pic->pixmap().size(), QSize(250, 250));
    EXPECT_TRUE(frm.FwdBtn->isEnabled());
    grab(&frm, "newmat-page1");

    ui::click(frm.FwdBtn);
    EXPECT_EQ(frm.PageIndex(), 2);
    EXPECT_FALSE(frm.FwdBtn->isEnabled());
    EXPECT_TRUE(frm.BackBtn->isEnabled());
    EXPECT_TRUE(frm.OKBtn->isEnabled());
    grab(&frm, "newmat-page2");

    frm.FwdBtnClick(); // never past the last page
    EXPECT_EQ(frm.PageIndex(), 2);
    ui::click(frm.BackBtn);
    ui::click(frm.BackBtn);
    EXPECT_EQ(frm.PageIndex(), 0);
    frm.BackBtnClick();
    EXPECT_EQ(frm.PageIndex(), 0);

    ui::click(frm.CancelBtn);
    EXPECT_EQ(frm.result(), QDialog::Rejected);
}

TEST_F(NewMatFrmTest, GridFitsTheViewAndDragsOnlyWhereThePictureReaches)
{
    TNewMatFrm frm;
    show(frm);
    frm.NameEdit->setText(QStringLiteral("Floor"));
    frm.FwdBtnClick();
    ASSERT_TRUE(frm.LoadPicture(picture));
    frm.FwdBtnClick();
    QCoreApplication::processEvents();

    frm.XSizeSE->setValue(5);
    frm.YSizeSE->setValue(3);
    EXPECT_EQ(frm.XSquares, 5);
    EXPECT_EQ(frm.YSquares, 3);
    const TNewMatFit &fit = frm.Fit();
    const int h = frm.ImgView->height();
    EXPECT_NEAR(fit.GridWidth, h - 20, 1); // the longer side is 20 pixels shorter than the view
    EXPECT_FALSE(fit.movesHorizontally());
    EXPECT_TRUE(fit.movesVertically());
    const int centred = fit.OffsetY;
    EXPECT_GT(centred, 0);

    // Dragging with the mouse on the view moves the grid up only.
    QWidget *canvas = frm.ImgView->widget();
    ui::press(canvas, QPoint(100, 100));
    QMouseEvent move(QEvent::MouseMove, QPointF(130, 90), canvas->mapToGlobal(QPointF(130, 90)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &move);
    ui::release(canvas, QPoint(130, 90));
    EXPECT_EQ(frm.Fit().OffsetX, 0);
    EXPECT_EQ(frm.Fit().OffsetY, centred - 10);
    grab(&frm, "newmat-dragged");

    // Without the button held nothing moves.
    QMouseEvent idle(QEvent::MouseMove, QPointF(130, 50), canvas->mapToGlobal(QPointF(130, 50)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &idle);
    EXPECT_EQ(frm.Fit().OffsetY, centred - 10);

    // Changing the squares re-centres the grid.
    frm.XSizeSE->setValue(6);
    EXPECT_EQ(frm.XSquares, 6);
    EXPECT_EQ(frm.Fit().OffsetY, FitNewMatGrid(h, 6, 3, QSize(400, 400)).OffsetY);
    frm.XSizeSE->setValue(5);
    EXPECT_EQ(frm.Fit().OffsetY, centred);
}

TEST_F(NewMatFrmTest, MakeMatPictureTakesTheChosenPart)
{
    TNewMatFrm frm;
    show(frm);
    ASSERT_TRUE(frm.LoadPicture(picture));
    frm.XSizeSE->setValue(10);
    frm.YSizeSE->setValue(2);
    EXPECT_TRUE(frm.OverlayVisible());
    // Drag the grid to the very top: the red half.
    frm.ImgViewMouseDown(QPoint(0, 500));
    frm.ImgViewMouseMove(QPoint(0, 500 - frm.Fit().OffsetY));
    frm.ImgViewMouseUp();
    EXPECT_EQ(frm.Fit().OffsetY, 0);
    const QImage mat = frm.MakeMatPicture();
    EXPECT_FALSE(frm.OverlayVisible());
    ASSERT_EQ(mat.size(), QSize(1280, 256));
    EXPECT_EQ(mat.pixel(640, 128), qRgb(255, 0, 0));
}

TEST_F(NewMatFrmTest, UnreadablePictureIsReportedAndChangesNothing)
{
    TNewMatOptions options;
    options.ShowMessage = [this](const QString &text) { messages << text; };
    TNewMatFrm frm(nullptr, options);
    const QString bad = dir.filePath(QStringLiteral("bad.png"));
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    EXPECT_FALSE(frm.LoadPicture(bad));
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(frm.PictureFileName.isEmpty());
    EXPECT_TRUE(frm.Picture().isNull());
}

TEST_F(NewMatFrmTest, SoundButtonSpeaksThePageShown)
{
    QStringList played;
    TNewMatOptions options;
    options.PlaySound = [&](const QString &file) { played << file; };
    options.ChoosePicture = [this] { return picture; };
    TNewMatFrm frm(nullptr, options);
    frm.SoundBtnClick();
    frm.NameEdit->setText(QStringLiteral("Mat"));
    frm.FwdBtnClick();
    frm.SoundBtnClick();
    ui::click(frm.PicBtn); // the chooser gives our picture
    EXPECT_EQ(frm.PictureFileName, picture);
    frm.FwdBtnClick();
    ui::click(frm.SoundBtn);
    EXPECT_EQ(played,
              (QStringList{QStringLiteral("add-mat-1.mp3"),
                           QStringLiteral("add-mat-2.mp3"),
                           QStringLiteral("add-mat-3.mp3")}));
}

TEST_F(NewMatFrmTest, EditorCopyRefusesATakenNameAndKeepsTheBareFileName)
{
    TNewMatOptions options;
    options.EditorCopy = true;
    options.ExistingNames = {QStringLiteral("Alphabet"), QStringLiteral("Busy Street")};
    options.ShowMessage = [this](const QString &text) { messages << text; };
    TNewMatFrm frm(nullptr, options);
    EXPECT_EQ(frm.windowTitle(), QStringLiteral("Create a new mat"));
    EXPECT_EQ(frm.SoundBtn, nullptr);
    EXPECT_EQ(frm.ImgView->widget()->toolTip(), QStringLiteral("Click and drag to move the grid"));

    ui::type(frm.NameEdit, QStringLiteral("busy STREET"));
    ui::key(frm.NameEdit, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(frm.PageIndex(), 0);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0],
              QStringLiteral("There is already a mat called busy STREET\nPlease choose another name"));

    frm.NameEdit->setText(QStringLiteral("Busy Street 2"));
    frm.FwdBtnClick();
    EXPECT_EQ(frm.PageIndex(), 1);
    EXPECT_EQ(messages.size(), 1);
    ASSERT_TRUE(frm.LoadPicture(picture));
    EXPECT_EQ(frm.PictureFileName, QStringLiteral("Floor Photo.png"));
}
