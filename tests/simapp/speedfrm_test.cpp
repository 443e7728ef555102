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
    // The click gives the box the keyboard and Ctrl+A selects what it holds; without the selection
    // the typed digits would be inserted beside the old ones.
    ui::click(box);
    ui::key(box, Qt::Key_A, Qt::ControlModifier);
    ui::type(box, text);
}

// Every control lies inside the dialog and shows its text uncut.
void expectWhole(const TSpeedFrm &dialog)
{
    for (QWidget *w : std::initializer_list<QWidget *>{dialog.Label1, dialog.SpeedSE, dialog.OKBtn, dialog.CancelBtn}) {
        // A widget's own position is relative to its parent, so its top left corner is mapped into
        // the dialog's coordinates before the two rectangles are compared.
        const QRect place(w->mapTo(&dialog, QPoint(0, 0)), w->size());
        EXPECT_TRUE(dialog.rect().contains(place)) << w->metaObject()->className();
        EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->metaObject()->className();
    }
}

} // namespace

TEST(SpeedFrm, SpeedShowsHalfTheMoveRateAndGivesTwiceTheValue)
{
    TSpeedFrm dialog;
    // 7.0 is halved to the 3.5 expected below: a start value between two whole steps is shown as
    // it is, not rounded.
    dialog.SetUpSpeed(7.0);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Set speed"));
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Speed "));
    ASSERT_TRUE(ui::showAndWait(&dialog));
    EXPECT_EQ(dialog.SpeedSE->text().toStdString(), "3.5");
    expectWhole(dialog);

    // Speeds go in whole steps, from 1 to 10.
    enter(dialog.SpeedSE, QStringLiteral("3"));
    ui::key(dialog.SpeedSE, Qt::Key_Up);
    EXPECT_EQ(dialog.SpeedSE->text().toStdString(), "4.0");
    // Page Up moves a Qt spin box by ten steps: 4 + 10 is held at the maximum of 10, and Page Down
    // from there, 10 - 10, is held at the minimum of 1.
    ui::key(dialog.SpeedSE, Qt::Key_PageUp);
    EXPECT_EQ(dialog.SpeedSE->text().toStdString(), "10.0");
    ui::key(dialog.SpeedSE, Qt::Key_PageDown);
    EXPECT_EQ(dialog.SpeedSE->text().toStdString(), "1.0");
    ui::key(dialog.SpeedSE, Qt::Key_Up);
    ui::click(dialog.OKBtn);
    EXPECT_EQ(dialog.result(), mrOk);
    // The last Up took the box from 1.0 to 2.0, and the rate handed back is twice that.
    EXPECT_DOUBLE_EQ(dialog.MoveRate(), 4.0);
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
    expectWhole(dialog);
    // Pauses go in half seconds, from none to five seconds.
    ui::key(dialog.SpeedSE, Qt::Key_Up);
    EXPECT_EQ(dialog.SpeedSE->text().toStdString(), "1.5s");
    // Ten steps of 0.5 would lead from 1.5 to 6.5, so the box stops at its maximum of 5.
    ui::key(dialog.SpeedSE, Qt::Key_PageUp);
    EXPECT_EQ(dialog.SpeedSE->text().toStdString(), "5.0s");
    enter(dialog.SpeedSE, QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(dialog.Value(), 0.0);
    ui::click(dialog.CancelBtn);
    EXPECT_EQ(dialog.result(), mrCancel);
}
