#include "linkkeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTextBrowser>

TLinkKeys::TLinkKeys(QTextBrowser *browser)
    : QObject(browser)
    , m_browser(browser)
{
    browser->setTextInteractionFlags(browser->textInteractionFlags() | Qt::LinksAccessibleByKeyboard);
    browser->installEventFilter(this);
}

bool TLinkKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_browser || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    bool forward;
    switch (key->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        forward = true;
        break;
    case Qt::Key_Up:
    case Qt::Key_Left:
        forward = false;
        break;
    default:
        return false;
    }
    // The browser moves its link mark on Tab and Shift+Tab; the arrows do
    // the same, but never take the focus out of the page.
    QKeyEvent tab(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                  forward ? Qt::NoModifier : Qt::ShiftModifier);
    const QTextCursor before = m_browser->textCursor();
    m_browser->removeEventFilter(this);
    QCoreApplication::sendEvent(m_browser, &tab);
    m_browser->installEventFilter(this);
    if (!m_browser->hasFocus()) {
        // Past the last (or first) link: stay on it.
        m_browser->setFocus(Qt::OtherFocusReason);
        m_browser->setTextCursor(before);
    }
    return true;
}
