/*
 * Drives the recording dialog through its buttons, from choosing an output name to recording,
 * playing back and applying, and once more with no input device at all. The fixture supplies the
 * file chooser, the message display and the recorder as callbacks, so no system dialog opens and a
 * test decides which inputs exist. A tone played into the test's output serves as the sound to
 * record. The buttons unlock in order: recording needs an output name, while playing and applying
 * need a finished file.
 */
#include "common/uievents.h"
#include "decodedaudio.h"
#include "kvsoundplayer.h"
#include "soundfrm.h"
#include "testmicrophone.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMediaDevices>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace ui;
using kivotest::TTone;

namespace {

struct SoundFrmFixture : ::testing::Test
{
    QTemporaryDir dir;
    QString folder;
    QStringList messages;
    TKVSoundPlayer player;
    // Lies outside the caller's folder and has another extension, so a test can see both replaced
    // while "Find the cup" stays.
    QString chosen = QStringLiteral("/somewhere/else/Find the cup.mp3");

    // The trailing slash matters: the tests compare this string with the chooser's start folder
    // and build the expected output path by appending the file name to it.
    void SetUp() override { folder = dir.path() + QLatin1Char('/'); }

    // The callbacks for names and messages use the fixture through this, so it has to outlive the
    // dialog. The inputs are captured by value because the parameter is gone by the time the
    // recorder is made.
    TSoundFrmOptions options(QList<QAudioDevice> inputs)
    {
        TSoundFrmOptions o;
        o.ChooseFileName = [this](const QString &start) {
            EXPECT_EQ(start, folder);
            return chosen;
        };
        o.ShowMessage = [this](const QString &text) { messages << text; };
        o.MakeRecorder = [inputs] { return std::make_unique<TSoundRecorder>(inputs, nullptr); };
        return o;
    }
};

} // namespace

