// The edited mat set without a window: its files and their failure rules,
// the close query, and the rules of the mat and activity commands.
#include "editordocument.h"
#include "matset.h"
#include "startupfolders.h"
#include "testeditorquestions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

// Fixture for the tests below. GoogleTest builds a new object for each test, so each starts with
// its own temporary folder tree, and files written by one test are not there for the next. Loops
// inside one test do share the tree and must clear up after themselves.
class EditorDocumentTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no test works with an unusable
    // folder. The exe/mats folder is made before PrepareEditorStart is called, which turns the
    // three base folders into the set the documents use.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        TKVBaseFolders base;
        base.ExeFolder = dir.filePath(QStringLiteral("exe"));
        base.DocumentsFolder = dir.filePath(QStringLiteral("docs"));
        base.CommonDataFolder = dir.filePath(QStringLiteral("common"));
        QDir().mkpath(base.ExeFolder + QStringLiteral("/mats"));
        folders = PrepareEditorStart(base).Folders;
    }
    // Must go on returning the new object directly. The document has signals and so is a QObject,
    // which can be neither copied nor moved; putting it in a named local first would not compile.
    TKVEditorDocument document(TKVEditMode mode = TKVEditMode::Teacher)
    {
        return TKVEditorDocument(TKVEditorMode::For(mode, folders), folders);
    }
    // An empty name becomes "Mat" and the number, so mat(1000) is called "Mat 1000"; the check of
    // matNames() further down depends on that.
    static std::unique_ptr<TKVMat> mat(qint32 id, quint8 location = LocationShared, const QString &name = {})
    {
        auto m = std::make_unique<TKVMat>();
        m->ID = id;
        m->Location = location;
        m->Cols = 5;
        m->Rows = 4;
        m->Name = name.isEmpty() ? QStringLiteral("Mat %1").arg(id) : name;
        return m;
    }
    // A mat-set file of mats with these IDs, written as the editor writes one.
    QString writeSet(const QString &name, std::initializer_list<qint32> ids)
    {
        TMatSet set;
        for (qint32 id : ids)
            set.push_back(mat(id));
        // Inside the temporary folder, so the set goes away with the fixture.
        const QString path = dir.filePath(name);
        SaveMatSet(path, set);
        return path;
    }
    // Gives an empty array when the file cannot be opened, the same as for an empty file. A test
    // that compares bytes before and after should therefore first make sure that it read
    // something.
    static QByteArray bytesOf(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A failed ASSERT leaves this helper but not the test that called it. Opening with WriteOnly
    // empties an existing file first, and the bytes are flushed when f is destroyed on return.
    static void writeBytes(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Deletes the folder and what is in it when the fixture is destroyed.
    QTemporaryDir dir;
    TKVStartupFolders folders;
};

// The order of the mats must not matter, a gap is filled before the end is used, and numbers below
// the mode's base are passed over.
TEST_F(EditorDocumentTest, NextMatNumberIsTheSmallestFreeOneFromTheModesBase)
{
    struct Case
    {
        TKVEditMode mode;
        std::vector<qint32> ids;
        qint32 next;
    };
    // In the third row 1000 is taken and 1001 is not, so 1001 fills the gap. In the ExtraSet row
    // counting starts at 3000: the 1000 has no effect, 3000 is taken, and 3001 comes out.
    const Case cases[] = {
        {TKVEditMode::Teacher, {1001, 1000}, 1002},
        {TKVEditMode::Teacher, {1000, 1001}, 1002},
        {TKVEditMode::Teacher, {1000, 1002}, 1001},
        {TKVEditMode::Teacher, {}, 1000},
        {TKVEditMode::ExtraSet, {1000, 3000}, 3001},
        {TKVEditMode::DefaultSet, {1, 0, 3}, 2},
    };
    for (const Case &c : cases) {
        TKVEditorDocument doc = document(c.mode);
        for (qint32 id : c.ids)
            doc.mats().push_back(mat(id));
        EXPECT_EQ(doc.NextMatID(), c.next) << c.ids.size();
    }
}

// MakeNewMat only builds a mat and hands it over; the document's list stays empty here. That is
// why the number is still the base of the mode, 1000 for a teacher and 3000 for the extra set.
TEST_F(EditorDocumentTest, NewMatGetsItsHomeViewsAndPictureNameFromTheMode)
{
    TKVEditorDocument teacher = document();
    const auto sixByFive = teacher.MakeNewMat(QStringLiteral("Yard"), 6, 5, QStringLiteral("C:\\pics\\yard.jpg"),
                                              TViewRect{0, 0, 800, 600}, 864);
    // Six columns against five rows: the longer side picks the axis along which the home position
    // is moved. Here that is the first coordinate, together with a heading of 90.
    EXPECT_EQ(sixByFive->HomePos, TVector4f(-3.5f, 0, 0, 1.0f));
    EXPECT_EQ(sixByFive->HomeHeading, 90);
    EXPECT_EQ(sixByFive->ID, 1000);
    EXPECT_EQ(sixByFive->Location, LocationShared);
    EXPECT_TRUE(sixByFive->ShowAxes);
    EXPECT_EQ(sixByFive->ViewRect, (TViewRect{0, 0, 800, 600}));
    // c = 6 and k = 1 on a screen 864 pixels high.
    EXPECT_EQ(sixByFive->PerspCamera, TVector4f(0, 90.0f, 16.7f * 6, 1.0f));
    // With c = 6 the third components come to 16.7 * 6 = 100.2 for the perspective camera and 0.6
    // * 6 = 3.6 for this one.
    EXPECT_EQ(sixByFive->TopCamera, TVector4f(0, 105.0f, 0.6f * 6, 1.0f));
    // A teacher's picture gets a numbered name, and nothing of the chosen yard.jpg is kept.
    EXPECT_EQ(sixByFive->PictureFile, QStringLiteral("staffmat001.png"));

    // A square mat keeps the home position of a plain TKVMat. With more rows than columns, as in
    // the next one, the third coordinate is moved instead of the first.
    const auto fiveByFive = teacher.MakeNewMat(QStringLiteral("Yard"), 5, 5, QString(), {}, 864);
    EXPECT_EQ(fiveByFive->HomePos, TKVMat().HomePos);
    const auto fiveBySix = teacher.MakeNewMat(QStringLiteral("Yard"), 5, 6, QString(), {}, 864);
    EXPECT_EQ(fiveBySix->HomePos, TVector4f(0, 0, 3.5f, 1.0f));

    // Makers keep the chosen picture's name, as a PNG.
    const auto maker = document(TKVEditMode::ExtraSet)
                           .MakeNewMat(QStringLiteral("Park"), 4, 4, QStringLiteral("park.photo.jpg"), {}, 864);
    // Just the last suffix is exchanged, so the dot inside "park.photo" survives.
    EXPECT_EQ(maker->PictureFile, QStringLiteral("park.photo.png"));
    EXPECT_EQ(maker->Location, LocationExtra);
    EXPECT_EQ(maker->ID, 3000);
}

// AddNewMat takes over the mat and returns a plain pointer to it, which the document goes on
// owning. The list holds owning pointers, so first stays valid when second is added.
TEST_F(EditorDocumentTest, NewMatPicturesTakeTheNextFreeNumberAndAreWrittenBeforeTheMatIsAdded)
{
    TKVEditorDocument doc = document();
    QImage picture(640, 512, QImage::Format_ARGB32);
    picture.fill(Qt::green);
    TKVMat *first = doc.AddNewMat(doc.MakeNewMat(QStringLiteral("A"), 5, 4, {}, {}, 864), picture);
    // This mat has to be made after the first was added, because its number and picture name
    // depend on what is taken by then.
    TKVMat *second = doc.AddNewMat(doc.MakeNewMat(QStringLiteral("B"), 5, 4, {}, {}, 864), picture);
    EXPECT_EQ(first->PictureFile, QStringLiteral("staffmat001.png"));
    EXPECT_EQ(second->PictureFile, QStringLiteral("staffmat002.png"));
    // Reading the picture back from disk shows that the file was really written, and at its full
    // size.
    EXPECT_EQ(QImage(second->PicturePath(folders)).size(), QSize(640, 512));
    EXPECT_EQ(second->ID, 1001);
    EXPECT_TRUE(doc.modified());

    // A picture that cannot be written adds no mat.
    TKVEditorDocument maker = document(TKVEditMode::ExtraSet);
    QDir(folders.ShippedMatsFolder).removeRecursively();
    // A file of that name also stops the folder from being made again, which merely removing it
    // would not. cleanPath takes off a trailing separator, with which the path could not name a
    // file.
    QFile blocker(QDir::cleanPath(folders.ShippedMatsFolder));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    EXPECT_THROW(maker.AddNewMat(maker.MakeNewMat(QStringLiteral("C"), 5, 4, QStringLiteral("c.png"), {}, 864),
                                 picture),
                 EWriteError);
    EXPECT_EQ(maker.matCount(), 0);
}

// Three kinds of failure go through the same checks: a wrong version number, a file that ends too
// early, and no file at all.
TEST_F(EditorDocumentTest, AFileThatIsRefusedOrFailsPartWayChangesNothing)
{
    TKVEditorDocument doc = document();
    const QString good = writeSet(QStringLiteral("good.kvm"), {1000, 1001});
    doc.Open(good);
    // The unsaved new name is what would be lost if Open touched the document before the whole
    // file had been read.
    doc.RenameMat(0, QStringLiteral("Changed"));
    ASSERT_TRUE(doc.modified());

    const QString badVersion = dir.filePath(QStringLiteral("bad.kvm"));
    QByteArray bytes = bytesOf(good);
    bytes[0] = char(0x11); // 27903 becomes another number
    writeBytes(badVersion, bytes);
    const QString shortFile = dir.filePath(QStringLiteral("short.kvm"));
    // Twenty bytes are missing at the end while the start is intact, so reading gets past the
    // version number and fails later.
    writeBytes(shortFile, bytesOf(good).left(bytesOf(good).size() - 20));

    for (const QString &path : {badVersion, shortFile, dir.filePath(QStringLiteral("missing.kvm"))}) {
        try {
            doc.Open(path);
            ADD_FAILURE() << "read " << path.toStdString();
        } catch (const EKivoError &e) {
            // The exact message is fixed for the version case alone; for the others it is enough
            // that an EKivoError comes out. An exception of another type would leave the loop and
            // fail the test.
            if (path == badVersion) {
                EXPECT_EQ(e.message(), QStringLiteral("Not a valid Kivo mat file"));
            }
        }
        EXPECT_EQ(doc.currentFile(), good);
        // A fatal check, since mat(0) on the next line needs a mat to be there.
        ASSERT_EQ(doc.matCount(), 2);
        EXPECT_EQ(doc.mat(0)->Name, QStringLiteral("Changed"));
        EXPECT_TRUE(doc.modified());
        // Reading a set for import has to refuse the same three files.
        EXPECT_THROW(doc.ReadImportList(path), EKivoError);
    }
}

TEST_F(EditorDocumentTest, AFailedSaveKeepsTheOldFileWholeAndTheMark)
{
    TKVEditorDocument doc = document();
    // A name so long that no temporary file can be made beside it: the new
    // set cannot be written, while the old file is there to be kept.
    const QString name = QString(246, QLatin1Char('m')) + QStringLiteral(".kvm");
    // The name has 246 + 4 = 250 characters. That fits the usual limit of 255, so the old file can
    // exist, but only five are left for anything a temporary name adds.
    const QString path = dir.filePath(name);
    // Written under a short name and then renamed, because a rename needs no second file beside
    // the long name.
    ASSERT_TRUE(QFile::rename(writeSet(QStringLiteral("one.kvm"), {1000}), path));
    doc.Open(path);
    const QByteArray before = bytesOf(path);
    // Without this check, two failed reads would both give an empty array and the comparison below
    // would pass.
    ASSERT_FALSE(before.isEmpty());
    doc.mats().push_back(mat(1001));
    doc.markModified(QStringLiteral("Add a mat"));
    EXPECT_THROW(doc.Save(), EWriteError);
    EXPECT_TRUE(doc.modified());
    EXPECT_EQ(bytesOf(path), before);

    // The same document is then saved under a name that works. Both mats arrive, so the failed
    // attempt took nothing from memory.
    doc.setCurrentFile(dir.filePath(QStringLiteral("set.kvm")));
    doc.Save();
    EXPECT_FALSE(doc.modified());
    EXPECT_EQ(ReadMatSet(doc.currentFile(), QString()).Mats.size(), 2u);
}

// Saving a copy clears the mark although the current file is neither changed to the copy nor
// written: it still does not exist afterwards.
TEST_F(EditorDocumentTest, SaveAsForcesTheExtensionKeepsTheCurrentFileAndCountsAsSaved)
{
    TKVEditorDocument doc = document();
    doc.mats().push_back(mat(1000));
    doc.markModified(QStringLiteral("Add a mat"));
    const QString written = doc.SaveAs(dir.filePath(QStringLiteral("copy.txt")));
    EXPECT_EQ(written, dir.filePath(QStringLiteral("copy.kvm")));
    EXPECT_TRUE(QFile::exists(written));
    EXPECT_EQ(doc.currentFile(), folders.SharedExtraMatsFile());
    EXPECT_FALSE(QFile::exists(doc.currentFile()));
    EXPECT_FALSE(doc.modified());
    EXPECT_EQ(doc.Caption(), QStringLiteral("Kivo mat editor - ") + QDir::toNativeSeparators(doc.currentFile()));

    // Closing now only asks whether to close.
    TTestEditorQuestions questions;
    // The answer to a plain yes or no question. The list of questions asked shows that this was
    // the single one, with nothing about saving.
    questions.yesNo = true;
    EXPECT_TRUE(doc.ConfirmClose(questions));
    EXPECT_EQ(questions.asked, QStringList{QStringLiteral("Close program")});
}

// Yes saves and closes, No closes without writing, and Cancel does neither.
TEST_F(EditorDocumentTest, CloseQueryWithChanges)
{
    struct Case
    {
        TKVAnswer answer;
        bool closes;
        bool written;
    };
    for (const Case c : {Case{TKVAnswer::Yes, true, true}, Case{TKVAnswer::No, true, false},
                         Case{TKVAnswer::Cancel, false, false}}) {
        TKVEditorDocument doc = document();
        // The three rounds share one set of folders. The first one writes this file, and if it
        // were left there the rounds for No and Cancel would find it and fail.
        QFile::remove(doc.currentFile());
        doc.mats().push_back(mat(1000));
        doc.markModified(QStringLiteral("Add a mat"));
        // The first 19 characters end exactly at the star, which stands straight before the file
        // name.
        EXPECT_EQ(doc.Caption().left(19), QStringLiteral("Kivo mat editor - *"));
        TTestEditorQuestions questions;
        questions.yesNoCancel = c.answer;
        EXPECT_EQ(doc.ConfirmClose(questions), c.closes);
        EXPECT_EQ(questions.asked,
                  QStringList{QStringLiteral("The current file has changes. Do you want to save the changes?")});
        EXPECT_EQ(QFile::exists(doc.currentFile()), c.written);
    }

    // A save that fails on the way out is shown and keeps the program open.
    TKVEditorDocument doc = document();
    // The folders on this path do not exist, so the save that follows the answer Yes must fail.
    doc.setCurrentFile(dir.filePath(QStringLiteral("no/such/folder/set.kvm")));
    doc.mats().push_back(mat(1000));
    doc.markModified(QStringLiteral("Add a mat"));
    TTestEditorQuestions questions;
    questions.yesNoCancel = TKVAnswer::Yes;
    EXPECT_FALSE(doc.ConfirmClose(questions));
    // ConfirmClose passes the failure to the questions object as an error instead of letting the
    // exception out; the check of its return value would otherwise never finish.
    EXPECT_EQ(questions.errors.size(), 1);
    EXPECT_TRUE(doc.modified());
}

// Uses the Linux device /dev/full, which can be opened but answers each write with "no space
// left". Systems without it skip the test.
TEST_F(EditorDocumentTest, AFailedWriteNamesTheFileAndTheSystemsReason)
{
#if defined(Q_OS_UNIX)
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no full device";
    TKVEditorDocument doc = document();
    doc.mats().push_back(mat(1000));
    const QString path = dir.filePath(QStringLiteral("set.kvm"));
    // On Unix this makes a symbolic link, so the document sees an ordinary path in the temporary
    // folder while its writes reach the device.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), path));
    doc.setCurrentFile(path);
    doc.markModified(QStringLiteral("Add a mat"));
    try {
        doc.Save();
        ADD_FAILURE() << "a full device took the set";
    } catch (const EWriteError &e) {
        // The message has to name the path the user knows, the link, and not the device behind it.
        EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(path))) << e.message().toStdString();
        // The expected words come from strerror itself because they differ between systems and
        // languages.
        EXPECT_TRUE(e.message().contains(QString::fromLocal8Bit(std::strerror(ENOSPC))))
            << e.message().toStdString();
    }
    EXPECT_TRUE(doc.modified());
