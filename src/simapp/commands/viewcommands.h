#pragma once

#include "kivoicons.h"
#include "kivoguard.h"
#include "kivosession.h"

#include <QObject>
#include <QPointF>
#include <optional>

class QAction;
class QMenu;
class QWidget;
#include "boardviewcontroller.h"
#include "glview.h" // the controller's view() needs the whole type

// How the board is looked at: the 3D, top and robot's-eye views, zoom, the
// background colour, the way back to the mat's own view, and the current
// mat's grid and axes. A right click on the 3D view (one that does not pan
// it) or the keyboard's menu key there opens the view's context menu.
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
    // Back to the 3D view, fitted to the whole mat as when it was first shown.
    void ResetView();
    // The 3D view's context menu.
    QMenu *viewMenu() const { return m_viewMenu; }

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
    QAction *resetViewAction = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The buttons of the view the board now shows.
    void viewApplied();

    QWidget *m_window;
    TKivoSession &m_session;
    TBoardViewController &m_board;
    TCameraController &m_camera;
    TKivoIcons m_icons;
    QMenu *m_viewMenu = nullptr;
    // Where the right button went down on the view, while it is down.
    std::optional<QPointF> m_rightPress;
};
