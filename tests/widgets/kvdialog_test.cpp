// Every dialog ends the same way: the close box gives Cancel, and neither
// Enter nor Escape ends it.
#include "kvdialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

TEST(KVDialog, CloseBoxGivesCancelAndKeysDoNotEndIt)
{
    TKVDialog dialog;
    QPushButton *ok = TKVDialog::MakeButton(QStringLiteral("OK"), &dialog);
    EXPECT_FALSE(ok->autoDefault());
    EXPECT_FALSE(ok->isDefault());
    QObject::connect(ok, &QPushButton::clicked, &dialog, [&] { dialog.done(mrOk); });
    dialog.show();
    for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &press);
        EXPECT_TRUE(dialog.isVisible()) << key;
    }
    ok->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(ok, &enter);
    EXPECT_TRUE(dialog.isVisible()) << "Enter on a focused button does not press it";
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), mrCancel);
}

TEST(KVDialog, ExecReturnsTheButtonsResult)
{
    TKVDialog dialog;
    QPushButton *ok = TKVDialog::MakeButton(QStringLiteral("OK"), &dialog);
    QObject::connect(ok, &QPushButton::clicked, &dialog, [&] { dialog.done(mrOk); });
    QTimer::singleShot(0, ok, &QPushButton::click);
    EXPECT_EQ(dialog.exec(), mrOk);
    QTimer::singleShot(0, &dialog, &QWidget::close);
    EXPECT_EQ(dialog.exec(), mrCancel);
}
