// The simulator's document state, its caption, Save / Save as and the
// unsaved-changes prompt.
#include "kvdocument.h"
#include "kvstream.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Answers for the user and remembers what was asked.
class ScriptedQuestioner : public TKVQuestioner
{
public:
    explicit ScriptedQuestioner(TKVAnswer answer)
        : m_answer(answer)
    {}
    TKVAnswer AskYesNoCancel(const QString &text) override
    {
        Asked.append(text);
        return m_answer;
    }
    QStringList Asked;

private:
    TKVAnswer m_answer;
};

// Save hooks that record the writes; the dialog answers `chosen`.
struct Recorder
{
    // Left empty, it stands for a cancelled dialog.
    QString chosen;
    int dialogs = 0;
    QStringList written;
    bool failWrite = false;
    // The lambdas hold this, so the Recorder has to outlive the hooks and stay where it is. No
    // file is made: a path is only noted, and a failing write throws before that, so written lists
    // successes alone. The last hook stays empty; the test that needs AskChangedOnDisk sets it
    // itself.
    TKVSaveHooks hooks()
    {
        return {[this] {
                    ++dialogs;
                    return chosen;
                },
                [this](const QString &path) {
                    if (failWrite)
                        throw EWriteError(QStringLiteral("Cannot create ") + path);
                    written.append(path);
                },
                {}};
    }
};

// Reaches each state through the public calls. SetFile has to come before MarkModified because it
// also clears the mark: the other order would end in Saved instead of SavedModified. NoFile takes
// neither branch.
TKVDocument documentIn(TKVDocument::State state)
{
    TKVDocument doc;
    if (state == TKVDocument::Saved || state == TKVDocument::SavedModified)
        doc.SetFile(QStringLiteral("/home/ann/robot.kv1"));
    if (state == TKVDocument::NoFileModified || state == TKVDocument::SavedModified)
        doc.MarkModified();
    return doc;
}

} // namespace

TEST(KVDocument, StatesAndCaption)
{
    TKVDocument doc;
    EXPECT_EQ(doc.state(), TKVDocument::NoFile);
    EXPECT_EQ(doc.Caption(), QStringLiteral("Kivo 1"));
    doc.MarkModified();
    EXPECT_EQ(doc.state(), TKVDocument::NoFileModified);
    doc.MarkModified();
    EXPECT_EQ(doc.state(), TKVDocument::NoFileModified);
    // Without a file name there is nothing to put the star on, so the caption is the same with or
    // without changes.
    EXPECT_EQ(doc.Caption(), QStringLiteral("Kivo 1"));

    doc.SetFile(QStringLiteral("/home/ann/robot.kv1"));
    EXPECT_EQ(doc.state(), TKVDocument::Saved);
    EXPECT_FALSE(doc.HasUnsavedChanges());
    EXPECT_EQ(doc.Caption(), QStringLiteral("Kivo 1 - robot.kv1"));
    doc.MarkModified();
    EXPECT_EQ(doc.state(), TKVDocument::SavedModified);
    EXPECT_TRUE(doc.HasUnsavedChanges());
    // The caption shows the name without its folder, and the star stands directly in front of it.
    EXPECT_EQ(doc.Caption(), QStringLiteral("Kivo 1 - *robot.kv1"));
    doc.MarkModified();
    EXPECT_EQ(doc.state(), TKVDocument::SavedModified);

    doc.Clear();
    EXPECT_EQ(doc.state(), TKVDocument::NoFile);
    EXPECT_TRUE(doc.FileName().isEmpty());
}

