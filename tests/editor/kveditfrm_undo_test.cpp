// Undo and redo in the editor's window, pressed as a teacher presses them:
// the keys, the Edit menu's named steps and a drag of an object taken back.
#include "editorundocommands.h"
#include "editorwindow.h"
#include "kvrecovery.h"
#include "objectlibrarypanel.h"
#include "simapp/windowinput.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QMimeData>

using namespace editortest;

namespace {

constexpr qint32 WallID = 200; // "Walls and fences"

} // namespace

TEST_F(EditorWindowTest, CtrlZBringsADeletedMatBackAndADragIsOneStep)
{
    writeSharedSet(sharedFolder() + QStringLiteral("ExtraMats.kvm"), QStringLiteral("none.png"));
    openWindow();
    QListWidget *list = frm->matsPanel().list();
    ASSERT_EQ(list->count(), 2);
    QAction *undo = frm->undoCommands().undoAction;
    QAction *redo = frm->undoCommands().redoAction;
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(undo->text(), QStringLiteral("Undo"));

    // The wrong mat deleted, and Ctrl+Z brings it back with the set as saved.
    questions.yesNo = true;
    ASSERT_TRUE(makeActive(frm.get()));
    clickRow(list, 0);
    ui::key(list, Qt::Key_Delete);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(undo->text(), QStringLiteral("Undo Delete mat Garden"));
    EXPECT_TRUE(frm->windowTitle().contains(QStringLiteral(" - *")));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return QFileInfo::exists(frm->recovery()->dataFile()); }, 5000));
    ui::key(list, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Garden"));
    EXPECT_EQ(frm->selectedMat(), 0);
    EXPECT_FALSE(frm->windowTitle().contains(QLatin1Char('*')));
    EXPECT_FALSE(frm->fileCommands().saveButtonAction->isEnabled());
    EXPECT_EQ(redo->text(), QStringLiteral("Redo Delete mat Garden"));
    // Nothing is left to bring back after a crash.
    EXPECT_FALSE(QFileInfo::exists(frm->recovery()->dataFile()));

    // Both redo keys, and the toolbar's buttons.
    ui::key(list, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(list->count(), 1);
    clickButtonOf(undo);
    EXPECT_EQ(list->count(), 2);
    ui::key(list, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(list->count(), 1);
    clickButtonOf(undo);
    ASSERT_EQ(list->count(), 2);

    // A wall dropped on the mat, then carried across in many small moves:
    // the carrying is one step, and undoing it puts the wall back.
    clickRow(list, 0);
    waitReady();
    TKVMat *mat = frm->document().mat(0);
    ASSERT_TRUE(mat);
    {
        auto data = std::unique_ptr<QMimeData>(LibraryDrag::makeMimeData(WallID));
        const QPoint at = pixelOf(QVector3D(3.5f, 0, 0));
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(frm->view(), &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(frm->view(), &drop);
        ASSERT_TRUE(drop.isAccepted());
    }
    ASSERT_EQ(mat->ObjectCount(), 1);
    EXPECT_TRUE(undo->text().startsWith(QStringLiteral("Undo Place ")));
    const int steps = frm->document().undoStack().count();
    waitReady();
    const TVector4f was = mat->Objects[0]->Position;
    const QPoint from = pixelOf(QVector3D(was.X, 0.5f, was.Z));
    const QPoint to = pixelOf(QVector3D(was.X, 0.5f, was.Z + 7.0f));
    ui::press(frm->view(), from);
    for (int i = 1; i <= 6; ++i)
        ui::moveTo(frm->view(), from + (to - from) * i / 6);
    ui::release(frm->view(), to);
    ASSERT_FLOAT_EQ(mat->Objects[0]->Position.Z, was.Z + 7.0f);
    EXPECT_EQ(frm->document().undoStack().count(), steps + 1);
    const QString moved = undo->text();
    EXPECT_TRUE(moved.startsWith(QStringLiteral("Undo Move "))) << moved.toStdString();

    // The Edit menu names the steps; a picture of it for a person to look at.
    QMenu *edit = frm->menuBar()->findChild<QMenu *>(QStringLiteral("EditMenu"));
    ASSERT_TRUE(edit);
    ui::click(frm->menuBar(), frm->menuBar()->actionGeometry(edit->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&]() { return edit->isVisible(); }, 5000));
    EXPECT_EQ(edit->actions().value(0)->text(), moved);
    screenshot(frm.get(), "editor-edit-menu-undo");
    screenshot(edit, "menu-edit-undo");
    ui::click(edit, edit->actionGeometry(undo).center());
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !edit->isVisible(); }, 5000));

    ASSERT_EQ(frm->document().currentMat()->ObjectCount(), 1);
    EXPECT_EQ(frm->document().currentMat()->Objects[0]->Position, was);
    EXPECT_EQ(redo->text(), QStringLiteral("Redo ") + moved.mid(5));

    // An activity deleted from its list comes back chosen, its list with it.
    QListWidget *activities = frm->activitiesPanel().list();
    ASSERT_EQ(activities->count(), 2);
    clickRow(activities, 1);
    clickButtonOf(frm->activityCommands().deleteActivityAction);
    ASSERT_EQ(activities->count(), 1);
    ui::key(activities, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(activities->count(), 2);
    EXPECT_EQ(frm->selectedEntry(), 1);
    ASSERT_TRUE(frm->document().currentActivity());
    EXPECT_EQ(frm->document().currentActivity()->Instructions, QStringLiteral("Visit the pond"));
}