#else
    GTEST_SKIP() << "no full device";
#endif
}

// DeleteMat returns the index to show next, and MoveMat the mat's new index or -1 if it cannot
// move. The steps build on each other, so the indexes below depend on the order of the commands.
TEST_F(EditorDocumentTest, MatCommands)
{
    TKVEditorDocument doc = document();
    doc.mats().push_back(mat(0, LocationShipped));
    doc.mats().push_back(mat(1000));
    doc.mats().push_back(mat(1001));

    EXPECT_FALSE(doc.CanDeleteMat(0));
    // A teacher cannot delete a shipped mat. The index comes back unchanged, and the document is
    // not marked.
    EXPECT_EQ(doc.DeleteMat(0), 0);
    EXPECT_EQ(doc.matCount(), 3);
    EXPECT_FALSE(doc.modified());

    EXPECT_EQ(doc.MoveMat(0, -1), -1);
    EXPECT_EQ(doc.MoveMat(2, 1), -1);
    // The order is now 0, 1001, 1000, so index 1 in the checks below means mat 1001.
    EXPECT_EQ(doc.MoveMat(2, -1), 1);
    EXPECT_EQ(doc.mat(1)->ID, 1001);
    EXPECT_TRUE(doc.modified());

    // The text must be a whole number: trailing letters and an empty text are refused. The 13
    // shows that a typed number may lie below the teacher's base of 1000.
    EXPECT_FALSE(doc.SetMatID(1, QStringLiteral("12a")));
    EXPECT_FALSE(doc.SetMatID(1, QString()));
    EXPECT_TRUE(doc.SetMatID(1, QStringLiteral("13")));
    EXPECT_EQ(doc.mat(1)->ID, 13);

    // The one before the deleted mat is shown next; the first when the first went.
    EXPECT_EQ(doc.DeleteMat(2), 1);
    // DeleteMat would refuse this one, so it is taken out of the list directly. Mat 13 moves to
    // index 0, and deleting it empties the list, which gives -1.
    doc.mats().erase(doc.mats().begin()); // the shipped one, by other means
    EXPECT_EQ(doc.DeleteMat(0), -1);
    EXPECT_EQ(doc.matCount(), 0);

    TKVEditorDocument maker = document(TKVEditMode::DefaultSet);
    maker.mats().push_back(mat(0, LocationShipped));
    // Number 0 is taken, so the new mat gets 1, and unlike a teacher's mat its picture keeps the
    // given name.
    TKVMat *added = maker.AddMakersMat(QStringLiteral("Farm"), QStringLiteral("farm.png"), 6, 3);
    EXPECT_EQ(added->ID, 1);
    EXPECT_EQ(added->Location, LocationShipped);
    EXPECT_EQ(added->Cols, 6);
    EXPECT_EQ(added->Rows, 3);
    EXPECT_EQ(added->PictureFile, QStringLiteral("farm.png"));
}

