/*
 * Makes the windows' commands and gives them their keys. SetActionKeys() builds on the tool tip
 * that MakeKivoAction() set: it saves that text on the action at its first call and starts from
 * the saved text afterwards.
 */
#include "kivoaction.h"

#include "kivoicons.h"

#include <QAction>
#include <QVariant>
#include <QWidget>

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

void SetActionKeys(QAction *action, const QList<QKeySequence> &keys, QWidget *scope)
{
    // The hint before any key was named, so that keys given again replace it.
    static const char *const plainHint = "kivoPlainHint";
    // Invalid until the first call. Without the saved text a second call would add its key behind
    // the first one's.
    QVariant plain = action->property(plainHint);
    if (!plain.isValid()) {
        plain = action->toolTip();
        action->setProperty(plainHint, plain);
    }
    action->setShortcuts(keys);
    if (scope) {
        // This context looks at the widgets the action was added to, so it needs the addAction()
        // below.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        scope->addAction(action);
    }
    const QString hint = keys.isEmpty() ? plain.toString()
                                        : QStringLiteral("%1 (%2)").arg(plain.toString(),
                                                                        keys.first().toString(QKeySequence::NativeText));
    action->setToolTip(hint);
    action->setStatusTip(hint);
}
