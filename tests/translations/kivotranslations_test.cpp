// Which translation a user gets, and that installing it reaches the
// programs' texts and Qt's own.
#include "kivocontent.h"
#include "kivotranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Tries the choice of a language as plain list logic, then what InstallTranslations makes of it in
// the running application. The choice takes the wanted languages in order and looks for each among
// the available names; an empty result means the texts stay English. Texts, interface language and
// content language are state of the one QCoreApplication or of the whole process, so tests that
// install something call RemoveTranslations before the next case. A stored choice is only put
// ahead of the system's languages, and then takes the same path.
TEST(KivoTranslations, TheFirstWantedLanguageWithATranslationWinsUnlessEnglishComesFirst)
{
    struct TCase
    {
        QStringList wanted;
        QStringList available;
        QString chosen;
    };
    // Dash and underscore match, and a region falls back to the plain language: "de-CH" takes
    // "de_CH" where it exists, "de-AT" takes "de". {"en-GB", "de"} gives "" although German is
    // available, because English ends the search.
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
        // A language with its region in the file's name: Brazilian Portuguese.
        {{"pt-BR", "pt"}, {"de", "nl", "pl", "pt_BR"}, "pt_BR"},
        {{"nl-BE", "nl"}, {"de", "nl", "pl", "pt_BR"}, "nl"},
        {{"pl-PL"}, {"de", "nl", "pl", "pt_BR"}, "pl"},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(ChooseTranslation(c.wanted, c.available), c.chosen)
            << c.wanted.join(',').toStdString();
}

TEST(KivoTranslations, GermanReachesTheProgramsTextsAndQtsOwn)
{
    const QString folder = QStringLiteral(KIVO_BIN_DIR "/translations");
    // Stops here when the file was not built; the German checks below would otherwise fail without
    // telling why.
    ASSERT_TRUE(AvailableTranslations(folder).contains(QStringLiteral("de")))
        << "the build compiles kivo_de.qm";
    QCoreApplication &app = *QCoreApplication::instance();

    // The state before installing, so that the German seen afterwards can only come from the call
    // in between.
    EXPECT_EQ(InterfaceLanguage().language(), QLocale::English);
    EXPECT_EQ(InstallTranslations(app, {"de-DE", "de"}, folder), QStringLiteral("de"));
    // Those that read aloud speak the interface's language.
    EXPECT_EQ(InterfaceLanguage().language(), QLocale::German);
    EXPECT_EQ(QCoreApplication::translate("TKivoFrm", "&File"), QStringLiteral("&Datei"));
    // The count passed last picks the plural form and replaces %n; %1 stays in the text for the
    // caller's arg().
    EXPECT_EQ(QCoreApplication::translate("KivoTool", "mat %1 has %n activities", nullptr, 1),
              QStringLiteral("Matte %1 hat 1 Aufgabe"));
    EXPECT_EQ(QCoreApplication::translate("KivoTool", "mat %1 has %n activities", nullptr, 3),
              QStringLiteral("Matte %1 hat 3 Aufgaben"));
    // The buttons of Qt's standard dialogs.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    RemoveTranslations(app);
    EXPECT_EQ(InterfaceLanguage().language(), QLocale::English);
    // With no translator installed, translate() hands back the source text, so this and the next
    // line show that both the program's and Qt's translations are gone.
    EXPECT_EQ(QCoreApplication::translate("TKivoFrm", "&File"), QStringLiteral("&File"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));

    // English first: the texts stay as written, Qt's too.
    EXPECT_EQ(InstallTranslations(app, {"en-GB", "de"}, folder), QString());
    EXPECT_EQ(QCoreApplication::translate("TKivoFrm", "&File"), QStringLiteral("&File"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));

    // A program without its translations folder runs in English.
    QTemporaryDir empty;
    // The folder exists but holds no files: German is wanted, nothing is installed, and the empty
    // result says so.
    EXPECT_EQ(InstallTranslations(app, {"de-DE"}, empty.path()), QString());
    EXPECT_EQ(QCoreApplication::translate("TKivoFrm", "&File"), QStringLiteral("&File"));
}

TEST(KivoTranslations, TheContentTakesTheFirstWantedLanguageWithContentOrATranslation)
{
    QCoreApplication &app = *QCoreApplication::instance();
    QTemporaryDir program;
    ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("translations")));
    ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("HTML_fr")));
    // Only this path is handed to InstallTranslations; HTML_fr lies beside it in the same program
    // folder.
    const QString folder = program.filePath(QStringLiteral("translations"));
    struct TCase
    {
        QStringList wanted;
        QString content;
    };
    // {"es-ES", "fr"} passes over Spanish, which has neither pages nor texts here, and reaches
    // French. {"en-GB", "fr"} gives "" because English comes first, even with French pages there.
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
        // The content language has to be reset too: left at "fr" it would leak from the second row
        // into the third, which expects "".
        EXPECT_EQ(TKVContent::Current().Language(), QString());
    }
}

