// The simulator without a mouse: F6 between the panels, the 3D view turned
// and zoomed with keys and showing where the focus is, and what a screen
// reader is told about the robot and the command list.
#include "kivofrmfixture.h"
#include "boardviewcontroller.h"
#include "kivoboard.h"
#include "kivosession.h"
#include "kvskins.h"
#include "activitypanel.h"
#include "kivoscene.h"
#include "objectlibrary.h"
#include "robotstate.h"
#include <QLabel>
#include "common/toolbarreach.h"
#include "common/whenshown.h"

#include "commandppfrm.h"
#include "kvcommand.h"
#include "kvmat.h"

#include "announcer.h"
#include "camera.h"
#include "glview.h"
#include "activitypanel.h"
#include "indexpanel.h"
#include "viewaccessible.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QDockWidget>
#include <QListWidget>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextBlock>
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
    // The change is said aloud too: the window's notification element
    // appeared anew with the view's new words.
    auto *announcer = frm->findChild<TKVAnnouncer *>(QStringLiteral("Announcer"));
    ASSERT_NE(announcer, nullptr);
    EXPECT_EQ(announcer->sentence(), after);
    EXPECT_GE(announcer->count(), 2);
    EXPECT_TRUE(announcer->isVisible());
    QAccessibleInterface *said = QAccessible::queryAccessibleInterface(announcer);
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(said->role(), QAccessible::Notification);
    // What came just before is said with it (a reader cuts off the last words).
    EXPECT_TRUE(said->text(QAccessible::Name).endsWith(after)) << said->text(QAccessible::Name).toStdString();
    EXPECT_FALSE(said->state().focusable);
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

TEST_F(KivoFrmKeyboardTest, ThePagesTellAReaderWhatTheySay)
{
    // A read-only page reaches a screen reader as a label: its text has to
    // be in its description, which readers speak after the name.
    QTextBrowser *page = frm->activityPanel()->browser();
    QAccessibleInterface *pageInterface = QAccessible::queryAccessibleInterface(page);
    ASSERT_NE(pageInterface, nullptr);
    const QString before = pageInterface->text(QAccessible::Description);
    EXPECT_FALSE(before.isEmpty());
    EXPECT_EQ(before, page->toPlainText().remove(QChar::ObjectReplacementCharacter).simplified());

    ui::click(buttonFor("actNextActivity"));
    ASSERT_TRUE(frm->session().currentMat()->CurrentActivity());
    EXPECT_TRUE(QTest::qWaitFor([&] { return pageInterface->text(QAccessible::Description) != before; }));
    EXPECT_EQ(pageInterface->text(QAccessible::Description),
              page->toPlainText().remove(QChar::ObjectReplacementCharacter).simplified());
    // The new instructions are said aloud too, as a seeing child reads them.
    auto *announcer = frm->findChild<TKVAnnouncer *>(QStringLiteral("Announcer"));
    ASSERT_NE(announcer, nullptr);
    const QString instructions = page->toPlainText().remove(QChar::ObjectReplacementCharacter).simplified();
    EXPECT_TRUE(announcer->spoken().contains(instructions)) << announcer->spoken().toStdString();
    EXPECT_FALSE(announcer->spoken().contains(QChar::ObjectReplacementCharacter));

    QAccessibleInterface *index = QAccessible::queryAccessibleInterface(frm->indexPanel()->indexBrowser());
    ASSERT_NE(index, nullptr);
    EXPECT_TRUE(index->text(QAccessible::Description).contains(frm->session().currentMat()->Name))
        << index->text(QAccessible::Description).toStdString();
}

