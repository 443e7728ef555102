// The editor without a mouse: F6 between its panels, and a placed object
// chosen with Tab in the 3D view, moved with the arrows, turned with R,
// flipped with F and the move taken back with Ctrl+Z.
#include "editorundocommands.h"
#include "editorwindow.h"
#include "objectlibrarypanel.h"
#include "simapp/windowinput.h"
#include "board.h"
#include "common/toolbarreach.h"
#include "common/whenshown.h"
#include "editormatcommands.h"
#include "editorsoundcommands.h"
#include "editorviewmenus.h"
#include "nameedit.h"
#include "viewaccessible.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QMenu>
#include <QSignalSpy>

#include <QDockWidget>
#include <QFileInfo>
#include <QDropEvent>
#include <QMimeData>

using namespace editortest;

namespace {

constexpr qint32 WallID = 200; // "Walls and fences"

bool focusIsIn(const QWidget *panel)
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && (focus == panel || panel->isAncestorOf(focus));
}

} // namespace

namespace {

// Drags a library entry onto the view and drops it at `at`, as the 3D
// objects list does; whether the view took it.
bool dropFromLibrary(QWidget *view, qint32 libID, const QPoint &at)
{
    auto data = std::unique_ptr<QMimeData>(LibraryDrag::makeMimeData(libID));
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(view, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(view, &drop);
    return drop.isAccepted();
}

} // namespace

TEST_F(EditorWindowTest, F6GoesRoundTheEditorsPanelsAndTabArrowsRAndFWorkOnAPlacedObject)
{
    writeSharedSet(sharedFolder() + QStringLiteral("ExtraMats.kvm"), QStringLiteral("none.png"));
    openWindow();
    ASSERT_TRUE(makeActive(frm.get()));
    QListWidget *list = frm->matsPanel().list();
    clickRow(list, 0);
    waitReady();

    // F6 from the mats list goes round the panels in screen order and back to
    // the first; Shift+F6 goes round the other way.
    const QWidget *order[] = {&frm->matsPanel(), &frm->activitiesPanel(), frm->view(),
                              frm->findChild<QDockWidget *>(QStringLiteral("ObjectsDock")),
                              frm->findChild<TKVInfoPanel *>()};
    for (const QWidget *panel : order)
        ASSERT_TRUE(panel);
    list->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return focusIsIn(order[0]); }));
    for (int i = 1; i <= 5; ++i) {
        ui::key(frm.get(), Qt::Key_F6);
        EXPECT_TRUE(QTest::qWaitFor([&] { return focusIsIn(order[i % 5]); })) << "F6 to panel " << i % 5;
    }
    for (int i = 4; i >= 0; --i) {
        ui::key(frm.get(), Qt::Key_F6, Qt::ShiftModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return focusIsIn(order[i]); })) << "Shift+F6 to panel " << i;
    }

    // A wall on the mat, then nothing selected.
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
    TBoardViewController &controller = frm->board().controller();
    controller.clearSelection();
    ASSERT_FALSE(controller.hasSelection());

    // Tab in the view selects the wall and shows its box; the focus stays.
    frm->view()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frm->view()->hasFocus(); }));
    ui::key(frm.get(), Qt::Key_Tab);
    ASSERT_TRUE(controller.hasSelection());
    EXPECT_TRUE(frm->board().scene().pickbox()->visible());
    EXPECT_TRUE(frm->view()->hasFocus());
    EXPECT_TRUE(frm->viewMenus().rotateObjectAction->isEnabled());
    // The buttons' hints name the keys.
    EXPECT_TRUE(frm->viewMenus().rotateObjectAction->toolTip().endsWith(QStringLiteral(" (R)")));
    EXPECT_TRUE(frm->viewMenus().flipObjectAction->statusTip().endsWith(QStringLiteral(" (F)")));

    // Each arrow moves it one square and is one named step.
    const TVector4f was = mat->Objects[0]->Position;
    const int steps = frm->document().undoStack().count();
    ui::key(frm.get(), Qt::Key_Right);
    EXPECT_FLOAT_EQ(mat->Objects[0]->Position.X, was.X + 7.0f);
    EXPECT_FLOAT_EQ(mat->Objects[0]->Position.Z, was.Z);
    const QPoint before = pixelOf(QVector3D(was.X + 7.0f, 0, was.Z));
    ui::key(frm.get(), Qt::Key_Up);
    EXPECT_FLOAT_EQ(mat->Objects[0]->Position.X, was.X + 7.0f);
    EXPECT_FLOAT_EQ(mat->Objects[0]->Position.Z, was.Z - 7.0f);
    // Up the mat is up the screen in the view the mat opens with.
    EXPECT_LT(pixelOf(QVector3D(was.X + 7.0f, 0, was.Z - 7.0f)).y(), before.y());
    screenshot(frm.get(), "editor-object-keys");
    EXPECT_EQ(frm->document().undoStack().count(), steps + 2);
    const QString moved = frm->undoCommands().undoAction->text();
    EXPECT_TRUE(moved.startsWith(QStringLiteral("Undo Move "))) << moved.toStdString();
    EXPECT_TRUE(frm->windowTitle().contains(QStringLiteral(" - *")));

    // R turns it as the rotate button does: 45 degrees, one more step.
    const TVector4f facing = mat->Objects[0]->Direction;
    ui::key(frm.get(), Qt::Key_R);
    EXPECT_NE(mat->Objects[0]->Direction, facing);
    EXPECT_TRUE(frm->undoCommands().undoAction->text().startsWith(QStringLiteral("Undo Turn ")));

    // F flips it as the flip button does.
    const TVector4f standing = mat->Objects[0]->Up;
    ui::key(frm.get(), Qt::Key_F);
    EXPECT_NE(mat->Objects[0]->Up, standing);
    EXPECT_TRUE(frm->undoCommands().undoAction->text().startsWith(QStringLiteral("Undo Flip ")));

    // Ctrl+Z takes the flip and the turn back, then the last move.
    for (int i = 0; i < 3; ++i)
        ui::key(frm.get(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(frm->document().currentMat()->ObjectCount(), 1);
    EXPECT_FLOAT_EQ(frm->document().currentMat()->Objects[0]->Position.X, was.X + 7.0f);
    EXPECT_FLOAT_EQ(frm->document().currentMat()->Objects[0]->Position.Z, was.Z);

    // With the selection gone, the arrows turn the view and move no object.
    controller.clearSelection();
    const TVector4f still = frm->document().currentMat()->Objects[0]->Position;
    ui::key(frm.get(), Qt::Key_Left);
    EXPECT_EQ(frm->document().currentMat()->Objects[0]->Position, still);
    // Tab past the only object lets the focus leave the view.
    ui::key(frm.get(), Qt::Key_Tab);
    ASSERT_TRUE(controller.hasSelection());
    ui::key(frm.get(), Qt::Key_Tab);
    EXPECT_FALSE(controller.hasSelection());
    EXPECT_FALSE(frm->view()->hasFocus());
}

TEST_F(EditorWindowTest, EveryToolbarCommandHasAMenuEntryOrAKeyAndTheListKeysWorkInTheirOwnPanel)
{
    writeSharedSet(sharedFolder() + QStringLiteral("ExtraMats.kvm"), QStringLiteral("none.png"));
    openWindow();
    ASSERT_TRUE(makeActive(frm.get()));
    const QStringList missing = ui::unreachableToolbarCommands(frm.get());
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral("; ")).toStdString();

    QListWidget *mats = frm->matsPanel().list();
    QListWidget *activities = frm->activitiesPanel().list();
    clickRow(mats, 0);
    waitReady();
    ASSERT_EQ(frm->document().matNames().value(0), QStringLiteral("Garden"));
    const QString sound = contentFolder() + QStringLiteral("audio/add-mat-1.mp3");
    ASSERT_TRUE(QFileInfo::exists(sound));
    bool renameAsked = false;

    const struct
    {
        const char *what;
        QListWidget *focus;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::function<bool()> done;
    } steps[] = {
        {"Ctrl+Down moves the mat down", mats, Qt::Key_Down, Qt::ControlModifier,
         [&] { return frm->document().matNames().value(1) == QStringLiteral("Garden"); }},
        {"Ctrl+Up moves it back", mats, Qt::Key_Up, Qt::ControlModifier,
         [&] { return frm->document().matNames().value(0) == QStringLiteral("Garden"); }},
        {"F2 renames the mat", mats, Qt::Key_F2, Qt::NoModifier, [&] { return renameAsked; }},
        {"Ctrl+Shift+O gives the mat a sound file", mats, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier,
         [&] { return !frm->document().SoundPath(false).isEmpty(); }},
        {"Ctrl+Shift+Delete takes it off again", mats, Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier,
         [&] { return frm->document().SoundPath(false).isEmpty(); }},
        {"Delete in the activities deletes the activity, not the mat", activities, Qt::Key_Delete, Qt::NoModifier,
         [&] {
             return frm->document().currentMat()->ActivityCount() == 0 && frm->document().matNames().size() == 2
                    && questions.asked.value(0).startsWith(QStringLiteral("Delete "));
         }},
    };
    for (const auto &s : steps) {
        ASSERT_TRUE(makeActive(frm.get()));
        if (s.focus == activities)
            clickRow(activities, 1);
        s.focus->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return s.focus->hasFocus(); })) << s.what;
        questions.asked.clear();
        questions.soundFile = sound;
        if (s.key == Qt::Key_F2)
            ui::whenShown<TNameEdit>([&](TNameEdit *d) {
                renameAsked = d->NameEdit->text() == QStringLiteral("Garden");
                d->reject();
            });
        ui::key(s.focus, s.key, s.modifiers);
        EXPECT_TRUE(QTest::qWaitFor(s.done, 3000)) << s.what;
    }
    EXPECT_TRUE(frm->matCommands().matUpAction->toolTip().endsWith(
        QStringLiteral(" (") + QKeySequence(Qt::CTRL | Qt::Key_Up).toString(QKeySequence::NativeText) + QLatin1Char(')')))
        << frm->matCommands().matUpAction->toolTip().toStdString();

    // The main toolbar's grid drop-down is in the Appearance menu too.
    const bool grid = frm->viewMenus().showGridAction->isChecked();
    chooseFromMenu(frm.get(), {frm->viewMenus().appearanceMenu->title(), QStringLiteral("Grid"),
                                   frm->viewMenus().showGridAction->text()});
    EXPECT_TRUE(QTest::qWaitFor([&] { return frm->viewMenus().showGridAction->isChecked() != grid; }));
}

