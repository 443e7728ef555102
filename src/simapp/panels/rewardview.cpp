/*
 * Shows a fixed picture in a label that starts hidden, comes above its siblings when shown and
 * turns a mouse press into clicked().
 */
#include "rewardview.h"

TRewardView::TRewardView(QWidget *parent, const QImage &picture)
    : QLabel(parent)
{
    setPixmap(QPixmap::fromImage(picture));
    setAttribute(Qt::WA_TranslucentBackground);
    hide();
}

void TRewardView::setShown(bool shown)
{
    if (!shown) {
        hide();
        return;
    }
    show();
    raise();
    repaint();
}

void TRewardView::mousePressEvent(QMouseEvent *)
{
    emit clicked();
}
