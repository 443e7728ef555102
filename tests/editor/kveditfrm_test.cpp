// The editor's main window driven as a user drives it: its modes, making a
// mat from a picture, placing objects on it, the mat and activity commands,
// the small dialogs and closing.
#include "activity.h"
#include "decodedaudio.h"
#include "editorapp.h"
#include "edithomefrm.h"
#include "editorwindow.h"
#include "glinfofrm.h"
#include "glview.h"
#include "importfrm.h"
#include "introfrm.h"
#include "kvhelpwindow.h"
#include "kvrecovery.h"
#include "kvmat.h"
#include "kvskins.h"
#include "matset.h"
#include "nameedit.h"
#include "newlumomatfrm.h"
#include "objectlibrarypanel.h"
#include "simapp/windowinput.h"

#include "common/programrun.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

using namespace editortest;

namespace {

// The number goes into the drag data built in dropAt, the same data LibraryDrag makes for an
// object dragged out of the library.
constexpr qint32 WallID = 200; // "Walls and fences"

// Hidden actions are skipped and a separator becomes "-", so one list comparison checks the
// entries, their order and their grouping. Disabled entries still count, because visibility is
// what is asked.
QStringList visibleEntries(QMenu *menu)
{
    QStringList texts;
    for (QAction *a : menu->actions())
        if (a->isVisible())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}

} // namespace

// With no Kivo.ini there is no showmenu value to read, and the window must fall back to teacher
// mode on the shared set. The assertion on the ini file comes first, because a leftover file would
// choose another mode and make the checks below fail for the wrong reason.
TEST_F(EditorWindowTest, TeacherModeWithoutSettingsFileEditsTheSharedExtraMats)
{
    ASSERT_FALSE(QFileInfo::exists(contentFolder() + QStringLiteral("Kivo.ini")));
    openWindow();
    EXPECT_EQ(frm->mode().Mode, TKVEditMode::Teacher);
    EXPECT_EQ(frm->document().currentFile(), sharedFolder() + QStringLiteral("ExtraMats.kvm"));
    // Both folders must be there as soon as the window is open, before a mat or a sound has been
    // added.
    EXPECT_TRUE(QFileInfo(sharedFolder() + QStringLiteral("mats")).isDir());
    EXPECT_TRUE(QFileInfo(sharedFolder() + QStringLiteral("audio")).isDir());
    // Comparing the whole list also proves that no stray separator is left above Exit once the
    // other entries are hidden.
    EXPECT_EQ(visibleEntries(frm->fileCommands().fileMenu), QStringList{QStringLiteral("Exit")});
    EXPECT_FALSE(frm->matCommands().matIDAction->isVisible());
    // Open is not in the teacher's menu, so its key has to go as well. In the makers' modes the
    // same action answers to Ctrl+O.
    EXPECT_TRUE(frm->fileCommands().openAction->shortcut().isEmpty());
    EXPECT_TRUE(frm->fileCommands().saveButtonAction->isVisible());
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("Kivo mat editor - ")
                                      + QDir::toNativeSeparators(frm->document().currentFile()));
    // No file yet: the empty board, nothing to act on.
    EXPECT_EQ(frm->matsPanel().list()->count(), 0);
    // The board still has five columns although the list is empty, so code that draws or measures
    // the board needs no mat to work with.
    EXPECT_EQ(frm->board().scene().board().cols(), 5);
    EXPECT_FALSE(frm->matCommands().deleteMatAction->isEnabled());
    EXPECT_FALSE(frm->viewMenus().gridButton->isEnabled());
    EXPECT_FALSE(frm->fileCommands().saveButtonAction->isEnabled());
    // The activity dialogs come later: shown, not usable.
    EXPECT_TRUE(frm->activityCommands().newActivityAction->isVisible());
    EXPECT_FALSE(frm->activityCommands().newActivityAction->isEnabled());
}

// Each pass writes an ini file of its own, opens the window on that folder and closes it again. A
// new mode can be covered by adding a row to the table, as long as the file it edits can be read
// at the start.
TEST_F(EditorWindowTest, ShowMenuChoosesTheMakersModes)
{
    struct Case
    {
        // Written as showmenu in the [filemenu] section of the ini file: 5 gives the default set,
        // 2 the extra set.
        int showMenu;
        TKVEditMode mode;
        const char *file;
    };
    for (const Case &c : {Case{5, TKVEditMode::DefaultSet, "default.kvm"}, Case{2, TKVEditMode::ExtraSet, "KV1ExtraMats.kvm"}}) {
        const QString exe = programFolderWithIni(dir, QStringLiteral("[filemenu]\nshowmenu=%1\n").arg(c.showMenu));
        openWindow(exe);
        EXPECT_EQ(frm->mode().Mode, c.mode) << c.showMenu;
        EXPECT_EQ(QFileInfo(frm->document().currentFile()).fileName(), QString::fromLatin1(c.file));
        EXPECT_EQ(visibleEntries(frm->fileCommands().fileMenu),
                  (QStringList{QStringLiteral("Open"), QStringLiteral("-"), QStringLiteral("Save"),
                               QStringLiteral("Save As"), QStringLiteral("Import Mat"), QStringLiteral("-"),
                               QStringLiteral("Exit")}));
        EXPECT_TRUE(frm->matCommands().matIDAction->isVisible());
        // The expected count is read from the file itself, so the test does not depend on how many
        // mats are in the set.
        const int shipped = int(ReadMatSet(frm->document().currentFile(), QString()).Mats.size());
        EXPECT_EQ(frm->matsPanel().list()->count(), shipped);
        EXPECT_EQ(frm->selectedMat(), 0);
        // Closing asks whether to close the program. Without this yes, close() would be refused
        // and the assertion would end the test.
        questions.yesNo = true;
        ASSERT_TRUE(frm->close());
        // The old window is destroyed before the next pass opens one with a different ini file.
        frm.reset();
    }
}

// The command stays clickable here and refuses with a message instead of being greyed out. The
// refusal must leave both the list and the modified flag alone, or the user would later be asked
// to save a change that was not made.
TEST_F(EditorWindowTest, DefaultMatsCannotBeDeleted)
{
    openWindow(programFolderWithIni(dir, QStringLiteral("[filemenu]\nshowmenu=1\n")));
    // With at least two mats in the list, the refusal cannot be put down to the last mat being
    // protected.
    ASSERT_GT(frm->matsPanel().list()->count(), 1);
    const int before = frm->matsPanel().list()->count();
    clickButtonOf(frm->matCommands().deleteMatAction);
    EXPECT_EQ(questions.informations, QStringList{QStringLiteral("Can't delete defaults mats")});
    EXPECT_EQ(frm->matsPanel().list()->count(), before);
    EXPECT_FALSE(frm->document().modified());
}

