// The name prompt before printing.
#include "namefrm.h"

#include <QLineEdit>
#include <QPushButton>

#include "common/uievents.h"

#include <gtest/gtest.h>

TEST(NameFrm, OkOnlyWithAName)
{
    TNameFrm dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Enter your name"));
    EXPECT_EQ(dialog.size(), QSize(359, 174));
    EXPECT_EQ(dialog.NameEdit->width(), 331);
    EXPECT_TRUE(dialog.NameEdit->text().isEmpty());
    EXPECT_FALSE(dialog.OKBtn->isEnabled());
    ASSERT_TRUE(ui::showAndWait(&dialog));
    ui::click(dialog.NameEdit);
    // The keys go to the dialog, not the edit, so the click before them is needed to put the focus
    // in the name field.
    ui::type(&dialog, QStringLiteral("Sam"));
    EXPECT_TRUE(dialog.OKBtn->isEnabled());
    // One Backspace for each letter of "Sam" empties the field again, which shows that OK follows
    // the text both ways.
    for (int i = 0; i < 3; ++i)
        ui::key(&dialog, Qt::Key_Backspace);
    EXPECT_FALSE(dialog.OKBtn->isEnabled());
    ui::type(&dialog, QStringLiteral("Sam Lee"));
    ui::click(dialog.OKBtn);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), mrOk);
    EXPECT_EQ(dialog.UserName(), QStringLiteral("Sam Lee"));
}

TEST(NameFrm, CancelGivesCancel)
{
    TNameFrm dialog;
    ASSERT_TRUE(ui::showAndWait(&dialog));
    ui::click(dialog.NameEdit);
    // With a name typed, the dialog could be accepted; Cancel must still give mrCancel.
    ui::type(&dialog, QStringLiteral("Ann"));
    ui::click(dialog.CancelBtn);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), mrCancel);
}