TEST_F(KivoFrmKeyboardTest, TabGoesThroughTheRobotsButtons)
{
    // With a step in the program Go and Clear can be pressed too.
    keypad(Qt::Key_8);
    ASSERT_EQ(commandList()->count(), 1);
    frm->findChild<QWidget *>(QStringLiteral("IndexTabs"))->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return focusIsIn("IndexTabs"); }));
    ui::key(frm.get(), Qt::Key_F6);
    ASSERT_TRUE(QTest::qWaitFor([&] { return focusIsIn("NavigationPanel"); }));
    QStringList seen;
    for (int i = 0; i < 8 && focusIsIn("NavigationPanel"); ++i) {
        seen << focus()->objectName();
        ui::key(focus(), Qt::Key_Tab);
    }
    EXPECT_EQ(seen, (QStringList{"btnForward", "btnLeft", "btnRun", "btnRight", "btnDeleteAll", "btnBack", "btnPause"}));
    EXPECT_TRUE(focusIsIn("CommandList") || focusIsIn("CommandsDock")) << focus()->objectName().toStdString();
}

TEST_F(KivoFrmKeyboardTest, EveryToolbarCommandHasAMenuEntryOrAKeyAndTheChildsKeysAreInTheHints)
{
    const QStringList missing = ui::unreachableToolbarCommands(frm.get());
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral("; ")).toStdString();

    // The keys a child uses most are named where the pointer shows the hint.
    const struct
    {
        const char *action;
        QKeySequence key;
    } hinted[] = {
        {"actForward", QKeySequence(Qt::KeypadModifier | Qt::Key_8)},
        {"actRight", QKeySequence(Qt::KeypadModifier | Qt::Key_6)},
        {"actRun", QKeySequence(Qt::KeypadModifier | Qt::Key_5)},
        {"actDeleteAll", QKeySequence(Qt::KeypadModifier | Qt::Key_Period)},
        {"actDeleteCommand", QKeySequence(Qt::Key_Delete)},
        {"actNextActivity", QKeySequence(Qt::KeypadModifier | Qt::Key_9)},
        {"actPlaySound", QKeySequence(Qt::KeypadModifier | Qt::Key_0)},
        {"actStop", QKeySequence(Qt::Key_Escape)},
    };
    for (const auto &h : hinted) {
        QAction *a = act(h.action);
        ASSERT_NE(a, nullptr) << h.action;
        const QString key = h.key.toString(QKeySequence::NativeText);
        EXPECT_TRUE(a->toolTip().endsWith(QStringLiteral(" (") + key + QLatin1Char(')')))
            << h.action << ": " << a->toolTip().toStdString();
        EXPECT_EQ(a->statusTip(), a->toolTip()) << h.action;
    }
    // With keypad Go turned off the run button's hint no longer names it.
    act("actKeypadGo")->trigger();
    EXPECT_FALSE(act("actRun")->toolTip().contains(QLatin1Char('(')))
        << act("actRun")->toolTip().toStdString();
}