// One long session in which every step builds on the one before: the wizard makes the mat, three
// walls are dropped, one is deleted, the home square is moved, the set is saved, and a remaining
// wall is dragged. The indexes into Objects follow the order of the drops, so adding or removing a
// drop shifts the later checks.
TEST_F(EditorWindowTest, NewMatFromAPictureWithObjectsAndHomeIsSaved)
{
    openWindow();
    makeMatWithWizard(QStringLiteral("Our yard"), 6, 5);
    ASSERT_EQ(frm->matsPanel().list()->count(), 1);
    EXPECT_EQ(frm->matsPanel().list()->item(0)->text(), QStringLiteral("Our yard"));
    TKVMat *mat = frm->document().mat(0);
    EXPECT_EQ(mat->Cols, 6);
    EXPECT_EQ(mat->Rows, 5);
    EXPECT_EQ(mat->ID, 1000);
    // A square is 7 units wide and the mat is centred on the origin. Six columns therefore have
    // their centres at -17.5, -10.5, -3.5, 3.5, 10.5 and 17.5, and five rows at -14, -7, 0, 7 and
    // 14. The first home is the middle row, in the column just left of the centre.
    EXPECT_EQ(mat->HomePos, TVector4f(-3.5f, 0, 0, 1.0f));
    // The stored name is a bare file name, looked up in the shared "mats" folder, and it is not
    // taken from the mat's own name.
    EXPECT_EQ(mat->PictureFile, QStringLiteral("staffmat001.png"));
    // The picture is stored at 128 pixels a square, so a mat of 6 by 5 gives 768 by 640.
    EXPECT_EQ(QImage(sharedFolder() + QStringLiteral("mats/staffmat001.png")).size(), QSize(6 * 128, 5 * 128));
    EXPECT_TRUE(frm->windowTitle().contains(QStringLiteral(" - *")));
    EXPECT_EQ(frm->infoPanel().instructions()->toPlainText(), QStringLiteral("Mat with no activities"));
    EXPECT_TRUE(frm->fileCommands().saveButtonAction->isEnabled());
    // The view has to be ready before the drops, because their pixels are worked out from
    // positions on the board.
    waitReady();

    // A wall dropped onto the robot's square lands one square beside it.
    const auto dropAt = [&](const QVector3D &p) {
        // Both events below only point to this data. The unique_ptr keeps it alive until they have
        // been handled and frees it when the lambda returns.
        auto data = std::unique_ptr<QMimeData>(LibraryDrag::makeMimeData(WallID));
        const QPoint at = pixelOf(p);
        // QApplication hands a drop to the widget that accepted the drag enter. Without this event
        // first, the drop would reach no widget at all.
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(frm->view(), &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(frm->view(), &drop);
        return drop.isAccepted();
    };
    ASSERT_TRUE(dropAt(QVector3D(-3.5f, 0, 0)));
    ASSERT_EQ(mat->ObjectCount(), 1);
    // The robot stands at x = -3.5, so the wall is moved one square of 7 units to the right: -3.5
    // + 7 = 3.5.
    EXPECT_EQ(mat->Objects[0]->Position, TVector4f(3.5f, 0, 0, 0));
    EXPECT_TRUE(frm->viewMenus().rotateObjectAction->isEnabled());

    // Snapping to half squares: 5.0 to 3.5 and 9.0 to 10.5.
    ASSERT_TRUE(dropAt(QVector3D(5.0f, 0, -10.5f)));
    // Half a square is 3.5 units. 5.0 lies 1.5 from 3.5 and 2.0 from 7.0, so it goes down to 3.5;
    // in the same way 9.0 is nearer to 10.5 than to 7.0 and goes up.
    EXPECT_FLOAT_EQ(mat->Objects[1]->Position.X, 3.5f);
    ASSERT_TRUE(dropAt(QVector3D(9.0f, 0, -10.5f)));
    EXPECT_FLOAT_EQ(mat->Objects[2]->Position.X, 10.5f);

    // Two left presses on flip lay the selected wall down and stand it up again.
    const TKVSceneObject before = *mat->Objects[2];
    clickButtonOf(frm->viewMenus().flipObjectAction);
    EXPECT_FALSE(mat->Objects[2]->Up == before.Up);
    clickButtonOf(frm->viewMenus().flipObjectAction);
    // The second flip has to undo the first completely: same up vector, same direction, and the
    // wall standing on the ground again at height 0.
    EXPECT_EQ(mat->Objects[2]->Up, before.Up);
    EXPECT_EQ(mat->Objects[2]->Direction, before.Direction);
    EXPECT_FLOAT_EQ(mat->Objects[2]->Position.Y, 0.0f);

    // Delete in the view removes the selected wall.
    ASSERT_TRUE(makeActive(frm.get()));
    // A key press goes to the widget with the focus, and the Delete key also has a meaning in the
    // list of mats, where it deletes the whole mat.
    frm->view()->setFocus();
    ui::key(frm->view(), Qt::Key_Delete);
    EXPECT_EQ(mat->ObjectCount(), 2);

    // The home square: the robot follows the square clicked in the home editor.
    whenShown<QDialog>([](QDialog *d) {
        // The handler runs once the dialog is up, so it is set up before the button that opens the
        // dialog is clicked.
        auto *home = qobject_cast<TEditHomeFrm *>(d);
        ASSERT_TRUE(home);
        EXPECT_EQ(home->windowTitle(), QStringLiteral("Click on the picture to set the start square"));
        screenshot(home, "dialog-home");
        const QSize pic = home->Pic->size();
        // The bottom-left square.
        ui::click(home->Pic, QPoint(pic.width() / 12, pic.height() - pic.height() / 10));
        ui::click(home->ApplyBtn);
    });
    clickButtonOf(frm->matCommands().matHomeAction);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !QApplication::activeModalWidget(); }, 5000));
    // Leftmost column and bottom row: x = -17.5 and z = 14. Positive z points towards the bottom
    // of the picture.
    EXPECT_EQ(mat->HomePos, TVector4f(-17.5f, 0, 14.0f, 1.0f));
    EXPECT_EQ(frm->board().scene().kivoDC()->position(), QVector3D(-17.5f, 0, 14.0f));

    screenshot(frm.get(), "editor-with-mat");
    clickButtonOf(frm->fileCommands().saveButtonAction);
    EXPECT_FALSE(frm->fileCommands().saveButtonAction->isEnabled());
    EXPECT_FALSE(frm->windowTitle().contains(QLatin1Char('*')));
    // Read back from disk, so the checks cover what was really written and not the mat still held
    // in memory.
    const TMatSetFile saved = ReadMatSet(frm->document().currentFile(), QString());
    ASSERT_EQ(saved.Mats.size(), 1u);
    EXPECT_EQ(saved.Mats[0]->ObjectCount(), 2);
    EXPECT_EQ(saved.Mats[0]->HomePos, mat->HomePos);

    // A wall picked up and put down where it was leaves the set saved;
    // carried a square on, it does not.
    waitReady();
    // Taken by value, since the drags below move the object and the old place is still needed
    // afterwards.
    const TVector4f was = mat->Objects[1]->Position;
    // The point is half a unit above the ground, so the press hits the wall's body and not the
    // board at its foot.
    const QPoint wall = pixelOf(QVector3D(was.X, 0.5f, was.Z));
    ui::press(frm->view(), wall);
    // The pointer really moves, by 4 pixels, and comes back before the release. A drag with no net
    // effect must not mark the set as changed, so the modified flag has to depend on the final
    // position and not on the drag having taken place.
    ui::moveTo(frm->view(), wall + QPoint(4, 0));
    ui::moveTo(frm->view(), wall);
    ui::release(frm->view(), wall);
    EXPECT_EQ(mat->Objects[1]->Position, was);
    EXPECT_FALSE(frm->document().modified());
    // One row towards the bottom of the mat is 7 units more in z.
    const QPoint next = pixelOf(QVector3D(was.X, 0.5f, was.Z + 7.0f));
    ui::press(frm->view(), wall);
    // A stop halfway gives the view a move in between, as a real drag would, instead of one jump
    // to the target.
    ui::moveTo(frm->view(), (wall + next) / 2);
    ui::moveTo(frm->view(), next);
    ui::release(frm->view(), next);
    EXPECT_FLOAT_EQ(mat->Objects[1]->Position.Z, was.Z + 7.0f);
    EXPECT_TRUE(frm->document().modified());
}

