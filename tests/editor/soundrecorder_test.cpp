/*
 * Records a known tone through the recorder, decodes the resulting file and compares pitch, length
 * and loudness with what was played. Control follows the recorder's states: start returns before
 * audio arrives, Recording begins once the input delivers, pause and resume switch in between, and
 * stop completes the file and returns to Idle. The progress checks poll with time limits because
 * audio arrives at its own pace. A last test covers a missing and an unusable input, where
 * starting fails and the folder stays empty.
 */
#include "decodedaudio.h"
#include "soundrecorder.h"
#include "testmicrophone.h"

#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace kivotest;

TEST(SoundRecorder, RecordsWhatTheMicrophoneHearsWithLevelsPauseAndResume)
{
    const QList<QAudioDevice> inputs = inputsWithTestMicrophone();
    KIVO_REQUIRE_TEST_MICROPHONE(inputs);
    TSoundRecorder recorder(inputs, nullptr);
    const int mic = kivotest::testMicrophone(recorder);
    ASSERT_GE(mic, 0);
    ASSERT_TRUE(recorder.selectDevice(mic));
    kivotest::TTone tone(660.0);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("instructions.wma"));
    ASSERT_TRUE(recorder.start(path)) << recorder.errorString().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.state() == TSoundRecorder::TState::Recording; }, 10000));
    bool heard = false;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The level rises and falls, so one reading above 3000 is remembered. The wait ends
            // when that has happened and 30000 frames, about 0.68 s at 44100 per second, are in.
            heard = heard || recorder.leftLevel() > 3000;
            return recorder.framesRecorded() >= 30000 && heard;
        },
        10000));
    // Until stop has finished the recording, no file exists under the final name.
    EXPECT_FALSE(QFile::exists(path));

    // While paused nothing more is taken.
    recorder.pause();
    EXPECT_EQ(recorder.state(), TSoundRecorder::TState::Paused);
    // What was already on its way may still arrive (later on a busy
    // machine): the count has to come to rest first.
    qint64 last = -1;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const qint64 now = recorder.framesRecorded();
            const bool still = now == last;
            last = now;
            if (!still)
                QTest::qWait(150);
            return still;
        },
        5000));
    const qint64 atPause = recorder.framesRecorded();
    QTest::qWait(400);
    // 4410 frames are 0.1 s. A recorder that kept running would add about 17640 in these 400 ms,
    // so the limit tells a late remainder from a pause that has no effect.
    EXPECT_LE(recorder.framesRecorded() - atPause, 4410);
    recorder.resume();
    EXPECT_EQ(recorder.state(), TSoundRecorder::TState::Recording);
    // Counting from atPause shows that resume continues the same recording instead of starting
    // over.
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.framesRecorded() >= atPause + 20000; }, 10000));

    ASSERT_TRUE(recorder.stop()) << recorder.errorString().toStdString();
    EXPECT_EQ(recorder.state(), TSoundRecorder::TState::Idle);
    EXPECT_EQ(recorder.leftLevel(), 0);
    const TDecoded decoded = decode(path);
    EXPECT_EQ(decoded.codec, AV_CODEC_ID_WMAV2);
    EXPECT_EQ(decoded.sampleRate, 44100);
    ASSERT_GE(decoded.channels, 1);
    // Decoded audio may be longer than what was recorded, because the encoder works in whole
    // blocks, but it must not be shorter.
    EXPECT_GE(std::int64_t(decoded.samples[0].size()), recorder.framesRecorded());
    EXPECT_NEAR(pitch(decoded.samples[0], 44100), 660.0, 15.0);
}

TEST(SoundRecorder, AFiveSecondRecordingHoldsTheToneFromStartToEnd)
{
    TSoundRecorder recorder;
    const int mic = testMicrophone(recorder);
    if (mic < 0)
        GTEST_SKIP() << "needs the test command's sound server with its kivo_mic input";
    ASSERT_TRUE(recorder.selectDevice(mic));
    kivotest::TTone tone(440.0);
    // Lets 0.2 s of the tone play first, so that the opening of the recording is not silent merely
    // because the output was slow to start.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tone.sink->processedUSecs() > 200000; }, 5000));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("five.wma"));
    // The spy must exist before start, or an early signal would be lost.
    QSignalSpy listening(&recorder, &TSoundRecorder::listening);
    ASSERT_TRUE(recorder.start(path)) << recorder.errorString().toStdString();
    // The window is not held while the input opens: start returns at once,
    // and the recording counts from the first audio.
    ASSERT_TRUE(QTest::qWaitFor([&] { return listening.count() == 1; }, 10000));
    EXPECT_EQ(recorder.state(), TSoundRecorder::TState::Recording);
    QElapsedTimer clock;
    // Started after the listening signal, so the time taken to open the input does not count
    // towards the expected length.
    clock.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return clock.elapsed() >= 5000; }, 10000));
    ASSERT_TRUE(recorder.stop()) << recorder.errorString().toStdString();
    // Read after stop returns, since audio is still taken until then.
    const double recorded = clock.elapsed() / 1000.0;

    const TDecoded decoded = decode(path);
    ASSERT_GE(decoded.channels, 1);
    const std::vector<float> &s = decoded.samples[0];
    const double seconds = double(s.size()) / decoded.sampleRate;
    EXPECT_NEAR(seconds, recorded, 0.15);
    // Every quarter second holds the tone, the first and the last too.
    const std::size_t quarter = std::size_t(decoded.sampleRate / 4);
    // At 44100 Hz a quarter is 11025 samples and the margin quarter / 5 is 2205, or 0.05 s.
    // Windows start at 2205, 13230 and so on, and the last is cut 2205 samples before the end.
    // With 220500 samples it runs from 211680 to 218295. The loop condition keeps that window from
    // being empty.
    for (std::size_t from = quarter / 5; from + quarter / 5 < s.size(); from += quarter) {
        const std::size_t to = std::min(s.size() - quarter / 5, from + quarter);
        EXPECT_GT(loudness(s, from, to), 0.02) << "silent at " << double(from) / decoded.sampleRate << " s";
    }
    EXPECT_NEAR(pitch(s, decoded.sampleRate), 440.0, 15.0);
}

TEST(SoundRecorder, WithoutAWorkingMicrophoneNothingStartsAndNoFileIsMade)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("none.wma"));

    TSoundRecorder none(QList<QAudioDevice>{}, nullptr);
    EXPECT_EQ(none.deviceCount(), 0);
    EXPECT_FALSE(none.selectDevice(0));
    EXPECT_FALSE(none.start(path));
    EXPECT_EQ(none.errorString(), QStringLiteral("No microphone found"));

    // An input that is listed but cannot be opened.
    TSoundRecorder broken(QList<QAudioDevice>{QAudioDevice()}, nullptr);
    ASSERT_EQ(broken.deviceCount(), 1);
    EXPECT_FALSE(broken.start(path));
    EXPECT_FALSE(broken.errorString().isEmpty());
    EXPECT_EQ(broken.state(), TSoundRecorder::TState::Idle);
    // With no recording under way there is nothing to finish, so stop reports failure.
    EXPECT_FALSE(broken.stop());

    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty())
        << QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(' ')).toStdString();
}
