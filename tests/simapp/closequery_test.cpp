// The close query: what is asked, and when the window may close.
#include "closequery.h"
#include "kvdialog.h"
#include "kvstream.h"

#include <gtest/gtest.h>

namespace {

// Runs ConfirmExit against a scripted prompter instead of real dialogs and against save hooks that
// note paths instead of writing to disk. Each case builds its own document, prompter and saves,
// sets the answers first, calls ConfirmExit once, then compares its result with the questions in
// Asked and the paths in Written. An unchanged document leads to the exit question, a modified one
// to the save question, and unsaved designer work to the exit dialog alone. The prompter's answers
// start out as Cancel or no, so a case that expects the window to close must set one.
struct TFakePrompter : TKVExitPrompter
{
    TExitChoice DialogResult = TExitChoice::Cancel;
    bool DialogSaveFile = true;
    TKVAnswer SaveAnswer = TKVAnswer::Cancel;
    bool ExitAnswer = false;
    // Holds the questions in the order they came, so comparing the whole list also catches an
    // extra or repeated one. ShowError adds nothing here; its text goes to Error.
    QStringList Asked;
    bool FileRowWanted = false;
    TKVDesignerState Designer;
    QString Error;

    TExitChoice
    ShowExitDialog(bool fileRowWanted, const TKVDesignerState &designer, bool &saveFile) override
    {
        Asked << QStringLiteral("dialog");
        FileRowWanted = fileRowWanted;
        Designer = designer;
        // The scripted tick counts only when the file row was asked for: with DialogSaveFile true
        // and fileRowWanted false, saveFile comes out false.
        saveFile = DialogSaveFile && fileRowWanted;
        return DialogResult;
    }
    TKVAnswer AskSaveWork() override
    {
        Asked << QStringLiteral("save?");
        return SaveAnswer;
    }
    bool AskExitProgram() override
    {
        Asked << QStringLiteral("exit?");
        return ExitAnswer;
    }
    void ShowError(const QString &message) override { Error = message; }
};

// The hooks capture this object, so it must outlive them. They read ChosenName and Fail when
// called, not when Hooks() is called.
struct TSaves
{
    // Used when the document has no file yet; an empty name plays a save dialog that was
    // cancelled.
    QString ChosenName = QStringLiteral("/tmp/work.kv1");
    bool Fail = false;
    QStringList Written;
    TKVSaveHooks Hooks()
    {
        return {[this] { return ChosenName; },
                [this](const QString &path) {
                    // Throws before the path is noted, so Written lists only writes that
                    // succeeded.
                    if (Fail)
                        throw EWriteError(QStringLiteral("Cannot write ") + path);
                    Written << path;
                },
                {}};
    }
};

} // namespace

TEST(CloseQuery, NothingUnsavedAsksExitProgram)
{
    for (bool answer : {true, false}) {
        TKVDocument document;
        TFakePrompter prompter;
        prompter.ExitAnswer = answer;
        TSaves saves;
        EXPECT_EQ(ConfirmExit({}, document, saves.Hooks(), prompter), answer);
        EXPECT_EQ(prompter.Asked, QStringList({QStringLiteral("exit?")}));
        EXPECT_TRUE(saves.Written.isEmpty());
    }
}

TEST(CloseQuery, UnsavedProgramAsksToSave)
{
    const struct
    {
        TKVAnswer answer;
        bool closes;
        bool saved;
    } cases[] = {
        {TKVAnswer::Yes, true, true},
        {TKVAnswer::No, true, false},
        {TKVAnswer::Cancel, false, false},
    };
    for (const auto &c : cases) {
        TKVDocument document;
        // No file is set, so Yes has to take its path from ChosenName.
        document.MarkModified();
        TFakePrompter prompter;
        prompter.SaveAnswer = c.answer;
        TSaves saves;
        EXPECT_EQ(ConfirmExit({}, document, saves.Hooks(), prompter), c.closes);
        EXPECT_EQ(prompter.Asked, QStringList({QStringLiteral("save?")}));
        EXPECT_EQ(!saves.Written.isEmpty(), c.saved);
    }
}

// Yes asked to keep the work: a save dialog cancelled after it, or a write
// that fails, keeps the window open with the work in it.
TEST(CloseQuery, ACancelledSaveDialogOrAFailedWriteKeepsTheWindowOpen)
{
    {
        TKVDocument document;
        document.MarkModified();
        TFakePrompter prompter;
        prompter.SaveAnswer = TKVAnswer::Yes;
        TSaves saves;
        saves.ChosenName.clear();
        EXPECT_FALSE(ConfirmExit({}, document, saves.Hooks(), prompter));
        EXPECT_TRUE(saves.Written.isEmpty());
        EXPECT_TRUE(document.HasUnsavedChanges());
    }
    {
        TKVDocument document;
        document.SetFile(QStringLiteral("/tmp/old.kv1"));
        document.MarkModified();
        TFakePrompter prompter;
        prompter.SaveAnswer = TKVAnswer::Yes;
        TSaves saves;
        saves.Fail = true;
        // The EWriteError must end inside ConfirmExit and reach the user through ShowError; if it
        // escaped, the test would fail here.
        EXPECT_FALSE(ConfirmExit({}, document, saves.Hooks(), prompter));
        EXPECT_TRUE(prompter.Error.contains(QStringLiteral("Cannot write")));
        EXPECT_TRUE(document.HasUnsavedChanges());
    }
}

TEST(CloseQuery, DesignerWorkShowsTheExitDialog)
{
    const struct
    {
        TExitChoice result;
        bool saveFile;
        bool programUnsaved;
        bool closes;
        bool saved;
    } cases[] = {
        {TExitChoice::SaveAndClose, true, true, true, true},
        {TExitChoice::SaveAndClose, false, true, true, false},
        {TExitChoice::SaveAndClose, true, false, true, false},
        {TExitChoice::CloseWithoutSaving, true, true, true, false},
        {TExitChoice::Cancel, true, true, false, false},
    };
    for (const auto &c : cases) {
        TKVDocument document;
        document.SetFile(QStringLiteral("/tmp/kept.kv1"));
        if (c.programUnsaved)
            document.MarkModified();
        TFakePrompter prompter;
        prompter.DialogResult = c.result;
        prompter.DialogSaveFile = c.saveFile;
        TSaves saves;
        const TKVDesignerState designer{true, false};
        EXPECT_EQ(ConfirmExit(designer, document, saves.Hooks(), prompter), c.closes) << int(c.result);
        // The unsaved program is settled inside the dialog, so no separate save question may
        // follow.
        EXPECT_EQ(prompter.Asked, QStringList({QStringLiteral("dialog")}));
        EXPECT_EQ(prompter.FileRowWanted, c.programUnsaved);
        EXPECT_TRUE(prompter.Designer.ShellUnsaved);
        // The path must be the document's own file; /tmp/work.kv1 here would mean a name had been
        // asked for needlessly.
        EXPECT_EQ(saves.Written,
                  c.saved ? QStringList({QStringLiteral("/tmp/kept.kv1")}) : QStringList());
    }
}
