// The 40-command warning.
#include "warningfrm.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "common/uievents.h"

#include <gtest/gtest.h>

TEST(WarningFrm, TextsPictureAndResults)
{
    TWarningFrm dialog(nullptr, QStringLiteral(KIVO_SOURCE_DIR "/content/"));
    EXPECT_EQ(dialog.size(), QSize(370, 238));
    EXPECT_EQ(dialog.MessageLabel->text(),
              QStringLiteral("The real Kivo can only hold 40 commands."));
    EXPECT_EQ(dialog.QuestionLabel->text(), QStringLiteral("Do you want to continue?"));
    EXPECT_EQ(dialog.DontAskChk->text(), QStringLiteral("Don't ask again"));
    EXPECT_FALSE(dialog.DontAskAgain());
    EXPECT_FALSE(dialog.PictureLabel->pixmap().isNull());
    EXPECT_EQ(dialog.YesBtn->size(), QSize(100, 31));

    // exec() does not return until the dialog closes, so the checks and clicks are queued first
    // and run from its own event loop. The click on No at the end is what lets exec() return.
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_LT(dialog.YesBtn->x(), dialog.NoBtn->x()) << "Yes on the left";
        EXPECT_EQ(dialog.focusWidget(), dialog.YesBtn) << "Yes takes the keyboard input";
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // A check box answers over its box and text, so the click goes 6 pixels from the left edge
        // and not to the widget's middle.
        ui::click(dialog.DontAskChk, QPoint(6, dialog.DontAskChk->height() / 2));
        ui::click(dialog.NoBtn);
    });
    EXPECT_EQ(dialog.exec(), mrNo);
    EXPECT_TRUE(dialog.DontAskAgain());

    // The second run reuses a dialog that last returned mrNo, so mrYes has to come from this key
    // press.
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        ui::key(&dialog, Qt::Key_Space); // Yes has the keyboard
    });
    EXPECT_EQ(dialog.exec(), mrYes);
}
