// The shell designer through its window: strokes and fills with the mouse,
// the toolbar, Space and the wheel, and the flags that decide which buttons
// are on and what the exit check offers.
#include "kvdesignfrm.h"
#include "common/toolbarreach.h"

#include "common/uievents.h"
#include "common/whenshown.h"
#include "bzpatternfrm.h"
#include "drawingview.h"
#include "kvjacketfrm.h"
#include "warpfrm.h"
#include "kvcolorfrm.h"
#include "kvcolorpalette.h"
#include "loadpicfrm.h"
#include "texturepanel.h"
#include "thumbgrid.h"
#include "kvgallery.h"
#include "shellpalette.h"
#include "shellpreview.h"
#include "shellpreviewscene.h"

#include "camera.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QPainter>
#include <QPrinter>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The angle starts at three o'clock and, as y grows downwards, turns clockwise. It is measured
// round (128, 128), the middle of the 256 pixel drawing: polar(20, 0) is (148, 128) and polar(60,
// 90) is (128, 188).
QPointF polar(double radius, double degrees)
{
    const double a = degrees * M_PI / 180.0;
    return QPointF(128 + radius * std::cos(a), 128 + radius * std::sin(a));
}

// Whether the darkest pixel round a point is dark: a thin antialiased line
// turned to an odd angle may cover the pixel itself only in part.
bool isDark(const QImage &p, QPointF at)
{
    // Looks at the nine pixels round the rounded point, so the point must lie at least one pixel
    // inside the image. qGray weighs red, green and blue 11, 16 and 5 parts in 32, so pure blue
    // gives 39 and counts as dark too.
    int darkest = 255;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            darkest = std::min(darkest, qGray(p.pixel(at.toPoint() + QPoint(dx, dy))));
    return darkest < 100;
}

// Runs `pick` on the drop-down menu once it is up: a tool button's menu is
// run with its own event loop, so the click that opens it returns only when
// it has closed.
void whenMenuShown(std::function<void(QMenu *)> pick, int triesLeft = 300)
{
    // Must be set up before the click that opens the menu. The lambda holds copies of `pick` and
    // the count, because this function has returned by the time the timer fires. 300 tries left at
    // 10 ms each give the menu about three seconds.
    QTimer::singleShot(10, [pick, triesLeft]() {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // With no popup up, or one that is not a QMenu, the cast gives null and the wait goes on.
        if (!menu || !menu->isVisible()) {
            if (triesLeft > 0)
                whenMenuShown(pick, triesLeft - 1);
            else
                ADD_FAILURE() << "no menu came up";
            return;
        }
        // Runs inside the menu's own event loop, so `pick` has to do something that closes the
        // menu; until then the click that opened it does not return.
        pick(menu);
    });
}

// Wheel notches (120 each, positive away from the user) over a point of `w`,
// through its window as the window system delivers them.
void wheel(QWidget *w, QPoint pos, int delta)
{
    QWindow *window = ui::windowOf(w);
    const QPoint at = ui::inWindow(w, pos);
    // The turn goes in as the angle delta, with the pixel delta left empty. A delta of 240 is two
    // notches in a single event. sendEvent delivers it at once, so a test can check the effect on
    // the next line.
    QWheelEvent notch(at, window->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(window, &notch);
}

// Gives each test a designer of its own, open and active, with an empty user folder. The tests
// reach the window through view() and at(), which turn points of the drawing into points of the
// widget that takes the mouse.
class DesignFrm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test's body from running, so the tests can count on
        // the folder, the robot model and an active window.
        ASSERT_TRUE(m_user.isValid());
        // The content comes from the source tree, but the user folder is moved to the temporary
        // one, so what a test saves does not stay behind or reach the next test.
        TKVStartupFolders folders = TKVStartupFolders::BesideProgram(QStringLiteral(KIVO_SOURCE_DIR "/content/"));
        folders.UserFolder = m_user.path() + QLatin1Char('/');
        QDir(m_user.path()).mkpath(QStringLiteral("gallery"));
        QDir(m_user.path()).mkpath(QStringLiteral("texture"));
        frm = std::make_unique<TKVDesignFrm>(folders);
        ASSERT_TRUE(frm->PreviewScene().loaded()) << "the robot model of the content folder";
        // open() shows the window as a modal dialog and returns at once, where exec() would hold
        // the test until the window closed.
        frm->open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
        frm->raise();
        frm->activateWindow();
        // Keys and shortcuts go to the active window, so the tests that type need this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    }

    QWidget *view() const { return frm->pic->viewport(); }
    QPoint at(const QPointF &drawingPoint) const
    {
        // Half a pixel is added to aim at the middle of a drawing pixel. On its corner, rounding
        // could put the point on the neighbouring pixel once the drawing is scaled.
        return frm->pic->fromDrawing(drawingPoint + QPointF(0.5, 0.5)).toPoint();
    }
    // A stroke with the left button, through the window, from `a` to `b`.
    void stroke(const QPointF &a, const QPointF &b)
    {
        // The pointer is brought to the start before the press, and a stop half way gives the
        // stroke a move with the button held before it reaches its end.
        ui::moveTo(view(), at(a));
        ui::press(view(), at(a));
        ui::moveTo(view(), at((a + b) / 2));
        ui::moveTo(view(), at(b));
        ui::release(view(), at(b));
    }
    void clickTool(QAction *action) { ui::click(frm->ButtonOf(action)); }

    // Declared before the window, so it is destroyed after it: the folder is still there while the
    // window is taken down.
    QTemporaryDir m_user;
    std::unique_ptr<TKVDesignFrm> frm;
};

} // namespace

