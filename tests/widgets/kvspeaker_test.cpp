// Reading aloud: what is read for a text or an HTML page, a real engine
// speaking and coming back to ready, and no speech service making nobody wait.
#include "kivotranslations.h"
#include "kvspeaker.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Under the test command the speech service is installed: its absence is a
// fault of the run, not a reason to skip.
bool speechRequired()
{
    return qEnvironmentVariable("KIVO_TEST_COMMAND") == QLatin1String("1");
}

// Waits until the speaker's engine has started or failed to.
bool availabilityKnown(TKVSpeaker &speaker)
{
    speaker.WarmUp();
    return QTest::qWaitFor([&] { return speaker.Availability().has_value(); }, 30000);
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
    // Known at once: no engine of that name, nothing started.
    EXPECT_FALSE(speaker.Say(QStringLiteral("Go forward.")));
    EXPECT_EQ(speaker.Availability(), std::optional<bool>(false));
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
    QSignalSpy spoke(&speaker, &TKVSpeaker::engineSpeaking);
    QSignalSpy finished(&speaker, &TKVSpeaker::finished);
    QSignalSpy missing(&speaker, &TKVSpeaker::noSpeechService);
    // Asked before the engine has started: the call returns at once and the
    // text is read once the engine is there.
    ASSERT_TRUE(speaker.Say(QStringLiteral("<p>Go <b>forward</b> one square.</p>")));
    EXPECT_EQ(speaker.State(), TSpeechState::Speaking);
    ASSERT_TRUE(QTest::qWaitFor([&] { return speaker.Availability().has_value(); }, 30000));
    if (!*speaker.Availability()) {
        EXPECT_EQ(missing.count(), 1);
        if (speechRequired())
            FAIL() << "no speech service in the test command";
        GTEST_SKIP() << "no speech service on this machine";
    }
    EXPECT_EQ(speaker.VoiceLocale().language(), QLocale::English);
    ASSERT_TRUE(QTest::qWaitFor([&] { return spoke.count() > 0; }, 20000)) << "the engine never began to speak";
    ASSERT_TRUE(QTest::qWaitFor([&] { return speaker.State() == TSpeechState::Ready; }, 20000));
    EXPECT_EQ(spoke.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(missing.count(), 0);

    // A German interface is read with a German voice.
    speaker.SetLanguage(QLocale(QStringLiteral("de")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return speaker.VoiceLocale().language() == QLocale::German; }, 10000));
    ASSERT_TRUE(speaker.Say(QStringLiteral("Fahr zum Apfel.")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return spoke.count() == 2; }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return speaker.State() == TSpeechState::Ready; }, 20000));
    EXPECT_EQ(finished.count(), 2);
}

TEST(KVSpeaker, StoppedReadingEndsWithoutAFinish)
{
    TKVSpeaker speaker;
    ASSERT_TRUE(availabilityKnown(speaker));
    if (!*speaker.Availability()) {
        if (speechRequired())
            FAIL() << "no speech service in the test command";
        GTEST_SKIP() << "no speech service on this machine";
    }
    QSignalSpy spoke(&speaker, &TKVSpeaker::engineSpeaking);
    QSignalSpy finished(&speaker, &TKVSpeaker::finished);
    ASSERT_TRUE(speaker.Say(QStringLiteral("This is a long text that is stopped before its end, "
                                           "so it is never read to the last word of it.")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return spoke.count() == 1; }, 20000));
    speaker.Stop();
    EXPECT_EQ(speaker.State(), TSpeechState::Ready);
    // A new text after the stop is read whole: the old one's end does not end it.
    ASSERT_TRUE(speaker.Say(QStringLiteral("Stop.")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return spoke.count() == 2; }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return speaker.State() == TSpeechState::Ready; }, 20000));
    EXPECT_EQ(finished.count(), 1);
}

TEST(KVSpeaker, ReadsInTheInterfacesLanguage)
{
    QCoreApplication &app = *QCoreApplication::instance();
    EXPECT_EQ(TKVSpeaker().Language().language(), QLocale::English);
    ASSERT_EQ(InstallTranslations(app, {QStringLiteral("de-DE")}, QStringLiteral(KIVO_BIN_DIR "/translations")),
              QStringLiteral("de"));
    EXPECT_EQ(TKVSpeaker().Language().language(), QLocale::German);
    RemoveTranslations(app);
}
