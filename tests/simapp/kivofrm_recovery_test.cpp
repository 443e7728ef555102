// A child's program survives the simulator being killed: the work is changed
// in one process, that process is killed, and the next start offers the work
// back through its question box, answered Yes as the user answers it.
#include "kivofrm.h"
#include "kvrecovery.h"
#include "programpanel.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "common/programrun.h"
#include "common/uievents.h"
#include "testquestions.h"
#include "windowinput.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

constexpr const char *ChildBaseVariable = "KIVO_RECOVERY_CHILD_BASE";

TKivoStartOptions optionsIn(const QString &base)
{
    TKivoStartOptions options;
    options.Base.ExeFolder = QStringLiteral(KIVO_SOURCE_DIR "/content/");
    options.Base.DocumentsFolder = base + QStringLiteral("/docs");
    options.Base.CommonDataFolder = base + QStringLiteral("/common");
    options.AllowWhatsNew = false;
    const QString ini = base + QStringLiteral("/settings.ini");
    options.OpenSettings = [ini]() { return std::make_unique<QSettings>(ini, QSettings::IniFormat); };
    options.RecoveryDelay = 200;
    return options;
}

QStringList commandTexts(TKivoFrm &frm)
{
    QStringList texts;
    QListWidget *list = frm.programPanel()->commandList();
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

QStringList recoveryCopies(const QString &base)
{
    return QDir(TKVRecovery::FolderIn(base + QStringLiteral("/common")))
        .entryList({QStringLiteral("*.kv1")}, QDir::Files);
}

// Answers the first message box that comes up by clicking `button`, and
// keeps its text.
void answerBox(QMessageBox::StandardButton button, QString *text, int triesLeft = 1000)
{
    QTimer::singleShot(10, [=]() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            if (triesLeft > 0)
                answerBox(button, text, triesLeft - 1);
            else
                ADD_FAILURE() << "no question was asked";
            return;
        }
        *text = box->text();
        QTest::mouseClick(box->button(button), Qt::LeftButton);
    });
}

} // namespace

// The first run: started by the test below as a process of its own, it
// changes the work as a child does, waits for the recovery copy and is then
// killed. Run alone it has nothing to do.
TEST(KivoFrmRecovery, DISABLED_ChildChangesWorkAndIsKilled)
{
    const QString base = qEnvironmentVariable(ChildBaseVariable);
    if (base.isEmpty())
        GTEST_SKIP() << "started only by WorkComesBackAfterTheProgramIsKilled";
    TTestQuestions questions;
    TKivoStartOptions options = optionsIn(base);
    options.Questions = &questions;
    TKivoFrm frm(options);
    frm.resize(1152, 811);
    frm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
    ASSERT_TRUE(makeActive(&frm));
    QListWidget *list = frm.programPanel()->commandList();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_8, Qt::KeypadModifier);
    QTest::keyClick(list, Qt::Key_6, Qt::KeypadModifier);
    ASSERT_EQ(commandTexts(frm),
              (QStringList{QStringLiteral("Move forward"), QStringLiteral("Turn right")}));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return frm.recovery()->hasCopy(); }, 20000));
    std::printf("READY\n");
    std::fflush(stdout);
    // Killed here; the wait only ends if the test that started it has gone.
    QTest::qWait(60000);
}

TEST(KivoFrmRecovery, WorkComesBackAfterTheProgramIsKilled)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString base = dir.path();

    QByteArray said;
    ASSERT_TRUE(ui::runUntilReadyThenKill("KivoFrmRecovery.DISABLED_ChildChangesWorkAndIsKilled",
                                          ChildBaseVariable, base, &said))
        << said.toStdString();
    ASSERT_EQ(recoveryCopies(base).size(), 1);

    // The next start asks, and Yes brings the work back unsaved.
    TKivoFrm frm(optionsIn(base));
    frm.resize(1152, 811);
    QString question;
    answerBox(QMessageBox::Yes, &question);
    frm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return frm.programPanel()->commandList()->count() == 2; }, 20000));
    EXPECT_EQ(question, QStringLiteral("Kivo closed before your work was saved. Do you want it back?"));
    EXPECT_EQ(commandTexts(frm),
              (QStringList{QStringLiteral("Move forward"), QStringLiteral("Turn right")}));
    EXPECT_TRUE(frm.session().document().HasUnsavedChanges());
    EXPECT_EQ(frm.windowTitle(), frm.session().document().Caption());
    EXPECT_TRUE(frm.session().document().FileName().isEmpty());
    // The work now has this run's copy in place of the killed run's.
    const QStringList copies = recoveryCopies(base);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(QDir(TKVRecovery::FolderIn(base + QStringLiteral("/common"))).filePath(copies.first()),
              frm.recovery()->dataFile());
}

TEST(KivoFrmRecovery, NoThrowsTheCopyAwayAndKeepsAFileNameWhenThereWasOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString base = dir.path();
    // A copy left by a run that had "lesson.kv1" open, with its owner gone.
    const QString lesson = base + QStringLiteral("/lesson.kv1");
    {
        TTestQuestions questions;
        TKivoStartOptions options = optionsIn(base);
        options.Questions = &questions;
        TKivoFrm frm(options);
        frm.session().writeProgramFile(lesson);
        frm.session().openProgramFile(lesson, {});
        frm.session().markModified();
        ASSERT_TRUE(frm.recovery()->writeNow());
        // Destroyed without closing, as a crash leaves it.
    }
    ASSERT_EQ(recoveryCopies(base).size(), 1);

    QString question;
    {
        TKivoFrm frm(optionsIn(base));
        answerBox(QMessageBox::No, &question);
        frm.show();
        ASSERT_TRUE(QTest::qWaitFor([&]() { return !question.isEmpty(); }, 20000));
        EXPECT_TRUE(QTest::qWaitFor([&]() { return recoveryCopies(base).isEmpty(); }, 5000));
        EXPECT_FALSE(frm.session().document().HasUnsavedChanges());
    }

    // Yes on a copy of a saved file keeps its name, with the changes shown.
    {
        TTestQuestions questions;
        TKivoStartOptions options = optionsIn(base);
        options.Questions = &questions;
        TKivoFrm frm(options);
        frm.session().openProgramFile(lesson, {});
        frm.session().markModified();
        ASSERT_TRUE(frm.recovery()->writeNow());
    }
    {
        TKivoFrm frm(optionsIn(base));
        answerBox(QMessageBox::Yes, &question);
        frm.show();
        ASSERT_TRUE(QTest::qWaitFor([&]() { return frm.session().document().HasUnsavedChanges(); }, 20000));
        EXPECT_EQ(frm.session().document().FileName(), lesson);
        EXPECT_TRUE(frm.windowTitle().endsWith(QStringLiteral(" - *lesson.kv1"))) << frm.windowTitle().toStdString();
    }
}
