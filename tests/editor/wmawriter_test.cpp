#include "decodedaudio.h"
#include "kvsoundplayer.h"
#include "wmawriter.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace kivotest;

TEST(WmaWriter, WritesAFileAPlayerDecodesToTheSoundRecorded)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tom's voice.wma"));
    constexpr int rate = 44100;
    // One second, in odd-sized pieces as a microphone hands them over:
    // 440 Hz on the left, 880 Hz on the right.
    std::vector<std::int16_t> second(2 * rate);
    for (int i = 0; i < rate; ++i) {
        const double t = double(i) / rate;
        second[2 * i] = std::int16_t(12000 * std::sin(2 * std::numbers::pi * 440 * t));
        second[2 * i + 1] = std::int16_t(12000 * std::sin(2 * std::numbers::pi * 880 * t));
    }
    TWmaWriter writer;
    ASSERT_TRUE(writer.open(path, rate, 2)) << writer.errorString().toStdString();
    // Not there under its name until the recording is finished.
    EXPECT_FALSE(QFile::exists(path));
    for (std::size_t at = 0; at < second.size();) {
        const std::size_t piece = std::min<std::size_t>(2 * 1777, second.size() - at);
        ASSERT_TRUE(writer.write(std::span(second).subspan(at, piece)));
        at += piece;
    }
    EXPECT_EQ(writer.framesWritten(), rate);
    ASSERT_TRUE(writer.finish()) << writer.errorString().toStdString();

    const TDecoded decoded = decode(path);
    EXPECT_EQ(decoded.codec, AV_CODEC_ID_WMAV2);
    EXPECT_EQ(decoded.container, QStringLiteral("asf"));
    EXPECT_EQ(decoded.sampleRate, rate);
    ASSERT_EQ(decoded.channels, 2);
    // The whole second comes back (with at most one frame of padding), and
    // the start of the recording is kept.
    const auto length = std::ptrdiff_t(decoded.samples[0].size());
    EXPECT_GE(length, rate);
    EXPECT_LE(length, rate + 2 * 2048);
    EXPECT_NEAR(pitch(decoded.samples[0], rate), 440.0, 10.0);
    EXPECT_NEAR(pitch(decoded.samples[1], rate), 880.0, 15.0);
    EXPECT_GT(loudness(decoded.samples[0], 0, 2048), 0.1);
    // Nothing else in the folder: no temporary file stays behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Tom's voice.wma")});

    // The programs' own player plays it to its end, a second long.
    TKVSoundPlayer player;
    QSignalSpy finished(&player, &TKVSoundPlayer::finished);
    ASSERT_TRUE(player.Play(path));
    ASSERT_TRUE(finished.wait(15000) || finished.count() > 0);
    EXPECT_NEAR(double(player.Length()), 1000.0, 150.0);
}

TEST(WmaWriter, AFailedOrAbandonedRecordingLeavesNothingBehind)
{
    QTemporaryDir dir;
    const std::vector<std::int16_t> hum(4410, 1000);

    TWmaWriter nowhere;
    EXPECT_FALSE(nowhere.open(dir.filePath(QStringLiteral("missing/folder/a.wma")), 44100, 1));
    EXPECT_FALSE(nowhere.errorString().isEmpty());
    EXPECT_FALSE(nowhere.write(hum));

    {
        TWmaWriter dropped;
        ASSERT_TRUE(dropped.open(dir.filePath(QStringLiteral("dropped.wma")), 44100, 1));
        ASSERT_TRUE(dropped.write(hum));
        dropped.cancel();
        EXPECT_FALSE(dropped.finish());
        TWmaWriter leftOpen;
        ASSERT_TRUE(leftOpen.open(dir.filePath(QStringLiteral("left-open.wma")), 44100, 1));
        ASSERT_TRUE(leftOpen.write(hum));
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty())
        << QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(' ')).toStdString();
}

// Without its encoder library (a broken install) recording fails at once
// with a message that names what is missing; nothing is written.
TEST(WmaWriter, SaysSoWhenItsEncoderIsMissing)
{
    QTemporaryDir empty, dir;
    TWmaWriter::SetEncoderFolder(empty.path());
    TWmaWriter writer;
    const bool opened = writer.open(dir.filePath(QStringLiteral("a.wma")), 44100, 1);
    TWmaWriter::SetEncoderFolder(QStringLiteral(KIVO_BIN_DIR));
    EXPECT_FALSE(opened);
    EXPECT_TRUE(writer.errorString().contains(QStringLiteral("kivo_wmaencoder"))) << writer.errorString().toStdString();
    EXPECT_FALSE(writer.write(std::vector<std::int16_t>(100, 0)));
    EXPECT_FALSE(writer.finish());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // With the library back, the next writer records.
    TWmaWriter again;
    EXPECT_TRUE(again.open(dir.filePath(QStringLiteral("b.wma")), 44100, 1)) << again.errorString().toStdString();
    again.cancel();
}