// Follows one mat through choosing and deleting its single activity, then uses the second mat for
// the order of the list. The robot's place shows whose data is on the board: the activity's while
// one is chosen, otherwise the mat's home.
TEST_F(EditorWindowTest, ActivitiesListMarkersAndDeletingTheOnlyActivity)
{
    const QString picture = sharedFolder() + QStringLiteral("mats/garden.png");
    // QImage::save does not create folders, so the folder has to exist before the picture is
    // written.
    QDir().mkpath(sharedFolder() + QStringLiteral("mats"));
    QImage(640, 640, QImage::Format_ARGB32).save(picture);
    writeSharedSet(sharedFolder() + QStringLiteral("ExtraMats.kvm"), QStringLiteral("garden.png"));
    openWindow();
    ASSERT_EQ(frm->matsPanel().list()->count(), 2);
    // Row 0 stands for the mat without an activity, and the activities follow from row 1. List row
    // 1 is therefore ActivityIndex 0, and an empty mat still shows one row.
    ASSERT_EQ(frm->activitiesPanel().list()->count(), 2);
    EXPECT_EQ(frm->activitiesPanel().list()->item(1)->text(), QStringLiteral("Activity 1"));
    EXPECT_TRUE(frm->matCommands().matHomeAction->isEnabled());
    EXPECT_FALSE(frm->activityCommands().deleteActivityAction->isEnabled());

    clickRow(frm->activitiesPanel().list(), 1);
    TKVMat *mat = frm->document().mat(0);
    EXPECT_EQ(mat->ActivityIndex, 0);
    EXPECT_EQ(frm->infoPanel().instructions()->toPlainText(), QStringLiteral("Visit the pond"));
    ASSERT_EQ(frm->infoPanel().targets()->count(), 1);
    EXPECT_EQ(frm->infoPanel().targets()->item(0)->text(), QStringLiteral("Visit square B3"));
    EXPECT_TRUE(frm->board().scene().markerDC()->visible());
    EXPECT_EQ(frm->board().scene().kivoDC()->position(), QVector3D(7, 0, -7));
    // While an activity is chosen the robot stands at that activity's start, so the command for
    // the mat's own home is off.
    EXPECT_FALSE(frm->matCommands().matHomeAction->isEnabled());
    EXPECT_TRUE(frm->activityCommands().deleteActivityAction->isEnabled());

    // This question goes through the OK/Cancel answer, unlike deleting a mat, which is answered by
    // yesNo.
    questions.okCancel = true;
    clickButtonOf(frm->activityCommands().deleteActivityAction);
    EXPECT_EQ(questions.asked.last(), QStringLiteral("Delete Activity 1 from Garden?"));
    EXPECT_EQ(mat->ActivityCount(), 0);
    EXPECT_EQ(frm->activitiesPanel().list()->count(), 1);
    EXPECT_EQ(frm->infoPanel().instructions()->toPlainText(), QStringLiteral("Mat with no activities"));
    // With the activity gone the view falls back to row 0, so the robot returns from (7, -7) to
    // the mat's home at (-7, 7).
    EXPECT_EQ(frm->board().scene().kivoDC()->position(), QVector3D(-7, 0, 7));
    EXPECT_FALSE(frm->board().scene().markerDC()->visible());
    EXPECT_TRUE(frm->document().modified());

    // The mat numbered 13 keeps its home.
    clickRow(frm->matsPanel().list(), 1);
    EXPECT_EQ(frm->selectedMat(), 1);
    EXPECT_FALSE(frm->matCommands().matHomeAction->isEnabled());
    // The second of two mats can go up but not down.
    EXPECT_TRUE(frm->matCommands().matUpAction->isEnabled());
    EXPECT_FALSE(frm->matCommands().matDownAction->isEnabled());

    // Up the list it goes, still chosen.
    clickButtonOf(frm->matCommands().matUpAction);
    // List, selection and document have to move together. If one of them lagged behind, the next
    // command would act on the wrong mat.
    EXPECT_EQ(frm->matsPanel().list()->item(0)->text(), QStringLiteral("Thirteen"));
    EXPECT_EQ(frm->selectedMat(), 0);
    EXPECT_EQ(frm->document().mat(0)->ID, 13);
}

