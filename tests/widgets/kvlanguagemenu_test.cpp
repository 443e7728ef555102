// The Language menu: what it offers for a translations folder, the choice it
// keeps, and that a gone translation falls back to the system's language.
#include "kivotranslations.h"
#include "kvlanguagemenu.h"

#include <QAction>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks the language menu against a temporary folder that holds both the translations and the
// settings file. Each test builds a menu over that folder, triggers its actions, then reads the
// settings back through a newly opened store, so a choice counts only once it has reached the ini
// file. The fixture is made anew for each test, so no choice carries over.
class KVLanguageMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The files stay empty, so the menu's entries can only come from their names. qtbase_de.qm
        // matches a language but must not add a second German entry.
        for (const char *name : {"kivo_de.qm", "kivo_pt_BR.qm", "qtbase_de.qm"}) {
            QFile f(dir.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    TKVLanguageMenu::TOpenStore store()
    {
        const QString ini = dir.filePath(QStringLiteral("common.ini"));
        // The path is captured by value, so the function still works after store() returns; each
        // call opens its own QSettings on the same file.
        return [ini]() { return std::make_unique<QSettings>(ini, QSettings::IniFormat); };
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(KVLanguageMenuTest, OffersTheSystemsLanguageEnglishAndEachTranslation)
{
    TKVLanguageMenu menu(nullptr, {}, store(), dir.path());
    QStringList texts, data;
    for (QAction *a : menu.languageActions()) {
        texts << a->text();
        data << a->data().toString();
    }
    EXPECT_EQ(data, (QStringList{QString(), "de", "en", "pt_BR"}));
    EXPECT_EQ(texts, (QStringList{"The system's language", "Deutsch", "English", "Português"}));
    EXPECT_TRUE(menu.languageActions().first()->isChecked());
}

TEST_F(KVLanguageMenuTest, KeepsTheChoiceAndSaysWhenItApplies)
{
    QStringList told;
    TKVLanguageMenu menu(nullptr, [&](const QString &t) { told << t; }, store(), dir.path());
    // Position 1 is "de": the system's language comes first, then de, en, pt_BR.
    menu.languageActions().at(1)->trigger();
    EXPECT_EQ(StoredLanguage(*store()()), QStringLiteral("de"));
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().contains(QStringLiteral("next start")));
    // The same choice again says nothing new.
    menu.languageActions().at(1)->trigger();
    EXPECT_EQ(told.size(), 1);

    TKVLanguageMenu again(nullptr, {}, store(), dir.path());
    EXPECT_TRUE(again.languageActions().at(1)->isChecked());
    // Back to the system's language: nothing stored.
    again.languageActions().first()->trigger();
    EXPECT_TRUE(StoredLanguage(*store()()).isEmpty());
    // An empty string stored under the key would pass the check above too; this one demands that
    // the key itself is gone.
    EXPECT_FALSE(store()()->contains(QStringLiteral("Language")));
}

TEST_F(KVLanguageMenuTest, AStoredLanguageWithoutItsTranslationShowsTheSystemsChecked)
{
    // The folder has no kivo_fr.qm, so no action stands for "fr" and the check mark has to fall on
    // the first one.
    SetStoredLanguage(*store()(), QStringLiteral("fr"));
    TKVLanguageMenu menu(nullptr, {}, store(), dir.path());
    EXPECT_TRUE(menu.languageActions().first()->isChecked());
}
