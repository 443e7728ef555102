// The exit dialog: which rows show, which boxes are ticked, and what
// "Save and close" does.
#include "exitfrm.h"


#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>

#include "common/uievents.h"
#include "common/whenshown.h"

#include <gtest/gtest.h>

namespace {

// Runs the exit dialog directly, without the main window, and reads its public widgets and its
// result. The tests build a dialog on the shared folders, and those that need rows tell SetUp what
// is unsaved, then show the dialog and press its buttons. Where saving matters, the two save
// callbacks are replaced by lambdas that record calls or report a failure, so the checks cover the
// path from a ticked box through the callback to Choice(). The thumbnail helper is static and is
// tested without a dialog.
const TKVStartupFolders folders = TKVStartupFolders::BesideProgram(QStringLiteral(KIVO_SOURCE_DIR "/content/"));

// A new QImage of this kind has undefined pixels, so the fill is needed. Its green of 160 is what
// the thumbnail test looks for again inside the frame.
QImage picture(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(QColor(20, 160, 40));
    return image;
}

} // namespace

TEST(ExitFrm, OnlyTheDrawingUnsaved)
{
    TExitFrm dialog(nullptr, folders);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Exit program"));
    EXPECT_EQ(dialog.size(), QSize(540, 330));
    // The arguments are program, shell and drawing. A missing optional hides its row, and a row
    // that is the only one gets its box ticked beforehand.
    dialog.SetUp(false, std::nullopt, picture(256, 256));
    dialog.show();
    EXPECT_FALSE(dialog.FilePanel->isVisible());
    EXPECT_FALSE(dialog.ShellPanel->isVisible());
    EXPECT_TRUE(dialog.DrawingPanel->isVisible());
    EXPECT_FALSE(dialog.ChkSaveFile->isChecked());
    EXPECT_TRUE(dialog.ChkDrawing->isChecked());
    EXPECT_EQ(dialog.ChkDrawing->text(), QStringLiteral("Add this drawing to \"My textures gallery\"?"));
    EXPECT_TRUE(dialog.SaveCloseBtn->isEnabled());
    EXPECT_LE(dialog.DrawingPanel->y(), dialog.InfoPanel->height() + 4)
        << "hidden rows free their room";
    // Unticking the last ticked box leaves nothing to save, so the save button goes off.
    dialog.ChkDrawing->setChecked(false);
    EXPECT_FALSE(dialog.SaveCloseBtn->isEnabled());
    EXPECT_EQ(dialog.size(), QSize(540, 330));
}

TEST(ExitFrm, ShellAndDrawingUnsavedTickNothing)
{
    TExitFrm dialog(nullptr, folders);
    dialog.SetUp(false, picture(64, 64), picture(256, 256));
    dialog.show();
    EXPECT_TRUE(dialog.ShellPanel->isVisible());
    EXPECT_TRUE(dialog.DrawingPanel->isVisible());
    EXPECT_FALSE(dialog.ChkShell->isChecked());
    EXPECT_FALSE(dialog.ChkDrawing->isChecked());
    EXPECT_FALSE(dialog.SaveCloseBtn->isEnabled());
    dialog.ChkShell->setChecked(true);
    EXPECT_TRUE(dialog.SaveCloseBtn->isEnabled());
}

TEST(ExitFrm, ProgramAndShellUnsaved)
{
    TExitFrm dialog(nullptr, folders);
    // A null QImage differs from nullopt: the shell still counts as unsaved and its row shows,
    // only without a picture. With the program among the unsaved things, its box alone starts
    // ticked.
    dialog.SetUp(true, QImage(), std::nullopt);
    dialog.show();
    EXPECT_TRUE(dialog.FilePanel->isVisible());
    EXPECT_TRUE(dialog.ShellPanel->isVisible());
    EXPECT_FALSE(dialog.DrawingPanel->isVisible());
    EXPECT_TRUE(dialog.ChkSaveFile->isChecked());
    EXPECT_FALSE(dialog.ChkShell->isChecked());
    EXPECT_TRUE(dialog.SaveCloseBtn->isEnabled());
    EXPECT_FALSE(dialog.FilePicture->pixmap().isNull()) << "screen64.png";
    EXPECT_TRUE(dialog.ShellPicture->pixmap().isNull())
        << "a failed thumbnail leaves the picture empty";
}

