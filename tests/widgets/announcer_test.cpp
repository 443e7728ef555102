// What a screen reader is told: sentences close together are said together,
// as a reader cuts off what it was saying when the next one comes.
#include "announcer.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// Announces five sentences to one window's announcer and reads back the accessible name, the text
// a screen reader gets. Sentences in quick succession are joined into that name with ". ", unless
// the new one repeats what is already there; after a pause the name starts afresh.
TEST(Announcer, SentencesCloseTogetherAreSaidTogetherAndARepeatAlone)
{
    QWidget window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    TKVAnnouncer *announcer = TKVAnnouncer::of(&window);
    ASSERT_EQ(TKVAnnouncer::of(&window), announcer) << "one for each window";
    QAccessibleInterface *said = QAccessible::queryAccessibleInterface(announcer);
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(said->role(), QAccessible::Notification);

    // The last step contains "Kivo is on square C1", which was just said, so it replaces the
    // joined text instead of being added to it.
    const struct
    {
        QString sentence;
        QString spoken;
    } steps[] = {
        {QStringLiteral("Kivo is on square B1"), QStringLiteral("Kivo is on square B1")},
        {QStringLiteral("Find the chest."), QStringLiteral("Kivo is on square B1. Find the chest.")},
        {QStringLiteral("Kivo is on square C1"), QStringLiteral("Kivo is on square B1. Find the chest. Kivo is on square C1")},
        {QStringLiteral("Well done! Kivo is on square C1"), QStringLiteral("Well done! Kivo is on square C1")},
    };
    for (const auto &s : steps) {
        announcer->announce(s.sentence);
        // sentence() keeps only the newest one; the joining shows in the accessible name alone.
        EXPECT_EQ(announcer->sentence(), s.sentence);
        EXPECT_EQ(said->text(QAccessible::Name), s.spoken);
        EXPECT_TRUE(announcer->isVisible());
    }
    // Later, alone again.
    QTest::qWait(600);
    announcer->announce(QStringLiteral("Try again"));
    EXPECT_EQ(said->text(QAccessible::Name), QStringLiteral("Try again"));
    // Four steps and the late one: each call counts, joined or not.
    EXPECT_EQ(announcer->count(), 5);
}