TEST_F(EditorWindowTest, LargerTextFromTheAppearanceMenuGrowsTheListsAtOnce)
{
    openWindow();
    ASSERT_TRUE(makeActive(frm.get()));
    QListWidget *mats = frm->matsPanel().list();
    const qreal normal = mats->font().pointSizeF();
    ASSERT_GT(normal, 0);
    QAction *larger = frm->findChild<QAction *>(QStringLiteral("actLargerText"));
    ASSERT_NE(larger, nullptr);
    chooseFromMenu(frm.get(), {frm->viewMenus().appearanceMenu->title(), larger->text()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::abs(mats->font().pointSizeF() - normal * 1.5) < 0.01; }));
    EXPECT_NEAR(frm->activitiesPanel().list()->font().pointSizeF(), normal * 1.5, 0.01);
    EXPECT_TRUE(larger->isChecked());
    chooseFromMenu(frm.get(), {frm->viewMenus().appearanceMenu->title(), larger->text()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::abs(mats->font().pointSizeF() - normal) < 0.01; }));
}

TEST_F(EditorWindowTest, TheViewSaysWhichObjectIsSelectedAndWhereItStands)
{
    writeSharedSet(sharedFolder() + QStringLiteral("ExtraMats.kvm"), QStringLiteral("none.png"));
    openWindow();
    ASSERT_TRUE(makeActive(frm.get()));
    clickRow(frm->matsPanel().list(), 0);
    waitReady();
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(frm->view());
    ASSERT_NE(view, nullptr);
    const auto name = [view]() { return view->text(QAccessible::Name); };
    EXPECT_EQ(name(), QStringLiteral("Garden. No object selected"));
    EXPECT_EQ(view->text(QAccessible::Description),
              QStringLiteral("Tab selects the next object. The arrow keys move it a square, R turns it and F flips it."));

    // A wall dropped on square D3 (the 5 x 5 mat's middle row) is selected.
    // Each change goes out as an accessibility event with the words' change.
    QSignalSpy changes(TViewWords::of(frm->view()), &TViewWords::changed);
    ASSERT_TRUE(dropFromLibrary(frm->view(), WallID, pixelOf(QVector3D(7.0f, 0, 0))));
    EXPECT_EQ(name(), QStringLiteral("Garden. Stone wall on square D3, facing right"));
    EXPECT_GE(changes.size(), 1);

    // Nothing selected, then Tab in the view: the wall again.
    frm->board().controller().clearSelection();
    EXPECT_EQ(name(), QStringLiteral("Garden. No object selected"));
    frm->view()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frm->view()->hasFocus(); }));
    ui::key(frm.get(), Qt::Key_Tab);
    EXPECT_EQ(name(), QStringLiteral("Garden. Stone wall on square D3, facing right"));

    // The arrows move it: each square is said, each time with an event.
    struct Step
    {
        Qt::Key key;
        const char *said;
    };
    for (const Step step : {Step{Qt::Key_Right, "Garden. Stone wall on square E3, facing right"},
                            Step{Qt::Key_Up, "Garden. Stone wall on square E4, facing right"},
                            Step{Qt::Key_Left, "Garden. Stone wall on square D4, facing right"}}) {
        const qsizetype before = changes.size();
        ui::key(frm.get(), step.key);
        EXPECT_EQ(name(), QString::fromUtf8(step.said));
        EXPECT_EQ(changes.size(), before + 1) << step.said;
    }
    // R turns it by 45 degrees: between two ways it faces none; twice is up.
    ui::key(frm.get(), Qt::Key_R);
    EXPECT_EQ(name(), QStringLiteral("Garden. Stone wall on square D4"));
    ui::key(frm.get(), Qt::Key_R);
    EXPECT_EQ(name(), QStringLiteral("Garden. Stone wall on square D4, facing up"));
    // Undo lays the objects out again, so the selection goes; Tab finds the
    // wall back on the square it came from, facing as it did.
    for (int i = 0; i < 3; ++i)
        ui::key(frm.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(name(), QStringLiteral("Garden. No object selected"));
    ui::key(frm.get(), Qt::Key_Tab);
    EXPECT_EQ(name(), QStringLiteral("Garden. Stone wall on square E4, facing right"));

    // A renamed mat is called by its new name.
    ui::whenShown<TNameEdit>([](TNameEdit *dialog) {
        dialog->NameEdit->selectAll();
        QTest::keyClicks(dialog->NameEdit, QStringLiteral("Pond"));
        ui::click(dialog->OKBtn);
    });
    clickButtonOf(frm->matCommands().renameMatAction);
    EXPECT_TRUE(name().startsWith(QStringLiteral("Pond. "))) << name().toStdString();
}