TEST(KVDocument, SaveWritesTheRememberedFileOrBecomesSaveAs)
{
    Recorder r;
    TKVDocument doc = documentIn(TKVDocument::SavedModified);
    EXPECT_TRUE(doc.Save(r.hooks()));
    EXPECT_EQ(r.dialogs, 0);
    EXPECT_EQ(r.written, QStringList{QStringLiteral("/home/ann/robot.kv1")});
    EXPECT_EQ(doc.state(), TKVDocument::Saved);

    // Never saved: the dialog's choice gets the program extension.
    Recorder r2;
    // The extension is replaced rather than added: game.txt becomes game.kv1, both for the write
    // and for the name that is kept.
    r2.chosen = QStringLiteral("/home/ann/game.txt");
    TKVDocument fresh = documentIn(TKVDocument::NoFileModified);
    EXPECT_TRUE(fresh.Save(r2.hooks()));
    EXPECT_EQ(r2.written, QStringList{QStringLiteral("/home/ann/game.kv1")});
    EXPECT_EQ(fresh.FileName(), QStringLiteral("/home/ann/game.kv1"));
    EXPECT_EQ(fresh.state(), TKVDocument::Saved);

    // Cancelling the dialog writes nothing and changes nothing.
    Recorder r3;
    TKVDocument cancelled = documentIn(TKVDocument::NoFileModified);
    EXPECT_FALSE(cancelled.Save(r3.hooks()));
    EXPECT_TRUE(r3.written.isEmpty());
    EXPECT_EQ(cancelled.state(), TKVDocument::NoFileModified);

    // A write that fails leaves the state and the remembered name alone.
    Recorder r4;
    r4.failWrite = true;
    r4.chosen = QStringLiteral("/readonly/other.kv1");
    TKVDocument failing = documentIn(TKVDocument::SavedModified);
    // SaveAs opens the dialog even though a file is remembered, and the hook's exception passes
    // through it. The new name may only be kept after the write, or the next Save would go to a
    // file that was never written.
    EXPECT_THROW(failing.SaveAs(r4.hooks()), EWriteError);
    EXPECT_EQ(failing.state(), TKVDocument::SavedModified);
    EXPECT_EQ(failing.FileName(), QStringLiteral("/home/ann/robot.kv1"));
}

TEST(KVDocument, ConfirmDiscardAsksOnlyWithUnsavedChanges)
{
    // agrees is what ConfirmDiscard returns, that is, whether the caller may drop the work; asks
    // says whether the question comes up. The two rows without changes are given Cancel and still
    // agree, which shows that the answer was not used.
    struct Case
    {
        TKVDocument::State state;
        TKVAnswer answer;
        QString chosen; // the save dialog's answer
        bool agrees;
        bool asks;
        QStringList written;
    } cases[] = {
        {TKVDocument::NoFile, TKVAnswer::Cancel, {}, true, false, {}},
        {TKVDocument::Saved, TKVAnswer::Cancel, {}, true, false, {}},
        {TKVDocument::SavedModified, TKVAnswer::Yes, {}, true, true, {"/home/ann/robot.kv1"}},
        {TKVDocument::SavedModified, TKVAnswer::No, {}, true, true, {}},
        {TKVDocument::SavedModified, TKVAnswer::Cancel, {}, false, true, {}},
        // Never saved: Yes opens the save dialog; cancelling it keeps the work.
        {TKVDocument::NoFileModified, TKVAnswer::Yes, {}, false, true, {}},
        {TKVDocument::NoFileModified, TKVAnswer::Yes, "/tmp/new.doc", true, true, {"/tmp/new.kv1"}},
        {TKVDocument::NoFileModified, TKVAnswer::Cancel, {}, false, true, {}},
    };
    for (const Case &c : cases) {
        TKVDocument doc = documentIn(c.state);
        ScriptedQuestioner q(c.answer);
        Recorder r;
        r.chosen = c.chosen;
        EXPECT_EQ(doc.ConfirmDiscard(q, r.hooks()), c.agrees) << int(c.state) << int(c.answer);
        EXPECT_EQ(q.Asked.size(), c.asks ? 1 : 0);
        EXPECT_EQ(r.written, c.written);
    }
}

