#pragma once

#include <QToolButton>

// A tool button that also answers the right mouse button. The rotate and
// flip buttons turn an object one way for a left click (the button's action,
// as usual) and the other way for a right click (rightClicked()).
class TRightClickToolButton : public QToolButton
{
    Q_OBJECT
public:
    explicit TRightClickToolButton(QWidget *parent = nullptr);

signals:
    void rightClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_rightDown = false;
};
