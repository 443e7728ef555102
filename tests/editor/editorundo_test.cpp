// The editor's undo without a window: each edit one named step, undone and
// redone with the mat on show, the modified mark following the saved step,
// and a long mixed session undone back to the file it started from.
#include "editordocument.h"
#include "matset.h"
#include "objectplacing.h"
#include "startupfolders.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVector3D>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Gives each test its own temporary folder with a freshly written three-mat file, because the
// tests save over that file and step through its history. gtest builds a new fixture object per
// test, so no document, file or undo step carries over to the next one.
class EditorUndoTest : public ::testing::Test
{
protected:
    // Writes the set that the tests address by index: 0 is Garden, 1 is Pond with one activity, 2
    // is Street. A failed assertion here ends the set-up, and gtest then skips the test body.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        TKVBaseFolders base;
        base.ExeFolder = dir.filePath(QStringLiteral("exe"));
        base.DocumentsFolder = dir.filePath(QStringLiteral("docs"));
        base.CommonDataFolder = dir.filePath(QStringLiteral("common"));
        QDir().mkpath(base.ExeFolder + QStringLiteral("/mats"));
        folders = PrepareEditorStart(base).Folders;
        path = dir.filePath(QStringLiteral("set.kvm"));
        TMatSet set;
        set.push_back(mat(1000, QStringLiteral("Garden")));
        set.push_back(mat(1001, QStringLiteral("Pond")));
        // Must stay before Street is pushed: back() is the last mat, which at this point is Pond.
        set.back()->AddActivity(std::make_unique<TActivity>());
        set.back()->GetActivity(0)->Instructions = QStringLiteral("Visit the pond");
        set.push_back(mat(1002, QStringLiteral("Street")));
        SaveMatSet(path, set);
    }
    // Reads the file SetUp wrote into a new document, so `folders` and `path` must be filled
    // first. The caller owns the result and has to keep it for as long as it uses a reference to
    // it.
    std::unique_ptr<TKVEditorDocument> opened()
    {
        auto doc = std::make_unique<TKVEditorDocument>(TKVEditorMode::For(TKVEditMode::Teacher, folders), folders);
        doc->Open(path);
        return doc;
    }
    static std::unique_ptr<TKVMat> mat(qint32 id, const QString &name)
    {
        auto m = std::make_unique<TKVMat>();
        m->ID = id;
        m->Location = LocationShared;
        m->Cols = 5;
        m->Rows = 4;
        m->Name = name;
        return m;
    }
    // A file that cannot be opened gives an empty array and no test failure of its own.
    static QByteArray bytesOf(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The whole set as a file would hold it.
    QByteArray setBytes(const TKVEditorDocument &doc)
    {
        // Each call overwrites the same probe file. It is kept apart from set.kvm, so taking a
        // snapshot in the middle of a test leaves the opened file as it was.
        const QString out = dir.filePath(QStringLiteral("probe.kvm"));
        SaveMatSet(out, doc.mats());
        return bytesOf(out);
    }

    // Removes the folder with everything in it when the fixture is destroyed.
    QTemporaryDir dir;
    TKVStartupFolders folders;
    QString path;
};

