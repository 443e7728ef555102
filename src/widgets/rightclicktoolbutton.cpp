#include "rightclicktoolbutton.h"

#include <QAction>
#include <QMouseEvent>

TRightClickToolButton::TRightClickToolButton(QWidget *parent)
    : QToolButton(parent)
{
    // No menu on the right button: it has a job of its own here.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void TRightClickToolButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_actOnPress) {
        // Acting now; the release that follows must not act a second time.
        m_leftActed = true;
        setDown(true);
        event->accept();
        if (defaultAction())
            defaultAction()->trigger();
        else
            emit clicked();
        return;
    }
    if (event->button() != Qt::RightButton) {
        QToolButton::mousePressEvent(event);
        return;
    }
    m_rightDown = true;
    setDown(true);
    event->accept();
    if (m_actOnPress)
        emit rightClicked();
}

void TRightClickToolButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_leftActed) {
        m_leftActed = false;
        setDown(false);
        event->accept();
        return;
    }
    if (event->button() != Qt::RightButton || !m_rightDown) {
        QToolButton::mouseReleaseEvent(event);
        return;
    }
    m_rightDown = false;
    setDown(false);
    event->accept();
    // Let go outside the button: no click, as with the left button.
    if (!m_actOnPress && hitButton(event->position().toPoint()))
        emit rightClicked();
}