// Sets down the state the other tests start from: an empty drawing of 256 by 256, pen of size 2,
// symmetry on with six repeats.
TEST_F(DesignFrm, StartsBlankWithThePenAndSymmetrySix)
{
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("Kivo Shell Designer"));
    EXPECT_EQ(frm->Drawing().Picture().size(), QSize(256, 256));
    EXPECT_FALSE(frm->Drawing().HasContent());
    EXPECT_TRUE(frm->sdPenBtn->isChecked());
    EXPECT_TRUE(frm->sdCheck->isChecked());
    EXPECT_EQ(frm->SDStepTB->value(), 6);
    EXPECT_EQ(frm->SDPenSizeTB->value(), 2);
    EXPECT_EQ(frm->GLViewer->width(), 310);
    EXPECT_EQ(frm->GLViewer->height(), 310);
    // These act on a drawing, a laid picture, changed colours or an undo step, and a new window
    // has none of them.
    for (QAction *a : {frm->SaveBtn, frm->ResetKivoBtn, frm->ApplyTextureBtn, frm->RemoveTexBtn, frm->WarpBtn,
                       frm->UndoBtn, frm->TileBtn})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    // These work without a drawing, so they are on from the start.
    for (QAction *a : {frm->KVColorBtn, frm->bzPatternBtn, frm->PrintBtn})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_FALSE(frm->ApplyBtn->isEnabled());
    EXPECT_TRUE(frm->ShowButtons->isChecked());
    const auto &colors = TShellPalette::Colors();
    ASSERT_EQ(colors.size(), 100);
    EXPECT_EQ(colors.first(), QColor(0, 0, 0));
    EXPECT_EQ(colors.at(9), QColor(255, 255, 255));
}