TEST_F(KivoFrmKeyboardTest, TheNewKeysDoWhatTheirButtonsDoAndLeaveTheViewItsOwn)
{
    TKVMat *mat = frm->session().currentMat();
    ASSERT_NE(mat, nullptr);
    ASSERT_GT(mat->ActivityCount(), 1) << "the start mat has activities";
    QListWidget *list = commandList();
    TGLView *view = frm->view();
    TCameraNode *camera = view->camera();
    QSignalSpy played(act("actPlaySound"), &QAction::triggered);
    float distance = 0;
    TRobotPose start;
    questions.commandAnswer = CmdLeft;

    const auto nothing = [] {};
    const auto moveOn = [&] {
        // Frames of the run, so that Kivo has left its square but is still going.
        for (int i = 0; i < 3; ++i)
            emit view->progress(0.1);
        EXPECT_TRUE(frm->runner().tickerOn()) << "the run is still going before Escape";
        EXPECT_FALSE(frm->runner().robotPose() == start);
    };
    const struct
    {
        const char *what;
        QWidget *focus;
        int row; // the command list's row chosen first, or -1
        std::function<void()> before;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::function<bool()> done;
    } steps[] = {
        {"keypad 8 adds forward", list, -1, nothing, Qt::Key_8, Qt::KeypadModifier, [&] { return list->count() == 1; }},
        {"keypad 6 adds right", list, -1, nothing, Qt::Key_6, Qt::KeypadModifier, [&] { return list->count() == 2; }},
        {"keypad 8 again", list, -1, nothing, Qt::Key_8, Qt::KeypadModifier, [&] { return list->count() == 3; }},
        {"Insert in the list inserts after the selected command", list, 0, nothing, Qt::Key_Insert, Qt::NoModifier,
         [&] { return list->count() == 4 && mat->GetCommand(1)->Code == CmdLeft; }},
        {"Delete in the list deletes the selected command", list, 1, nothing, Qt::Key_Delete, Qt::NoModifier,
         [&] { return list->count() == 3 && mat->GetCommand(1)->Code == CmdRight; }},
        {"F2 in the list changes the selected command", list, 0, nothing, Qt::Key_F2, Qt::NoModifier,
         [&] { return list->count() == 3 && mat->GetCommand(0)->Code == CmdLeft; }},
        {"Delete in the 3D view leaves the program alone", view, -1, nothing, Qt::Key_Delete, Qt::NoModifier,
         [&] { return list->count() == 3; }},
        {"keypad 5 runs", list, -1, [&] { start = frm->runner().robotPose(); }, Qt::Key_5, Qt::KeypadModifier,
         [&] { return frm->runner().tickerOn(); }},
        {"Escape stops the run", view, -1, moveOn, Qt::Key_Escape, Qt::NoModifier,
         [&] { return !frm->runner().tickerOn(); }},
        {"Ctrl+Home puts Kivo back on its start", list, -1, nothing, Qt::Key_Home, Qt::ControlModifier,
         [&] { return frm->runner().robotPose() == start; }},
        {"Ctrl++ zooms in", list, -1, nothing, Qt::Key_Plus, Qt::ControlModifier,
         [&] { return camera->distanceToTarget() < distance * 0.95f; }},
        {"Ctrl+- zooms out", list, -1, nothing, Qt::Key_Minus, Qt::ControlModifier,
         [&] { return camera->distanceToTarget() > distance * 1.05f; }},
        {"keypad 9 chooses the next activity", list, -1, nothing, Qt::Key_9, Qt::KeypadModifier,
         [&] { return mat->ActivityIndex == 0; }},
        {"keypad 9 in the view too", view, -1, nothing, Qt::Key_9, Qt::KeypadModifier,
         [&] { return mat->ActivityIndex == 1; }},
        {"keypad 7 goes back one", list, -1, nothing, Qt::Key_7, Qt::KeypadModifier,
         [&] { return mat->ActivityIndex == 0; }},
        {"keypad 0 plays the instructions", list, -1, nothing, Qt::Key_0, Qt::KeypadModifier,
         [&] { return played.count() == 1; }},
        {"keypad 8 on the activity", list, -1, nothing, Qt::Key_8, Qt::KeypadModifier,
         [&] { return mat->CommandCount() == 1; }},
        {"keypad . empties the list after its question", list, -1, nothing, Qt::Key_Period, Qt::KeypadModifier,
         [&] { return mat->CommandCount() == 0 && questions.asked.size() == 1; }},
    };
    for (const auto &s : steps) {
        ASSERT_TRUE(makeActive(frm.get()));
        s.focus->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return s.focus->hasFocus(); })) << s.what;
        if (s.row >= 0)
            list->setCurrentRow(s.row);
        s.before();
        distance = camera->distanceToTarget();
        questions.asked.clear();
        ui::key(s.focus, s.key, s.modifiers);
        EXPECT_TRUE(QTest::qWaitFor(s.done, 2000)) << s.what;
    }
}

