// The board's undo list without a window: each program or object edit is one
// step that undoes and redoes exactly, the modified mark follows the list back
// to the saved work, and the list starts again where its steps no longer fit.
#include "kivosession.h"

#include "programundo.h"
#include "simfixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

std::vector<quint8> codes(const TKVMat &mat)
{
    return TBoardWork::Of(mat).Commands;
}

TKVSceneObject object(qint32 libID, float x)
{
    return TKVSceneObject(libID, 0, TVector4f(x, 0.0f, 0.0f, 0.0f));
}

class ProgramUndoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TMatSet mats;
        for (qint32 id : {8, 9}) {
            auto m = simtest::makeMat(4, 4, 0, 0);
            m->ID = id;
            mats.push_back(std::move(m));
        }
        session.appendMats(std::move(mats), false);
        session.setCurrentMat(8);
        hooks.ChooseSaveName = [this]() { return dir.filePath(QStringLiteral("work")); };
        hooks.Write = [this](const QString &p) { session.writeProgramFile(p); };
    }
    TKVMat &mat() { return *session.currentMat(); }
    QUndoStack &stack() { return session.undo().stack(); }
    bool modified() const { return session.document().HasUnsavedChanges(); }

    QTemporaryDir dir;
    TKVSaveHooks hooks;
    TKivoSession session;
};

TEST_F(ProgramUndoTest, ProgramEditsUndoAndRedoStepByStep)
{
    QList<std::pair<bool, bool>> restored;
    QObject::connect(&session.undo(), &TProgramUndo::restored, [&](bool commands, bool objects) {
        restored << std::pair{commands, objects};
    });
    mat().AddCommand(CmdForward);
    session.recordEdit(QStringLiteral("Add command"));
    mat().AddCommand(CmdLeft);
    session.recordEdit(QStringLiteral("Add command"));
    mat().InsertCommand(CmdPause, 1);
    session.recordEdit(QStringLiteral("Insert command"));
    const std::vector<quint8> full{CmdForward, CmdPause, CmdLeft};
    ASSERT_EQ(codes(mat()), full);
    mat().ClearCommands();
    session.recordEdit(QStringLiteral("Delete all"));
    // Nothing changed since the last step: no step of its own.
    session.recordEdit(QStringLiteral("Delete all"));
    EXPECT_EQ(stack().count(), 4);
    EXPECT_EQ(stack().undoText(), QStringLiteral("Delete all"));
    EXPECT_TRUE(restored.isEmpty()) << "recording an edit already done restores nothing";

    stack().undo();
    EXPECT_EQ(codes(mat()), full);
    EXPECT_EQ(stack().undoText(), QStringLiteral("Insert command"));
    stack().undo();
    EXPECT_EQ(codes(mat()), (std::vector<quint8>{CmdForward, CmdLeft}));
    stack().redo();
    stack().redo();
    EXPECT_TRUE(codes(mat()).empty());
    EXPECT_EQ(restored.size(), 4);
    EXPECT_EQ(restored.front(), (std::pair{true, false}));

    // An edit after an undo drops what could be redone, and starts from the undone work.
    stack().undo();
    mat().DeleteCommand(0);
    session.recordEdit(QStringLiteral("Delete command"));
    EXPECT_FALSE(stack().canRedo());
    stack().undo();
    EXPECT_EQ(codes(mat()), full);
}

TEST_F(ProgramUndoTest, ObjectStepsAreNamedAfterWhatChangedAndRestoreTheRecords)
{
    const TKVSceneObject wall = object(3001, 0.0f);
    TKVSceneObject moved = wall;
    moved.Position.X = 40.0f;
    TKVSceneObject turned = moved;
    turned.Direction = TVector4f(1.0f, 0.0f, 0.0f, 0.0f);
    TKVSceneObject flipped = turned;
    flipped.Up = TVector4f(0.0f, 0.0f, 1.0f, 0.0f);
    flipped.Position.Y = 10.0f;
    const struct
    {
        std::vector<TKVSceneObject> before, after;
        const char *text;
    } cases[] = {
        {{}, {wall}, "Place object"},
        {{wall}, {moved}, "Move object"},
        {{moved}, {turned}, "Turn object"},
        {{turned}, {flipped}, "Flip object"},
        {{wall, flipped}, {flipped}, "Delete object"},
    };
    for (const auto &c : cases) {
        TBoardWork before, after;
        before.Objects = c.before;
        after.Objects = c.after;
        EXPECT_EQ(TProgramUndo::objectEditText(before, after), QString::fromLatin1(c.text))
            << c.text;
    }

    int aboutToRestore = 0;
    QObject::connect(&session.undo(), &TProgramUndo::aboutToRestore, [&]() { ++aboutToRestore; });
    mat().AddCommand(CmdForward);
    session.recordEdit(QStringLiteral("Add command"));
    TKVSceneObject *record = mat().AddObject(wall.LibID, 0, wall.Position);
    session.recordEdit();
    mat().UpdateObjectFromScene(record, moved.Position, moved.Up, moved.Direction);
    session.recordEdit();
    EXPECT_EQ(stack().undoText(), QStringLiteral("Move object"));
    stack().undo();
    EXPECT_EQ(aboutToRestore, 1);
    ASSERT_EQ(mat().CurrentObjectCount(), 1);
    EXPECT_EQ(mat().CurrentObjects()[0]->Position.X, 0.0f);
    stack().undo();
    EXPECT_EQ(mat().CurrentObjectCount(), 0);
    // The program's step leaves the objects' records where they are.
    stack().undo();
    EXPECT_EQ(aboutToRestore, 2);
    stack().redo();
    stack().redo();
    stack().redo();
    ASSERT_EQ(mat().CurrentObjectCount(), 1);
    EXPECT_EQ(mat().CurrentObjects()[0]->Position.X, 40.0f);
    EXPECT_EQ(mat().CurrentObjects()[0]->LibID, 3001);
}