// The arguments are the selected mat, the selected entry of the activity list, and the number of
// entries. Entry 0 is "none", so three entries mean two activities.
TEST_F(EditorDocumentTest, CommandStatesFollowTheSelection)
{
    TKVEditorDocument doc = document();
    TKVEditorCommandStates none = doc.CommandStates(-1, -1, 0);
    EXPECT_FALSE(none.MatSelected || none.MatHome || none.MoveMatUp || none.MoveMatDown || none.ActivitySelected);

    doc.mats().push_back(mat(1000));
    doc.mats().push_back(mat(13));
    doc.mats().push_back(mat(1002));
    // Entries: "none", "Activity 1", "Activity 2".
    const TKVEditorCommandStates first = doc.CommandStates(0, 0, 3);
    EXPECT_TRUE(first.MatSelected);
    EXPECT_TRUE(first.MatHome);
    EXPECT_FALSE(first.MoveMatUp);
    EXPECT_TRUE(first.MoveMatDown);
    EXPECT_FALSE(first.ActivitySelected);
    EXPECT_FALSE(first.MoveActivityUp);
    EXPECT_FALSE(first.MoveActivityDown);
    EXPECT_FALSE(first.SaveButton);

    // Compared with the call before, only the mat is different, so it is the mat at index 1,
    // numbered 13, that turns MatHome off.
    const TKVEditorCommandStates thirteen = doc.CommandStates(1, 0, 3);
    EXPECT_FALSE(thirteen.MatHome);

    // Entry 2 of 3 is the last activity: it can go up but not down. Entry 1, checked below, is the
    // first, and going up would put it in the place of "none".
    const TKVEditorCommandStates lastActivity = doc.CommandStates(2, 2, 3);
    EXPECT_FALSE(lastActivity.MatHome);
    EXPECT_FALSE(lastActivity.MoveMatDown);
    EXPECT_TRUE(lastActivity.ActivitySelected);
    EXPECT_TRUE(lastActivity.MoveActivityUp);
    EXPECT_FALSE(lastActivity.MoveActivityDown);
    EXPECT_TRUE(doc.CommandStates(2, 1, 3).MoveActivityDown);
    EXPECT_FALSE(doc.CommandStates(2, 1, 3).MoveActivityUp);

    doc.markModified(QStringLiteral("Add a mat"));
    EXPECT_TRUE(doc.CommandStates(0, 0, 3).SaveButton);
}