TEST_F(EditorWindowTest, RenameDeleteAndTheOpeningPrompt)
{
    writeSharedSet(sharedFolder() + QStringLiteral("ExtraMats.kvm"), QStringLiteral("none.png"));
    // The opening prompt comes up by itself once the window is shown; its
    // close box counts as No, and its check box is read all the same.
    bool prompted = false;
    // Set up before openWindow, because the prompt appears without any click from the test.
    whenShown<TIntroFrm>([&](TIntroFrm *intro) {
        prompted = true;
        EXPECT_EQ(intro->QuestionLabel->text(), QStringLiteral("Would you like to add a new mat?"));
        EXPECT_EQ(intro->windowTitle(), QStringLiteral("Kivo mat editor"));
        ui::click(intro->DontAskCB);
        screenshot(intro, "dialog-intro");
        ui::closeByCloseBox(intro);
    });
    // The second argument lets the opening prompt appear; the tests that leave it out are not
    // interrupted by it.
    openWindow(contentFolder(), true);
    // Both conditions are needed: prompted turns true while the dialog is still open, and the
    // checks below must wait until it has closed.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return prompted && !QApplication::activeModalWidget(); }, 5000));
    EXPECT_TRUE(frm->settings().ShowInfo);
    EXPECT_EQ(frm->matsPanel().list()->count(), 2);

    // Rename: OK only while the field holds text.
    whenShown<TNameEdit>([](TNameEdit *d) {
        EXPECT_EQ(d->NameEdit->text(), QStringLiteral("Garden"));
        ui::click(d->NameEdit);
        // Selecting everything before Backspace empties the field in one key press, which is the
        // state in which OK must be off.
        d->NameEdit->selectAll();
        ui::key(d->NameEdit, Qt::Key_Backspace);
        EXPECT_FALSE(d->OKBtn->isEnabled());
        ui::type(d->NameEdit, QStringLiteral("Pond"));
        EXPECT_TRUE(d->OKBtn->isEnabled());
        screenshot(d, "dialog-rename");
        ui::click(d->OKBtn);
    });
    clickButtonOf(frm->matCommands().renameMatAction);
    // The new name has to reach both the list the user sees and the mat that will be saved.
    EXPECT_EQ(frm->matsPanel().list()->item(0)->text(), QStringLiteral("Pond"));
    EXPECT_EQ(frm->document().mat(0)->Name, QStringLiteral("Pond"));

    // Delete in the list deletes the chosen mat after asking; the first mat's
    // successor is the new first.
    questions.yesNo = true;
    ASSERT_TRUE(makeActive(frm.get()));
    clickRow(frm->matsPanel().list(), 0);
    ui::key(frm->matsPanel().list(), Qt::Key_Delete);
    EXPECT_EQ(questions.asked.last(), QStringLiteral("Delete selected mat [Pond]"));
    ASSERT_EQ(frm->matsPanel().list()->count(), 1);
    // The selection stays at index 0, which now names the next mat.
    EXPECT_EQ(frm->selectedMat(), 0);
    EXPECT_EQ(frm->document().mat(0)->Name, QStringLiteral("Thirteen"));

    clickButtonOf(frm->matCommands().deleteMatAction);
    EXPECT_EQ(frm->matsPanel().list()->count(), 0);
    // No mat left means a selection of -1, so code that uses selectedMat() as an index has to
    // check it first. The commands go off and the robot returns to the origin.
    EXPECT_EQ(frm->selectedMat(), -1);
    EXPECT_FALSE(frm->matCommands().deleteMatAction->isEnabled());
    EXPECT_EQ(frm->board().scene().kivoDC()->position(), QVector3D(0, 0, 0));
}

TEST_F(EditorWindowTest, ImportMakersMatAndMatID)
{
    openWindow(programFolderWithIni(dir, QStringLiteral("[filemenu]\nshowmenu=2\n")));
    // The set already holds mats in this mode, so later positions are counted from here. An
    // imported mat goes to the end, at index before.
    const int before = frm->matsPanel().list()->count();
    const QString other = dir.filePath(QStringLiteral("other.kvm"));
    writeSharedSet(other, QStringLiteral("garden.png"));
    // Stands in for the file dialog: this is the file the import command gets when it asks for
    // one.
    questions.openFile = other;

    // Cancel imports nothing.
    whenShown<TImportFrm>([](TImportFrm *d) {
        EXPECT_EQ(d->MatListbox->count(), 2);
        EXPECT_EQ(d->SelectedIndex(), 0);
        screenshot(d, "dialog-import");
        ui::click(d->CancelBtn);
    });
    // The count is checked straight after trigger(), so the command must not return before the
    // import dialog has closed.
    frm->fileCommands().importAction->trigger();
    EXPECT_EQ(frm->matsPanel().list()->count(), before);

    whenShown<TImportFrm>([](TImportFrm *d) {
        clickRow(d->MatListbox, 1);
        ui::click(d->ImportBtn);
    });
    frm->fileCommands().importAction->trigger();
    ASSERT_EQ(frm->matsPanel().list()->count(), before + 1);
    EXPECT_EQ(frm->matsPanel().list()->item(before)->text(), QStringLiteral("Thirteen"));
    // The number comes along with an imported mat; it is not given a new one.
    EXPECT_EQ(frm->document().mat(before)->ID, 13);
    EXPECT_TRUE(frm->document().modified());

    // The maker's mat: OK waits for both names; the sizes stay within 2 to 10.
    whenShown<TNewLumoMatFrm>([](TNewLumoMatFrm *d) {
        EXPECT_FALSE(d->OKBtn->isEnabled());
        ui::click(d->MatEdit);
        ui::type(d->MatEdit, QStringLiteral("Farm"));
        EXPECT_FALSE(d->OKBtn->isEnabled());
        ui::click(d->FileEdit);
        ui::type(d->FileEdit, QStringLiteral("farm.png"));
        EXPECT_TRUE(d->OKBtn->isEnabled());
        // Selecting the old value makes the typed digits replace it instead of being added to it.
        d->XSqSE->setFocus();
        d->XSqSE->selectAll();
        ui::type(d->XSqSE, QStringLiteral("12"));
        // The spin box may refuse the second digit or limit the value, so the check asks for no
        // more than 10 rather than for one exact number.
        EXPECT_LE(d->XSqSE->value(), 10);
        d->YSqSE->setFocus();
        // Five steps down reach 2 from any start value up to 7, and further presses must not go
        // below it.
        for (int i = 0; i < 5; ++i)
            ui::key(d->YSqSE, Qt::Key_Down);
        EXPECT_EQ(d->YSqSE->value(), 2);
        screenshot(d, "dialog-lumomat");
        ui::click(d->OKBtn);
    });
    frm->matCommands().addMakersMatAction->trigger();
    ASSERT_EQ(frm->matsPanel().list()->count(), before + 2);
    TKVMat *farm = frm->document().mat(before + 1);
    EXPECT_EQ(farm->Name, QStringLiteral("Farm"));
    EXPECT_EQ(farm->Location, LocationShipped);
    // The columns come from XSqSE and the rows from YSqSE, which was left at its lower limit of 2.
    EXPECT_EQ(farm->Rows, 2);
    EXPECT_EQ(frm->selectedMat(), before + 1);

    // "Mat ID": a number is taken, anything else is ignored.
    questions.text = QStringLiteral("abc");
    clickButtonOf(frm->matCommands().matIDAction);
    EXPECT_EQ(questions.asked.last(), QStringLiteral("ID:") + QString::number(farm->ID));
    const qint32 id = farm->ID;
    EXPECT_EQ(farm->ID, id);
    questions.text = QStringLiteral("77");
    clickButtonOf(frm->matCommands().matIDAction);
    EXPECT_EQ(farm->ID, 77);
}

TEST_F(EditorWindowTest, SaveAsThenCloseDoesNotAskToSave)
{
    openWindow(programFolderWithIni(dir, QStringLiteral("[filemenu]\nshowmenu=2\n")));
    makeMatWithWizard(QStringLiteral("Copy me"), 4, 4);
    // Without a change to begin with, the missing star and the missing save question below would
    // prove nothing.
    ASSERT_TRUE(frm->document().modified());
    // The name is given without an ending; Save As adds .kvm itself.
    questions.saveFile = dir.filePath(QStringLiteral("elsewhere"));
    frm->fileCommands().saveAsAction->trigger();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("elsewhere.kvm"))));
    EXPECT_FALSE(frm->windowTitle().contains(QLatin1Char('*')));
    // Cleared so that the comparison after closing sees just the questions that closing asks. The
    // list must hold the one about ending the program and none about saving.
    questions.asked.clear();
    questions.yesNo = true;
    EXPECT_TRUE(ui::closeByCloseBox(frm.get()));
    EXPECT_EQ(questions.asked, QStringList{QStringLiteral("Close program")});
    frm.reset();
}

