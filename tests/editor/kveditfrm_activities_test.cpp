/*
 * Drives the editor window through its activity dialogs and checks the mat data, the lists and the
 * 3D scene against each other. One test makes a mat with the wizard, then creates, cancels and
 * applies activity edits; the other prepares a shared mat file on disk and opens the window on it.
 * In both, row 0 of the activities list stands for no activity, so activity i is at row i + 1.
 */
#include "activity.h"
#include "editactivityfrm.h"
#include "editorwindow.h"
#include "kvmat.h"
#include "newtaskfrm.h"

#include <QPlainTextEdit>

#include "editortestutil.h"

#include <gtest/gtest.h>

using namespace editortest;

// "New activity" and "Edit" in the editor's window open the activity dialogs
// on the chosen mat; what they apply shows in the window and marks the set
// changed, and a cancelled edit changes nothing.
TEST_F(EditorWindowTest, NewAndEditActivityThroughTheirDialogs)
{
    openWindow();
    EXPECT_FALSE(frm->activityCommands().newActivityAction->isEnabled());
    makeMatWithWizard(QStringLiteral("Lesson"), 4, 4);
    ASSERT_EQ(frm->matsPanel().list()->count(), 1);
    // Borrowed from the document and used after each dialog below, so the checks rely on the
    // document keeping this same mat object through the edits.
    TKVMat *mat = frm->document().mat(0);
    EXPECT_TRUE(frm->activityCommands().newActivityAction->isEnabled());
    EXPECT_FALSE(frm->activityCommands().editActivityAction->isEnabled());

    // The answer is set up before the click that opens the dialog; the wait after the click then
    // holds the checks back until no modal dialog is left.
    edtest::whenShown<TNewTaskFrm>([](TNewTaskFrm *d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Create a new activity"));
        screenshot(d, "dialog-newtask");
        edtest::clickSquare(*d, "A2");
        edtest::clickSquare(*d, "B2");
        ui::click(d->Memo);
        ui::type(d->Memo, QStringLiteral("Visit two squares"));
        ui::click(d->ApplyBtn);
    });
    clickButtonOf(frm->activityCommands().newActivityAction);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !QApplication::activeModalWidget(); }, 10000));
    ASSERT_EQ(mat->ActivityCount(), 1);
    EXPECT_EQ(mat->ActivityIndex, 0);
    // One activity gives two rows, the "none" row and the new activity, which is selected at row
    // 1.
    ASSERT_EQ(frm->activitiesPanel().list()->count(), 2);
    EXPECT_EQ(frm->activitiesPanel().list()->currentRow(), 1);
    EXPECT_EQ(frm->infoPanel().instructions()->toPlainText(), QStringLiteral("Visit two squares"));
    ASSERT_EQ(frm->infoPanel().targets()->count(), 2);
    EXPECT_EQ(frm->infoPanel().targets()->item(1)->text(), QStringLiteral("Visit square B2"));
    EXPECT_TRUE(frm->document().modified());
    EXPECT_TRUE(frm->activityCommands().editActivityAction->isEnabled());

    // A cancelled edit leaves the activity as it was.
    edtest::whenShown<TEditActivityFrm>([](TEditActivityFrm *d) {
        edtest::clickSquare(*d, "C3");
        ui::click(d->CancelBtn);
    });
    clickButtonOf(frm->activityCommands().editActivityAction);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !QApplication::activeModalWidget(); }, 10000));
    EXPECT_EQ(mat->GetActivity(0)->SquareCount(), 2);

    edtest::whenShown<TEditActivityFrm>([](TEditActivityFrm *d) {
        EXPECT_EQ(edtest::listTexts(*d),
                  QStringList({"Visit square A2", "Visit square B2"}));
        screenshot(d, "dialog-editactivity");
        // Clicking a square that is already a target takes it out: A2 and B2 become B2 alone.
        edtest::clickSquare(*d, "A2");
        ui::click(d->ApplyBtn);
    });
    clickButtonOf(frm->activityCommands().editActivityAction);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !QApplication::activeModalWidget(); }, 10000));
    ASSERT_EQ(mat->GetActivity(0)->SquareCount(), 1);
    ASSERT_EQ(frm->infoPanel().targets()->count(), 1);
    EXPECT_EQ(frm->infoPanel().targets()->item(0)->text(), QStringLiteral("Visit square B2"));
    EXPECT_EQ(frm->activitiesPanel().list()->currentRow(), 1);
    screenshot(frm.get(), "editor-with-activity");
}

TEST_F(EditorWindowTest, AnArithmeticActivitysValuesShowInItsTargetsAndOverItsSquares)
{
    // The file has to be complete before openWindow, since the window gets its mats from it.
    const QString set = sharedFolder() + QStringLiteral("ExtraMats.kvm");
    writeSharedSet(set, QStringLiteral("none.png"));
    TMatSet mats = ReadMatSet(set, QString()).Mats;
    TActivity *sum = mats.front()->GetActivity(0);
    sum->Kind = KindSum;
    sum->SumAnswer = 9;
    // Columns and rows count from 0, so the square at Col 1, Row 2 is shown as B3, and its value 4
    // follows in brackets.
    sum->Squares.front()->Value = 4;
    SaveMatSet(set, mats);
    openWindow();

    clickRow(frm->activitiesPanel().list(), 1);
    ASSERT_EQ(frm->document().currentActivity(), frm->document().mat(0)->GetActivity(0));
    EXPECT_EQ(frm->infoPanel().targets()->item(0)->text(), QStringLiteral("Visit square B3 (4)"));
    // A label over the square in the view, beside its marker.
    TSceneNode *markers = frm->board().scene().markerDC();
    EXPECT_TRUE(markers->visible());
    int labels = 0;
    // Counted by name because the group holds the square's marker as well as its label.
    for (int i = 0; i < markers->childCount(); ++i)
        labels += markers->child(i)->name() == QStringLiteral("SquareValue");
    EXPECT_EQ(labels, 1);
    screenshot(frm.get(), "editor-arithmetic-values");

    // "none": no activity, no labels.
    clickRow(frm->activitiesPanel().list(), 0);
    EXPECT_EQ(markers->childCount(), 0);
}
