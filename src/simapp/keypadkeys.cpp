/*
 * Keeps a table from key codes to actions and filters the events of the watched windows: a keypad
 * press with an enabled action triggers it and goes no further.
 */
#include "keypadkeys.h"

#include <QAction>
#include <QKeyEvent>
#include <QWindow>

TKeypadKeys::TKeypadKeys(QObject *parent)
    : QObject(parent)
{}

void TKeypadKeys::add(int key, QAction *action)
{
    // A key that is already in the table gets the new action in place of the old one.
    m_actions[key] = action;
}

void TKeypadKeys::remove(int key)
{
    m_actions.erase(key);
}

void TKeypadKeys::watch(QWindow *window)
{
    if (window)
        window->installEventFilter(this);
}

bool TKeypadKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (!(key->modifiers() & Qt::KeypadModifier))
        return false;
    const auto found = m_actions.find(key->key());
    if (found == m_actions.end() || !found->second->isEnabled())
        return false;
    // Held down, the key adds its command once.
    if (!key->isAutoRepeat())
        found->second->trigger();
    return true;
}
