// The message boxes the simulator asks with, answered by keys as a user
// answers them.
#include "kivoquestions.h"

#include "common/uievents.h"
#include "common/whenshown.h"

#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

// AskYesNoCancel returns the answer itself, so it cannot come back until the box is answered; the
// handler that presses Return is therefore set up before the question is asked.
TEST(KivoQuestions, ReturnOnTheUnsavedChangesQuestionSavesNothingAndDiscardsNothing)
{
    TMessageBoxQuestions questions(nullptr, TKVStartupFolders());
    QString asked;
    QString title;
    bool cancelIsDefault = false;
    ui::whenShown<QMessageBox>([&](QMessageBox *box) {
        asked = box->text();
        title = box->windowTitle();
        // Return presses the default button, so this is what makes a Return hit out of habit give
        // TKVAnswer::Cancel.
        cancelIsDefault = box->defaultButton() == box->button(QMessageBox::Cancel);
        ui::key(box, Qt::Key_Return);
    });
    EXPECT_EQ(questions.AskYesNoCancel(QStringLiteral("shell2.kv1 has changed.")), TKVAnswer::Cancel);
    EXPECT_EQ(asked, QStringLiteral("shell2.kv1 has changed."));
    EXPECT_TRUE(cancelIsDefault);
    EXPECT_EQ(title, QStringLiteral("Kivo 1"));
}

TEST(KivoQuestions, EveryBoxHasItsTitle)
{
    TMessageBoxQuestions questions(nullptr, TKVStartupFolders());
    QStringList titles;
    // Called again before each box. The key is captured by value because this parameter is gone by
    // the time the box appears.
    const auto answer = [&](Qt::Key key) {
        ui::whenShown<QMessageBox>([&titles, key](QMessageBox *box) {
            titles << box->windowTitle();
            ui::key(box, key);
        });
    };
    // The question at start-up that offers back lost work.
    answer(Qt::Key_Escape);
    questions.confirm(QStringLiteral("Kivo closed before your work was saved. Do you want it back?"));
    answer(Qt::Key_Return);
    questions.information(QStringLiteral("Saved."));
    answer(Qt::Key_Return);
    questions.error(QStringLiteral("Not a valid file"));
    // A list of three equal titles, so a box that never showed fails here as well as one with a
    // wrong title.
    EXPECT_EQ(titles, QStringList(3, QStringLiteral("Kivo 1")));
}
