// Instructions read aloud where an activity has no recording, driven as a
// child presses the activity panel's button; the Options entry that turns it
// off and is kept; and the Language entry that is kept for the next start.
#include "activity.h"
#include "kivofrm.h"
#include "kivosounds.h"
#include "kivotranslations.h"
#include "kvlanguagemenu.h"
#include "kvmat.h"
#include "kvspeaker.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include "common/uievents.h"
#include "kivofrmfixture.h"
#include "windowinput.h"

#include <gtest/gtest.h>

namespace {

// Adds to the window fixture what these tests share: activities with text but no sound file, menus
// worked by clicks on their entries, and a stored language that is cleared when a test ends.
class KivoReadAloudTest : public KivoFrmFixture
{
protected:
    // The language test stores "en" through OpenCommonSettings(), which is given nothing of this
    // test's window or folder, so the choice is emptied here lest a later test start with it.
    // Without a window there is nothing to undo.
    void TearDown() override
    {
        if (frm)
            SetStoredLanguage(*OpenCommonSettings(), QString());
        KivoFrmFixture::TearDown();
    }
    TKivoSounds *sounds() { return frm->findChild<TKivoSounds *>(); }
    // The current mat's activities lose their recordings and get `text` to read.
    void withoutRecordings(const QString &text)
    {
        // A failed ASSERT leaves only this helper, and the test that called it goes on.
        TKVMat *mat = frm->session().currentMat();
        ASSERT_TRUE(mat);
        ASSERT_GT(mat->ActivityCount(), 0);
        for (int i = 0; i < mat->ActivityCount(); ++i) {
            mat->GetActivity(i)->SoundFile.clear();
            mat->GetActivity(i)->Instructions = text;
        }
        // Pressed after the loop, so the activity the button moves to has already lost its
        // recording and holds `text` when it is shown.
        ui::click(buttonFor("actNextActivity"));
        ASSERT_TRUE(mat->CurrentActivity());
    }
    // Matches the title with its ampersand, as in "&Options". When no menu has it the failure is
    // recorded and null returned, so callers assert on the result before they use it.
    QMenu *openMenu(const QString &title)
    {
        auto *bar = frm->findChild<QMenuBar *>();
        for (QAction *a : bar->actions())
            if (a->text() == title) {
                EXPECT_TRUE(makeActive(frm.get()));
                ui::click(bar, bar->actionGeometry(a).center());
                // The click only starts the opening; the entries can be aimed at once the menu is
                // up.
                EXPECT_TRUE(QTest::qWaitFor([&]() { return a->menu()->isVisible(); }, 5000));
                return a->menu();
            }
        ADD_FAILURE() << "no menu " << title.toStdString();
        return nullptr;
    }
    void clickEntry(QMenu *menu, QAction *entry)
    {
        // The popup has to be on the screen before its entry's place is worked out and clicked.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        ui::click(menu, menu->actionGeometry(entry).center());
    }
    // With KIVO_TEST_COMMAND set to "1" a missing speech service fails the test; elsewhere it only
    // skips it.
    bool speechRequired() const { return qEnvironmentVariable("KIVO_TEST_COMMAND") == QLatin1String("1"); }
};

TEST_F(KivoReadAloudTest, PlayReadsTheWrittenInstructionsAndComesBackReady)
{
    withoutRecordings(QStringLiteral("<p>Drive the robot to the <b>red</b> car.</p>"));
    TKVSpeaker *speaker = sounds()->speaker();
    speaker->WarmUp();
    // Availability() is empty until it is known whether speech works, so this wait must come
    // before the value is read below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return speaker->Availability().has_value(); }, 30000));
    if (!*speaker->Availability()) {
        if (speechRequired())
            FAIL() << "no speech service in the test command";
        GTEST_SKIP() << "no speech service on this machine";
    }
    // The speaker's state turns to Speaking with the click itself, while this flag waits for the
    // engine's own signal. It is cleared before a further play whose signal is waited for, or the
    // earlier one would satisfy the wait at once.
    bool engineSpoke = false;
    QObject::connect(speaker, &TKVSpeaker::engineSpeaking, [&]() { engineSpoke = true; });
    QAction *play = act("actPlaySound");
    ASSERT_TRUE(play->isEnabled());
    ui::click(buttonFor("actPlaySound"));
    // Checked straight after the click, with no wait: the buttons must change with the press, not
    // when the sound begins.
    EXPECT_EQ(speaker->State(), TSpeechState::Speaking);
    EXPECT_FALSE(play->isEnabled());
    EXPECT_TRUE(act("actPauseSound")->isEnabled());
    EXPECT_TRUE(act("actStopSound")->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return engineSpoke; }, 20000));
    // Play comes back only when the reading has ended, so its button serves as the end mark.
    ASSERT_TRUE(QTest::qWaitFor([&] { return play->isEnabled(); }, 30000));
    EXPECT_EQ(speaker->State(), TSpeechState::Ready);
    EXPECT_FALSE(act("actStopSound")->isEnabled());

    // Pause holds the reading; play reads it again, to its end.
    engineSpoke = false;
    ui::click(buttonFor("actPlaySound"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return engineSpoke; }, 20000));
    ui::click(buttonFor("actPauseSound"));
    EXPECT_EQ(speaker->State(), TSpeechState::Paused);
    // Play is enabled while paused as well as when finished; the state tells the two apart, Paused
    // here and Ready after the last wait.
    EXPECT_TRUE(play->isEnabled());
    engineSpoke = false;
    ui::click(buttonFor("actPlaySound"));
    EXPECT_EQ(speaker->State(), TSpeechState::Speaking);
    ASSERT_TRUE(QTest::qWaitFor([&] { return engineSpoke; }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return play->isEnabled(); }, 30000));
    EXPECT_EQ(speaker->State(), TSpeechState::Ready);

    // Stop ends a reading at once.
    ui::click(buttonFor("actPlaySound"));
    // There is no wait for the engine here, so stop may come before a word is heard. Ready is
    // expected as soon as the click returns.
    ASSERT_TRUE(act("actStopSound")->isEnabled());
    ui::click(buttonFor("actStopSound"));
    EXPECT_EQ(speaker->State(), TSpeechState::Ready);
    EXPECT_TRUE(play->isEnabled());
}

