#pragma once

#include "kivoguard.h"
#include "kivosession.h"

#include <QObject>

class QAction;
class QMenu;
class QWidget;
#include "cameracontroller.h"
class TGLView;
class TKivoScene;

// How the board is looked at: the 3D, top and robot's-eye views, zoom, the
// background colour, and the current mat's grid and axes.
class TViewCommands : public QObject
{
    Q_OBJECT
public:
    TViewCommands(QWidget *window, TKivoSession &session, TCameraController &camera, TGLView *view,
                  TKivoScene &scene, const TKivoGuard &guard);

    void ChooseView(TViewKind view);
    // The view draws what the camera controller now shows; the buttons follow.
    void applyView();
    // Ticks the background menu's entry of the colour in use.
    void refreshBackgroundMenu();
    // The grid and axes entries for the current mat (axes only without an activity).
    void refreshMatOptions();

    QAction *view3DAction = nullptr;
    QAction *viewTopAction = nullptr;
    QAction *viewEyeAction = nullptr;
    QAction *zoomInAction = nullptr;
    QAction *zoomOutAction = nullptr;
    QAction *backBlackAction = nullptr;
    QAction *backBlueAction = nullptr;
    QAction *backOtherAction = nullptr;
    QAction *showGridAction = nullptr;
    QAction *gridColourAction = nullptr;
    QAction *showAxesAction = nullptr;
    QAction *copy3DAction = nullptr;

private:
    QWidget *m_window;
    TKivoSession &m_session;
    TCameraController &m_camera;
    TGLView *m_view;
    TKivoScene &m_scene;
};
