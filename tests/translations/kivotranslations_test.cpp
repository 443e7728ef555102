// Which translation a user gets, and that installing it reaches the
// programs' texts and Qt's own.
#include "kivotranslations.h"

#include <QCoreApplication>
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

// Every shipped language, not only the first: the program's texts with both
// plural forms, and Qt's own catalogue of the same language for the standard
// dialogs' buttons.
TEST(KivoTranslations, EachLanguageReachesTheProgramsTextsAndQtsOwn)
{
    struct TCase
    {
        QString language;
        QString file;
        QString oneActivity;
        QString threeActivities;
        QString cancel;
    };
    const TCase cases[] = {
        {"fr", "&Fichier", "le tapis 7 a 1 activité", "le tapis 7 a 3 activités", "Annuler"},
        {"es", "&Archivo", "el tapete 7 tiene 1 actividad", "el tapete 7 tiene 3 actividades",
         "Cancelar"},
        {"it", "&File", "il tappeto 7 ha 1 attività", "il tappeto 7 ha 3 attività", "Annulla"},
    };
    const QString folder = QStringLiteral(KIVO_BIN_DIR "/translations");
    QCoreApplication &app = *QCoreApplication::instance();
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.language.toStdString());
        EXPECT_EQ(InstallTranslations(app, {c.language}, folder), c.language);
        EXPECT_EQ(QCoreApplication::translate("TKivoFrm", "&File"), c.file);
        EXPECT_EQ(QCoreApplication::translate("KivoTool", "mat %1 has %n activities", nullptr, 1)
                      .arg(7),
                  c.oneActivity);
        EXPECT_EQ(QCoreApplication::translate("KivoTool", "mat %1 has %n activities", nullptr, 3)
                      .arg(7),
                  c.threeActivities);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), c.cancel);
        RemoveTranslations(app);
    }
}
