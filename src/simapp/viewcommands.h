#pragma once

#include "kivoicons.h"
#include "kivoguard.h"
#include "kivosession.h"

#include <QObject>

class QAction;
class QMenu;
class QWidget;
#include "boardviewcontroller.h"
#include "glview.h" // the controller's view() needs the whole type

// How the board is looked at: the 3D, top and robot's-eye views, zoom, the
// background colour, and the current mat's grid and axes.
class TViewCommands : public QObject
{
    Q_OBJECT
public:
    TViewCommands(QWidget *window,
                  TKivoSession &session,
                  TBoardViewController &board,
                  const TKivoGuard &guard, const TKivoIcons &icons);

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
    // The buttons of the view the board now shows.
    void viewApplied();

    QWidget *m_window;
    TKivoSession &m_session;
    TBoardViewController &m_board;
    TCameraController &m_camera;
    TKivoIcons m_icons;
};