TEST(KVDocument, QuestionNamesTheFileOrUntitled)
{
    TKVDocument saved = documentIn(TKVDocument::SavedModified);
    // One questioner serves both documents, so Asked holds their questions in order. Answering No
    // keeps the dialog and the write out of it.
    ScriptedQuestioner q(TKVAnswer::No);
    Recorder r;
    saved.ConfirmDiscard(q, r.hooks());
    TKVDocument fresh = documentIn(TKVDocument::NoFileModified);
    fresh.ConfirmDiscard(q, r.hooks());
    ASSERT_EQ(q.Asked.size(), 2);
    // The question gives the full path, unlike the caption, and breaks its line with a lone
    // carriage return.
    EXPECT_EQ(q.Asked[0],
              QStringLiteral("/home/ann/robot.kv1 has changed.\rDo you want to save the changes?"));
    EXPECT_EQ(q.Asked[1], QStringLiteral("Untitled has changed.\rDo you want to save the changes?"));
}

TEST(KVDocument, FailedSaveFromThePromptDoesNotAgree)
{
    // Throwing instead of agreeing keeps the child's work: New or Open never
    // runs after a save that did not happen.
    TKVDocument doc = documentIn(TKVDocument::SavedModified);
    ScriptedQuestioner q(TKVAnswer::Yes);
    Recorder r;
    r.failWrite = true;
    EXPECT_THROW(doc.ConfirmDiscard(q, r.hooks()), EWriteError);
    EXPECT_EQ(doc.state(), TKVDocument::SavedModified);
}

TEST(KVDocument, SavingOverAFileChangedOnDiskAsksFirst)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("robot.kv1"));
    // The file is closed when f goes out of scope, so the bytes are written out before the next
    // Save looks at it. A failed ASSERT leaves only this lambda, not the test.
    const auto writeFile = [&](const QByteArray &bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // 17 bytes here and 28 in the next version, so the two differ even if both writes get the same
    // time stamp.
    writeFile("first copy's work");
    TKVDocument doc;
    doc.SetFile(path);
    doc.MarkModified();
    // The recorder does not touch the file, so its content changes only through writeFile.
    Recorder recorder;
    recorder.chosen = dir.filePath(QStringLiteral("mine"));
    TKVSaveHooks hooks = recorder.hooks();
    QStringList asked;
    TKVOnDiskAnswer answer = TKVOnDiskAnswer::Cancel;
    hooks.AskChangedOnDisk = [&](const QString &file) {
        asked << file;
        return answer;
    };

    // Unchanged on disk: written without a question.
    EXPECT_TRUE(doc.Save(hooks));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(recorder.written, QStringList{path});

    // Another copy saved meanwhile: cancel writes nothing and keeps the changes.
    writeFile("the other copy's longer work");
    doc.MarkModified();
    EXPECT_FALSE(doc.Save(hooks));
    EXPECT_EQ(asked, QStringList{path});
    EXPECT_EQ(recorder.written.size(), 1);
    EXPECT_TRUE(doc.HasUnsavedChanges());

    // Another name: the save dialog, and that file is remembered.
    answer = TKVOnDiskAnswer::SaveAs;
    // The cancelled save did not accept the other copy's content, so the same question comes up
    // again and now leads to the dialog. The chosen name, mine, has no extension and is given
    // .kv1.
    EXPECT_TRUE(doc.Save(hooks));
    EXPECT_EQ(recorder.dialogs, 1);
    EXPECT_EQ(recorder.written.last(), dir.filePath(QStringLiteral("mine.kv1")));
    EXPECT_EQ(doc.FileName(), dir.filePath(QStringLiteral("mine.kv1")));

    // Overwrite: written over the changed file; then no question until it changes again.
    doc.SetFile(path);
    // This has to follow SetFile, which takes the file as it stands: a change made before it would
    // raise no question.
    writeFile("changed once more");
    answer = TKVOnDiskAnswer::Overwrite;
    EXPECT_TRUE(doc.Save(hooks));
    EXPECT_EQ(recorder.written.last(), path);
    // Earlier questions are dropped, so the check below speaks for the second Save alone.
    asked.clear();
    EXPECT_TRUE(doc.Save(hooks));
    EXPECT_TRUE(asked.isEmpty());
}