TEST_F(EditorDocumentTest, ActivityListAndTargetLines)
{
    TKVMat m;
    m.Cols = 5;
    m.Rows = 5;
    auto activity = std::make_unique<TActivity>();
    // Each entry is task, column and row, the last two counted from 0. So {1, 2, 4} is task 1 on
    // column C, row 5: "Avoid square C5". Task 7 has no wording and gives an empty line, which
    // keeps lines and squares in step.
    for (auto [task, col, row] : {std::tuple{0, 0, 0}, {1, 2, 4}, {2, 4, 1}, {7, 1, 1}}) {
        TSquare sq;
        sq.Task = quint8(task);
        sq.Col = col;
        sq.Row = row;
        activity->AddSquare(sq);
    }
    EXPECT_EQ(TKVEditorDocument::TargetLines(*activity),
              (QStringList{QStringLiteral("Visit square A1"), QStringLiteral("Avoid square C5"),
                           QStringLiteral("Pause on square E2"), QString()}));
    m.AddActivity(std::move(activity));
    m.AddActivity(std::make_unique<TActivity>());
    EXPECT_EQ(TKVEditorDocument::ActivityEntries(m),
              (QStringList{QStringLiteral("none"), QStringLiteral("Activity 1"), QStringLiteral("Activity 2")}));

}

