#include "rightclicktoolbutton.h"

#include <QMouseEvent>

TRightClickToolButton::TRightClickToolButton(QWidget *parent)
    : QToolButton(parent)
{
    // No menu on the right button: it has a job of its own here.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void TRightClickToolButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::RightButton) {
        QToolButton::mousePressEvent(event);
        return;
    }
    m_rightDown = true;
    setDown(true);
    event->accept();
}

void TRightClickToolButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::RightButton || !m_rightDown) {
        QToolButton::mouseReleaseEvent(event);
        return;
    }
    m_rightDown = false;
    setDown(false);
    event->accept();
    // Let go outside the button: no click, as with the left button.
    if (hitButton(event->position().toPoint()))
        emit rightClicked();
}
