// The activity dialog's "Listen" button: the teacher hears the instructions
// as the simulator reads them to a child, and without a speech service the
// dialog says so and nothing waits.
#include "kvlistenbutton.h"
#include "kvmat.h"
#include "kvsoundplayer.h"
#include "kvspeaker.h"
#include "newtaskfrm.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "editortestutil.h"

#include <gtest/gtest.h>

namespace {

// Gives a test its own shared-data folder and one shared mat with a picture. The dialogs in the
// tests are built from folders, &mat and &player, and being locals of the test body they are
// destroyed before these members.
class ListenButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so no dialog is opened on a
        // half-made folder.
        ASSERT_TRUE(dir.isValid());
        folders = TKVStartupFolders::BesideProgram(QStringLiteral(KIVO_SOURCE_DIR "/content"));
        // The shared folder moves from the source tree to the temporary directory, so the mats
        // subfolder and the picture named by PictureFile have to be created there.
        folders.SharedDataFolder = dir.path() + QLatin1Char('/');
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("mats")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KIVO_SOURCE_DIR "/content/mats/alphabet.png"),
                                dir.filePath(QStringLiteral("mats/alphabet.png"))));
        mat.ID = 1000;
        mat.Location = LocationShared;
        mat.Cols = 6;
        mat.Rows = 5;
        mat.PictureFile = QStringLiteral("alphabet.png");
    }
    // The teacher writes `text` as the instructions.
    void write(TNewTaskFrm &frm, const QString &text)
    {
        frm.Memo->setFocus();
        ui::type(frm.Memo, text);
        // A failed ASSERT returns from write alone. The calling test carries on, with the failure
        // recorded.
        ASSERT_EQ(frm.Memo->toPlainText(), text);
    }

    QTemporaryDir dir;
    TKVStartupFolders folders;
    TKVMat mat;
    TKVSoundPlayer player;
};

} // namespace

TEST_F(ListenButtonTest, ListenReadsWhatTheTeacherWroteAndComesBackReady)
{
    TNewTaskFrm frm(nullptr, folders, &mat, &player);
    ASSERT_TRUE(ui::showAndWait(&frm));
    ASSERT_TRUE(frm.ListenBtn);
    QToolButton *listen = frm.ListenBtn->button();
    EXPECT_EQ(listen->accessibleName(), QStringLiteral("Listen"));
    TKVSpeaker *speaker = frm.ListenBtn->speaker();
    speaker->WarmUp();
    // Availability is an optional with three outcomes: empty while the answer is still unknown,
    // then true or false. The wait ends at either answer, and the next line tells them apart.
    ASSERT_TRUE(QTest::qWaitFor([&] { return speaker->Availability().has_value(); }, 30000));
    if (!*speaker->Availability()) {
        if (qEnvironmentVariable("KIVO_TEST_COMMAND") == QLatin1String("1"))
            FAIL() << "no speech service in the test command";
        GTEST_SKIP() << "no speech service on this machine";
    }
    bool engineSpoke = false;
    // Connected before the click, so that a signal sent early is not missed.
    QObject::connect(speaker, &TKVSpeaker::engineSpeaking, [&]() { engineSpoke = true; });
    write(frm, QStringLiteral("Go to the B"));
    ui::click(listen);
    // The state is checked straight after the click, without waiting for sound. Speaking therefore
    // means the reading was requested, and engineSpoke shows separately that the engine began.
    EXPECT_EQ(speaker->State(), TSpeechState::Speaking);
    EXPECT_TRUE(listen->isChecked());
    ASSERT_TRUE(QTest::qWaitFor([&] { return engineSpoke; }, 20000));
    // Waiting for engineSpoke first matters: Ready alone could also mean that the reading ended
    // without any speech.
    ASSERT_TRUE(QTest::qWaitFor([&] { return speaker->State() == TSpeechState::Ready; }, 30000));
    EXPECT_FALSE(listen->isChecked());
    EXPECT_FALSE(frm.ListenBtn->notice()->isVisible());

    // Pressed again while it reads, it stops.
    ui::click(listen);
    ASSERT_EQ(speaker->State(), TSpeechState::Speaking);
    ui::click(listen);
    EXPECT_EQ(speaker->State(), TSpeechState::Ready);
    EXPECT_FALSE(listen->isChecked());
}

TEST_F(ListenButtonTest, WithoutASpeechServiceTheDialogSaysSo)
{
    TNewTaskFrm frm(nullptr, folders, &mat, &player);
    ASSERT_TRUE(ui::showAndWait(&frm));
    // An engine name that does not exist gives the same outcome on machines with and without a
    // speech service.
    frm.ListenBtn->speaker()->UseEngine(QStringLiteral("no-such-engine"));
    QToolButton *listen = frm.ListenBtn->button();
    // Nothing written: nothing to read, and nothing to complain about.
    ui::click(listen);
    EXPECT_FALSE(frm.ListenBtn->notice()->isVisible());
    EXPECT_FALSE(listen->isChecked());

    // The same click now has text to read, so the difference from the empty case above comes from
    // the text alone.
    write(frm, QStringLiteral("Go home"));
    ui::click(listen);
    // For looking at the dialog as the teacher sees it.
    if (const QString grabs = qEnvironmentVariable("KIVO_GRAB_DIR"); !grabs.isEmpty())
        frm.grab().save(grabs + QStringLiteral("/listen-no-speech.png"));
    EXPECT_TRUE(frm.ListenBtn->notice()->isVisible());
    EXPECT_TRUE(frm.ListenBtn->notice()->text().contains(QStringLiteral("No speech service")));
    EXPECT_FALSE(listen->isChecked());
}
