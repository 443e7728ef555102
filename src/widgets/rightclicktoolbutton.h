#pragma once

#include <QToolButton>

// A tool button that also answers the right mouse button. The rotate and
// flip buttons turn an object one way for the left button (the button's
// action, as usual) and the other way for the right one (rightClicked()).
// They act on the click; with actOnPress (the editor's buttons) at once when
// the button goes down.
class TRightClickToolButton : public QToolButton
{
    Q_OBJECT
public:
    explicit TRightClickToolButton(QWidget *parent = nullptr);

    void setActOnPress(bool on) { m_actOnPress = on; }
    bool actOnPress() const { return m_actOnPress; }

signals:
    void rightClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_rightDown = false;
    bool m_leftActed = false;
    bool m_actOnPress = false;
};
