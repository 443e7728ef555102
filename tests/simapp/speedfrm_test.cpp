// The speed and pause-time dialog.
#include "speedfrm.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(SpeedFrm, SpeedShowsHalfTheMoveRateAndGivesTwiceTheValue)
{
    TSpeedFrm dialog;
    EXPECT_EQ(dialog.size(), QSize(422, 149));
    dialog.SetUpSpeed(10.0);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Set speed"));
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Speed "));
    EXPECT_TRUE(dialog.SpeedSE->suffix().isEmpty());
    EXPECT_DOUBLE_EQ(dialog.SpeedSE->minimum(), 1.0);
    EXPECT_DOUBLE_EQ(dialog.SpeedSE->maximum(), 10.0);
    EXPECT_DOUBLE_EQ(dialog.Value(), 5.0);
    dialog.SpeedSE->setValue(3.0);
    dialog.show();
    dialog.OKBtn->click();
    EXPECT_EQ(dialog.result(), mrOk);
    EXPECT_DOUBLE_EQ(dialog.MoveRate(), 6.0);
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
    dialog.SpeedSE->setValue(0.0);
    EXPECT_DOUBLE_EQ(dialog.Value(), 0.0);
    dialog.show();
    dialog.CancelBtn->click();
    EXPECT_EQ(dialog.result(), mrCancel);
}