TEST_F(KivoFrmKeyboardTest, PrintHasItsKeyAndTheNewMenusHoldTheToolbarsViews)
{
    keypad(Qt::Key_8);
    ASSERT_TRUE(QTest::qWaitFor([&] { return act("actPrintList")->isEnabled(); }, 10000));
    bool previewed = false;
    ui::whenShown<TCommandPPFrm>([&](TCommandPPFrm *preview) {
        previewed = true;
        preview->reject();
    });
    ui::key(commandList(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return previewed && !QApplication::activeModalWidget(); }, 20000));

    // The top view from the View menu, with a real click.
    chooseFromMenu(QStringLiteral("&View"), act("actViewTop")->text());
    EXPECT_TRUE(QTest::qWaitFor([&] { return act("actViewTop")->isChecked(); }));
    chooseFromMenu(QStringLiteral("&Activity"), act("actNextActivity")->text());
    EXPECT_TRUE(QTest::qWaitFor([&] { return frm->session().currentMat()->ActivityIndex == 0; }));
}

namespace {

// The largest size a page gives any of its text, in points.
double largestPointSize(const QTextBrowser *page)
{
    double largest = 0;
    for (QTextBlock block = page->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            largest = std::max(largest, it.fragment().charFormat().fontPointSize());
    return largest;
}

} // namespace

TEST_F(KivoFrmKeyboardTest, LargerTextFromTheMenuGrowsThePagesAndListsAtOnceAndIsKept)
{
    QTextBrowser *activity = frm->activityPanel()->browser();
    QTextBrowser *index = frm->indexPanel()->indexBrowser();
    const int listPixels = commandList()->font().pixelSize();
    const double activityPoints = largestPointSize(activity);
    const double indexPoints = largestPointSize(index);
    const qreal indexBase = index->font().pointSizeF();
    ASSERT_GT(listPixels, 0);
    ASSERT_GT(activityPoints, 0);
    ASSERT_GT(indexPoints, 0);
    const QString menu = frm->findChild<QAction *>(QStringLiteral("actLargerText"))->text();

    ::chooseFromMenu(frm.get(), {QStringLiteral("&Options"), QStringLiteral("Appearance"), menu});
    ASSERT_TRUE(QTest::qWaitFor([&] { return commandList()->font().pixelSize() == qRound(listPixels * 1.5); }));
    EXPECT_NEAR(largestPointSize(activity), activityPoints * 1.5, 0.01);
    EXPECT_NEAR(largestPointSize(index), indexPoints * 1.5, 0.01);
    EXPECT_NEAR(index->font().pointSizeF(), indexBase * 1.5, 0.01);
    EXPECT_NEAR(frm->indexPanel()->libraryList()->font().pointSizeF(),
                frm->indexPanel()->userMatList()->font().pointSizeF(), 0.01);
    // Another look keeps the sizes (its style sheet gives the fonts anew).
    ::chooseFromMenu(frm.get(), {QStringLiteral("&Options"), QStringLiteral("Appearance"), TKVSkins::MenuCaptions()[1]});
    ASSERT_TRUE(QTest::qWaitFor([&] { return TKVSkins::CurrentSkin() == TKVSkins::SkinName(1); }));
    QTest::qWait(0);
    EXPECT_EQ(commandList()->font().pixelSize(), qRound(listPixels * 1.5));
    EXPECT_NEAR(largestPointSize(index), indexPoints * 1.5, 0.01);
    // A command's row is tall enough for its larger words.
    keypad(Qt::Key_8);
    ASSERT_EQ(commandList()->count(), 1);
    EXPECT_GE(commandList()->visualItemRect(commandList()->item(0)).height(), commandList()->fontMetrics().height());
    // The next page comes larger too, once: the next activity's page.
    ui::key(commandList(), Qt::Key_9, Qt::KeypadModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frm->session().currentMat()->ActivityIndex == 0; }));
    const double nextPage = largestPointSize(activity);
    EXPECT_GT(nextPage, activityPoints * 1.2);

    // Kept for the next start.
    reopenWindow();
    EXPECT_EQ(frm->programPanel()->commandList()->font().pixelSize(), qRound(listPixels * 1.5));
    EXPECT_TRUE(frm->findChild<QAction *>(QStringLiteral("actLargerText"))->isChecked());
    ::chooseFromMenu(frm.get(), {QStringLiteral("&Options"), QStringLiteral("Appearance"), menu});
    ASSERT_TRUE(QTest::qWaitFor([&] { return commandList()->font().pixelSize() == listPixels; }));
    EXPECT_NEAR(largestPointSize(frm->indexPanel()->indexBrowser()), indexPoints, 0.01);
}