// A mat with two activities, the second with a sound, on show in `doc`.
TKVMat *showMatWithTwoActivities(TKVEditorDocument &doc)
{
    // The document owns the mat, so the returned pointer is good only until the mat is deleted.
    // Showing the mat leaves no activity current, and a test that needs one has to choose it.
    auto m = std::make_unique<TKVMat>();
    m->ID = 1000;
    m->Location = LocationShared;
    m->Name = QStringLiteral("Garden");
    m->Cols = m->Rows = 5;
    m->AddActivity(std::make_unique<TActivity>());
    m->AddActivity(std::make_unique<TActivity>());
    m->GetActivity(1)->SoundFile = QStringLiteral("hello.mp3");
    doc.mats().push_back(std::move(m));
    doc.setCurrentMat(0);
    return doc.mat(0);
}

TEST_F(EditorDocumentTest, TheCurrentActivityMovesAndGoesWithItsAnnouncements)
{
    TKVEditorDocument doc = document();
    // The spies are set up before the mat is shown, so that its announcement is counted too.
    QSignalSpy matShown(&doc, &TKVEditorDocument::currentMatChanged);
    QSignalSpy activity(&doc, &TKVEditorDocument::currentActivityChanged);
    QSignalSpy modified(&doc, &TKVEditorDocument::modifiedChanged);
    QSignalSpy work(&doc, &TKVEditorDocument::workChanged);
    TKVMat *m = showMatWithTwoActivities(doc);
    ASSERT_EQ(matShown.count(), 1);
    EXPECT_EQ(matShown.takeFirst().at(0).toInt(), 0);
    EXPECT_EQ(m->ActivityIndex, -1);
    EXPECT_EQ(doc.CommandStates().MatSelected, true);
    EXPECT_FALSE(doc.CommandStates().ActivitySelected);

    doc.setCurrentActivity(1);
    doc.setCurrentActivity(1); // no change, no announcement
    EXPECT_EQ(activity.count(), 1);
    EXPECT_EQ(doc.CommandStates().MoveActivityUp, true);
    EXPECT_FALSE(doc.CommandStates().MoveActivityDown);
    EXPECT_FALSE(doc.modified());

    // Kept to show that a move changes the place of the activity and does not replace the object.
    TActivity *second = m->GetActivity(1);
    EXPECT_EQ(doc.MoveCurrentActivity(1), -1);
    EXPECT_EQ(activity.count(), 1);
    EXPECT_EQ(doc.MoveCurrentActivity(-1), 0);
    EXPECT_EQ(m->GetActivity(0), second);
    EXPECT_EQ(doc.currentActivity(), second);
    EXPECT_EQ(activity.count(), 2);
    EXPECT_EQ(modified.count(), 1);
    EXPECT_EQ(work.count(), 1);

    // Whatever shows the activity's objects sees none current before it goes.
    QList<int> seen;
    QObject::connect(&doc, &TKVEditorDocument::currentActivityChanged, &doc, [&]() { seen << m->ActivityIndex; });
    // Set directly, without a signal, so that seen holds nothing but what the deletion announces.
    m->ActivityIndex = 1;
    // The result is an entry of the list and not an activity index: entry 1 is activity 0, and
    // entry 0 is "none". The signals therefore report -1 before the deletion and 0 after it.
    EXPECT_EQ(doc.DeleteCurrentActivity(), 1); // the one before it
    EXPECT_EQ(seen, (QList<int>{-1, 0}));
    m->ActivityIndex = 0;
    EXPECT_EQ(doc.DeleteCurrentActivity(), 0); // the only one: "none"
    EXPECT_EQ(m->ActivityCount(), 0);
    EXPECT_EQ(m->ActivityIndex, -1);
    EXPECT_EQ(doc.DeleteCurrentActivity(), 0);
    EXPECT_EQ(modified.count(), 1); // the mark was set once
    // One move and two deletions. The refused move and the deletion with no current activity
    // announce nothing.
    EXPECT_EQ(work.count(), 3);
}

