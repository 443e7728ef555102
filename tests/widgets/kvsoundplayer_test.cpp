// The sound player: missing files play nothing; a real sound plays to its end
// and says so, with or without a sound server.
#include "kvsoundplayer.h"

#include <QApplication>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString audioFolder = QStringLiteral(KIVO_SOURCE_DIR "/content/audio/");

} // namespace

TEST(KVSoundPlayer, MissingFilePlaysNothing)
{
    TKVSoundPlayer player;
    int ends = 0;
    QObject::connect(&player, &TKVSoundPlayer::finished, [&] { ++ends; });
    QTemporaryDir dir;
    EXPECT_FALSE(player.Play(dir.filePath(QStringLiteral("nothing.mp3"))));
    EXPECT_FALSE(player.Play(QString()));
    EXPECT_FALSE(player.PlayFile(dir.path(), QStringLiteral("nothing.mp3")));
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_TRUE(player.FileName().isEmpty());
    // Pausing, resuming and stopping with nothing loaded are harmless.
    player.Pause();
    player.Resume();
    player.Stop();
    player.Close();
    QApplication::processEvents();
    EXPECT_EQ(ends, 0);
}

TEST(KVSoundPlayer, PlaysRealSoundToItsEnd)
{
    if (!QFileInfo::exists(audioFolder + QStringLiteral("welldone.mp3")))
        GTEST_SKIP() << "the shipped sound welldone.mp3 is not in content/audio";
    TKVSoundPlayer player;
    QSignalSpy ends(&player, &TKVSoundPlayer::finished);
    // The name is matched without regard to case.
    ASSERT_TRUE(player.PlayFile(audioFolder, QStringLiteral("WellDone.MP3")));
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_TRUE(player.FileName().endsWith(QStringLiteral("welldone.mp3")));
    EXPECT_TRUE(ends.wait(15000)) << "the end of the sound is reported";
    EXPECT_EQ(ends.size(), 1);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(player.IsPaused());
}

TEST(KVSoundPlayer, PauseResumeAndStop)
{
    const QString sound = audioFolder + QStringLiteral("closedialog-1.mp3");
    if (!QFileInfo::exists(sound))
        GTEST_SKIP() << "the shipped sound closedialog-1.mp3 is not in content/audio";
    TKVSoundPlayer player;
    QSignalSpy ends(&player, &TKVSoundPlayer::finished);
    ASSERT_TRUE(player.Play(sound));
    player.Pause();
    EXPECT_TRUE(player.IsPaused());
    EXPECT_FALSE(player.IsPlaying());
    player.Resume();
    EXPECT_TRUE(player.IsPlaying());
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(player.IsPaused());
    EXPECT_FALSE(ends.wait(300)) << "a stopped sound sends no end notice";
    // Playing another file replaces the first.
    ASSERT_TRUE(player.Play(sound));
    player.Close();
    EXPECT_TRUE(player.FileName().isEmpty());
    EXPECT_FALSE(player.IsPlaying());
}
