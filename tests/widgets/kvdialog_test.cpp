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

TEST(KVDialog, EscapeAndTheCloseBoxGiveCancelAndReturnPressesTheDefaultOrFocusedButton)
{
    // Ending a dialog hides it and sets its result, so each case builds a fresh one. The lambdas
    // hold this, so the struct must stay where it was built.
    struct Dialog
    {
        Dialog()
        {
            dialog.resize(200, 100);
            ok = TKVDialog::MakeButton(QStringLiteral("OK"), &dialog);
            other = TKVDialog::MakeButton(QStringLiteral("Other"), &dialog);
            other->move(100, 0);
            TKVDialog::SetDefaultButton(ok);
            QObject::connect(ok, &QPushButton::clicked, &dialog, [this] { dialog.done(mrOk); });
            QObject::connect(other, &QPushButton::clicked, &dialog, [this] { dialog.done(mrYes); });
            dialog.show();
            // Keys sent before the window is shown and active might not reach the focused widget.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            dialog.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        }
        TKVDialog dialog;
        QPushButton *ok;
        QPushButton *other;
    };
    {
        Dialog d;
        EXPECT_TRUE(d.ok->isDefault());
        QTest::keyClick(d.dialog.windowHandle(), Qt::Key_Escape);
        EXPECT_FALSE(d.dialog.isVisible());
        EXPECT_EQ(d.dialog.result(), mrCancel);
    }
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        Dialog d;
        // With the focus on the dialog itself neither button has it, so the key must fall to the
        // default button, giving mrOk.
        d.dialog.setFocus();
        QTest::keyClick(d.dialog.windowHandle(), key);
        EXPECT_FALSE(d.dialog.isVisible()) << key;
        EXPECT_EQ(d.dialog.result(), mrOk);
    }
    {
        // Tabbed to another button, Return presses that one.
        Dialog d;
        // OK is still the default here; mrYes shows that the focused button goes before it.
        d.other->setFocus(Qt::TabFocusReason);
        QTest::keyClick(d.dialog.windowHandle(), Qt::Key_Return);
        EXPECT_EQ(d.dialog.result(), mrYes);
    }
    {
        Dialog d;
        EXPECT_TRUE(ui::closeByCloseBox(&d.dialog));
        EXPECT_FALSE(d.dialog.isVisible());
        EXPECT_EQ(d.dialog.result(), mrCancel);
    }
}

TEST(KVDialog, ExecReturnsTheButtonsResult)
{
    TKVDialog dialog;
    QPushButton *ok = TKVDialog::MakeButton(QStringLiteral("OK"), &dialog);
    QObject::connect(ok, &QPushButton::clicked, &dialog, [&] { dialog.done(mrOk); });
    // exec() blocks, so the click is queued first and runs once the dialog's own event loop turns.
    QTimer::singleShot(0, ok, [ok] {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(ok->window()));
        ui::click(ok);
    });
    EXPECT_EQ(dialog.exec(), mrOk);
    // The same dialog runs again: its result was mrOk, so mrCancel must come from this second run.
    QTimer::singleShot(0, &dialog, [&] { ui::closeByCloseBox(&dialog); });
    EXPECT_EQ(dialog.exec(), mrCancel);
}