TEST_F(KivoFrmKeyboardTest, AnActivityIsChosenOnTheActivityPageWithF6ArrowsAndReturn)
{
    TKVMat *mat = frm->session().currentMat();
    ASSERT_GT(mat->ActivityCount(), 2);
    ASSERT_EQ(mat->ActivityIndex, -1);
    QTextBrowser *page = frm->activityPanel()->browser();
    // From the mat's own page to its first activity, then on to the next.
    for (int next : {0, 1}) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->toHtml().contains(QStringLiteral("href=\"go\"")); }))
            << "a link to the next activity on the page before activity " << next;
        // F6 from the command list: the view, then the activity page.
        ASSERT_TRUE(makeActive(frm.get()));
        commandList()->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return focusIsIn("CommandList"); }));
        ui::key(frm.get(), Qt::Key_F6);
        ASSERT_TRUE(QTest::qWaitFor([&] { return focusIsIn("GLViewer"); }));
        ui::key(frm.get(), Qt::Key_F6);
        ASSERT_TRUE(QTest::qWaitFor([&] { return focusIsIn("ActivityDock"); }));
        EXPECT_EQ(focus(), page);
        // Down goes from link to link; Return on the link chooses the activity.
        bool chosen = false;
        for (int i = 0; i < 8 && !chosen; ++i) {
            ui::key(page, Qt::Key_Down);
            EXPECT_TRUE(page->hasFocus());
            ui::key(page, Qt::Key_Return);
            chosen = QTest::qWaitFor([&] { return mat->ActivityIndex == next; }, 200);
        }
        EXPECT_TRUE(chosen) << "activity " << next;
        ASSERT_EQ(mat->ActivityIndex, next);
    }
}

TEST_F(KivoFrmKeyboardTest, InTheViewRTurnsFFlipsAndDeleteTakesAwayTheSelectedObject)
{
    TKVMat *mat = frm->session().currentMat();
    TGLView *view = frm->view();
    ASSERT_TRUE(frm->board().controller().dropLibraryObject(200, view->rect().center() + QPoint(0, -60)));
    ASSERT_EQ(mat->CurrentObjectCount(), 1);
    ASSERT_TRUE(frm->board().controller().hasSelection());
    view->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->hasFocus(); }));
    const TVector4f facing = mat->GetObject(0)->Direction;
    ui::key(view, Qt::Key_R);
    EXPECT_FALSE(mat->GetObject(0)->Direction == facing);
    const int steps = frm->session().undo().stack().count();
    ui::key(view, Qt::Key_F);
    EXPECT_EQ(frm->session().undo().stack().count(), steps + 1) << "the flip is a step of its own";
    // R and F typed elsewhere are not the view's.
    commandList()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return commandList()->hasFocus(); }));
    ui::key(commandList(), Qt::Key_R);
    EXPECT_EQ(frm->session().undo().stack().count(), steps + 1);
    view->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->hasFocus(); }));
    ui::key(view, Qt::Key_Delete);
    EXPECT_EQ(mat->CurrentObjectCount(), 0);
    EXPECT_TRUE(act("actDeleteObject")->toolTip().endsWith(
        QStringLiteral(" (") + QKeySequence(Qt::Key_Delete).toString(QKeySequence::NativeText) + QLatin1Char(')')));
}