// The stroke runs from radius 20 to 50, so radius 35 lies well inside it. With six repeats the
// copies stand 60 degrees apart: for k = 1 the line is looked for at 60 degrees and blank paper at
// 90, half way to the next copy.
TEST_F(DesignFrm, AMouseStrokeIsDrawnSixTimesAndUndoneWithCtrlZ)
{
    stroke(polar(20, 0), polar(50, 0));
    const QImage &p = frm->Drawing().Picture();
    for (int k = 0; k < 6; ++k) {
        EXPECT_TRUE(isDark(p, polar(35, 60.0 * k))) << "stroke " << k;
        EXPECT_FALSE(isDark(p, polar(35, 60.0 * k + 30))) << "between " << k;
    }
    EXPECT_TRUE(frm->DrawingUnsaved());
    EXPECT_TRUE(frm->UndoBtn->isEnabled());
    EXPECT_TRUE(frm->TileBtn->isEnabled());
    EXPECT_TRUE(frm->ApplyTextureBtn->isEnabled());

    // The stroke was the only step, so undoing it empties the drawing and switches off the buttons
    // that need content.
    ui::key(view(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(frm->Drawing().HasContent());
    EXPECT_FALSE(frm->UndoBtn->isEnabled());
    EXPECT_FALSE(frm->ApplyTextureBtn->isEnabled());
}

// The symmetry switch governs the pen only. The fill has its own repeat, shown here on a picture
// with six separate areas, where one click must reach all of them.
TEST_F(DesignFrm, WithSymmetryOffAStrokeIsDrawnOnceButAFillStillRepeats)
{
    // A check box answers only on its box and label, so the click goes near the left end; the
    // middle of a wide widget could miss both.
    ui::click(frm->sdCheck, QPoint(8, frm->sdCheck->height() / 2));
    ASSERT_FALSE(frm->sdCheck->isChecked());
    EXPECT_FALSE(frm->sdSymGroup->isVisible());
    stroke(polar(20, 0), polar(50, 0));
    EXPECT_TRUE(isDark(frm->Drawing().Picture(), polar(35, 0)));
    EXPECT_FALSE(isDark(frm->Drawing().Picture(), polar(35, 60)));

    // Six wedges parted by spokes; one click of the fill fills all six.
    QImage wedges(256, 256, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels until it is filled.
    wedges.fill(Qt::white);
    {
        QPainter painter(&wedges);
        // Spokes three pixels wide leave no gap for the fill to leak through. They stand at 30,
        // 90, 150 degrees and so on, which puts the middles of the wedges at 0, 60, 120. A length
        // of 400 runs past the corners, about 181 from the centre, so each wedge is closed off.
        painter.setPen(QPen(Qt::black, 3));
        for (int k = 0; k < 6; ++k)
            painter.drawLine(QPointF(128, 128), polar(400, 30 + 60.0 * k));
    }
    frm->Drawing().SetPicture(wedges);
    // The tool is chosen before the colour, because a palette click colours the tool in use:
    // afterwards FillColor is the red and PenColor is still black.
    ui::click(frm->sdFillBtn);
    ASSERT_TRUE(frm->sdFillBtn->isChecked());
    EXPECT_FALSE(frm->sdPenBtn->isChecked());
    // A red from the palette becomes the fill colour.
    const int red = 3 * TShellPalette::Columns; // a strong red
    const QColor chosen = TShellPalette::Colors().at(red);
    ui::click(frm->mbColorPalette, frm->mbColorPalette->SwatchRect(red).center());
    EXPECT_EQ(frm->FillColor, chosen);
    EXPECT_EQ(frm->PenColor, QColor(Qt::black));
    // The click lands on (188, 128), in the middle of the wedge between the spokes at -30 and 30
    // degrees. The other five wedges are filled without being touched.
    ui::click(view(), at(polar(60, 0)));
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(QColor(frm->Drawing().Picture().pixel(polar(60, 60.0 * k).toPoint())), chosen) << k;
}

// A drawing of one even colour counts as empty, even when that colour is not white. The buttons
// that need content go off and nothing is left unsaved, yet the clear itself can be undone.
TEST_F(DesignFrm, ClearingToOneColourLeavesNothingToLayOnTheRobot)
{
    stroke(QPointF(30, 30), QPointF(200, 40));
    ASSERT_TRUE(frm->ApplyTextureBtn->isEnabled());
    QMenu *menu = frm->Clear1->menu();
    // Set up before the click below, which returns only when the menu has closed. The menu passed
    // in is not needed, as the swatches are reached through ClearPalette.
    whenMenuShown([this](QMenu *) { ui::click(frm->ClearPalette, frm->ClearPalette->SwatchRect(3).center()); });
    ui::click(frm->ButtonOf(frm->Clear1));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !menu->isVisible(); }));
    const QColor chosen = TKVColorPalette::StandardColors().at(3);
    // (200, 40) was the end of the stroke, so the new colour there shows that the line itself was
    // covered.
    EXPECT_EQ(QColor(frm->Drawing().Picture().pixel(200, 40)), chosen);
    EXPECT_FALSE(frm->Drawing().HasContent());
    EXPECT_FALSE(frm->ApplyTextureBtn->isEnabled());
    EXPECT_FALSE(frm->WarpBtn->isEnabled());
    EXPECT_FALSE(frm->TileBtn->isEnabled());
    EXPECT_FALSE(frm->DrawingUnsaved());
    // Undo brings back the drawing from before the clear.
    ui::key(view(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(frm->Drawing().HasContent());
    // The line from (30, 30) to (200, 40) passes x = 100 at y = 34.1, within the one pixel that
    // isDark looks round (100, 35).
    EXPECT_TRUE(isDark(frm->Drawing().Picture(), QPointF(100, 35)));
}

TEST_F(DesignFrm, TheWheelZoomsTheDrawingBetweenOneAndFive)
{
    const QPoint centre = at(QPointF(128, 128));
    // Two notches in one event, each scaling by 1.05, make 1.1025.
    wheel(view(), centre, 240);
    EXPECT_NEAR(frm->pic->scale(), 1.05 * 1.05, 1e-9);
    // Sixty steps of 1.05 would multiply the scale by more than 18, so it has to stop at the upper
    // limit of 5. The limits are kept by setScale itself, not just by the wheel.
    for (int i = 0; i < 60; ++i)
        frm->pic->setScale(frm->pic->scale() * 1.05);
    EXPECT_DOUBLE_EQ(frm->pic->scale(), 5.0);
    frm->pic->setScale(0.2);
    EXPECT_DOUBLE_EQ(frm->pic->scale(), 1.0);
}

// Follows the flags through laying the picture on the robot and taking it off again. A laid
// picture makes a shell worth keeping; without it, and with the colours untouched, Save and Apply
// go off again.
TEST_F(DesignFrm, LayingThePictureAndTakingItOffDriveTheFlags)
{
    stroke(QPointF(30, 30), QPointF(200, 200));
    clickTool(frm->ApplyTextureBtn);
    EXPECT_TRUE(frm->TextureApplied());
    EXPECT_TRUE(frm->ShellUnsaved());
    EXPECT_FALSE(frm->ColoursChanged());
    EXPECT_TRUE(frm->SaveBtn->isEnabled());
    EXPECT_TRUE(frm->RemoveTexBtn->isEnabled());
    EXPECT_TRUE(frm->ResetKivoBtn->isEnabled());
    EXPECT_TRUE(frm->ApplyBtn->isEnabled());
    // The scheme is built anew on each call and belongs to the caller. It carries the drawing as
    // its texture but no thumbnail; that is there once the shell has been saved to the gallery.
    std::unique_ptr<TKVColorScheme> shell = frm->MakeColorScheme();
    EXPECT_TRUE(shell->BodyTextured);
    EXPECT_TRUE(shell->StripesTextured);
    EXPECT_EQ(shell->Texture, frm->Drawing().Picture());
    EXPECT_TRUE(shell->Thumbnail.isNull());

    // Only the picture was new: with it gone there is nothing to keep.
    clickTool(frm->RemoveTexBtn);
    EXPECT_FALSE(frm->TextureApplied());
    EXPECT_FALSE(frm->ShellUnsaved());
    EXPECT_FALSE(frm->SaveBtn->isEnabled());
    EXPECT_FALSE(frm->ApplyBtn->isEnabled());
    // Taking the picture off the robot leaves the drawing alone, so it can be laid on again.
    EXPECT_TRUE(frm->ApplyTextureBtn->isEnabled());
    EXPECT_FALSE(frm->MakeColorScheme()->BodyTextured);
    EXPECT_TRUE(frm->MakeColorScheme()->Texture.isNull());
}

// Hiding the buttons is a change of its own: with no drawing and no new colour it still turns
// Apply on and is carried in the colour scheme.
TEST_F(DesignFrm, HidingTheButtonsGoesIntoTheShell)
{
    QToolButton *options = frm->ButtonOf(frm->OptionsBtn);
    whenMenuShown([this](QMenu *menu) {
        ui::click(menu, menu->actionGeometry(frm->ShowButtons).center());
    });
    ui::click(options);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !frm->ShowButtons->isChecked(); }));
    EXPECT_FALSE(frm->MakeColorScheme()->ShowButtons);
    EXPECT_TRUE(frm->ApplyBtn->isEnabled());
}