TEST_F(EditorDocumentTest, MatCommandsShowTheirResultAndLetGoOfTheMatFirst)
{
    TKVEditorDocument doc = document();
    for (qint32 id : {1000, 1001, 1002})
        doc.mats().push_back(mat(id));
    doc.mats()[0]->Location = LocationShipped;
    doc.setCurrentMat(2);
    // Both signals write into one list, because their order is what matters here and separate
    // spies would give only counts.
    QStringList events;
    QObject::connect(&doc, &TKVEditorDocument::currentMatChanged, &doc,
            [&](int index) { events << QStringLiteral("show %1").arg(index); });
    QObject::connect(&doc, &TKVEditorDocument::matsChanged, &doc, [&]() { events << QStringLiteral("mats"); });

    EXPECT_EQ(doc.DeleteMat(2), 1);
    // "show -1" has to come first, so that a view drops its pointers while the mat still exists.
    // The list is then announced, and the next mat is shown last.
    EXPECT_EQ(events, (QStringList{QStringLiteral("show -1"), QStringLiteral("mats"), QStringLiteral("show 1")}));
    EXPECT_EQ(doc.currentMat()->ID, 1001);
    events.clear();
    EXPECT_EQ(doc.DeleteMat(0), 0); // a shipped mat stays, and so does the one on show
    EXPECT_EQ(doc.currentMatIndex(), 1);
    EXPECT_EQ(doc.matCount(), 2);
    EXPECT_TRUE(events.isEmpty());

    EXPECT_EQ(doc.MoveMat(1, -1), 0);
    // A moved mat is not destroyed, so no "show -1" is needed; only its index is new.
    EXPECT_EQ(events, (QStringList{QStringLiteral("mats"), QStringLiteral("show 0")}));
    EXPECT_EQ(doc.currentMat()->ID, 1001);
    EXPECT_EQ(doc.MoveMat(0, -1), -1);
    events.clear();
    EXPECT_TRUE(doc.RenameMat(0, QStringLiteral("Pond")));
    EXPECT_FALSE(doc.RenameMat(0, QString()));
    EXPECT_EQ(events, QStringList{QStringLiteral("mats")});
    EXPECT_EQ(doc.matNames(), (QStringList{QStringLiteral("Pond"), QStringLiteral("Mat 1000")}));

    // The last deletable mat going leaves the shipped one; then none is on show.
    EXPECT_EQ(doc.DeleteMat(0), 0);
    // Emptied directly, since the shipped mat cannot be deleted by command. Asking for index 0 of
    // an empty list then has to give -1.
    doc.mats().clear();
    doc.setCurrentMat(0);
    EXPECT_EQ(doc.currentMatIndex(), -1);
}

