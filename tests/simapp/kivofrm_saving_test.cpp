// Two copies of the simulator on one program file: the second save does not
// silently write over what the first saved.
#include "kivofrmfixture.h"

#include "kvdocument.h"

#include <QFile>

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST_F(KivoFrmFixture, SavingOverAProgramFileAnotherCopySavedAsksFirst)
{
    const QString file = dir.filePath(QStringLiteral("robot.kv1"));
    questions.saveFile = file;
    keypad(Qt::Key_8);
    ASSERT_TRUE(frm->session().document().HasUnsavedChanges());
    ui::key(frm.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QFile::exists(file));
    const int asked = int(questions.asked.size());

    // Unchanged on disk: Save writes without a question.
    keypad(Qt::Key_8);
    ui::key(frm.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(int(questions.asked.size()), asked);
    EXPECT_FALSE(frm->session().document().HasUnsavedChanges());

    // The other copy saved its work meanwhile.
    {
        QFile other(file);
        ASSERT_TRUE(other.open(QIODevice::Append));
        other.write("the other copy's work");
    }
    const QByteArray theirs = bytesOf(file);
    keypad(Qt::Key_8);
    questions.onDiskAnswer = TKVOnDiskAnswer::Cancel;
    ui::key(frm.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(int(questions.asked.size()), asked + 1);
    EXPECT_EQ(questions.asked.last(), ChangedOnDiskQuestion(file));
    EXPECT_EQ(bytesOf(file), theirs);
    EXPECT_TRUE(frm->session().document().HasUnsavedChanges());

    // Another name: the save dialog; their file stays as they left it.
    const QString mine = dir.filePath(QStringLiteral("mine.kv1"));
    questions.saveFile = mine;
    questions.onDiskAnswer = TKVOnDiskAnswer::SaveAs;
    ui::key(frm.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFile::exists(mine));
    EXPECT_EQ(bytesOf(file), theirs);
    EXPECT_EQ(frm->session().document().FileName(), mine);
}