// Space does in one step what the texture button and Apply do in two: it lays the drawing on the
// robot and closes the window with mrOk.
TEST_F(DesignFrm, SpaceInTheDrawingLaysItOnTheRobotAndEndsWithOk)
{
    stroke(QPointF(30, 30), QPointF(200, 200));
    ui::moveTo(view(), at(QPointF(100, 100)));
    // Moving the pointer over the drawing gives it the focus. The key is sent only after that,
    // since Space on a focused button would press the button instead.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return frm->pic->hasFocus(); }));
    ui::key(view(), Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !frm->isVisible(); }));
    EXPECT_EQ(frm->result(), mrOk);
    EXPECT_TRUE(frm->TextureApplied());
    EXPECT_TRUE(frm->MakeColorScheme()->BodyTextured);
}

// Both ways of closing only hide the window. The same object is opened a second time to show that
// the drawing and the laid picture outlast an mrOk.
TEST_F(DesignFrm, ApplyEndsWithOkAndCloseWithCancel)
{
    stroke(QPointF(30, 30), QPointF(200, 200));
    clickTool(frm->ApplyTextureBtn);
    ui::click(frm->ApplyBtn);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !frm->isVisible(); }));
    EXPECT_EQ(frm->result(), mrOk);
    // Once applied, the shell has no change left to apply.
    EXPECT_FALSE(frm->ApplyBtn->isEnabled());

    // Everything stays for the next showing.
    frm->open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    EXPECT_TRUE(frm->Drawing().HasContent());
    EXPECT_TRUE(frm->TextureApplied());
    ui::click(frm->CancelBtn);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !frm->isVisible(); }));
    EXPECT_EQ(frm->result(), mrCancel);
}

