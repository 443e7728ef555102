#pragma once

#include <QMenu>
#include <QSettings>

#include <functional>
#include <memory>

class QActionGroup;

// Options > Language: the system's language (as the desktop is set up), or
// one of the languages the programs are written or translated in, for a
// classroom machine set up in another language. The choice is kept for the
// user in the store both programs share and takes effect at the next start,
// since every window's texts are made in the language of the start; `tell`
// says so when a language is chosen.
class TKVLanguageMenu : public QMenu
{
    Q_OBJECT
public:
    using TOpenStore = std::function<std::unique_ptr<QSettings>()>;

    TKVLanguageMenu(QWidget *parent,
                    std::function<void(const QString &)> tell,
                    TOpenStore openStore = {},
                    const QString &translationsFolder = QString());

    // The entry of the system's language, then one a language ("de", "en"),
    // each with its language as data (empty for the system's).
    QList<QAction *> languageActions() const;

    // The name a language is offered under: its own name for itself.
    static QString LanguageName(const QString &language);

private:
    void chosen(QAction *action);

    QActionGroup *m_group;
    std::function<void(const QString &)> m_tell;
    TOpenStore m_openStore;
};
