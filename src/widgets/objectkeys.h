#pragma once

#include <QObject>

class QWidget;
class TBoardViewController;

// The placed objects by keyboard, while the 3D view has the focus: Tab and
// Shift+Tab select the next and previous object (past the last one the focus
// moves on as usual), the arrow keys move the selected object one square,
// R turns it as the rotate button does and F flips it as the flip button
// does. With nothing selected the arrows are left to the camera keys.
// Installed after TViewKeys, so it sees the keys first.
class TObjectKeys : public QObject
{
    Q_OBJECT

public:
    TObjectKeys(QWidget *view, TBoardViewController &controller);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Whether the key is one of ours in the state the view is in now.
    bool takes(int key, Qt::KeyboardModifiers modifiers) const;
    void press(int key);

    QWidget *m_view;
    TBoardViewController &m_controller;
};
