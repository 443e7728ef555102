/*
 * Fills in a QAction before handing it back; `parent` owns and deletes it. Connecting it and
 * putting it in a menu or toolbar is left to the caller.
 */
#include "kivoaction.h"

#include "kivoicons.h"

#include <QAction>

QAction *MakeKivoAction(QObject *parent,
                        const TKivoIcons &icons,
                        const char *name,
                        const QString &text,
                        const QString &hint,
                        const QString &icon)
{
    auto *a = new QAction(text, parent);
    a->setObjectName(QString::fromLatin1(name));
    a->setToolTip(hint.isEmpty() ? text : hint);
    a->setStatusTip(hint.isEmpty() ? text : hint);
    if (!icon.isEmpty())
        a->setIcon(icons.Icon(icon));
    return a;
}
