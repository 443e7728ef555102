// The speed and pause-time dialog.
#include "speedfrm.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>

#include "common/uievents.h"

#include <gtest/gtest.h>

namespace {

// Types a value into the spin box, replacing what it held.
void enter(QDoubleSpinBox *box, const QString &text)
{
    ui::click(box);
    // Selecting all first makes the typed text replace the old number; otherwise the new digits
    // would be added to it.
    ui::key(box, Qt::Key_A, Qt::ControlModifier);
    ui::type(box, text);
}

} // namespace

TEST(SpeedFrm, SpeedShowsHalfTheMoveRateAndGivesTwiceTheValue)
{
    TSpeedFrm dialog;
    EXPECT_EQ(dialog.size(), QSize(422, 149));
    // The dialog takes and gives a move rate but shows half of it: 10 comes up as 5, and the 3
    // typed below comes back from MoveRate() as 6.
    dialog.SetUpSpeed(10.0);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Set speed"));
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Speed "));
    EXPECT_TRUE(dialog.SpeedSE->suffix().isEmpty());
    EXPECT_DOUBLE_EQ(dialog.SpeedSE->minimum(), 1.0);
    EXPECT_DOUBLE_EQ(dialog.SpeedSE->maximum(), 10.0);
    EXPECT_DOUBLE_EQ(dialog.Value(), 5.0);
    ASSERT_TRUE(ui::showAndWait(&dialog));
    enter(dialog.SpeedSE, QStringLiteral("3"));
    // Up and then Down must return to 3, which lies far enough inside the range of 1 to 10 for
    // neither step to be cut short.
    ui::key(dialog.SpeedSE, Qt::Key_Up);
    ui::key(dialog.SpeedSE, Qt::Key_Down);
    EXPECT_DOUBLE_EQ(dialog.Value(), 3.0);
    ui::click(dialog.OKBtn);
    EXPECT_EQ(dialog.result(), mrOk);
    EXPECT_DOUBLE_EQ(dialog.MoveRate(), 6.0);
    // A spin box limits a value set by code as well as a typed one, so 20 becomes 10.
    dialog.SpeedSE->setValue(20.0);
    EXPECT_DOUBLE_EQ(dialog.Value(), 10.0) << "the range holds";
}

TEST(SpeedFrm, PauseTimeAcceptsZeroAndCancelGivesCancel)
{
    TSpeedFrm dialog;
    dialog.SetUpPauseTime(1.0);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Set pause time"));
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Pause time"));
    EXPECT_EQ(dialog.SpeedSE->suffix(), QStringLiteral("s"));
    EXPECT_DOUBLE_EQ(dialog.SpeedSE->minimum(), 0.0);
    EXPECT_DOUBLE_EQ(dialog.SpeedSE->maximum(), 5.0);
    EXPECT_DOUBLE_EQ(dialog.Value(), 1.0);
    ASSERT_TRUE(ui::showAndWait(&dialog));
    // Zero is the lower end here, while a speed cannot go below 1.
    enter(dialog.SpeedSE, QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(dialog.Value(), 0.0);
    ui::click(dialog.CancelBtn);
    EXPECT_EQ(dialog.result(), mrCancel);
}