// Saves once through the toolbar and once by a direct call, because the Save button is off as soon
// as the shell has been kept.
TEST_F(DesignFrm, TheShellGoesIntoTheGalleryWithItsThumbnail)
{
    stroke(QPointF(30, 30), QPointF(200, 200));
    clickTool(frm->ApplyTextureBtn);
    clickTool(frm->SaveBtn);
    EXPECT_FALSE(frm->ShellUnsaved());
    EXPECT_FALSE(frm->SaveBtn->isEnabled());
    const QString file = frm->UserGalleryFile();
    ASSERT_TRUE(QFile::exists(file));
    TKVGallery gallery;
    gallery.LoadFromFile(file);
    ASSERT_EQ(gallery.Count(), 1);
    EXPECT_EQ(gallery.Items(0)->Thumbnail.size(), QSize(64, 64));
    EXPECT_TRUE(gallery.Items(0)->BodyTextured);
    EXPECT_EQ(gallery.Items(0)->Texture.size(), QSize(256, 256));

    // A second one is added after it.
    ASSERT_TRUE(frm->SaveShellToGallery(file));
    // Loading replaces what the gallery object held: it had one shell and the file now has two, so
    // the count is 2 and not 3.
    gallery.LoadFromFile(file);
    EXPECT_EQ(gallery.Count(), 2);
}

// Saving adds to the shells already in the file, so a file that cannot be read must be refused.
// The call has to return false, give an error text and leave all ten bytes as they were.
TEST_F(DesignFrm, AGalleryThatCannotBeReadIsNotWrittenOver)
{
    const QString file = frm->UserGalleryFile();
    QFile damaged(file);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    const QByteArray bytes = QByteArray::fromHex("460c0000" "05000000" "00ff");
    damaged.write(bytes);
    // Closed so that the bytes are on disk before the designer reads the file.
    damaged.close();
    QString error;
    EXPECT_FALSE(frm->SaveShellToGallery(file, &error));
    EXPECT_FALSE(error.isEmpty());
    QFile again(file);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), bytes);
}

// Turning moves the camera round its target at an unchanged distance, the wheel changes only the
// distance, and panning shifts the scene base while the camera stays.
TEST_F(DesignFrm, ThePreviewTurnsAndZoomsWithTheMouse)
{
    TCameraNode *camera = frm->PreviewScene().glCamera();
    const QVector3D start = camera->position();
    const float distance = camera->distanceToTarget();
    QWidget *preview = frm->GLViewer;
    ui::moveTo(preview, QPoint(150, 150));
    ui::press(preview, QPoint(150, 150));
    // Thirty pixels to the left with the left button held: the camera must move by more than one
    // unit, yet stay as far from its target as before.
    ui::moveTo(preview, QPoint(120, 150));
    ui::release(preview, QPoint(120, 150));
    EXPECT_GT((camera->position() - start).length(), 1.0f);
    EXPECT_NEAR(camera->distanceToTarget(), distance, 0.01f);

    wheel(preview, QPoint(150, 150), 120);
    // One notch away from the user multiplies the distance by 1.05, so the robot gets smaller.
    EXPECT_NEAR(camera->distanceToTarget(), distance * 1.05f, 0.01f);

    // Panning moves the robot's base, not the camera.
    const QVector3D cameraBefore = camera->position();
    ui::press(preview, QPoint(150, 150), Qt::RightButton);
    ui::moveTo(preview, QPoint(170, 150));
    ui::release(preview, QPoint(170, 150), Qt::RightButton);
    EXPECT_EQ(camera->position(), cameraBefore);
    EXPECT_GT(frm->PreviewScene().sceneBase()->position().length(), 0.1f);
}

// The later choice wins for each part: a new body colour takes the picture off the body, while the
// stripes, whose colour was not touched, keep it.
TEST_F(DesignFrm, ABodyColourAfterThePictureLeavesThePictureOnTheStripesOnly)
{
    stroke(QPointF(30, 30), QPointF(200, 200));
    clickTool(frm->ApplyTextureBtn);
    const int index = 17;
    const QColor chosen = TKVColorPalette::StandardColors().at(index);
    // Set up before the click on the colour button, as the code has to be waiting when the dialog
    // appears.
    ui::whenShown<TKVColorFrm>([index](TKVColorFrm *dialog) {
        ui::click(dialog->BodyBtn);
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->ColorMenu->isVisible(); }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog->ColorMenu));
        ui::click(dialog->ColorPalette, dialog->ColorPalette->SwatchRect(index).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->ColorMenu->isVisible(); }));
        ui::click(dialog->OKBtn);
    });
    clickTool(frm->KVColorBtn);
    EXPECT_EQ(kvToQColor(frm->Design().BodyColor()), chosen);
    EXPECT_TRUE(frm->ColoursChanged());
    std::unique_ptr<TKVColorScheme> shell = frm->MakeColorScheme();
    EXPECT_FALSE(shell->BodyTextured);
    EXPECT_TRUE(shell->StripesTextured);
    // The stripes still wear the picture, so the scheme has to go on carrying it.
    EXPECT_FALSE(shell->Texture.isNull());
    EXPECT_EQ(kvToQColor(shell->BodyColor), chosen);
    EXPECT_TRUE(frm->SaveBtn->isEnabled());

    // Reset: the robot's own colours, nothing laid on, nothing to keep.
    clickTool(frm->ResetKivoBtn);
    EXPECT_FALSE(frm->TextureApplied());
    EXPECT_FALSE(frm->ColoursChanged());
    EXPECT_FALSE(frm->ShellUnsaved());
    EXPECT_FALSE(frm->SaveBtn->isEnabled());
    EXPECT_FALSE(frm->ResetKivoBtn->isEnabled());
    EXPECT_FALSE(frm->ApplyBtn->isEnabled());
    shell = frm->MakeColorScheme();
    EXPECT_EQ(shell->BodyColor, ShellYellow);
    EXPECT_FALSE(shell->StripesTextured);
    EXPECT_TRUE(frm->ApplyTextureBtn->isEnabled()) << "the drawing is still there";
}

