#include "linkkeys.h"

#include "announcer.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextBrowser>

TLinkKeys::TLinkKeys(QTextBrowser *browser)
    : QObject(browser)
    , m_browser(browser)
{
    browser->setTextInteractionFlags(browser->textInteractionFlags() | Qt::LinksAccessibleByKeyboard);
    browser->installEventFilter(this);
}

QString TLinkKeys::markedLinkText() const
{
    const QTextCursor marked = m_browser->textCursor();
    if (!marked.hasSelection())
        return QString();
    QTextCursor inside(m_browser->document());
    inside.setPosition(marked.selectionStart() + 1);
    const QString href = inside.charFormat().anchorHref();
    QString text = marked.selectedText().remove(QChar::ObjectReplacementCharacter).simplified();
    if (!text.isEmpty() || href.isEmpty())
        return text;
    // A picture's link: the words of the page's other link to the same place
    // (the mat's name under its picture).
    for (QTextBlock block = m_browser->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().anchorHref() != href)
                continue;
            text = fragment.text().remove(QChar::ObjectReplacementCharacter).simplified();
            if (!text.isEmpty())
                return text;
        }
    return QString();
}

void TLinkKeys::sayMarkedLink()
{
    // A reader hears the page's name only: say which link is marked.
    const QString text = markedLinkText();
    if (!text.isEmpty() && m_browser->hasFocus())
        TKVAnnouncer::of(m_browser->window())->announce(text);
}

bool TLinkKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_browser || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        // The browser moves the mark itself; say where it went afterwards.
        QMetaObject::invokeMethod(this, [this]() { sayMarkedLink(); }, Qt::QueuedConnection);
        return false;
    }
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
    sayMarkedLink();
    return true;
}