TEST_F(EditorUndoTest, AnEditIsANamedStepUndoneAndRedoneAndTheMarkFollowsTheSavedStep)
{
    const auto owner = opened();
    TKVEditorDocument &doc = *owner;
    EXPECT_FALSE(doc.undoStack().canUndo());
    EXPECT_EQ(doc.UndoText(), QStringLiteral("Undo"));
    // Attached after the file was opened, so the spies count only what the edits, undos and saves
    // below cause.
    QSignalSpy marks(&doc, &TKVEditorDocument::modifiedChanged);
    QSignalSpy lists(&doc, &TKVEditorDocument::matsChanged);

    doc.setCurrentMat(1);
    ASSERT_TRUE(doc.RenameMat(1, QStringLiteral("Lake")));
    EXPECT_TRUE(doc.modified());
    // The step carries the name the mat had before the edit, though the mat is called Lake by now.
    EXPECT_EQ(doc.UndoText(), QStringLiteral("Undo Rename mat Pond"));
    EXPECT_EQ(doc.RedoText(), QStringLiteral("Redo"));

    // Undone back to what was read: the set is as saved again, and the
    // lists were told.
    lists.clear();
    doc.undoStack().undo();
    EXPECT_EQ(doc.mat(1)->Name, QStringLiteral("Pond"));
    EXPECT_FALSE(doc.modified());
    EXPECT_EQ(doc.currentMatIndex(), 1);
    EXPECT_GE(lists.count(), 1);
    EXPECT_EQ(doc.RedoText(), QStringLiteral("Redo Rename mat Pond"));
    EXPECT_TRUE(doc.Caption().startsWith(QStringLiteral("Kivo mat editor - ")));
    EXPECT_FALSE(doc.Caption().contains(QLatin1Char('*')));

    doc.undoStack().redo();
    EXPECT_EQ(doc.mat(1)->Name, QStringLiteral("Lake"));
    EXPECT_TRUE(doc.modified());

    // Saved at "Lake": undoing past the save marks the set again, redoing clears it.
    doc.Save();
    EXPECT_FALSE(doc.modified());
    doc.undoStack().undo();
    EXPECT_TRUE(doc.modified());
    doc.undoStack().redo();
    EXPECT_FALSE(doc.modified());
    // One signal per change of the mark: rename sets it, undo clears it, redo sets it, Save clears
    // it, undo sets it, redo clears it.
    EXPECT_EQ(marks.count(), 6);

    // A new edit after an undo drops the step that was undone.
    doc.undoStack().undo();
    // The rename has just been undone, so it is the step dropped here, and mat 1 keeps the name
    // Pond.
    doc.SetShowGrid(false);
    EXPECT_FALSE(doc.undoStack().canRedo());
    EXPECT_EQ(doc.UndoText(), QStringLiteral("Undo Hide grid"));
    EXPECT_EQ(doc.mat(1)->Name, QStringLiteral("Pond"));
}

TEST_F(EditorUndoTest, UndoPutsBackTheMatAndActivityTheEditWasMadeOn)
{
    const auto owner = opened();
    TKVEditorDocument &doc = *owner;
    doc.setCurrentMat(1);
    doc.setCurrentActivity(0);
    // The result is the mat that is current after the deletion, here Garden at index 0.
    ASSERT_EQ(doc.DeleteMat(1), 0);
    EXPECT_EQ(doc.UndoText(), QStringLiteral("Undo Delete mat Pond"));
    // Looking at another mat meanwhile is no step.
    doc.setCurrentMat(1);
    EXPECT_EQ(doc.undoStack().count(), 1);

    doc.undoStack().undo();
    ASSERT_EQ(doc.matCount(), 3);
    EXPECT_EQ(doc.mat(1)->Name, QStringLiteral("Pond"));
    EXPECT_EQ(doc.currentMatIndex(), 1);
    // Tells the restored selection from a mere index: before the undo index 1 was Street, which
    // has no activity, while the deletion was made on Pond with its activity 0 chosen.
    ASSERT_TRUE(doc.currentActivity());
    EXPECT_EQ(doc.currentActivity()->Instructions, QStringLiteral("Visit the pond"));
    doc.undoStack().redo();
    EXPECT_EQ(doc.matCount(), 2);
    EXPECT_EQ(doc.currentMatIndex(), 0);

    // Mats the step did not touch are the same records afterwards.
    const TKVMat *street = doc.mat(1);
    // The pointer was taken while Street stood at index 1. Undo moves it back to index 2, and
    // comparing addresses shows that it was not replaced by an equal copy.
    doc.undoStack().undo();
    EXPECT_EQ(doc.mat(2), street);
}

TEST_F(EditorUndoTest, AnEditThatChangesNothingIsNoStep)
{
    const auto owner = opened();
    TKVEditorDocument &doc = *owner;
    doc.setCurrentMat(0);
    doc.SetShowGrid(true); // as it was
    EXPECT_EQ(doc.undoStack().count(), 0);
    EXPECT_FALSE(doc.modified());
    // An empty name is refused, and the refusal leaves no step behind.
    EXPECT_FALSE(doc.RenameMat(0, QString()));
    EXPECT_EQ(doc.undoStack().count(), 0);
}