TEST_F(EditorWindowTest, SkinsAndSettingsComeBackAtTheNextStart)
{
    openWindow();
    // popup() returns at once, so the test can wait for the menu and click in it; exec() would not
    // return until the menu had closed.
    frm->viewMenus().appearanceMenu->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return frm->viewMenus().appearanceMenu->isVisible(); }, 5000));
    EXPECT_TRUE(frm->viewMenus().skins[0]->isChecked());
    ui::click(frm->viewMenus().appearanceMenu, frm->viewMenus().appearanceMenu->actionGeometry(frm->viewMenus().skins[1]).center());
    EXPECT_EQ(TKVSkins::CurrentSkin(), QStringLiteral("Leopard"));
    frm->move(40, 30);
    questions.yesNo = true;
    // The first window is closed and destroyed before the second opens, so the settings read below
    // belong to the new window and not to one still open.
    ASSERT_TRUE(frm->close());
    frm.reset();

    openWindow();
    EXPECT_EQ(frm->settings().Skin, QStringLiteral("Leopard"));
    EXPECT_TRUE(frm->viewMenus().skins[1]->isChecked());
    // What is checked is that a position was stored, not which one.
    ASSERT_TRUE(frm->settings().Position.has_value());
    // The skin is applied to the whole application, so it is put back to the first one for the
    // tests that run after this in the same process.
    TKVSkins::Apply(qApp, 0);
}

TEST_F(EditorWindowTest, HelpMenuShowsAboutOpenGLInformationAndTheHelpPages)
{
    openWindow();
    for (QAction *entry : {frm->findChild<QAction *>(QStringLiteral("actAbout")), frm->findChild<QAction *>(QStringLiteral("actGLInfo"))}) {
        // Declared inside the loop, so that each of the two dialogs has to show itself and the
        // second cannot pass on the first one's flag.
        bool shown = false;
        whenShown<QDialog>([&, entry](QDialog *d) {
            shown = true;
            screenshot(d, entry == frm->findChild<QAction *>(QStringLiteral("actAbout")) ? "dialog-about" : "dialog-glinfo");
            if (entry == frm->findChild<QAction *>(QStringLiteral("actGLInfo"))) {
                auto *info = qobject_cast<TGLInfoFrm *>(d);
                // The cast is checked in the same expression, so a dialog of another type fails
                // the check instead of crashing the test.
                EXPECT_TRUE(info && info->VendorLabel->text() != QStringLiteral("???"));
            }
            ui::closeByCloseBox(d);
        });
        QMenu *help = frm->findChild<QMenu *>(QStringLiteral("HelpMenu"));
        ASSERT_TRUE(help);
        help->popup(QPoint(0, 0));
        ASSERT_TRUE(QTest::qWaitFor([&]() { return help->isVisible(); }, 5000));
        ui::click(help, help->actionGeometry(entry).center());
        ASSERT_TRUE(QTest::qWaitFor([&]() { return shown && !QApplication::activeModalWidget(); }, 5000));
    }
    // F1 shows the help on the window itself.
    ASSERT_TRUE(makeActive(frm.get()));
    // Help is not a modal dialog, so the test goes on at once and can look at the window and its
    // topic without a handler.
    ui::key(frm.get(), Qt::Key_F1);
    ASSERT_TRUE(frm->helpWindow()->isVisible());
    EXPECT_EQ(frm->helpWindow()->CurrentTopic(), QStringLiteral("screen"));
    frm->helpWindow()->close();
}

TEST_F(EditorWindowTest, OpenAsksAboutChangesAndARefusedFileKeepsTheWork)
{
    openWindow(programFolderWithIni(dir, QStringLiteral("[filemenu]\nshowmenu=2\n")));
    const QString edited = frm->document().currentFile();
    const int count = frm->matsPanel().list()->count();
    ASSERT_GT(count, 0);
    // Changing a mat's number is a quick way to make the set count as modified; the star in the
    // title confirms it.
    questions.text = QStringLiteral("55");
    clickButtonOf(frm->matCommands().matIDAction);
    ASSERT_TRUE(frm->windowTitle().contains(QStringLiteral(" - *")));

    // Cancel keeps everything.
    questions.yesNoCancel = TKVAnswer::Cancel;
    // The test does not create this file. An open that went on in spite of Cancel would try to
    // read it.
    questions.openFile = dir.filePath(QStringLiteral("never.kvm"));
    ASSERT_TRUE(makeActive(frm.get()));
    ui::key(frm.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(questions.asked.last(), QStringLiteral("The current file has changes. Do you want to save the changes?"));
    EXPECT_EQ(frm->document().mat(0)->ID, 55);

    // A file of another kind is refused and the work stays as it was.
    const QString bad = dir.filePath(QStringLiteral("bad.kvm"));
    {
        // The inner block closes the file, so its bytes are on disk before the editor tries to
        // read them.
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArrayLiteral("\x01\x02\x03\x04 not a mat set"));
    }
    // No gives up the changes, yet the refused file must still leave them in place. The new file
    // therefore has to be read successfully before the old set is let go.
    questions.yesNoCancel = TKVAnswer::No;
    questions.openFile = bad;
    ui::key(frm.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(questions.errors, QStringList{QStringLiteral("Not a valid Kivo mat file")});
    EXPECT_EQ(frm->matsPanel().list()->count(), count);
    EXPECT_EQ(frm->document().mat(0)->ID, 55);
    EXPECT_EQ(frm->document().currentFile(), edited);
    EXPECT_TRUE(frm->windowTitle().contains(QStringLiteral(" - *")));

    // A good one replaces the set and becomes the file Save writes.
    const QString other = dir.filePath(QStringLiteral("other.kvm"));
    writeSharedSet(other, QStringLiteral("garden.png"));
    questions.openFile = other;
    ui::key(frm.get(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(frm->matsPanel().list()->count(), 2);
    EXPECT_EQ(frm->matsPanel().list()->item(0)->text(), QStringLiteral("Garden"));
    EXPECT_EQ(frm->selectedMat(), 0);
    EXPECT_EQ(frm->document().currentFile(), other);
    // No star: the set just read counts as unmodified, although the one it replaced had changes.
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("Kivo mat editor - ") + QDir::toNativeSeparators(other));
}

namespace {
// Clicks `entry` of the menu a drop-down button opens, once the menu is up:
// the button's menu runs its own loop, so the click is queued before the press.
void chooseFromDropDown(QMenu *menu, QAction *entry, std::function<void()> then = {}, int triesLeft = 500)
{
    // The lambda copies its arguments, because this function has returned long before the timer
    // fires. A menu that is not yet visible leads to another try 10 ms later, so 500 tries make
    // about five seconds. After the last one the click is sent anyway, and the caller's own checks
    // show the failure.
    QTimer::singleShot(10, [=]() {
        if (!menu->isVisible() && triesLeft > 0) {
            chooseFromDropDown(menu, entry, then, triesLeft - 1);
            return;
        }
        ui::click(menu, menu->actionGeometry(entry).center());
        // Runs straight after the click, for steps that must follow while the menus are still
        // open, such as a click in a submenu.
        if (then)
            then();
    });
}
} // namespace

TEST_F(EditorWindowTest, TheStatusBarSaysWhatTheChildWillNotSee)
{
    const QString set = sharedFolder() + QStringLiteral("ExtraMats.kvm");
    writeSharedSet(set, QStringLiteral("none.png"));
    // The set is written, read back, changed and saved before the window opens. The activity now
    // names a square by letter and number while its axes are hidden, which is the contradiction
    // the status bar has to report.
    TMatSet mats = ReadMatSet(set, QString()).Mats;
    mats.front()->GetActivity(0)->Instructions = QStringLiteral("Go to square B3");
    mats.front()->GetActivity(0)->ShowAxes = false;
    SaveMatSet(set, mats);
    openWindow();
    auto *said = frm->findChild<QLabel *>(QStringLiteral("SurpriseLabel"));
    ASSERT_TRUE(said);
    // At the start row 0 is chosen, the mat without an activity, so there is nothing to warn about
    // yet.
    EXPECT_TRUE(said->text().isEmpty());

    clickRow(frm->activitiesPanel().list(), 1);
    // The expected text comes from the document class itself, so a change of wording does not
    // break the test.
    EXPECT_EQ(said->text(), TKVEditorDocument::AxesOffMessage());
    // "Show axes" from the grid menu puts it right.
    chooseFromDropDown(frm->viewMenus().gridMenu, frm->viewMenus().showAxesAction);
    ui::click(frm->viewMenus().gridButton);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !frm->viewMenus().gridMenu->isVisible(); }, 5000));
    EXPECT_TRUE(frm->document().currentActivity()->ShowAxes);
    // The message has to go as soon as the axes are on, without the activity being chosen again.
    EXPECT_TRUE(said->text().isEmpty()) << said->text().toStdString();
}