TEST_F(KivoFrmKeyboardTest, ABumpSaysWhatKivoRanInto)
{
    // A stone wall on the square ahead of the home.
    TKVMat *mat = frm->session().currentMat();
    ASSERT_NE(mat, nullptr);
    const TVector4f ahead = StepAlong(mat->CurrentHomePos(), mat->CurrentHomeHeading(), SquareSize);
    mat->AddObject(200, 0, ahead);
    RebuildPlacedObjects(*frm->scene().extraDC(), frm->scene().library(), mat);

    // The child enters "Move forward" and runs it, into the wall.
    keypad(Qt::Key_8);
    ASSERT_EQ(commandList()->count(), 1);
    ui::click(buttonFor("actRun"));
    runToEnd();
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(frm->view());
    ASSERT_NE(view, nullptr);
    const QString said = view->text(QAccessible::Name);
    EXPECT_TRUE(said.startsWith(QStringLiteral("Kivo bumped into something: Stone wall. Kivo is on square ")))
        << said.toStdString();
    // The status bar says it too, for those who see it.
    auto *hint = frm->findChild<QLabel *>(QStringLiteral("HintLabel"));
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text(), QStringLiteral("Kivo bumped into something: Stone wall"));
    // The bump took the command that drove into the wall off the list.
    EXPECT_EQ(commandList()->count(), 0);
}

TEST_F(KivoFrmKeyboardTest, InTheRobotsPanelTheArrowsAddStepsAndReturnRuns)
{
    // No keypad on the laptop: the arrows in the robot's panel are its buttons.
    frm->findChild<QWidget *>(QStringLiteral("IndexTabs"))->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return focusIsIn("IndexTabs"); }));
    ui::key(frm.get(), Qt::Key_F6);
    ASSERT_TRUE(QTest::qWaitFor([&] { return focusIsIn("NavigationPanel"); }));
    for (Qt::Key k : {Qt::Key_Up, Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down})
        ui::key(focus(), k);
    TKVMat *mat = frm->session().currentMat();
    ASSERT_EQ(mat->CommandCount(), 5);
    const int codes[] = {CmdForward, CmdLeft, CmdForward, CmdRight, CmdBack};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(mat->GetCommand(i)->Code, codes[i]) << i;
    EXPECT_TRUE(focusIsIn("NavigationPanel"));
    ui::key(focus(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return frm->runner().tickerOn(); }));
    // Elsewhere the arrows stay the list's and the view's own.
    runToEnd();
    commandList()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return commandList()->hasFocus(); }));
    ui::key(commandList(), Qt::Key_Up);
    EXPECT_EQ(mat->CommandCount(), 5);
}

TEST_F(KivoFrmKeyboardTest, TabGoesFromTheIndexTabsIntoThePageAndArrowsChooseAMat)
{
    // F6 to the index's tabs, Tab into the page, Down to a mat, Return.
    commandList()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return commandList()->hasFocus(); }));
    for (int i = 0; i < 3; ++i)
        ui::key(frm.get(), Qt::Key_F6);
    ASSERT_TRUE(QTest::qWaitFor([&] { return focusIsIn("IndexTabs"); }));
    ui::key(focus(), Qt::Key_Tab);
    QTextBrowser *index = frm->indexPanel()->indexBrowser();
    ASSERT_TRUE(QTest::qWaitFor([&] { return focus() == index; })) << focus()->objectName().toStdString();
    const qint32 first = frm->session().currentMatID();
    bool chosen = false;
    QString said;
    for (int i = 0; i < 8 && !chosen; ++i) {
        ui::key(index, Qt::Key_Down);
        // A reader is told which link is marked: a mat's picture says its name.
        auto *announcer = frm->findChild<TKVAnnouncer *>(QStringLiteral("Announcer"));
        ASSERT_NE(announcer, nullptr);
        said = announcer->sentence();
        EXPECT_FALSE(said.isEmpty());
        ui::key(index, Qt::Key_Return);
        chosen = frm->session().currentMatID() != first;
    }
    ASSERT_TRUE(chosen);
    EXPECT_EQ(said, frm->session().currentMat()->Name);
}