TEST_F(EditorUndoTest, AHundredStepsAreKeptAndOpenStartsAFreshHistory)
{
    const auto owner = opened();
    TKVEditorDocument &doc = *owner;
    doc.setCurrentMat(0);
    // A different red value each round, since setting the same colour again would be no step.
    for (int i = 0; i < 105; ++i)
        doc.SetGridColour(QColor(i, 0, 0));
    EXPECT_EQ(doc.undoStack().count(), TKVEditorDocument::UndoLimit);
    while (doc.undoStack().canUndo())
        doc.undoStack().undo();
    // The first five steps are gone, so the saved set cannot be reached again.
    EXPECT_TRUE(doc.modified());
    // With 105 edits and 100 steps kept, those for i = 0 to 4 are dropped. Undoing the rest ends
    // at the colour that i = 4 set, a red of 4/255.
    EXPECT_FLOAT_EQ(doc.mat(0)->GridColor.X, 4.0f / 255.0f);

    doc.Open(path);
    EXPECT_EQ(doc.undoStack().count(), 0);
    EXPECT_FALSE(doc.modified());
}

TEST_F(EditorUndoTest, RecoveredWorkStaysMarkedWhenItsStepsAreUndone)
{
    // Built by hand because opened() would read the file with Open, which leaves the document
    // unmarked.
    TKVEditorDocument doc(TKVEditorMode::For(TKVEditMode::Teacher, folders), folders);
    doc.OpenRecoveredWork(path, dir.filePath(QStringLiteral("lessons.kvm")));
    EXPECT_TRUE(doc.modified());
    doc.setCurrentMat(0);
    doc.SetShowAxes(true);
    // Goes back to the state before the axes edit, which was already marked as modified, so only
    // Save clears the mark.
    doc.undoStack().undo();
    EXPECT_TRUE(doc.modified());
    doc.Save();
    EXPECT_FALSE(doc.modified());
}

TEST_F(EditorUndoTest, AnObjectEditIsNamedAfterTheObject)
{
    EXPECT_EQ(TKVEditorDocument::ObjectEditText(TObjectEdit::Move, QStringLiteral("stone wall")),
              QStringLiteral("Move stone wall"));
    EXPECT_EQ(TKVEditorDocument::ObjectEditText(TObjectEdit::Delete, QStringLiteral("bus")),
              QStringLiteral("Delete bus"));
}