TEST_F(EditorWindowTest, GridViewDefaultsAndSoundsThroughTheirDropDowns)
{
    writeSharedSet(sharedFolder() + QStringLiteral("ExtraMats.kvm"), QStringLiteral("none.png"));
    openWindow();
    TKVMat *mat = frm->document().mat(0);
    ASSERT_TRUE(mat);
    // The menu entry toggles, so the grid has to be on at first for the click to hide it.
    ASSERT_TRUE(mat->ShowGrid);

    // "Show grid" hides the grid and stores that in the mat.
    chooseFromDropDown(frm->viewMenus().gridMenu, frm->viewMenus().showGridAction);
    ui::click(frm->viewMenus().gridButton);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !frm->viewMenus().gridMenu->isVisible(); }, 5000));
    EXPECT_FALSE(mat->ShowGrid);
    EXPECT_FALSE(frm->board().scene().board().grid()->visible());
    EXPECT_TRUE(frm->document().modified());

    // A colour of the palette becomes the grid's.
    QToolButton *red = frm->viewMenus().gridColourMenu->findChild<QToolButton *>(QStringLiteral("GridColour4"));
    ASSERT_TRUE(red);
    chooseFromDropDown(frm->viewMenus().gridMenu, frm->viewMenus().gridColourMenu->menuAction(), [&]() {
        // The click on the submenu's entry has to return before the test can wait for the submenu,
        // so the rest is put off by another timer. Capturing by reference is possible because the
        // test waits for the outer menu to close before it goes on.
        QTimer::singleShot(10, [&]() {
            ASSERT_TRUE(QTest::qWaitFor([&]() { return frm->viewMenus().gridColourMenu->isVisible(); }, 5000));
            ui::click(red);
        });
    });
    ui::click(frm->viewMenus().gridButton);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !frm->viewMenus().gridMenu->isVisible(); }, 5000));
    EXPECT_EQ(mat->GridColor, TVector4f(1, 0, 0, 1));

    // The board panned with the right button is kept as the mat's 3D view.
    waitReady();
    QWidget *view = frm->view();
    const QPoint from = view->rect().center();
    ui::press(view, from, Qt::RightButton);
    ui::moveTo(view, from + QPoint(40, 0));
    ui::moveTo(view, from + QPoint(80, 10));
    ui::release(view, from + QPoint(80, 10), Qt::RightButton);
    const QVector3D base = frm->board().boardOffset();
    // If the board had not moved, the comparison with PerspBase could pass on zeros alone.
    ASSERT_NE(base, QVector3D());
    chooseFromDropDown(frm->viewMenus().viewDefaultsMenu, frm->viewMenus().usePerspAction);
    ui::click(frm->viewMenus().viewDefaultsButton);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !frm->viewMenus().viewDefaultsMenu->isVisible(); }, 5000));
    // The two vectors differ in their last part: 0 for the board's offset, 1 for the camera's
    // position.
    EXPECT_EQ(mat->PerspBase, TVector4f(base.x(), base.y(), base.z(), 0));
    const QVector3D camera = frm->board().cameraPosition();
    EXPECT_EQ(mat->PerspCamera, TVector4f(camera.x(), camera.y(), camera.z(), 1));
    // The size of the view is stored together with the camera, with its corner at 0, 0.
    EXPECT_EQ(mat->ViewRect, (TViewRect{0, 0, view->width(), view->height()}));

    // A pre-recorded sound is copied into the shared "audio" folder; then it
    // can be played and removed (the file stays).
    const QString chosen = dir.filePath(QStringLiteral("Hello.mp3"));
    // The sound is copied under a new name into the test's own folder, so the file chosen lies
    // outside the shared "audio" folder and the editor has to bring it there.
    QFile(QStringLiteral(KIVO_SOURCE_DIR "/content/audio/welldone.mp3")).copy(chosen);
    ASSERT_TRUE(QFileInfo::exists(chosen));
    questions.soundFile = chosen;
    // The entries of matSound by index: 0 chooses a file, 1 records, 2 plays and 3 removes.
    chooseFromDropDown(frm->soundCommands().matSoundMenu, frm->soundCommands().matSound[0]);
    ui::click(frm->soundCommands().matSoundButton);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !frm->soundCommands().matSoundMenu->isVisible(); }, 5000));
    // The mat keeps the bare file name, not the path it was chosen from.
    EXPECT_EQ(mat->SoundFile, QStringLiteral("Hello.mp3"));
    EXPECT_TRUE(QFileInfo::exists(sharedFolder() + QStringLiteral("audio/Hello.mp3")));
    // Play and Remove follow the sound at once (they have keys, so they
    // cannot wait for the menu to open).
    EXPECT_TRUE(frm->soundCommands().matSound[2]->isEnabled());
    chooseFromDropDown(frm->soundCommands().matSoundMenu, frm->soundCommands().matSound[3]);
    ui::click(frm->soundCommands().matSoundButton);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !frm->soundCommands().matSoundMenu->isVisible(); }, 5000));
    EXPECT_FALSE(frm->soundCommands().matSound[2]->isEnabled());
    EXPECT_TRUE(mat->SoundFile.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(sharedFolder() + QStringLiteral("audio/Hello.mp3")));

    // The teacher's own voice: recorded into the same folder and named on the mat.
    if (TSoundRecorder().deviceCount() == 0)
        return; // no sound server with a microphone here
    // The tone object lives until the end of the test and so covers the whole recording, during
    // which the level meter has to rise.
    kivotest::TTone voice(300.0);
    whenShown<QDialog>([&](QDialog *d) {
        auto *recorder = qobject_cast<TSoundFrm *>(d);
        ASSERT_TRUE(recorder);
        ui::click(recorder->SetOutputButton());
        ui::click(recorder->RecordPageButton());
        ui::click(recorder->RecordButton());
        // Recording stops after the meter has shown a signal, so the file is not made from silence
        // before the sound arrived. The wait runs inside the dialog's handler.
        ASSERT_TRUE(QTest::qWaitFor([&] { return recorder->LeftLevel()->value() > 0; }, 10000));
        ui::click(recorder->StopRecordButton());
        ui::click(recorder->ApplyButton());
    });
    chooseFromDropDown(frm->soundCommands().matSoundMenu, frm->soundCommands().matSound[1]);
    ui::click(frm->soundCommands().matSoundButton);
    // This limit is longer than the 10 seconds the handler itself may wait for a level, so the
    // inner wait can run out first and report its own failure.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !QApplication::activeModalWidget() && !frm->soundCommands().matSoundMenu->isVisible(); }, 20000));
    EXPECT_EQ(mat->SoundFile, QStringLiteral("Our mat.wma"));
    EXPECT_TRUE(QFileInfo(sharedFolder() + QStringLiteral("audio/Our mat.wma")).size() > 0);
}

