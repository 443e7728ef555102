// The change-command dialog: OK only for a different command.
#include "editfrm.h"

#include <QPushButton>
#include <QRadioButton>

#include "common/uievents.h"

#include <gtest/gtest.h>

namespace {

// A click on a radio button's round box.
void choose(QRadioButton *button)
{
    ui::click(button, QPoint(6, button->height() / 2));
}

} // namespace

TEST(EditFrm, OkOnlyWhileAnotherCommandIsChosen)
{
    TEditFrm dialog(nullptr, QString());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Change command"));
    EXPECT_EQ(dialog.size(), QSize(306, 238));
    const char *texts[] = {"Move forward", "Move back", "Turn right", "Turn left", "Pause"};
    // The index into CommandBtns is the command code itself, so the order of these texts matters:
    // 0 is forward and 4 is pause.
    for (int code = 0; code < 5; ++code)
        EXPECT_EQ(dialog.CommandBtns[code]->text(), QString::fromLatin1(texts[code]));

    // Sets the old code and the checked button together. OK is live only while the two differ:
    // going from 2 to 4 enables it, back to 2 disables it, and on to 0 enables it again.
    dialog.SetCommandCode(2);
    EXPECT_TRUE(dialog.CommandBtns[2]->isChecked());
    EXPECT_EQ(dialog.OldCode(), 2);
    EXPECT_EQ(dialog.ChosenCode(), 2);
    EXPECT_FALSE(dialog.OKBtn->isEnabled());
    ASSERT_TRUE(ui::showAndWait(&dialog));

    choose(dialog.CommandBtns[4]);
    EXPECT_EQ(dialog.ChosenCode(), 4);
    EXPECT_TRUE(dialog.OKBtn->isEnabled());
    choose(dialog.CommandBtns[2]);
    EXPECT_EQ(dialog.ChosenCode(), 2);
    EXPECT_FALSE(dialog.OKBtn->isEnabled()) << "the command's own code again";
    // This click must do nothing; the dialog has to survive it for the next choice to be made.
    ui::click(dialog.OKBtn);
    EXPECT_TRUE(dialog.isVisible()) << "OK is dead while nothing changed";
    choose(dialog.CommandBtns[0]);
    ui::click(dialog.OKBtn);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), mrOk);
    EXPECT_EQ(dialog.ChosenCode(), 0);
}

TEST(EditFrm, CancelGivesCancel)
{
    TEditFrm dialog(nullptr, QString());
    dialog.SetCommandCode(0);
    ASSERT_TRUE(ui::showAndWait(&dialog));
    // Choosing another command first makes OK live, so Cancel is tried with a change pending.
    choose(dialog.CommandBtns[1]);
    ui::click(dialog.CancelBtn);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), mrCancel);
}
