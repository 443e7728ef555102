#include "rewardview.h"

#include "activitycheck.h"

#include <QTimer>

TRewardView::TRewardView(QWidget *parent, const QImage &picture)
    : QLabel(parent)
    , m_timer(new QTimer(this))
{
    setPixmap(QPixmap::fromImage(picture));
    setAttribute(Qt::WA_TranslucentBackground);
    hide();
    m_timer->setSingleShot(true);
    m_timer->setInterval(TReward::RewardTimeoutMs);
    connect(m_timer, &QTimer::timeout, this, &TRewardView::timedOut);
}

void TRewardView::showReward()
{
    show();
    raise();
    repaint();
    m_timer->start();
}

void TRewardView::hideReward()
{
    m_timer->stop();
    hide();
}

void TRewardView::mousePressEvent(QMouseEvent *)
{
    emit clicked();
}
