#include "kivotranslations.h"

#include "kivocontent.h"
#include "usersettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

namespace {

const char *const ProgramCatalogue = "kivo_";
// Qt's own texts that the programs show: the standard buttons and dialogs
// (qtbase) and the media errors of the sound player (qtmultimedia).
const char *const QtCatalogues[] = {"qtbase_", "qtmultimedia_"};
const char *const InstalledMark = "kivoTranslation";
// Where the installed language is noted, for those that speak in it.
const char *const LanguageProperty = "kivoLanguage";
const char *const LanguageKey = "Language";

// "de-DE" and "de_DE" are the same language tag; files use '_'.
QString fileTag(const QString &language)
{
    QString tag = language;
    tag.replace(QLatin1Char('-'), QLatin1Char('_'));
    return tag;
}

QString primaryLanguage(const QString &tag)
{
    return tag.section(QLatin1Char('_'), 0, 0).toLower();
}

bool installCatalogue(QCoreApplication &app, const QString &name, const QStringList &folders)
{
    for (const QString &folder : folders) {
        // With an empty folder name, load() would search the current directory instead.
        if (folder.isEmpty())
            continue;
        auto *translator = new QTranslator(&app);
        // load() appends ".qm" itself and, when that file is missing, retries with the name cut at
        // '_', so "qtbase_de_AT" can be satisfied by "qtbase_de.qm".
        if (translator->load(name, folder)) {
            translator->setObjectName(QLatin1String(InstalledMark));
            QCoreApplication::installTranslator(translator);
            return true;
        }
        delete translator;
    }
    return false;
}

} // namespace

QString ProgramTranslationsFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}

QString StoredLanguage(QSettings &common)
{
    return common.value(QLatin1String(LanguageKey)).toString();
}

void SetStoredLanguage(QSettings &common, const QString &language)
{
    if (language.isEmpty())
        common.remove(QLatin1String(LanguageKey));
    else
        common.setValue(QLatin1String(LanguageKey), language);
    common.sync();
}

QStringList WantedLanguages(const QString &chosen, const QStringList &system)
{
    if (chosen.isEmpty())
        return system;
    return QStringList{chosen} + system;
}

QStringList UserLanguages()
{
    const QStringList system = QLocale::system().uiLanguages();
    const auto common = OpenCommonSettings();
    return WantedLanguages(StoredLanguage(*common), system);
}

QStringList OfferedLanguages(const QString &folder)
{
    QStringList languages = AvailableTranslations(folder);
    if (!languages.contains(QLatin1String("en")))
        languages << QStringLiteral("en");
    languages.sort();
    return languages;
}

QLocale InterfaceLanguage()
{
    const QCoreApplication *app = QCoreApplication::instance();
    const QString language = app ? app->property(LanguageProperty).toString() : QString();
    return QLocale(language.isEmpty() ? QStringLiteral("en") : language);
}

QString ChooseTranslation(const QStringList &uiLanguages, const QStringList &available)
{
    for (const QString &wanted : uiLanguages) {
        const QString tag = fileTag(wanted);
        const QString language = primaryLanguage(tag);
        // English ends the search, even if later wishes have a translation: "fr", "en", "de" with
        // only "de" available gives an empty result.
        if (language == QLatin1String("en"))
            return QString();
        // The full tag is tried before the bare language. With "de" and "pt_BR" available, "pt-BR"
        // matches here, while "de-AT" fails here and matches "de" in the second loop.
        for (const QString &have : available) {
            if (fileTag(have).compare(tag, Qt::CaseInsensitive) == 0)
                return have;
        }
        for (const QString &have : available) {
            if (fileTag(have).compare(language, Qt::CaseInsensitive) == 0)
                return have;
        }
    }
    return QString();
}

QStringList AvailableTranslations(const QString &folder)
{
    QStringList languages;
    const QString prefix = QLatin1String(ProgramCatalogue);
    const QStringList files
        = QDir(folder).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        languages << file.mid(prefix.size(), file.size() - prefix.size() - 3);
    return languages;
}

QString
InstallTranslations(QCoreApplication &app, const QStringList &uiLanguages, const QString &folder)
{
    // The pages, help and sounds come in the first wanted language that has
    // either: a child whose language has content but no translated windows yet
    // still reads and hears the mats in it.
    const QString programFolder = QFileInfo(folder).absolutePath();
    QStringList withContent = AvailableTranslations(folder);
    for (const QString &language : TKVContent::AvailableLanguages(programFolder))
        if (!withContent.contains(language))
            withContent << language;
    TKVContent::SetCurrent(TKVContent(programFolder, ChooseTranslation(uiLanguages, withContent)));

    const QString language = ChooseTranslation(uiLanguages, AvailableTranslations(folder));
    if (language.isEmpty())
        return QString();
    if (!installCatalogue(app, QLatin1String(ProgramCatalogue) + language, {folder}))
        return QString();
    // A program laid out with its own copy of Qt's translations (Windows,
    // macOS) brings them in the same folder; on Linux they are the system's.
    const QStringList qtFolders{folder, QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    for (const char *catalogue : QtCatalogues)
        installCatalogue(app, QLatin1String(catalogue) + language, qtFolders);
    app.setProperty(LanguageProperty, language);
    return language;
}

void RemoveTranslations(QCoreApplication &app)
{
    TKVContent::SetCurrent(TKVContent());
    const auto translators
        = app.findChildren<QTranslator *>(QLatin1String(InstalledMark), Qt::FindDirectChildrenOnly);
    for (QTranslator *translator : translators) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    app.setProperty(LanguageProperty, QVariant());
}
