/*
 * Checks the number dialog at three levels: the keys its box accepts, the conversion of text by
 * ParseInt32, and the whole exchange through AskNumber. Digits can pass the key filter and still
 * be too large for 32 bits, so the conversion is tested apart from the typing. The AskNumber tests
 * queue a handler for the dialog first, because the call returns only after that handler has
 * closed it. The value passed in is both the starting text and the result, and it carries over
 * from one exchange to the next.
 */
#include "numberinputfrm.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "editortestutil.h"

#include <gtest/gtest.h>

TEST(NumberInputFrm, OnlyDigitsAndBackspaceCanBeTypedAndOkNeedsText)
{
    TNumberInputFrm frm;
    frm.setWindowTitle(QStringLiteral("Set the answer for the sum"));
    frm.NumEdit->setText(QStringLiteral("5"));
    ASSERT_TRUE(ui::showAndWait(&frm));
    EXPECT_EQ(frm.size(), QSize(295, 137));
    frm.activateWindow();
    // Key presses and focus depend on the window being active, so the test waits for that before
    // it types.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
    frm.NumEdit->setFocus();
    // Puts the cursor behind the "5", so that typed digits are appended to it.
    ui::key(frm.NumEdit, Qt::Key_End);

    // Of these nine characters the box keeps 1 and 2, which turns "5" into "512".
    ui::type(frm.NumEdit, QStringLiteral("-a1 +b2.x"));
    EXPECT_EQ(frm.NumEdit->text(), QStringLiteral("512"));
    ui::key(frm.NumEdit, Qt::Key_Backspace);
    EXPECT_EQ(frm.NumEdit->text(), QStringLiteral("51"));

    ui::key(frm.NumEdit, Qt::Key_Backspace);
    ui::key(frm.NumEdit, Qt::Key_Backspace);
    EXPECT_TRUE(frm.NumEdit->text().isEmpty());
    EXPECT_FALSE(frm.OKBtn->isEnabled());
    // Return on an empty box does nothing.
    ui::key(frm.NumEdit, Qt::Key_Return);
    EXPECT_TRUE(frm.isVisible());
    ui::type(frm.NumEdit, QStringLiteral("7"));
    EXPECT_TRUE(frm.OKBtn->isEnabled());

    // Return presses OK.
    ui::key(frm.NumEdit, Qt::Key_Return);
    EXPECT_FALSE(frm.isVisible());
    EXPECT_EQ(frm.result(), mrOk);
}

TEST(NumberInputFrm, ConvertsTheTypedTextToA32BitNumber)
{
    const struct
    {
        const char *text;
        // An empty optional means the text is not a 32-bit number. 2147483647 is the largest that
        // fits and one more gives nothing. The smallest is written as a subtraction because
        // 2147483648 does not fit a 32-bit int. Minus signs and outer spaces convert here although
        // the box does not let them be typed.
        std::optional<qint32> value;
    } cases[] = {
        {"007", 7},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"99999999999", std::nullopt},
        {"-2147483648", -2147483647 - 1},
        {" 12 ", 12},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1e3", std::nullopt},
        {"12abc", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ParseInt32(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(NumberInputFrm, ANumberTooLargeIsReportedAndTheDialogStaysForAnother)
{
    QWidget owner;
    qint32 value = 42;
    QString shown;
    const QString caption = QStringLiteral("Set a numerical value for the square");
    bool reported = false;
    // Has to be registered before AskNumber is called, since the test gets control back only when
    // the dialog is closed.
    edtest::whenShown<TNumberInputFrm>([&](TNumberInputFrm *frm) {
        EXPECT_EQ(frm->windowTitle(), caption);
        // Wide enough for its title, with the box labelled.
        EXPECT_GT(frm->width(), QFontMetrics(frm->font()).horizontalAdvance(caption) + 60);
        EXPECT_EQ(frm->PromptLabel->text(), QStringLiteral("Number:"));
        EXPECT_EQ(frm->PromptLabel->buddy(), frm->NumEdit);
        EXPECT_EQ(frm->NumEdit->text(), QStringLiteral("42"));
        frm->NumEdit->selectAll();
        ui::type(frm->NumEdit, QStringLiteral("99999999999"));
        // Registered before Return is pressed, because the message box opens and is answered while
        // that key press is still being handled.
        edtest::whenShown<QMessageBox>([&](QMessageBox *box) {
            EXPECT_EQ(box->text(), QStringLiteral("'99999999999' is not a valid integer value"));
            reported = true;
            ui::click(box->button(QMessageBox::Ok));
        });
        ui::key(frm->NumEdit, Qt::Key_Return);
        // Still open, the wrong text selected: typing replaces it.
        ASSERT_TRUE(reported);
        EXPECT_TRUE(frm->isVisible());
        EXPECT_EQ(frm->NumEdit->selectedText(), QStringLiteral("99999999999"));
        ui::type(frm->NumEdit, QStringLiteral("12"));
        ui::click(frm->OKBtn);
    });
    // The first attempt failed to convert, yet the call returns true with 12: a rejected number
    // does not end the dialog.
    EXPECT_TRUE(TNumberInputFrm::AskNumber(&owner, caption, value));
    EXPECT_EQ(value, 12);

    edtest::whenShown<TNumberInputFrm>([](TNumberInputFrm *frm) {
        frm->NumEdit->selectAll();
        ui::type(frm->NumEdit, QStringLiteral("007"));
        ui::click(frm->OKBtn);
    });
    // The optional last argument receives the text as it was typed: "007" keeps its zeros there
    // while value becomes 7.
    EXPECT_TRUE(TNumberInputFrm::AskNumber(&owner, QStringLiteral("x"), value, &shown));
    EXPECT_EQ(value, 7);
    EXPECT_EQ(shown, QStringLiteral("007"));

    // Cancel keeps the value whatever was typed.
    edtest::whenShown<TNumberInputFrm>([](TNumberInputFrm *frm) {
        ui::type(frm->NumEdit, QStringLiteral("9"));
        ui::click(frm->CancelBtn);
    });
    // The typed 9 is dropped, and value still holds the 7 from the exchange before.
    EXPECT_FALSE(TNumberInputFrm::AskNumber(&owner, QStringLiteral("x"), value));
    EXPECT_EQ(value, 7);
}
