/*
 * Walks the keyboard focus round a fixed ring of panels. Both shortcuts end in move(), which asks
 * currentPanel() where to start and gives the focus to the first panel for which focusTarget()
 * finds a widget.
 */
#include "panelcycle.h"

#include <QApplication>
#include <QShortcut>

TPanelCycle::TPanelCycle(QWidget *window, const std::vector<QWidget *> &panels)
    : QObject(window)
{
    // A deleted panel turns null in its QPointer and is skipped, while the others keep their
    // indices.
    for (QWidget *p : panels)
        m_panels.emplace_back(p);
    auto *forward = new QShortcut(QKeySequence(Qt::Key_F6), window);
    forward->setContext(Qt::WindowShortcut);
    connect(forward, &QShortcut::activated, this, [this]() { next(); });
    auto *back = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), window);
    back->setContext(Qt::WindowShortcut);
    connect(back, &QShortcut::activated, this, [this]() { previous(); });
}

void TPanelCycle::next()
{
    move(1);
}

void TPanelCycle::previous()
{
    move(-1);
}

int TPanelCycle::currentPanel() const
{
    const QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return -1;
    for (size_t i = 0; i < m_panels.size(); ++i) {
        const QWidget *p = m_panels[i];
        if (p && (p == focus || p->isAncestorOf(focus)))
            return int(i);
    }
    return -1;
}

QWidget *TPanelCycle::focusTarget(QWidget *panel)
{
    if (!panel || !panel->isVisible() || !panel->isEnabled())
        return nullptr;
    if (panel->focusPolicy() & Qt::TabFocus)
        return panel;
    // The first control inside the panel, in the window's Tab order.
    QWidget *w = panel->nextInFocusChain();
    // The focus chain is a ring through the whole window, so the walk ends on returning to the
    // panel.
    for (int guard = 0; w && w != panel && guard < 10000; ++guard, w = w->nextInFocusChain()) {
        if (panel->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            return w;
    }
    return nullptr;
}

void TPanelCycle::move(int step)
{
    const int count = int(m_panels.size());
    if (count == 0)
        return;
    const int current = currentPanel();
    // From outside, start just beyond the end: with 3 panels, forward goes from -1 to 0, back from
    // 3 to (3 - 1 + 3) % 3 = 2.
    int i = current < 0 ? (step > 0 ? -1 : count) : current;
    for (int tries = 0; tries < count; ++tries) {
        i = (i + step + count) % count;
        if (QWidget *target = focusTarget(m_panels[i])) {
            target->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}
