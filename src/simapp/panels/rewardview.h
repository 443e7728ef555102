#pragma once

#include <QLabel>

// A picture over the middle of the 3D view after a run: the reward when an
// activity is done, "Try again" when the run missed it. The run controller
// says when it shows and when its time is up; a click asks for it to go.
class TRewardView : public QLabel
{
    Q_OBJECT
public:
    TRewardView(QWidget *parent, const QImage &picture);

    // Shows or hides the picture, on top of the view.
    void setShown(bool shown);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
