/*
 * Offers the interface languages as an exclusive set of checkable entries and stores the one
 * picked. The constructor reads the stored language and checks its entry; chosen() writes a new
 * pick and reports it through the callback. The settings store is opened afresh for each of these
 * and closed again, so the menu holds no open settings between them.
 */
#include "kvlanguagemenu.h"

#include "kivotranslations.h"
#include "usersettings.h"

#include <QActionGroup>
#include <QLocale>

TKVLanguageMenu::TKVLanguageMenu(QWidget *parent,
                                 std::function<void(const QString &)> tell,
                                 TOpenStore openStore,
                                 const QString &translationsFolder)
    : QMenu(tr("Language"), parent)
    , m_group(new QActionGroup(this))
    , m_tell(std::move(tell))
    , m_openStore(openStore ? std::move(openStore) : TOpenStore(&OpenCommonSettings))
{
    setObjectName(QStringLiteral("LanguageMenu"));
    menuAction()->setObjectName(QStringLiteral("actLanguage"));
    m_group->setExclusive(true);
    const QString stored = StoredLanguage(*m_openStore());
    const QString folder = translationsFolder.isEmpty() ? ProgramTranslationsFolder() : translationsFolder;

    auto add = [&](const QString &text, const QString &language) {
        QAction *a = addAction(text);
        a->setObjectName(QStringLiteral("actLanguage_") + (language.isEmpty() ? QStringLiteral("system") : language));
        a->setData(language);
        a->setCheckable(true);
        a->setChecked(language == stored);
        m_group->addAction(a);
    };
    // Must stay the first entry added: the fallback below checks the group's first action, and
    // this one exists even when no language is offered.
    add(tr("The system's language"), QString());
    addSeparator();
    const QStringList offered = OfferedLanguages(folder);
    for (const QString &language : offered)
        add(LanguageName(language), language);
    // A stored language whose translation has gone: the system's is what applies.
    if (!m_group->checkedAction())
        m_group->actions().constFirst()->setChecked(true);
    connect(m_group, &QActionGroup::triggered, this, &TKVLanguageMenu::chosen);
}

QList<QAction *> TKVLanguageMenu::languageActions() const
{
    return m_group->actions();
}

QString TKVLanguageMenu::LanguageName(const QString &language)
{
    const QLocale locale(language);
    // Qt names plain "en" after its default country ("American English");
    // the programs' own texts are simply English.
    if (locale.language() == QLocale::English && !language.contains(QLatin1Char('_')))
        return QStringLiteral("English");
    QString name = locale.nativeLanguageName();
    // Where Qt has no native name, the code itself is shown; the test also keeps at(0) below from
    // an empty string.
    if (name.isEmpty())
        return language;
    // "français" begins a menu entry with a capital as every other entry does.
    name[0] = name.at(0).toUpper();
    return name;
}

void TKVLanguageMenu::chosen(QAction *action)
{
    const QString language = action->data().toString();
    const auto store = m_openStore();
    // The stored value is compared, not the checked entry. If "fr" is stored but its translation
    // is gone, the system's entry is checked, yet picking it still differs from "fr" and is saved.
    // Picking the stored language again writes nothing and shows no message.
    if (StoredLanguage(*store) == language)
        return;
    SetStoredLanguage(*store, language);
    if (m_tell)
        m_tell(tr("The new language is used from the next start of the program."));
}