TEST(ExitFrm, ButtonsResultsAndSaving)
{
    // A copy, so the folders shared by the other tests keep their own user folder.
    TKVStartupFolders withUser = folders;
    withUser.UserFolder = QStringLiteral("/tmp/kivo-user/");
    TExitFrm dialog(nullptr, withUser);
    EXPECT_EQ(dialog.UserGalleryFile(), QStringLiteral("/tmp/kivo-user/gallery/usergallery.ksg"));
    QString savedGallery;
    int drawingsAdded = 0;
    dialog.SaveShellToGallery = [&](const QString &file, QString *) {
        savedGallery = file;
        return true;
    };
    dialog.AddDrawingToMyPictures = [&](QString *) {
        ++drawingsAdded;
        return true;
    };
    dialog.SetUp(false, picture(64, 64), picture(100, 80));
    dialog.ChkDrawing->setChecked(true);
    dialog.show();
    dialog.SaveCloseBtn->click();
    EXPECT_EQ(dialog.Choice(), TExitChoice::SaveAndClose);
    EXPECT_TRUE(savedGallery.isEmpty()) << "the shell box was not ticked";
    EXPECT_EQ(drawingsAdded, 1);

    // SetUp is not called again, so the drawing's tick from the first round remains. This save
    // therefore runs both callbacks and the drawing count goes from 1 to 2.
    dialog.ChkShell->setChecked(true);
    dialog.show();
    dialog.SaveCloseBtn->click();
    EXPECT_EQ(savedGallery, QStringLiteral("/tmp/kivo-user/gallery/usergallery.ksg"));
    EXPECT_EQ(drawingsAdded, 2);

    dialog.show();
    dialog.CloseBtn->click();
    EXPECT_EQ(dialog.Choice(), TExitChoice::CloseWithoutSaving);
    dialog.show();
    dialog.CancelBtn->click();
    EXPECT_EQ(dialog.Choice(), TExitChoice::Cancel);
    EXPECT_EQ(drawingsAdded, 2);
}

TEST(ExitFrm, SpeakersAskForTheirSoundsAndButtonsShareTheWidth)
{
    TExitFrm dialog(nullptr, folders);
    // All three things are unsaved, so every row with a speaker is on show.
    dialog.SetUp(true, picture(64, 64), picture(64, 64));
    dialog.show();
    QStringList asked;
    QObject::connect(&dialog, &TExitFrm::playProgramSound,
                     [&](const QString &file) { asked << file; });
    // The click order, from the information row down to the drawing, must match the numbering of
    // the expected sounds 1 to 4.
    for (QToolButton *b : {dialog.InfoSpeakerBtn, dialog.FileSpeakerBtn, dialog.ShellSpeakerBtn,
                           dialog.DrawingSpeakerBtn})
        b->click();
    EXPECT_EQ(
        asked,
        QStringList({QStringLiteral("closedialog-1.mp3"), QStringLiteral("closedialog-2.mp3"),
                     QStringLiteral("closedialog-3.mp3"), QStringLiteral("closedialog-4.mp3")}));
    // Twelve pixels are set aside and the rest is split in three, rounding down: a parent 540 wide
    // would give 528 / 3 = 176.
    const int width = (dialog.SaveCloseBtn->parentWidget()->width() - 12) / 3;
    for (QPushButton *b : {dialog.SaveCloseBtn, dialog.CloseBtn, dialog.CancelBtn})
        EXPECT_EQ(b->width(), width);
}

TEST(ExitFrm, DrawingThumbnailIsFramed)
{
    // The 256-pixel square shrinks to 64, so the grey frame is tested at indexes 0 and 63, corners
    // and edges alike.
    const QImage small = TExitFrm::DrawingThumbnail(picture(256, 256));
    ASSERT_EQ(small.size(), QSize(64, 64));
    for (QPoint p : {QPoint(0, 0), QPoint(63, 0), QPoint(0, 63), QPoint(63, 63), QPoint(30, 0),
                     QPoint(63, 30)})
        EXPECT_EQ(small.pixel(p), qRgb(127, 127, 127)) << p.x() << "," << p.y();
    // The centre must keep the source colour, with green from 158 to 162 allowed for scaling.
    const QColor inside = small.pixelColor(32, 32);
    EXPECT_NEAR(inside.green(), 160, 2);
    EXPECT_TRUE(TExitFrm::DrawingThumbnail(QImage()).isNull());
}

TEST(ExitFrm, AFailedSaveIsShownAndTheDialogStaysOpen)
{
    TExitFrm dialog(nullptr, folders);
    int drawingsAdded = 0;
    dialog.SaveShellToGallery = [](const QString &, QString *error) {
        *error = QStringLiteral("disk full");
        return false;
    };
    dialog.AddDrawingToMyPictures = [&](QString *) {
        ++drawingsAdded;
        return true;
    };
    dialog.SetUp(false, picture(64, 64), picture(64, 64));
    dialog.ChkShell->setChecked(true);
    dialog.ChkDrawing->setChecked(true);
    // open() returns at once, unlike exec(), so the test itself can go on to press the button.
    dialog.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QString shown;
    // Set up before the click, so that a message box which blocks until answered is still read and
    // accepted.
    ui::whenShown<QMessageBox>([&](QMessageBox *box) {
        shown = box->text();
        box->accept();
    });
    ui::click(dialog.SaveCloseBtn);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }));
    EXPECT_TRUE(shown.contains(QStringLiteral("disk full")));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(drawingsAdded, 0) << "nothing more is tried once a save failed";
    // The failed save does not leave SaveAndClose behind: a caller asking now reads Cancel.
    EXPECT_EQ(dialog.Choice(), TExitChoice::Cancel);
}
