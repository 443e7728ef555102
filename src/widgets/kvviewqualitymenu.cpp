/*
 * Offers the view quality as a submenu of three exclusive choices and keeps the chosen one in the
 * settings as a word. A pick is only stored, and the user is told that it applies at the next
 * start. ApplyStoredQuality is what puts the stored value into effect. The settings are opened
 * through a callback each time they are needed.
 */
#include "kvviewqualitymenu.h"

#include <QActionGroup>

#include <array>

namespace {

const char *const QualityKey = "ViewQuality";

struct TQualityName
{
    TViewQuality quality;
    const char *name; // as kept in the store
};
// The order must match the captions in the constructor, which are paired with these entries by
// index.
constexpr std::array<TQualityName, 3> QualityNames{{{TViewQuality::Automatic, "automatic"},
                                                    {TViewQuality::Best, "best"},
                                                    {TViewQuality::Fastest, "fastest"}}};

} // namespace

TKVViewQualityMenu::TKVViewQualityMenu(QWidget *parent, TOpenStore openStore, std::function<void(const QString &)> tell)
    : QMenu(tr("View quality"), parent)
    , m_group(new QActionGroup(this))
    , m_openStore(std::move(openStore))
    , m_tell(std::move(tell))
{
    setObjectName(QStringLiteral("ViewQualityMenu"));
    setAccessibleName(title());
    menuAction()->setObjectName(QStringLiteral("actViewQuality"));
    m_group->setExclusive(true);
    // Uses the member because the parameter has already been moved from. Without a store, the
    // quality now in effect is ticked.
    const TViewQuality stored = m_openStore ? StoredQuality(*m_openStore()) : ViewQuality();
    const QString captions[] = {tr("Automatic"), tr("Best"), tr("Fastest")};
    for (size_t i = 0; i < QualityNames.size(); ++i) {
        QAction *a = addAction(captions[i]);
        a->setObjectName(QStringLiteral("actViewQuality_") + QLatin1String(QualityNames[i].name));
        a->setData(int(QualityNames[i].quality));
        a->setCheckable(true);
        a->setChecked(QualityNames[i].quality == stored);
        m_group->addAction(a);
    }
    connect(m_group, &QActionGroup::triggered, this, &TKVViewQualityMenu::chosen);
}

QList<QAction *> TKVViewQualityMenu::qualityActions() const
{
    return m_group->actions();
}

TViewQuality TKVViewQualityMenu::StoredQuality(QSettings &store)
{
    const QString name = store.value(QLatin1String(QualityKey)).toString();
    for (const TQualityName &q : QualityNames) {
        if (name.compare(QLatin1String(q.name), Qt::CaseInsensitive) == 0)
            return q.quality;
    }
    // A missing or unknown word reads as Automatic, while "BEST" still matches "best".
    return TViewQuality::Automatic;
}

void TKVViewQualityMenu::StoreQuality(QSettings &store, TViewQuality quality)
{
    for (const TQualityName &q : QualityNames) {
        if (q.quality == quality)
            store.setValue(QLatin1String(QualityKey), QLatin1String(q.name));
    }
    store.sync();
}

void TKVViewQualityMenu::ApplyStoredQuality(QSettings &store)
{
    SetViewQuality(StoredQuality(store));
}

void TKVViewQualityMenu::chosen(QAction *action)
{
    const auto quality = TViewQuality(action->data().toInt());
    if (!m_openStore)
        return;
    const auto store = m_openStore();
    // The group also reports a click on the entry already ticked. With "best" stored, picking Best
    // again ends here, with no write and no message.
    if (StoredQuality(*store) == quality)
        return;
    StoreQuality(*store, quality);
    if (m_tell)
        m_tell(tr("The new view quality applies when Kivo starts again."));
}
