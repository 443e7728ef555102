// The name prompt before printing.
#include "namefrm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(NameFrm, OkOnlyWithANameAndEnterDoesNothing)
{
    TNameFrm dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Enter your name"));
    EXPECT_EQ(dialog.size(), QSize(359, 174));
    EXPECT_EQ(dialog.NameEdit->width(), 331);
    EXPECT_TRUE(dialog.NameEdit->text().isEmpty());
    EXPECT_FALSE(dialog.OKBtn->isEnabled());
    dialog.show();
    dialog.NameEdit->setFocus();
    dialog.NameEdit->setText(QStringLiteral("Sam"));
    EXPECT_TRUE(dialog.OKBtn->isEnabled());
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(dialog.NameEdit, &press);
    }
    EXPECT_TRUE(dialog.isVisible()) << "Enter does not close the dialog";
    EXPECT_EQ(dialog.NameEdit->text(), QStringLiteral("Sam")) << "nor adds a character";
    dialog.NameEdit->clear();
    EXPECT_FALSE(dialog.OKBtn->isEnabled());
    dialog.NameEdit->setText(QStringLiteral("Sam Lee"));
    dialog.OKBtn->click();
    EXPECT_EQ(dialog.result(), mrOk);
    EXPECT_EQ(dialog.UserName(), QStringLiteral("Sam Lee"));
}

TEST(NameFrm, CancelGivesCancel)
{
    TNameFrm dialog;
    dialog.NameEdit->setText(QStringLiteral("Ann"));
    dialog.show();
    dialog.CancelBtn->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), mrCancel);
}
