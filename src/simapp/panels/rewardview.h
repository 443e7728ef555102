#pragma once

#include <QLabel>

class QTimer;

// A picture over the middle of the 3D view after a run: the reward when an
// activity is done, "Try again" when the run missed it. It goes by itself
// after a second and a half, or at a click.
class TRewardView : public QLabel
{
    Q_OBJECT
public:
    TRewardView(QWidget *parent, const QImage &picture);

    // Shows the picture and starts its time.
    void showReward();
    void hideReward();

signals:
    // The time is up, or the user clicked the picture.
    void timedOut();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QTimer *m_timer;
};