TEST_F(EditorWindowTest, HighContrastShowsTheSquareLabelsLargeAndLeavingItGivesBackShowAxes)
{
    writeSharedSet(sharedFolder() + QStringLiteral("ExtraMats.kvm"), QStringLiteral("none.png"));
    openWindow();
    ASSERT_TRUE(makeActive(frm.get()));
    clickRow(frm->matsPanel().list(), 0);
    waitReady();
    TSceneNode *labels = frm->board().scene().board().labelGroup();
    ASSERT_TRUE(labels);
    ASSERT_FALSE(frm->document().AxesShown());
    ASSERT_FALSE(labels->visible());

    QMenu *appearance = frm->viewMenus().appearanceMenu;
    const auto choose = [&](const QString &skin) {
        appearance->popup(QPoint(0, 0));
        ASSERT_TRUE(QTest::qWaitFor([&]() { return appearance->isVisible(); }, 5000));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(appearance));
        for (QAction *a : appearance->actions())
            if (a->text().remove(QLatin1Char('&')) == skin) {
                ui::click(appearance, appearance->actionGeometry(a).center());
                return;
            }
        FAIL() << "no entry " << skin.toStdString();
    };
    choose(QStringLiteral("High contrast"));
    EXPECT_TRUE(labels->visible());
    EXPECT_FLOAT_EQ(labels->child(0)->scale().x(), 2.0f);
    // "Show axes" itself is left as the teacher set it.
    EXPECT_FALSE(frm->document().AxesShown());
    choose(QStringLiteral("Blue"));
    EXPECT_FALSE(labels->visible());
    EXPECT_FLOAT_EQ(labels->child(0)->scale().x(), 1.0f);
}