TEST_F(KivoReadAloudTest, WithoutASpeechServiceTheStatusBarSaysSoAndNothingWaits)
{
    withoutRecordings(QStringLiteral("Go home."));
    // An engine name that does not exist gives the same result on every machine, with or without
    // speech installed.
    sounds()->speaker()->UseEngine(QStringLiteral("no-such-engine"));
    auto *hint = frm->findChild<QLabel *>(QStringLiteral("HintLabel"));
    ASSERT_TRUE(hint);
    ui::click(buttonFor("actPlaySound"));
    EXPECT_TRUE(hint->text().contains(QStringLiteral("No speech service")));
    // Play must stay enabled: a reading that cannot start must not leave the panel as if one were
    // under way.
    EXPECT_TRUE(act("actPlaySound")->isEnabled());
    EXPECT_FALSE(act("actStopSound")->isEnabled());
    EXPECT_FALSE(act("actPauseSound")->isEnabled());
}

TEST_F(KivoReadAloudTest, TheOptionTurnsReadingOffAndIsKept)
{
    withoutRecordings(QStringLiteral("Go home."));
    QAction *readAloud = act("actReadAloud");
    ASSERT_TRUE(readAloud);
    EXPECT_TRUE(readAloud->isChecked()); // on for a new user
    EXPECT_TRUE(act("actPlaySound")->isEnabled());

    QMenu *options = openMenu(QStringLiteral("&Options"));
    ASSERT_TRUE(options);
    // The entry is a toggle that starts checked, so one click turns reading off.
    clickEntry(options, readAloud);
    EXPECT_FALSE(readAloud->isChecked());
    EXPECT_FALSE(sounds()->readsAloud());
    // Nothing to play: no recording, and reading is off.
    EXPECT_FALSE(act("actPlaySound")->isEnabled());

    // The action is looked up again after this, since `readAloud` came from the window before.
    reopenWindow();
    EXPECT_FALSE(act("actReadAloud")->isChecked());
    EXPECT_FALSE(sounds()->readsAloud());
}

TEST_F(KivoReadAloudTest, TheChosenLanguageIsKeptAndSaidToComeAtTheNextStart)
{
    // Starts from no stored choice, so the first entry, the system's language, is the one ticked.
    SetStoredLanguage(*OpenCommonSettings(), QString());
    reopenWindow();
    auto *menu = frm->findChild<TKVLanguageMenu *>();
    ASSERT_TRUE(menu);
    // The system's language and English at least; which translations are
    // offered is the menu's own test.
    const QList<QAction *> entries = menu->languageActions();
    ASSERT_GE(entries.size(), 2);
    EXPECT_TRUE(entries.first()->isChecked());
    // Found by its data, the language code, so that the text shown to the user can be checked
    // separately.
    QAction *english = nullptr;
    for (QAction *a : entries)
        if (a->data().toString() == QLatin1String("en"))
            english = a;
    ASSERT_TRUE(english);
    EXPECT_EQ(english->text(), QStringLiteral("English"));

    QMenu *options = openMenu(QStringLiteral("&Options"));
    ASSERT_TRUE(options);
    // The Options menu must be exposed before the pointer moves over it, or the submenu may not
    // open.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(options));
    // The pointer rests on the entry and its submenu opens, as a user's does.
    ui::moveTo(options, options->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&]() { return menu->isVisible(); }, 5000));
    clickEntry(menu, english);

    // The code is stored as soon as the entry is clicked, while the one message says that it
    // counts from the next start.
    EXPECT_EQ(StoredLanguage(*OpenCommonSettings()), QStringLiteral("en"));
    ASSERT_EQ(questions.informations.size(), 1);
    EXPECT_TRUE(questions.informations.first().contains(QStringLiteral("next start")));
    // The stored choice comes before the system's languages.
    EXPECT_EQ(UserLanguages().value(0), QStringLiteral("en"));

    reopenWindow();
    // The menu belongs to the new window, so it is fetched again. Each entry is compared with its
    // own code: "en" must be ticked and the system's entry, ticked before, must be clear.
    menu = frm->findChild<TKVLanguageMenu *>();
    for (QAction *a : menu->languageActions())
        EXPECT_EQ(a->isChecked(), a->data().toString() == QLatin1String("en"));
}

} // namespace
