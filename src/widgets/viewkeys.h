#pragma once

#include "cameracontroller.h"

#include <QObject>
#include <QWidget>

// The 3D view for the keyboard: with the focus on it, the arrow keys turn
// and tilt the camera, + and - zoom, Home puts back the view as it was
// before the keys moved it (the chosen view); and a thick frame shows that
// the focus is there.
class TViewKeys : public QObject
{
    Q_OBJECT

public:
    TViewKeys(QWidget *view, TCameraController &camera);

    static constexpr float TurnStep = 5.0f; // degrees per key press

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handleKey(int key, Qt::KeyboardModifiers modifiers);

    QWidget *m_view;
    TCameraController &m_camera;
    TCameraPlacement m_beforeKeys;
    bool m_keysMoved = false;
    QWidget *m_frame;
};

// The focus frame over a view: draws only its border and lets every mouse
// event through to the view.
class TFocusFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TFocusFrame(QWidget *view);
    static constexpr int Width = 4;

protected:
    void paintEvent(QPaintEvent *event) override;
};