TEST_F(ProgramUndoTest, TheModifiedMarkFollowsTheListBackToTheSavedWork)
{
    // Never saved: back at the start there is nothing to save.
    mat().AddCommand(CmdForward);
    session.recordEdit(QStringLiteral("Add command"));
    EXPECT_TRUE(modified());
    stack().undo();
    EXPECT_FALSE(modified());
    EXPECT_EQ(session.document().state(), TKVDocument::NoFile);
    stack().redo();
    EXPECT_TRUE(modified());

    ASSERT_TRUE(session.save(hooks));
    EXPECT_FALSE(modified());
    mat().AddCommand(CmdBack);
    session.recordEdit(QStringLiteral("Add command"));
    EXPECT_TRUE(modified());
    stack().undo();
    EXPECT_FALSE(modified());
    EXPECT_EQ(session.document().state(), TKVDocument::Saved);
    EXPECT_EQ(session.document().Caption(),
              TKVDocument::ProductTitle() + QStringLiteral(" - work.kv1"));
    // Undone past the save: the work differs from the file again.
    stack().undo();
    EXPECT_TRUE(modified());
    stack().redo();
    EXPECT_FALSE(modified());

    // A change the list cannot take back keeps the mark whatever is undone.
    mat().AddCommand(CmdRight);
    session.recordEdit(QStringLiteral("Add command"));
    session.markModified();
    stack().undo();
    EXPECT_TRUE(modified());
}

TEST_F(ProgramUndoTest, AnotherMatOrActivityStartsTheListAgainOpenAndNewEmptyIt)
{
    mat().AddCommand(CmdForward);
    session.recordEdit(QStringLiteral("Add command"));
    session.setCurrentMat(9);
    EXPECT_EQ(stack().count(), 0);
    EXPECT_TRUE(modified()) << "the edit on mat 8 is still unsaved";
    mat().AddCommand(CmdLeft);
    session.recordEdit(QStringLiteral("Add command"));
    stack().undo();
    EXPECT_TRUE(modified()) << "undoing on mat 9 does not take back mat 8's edit";
    EXPECT_EQ(codes(*FindMatByID(session.mats(), 8)), std::vector<quint8>{CmdForward});

    // An activity has its own program: steps of the mat's own would not fit it.
    simtest::addActivity(mat(), 0, 1, 1);
    mat().ActivityIndex = -1;
    mat().AddCommand(CmdBack);
    session.recordEdit(QStringLiteral("Add command"));
    ASSERT_TRUE(session.stepActivity(TActivityStep::Next));
    EXPECT_FALSE(stack().canUndo());
    // Chosen some other way, another activity still starts the list again
    // rather than taking the last one's program as its own.
    mat().AddCommand(CmdLeft);
    session.recordEdit(QStringLiteral("Add command"));
    mat().ActivityIndex = -1;
    mat().AddCommand(CmdRight);
    session.recordEdit(QStringLiteral("Add command"));
    EXPECT_FALSE(stack().canUndo());
    EXPECT_EQ(codes(mat()), (std::vector<quint8>{CmdBack, CmdRight}));
    mat().ActivityIndex = 0;
    EXPECT_EQ(codes(mat()), std::vector<quint8>{CmdLeft});

    ASSERT_TRUE(session.save(hooks));
    mat().AddCommand(CmdForward);
    session.recordEdit(QStringLiteral("Add command"));
    session.openProgramFile(session.document().FileName(), {});
    EXPECT_EQ(stack().count(), 0);
    EXPECT_FALSE(modified());
    mat().AddCommand(CmdForward);
    session.recordEdit(QStringLiteral("Add command"));
    session.startNewProgram();
    EXPECT_EQ(stack().count(), 0);
    EXPECT_TRUE(codes(mat()).empty());
    // The first edit after New starts from the empty program.
    mat().AddCommand(CmdPause);
    session.recordEdit(QStringLiteral("Add command"));
    stack().undo();
    EXPECT_TRUE(codes(mat()).empty());
    EXPECT_FALSE(modified());
}

} // namespace