// A new colour counts as a shell to keep without any picture. The gallery is read back from the
// file, so the colour is checked after a full round of writing and loading.
TEST_F(DesignFrm, NewColoursAloneAreAShellToKeep)
{
    // No picture at all: only the body's colour changes.
    const int index = 17;
    ui::whenShown<TKVColorFrm>([index](TKVColorFrm *dialog) {
        ui::click(dialog->BodyBtn);
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->ColorMenu->isVisible(); }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog->ColorMenu));
        ui::click(dialog->ColorPalette, dialog->ColorPalette->SwatchRect(index).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->ColorMenu->isVisible(); }));
        ui::click(dialog->OKBtn);
    });
    clickTool(frm->KVColorBtn);
    ASSERT_TRUE(frm->ColoursChanged());
    EXPECT_FALSE(frm->TextureApplied());
    EXPECT_TRUE(frm->ResetKivoBtn->isEnabled());
    ASSERT_TRUE(frm->SaveBtn->isEnabled());
    clickTool(frm->SaveBtn);
    TKVGallery gallery;
    gallery.LoadFromFile(frm->UserGalleryFile());
    ASSERT_EQ(gallery.Count(), 1);
    EXPECT_EQ(kvToQColor(gallery.Items(0)->BodyColor), TKVColorPalette::StandardColors().at(index));
    EXPECT_FALSE(gallery.Items(0)->BodyTextured);
}

TEST_F(DesignFrm, ThePointerIsThePenOrTheTinOverTheDrawingAndPlainBesideIt)
{
    const QPoint inside = at(polar(40, 30));
    // Beside the drawing, in the margin the view leaves round it.
    QPoint outside = at(QPointF(-4, -4));
    // The corner above and to the left may lie outside the visible part of the view; then the
    // margin past the opposite corner serves instead.
    if (!view()->rect().contains(outside))
        outside = at(QPointF(ShellDrawingSize + 4, ShellDrawingSize + 4));
    ASSERT_TRUE(view()->rect().contains(outside));
    ui::moveTo(view(), inside);
    EXPECT_EQ(view()->cursor(), TShellDrawingView::PenCursor());
    ui::moveTo(view(), outside);
    // With WA_SetCursor off the widget has no pointer of its own and shows the one of its parent.
    EXPECT_FALSE(view()->testAttribute(Qt::WA_SetCursor)) << "the window's own pointer";

    ui::click(frm->sdFillBtn);
    ASSERT_TRUE(frm->sdFillBtn->isChecked());
    ui::moveTo(view(), inside);
    EXPECT_EQ(view()->cursor(), TShellDrawingView::FillCursor());
    // Without this check, one and the same pointer for both tools would pass.
    EXPECT_NE(view()->cursor(), TShellDrawingView::PenCursor());
    ui::moveTo(view(), outside);
    EXPECT_FALSE(view()->testAttribute(Qt::WA_SetCursor)) << "the window's own pointer";
}