TEST_F(EditorDocumentTest, OpenAndSaveAnnounceTheFileAndTheMark)
{
    TKVEditorDocument doc = document();
    const QString path = writeSet(QStringLiteral("set.kvm"), {1000, 1001});
    const QString broken = dir.filePath(QStringLiteral("broken.kvm"));
    // Forty bytes are too few for the two mats, so Open fails while reading.
    writeBytes(broken, bytesOf(path).left(40));
    doc.mats().push_back(mat(1005));
    doc.setCurrentMat(0);
    doc.markModified(QStringLiteral("Add a mat"));
    // Created after the preparation, so the counts start at zero with a mat on show and the mark
    // set.
    QSignalSpy matShown(&doc, &TKVEditorDocument::currentMatChanged);
    QSignalSpy mats(&doc, &TKVEditorDocument::matsChanged);
    QSignalSpy file(&doc, &TKVEditorDocument::fileNameChanged);
    QSignalSpy modified(&doc, &TKVEditorDocument::modifiedChanged);

    EXPECT_ANY_THROW(doc.Open(broken));
    // Counts cannot be negative, so a sum of zero means that none of the four signals was sent.
    EXPECT_EQ(matShown.count() + mats.count() + file.count() + modified.count(), 0);
    EXPECT_EQ(doc.currentMatIndex(), 0);

    doc.Open(path);
    EXPECT_EQ(matShown.count(), 1);
    // Open lets go of the old mat and shows none of the new ones; choosing a mat is left to the
    // caller.
    EXPECT_EQ(matShown.at(0).at(0).toInt(), -1);
    EXPECT_EQ(doc.currentMatIndex(), -1);
    EXPECT_EQ(mats.count(), 1);
    ASSERT_EQ(file.count(), 1);
    EXPECT_EQ(file.at(0).at(0).toString(), path);
    ASSERT_EQ(modified.count(), 1);
    EXPECT_FALSE(modified.at(0).at(0).toBool());

    doc.setCurrentMat(1);
    doc.SetShowGrid(false);
    EXPECT_FALSE(doc.mat(1)->ShowGrid);
    // The second change is the mark being set by the grid, and the third, after Save, is its being
    // cleared.
    EXPECT_EQ(modified.count(), 2);
    doc.Save();
    EXPECT_EQ(modified.count(), 3);
    EXPECT_FALSE(doc.modified());
    EXPECT_TRUE(doc.Caption().endsWith(QStringLiteral(" - ") + QDir::toNativeSeparators(path)));
}

TEST_F(EditorDocumentTest, SoundsAndAxesGoToTheCurrentActivityOrElseTheMat)
{
    TKVEditorDocument doc = document();
    EXPECT_FALSE(doc.SetSound(false, QStringLiteral("a.mp3"))); // no mat on show
    TKVMat *m = showMatWithTwoActivities(doc);
    QSignalSpy sounds(&doc, &TKVEditorDocument::soundsChanged);
    EXPECT_FALSE(doc.SetSound(true, QStringLiteral("a.mp3"))); // no activity
    EXPECT_TRUE(doc.SoundPath(true).isEmpty());
    EXPECT_TRUE(doc.SetSound(false, QStringLiteral("mat.mp3")));
    EXPECT_EQ(m->SoundFile, QStringLiteral("mat.mp3"));
    doc.SetShowAxes(false);
    EXPECT_FALSE(m->ShowAxes);

    doc.setCurrentActivity(1);
    EXPECT_TRUE(doc.SoundPath(true).endsWith(QStringLiteral("hello.mp3")));
    EXPECT_TRUE(doc.SetSound(true, QString()));
    EXPECT_TRUE(m->GetActivity(1)->SoundFile.isEmpty());
    // The two accepted changes are counted, and clearing a sound with an empty name is one of
    // them. The refused one sent no signal.
    EXPECT_EQ(sounds.count(), 2);
    // Switched off directly so that the next call has something to change. The mat's own axes stay
    // off, which shows that the current activity alone was written to.
    m->GetActivity(1)->ShowAxes = false;
    doc.SetShowAxes(true);
    EXPECT_TRUE(m->GetActivity(1)->ShowAxes);
    EXPECT_FALSE(m->ShowAxes);
    EXPECT_TRUE(doc.AxesShown());
    EXPECT_TRUE(doc.modified());
}

