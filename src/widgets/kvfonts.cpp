#include "kvfonts.h"

#include <QFont>
#include <QFontDatabase>

namespace {
struct TLookAlikes
{
    QString family;
    QStringList lookAlikes;
};

// Each family the windows ask for by name, with the free fonts that look
// like it, best first.
const QList<TLookAlikes> &lookAlikeTable()
{
    static const QList<TLookAlikes> table{
        {QStringLiteral("Comic Sans MS"),
         {QStringLiteral("Comic Neue"), QStringLiteral("Comic Relief")}},
    };
    return table;
}
} // namespace

QList<QPair<QString, QStringList>> FontSubstitutes(const QStringList &installedFamilies)
{
    QList<QPair<QString, QStringList>> result;
    for (const TLookAlikes &entry : lookAlikeTable()) {
        if (installedFamilies.contains(entry.family, Qt::CaseInsensitive))
            continue;
        QStringList present;
        for (const QString &lookAlike : entry.lookAlikes)
            if (installedFamilies.contains(lookAlike, Qt::CaseInsensitive))
                present.append(lookAlike);
        if (!present.isEmpty())
            result.append({entry.family, present});
    }
    return result;
}

void InstallFontSubstitutes()
{
    // The real family list: QFontDatabase::hasFamily() would also say yes to
    // a name the system's font configuration merely aliases to another font.
    for (const auto &[family, lookAlikes] : FontSubstitutes(QFontDatabase::families()))
        QFont::insertSubstitutions(family, lookAlikes);
}