TEST_F(SoundFrmFixture, RecordsIntoTheCallersFolderPausesResumesAndHandsTheFileBack)
{
    const QList<QAudioDevice> inputs = kivotest::inputsWithTestMicrophone();
    KIVO_REQUIRE_TEST_MICROPHONE(inputs);
    // A second recorder over the same list is used just to learn the microphone's index. The
    // dialog makes its own recorder from that list, so the index fits its source list too.
    TSoundRecorder probe(inputs, nullptr);
    const int mic = kivotest::testMicrophone(probe);
    ASSERT_GE(mic, 0);

    TSoundFrm frm(folder, &player, nullptr, options(inputs));
    ASSERT_TRUE(showAndWait(&frm));
    EXPECT_EQ(frm.windowTitle(), QStringLiteral("Record instructions"));
    EXPECT_EQ(frm.size(), QSize(340, 540));
    EXPECT_TRUE(messages.isEmpty());
    // Nothing to record into or apply yet.
    EXPECT_FALSE(frm.RecordPageButton()->isEnabled());
    EXPECT_FALSE(frm.PlayPageButton()->isEnabled());
    EXPECT_FALSE(frm.ApplyButton()->isEnabled());
    // Inputs have no separate lines here: the mixer is not offered.
    EXPECT_FALSE(frm.MixerList()->isVisible());

    // Another folder and another extension: the name is kept, the folder and the type are not.
    click(frm.SetOutputButton());
    EXPECT_EQ(frm.OutputLabel()->text(), QStringLiteral("Output filename: Find the cup.wma"));
    EXPECT_EQ(frm.OutputPath(), folder + QStringLiteral("Find the cup.wma"));

    click(frm.RecordPageButton());
    EXPECT_EQ(frm.Pages()->currentIndex(), 1);
    // The test microphone: chosen in the list with the keyboard, as a user could.
    frm.SourceList()->setFocus();
    // Each Down moves one row from the first, so index 2 takes two presses. The check below
    // catches a list that started elsewhere.
    for (int i = 0; i < mic; ++i)
        key(frm.SourceList(), Qt::Key_Down);
    ASSERT_EQ(frm.SourceList()->currentIndex(), mic);
    EXPECT_TRUE(frm.RecordButton()->isEnabled());
    EXPECT_FALSE(frm.StopRecordButton()->isEnabled());

    // What the microphone hears is a tone played into the test's output.
    TTone tone(520.0);
    click(frm.RecordButton());
    // "Recording" only once the microphone listens; until then it says it waits.
    if (frm.RecorderState() == TSoundFrm::TRecorderState::Starting) {
        EXPECT_EQ(frm.StatusLabel()->text(), QStringLiteral("Waiting for the microphone..."));
        EXPECT_EQ(frm.LeftLevel()->value(), 0);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return frm.RecorderState() == TSoundFrm::TRecorderState::Recording; }, 10000));
    // The prefix matches 0:00 to 0:09, which leaves room for a slow machine.
    EXPECT_TRUE(frm.StatusLabel()->text().startsWith(QStringLiteral("Recording 0:0")))
        << frm.StatusLabel()->text().toStdString();
    EXPECT_FALSE(frm.RecordButton()->isEnabled());
    EXPECT_FALSE(frm.ApplyButton()->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return frm.LeftLevel()->value() > 0; }, 10000));

    click(frm.PauseRecordButton());
    EXPECT_EQ(frm.PauseRecordButton()->text(), QStringLiteral("Resume"));
    EXPECT_EQ(frm.RecorderState(), TSoundFrm::TRecorderState::Paused);
    // One button does both jobs: its text names what the next press will do, and the recorder
    // state changes with it.
    click(frm.PauseRecordButton());
    EXPECT_EQ(frm.PauseRecordButton()->text(), QStringLiteral("Pause"));
    EXPECT_EQ(frm.RecorderState(), TSoundFrm::TRecorderState::Recording);

    click(frm.StopRecordButton());
    EXPECT_EQ(frm.RecorderState(), TSoundFrm::TRecorderState::Ready);
    EXPECT_EQ(frm.LeftLevel()->value(), 0);
    // Stopping is what completes the file. Apply was still disabled during the recording and is
    // enabled from here on.
    EXPECT_TRUE(QFile::exists(frm.OutputPath()));
    EXPECT_TRUE(frm.ApplyButton()->isEnabled());
    ASSERT_TRUE(frm.PlayPageButton()->isEnabled());

    // Listening to it: pause and stop follow the player, and the end frees "Play back".
    click(frm.PlayPageButton());
    click(frm.PlayBackButton());
    EXPECT_FALSE(frm.PlayBackButton()->isEnabled());
    EXPECT_TRUE(frm.PausePlayButton()->isEnabled());
    EXPECT_TRUE(frm.StopPlayButton()->isEnabled());
    // Nobody presses Stop, so "Play back" can only come back because the player reached the end.
    ASSERT_TRUE(QTest::qWaitFor([&] { return frm.PlayBackButton()->isEnabled(); }, 15000));
    EXPECT_FALSE(frm.StopPlayButton()->isEnabled());

    click(frm.ApplyButton());
    EXPECT_EQ(frm.result(), mrOk);
    // Comparing the whole listing proves the name and also that no other visible file was left in
    // the folder.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("Find the cup.wma")});
}

TEST_F(SoundFrmFixture, WithoutAMicrophoneItSaysSoAndNothingIsWritten)
{
    // An empty input list makes the result independent of the microphones this machine has.
    TSoundFrm frm(folder, &player, nullptr, options({}));
    ASSERT_TRUE(showAndWait(&frm));
    // The message may come after the dialog is shown, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.isEmpty(); }, 5000));
    EXPECT_EQ(messages, QStringList{QStringLiteral("No microphone found")});
    EXPECT_EQ(frm.SourceList()->count(), 0);

    click(frm.SetOutputButton());
    click(frm.RecordPageButton());
    click(frm.RecordButton());
    // Pressing Record without an input adds a second message to the one shown at opening, and the
    // state stays Ready.
    EXPECT_EQ(messages.size(), 2);
    EXPECT_EQ(frm.RecorderState(), TSoundFrm::TRecorderState::Ready);
    EXPECT_FALSE(frm.ApplyButton()->isEnabled());
    // The close box is Cancel, and no file was left.
    ASSERT_TRUE(closeByCloseBox(&frm));
    EXPECT_EQ(frm.result(), mrCancel);
    // Hidden files are listed too, so a leftover temporary file with a leading dot would also be
    // found.
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
}
