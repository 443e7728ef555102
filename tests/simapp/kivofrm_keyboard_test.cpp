// The simulator without a mouse: F6 between the panels, the 3D view turned
// and zoomed with keys and showing where the focus is, and what a screen
// reader is told about the robot and the command list.
#include "kivofrmfixture.h"

#include "camera.h"
#include "glview.h"
#include "indexpanel.h"
#include "viewaccessible.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QDockWidget>
#include <QListWidget>
#include <QTabWidget>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

class KivoFrmKeyboardTest : public KivoFrmFixture
{
protected:
    QWidget *focus() const { return QApplication::focusWidget(); }
    bool focusIsIn(const char *name) const
    {
        const QWidget *panel = frm->findChild<QWidget *>(QLatin1String(name));
        return panel && focus() && (panel == focus() || panel->isAncestorOf(focus()));
    }
};

} // namespace

TEST_F(KivoFrmKeyboardTest, F6GoesRoundThePanelsAndShiftF6Back)
{
    const char *order[] = {"NavigationPanel", "CommandList", "GLViewer", "ActivityDock", "IndexTabs"};
    frm->findChild<QWidget *>(QStringLiteral("IndexTabs"))->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return focusIsIn("IndexTabs"); }));
    // From the last panel F6 goes round to the first, then on in order.
    for (const char *name : order) {
        ui::key(frm.get(), Qt::Key_F6);
        EXPECT_TRUE(QTest::qWaitFor([&] { return focusIsIn(name); })) << "F6 to " << name;
    }
    for (int i = 3; i >= 0; --i) {
        ui::key(frm.get(), Qt::Key_F6, Qt::ShiftModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return focusIsIn(order[i]); })) << "Shift+F6 to " << order[i];
    }
    // A closed panel is passed over.
    frm->findChild<QDockWidget *>(QStringLiteral("ActivityDock"))->hide();
    frm->view()->setFocus();
    ui::key(frm.get(), Qt::Key_F6);
    EXPECT_TRUE(QTest::qWaitFor([&] { return focusIsIn("IndexTabs"); }));
}

TEST_F(KivoFrmKeyboardTest, TheViewTurnsTiltsAndZoomsWithKeysAndHomePutsItBack)
{
    TGLView *view = frm->view();
    QWidget *frame = view->findChild<QWidget *>(QStringLiteral("ViewFocusFrame"));
    ASSERT_NE(frame, nullptr);
    frm->findChild<QWidget *>(QStringLiteral("CommandList"))->setFocus();
    EXPECT_FALSE(frame->isVisible());
    // Tab order reaches the view (it is no longer reached by the mouse only).
    ui::key(frm.get(), Qt::Key_F6);
    ASSERT_TRUE(QTest::qWaitFor([&] { return focus() == view; }));
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->geometry(), view->rect());
    screenshot("view-focus-frame");

    TCameraNode *camera = view->camera();
    const QVector3D start = camera->position();
    const float distance = camera->distanceToTarget();
    struct Case
    {
        Qt::Key key;
        bool turns;   // the camera moves round the board at the same distance
        int closer;   // +1 nearer, -1 further, 0 the same
    } cases[] = {{Qt::Key_Left, true, 0}, {Qt::Key_Right, true, 0}, {Qt::Key_Up, true, 0},
                 {Qt::Key_Down, true, 0}, {Qt::Key_Plus, false, 1}, {Qt::Key_Minus, false, -1}};
    for (const Case &c : cases) {
        const QVector3D before = camera->position();
        const float d = camera->distanceToTarget();
        ui::key(view, c.key);
        if (c.turns) {
            EXPECT_GT((camera->position() - before).length(), 0.1f) << c.key;
            EXPECT_NEAR(camera->distanceToTarget(), d, d * 0.01f) << c.key;
        } else if (c.closer > 0) {
            EXPECT_LT(camera->distanceToTarget(), d * 0.95f) << c.key;
        } else {
            EXPECT_GT(camera->distanceToTarget(), d * 1.05f) << c.key;
        }
    }
    ui::key(view, Qt::Key_Left);
    ui::key(view, Qt::Key_Up);
    ASSERT_GT((camera->position() - start).length(), 0.1f);
    ui::key(view, Qt::Key_Home);
    EXPECT_LT((camera->position() - start).length(), 0.01f);
    EXPECT_NEAR(camera->distanceToTarget(), distance, distance * 0.01f);
    // The keypad's keys stay the robot's: keypad 8 adds a forward step.
    ui::key(view, Qt::Key_8, Qt::KeypadModifier);
    EXPECT_EQ(commandList()->count(), 1);

    frm->findChild<QWidget *>(QStringLiteral("CommandList"))->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !frame->isVisible(); }));
}

TEST_F(KivoFrmKeyboardTest, TheViewAndTheCommandListSayWhatTheyShow)
{
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(frm->view());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->role(), QAccessible::Canvas);
    EXPECT_TRUE(view->state().focusable);
    const QString before = view->text(QAccessible::Name);
    EXPECT_TRUE(before.startsWith(QStringLiteral("Kivo is on square "))) << before.toStdString();
    EXPECT_TRUE(before.contains(frm->session().currentMat()->Name)) << before.toStdString();
    EXPECT_TRUE(view->text(QAccessible::Description).startsWith(QStringLiteral("Ahead is")));
    // A point on the picture is the view itself, not the GL window drawing it
    // nor the focus frame; its parts are what lies over the picture.
    const QPoint middle = frm->view()->mapToGlobal(frm->view()->rect().center());
    EXPECT_EQ(view->childAt(middle.x(), middle.y()), nullptr);
    ASSERT_GT(view->childCount(), 0);
    for (int i = 0; i < view->childCount(); ++i) {
        EXPECT_FALSE(view->child(i)->object()->inherits("QWindowContainer")) << i;
        EXPECT_EQ(view->indexOfChild(view->child(i)), i);
    }

    for (Qt::Key k : {Qt::Key_8, Qt::Key_4, Qt::Key_8})
        keypad(k);
    ASSERT_EQ(commandList()->count(), 3);
    // Each entry says where it stands in the program.
    EXPECT_EQ(commandList()->item(1)->data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("2 of 3: ") + commandList()->item(1)->text());
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(commandList());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Command list"));

    act("actRun")->trigger();
    runToEnd();
    const QString after = view->text(QAccessible::Name);
    EXPECT_NE(after, before);
    EXPECT_TRUE(after.contains(QStringLiteral("facing up"))) << after.toStdString();
}

TEST_F(KivoFrmKeyboardTest, AMatIsChosenInTheIndexWithArrowsAndReturn)
{
    QTextBrowser *index = frm->indexPanel()->indexBrowser();
    const qint32 first = frm->session().currentMatID();
    index->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return index->hasFocus(); }));
    // Down marks the next link of the page (a mat's picture, then its name);
    // Return follows it.
    bool chosen = false;
    for (int i = 0; i < 8 && !chosen; ++i) {
        ui::key(index, Qt::Key_Down);
        EXPECT_TRUE(index->hasFocus());
        ui::key(index, Qt::Key_Return);
        chosen = frm->session().currentMatID() != first;
    }
    ASSERT_TRUE(chosen);
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(frm->view());
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return view->text(QAccessible::Name).contains(frm->session().currentMat()->Name);
    }));
    // Up goes back through the links and never leaves the page.
    for (int i = 0; i < 20; ++i)
        ui::key(index, Qt::Key_Up);
    EXPECT_TRUE(index->hasFocus());
}
