// The insert-command dialog: a click chooses and ends at once.
#include "insertcmdfrm.h"


#include <QPushButton>

#include "common/uievents.h"

#include <gtest/gtest.h>

// Checks the insert-command dialog, where one click on a command button both chooses the code and
// ends the dialog with mrOk. The first test opens a fresh dialog for each button and compares its
// hint and code; ChosenCode is -1 until the click. The second checks button sizes and places
// around RobotRect without showing the dialog.
TEST(InsertCmdFrm, EachButtonGivesItsCode)
{
    const struct
    {
        // A pointer to member names the button without a dialog, since each case creates its own
        // and looks the button up in it.
        QPushButton *TInsertCmdFrm::*button;
        int code;
        const char *hint;
    } cases[] = {
        {&TInsertCmdFrm::ForwardBtn, 0, "Move forward"}, {&TInsertCmdFrm::BackBtn, 1, "Move back"},
        {&TInsertCmdFrm::RightBtn, 2, "Turn right"},     {&TInsertCmdFrm::LeftBtn, 3, "Turn left"},
        {&TInsertCmdFrm::PauseBtn, 4, "Pause"},
    };
    for (const auto &c : cases) {
        TInsertCmdFrm dialog(nullptr, QString());
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Insert a new command"));
        EXPECT_EQ(dialog.size(), QSize(210, 201));
        EXPECT_EQ(dialog.ChosenCode(), -1);
        QPushButton *button = dialog.*(c.button);
        EXPECT_EQ(button->toolTip(), QString::fromLatin1(c.hint));
        ASSERT_TRUE(ui::showAndWait(&dialog));
        ui::click(button);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), mrOk) << c.hint;
        EXPECT_EQ(dialog.ChosenCode(), c.code) << c.hint;
    }
}

TEST(InsertCmdFrm, ButtonsSitAroundTheRobot)
{
    TInsertCmdFrm dialog(nullptr, QString());
    const QRect robot = TInsertCmdFrm::RobotRect();
    EXPECT_EQ(dialog.ForwardBtn->size(), QSize(35, 49));
    EXPECT_EQ(dialog.BackBtn->size(), QSize(35, 49));
    EXPECT_EQ(dialog.LeftBtn->size(), QSize(49, 35));
    EXPECT_EQ(dialog.RightBtn->size(), QSize(49, 35));
    EXPECT_EQ(dialog.PauseBtn->size(), QSize(55, 25));
    // QRect's bottom and right are the last pixels inside, so a strict comparison rules out
    // overlap: a 49-high button at y 10 ends at 58, and the robot must start at 59 or lower down.
    EXPECT_LT(dialog.ForwardBtn->geometry().bottom(), robot.top());
    EXPECT_GT(dialog.BackBtn->geometry().top(), robot.bottom());
    EXPECT_LT(dialog.LeftBtn->geometry().right(), robot.left());
    EXPECT_GT(dialog.RightBtn->geometry().left(), robot.right());
    for (QPushButton *b :
         {dialog.ForwardBtn, dialog.BackBtn, dialog.LeftBtn, dialog.RightBtn, dialog.PauseBtn})
        EXPECT_TRUE(dialog.rect().contains(b->geometry())) << b->toolTip().toStdString();
    // Pause is not compared with the robot, only kept inside the dialog and clear of the back
    // button.
    EXPECT_FALSE(dialog.PauseBtn->geometry().intersects(dialog.BackBtn->geometry()));
}
