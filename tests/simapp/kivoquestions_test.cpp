// The message boxes the simulator asks with, answered by keys as a user
// answers them.
#include "kivoquestions.h"

#include "common/uievents.h"
#include "common/whenshown.h"

#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(KivoQuestions, ReturnOnTheUnsavedChangesQuestionSavesNothingAndDiscardsNothing)
{
    TMessageBoxQuestions questions(nullptr, TKVStartupFolders());
    QString asked;
    bool cancelIsDefault = false;
    ui::whenShown<QMessageBox>([&](QMessageBox *box) {
        asked = box->text();
        cancelIsDefault = box->defaultButton() == box->button(QMessageBox::Cancel);
        ui::key(box, Qt::Key_Return);
    });
    EXPECT_EQ(questions.AskYesNoCancel(QStringLiteral("shell2.kv1 has changed.")), TKVAnswer::Cancel);
    EXPECT_EQ(asked, QStringLiteral("shell2.kv1 has changed."));
    EXPECT_TRUE(cancelIsDefault);
}
