// Undo and redo in the simulator's window, pressed as a child presses them:
// the keys and the Edit menu take back program edits and object moves, and
// stay off while a program moves the robot.
#include "editcommands.h"
#include "kivoboard.h"
#include "kivofrmfixture.h"
#include "kivoscene.h"
#include "kvmat.h"

#include <QMenu>
#include <QMenuBar>

namespace {

class KivoFrmUndoTest : public KivoFrmFixture
{
protected:
    QStringList listTexts()
    {
        QStringList texts;
        for (int i = 0; i < commandList()->count(); ++i)
            texts << commandList()->item(i)->text();
        return texts;
    }
    // The view's pixel where a board point (base node coordinates) is drawn.
    QPoint pixelOf(const QVector3D &boardPoint)
    {
        TCameraNode *camera = frm->view()->camera();
        const QVector3D world = boardPoint + frm->scene().sceneBase()->absolutePosition();
        const QMatrix4x4 mvp = camera->projectionMatrix(frm->view()->size()) * camera->viewMatrix();
        const QVector3D ndc = mvp.map(world);
        return QPointF((ndc.x() + 1) / 2 * frm->view()->width(),
                       (1 - ndc.y()) / 2 * frm->view()->height())
            .toPoint();
    }
    // The placed objects' nodes on the board.
    std::vector<TSceneNode *> placedNodes()
    {
        std::vector<TSceneNode *> nodes;
        TSceneNode *group = frm->scene().extraDC();
        for (int i = 0; i < group->childCount(); ++i)
            if (group->child(i)->tag() > 1)
                nodes.push_back(group->child(i));
        return nodes;
    }
    // A key with Ctrl (and more) on the window, wherever its focus is.
    void ctrlKey(Qt::Key key, Qt::KeyboardModifiers more = Qt::NoModifier)
    {
        ASSERT_TRUE(makeActive(frm.get()));
        ui::key(frm.get(), key, Qt::ControlModifier | more);
    }
    // The Edit menu's entries as the menu shows them when opened.
    QStringList editMenuTexts()
    {
        auto *bar = frm->findChild<QMenuBar *>();
        QMenu *edit = nullptr;
        for (QAction *a : bar->actions())
            if (a->text().remove(QLatin1Char('&')) == QStringLiteral("Edit"))
                edit = a->menu();
        if (!edit)
            return {};
        QStringList texts;
        for (QAction *a : edit->actions())
            if (!a->isSeparator())
                texts << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (off)"));
        return texts;
    }
};

TEST_F(KivoFrmUndoTest, DeleteAllThenCtrlZBringsTheProgramBack)
{
    const QStringList program{QStringLiteral("Move forward"), QStringLiteral("Turn left"),
                              QStringLiteral("Move forward")};
    keypad(Qt::Key_8);
    keypad(Qt::Key_4);
    keypad(Qt::Key_8);
    ASSERT_EQ(listTexts(), program);
    EXPECT_EQ(editMenuTexts().value(0), QStringLiteral("Undo Add command"));
    ui::click(buttonFor("actDeleteAll"));
    ASSERT_EQ(commandList()->count(), 0);
    EXPECT_EQ(editMenuTexts().mid(0, 2),
              (QStringList{QStringLiteral("Undo Delete all"), QStringLiteral("Redo (off)")}));

    ctrlKey(Qt::Key_Z);
    EXPECT_EQ(listTexts(), program);
    EXPECT_EQ(frm->session().currentMat()->CommandCount(), 3);
    EXPECT_TRUE(act("actRun")->isEnabled());
    EXPECT_EQ(editMenuTexts().mid(0, 2),
              (QStringList{QStringLiteral("Undo Add command"), QStringLiteral("Redo Delete all")}));
    // Both redo keys.
    ctrlKey(Qt::Key_Z, Qt::ShiftModifier);
    EXPECT_EQ(commandList()->count(), 0);
    ctrlKey(Qt::Key_Z);
    ASSERT_EQ(listTexts(), program);
    ctrlKey(Qt::Key_Z);
    EXPECT_EQ(listTexts(), program.mid(0, 2));
    ctrlKey(Qt::Key_Y);
    EXPECT_EQ(listTexts(), program);
    // Taken back to the start, there is nothing left to save.
    for (int i = 0; i < 3; ++i)
        ctrlKey(Qt::Key_Z);
    EXPECT_EQ(commandList()->count(), 0);
    EXPECT_FALSE(frm->session().document().HasUnsavedChanges());
    ctrlKey(Qt::Key_Y);
    EXPECT_TRUE(frm->session().document().HasUnsavedChanges());

    // A run is not an edit, and nothing is undone while it moves the robot.
    const int steps = frm->session().undo().stack().count();
    frm->runner().setMoveRate(2.0);
    ui::click(buttonFor("actRun"));
    ASSERT_TRUE(frm->runner().tickerOn());
    EXPECT_FALSE(act("actUndo")->isEnabled());
    ctrlKey(Qt::Key_Z);
    EXPECT_EQ(commandList()->count(), 1);
    runToEnd();
    EXPECT_EQ(frm->session().undo().stack().count(), steps);
    EXPECT_TRUE(act("actUndo")->isEnabled());
    screenshot("undo-after-run");
}

TEST_F(KivoFrmUndoTest, AnObjectMovedThenCtrlZIsBackWhereItWas)
{
    TKVMat *mat = frm->session().currentMat();
    const TStepState home = HomeState(mat);
    // Two squares ahead of the robot and one to the side: clear of it all the way.
    const QVector3D start(home.Position.X + 2 * SquareSize, 0, home.Position.Z - 2 * SquareSize);
    ASSERT_TRUE(frm->board().controller().dropLibraryObject(200, pixelOf(start)));
    ASSERT_EQ(mat->CurrentObjectCount(), 1);
    TSceneNode *wall = frm->board().controller().selectedObject();
    ASSERT_TRUE(wall);
    const QVector3D placed = wall->position();
    const TVector4f placedRecord = mat->GetObject(0)->Position;

    // One drag of many small moves is one step.
    const QVector3D target = placed + QVector3D(SquareSize, 0, 0);
    ui::press(frm->view(), pixelOf(placed));
    for (int i = 1; i <= 6; ++i)
        ui::moveTo(frm->view(), pixelOf(placed + (target - placed) * float(i) / 6));
    ui::release(frm->view(), pixelOf(target));
    ASSERT_GT(mat->GetObject(0)->Position.X, placedRecord.X + SquareSize / 2);
    const TVector4f movedRecord = mat->GetObject(0)->Position;
    EXPECT_EQ(frm->session().undo().stack().count(), 2);
    EXPECT_EQ(act("actUndo")->text(), QStringLiteral("Undo Move object"));

    ctrlKey(Qt::Key_Z);
    ASSERT_EQ(mat->CurrentObjectCount(), 1);
    EXPECT_EQ(mat->GetObject(0)->Position, placedRecord);
    // The board shows the record again: one object, where it was placed, not selected.
    ASSERT_EQ(placedNodes().size(), 1u);
    EXPECT_EQ(placedNodes()[0]->position(), placed);
    EXPECT_FALSE(frm->board().controller().hasSelection());
    EXPECT_EQ(act("actUndo")->text(), QStringLiteral("Undo Place object"));
    ctrlKey(Qt::Key_Z);
    EXPECT_EQ(mat->CurrentObjectCount(), 0);
    EXPECT_TRUE(placedNodes().empty());
    ctrlKey(Qt::Key_Z, Qt::ShiftModifier);
    ctrlKey(Qt::Key_Z, Qt::ShiftModifier);
    ASSERT_EQ(mat->CurrentObjectCount(), 1);
    EXPECT_EQ(mat->GetObject(0)->Position, movedRecord);
    ASSERT_EQ(placedNodes().size(), 1u);
    // The object made again from its record can be picked up as before.
    TSceneNode *again = placedNodes()[0];
    EXPECT_EQ(frm->board().controller().placedObjectAt(pixelOf(again->position())), again);

    // Picked up and put down where it stood is no step; turned by the button is one.
    const int steps = frm->session().undo().stack().count();
    ui::click(frm->view(), pixelOf(again->position()));
    ASSERT_TRUE(frm->board().controller().hasSelection());
    EXPECT_EQ(frm->session().undo().stack().count(), steps);
    const TVector4f facing = mat->GetObject(0)->Direction;
    ui::click(buttonFor("actRotateObject"));
    EXPECT_NE(mat->GetObject(0)->Direction, facing);
    EXPECT_EQ(act("actUndo")->text(), QStringLiteral("Undo Turn object"));
    ctrlKey(Qt::Key_Z);
    EXPECT_EQ(mat->GetObject(0)->Direction, facing);
    EXPECT_EQ(mat->GetObject(0)->Position, movedRecord);
}

} // namespace
