// Saving over the teacher's file when it is not what the editor last saw:
// a set that could not be read at the start, and a file another copy of the
// editor saved meanwhile.
#include "editorwindow.h"

#include "kvdocument.h"

using namespace editortest;

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST_F(EditorWindowTest, ASetThatCouldNotBeReadIsKeptAndTheFirstSaveAsks)
{
    const QString set = sharedFolder() + QStringLiteral("ExtraMats.kvm");
    writeSharedSet(set, QStringLiteral("garden.png"));
    const QByteArray cut = bytesOf(set).left(bytesOf(set).size() / 2);
    writeBytes(set, cut);
    openWindow();
    // Said why, naming the file; the editor goes on with an empty set.
    ASSERT_EQ(questions.errors.size(), 1);
    EXPECT_TRUE(questions.errors[0].contains(QDir::toNativeSeparators(set))) << questions.errors[0].toStdString();
    EXPECT_EQ(frm->matsPanel().list()->count(), 0);
    questions.errors.clear();

    makeMatWithWizard(QStringLiteral("Yard"), 4, 4);
    ASSERT_EQ(frm->matsPanel().list()->count(), 1);
    const QString question = QDir::toNativeSeparators(set)
                             + QStringLiteral(" could not be read when the editor started. Replace it with the mats "
                                              "shown here?");
    // No: nothing is written and the work stays unsaved.
    questions.yesNo = false;
    clickButtonOf(frm->fileCommands().saveButtonAction);
    EXPECT_EQ(questions.asked.last(), question);
    EXPECT_EQ(bytesOf(set), cut);
    EXPECT_TRUE(frm->document().modified());
    EXPECT_FALSE(QFileInfo::exists(set + QStringLiteral(".bak")));

    // Yes: the old file is kept beside under a free name, then replaced.
    writeBytes(set + QStringLiteral(".bak"), "an older backup");
    questions.yesNo = true;
    clickButtonOf(frm->fileCommands().saveButtonAction);
    const QString backup = sharedFolder() + QStringLiteral("ExtraMats (2).kvm.bak");
    EXPECT_EQ(bytesOf(backup), cut);
    EXPECT_EQ(bytesOf(set + QStringLiteral(".bak")), QByteArray("an older backup"));
    EXPECT_FALSE(frm->document().modified());
    EXPECT_EQ(ReadMatSet(set, QString()).Mats.size(), 1u);
    EXPECT_TRUE(questions.errors.isEmpty()) << questions.errors.join(QLatin1Char('\n')).toStdString();

    // The file is the editor's own now: the next save asks nothing.
    clickButtonOf(frm->matCommands().deleteMatAction);
    ASSERT_TRUE(frm->document().modified());
    const int asked = int(questions.asked.size());
    clickButtonOf(frm->fileCommands().saveButtonAction);
    EXPECT_EQ(int(questions.asked.size()), asked);
    EXPECT_FALSE(frm->document().modified());
}

TEST_F(EditorWindowTest, ASaveOverAFileAnotherCopySavedAsksFirst)
{
    const QString set = sharedFolder() + QStringLiteral("ExtraMats.kvm");
    writeSharedSet(set, QStringLiteral("garden.png"));
    openWindow();
    ASSERT_EQ(frm->matsPanel().list()->count(), 2);
    makeMatWithWizard(QStringLiteral("Yard"), 4, 4);
    ASSERT_EQ(frm->matsPanel().list()->count(), 3);

    // Another copy of the editor saves the set with a mat of its own.
    TMatSet theirs = ReadMatSet(set, QString()).Mats;
    theirs.pop_back();
    SaveMatSet(set, theirs);
    const QByteArray theirBytes = bytesOf(set);

    // Cancel: nothing written, the work stays unsaved.
    questions.onDiskAnswer = TKVOnDiskAnswer::Cancel;
    clickButtonOf(frm->fileCommands().saveButtonAction);
    EXPECT_EQ(questions.asked.last(), ChangedOnDiskQuestion(set));
    EXPECT_EQ(bytesOf(set), theirBytes);
    EXPECT_TRUE(frm->document().modified());

    // Another name: their file stays, the work goes to the name chosen.
    questions.onDiskAnswer = TKVOnDiskAnswer::SaveAs;
    questions.saveFile = dir.filePath(QStringLiteral("mine"));
    clickButtonOf(frm->fileCommands().saveButtonAction);
    EXPECT_EQ(bytesOf(set), theirBytes);
    EXPECT_EQ(ReadMatSet(dir.filePath(QStringLiteral("mine.kvm")), QString()).Mats.size(), 3u);
    EXPECT_FALSE(frm->document().modified());

    // Overwrite: written over theirs; after that no question until it changes again.
    clickButtonOf(frm->matCommands().deleteMatAction);
    ASSERT_TRUE(frm->document().modified());
    questions.onDiskAnswer = TKVOnDiskAnswer::Overwrite;
    const int asked = int(questions.asked.size());
    clickButtonOf(frm->fileCommands().saveButtonAction);
    EXPECT_EQ(int(questions.asked.size()), asked + 1);
    EXPECT_EQ(ReadMatSet(set, QString()).Mats.size(), 2u);
    clickButtonOf(frm->matCommands().deleteMatAction);
    clickButtonOf(frm->fileCommands().saveButtonAction);
    EXPECT_EQ(int(questions.asked.size()), asked + 2); // the delete question only
    EXPECT_EQ(ReadMatSet(set, QString()).Mats.size(), 1u);
}