// Taking in a picture adds no undo step of its own. The list still holds just the white start
// saved before the stroke, so one Ctrl+Z goes straight past the stroke.
TEST_F(DesignFrm, UndoAfterTheChildsOwnPictureSkipsThePictureItCovered)
{
    // Wider than it is high, so it does not fit the square drawing as it stands.
    QImage own(300, 200, QImage::Format_ARGB32);
    own.fill(QColor(0, 0, 255));
    const QString file = m_user.filePath(QStringLiteral("own.png"));
    ASSERT_TRUE(own.save(file));
    // Stands in for the file dialog, which a test could not operate.
    frm->ChoosePictureFile = [file]() { return file; };

    stroke(QPointF(30, 30), QPointF(200, 200)); // saved for undo: the white start
    ui::whenShown<TLoadPicFrm>([](TLoadPicFrm *dialog) {
        ui::click(dialog->CropBtn);
        ui::click(dialog->OKBtn);
    });
    clickTool(frm->AddPicBtn);
    EXPECT_EQ(frm->Drawing().Picture().pixel(128, 128), qRgb(0, 0, 255));
    EXPECT_TRUE(frm->DrawingUnsaved());
    EXPECT_TRUE(frm->TileBtn->isEnabled());
    EXPECT_TRUE(frm->ApplyTextureBtn->isEnabled());
    ui::key(view(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(frm->Drawing().HasContent()) << "back to white, not to the stroke under the picture";
}

TEST_F(DesignFrm, TheDrawingGoesIntoMyTexturesFromThePanel)
{
    stroke(QPointF(30, 30), QPointF(200, 200));
    ASSERT_TRUE(frm->DrawingUnsaved());
    QTabBar *tabs = frm->TexturePanel->Tabs->tabBar();
    // The tab for the user's own textures has to be in front before its button for adding the
    // drawing is checked and clicked.
    ui::click(tabs, tabs->tabRect(1).center());
    ASSERT_TRUE(frm->TexturePanel->MyTexturesActive());
    ASSERT_TRUE(frm->TexturePanel->tnAddFromPic->isEnabled());
    ui::click(frm->TexturePanel->ThumbToolbar->widgetForAction(frm->TexturePanel->tnAddFromPic));
    EXPECT_FALSE(frm->DrawingUnsaved());
    // The texture folder starts empty, so the first file gets the number 0.
    const QString png = m_user.filePath(QStringLiteral("texture/mykivo0.png"));
    ASSERT_TRUE(QFile::exists(png));
    // QImage's comparison also looks at the pixel format, and a loaded PNG may come in another
    // one, so it is converted first.
    EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_ARGB32), frm->Drawing().Picture());

    // A gallery picture taken as the drawing: saved for undo, nothing unsaved.
    stroke(QPointF(30, 200), QPointF(200, 30));
    ASSERT_TRUE(frm->DrawingUnsaved());
    const int undoBefore = frm->Drawing().UndoCount();
    ui::click(tabs, tabs->tabRect(0).center());
    TThumbGrid *grid = frm->TexturePanel->grid;
    QTest::mouseDClick(ui::windowOf(grid), Qt::LeftButton, Qt::NoModifier,
                       ui::inWindow(grid->viewport(), grid->CellRect(0).center()));
    // The picture from the gallery adds exactly one undo step. It already exists as a file, so the
    // drawing does not count as unsaved although it has changed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return frm->Drawing().UndoCount() == undoBefore + 1; }));
    EXPECT_FALSE(frm->DrawingUnsaved());
}

TEST_F(DesignFrm, ThePreviewShowsTheWholeRobotAndItsThumbnailIsSmall)
{
    // This format makes every pixel opaque, so a pixel can be compared with the background as a
    // whole number, alpha included.
    const QImage shot = frm->GLViewer->Snapshot().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(shot.isNull());
    const QRgb background = TShellPreviewScene::Background.rgb();
    int robotPixels = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            // A frame three pixels wide must show background only; any other colour there means
            // the robot reaches past the picture.
            const bool edge = x < 3 || y < 3 || x >= shot.width() - 3 || y >= shot.height() - 3;
            if (shot.pixel(x, y) != background) {
                ++robotPixels;
                ASSERT_FALSE(edge) << "the robot is cut off at " << x << "," << y;
            }
        }
    // For a shot of 310 by 310 this asks for more than 12012 pixels of robot.
    EXPECT_GT(robotPixels, shot.width() * shot.height() / 8) << "the robot is not lost in the distance";
    EXPECT_EQ(frm->MakeThumbnail().size(), QSize(64, 64));
}