TEST_F(EditorDocumentTest, ImportIsADeepCopyWithItsOwnIDAndLocation)
{
    TKVEditorDocument doc = document();
    TMatSet incoming;
    incoming.push_back(mat(3002, LocationExtra, QStringLiteral("Pond")));
    incoming.back()->AddObject(200, 0, TVector4f(7, 0, 3.5f, 0));
    incoming.back()->AddActivity(std::make_unique<TActivity>());
    TKVMat *copy = doc.Import(*incoming.front());
    // Destroys the source before the copy is looked at, so an object still shared between the two
    // would be gone by now. Number 3002 is also kept in a teacher's document, whose own numbers
    // start at 1000.
    incoming.clear();
    EXPECT_EQ(copy->ID, 3002);
    EXPECT_EQ(copy->Location, LocationExtra);
    EXPECT_EQ(copy->Name, QStringLiteral("Pond"));
    ASSERT_EQ(copy->ObjectCount(), 1);
    EXPECT_EQ(copy->Objects[0]->LibID, 200);
    EXPECT_EQ(copy->ActivityCount(), 1);
    EXPECT_TRUE(doc.modified());
}

TEST_F(EditorDocumentTest, ASoundIsCopiedIntoTheModesFolderUnlessItIsThereAlready)
{
    TKVEditorDocument doc = document();
    const QString chosen = dir.filePath(QStringLiteral("hello.mp3"));
    writeBytes(chosen, QByteArray("new sound"));
    // The name is added without a separator, so SoundFolder has to end with one.
    const QString target = doc.mode().SoundFolder + QStringLiteral("hello.mp3");
    // An older file of the same name must give way. QFile::copy does not overwrite, so a plain
    // copy would leave the old sound in place.
    writeBytes(target, QByteArray("old sound"));
    EXPECT_EQ(doc.TakeSoundFile(chosen), QStringLiteral("hello.mp3"));
    EXPECT_EQ(bytesOf(target), QByteArray("new sound"));
    // The file in the folder itself is not copied onto itself.
    EXPECT_EQ(doc.TakeSoundFile(target), QStringLiteral("hello.mp3"));
    EXPECT_EQ(bytesOf(target), QByteArray("new sound"));
    EXPECT_THROW(doc.TakeSoundFile(dir.filePath(QStringLiteral("gone.mp3"))), EWriteError);
    EXPECT_EQ(bytesOf(target), QByteArray("new sound"));
}

} // namespace

namespace {

TEST_F(EditorDocumentTest, WhatTheChildWillNotSeeIsFound)
{
    // A square is a letter and a number standing as a word of their own, in either case. The 51 in
    // "Area51" hangs on a longer word, and K3 has the right form but is still not taken as a
    // square.
    const struct
    {
        const char *text;
        bool names;
    } texts[] = {
        {"Go to square A3", true}, {"Pause on B10 then C2", true}, {"Visit the pond", false},
        {"Area51 and K3", false},  {"a1", true},                   {"", false},
    };
    for (const auto &t : texts)
        EXPECT_EQ(TKVEditorDocument::NamesSquares(QString::fromLatin1(t.text)), t.names) << t.text;

    TKVEditorDocument doc = document();
    TKVMat *m = showMatWithTwoActivities(doc);
    EXPECT_TRUE(doc.Surprises().isEmpty());
    // Objects of the mat's own while its activities carry none.
    m->AddObject(200, 0, TVector4f(3.5f, 0, 0, 0));
    EXPECT_TRUE(TKVEditorDocument::ObjectsOnlyWithoutActivity(*m));
    ASSERT_EQ(doc.Surprises().size(), 1);
    // Objects in one of the two activities are enough to end the warning.
    m->GetActivity(1)->AddObject(200, 0, TVector4f(3.5f, 0, 0, 0));
    EXPECT_FALSE(TKVEditorDocument::ObjectsOnlyWithoutActivity(*m));
    EXPECT_TRUE(doc.Surprises().isEmpty());

    // Instructions naming squares while the axes are off.
    doc.setCurrentActivity(0);
    m->GetActivity(0)->Instructions = QStringLiteral("Go to square A3");
    m->GetActivity(0)->ShowAxes = false;
    EXPECT_EQ(doc.Surprises(), QStringList{TKVEditorDocument::AxesOffMessage()});
    // Works on the current activity, which is why activity 0 was chosen above; its instructions
    // are the ones that name a square.
    doc.SetShowAxes(true);
    EXPECT_TRUE(doc.Surprises().isEmpty());
}

} // namespace
