// The work a user has open, without any window: which mat is on the board,
// the extra-mats list, program files in and out, and what the session tells
// the panels that follow it.
#include "kivosession.h"

#include "activity.h"
#include "matset.h"
#include "programfile.h"
#include "simfixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The name is built from the ID, so mat 8 is called "mat 8"; the last test of the file compares
// matsOfEarlierVersion() with exactly that text.
std::unique_ptr<TKVMat> mat(qint32 id, qint32 location = LocationShipped)
{
    auto m = std::make_unique<TKVMat>();
    m->ID = id;
    m->Location = location;
    m->Name = QStringLiteral("mat %1").arg(id);
    return m;
}

// Everything the session announced, in order.
struct THeard
{
    // Each lambda keeps this, and the connections have no receiver object that would end them. A
    // THeard must therefore stay where it was built, neither copied nor moved, and be alive
    // whenever the session emits.
    explicit THeard(TKivoSession &s)
    {
        QObject::connect(&s, &TKivoSession::currentMatChanged, [this](TKVMat *m) {
            // No mat is written as -1, the same number that setCurrentMat() takes for none, so
            // "mat -1" in a list means the panels were told to let go.
            events << QStringLiteral("mat %1").arg(m ? m->ID : -1);
        });
        QObject::connect(&s, &TKivoSession::userMatsChanged,
                         [this]() { events << QStringLiteral("list"); });
        // The flag is written as a number: "modified 1" for unsaved work, "modified 0" for none.
        QObject::connect(&s, &TKivoSession::modifiedChanged,
                         [this](bool on) { events << QStringLiteral("modified %1").arg(on); });
        QObject::connect(&s, &TKivoSession::fileNameChanged,
                         [this](const QString &) { events << QStringLiteral("file"); });
        QObject::connect(&s, &TKivoSession::shellChanged,
                         [this]() { events << QStringLiteral("shell"); });
        QObject::connect(&s, &TKivoSession::activityChanged,
                         [this]() { events << QStringLiteral("activity"); });
    }
    // Hands over the events and forgets them, so each check sees just what was announced since the
    // one before.
    QStringList take()
    {
        QStringList out = events;
        events.clear();
        return out;
    }
    QStringList events;
};

// Two shipped mats, then two of the user's own on the extra-mats list.
class KivoSessionTest : public ::testing::Test
{
protected:
    // The flag of appendMats() decides whether the mats also go on the extra-mats list. Either way
    // they join the whole set, so every test starts with four mats, two of them listed. The sizes
    // 4, 3 and 2 checked below count from here.
    void SetUp() override
    {
        TMatSet shipped;
        shipped.push_back(mat(8));
        shipped.push_back(mat(9));
        session.appendMats(std::move(shipped), false);
        TMatSet own;
        own.push_back(mat(2000, LocationUser));
        own.push_back(mat(2001, LocationUser));
        session.appendMats(std::move(own), true);
    }
    // Keeps the order of the list, because deleteUserMat() takes a row of it and not an ID.
    QList<qint32> listedIDs() const
    {
        QList<qint32> ids;
        for (const TKVMat *m : session.userMats())
            ids << m->ID;
        return ids;
    }

    TKivoSession session;
};

// Choosing the mat that is already current succeeds but is not announced again. ID 77 is refused
// and leaves mat 9 in place, while -1 is a valid choice that means no mat. Five calls in all thus
// give two events.
TEST_F(KivoSessionTest, CurrentMatIsAnnouncedOnceAndUnknownIDsChangeNothing)
{
    THeard heard(session);
    EXPECT_EQ(listedIDs(), (QList<qint32>{2000, 2001}));
    EXPECT_TRUE(session.setCurrentMat(9));
    EXPECT_TRUE(session.setCurrentMat(9));
    EXPECT_FALSE(session.setCurrentMat(77));
    EXPECT_EQ(session.currentMatID(), 9);
    EXPECT_EQ(session.currentMat()->ID, 9);
    EXPECT_TRUE(session.setCurrentMat(-1));
    EXPECT_EQ(session.currentMat(), nullptr);
    EXPECT_EQ(heard.take(), (QStringList{QStringLiteral("mat 9"), QStringLiteral("mat -1")}));
}

