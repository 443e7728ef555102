#pragma once

// Whether a keyboard reaches every toolbar command of a window: a toolbar's
// buttons take no focus, so each command needs an entry in a menu of the
// window's menu bar or a key of its own. Walks the real window's toolbars,
// so a button added later without either is caught.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStringList>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <QWidgetAction>

#include <functional>

namespace ui {

inline void collectMenuActions(const QList<QAction *> &actions, QSet<QAction *> &found)
{
    for (QAction *a : actions) {
        if (found.contains(a))
            continue;
        found.insert(a);
        if (QMenu *menu = a->menu())
            collectMenuActions(menu->actions(), found);
    }
}

// The commands (by text, or object name where a command has no text) of the
// toolbars of `window` that no menu holds and no key presses. A command with
// a drop-down menu and no key of its own counts by the entries of its menu.
inline QStringList unreachableToolbarCommands(const QWidget *window)
{
    QSet<QAction *> inMenus;
    for (const QMenuBar *bar : window->findChildren<QMenuBar *>())
        collectMenuActions(bar->actions(), inMenus);

    QStringList missing;
    QSet<QAction *> seen;
    std::function<void(QAction *, const QString &)> check = [&](QAction *a, const QString &where) {
        if (!a || a->isSeparator() || !a->isVisible() || seen.contains(a))
            return;
        seen.insert(a);
        if (!a->shortcuts().isEmpty() || inMenus.contains(a))
            return;
        if (QMenu *menu = a->menu()) {
            for (QAction *entry : menu->actions())
                check(entry, where);
            return;
        }
        missing << where + QStringLiteral(": ")
                       + (a->text().isEmpty() ? a->objectName() : QString(a->text()).remove(QLatin1Char('&')));
    };
    for (QToolBar *bar : window->findChildren<QToolBar *>()) {
        const QString where = bar->objectName().isEmpty() ? QStringLiteral("toolbar") : bar->objectName();
        for (QAction *a : bar->actions()) {
            auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(a));
            if (button && button->defaultAction() && button->defaultAction() != a) {
                check(button->defaultAction(), where);
            } else if (button && !button->defaultAction() && button->menu()) {
                for (QAction *entry : button->menu()->actions())
                    check(entry, where + QLatin1Char('/') + button->objectName());
            } else if (!qobject_cast<QWidgetAction *>(a)) {
                check(a, where);
            }
        }
    }
    return missing;
}

} // namespace ui
