// Which translation a user gets, and that installing it reaches the
// programs' texts and Qt's own.
#include "kivocontent.h"
#include "kivotranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(KivoTranslations, TheFirstWantedLanguageWithATranslationWinsUnlessEnglishComesFirst)
{
    struct TCase
    {
        QStringList wanted;
        QStringList available;
        QString chosen;
    };
    const TCase cases[] = {
        {{"de-DE", "de"}, {"de"}, "de"},
        {{"de-AT"}, {"de"}, "de"},
        {{"de"}, {"de", "de_CH"}, "de"},
        {{"de-CH", "de"}, {"de", "de_CH"}, "de_CH"},
        {{"fr-FR", "fr", "de"}, {"de"}, "de"},
        {{"en-GB", "de"}, {"de"}, ""},
        {{"en"}, {"de"}, ""},
        {{"fr-FR"}, {"de"}, ""},
        {{"C"}, {"de"}, ""},
        {{}, {"de"}, ""},
        {{"de-DE"}, {}, ""},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(ChooseTranslation(c.wanted, c.available), c.chosen)
            << c.wanted.join(',').toStdString();
}

TEST(KivoTranslations, GermanReachesTheProgramsTextsAndQtsOwn)
{
    const QString folder = QStringLiteral(KIVO_BIN_DIR "/translations");
    ASSERT_TRUE(AvailableTranslations(folder).contains(QStringLiteral("de")))
        << "the build compiles kivo_de.qm";
    QCoreApplication &app = *QCoreApplication::instance();

    EXPECT_EQ(InstallTranslations(app, {"de-DE", "de"}, folder), QStringLiteral("de"));
    EXPECT_EQ(QCoreApplication::translate("TKivoFrm", "&File"), QStringLiteral("&Datei"));
    EXPECT_EQ(QCoreApplication::translate("KivoTool", "mat %1 has %n activities", nullptr, 1),
              QStringLiteral("Matte %1 hat 1 Aufgabe"));
    EXPECT_EQ(QCoreApplication::translate("KivoTool", "mat %1 has %n activities", nullptr, 3),
              QStringLiteral("Matte %1 hat 3 Aufgaben"));
    // The buttons of Qt's standard dialogs.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    RemoveTranslations(app);
    EXPECT_EQ(QCoreApplication::translate("TKivoFrm", "&File"), QStringLiteral("&File"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));

    // English first: the texts stay as written, Qt's too.
    EXPECT_EQ(InstallTranslations(app, {"en-GB", "de"}, folder), QString());
    EXPECT_EQ(QCoreApplication::translate("TKivoFrm", "&File"), QStringLiteral("&File"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));

    // A program without its translations folder runs in English.
    QTemporaryDir empty;
    EXPECT_EQ(InstallTranslations(app, {"de-DE"}, empty.path()), QString());
    EXPECT_EQ(QCoreApplication::translate("TKivoFrm", "&File"), QStringLiteral("&File"));
}

TEST(KivoTranslations, TheContentTakesTheFirstWantedLanguageWithContentOrATranslation)
{
    QCoreApplication &app = *QCoreApplication::instance();
    QTemporaryDir program;
    ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("translations")));
    ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("HTML_fr")));
    const QString folder = program.filePath(QStringLiteral("translations"));
    struct TCase
    {
        QStringList wanted;
        QString content;
    };
    const TCase cases[] = {
        {{"fr-FR", "fr"}, "fr"},
        {{"es-ES", "fr"}, "fr"},
        {{"en-GB", "fr"}, ""},
        {{"es-ES"}, ""},
    };
    for (const TCase &c : cases) {
        // No French windows yet: the texts stay English, the pages are French.
        EXPECT_EQ(InstallTranslations(app, c.wanted, folder), QString());
        EXPECT_EQ(TKVContent::Current().Language(), c.content) << c.wanted.join(',').toStdString();
        RemoveTranslations(app);
        EXPECT_EQ(TKVContent::Current().Language(), QString());
    }
}