TEST_F(KivoSessionTest, DeletingAUserMatShowsTheNextOneAndAfterTheLastTheFirstMatOfTheSet)
{
    session.setCurrentMat(2000);
    TKVMat *doomed = session.currentMat();
    // Starts as the doomed mat and turns null only if the session announces a null mat, so the
    // check after the delete fails if that signal never comes.
    TKVMat *seenWhileGoing = doomed;
    // The panels let go of the mat before it is freed.
    QObject::connect(&session, &TKivoSession::currentMatChanged, [&](TKVMat *m) {
        if (!m)
            seenWhileGoing = nullptr;
    });
    THeard heard(session);
    // Row 0 is mat 2000. The result is the ID of the mat shown afterwards, here 2001, which has
    // moved up into row 0.
    EXPECT_EQ(session.deleteUserMat(0), 2001);
    EXPECT_EQ(seenWhileGoing, nullptr);
    EXPECT_EQ(listedIDs(), QList<qint32>{2001});
    EXPECT_EQ(session.mats().size(), 3u);
    // The order matters: the panels drop the old mat first, then hear of the shorter list, and
    // only then get the next mat, which is on the list they have just read.
    EXPECT_EQ(heard.take(),
              (QStringList{QStringLiteral("mat -1"), QStringLiteral("list"),
                           QStringLiteral("mat 2001"), QStringLiteral("modified 1")}));
    // With the list empty the set's first mat is shown, whatever the IDs are.
    EXPECT_EQ(session.deleteUserMat(0), 8);
    EXPECT_TRUE(session.userMats().empty());
    EXPECT_EQ(session.mats().size(), 2u);
    // The list is empty, so row 0 does not exist; the call just returns the ID of the mat still
    // shown.
    EXPECT_EQ(session.deleteUserMat(0), 8) << "no row: nothing changes";
    EXPECT_TRUE(session.document().HasUnsavedChanges());
}

TEST_F(KivoSessionTest, ProgramFilesReplaceTheWorkOrChangeNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    session.setCurrentMat(2001);
    // The single command marks the saved work: the count is 1 in the file, 0 after New, and has to
    // be 1 again after the open.
    session.currentMat()->AddCommand(CmdForward);
    // A scheme left as constructed still counts as a chosen shell once it is set, which is why
    // defaultColours() is expected to be false after the open.
    TKVColorScheme shell;
    session.setShell(shell);
    const QString path = dir.filePath(QStringLiteral("work.kv1"));
    session.writeProgramFile(path);

    session.startNewProgram();
    // New empties the program but keeps a current mat, so currentMat() can be used here without
    // choosing one again.
    EXPECT_EQ(session.currentMat()->CommandCount(), 0);
    // Colours and current mat are now both different from what was saved, so the open has to bring
    // each of them back itself.
    session.resetColours();
    session.setCurrentMat(8);

    const QString extraFile = dir.filePath(QStringLiteral("extra.kvm"));
    {
        // An extra-mats file that is not one is refused with a message; the open goes on.
        QFile f(extraFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(12, '\x05'));
    }
    THeard heard(session);
    // Trouble with an extra-mats file comes back as text in the result, one entry here, whereas a
    // program file that can't be read throws, as the end of this test shows.
    const QStringList errors = session.openProgramFile(path, {extraFile});
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(session.currentMatID(), 2001);
    EXPECT_EQ(session.currentMat()->CommandCount(), 1);
    EXPECT_EQ(listedIDs(), (QList<qint32>{2000, 2001}));
    EXPECT_FALSE(session.defaultColours());
    EXPECT_EQ(session.document().FileName(), path);
    EXPECT_FALSE(session.document().HasUnsavedChanges());
    // The null mat comes first, before the mats are replaced, and the new mat last, when file
    // name, list and shell are already those of the opened work. A panel that reads the session on
    // the last signal finds it complete.
    EXPECT_EQ(heard.take(), (QStringList{QStringLiteral("mat -1"), QStringLiteral("file"),
                                         QStringLiteral("modified 0"), QStringLiteral("list"),
                                         QStringLiteral("shell"), QStringLiteral("mat 2001")}));

    // A refused file: nothing is let go of, nothing is announced.
    const QString bad = dir.filePath(QStringLiteral("bad.kv1"));
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(16, '\x07'));
    }
    EXPECT_ANY_THROW(session.openProgramFile(bad, {}));
    EXPECT_TRUE(heard.take().isEmpty());
    EXPECT_EQ(session.currentMatID(), 2001);
    // All four mats are still there, so the bad file was refused before the set was touched.
    EXPECT_EQ(session.mats().size(), 4u);
}