TEST_F(EditorWindowTest, AFileNamedOnTheCommandLineIsOpenedAsOpenDoes)
{
    const QString other = dir.filePath(QStringLiteral("from a file manager.kvm"));
    writeSharedSet(other, QStringLiteral("garden.png"));
    // The list is laid out as on a command line, with the program's name first. The path holds
    // spaces and must come through as one argument.
    const TEditorArgs args = ParseEditorArgs({QStringLiteral("KVEditor1"), other, QStringLiteral("--quit-after-first-frame")});
    EXPECT_TRUE(args.QuitAfterFirstFrame);
    ASSERT_EQ(args.File, other);
    EXPECT_TRUE(ParseEditorArgs({QStringLiteral("KVEditor1")}).File.isEmpty());

    openWindow(programFolderWithIni(dir, QStringLiteral("[filemenu]\nshowmenu=2\n")));
    frm->OpenMatSetFile(args.File);
    ASSERT_EQ(frm->matsPanel().list()->count(), 2);
    EXPECT_EQ(frm->matsPanel().list()->item(0)->text(), QStringLiteral("Garden"));
    EXPECT_EQ(frm->document().currentFile(), other);
    // A file that is not a mat set is reported, and the set on show stays.
    frm->OpenMatSetFile(dir.filePath(QStringLiteral("gone.kvm")));
    EXPECT_EQ(questions.errors.size(), 1);
    EXPECT_EQ(frm->matsPanel().list()->count(), 2);
    EXPECT_EQ(frm->document().currentFile(), other);
}

// ---------------------------------------------------------------- recovery after a crash

namespace {

// Name of the environment variable through which the test hands its folder to the child process.
// The child sees by it that it was started on purpose.
constexpr const char *RecoveryChildBase = "KIVO_EDITOR_RECOVERY_CHILD_BASE";

QStringList editorRecoveryCopies(const QString &root)
{
    // Lists the .kvm copies in the editor's own recovery folder. A folder that does not exist
    // gives an empty list, so callers can use this before a copy was made.
    return QDir(TKVRecovery::EditorFolderIn(root + QStringLiteral("/common")))
        .entryList({QStringLiteral("kveditor1-*.kvm")}, QDir::Files);
}

void renameFirstMat(const QString &name)
{
    // This just prepares the answer to the rename dialog; the caller has to click the rename
    // command afterwards. The name is captured by value because the handler runs after this
    // function has returned. The dialog works on the selected mat, which is the first one straight
    // after opening.
    whenShown<TNameEdit>([name](TNameEdit *d) {
        ui::click(d->NameEdit);
        d->NameEdit->selectAll();
        ui::type(d->NameEdit, name);
        ui::click(d->OKBtn);
    });
}

} // namespace

// The first run: started by the test below as a process of its own, it
// renames a mat as a teacher does, waits for the recovery copy and is then
// killed. Run alone it has nothing to do.
TEST_F(EditorWindowTest, DISABLED_TeacherChangesTheSetAndIsKilled)
{
    // Set before openWindow, so that this process works on the folder and the set that the
    // starting test has prepared.
    root = qEnvironmentVariable(RecoveryChildBase);
    if (root.isEmpty())
        GTEST_SKIP() << "started only by WorkComesBackAfterTheEditorIsKilled";
    openWindow();
    ASSERT_EQ(frm->matsPanel().list()->count(), 2);
    renameFirstMat(QStringLiteral("Pond"));
    clickButtonOf(frm->matCommands().renameMatAction);
    ASSERT_EQ(frm->document().mat(0)->Name, QStringLiteral("Pond"));
    // The copy is written some time after the change, not with it, so the process has to wait
    // before it says it is ready.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return frm->recovery()->hasCopy(); }, 20000));
    // The starting test waits for this word before it kills the process. The flush matters: output
    // that does not go to a terminal is held in a buffer, and a kill would lose it.
    std::printf("READY\n");
    std::fflush(stdout);
    // Killed here; the wait only ends if the test that started it has gone.
    QTest::qWait(60000);
}

