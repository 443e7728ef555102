// Reading aloud: what is read for a text or an HTML page, a real engine
// speaking and coming back to ready, and no speech service making nobody wait.
#include "kvspeaker.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextToSpeech>

#include <gtest/gtest.h>

namespace {

// Under the test command the speech service is installed: its absence is a
// fault of the run, not a reason to skip.
bool speechRequired()
{
    return qEnvironmentVariable("KIVO_TEST_COMMAND") == QLatin1String("1");
}

} // namespace

TEST(KVSpeaker, ReadsTheTextAPageShows)
{
    const struct {
        const char *given;
        const char *read;
    } cases[] = {
        {"Go to the apple.", "Go to the apple."},
        // Lines become sentences, so the engine pauses between them.
        {"Go to the apple\nThen go home", "Go to the apple. Then go home."},
        {"  \n \n", ""},
        {"<p>Find the <b>red</b>&nbsp;car!</p><p>Then stop</p>", "Find the red car! Then stop."},
        {"<html><body><h1>Count</h1>How many?</body></html>", "Count. How many?"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TKVSpeaker::SpokenText(QString::fromUtf8(c.given)), QString::fromUtf8(c.read)) << c.given;
}

TEST(KVSpeaker, WithoutASpeechServiceNothingIsReadAndNothingWaits)
{
    TKVSpeaker speaker(nullptr, QStringLiteral("no-such-engine"));
    QSignalSpy missing(&speaker, &TKVSpeaker::noSpeechService);
    QSignalSpy finished(&speaker, &TKVSpeaker::finished);
    EXPECT_FALSE(speaker.IsAvailable());
    EXPECT_FALSE(speaker.Say(QStringLiteral("Go forward.")));
    EXPECT_EQ(missing.count(), 1);
    EXPECT_EQ(speaker.State(), TSpeechState::Unavailable);
    // Pause, resume and stop with no engine are harmless and say nothing more.
    speaker.Pause();
    speaker.Resume();
    speaker.Stop();
    EXPECT_EQ(speaker.State(), TSpeechState::Unavailable);
    // Nothing to read is not a missing service.
    EXPECT_FALSE(speaker.Say(QStringLiteral("<p> </p>")));
    EXPECT_EQ(missing.count(), 1);
    EXPECT_EQ(finished.count(), 0);
}

TEST(KVSpeaker, RealEngineSpeaksAndComesBackToReady)
{
    TKVSpeaker speaker;
    speaker.SetLanguage(QLocale(QStringLiteral("en")));
    if (!speaker.IsAvailable()) {
        if (speechRequired())
            FAIL() << "no speech service in the test command";
        GTEST_SKIP() << "no speech service on this machine";
    }
    auto *engine = speaker.findChild<QTextToSpeech *>();
    ASSERT_NE(engine, nullptr);
    EXPECT_DOUBLE_EQ(engine->rate(), TKVSpeaker::ChildRate);
    EXPECT_EQ(engine->locale().language(), QLocale::English);
    QList<QTextToSpeech::State> engineStates;
    QObject::connect(engine, &QTextToSpeech::stateChanged,
                     [&](QTextToSpeech::State s) { engineStates << s; });
    QSignalSpy finished(&speaker, &TKVSpeaker::finished);
    QSignalSpy missing(&speaker, &TKVSpeaker::noSpeechService);

    ASSERT_TRUE(speaker.Say(QStringLiteral("<p>Go <b>forward</b> one square.</p>")));
    EXPECT_EQ(speaker.State(), TSpeechState::Speaking);
    ASSERT_TRUE(QTest::qWaitFor([&] { return engineStates.contains(QTextToSpeech::Speaking); }, 20000))
        << "the engine never began to speak";
    ASSERT_TRUE(QTest::qWaitFor([&] { return speaker.State() == TSpeechState::Ready; }, 20000));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(missing.count(), 0);
    // The engine itself said it was done: the speaker did not give up on it.
    EXPECT_EQ(engineStates.last(), QTextToSpeech::Ready);
    EXPECT_EQ(engine->state(), QTextToSpeech::Ready);
}

TEST(KVSpeaker, StoppedReadingEndsWithoutAFinish)
{
    TKVSpeaker speaker;
    if (!speaker.IsAvailable()) {
        if (speechRequired())
            FAIL() << "no speech service in the test command";
        GTEST_SKIP() << "no speech service on this machine";
    }
    auto *engine = speaker.findChild<QTextToSpeech *>();
    QSignalSpy finished(&speaker, &TKVSpeaker::finished);
    ASSERT_TRUE(speaker.Say(QStringLiteral("This is a long text that is stopped before its end, "
                                           "so it is never read to the last word of it.")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine->state() == QTextToSpeech::Speaking; }, 20000));
    speaker.Stop();
    EXPECT_EQ(speaker.State(), TSpeechState::Ready);
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine->state() == QTextToSpeech::Ready; }, 20000));
    // A new text after the stop is read whole: the old one's end does not end it.
    ASSERT_TRUE(speaker.Say(QStringLiteral("Stop.")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return speaker.State() == TSpeechState::Ready; }, 20000));
    EXPECT_EQ(finished.count(), 1);
}