TEST_F(KivoSessionTest, AShellIsWornAndSavedWholeAndAFileAlwaysBringsItsOwn)
{
    QTemporaryDir dir;
    session.setCurrentMat(8);
    // In the default colours the texture counts as none, whatever shell() holds.
    const auto wornTexture = [&]() { return session.defaultColours() ? QImage() : session.shell().Texture; };
    TKVColorScheme ladybird;
    ladybird.BodyColor = kvRGB(200, 0, 0);
    ladybird.BodyTextured = true;
    // The size of 8 by 8 is what the later checks recognise the spots by, in the session and in
    // the files.
    QImage spots(8, 8, QImage::Format_ARGB32);
    spots.fill(qRgb(10, 10, 10));
    ladybird.SetTexture(spots);
    ladybird.SetThumbnail(spots);
    TKVColorScheme bee;
    bee.BodyColor = kvRGB(250, 220, 0);
    // Reads the file back from disk, so the checks see what was saved and not what the session
    // holds.
    const auto savedShell = [&](const QString &path) { return ReadProgramFile(path); };

    // Ladybird, then the plain bee: the bee is saved without the ladybird's spots.
    session.setShell(ladybird);
    const QString ladybirdFile = dir.filePath(QStringLiteral("shell2.kv1"));
    session.writeProgramFile(ladybirdFile);
    session.setShell(bee);
    // setShell() replaces the whole scheme. Were only the set fields taken over, the ladybird's
    // texture would still be here and go into the bee's file.
    EXPECT_TRUE(wornTexture().isNull());
    const QString beeFile = dir.filePath(QStringLiteral("bee.kv1"));
    session.writeProgramFile(beeFile);
    TKVProgram beeRead = savedShell(beeFile);
    EXPECT_FALSE(beeRead.DefaultColours);
    EXPECT_TRUE(beeRead.Shell.Texture.isNull());
    EXPECT_TRUE(beeRead.Shell.Thumbnail.isNull());
    EXPECT_EQ(beeRead.Shell.BodyColor, bee.BodyColor);

    // Re-opened while the bee is worn: the file's ladybird comes back.
    session.openProgramFile(ladybirdFile, {});
    EXPECT_FALSE(session.defaultColours());
    EXPECT_EQ(session.shell().BodyColor, ladybird.BodyColor);
    EXPECT_EQ(wornTexture().size(), QSize(8, 8));

    // A file in the default colours puts them on, whatever was worn.
    session.resetColours();
    const QString plainFile = dir.filePath(QStringLiteral("plain.kv1"));
    session.writeProgramFile(plainFile);
    session.setShell(ladybird);
    session.openProgramFile(plainFile, {});
    EXPECT_TRUE(session.defaultColours());
    // Asks the shell directly, since wornTexture() would give a null image in the default colours
    // even if the spots were still held.
    EXPECT_TRUE(session.shell().Texture.isNull());
    session.writeProgramFile(plainFile);
    EXPECT_TRUE(savedShell(plainFile).DefaultColours);

    // New, then the ladybird: it is saved with its spots.
    session.startNewProgram();
    session.setShell(ladybird);
    const QString newFile = dir.filePath(QStringLiteral("new.kv1"));
    session.writeProgramFile(newFile);
    EXPECT_EQ(savedShell(newFile).Shell.Texture.size(), QSize(8, 8));
}

TEST_F(KivoSessionTest, SaveAndTheUnsavedChangesPromptKeepTheSignalsTrue)
{
    QTemporaryDir dir;
    session.setCurrentMat(8);
    TKVSaveHooks hooks;
    QString chosen;
    // chosen is captured by reference, so the name assigned further down is what the next save
    // gets.
    hooks.ChooseSaveName = [&]() { return chosen; };
    hooks.Write = [&](const QString &p) { session.writeProgramFile(p); };
    THeard heard(session);
    session.markModified();
    session.markModified();
    // Only the change from saved to modified is announced; the second mark finds the work already
    // modified.
    EXPECT_EQ(heard.take(), QStringList{QStringLiteral("modified 1")});
    // Cancelled in the save dialog: nothing changes.
    EXPECT_FALSE(session.save(hooks));
    EXPECT_TRUE(heard.take().isEmpty());
    chosen = dir.filePath(QStringLiteral("a"));
    EXPECT_TRUE(session.save(hooks));
    // The name was chosen without an ending, and save() added .kv1.
    EXPECT_EQ(session.document().FileName(), dir.filePath(QStringLiteral("a.kv1")));
    EXPECT_EQ(heard.take(), (QStringList{QStringLiteral("file"), QStringLiteral("modified 0")}));

    struct : TKVQuestioner
    {
        TKVAnswer AskYesNoCancel(const QString &) override { return TKVAnswer::No; }
    } no;
    session.markModified();
    // Drops the event of the mark just made, so the next check covers confirmDiscard() alone.
    heard.take();
    EXPECT_TRUE(session.confirmDiscard(no, hooks));
    EXPECT_TRUE(heard.take().isEmpty()) << "discarding is the caller's next step";
}