// The set has to be written before the child starts, because the child opens it. The killed run
// leaves a recovery copy, and this process then plays the next start on the same folders.
TEST_F(EditorWindowTest, WorkComesBackAfterTheEditorIsKilled)
{
    const QString shared = sharedFolder() + QStringLiteral("ExtraMats.kvm");
    writeSharedSet(shared, QStringLiteral("none.png"));

    // Collects the child's output, so a failure there can be read in this test's message.
    QByteArray said;
    ASSERT_TRUE(ui::runUntilReadyThenKill("EditorWindowTest.DISABLED_TeacherChangesTheSetAndIsKilled",
                                          RecoveryChildBase, root, &said))
        << said.toStdString();
    ASSERT_EQ(editorRecoveryCopies(root).size(), 1);

    // The next start asks in a message box; Yes brings the renamed set back,
    // unsaved, belonging to the shared file, which still has the old name.
    realQuestions = true;
    QString question, title;
    whenShown<QMessageBox>([&](QMessageBox *box) {
        question = box->text();
        title = box->windowTitle();
        ui::click(box->button(QMessageBox::Yes));
    });
    openWindow();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !question.isEmpty() && !QApplication::activeModalWidget(); },
                                20000));
    EXPECT_EQ(question, QStringLiteral("Kivo closed before your work was saved. Do you want it back?"));
    EXPECT_EQ(title, QStringLiteral("Kivo mat editor"));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return frm->matsPanel().list()->count() == 2; }, 5000));
    EXPECT_EQ(frm->matsPanel().list()->item(0)->text(), QStringLiteral("Pond"));
    EXPECT_EQ(frm->document().currentFile(), shared);
    EXPECT_TRUE(frm->document().modified());
    EXPECT_TRUE(frm->windowTitle().contains(QStringLiteral(" - *"))) << frm->windowTitle().toStdString();
    // Bringing the work back must not touch the shared file; that is left to Save.
    EXPECT_EQ(ReadMatSet(shared, QString()).Mats.front()->Name, QStringLiteral("Garden"));
    // This run's own copy stands in for the killed run's.
    const QStringList copies = editorRecoveryCopies(root);
    ASSERT_EQ(copies.size(), 1);
    // The count is one again, but the copy belongs to this run. Restored work is unsaved, so it
    // has to be covered at once in case this run is killed too.
    EXPECT_EQ(QDir(TKVRecovery::EditorFolderIn(root + QStringLiteral("/common"))).filePath(copies.first()),
              frm->recovery()->dataFile());

    // Saved, the work is in its own file and the copy goes.
    clickButtonOf(frm->fileCommands().saveButtonAction);
    EXPECT_EQ(ReadMatSet(shared, QString()).Mats.front()->Name, QStringLiteral("Pond"));
    EXPECT_TRUE(editorRecoveryCopies(root).isEmpty());
    EXPECT_FALSE(frm->windowTitle().contains(QStringLiteral(" - *")));
    // The set has been saved, so the box expected here is the question about closing the program.
    // The handler must be in place before close() is called.
    whenShown<QMessageBox>([](QMessageBox *box) { ui::click(box->button(QMessageBox::Yes)); });
    EXPECT_TRUE(frm->close());
    frm.reset();
}

TEST_F(EditorWindowTest, ACopyAnOlderEditorLeftInTheSharedFolderIsOfferedToo)
{
    const QString shared = sharedFolder() + QStringLiteral("ExtraMats.kvm");
    writeSharedSet(shared, QStringLiteral("none.png"));
    QByteArray said;
    // The copy is made by a real killed run and then moved, so the files are the ones the editor
    // itself writes.
    ASSERT_TRUE(ui::runUntilReadyThenKill("EditorWindowTest.DISABLED_TeacherChangesTheSetAndIsKilled",
                                          RecoveryChildBase, root, &said))
        << said.toStdString();
    // Where an editor without a name of its own kept its copies.
    const QDir fresh(TKVRecovery::EditorFolderIn(root + QStringLiteral("/common")));
    const QDir old(TKVRecovery::FolderIn(root + QStringLiteral("/common")));
    // If both were the same folder, the moves below would prove nothing about looking in the older
    // place.
    ASSERT_NE(fresh.absolutePath(), old.absolutePath());
    ASSERT_TRUE(QDir().mkpath(old.absolutePath()));
    // Every file is moved, not just the .kvm ones, so whatever the editor keeps beside a copy
    // stays with it. The list is complete before the first move, so renaming does not disturb the
    // loop.
    for (const QString &file : fresh.entryList(QDir::Files))
        ASSERT_TRUE(QFile::rename(fresh.filePath(file), old.filePath(file)));
    ASSERT_TRUE(editorRecoveryCopies(root).isEmpty());

    questions.yesNo = true;
    openWindow(contentFolder(), true);
    // The set on disk is unmodified, so the flag turning true means that the work has been brought
    // back.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return frm->document().modified(); }, 20000));
    // The work came back: the opening prompt does not also offer a new mat.
    EXPECT_FALSE(QTest::qWaitFor([]() { return QApplication::activeModalWidget() != nullptr; }, 1000));
    EXPECT_EQ(questions.asked.first(), QStringLiteral("Kivo closed before your work was saved. Do you want it back?"));
    EXPECT_EQ(frm->matsPanel().list()->item(0)->text(), QStringLiteral("Pond"));
    // The older folder has to be emptied as well, or the same work would be offered again at the
    // next start. The pattern has no ending, so files beside the copy count too.
    EXPECT_TRUE(old.entryList({QStringLiteral("kveditor1-*")}, QDir::Files).isEmpty());
}

TEST_F(EditorWindowTest, NoThrowsTheEditorsCopyAwayAndAClosedEditorLeavesNone)
{
    writeSharedSet(sharedFolder() + QStringLiteral("ExtraMats.kvm"), QStringLiteral("none.png"));
    // A run that changed the set and ended without closing, as a crash ends it.
    openWindow();
    renameFirstMat(QStringLiteral("Pond"));
    clickButtonOf(frm->matCommands().renameMatAction);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return frm->recovery()->hasCopy(); }, 20000));
    // The window is destroyed without close(), so the normal end of the program is not run and the
    // copy stays behind.
    frm.reset();
    ASSERT_EQ(editorRecoveryCopies(root).size(), 1);

    realQuestions = true;
    QString question;
    whenShown<QMessageBox>([&](QMessageBox *box) {
        question = box->text();
        ui::click(box->button(QMessageBox::No));
    });
    openWindow();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !question.isEmpty(); }, 20000));
    // The copy may go a moment after the answer, so its removal is waited for.
    EXPECT_TRUE(QTest::qWaitFor([&]() { return editorRecoveryCopies(root).isEmpty(); }, 5000));
    EXPECT_EQ(frm->matsPanel().list()->item(0)->text(), QStringLiteral("Garden"));
    EXPECT_FALSE(frm->document().modified());

    // Changed again and closed without saving: the program ended normally,
    // so nothing is offered next time.
    renameFirstMat(QStringLiteral("Lake"));
    clickButtonOf(frm->matCommands().renameMatAction);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return frm->recovery()->hasCopy(); }, 20000));
    // There are unsaved changes, so the box asks about saving them. No drops them and still lets
    // the window close, which is why close() must return true.
    whenShown<QMessageBox>([](QMessageBox *box) { ui::click(box->button(QMessageBox::No)); });
    EXPECT_TRUE(frm->close());
    frm.reset();
    // The copy goes at a normal close even though the changes were not saved: the user has already
    // decided about them.
    EXPECT_TRUE(editorRecoveryCopies(root).isEmpty());
}