TEST_F(DesignFrm, PatternWarpAndJacketWorkOnTheDrawingAndCanBeUndone)
{
    // The designer is modal itself: each tool's dialog goes over it and back.
    // A pattern of one new shape, stamped without its background.
    const QImage blank = frm->Drawing().Picture();
    ui::whenShown<TbzPatternFrm>([](TbzPatternFrm *d) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
        ui::click(d->NewBtn);
        ASSERT_GT(d->Pattern().Count(), 0);
        ASSERT_TRUE(d->PatternOnlyBtn->isEnabled());
        ui::click(d->PatternOnlyBtn);
        // Closes the dialog if stamping the pattern has left it open; otherwise the wait for the
        // designer below would run out.
        if (d->isVisible())
            d->reject();
    });
    clickTool(frm->bzPatternBtn);
    // Goes on only when the designer is the active modal window again, since the next toolbar
    // click would not reach it under another dialog.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return QApplication::activeModalWidget() == frm.get(); }, 5000));
    EXPECT_NE(frm->Drawing().Picture(), blank);
    EXPECT_TRUE(frm->DrawingUnsaved());
    EXPECT_TRUE(frm->WarpBtn->isEnabled());
    EXPECT_TRUE(frm->ApplyTextureBtn->isEnabled());
    // The generator is kept with its shape for the next use.
    ASSERT_TRUE(frm->PatternFrm());
    const TbzPatternFrm *kept = frm->PatternFrm();

    // A twirl dragged across the pattern's line bends it; undo gives the
    // pattern back as it was.
    const QImage patterned = frm->Drawing().Picture();
    ui::whenShown<TWarpFrm>([](TWarpFrm *d) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
        ui::click(d->ToolButtons[2], ui::onLabel(d->ToolButtons[2])); // "Twirl right"
        // Across the shape's outline near the drawing's left edge.
        ui::press(d->DstImg, QPoint(2, 128));
        // Nine moves from x = 6 to 38, four pixels apart, then the release at 40. The warp gets a
        // real drag and not one jump.
        for (int x = 6; x <= 40; x += 4)
            ui::moveTo(d->DstImg, QPoint(x, 128));
        ui::release(d->DstImg, QPoint(40, 128));
        ui::click(d->OkBtn);
    });
    clickTool(frm->WarpBtn);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return QApplication::activeModalWidget() == frm.get(); }, 5000));
    EXPECT_NE(frm->Drawing().Picture(), patterned);
    clickTool(frm->UndoBtn);
    EXPECT_EQ(frm->Drawing().Picture(), patterned);

    // The jacket prints the drawing and keeps the repeat the child chose.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("jacket.pdf"));
    // Stands in for the print dialog. It holds `pdf` by reference, so it may only be called while
    // this test is running; returning true means that the user agreed to print.
    frm->ChooseJacketPrinter = [&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    ui::whenShown<TKVJacketFrm>([](TKVJacketFrm *d) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
        EXPECT_EQ(d->Repeat(), 6);
        // The click gives the slider the focus, then Home takes it to its smallest value, 1.
        ui::click(d->RepeatTB);
        ui::key(d->RepeatTB, Qt::Key_Home);
        ui::click(d->btnPrint);
        ui::click(d->btnCancel);
    });
    clickTool(frm->PrintBtn);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return QApplication::activeModalWidget() == frm.get(); }, 10000));
    EXPECT_TRUE(QFile::exists(pdf));
    // The dialog was left with Cancel after printing, and the repeat is kept all the same.
    EXPECT_EQ(frm->JacketRepeat, 1);
    EXPECT_EQ(frm->PatternFrm(), kept);
}

TEST_F(DesignFrm, EveryToolbarButtonHasAKeyAndAMenuButtonsKeyOpensItsMenu)
{
    const QStringList missing = ui::unreachableToolbarCommands(frm.get());
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral("; ")).toStdString();
    // The key is written the way the platform writes it, so the expected text is built from the
    // key sequence and not spelt out.
    EXPECT_TRUE(frm->ApplyTextureBtn->toolTip().endsWith(
        QStringLiteral(" (") + QKeySequence(Qt::CTRL | Qt::Key_T).toString(QKeySequence::NativeText) + QLatin1Char(')')))
        << frm->ApplyTextureBtn->toolTip().toStdString();

    stroke(QPointF(30, 30), QPointF(200, 200));
    ui::key(view(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(frm->TextureApplied());
    ui::key(view(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(frm->TextureApplied());

    // The options button's key opens its menu; the arrows and Return pick.
    whenMenuShown([](QMenu *menu) {
        // Down marks the first item of the opened menu and Return picks it, so this relies on
        // ShowButtons standing first.
        ui::key(menu, Qt::Key_Down);
        ui::key(menu, Qt::Key_Return);
    });
    ui::key(view(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&]() { return !frm->ShowButtons->isChecked(); }));

    // The new picture's key: its menu's "White" clears the drawing.
    ASSERT_TRUE(frm->Drawing().HasContent());
    // The action is looked up by its object name, so renaming that object breaks this step.
    whenMenuShown([this](QMenu *menu) { ui::click(menu, menu->actionGeometry(frm->findChild<QAction *>(QStringLiteral("ClearBtn"))).center()); });
    ui::key(view(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&]() { return !frm->Drawing().HasContent(); }));
}