TEST_F(KivoSessionTest, ActivitiesStepWithinTheMat)
{
    session.setCurrentMat(9);
    TKVMat *m = session.currentMat();
    m->AddActivity(std::make_unique<TActivity>());
    m->AddActivity(std::make_unique<TActivity>());
    THeard heard(session);
    // The index starts at -1, no activity chosen, and the two activities are 0 and 1. Previous at
    // -1 and Next at 1 stay put and return false; Reset goes from 0 back to -1.
    const struct
    {
        TActivityStep step;
        int index;
        bool changed;
    } steps[] = {
        {TActivityStep::Previous, -1, false}, {TActivityStep::Next, 0, true},
        {TActivityStep::Next, 1, true},       {TActivityStep::Next, 1, false},
        {TActivityStep::Previous, 0, true},   {TActivityStep::Reset, -1, true},
    };
    int changes = 0;
    for (const auto &s : steps) {
        EXPECT_EQ(session.stepActivity(s.step), s.changed);
        EXPECT_EQ(m->ActivityIndex, s.index);
        changes += s.changed;
    }
    // Four of the six steps change the index, and each of those gives one event; the two refused
    // ones are silent.
    EXPECT_EQ(heard.take().size(), changes);
}

} // namespace

TEST(KivoSessionInstalled, AFileOfAnEarlierMatIsToldAndNewStartsFromTheInstalledMats)
{
    QTemporaryDir dir;
    const QString installedFile = dir.filePath(QStringLiteral("shared.kvm"));
    // The teacher's mat: one activity with a target, and a tree on the mat.
    const auto teachersSet = [&](const char *target) {
        TMatSet set;
        auto m = mat(8, LocationShared);
        m->Cols = 5;
        m->Rows = 5;
        m->AddObject(3, 0, TVector4f(0.0f, 0.0f, 0.0f, 0.0f));
        TActivity &a = simtest::addActivity(*m, KindAnyOrder, 2, 2);
        simtest::addSquare(a, target);
        // Saved with no activity chosen, so the command added later goes to the mat's own program.
        m->ActivityIndex = -1;
        set.push_back(std::move(m));
        SaveMatSet(installedFile, set);
    };
    const auto target = [](const TKVMat *m) {
        const TSquare *s = m->GetActivity(0)->GetSquare(0);
        // Columns and rows count from 0: column 2, row 3 reads "C4".
        return QString(QChar('A' + s->Col)) + QString::number(s->Row + 1);
    };
    teachersSet("C4");
    TKivoSession session;
    session.appendMats(ReadMatSet(installedFile, QString()).Mats, true);
    // The path is given once. The file is rewritten below without telling the session, and the
    // next open must still notice it.
    session.setInstalledMatFiles({installedFile});
    session.setCurrentMat(8);
    // The child's program, saved.
    session.currentMat()->AddCommand(CmdForward);
    const QString childFile = dir.filePath(QStringLiteral("child.kv1"));
    session.writeProgramFile(childFile);

    // Opened on the same mat: nothing to say.
    session.openProgramFile(childFile, {});
    EXPECT_TRUE(session.matsOfEarlierVersion().isEmpty());

    // The teacher moves the target; the child's file keeps its own copy, and says so.
    teachersSet("D5");
    session.openProgramFile(childFile, {});
    EXPECT_EQ(session.matsOfEarlierVersion(), QStringList{QStringLiteral("mat 8")});
    // The open reports the difference but does not mix the two versions: target and program are
    // both the child's.
    EXPECT_EQ(target(session.currentMat()), QStringLiteral("C4"));
    EXPECT_EQ(session.currentMat()->CommandCount(), 1);

    // New: the mat as installed now, its tree included, no program.
    TKVMat *before = session.currentMat();
    // The pointer is taken before New and compared afterwards: the record is refilled in place,
    // with its address unchanged.
    session.startNewProgram();
    TKVMat *now = FindMatByID(session.mats(), 8);
    EXPECT_EQ(now, before) << "the same mat record, so nothing points at a freed one";
    EXPECT_EQ(target(now), QStringLiteral("D5"));
    EXPECT_EQ(now->ObjectCount(), 1);
    EXPECT_EQ(now->CommandCount(), 0);
    EXPECT_TRUE(session.matsOfEarlierVersion().isEmpty());
}
