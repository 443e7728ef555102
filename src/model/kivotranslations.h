#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;
class QSettings;

// The programs' texts are written in English; the translations of every
// program's texts for one language lie in one file, "kivo_<language>.qm", in
// the folder "translations" beside the programs.

// The folder "translations" beside the running program.
QString ProgramTranslationsFolder();

// The language of the translation to use for a user who reads `uiLanguages`
// (most wanted first, as QLocale::uiLanguages() gives them: "de-DE", "de",
// "en-US"), given the languages `available` ("de", "pt_BR"). The first wanted
// language that has a translation wins, a regional one ("de_AT") falling back
// to its language ("de"); none when English comes first, since the texts are
// English already. Empty for none.
QString ChooseTranslation(const QStringList &uiLanguages, const QStringList &available);

// The languages of the translations in `folder` ("de" for "kivo_de.qm").
QStringList AvailableTranslations(const QString &folder);

// The language a user chose for the programs in Options > Language ("de",
// "en"), kept in the store both programs share; empty for the system's.
QString StoredLanguage(QSettings &common);
void SetStoredLanguage(QSettings &common, const QString &language);

// The languages to look for a translation in: the chosen one first, then the
// system's (`system`, most wanted first).
QStringList WantedLanguages(const QString &chosen, const QStringList &system);
// The user's wanted languages: the stored choice before the system's.
QStringList UserLanguages();

// The languages the Language menu offers: English, in which the programs
// are written, and each one with a translation in `folder`, sorted.
QStringList OfferedLanguages(const QString &folder = ProgramTranslationsFolder());

// The language the interface is shown in: the installed translation's, or
// English without one.
QLocale InterfaceLanguage();

// Installs into `app` the programs' translation for the user's languages
// (the stored choice, then QLocale::system(), so LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG count) and
// Qt's own for the same language (its dialogs' buttons and the like), found
// in `folder` first and then in Qt's translations folder. Without either
// nothing happens and the texts stay English. Gives the chosen language, or
// an empty string. The translators belong to `app`.
// It also chooses the language of the shipped content beside the program (the
// folder above `folder`), the same way among the languages that have a
// translation or content, and makes it TKVContent::Current().
QString InstallTranslations(QCoreApplication &app,
                            const QStringList &uiLanguages = UserLanguages(),
                            const QString &folder = ProgramTranslationsFolder());

// Takes out again what InstallTranslations() put into `app`, and goes back
// to the English content.
void RemoveTranslations(QCoreApplication &app);
