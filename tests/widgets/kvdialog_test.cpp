// Every dialog ends the same way: the close box gives Cancel, and neither
// Enter nor Escape ends it. (Each of our dialogs is checked against its close
// box in the simulator's test program, which sees them all.)
#include "kvdialog.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "common/uievents.h"

#include <gtest/gtest.h>

TEST(KVDialog, CloseBoxGivesCancelAndKeysDoNotEndIt)
{
    TKVDialog dialog;
    dialog.resize(200, 100);
    QPushButton *ok = TKVDialog::MakeButton(QStringLiteral("OK"), &dialog);
    EXPECT_FALSE(ok->autoDefault());
    EXPECT_FALSE(ok->isDefault());
    QObject::connect(ok, &QPushButton::clicked, &dialog, [&] { dialog.done(mrOk); });
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QWindow *window = dialog.windowHandle();
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(window, key);
        EXPECT_TRUE(dialog.isVisible()) << key;
    }
    QTest::keyClick(window, Qt::Key_Tab);
    ASSERT_EQ(dialog.focusWidget(), ok);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible()) << "Enter on a focused button does not press it";
    EXPECT_TRUE(ui::closeByCloseBox(&dialog));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), mrCancel);
}

TEST(KVDialog, ExecReturnsTheButtonsResult)
{
    TKVDialog dialog;
    QPushButton *ok = TKVDialog::MakeButton(QStringLiteral("OK"), &dialog);
    QObject::connect(ok, &QPushButton::clicked, &dialog, [&] { dialog.done(mrOk); });
    QTimer::singleShot(0, ok, [ok] {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(ok->window()));
        ui::click(ok);
    });
    EXPECT_EQ(dialog.exec(), mrOk);
    QTimer::singleShot(0, &dialog, [&] { ui::closeByCloseBox(&dialog); });
    EXPECT_EQ(dialog.exec(), mrCancel);
}
