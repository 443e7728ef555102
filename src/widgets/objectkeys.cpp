/*
 * Turns key presses on a view widget into calls on a board controller that select, move, rotate
 * and flip objects. The filter asks takes() whether the key applies in the controller's present
 * state, claims it at the shortcut stage, and acts on it at the key press that follows. Keys that
 * are not taken go on to the base filter unaccepted, so the view can still use them.
 */
#include "objectkeys.h"

#include "boardviewcontroller.h"
#include "glview.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

TObjectKeys::TObjectKeys(QWidget *view, TBoardViewController &controller)
    : QObject(view)
    , m_view(view)
    , m_controller(controller)
{
    view->installEventFilter(this);
}

bool TObjectKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_view || (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride))
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (!takes(key->key(), key->modifiers()))
        return QObject::eventFilter(watched, event);
    // A window action on the same key must not take it from the view.
    event->accept();
    // An accepted override makes Qt deliver the key as an ordinary KeyPress, which comes through
    // here again; acting now as well would do the work twice.
    if (event->type() == QEvent::ShortcutOverride)
        return true;
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        // Past the last object (or with none) the focus moves on as Tab does elsewhere.
        return m_controller.selectNeighbour(key->key() == Qt::Key_Tab ? 1 : -1);
    }
    press(key->key());
    return true;
}

bool TObjectKeys::takes(int key, Qt::KeyboardModifiers modifiers) const
{
    // The keypad's keys and combinations with Ctrl or Alt belong to others.
    if (modifiers & (Qt::KeypadModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // Tab needs a mat but no selection. Shift is refused only further down, because Shift+Tab
    // arrives as Backtab with the Shift modifier set.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return m_controller.mat() != nullptr;
    if (!m_controller.hasSelection() || (modifiers & Qt::ShiftModifier))
        return false;
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_R:
    case Qt::Key_F:
        return true;
    default:
        return false;
    }
}

void TObjectKeys::press(int key)
{
    switch (key) {
    case Qt::Key_Left:
        m_controller.moveSelectedBy(-1, 0);
        break;
    case Qt::Key_Right:
        m_controller.moveSelectedBy(1, 0);
        break;
    case Qt::Key_Up:
        m_controller.moveSelectedBy(0, 1);
        break;
    case Qt::Key_Down:
        m_controller.moveSelectedBy(0, -1);
        break;
    case Qt::Key_R:
        m_controller.rotateSelected(true);
        m_view->update();
        break;
    case Qt::Key_F:
        m_controller.flipSelected(true);
        m_view->update();
        break;
    default:
        break;
    }
}