// Twenty edits of every kind, then undone one by one back to the file that
// was read (written again byte for byte) and redone forward to the end.
TEST_F(EditorUndoTest, TwentyMixedEditsUndoBackToTheSavedFileAndRedoForward)
{
    const auto owner = opened();
    TKVEditorDocument &doc = *owner;
    // Taken before any edit, for the comparison after the last undo.
    const QByteArray saved = bytesOf(path);
    // A separate reading of the same file. The edits hold it by reference, and its entry 2 is
    // Street, which is imported again after the document's own Street was deleted.
    TMatSet importList = doc.ReadImportList(path);
    QImage picture(64, 48, QImage::Format_ARGB32);
    picture.fill(Qt::green);

    // The order matters: each edit works on the mat, object or activity that the earlier ones left
    // current. An ASSERT inside a lambda needs a void return type and leaves only that lambda, not
    // the test.
    const std::vector<std::function<void()>> edits = {
        [&]() { doc.setCurrentMat(0); ASSERT_TRUE(doc.RenameMat(0, QStringLiteral("Yard"))); },
        [&]() { ASSERT_TRUE(doc.SetMatID(0, QStringLiteral("1200"))); },
        [&]() { doc.SetShowGrid(false); },
        [&]() { doc.SetGridColour(QColor(255, 0, 0)); },
        [&]() { doc.SetShowAxes(true); },
        [&]() { doc.StoreView(true, QVector3D(1, 30, 40), QVector3D(0, 0, 1), TViewRect{0, 0, 800, 600}); },
        [&]() {
            // The mat is changed directly; markModified then turns the change into a step under
            // the given name.
            doc.currentMat()->AddObject(200, 0, TVector4f(3.5f, 0, 0, 0));
            doc.markModified(QStringLiteral("Place wall"));
        },
        [&]() {
            // Objects[0] is the wall placed by the edit before. Up and direction are passed back
            // unchanged, so only the position differs, from 3.5 to 7.
            TKVSceneObject *o = doc.currentMat()->Objects[0].get();
            doc.currentMat()->UpdateObjectFromScene(o, TVector4f(7, 0, 0, 0), o->Up, o->Direction);
            doc.markModified(QStringLiteral("Move wall"));
        },
        [&]() { doc.currentMat()->HomePos = TVector4f(-7, 0, 7, 1); doc.HomeChanged(); },
        [&]() { ASSERT_TRUE(doc.SetSound(false, QStringLiteral("yard.wma"))); },
        [&]() { doc.currentMat()->AddActivity(std::make_unique<TActivity>()); doc.ActivityAdded(); },
        [&]() { doc.currentActivity()->Instructions = QStringLiteral("Go round"); doc.ActivityEdited(); },
        [&]() { ASSERT_TRUE(doc.SetSound(true, QStringLiteral("round.wma"))); },
        [&]() { doc.currentMat()->AddActivity(std::make_unique<TActivity>()); doc.ActivityAdded(); },
        [&]() { ASSERT_EQ(doc.MoveCurrentActivity(-1), 0); },
        [&]() { ASSERT_EQ(doc.DeleteCurrentActivity(), 1); },
        [&]() { ASSERT_EQ(doc.MoveMat(0, 1), 1); },
        [&]() { ASSERT_EQ(doc.DeleteMat(2), 1); },
        [&]() { doc.Import(*importList[2]); },
        [&]() {
            doc.AddNewMat(doc.MakeNewMat(QStringLiteral("Beach"), 6, 5, QString(), TViewRect{0, 0, 800, 600}, 768),
                          picture);
        },
    };
    ASSERT_EQ(edits.size(), 20u);
    // states[0] is the set before any edit and states[n] the set after n edits, so there are 21
    // entries in the end.
    std::vector<QByteArray> states{setBytes(doc)};
    QStringList names;
    for (const auto &edit : edits) {
        edit();
        // The new state is not pushed yet, so the size equals the number of edits made: 1 after
        // the first edit.
        ASSERT_EQ(doc.undoStack().count(), int(states.size())) << "each edit is one step";
        names << doc.undoStack().undoText();
        states.push_back(setBytes(doc));
        // Every edit has to show in the written bytes, otherwise the comparisons below could not
        // tell whether it was undone.
        ASSERT_NE(states.back(), states[states.size() - 2]);
    }
    EXPECT_EQ(names.first(), QStringLiteral("Rename mat Garden"));
    EXPECT_EQ(names[7], QStringLiteral("Move wall"));
    EXPECT_EQ(names.last(), QStringLiteral("Add mat Beach"));

    // For i = 20 the step to undo is names[19], "Add mat Beach", and the set must then match
    // states[19].
    for (int i = 20; i > 0; --i) {
        EXPECT_EQ(doc.UndoText(), QStringLiteral("Undo ") + names[i - 1]);
        doc.undoStack().undo();
        ASSERT_EQ(setBytes(doc), states[size_t(i - 1)]) << "after undoing " << names[i - 1].toStdString();
        // The mark goes only with the last undo, at i = 1, when the set is again as it was read.
        EXPECT_EQ(doc.modified(), i > 1);
    }
    EXPECT_FALSE(doc.undoStack().canUndo());
    doc.Save();
    // Until this Save the snapshots went to the probe file, so set.kvm is written here for the
    // first time since it was opened.
    EXPECT_EQ(bytesOf(path), saved);

    // Saving at the bottom of the history keeps the undone steps, so all twenty can be redone.
    for (int i = 1; i <= 20; ++i) {
        doc.undoStack().redo();
        ASSERT_EQ(setBytes(doc), states[size_t(i)]) << "after redoing " << names[i - 1].toStdString();
    }
    EXPECT_TRUE(doc.modified());
    EXPECT_EQ(doc.currentMat()->Name, QStringLiteral("Beach"));
}

} // namespace