TEST(KivoTranslations, TheStoredChoiceComesBeforeTheSystemsLanguages)
{
    const QStringList german{"de-DE", "de"};
    const QStringList available{"de", "pt_BR"};
    // The choice is put in front of the system's list and does not replace it: with "fr" chosen
    // and no French file, the search goes on to "de-DE" and takes "de".
    const struct {
        QString chosen;
        QStringList system;
        QString installed;
    } cases[] = {
        {QString(), german, "de"},           // no choice: the system's
        {"en", german, QString()},           // English on a German machine
        {"pt_BR", {"en-US", "en"}, "pt_BR"}, // a translation on an English machine
        {"fr", german, "de"},                // a choice without its translation
    };
    for (const auto &c : cases)
        EXPECT_EQ(ChooseTranslation(WantedLanguages(c.chosen, c.system), available), c.installed)
            << c.chosen.toStdString();

    QTemporaryDir dir;
    // A file in a temporary folder keeps the test away from the user's own settings.
    QSettings common(dir.filePath(QStringLiteral("common.ini")), QSettings::IniFormat);
    EXPECT_TRUE(StoredLanguage(common).isEmpty());
    SetStoredLanguage(common, QStringLiteral("de"));
    // Qt lets QSettings objects on the same file in one process see each other's changes at once,
    // so no sync() is needed while the first is still open.
    QSettings again(dir.filePath(QStringLiteral("common.ini")), QSettings::IniFormat);
    EXPECT_EQ(StoredLanguage(again), QStringLiteral("de"));
}

TEST(KivoTranslations, EachShippedLanguageReachesItsPluralsAndQtsOwnButtons)
{
    const QString folder = QStringLiteral(KIVO_BIN_DIR "/translations");
    QCoreApplication &app = *QCoreApplication::instance();
    struct TCase
    {
        QStringList wanted; // as QLocale::uiLanguages() gives them
        QString chosen;
        QString file;
        // Three counts, because 1 and 3 alone cannot tell the last two Polish forms apart: 3 gives
        // "zadania", 5 gives "zadań".
        QString oneActivity, fewActivities, manyActivities; // 1, 3, 5
        QString cancel; // Qt's own standard button
    };
    // Italian keeps "&File" as it is, so in that row the plurals and "Annulla" are what show the
    // translation at work.
    const TCase cases[] = {
        {{"fr-FR", "fr"}, "fr", "&Fichier", "le tapis 7 a 1 activité", "le tapis 7 a 3 activités",
         "le tapis 7 a 5 activités", "Annuler"},
        {{"es-ES", "es"}, "es", "&Archivo", "el tapete 7 tiene 1 actividad", "el tapete 7 tiene 3 actividades",
         "el tapete 7 tiene 5 actividades", "Cancelar"},
        {{"it-IT", "it"}, "it", "&File", "il tappeto 7 ha 1 attività", "il tappeto 7 ha 3 attività",
         "il tappeto 7 ha 5 attività", "Annulla"},
        {{"nl-NL", "nl"}, "nl", "&Bestand", "mat 7 heeft 1 opdracht", "mat 7 heeft 3 opdrachten",
         "mat 7 heeft 5 opdrachten", "Annuleren"},
        // Polish: one form for 1, one for 2 to 4, one for 5 and more.
        {{"pl-PL", "pl"}, "pl", "&Plik", "mata 7 ma 1 zadanie", "mata 7 ma 3 zadania",
         "mata 7 ma 5 zadań", "Anuluj"},
        {{"pt-BR", "pt"}, "pt_BR", "&Arquivo", "o tapete 7 tem 1 atividade",
         "o tapete 7 tem 3 atividades", "o tapete 7 tem 5 atividades", "Cancelar"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        ASSERT_EQ(InstallTranslations(app, c.wanted, folder), c.chosen);
        EXPECT_EQ(QCoreApplication::translate("TKivoFrm", "&File"), c.file);
        // Context and source text together are the key of the lookup, so this must match the
        // program's text to the letter.
        const char *const activities = "mat %1 has %n activities";
        // translate() fills in %n and arg() then fills in %1: for Polish and 3, "mata %1 ma 3
        // zadania" becomes "mata 7 ma 3 zadania".
        EXPECT_EQ(QCoreApplication::translate("KivoTool", activities, nullptr, 1).arg(7),
                  c.oneActivity);
        EXPECT_EQ(QCoreApplication::translate("KivoTool", activities, nullptr, 3).arg(7),
                  c.fewActivities);
        EXPECT_EQ(QCoreApplication::translate("KivoTool", activities, nullptr, 5).arg(7),
                  c.manyActivities);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), c.cancel);
        RemoveTranslations(app);
    }
}
