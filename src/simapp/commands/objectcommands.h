#pragma once

#include "kivoicons.h"
#include <QObject>

class QAction;
class QToolBar;
class TBoardViewController;

// The main toolbar's buttons for the object selected on the board: delete,
// rotate and flip (a right click turns the other way), and snapping to the grid.
class TObjectCommands : public QObject
{
    Q_OBJECT
public:
    TObjectCommands(QObject *parent, TBoardViewController &board, const TKivoIcons &icons);

    // Puts the four buttons on the toolbar.
    void addTo(QToolBar *toolBar);
    // The buttons follow the selection.
    void refresh();

    QAction *deleteAction = nullptr;
    QAction *rotateAction = nullptr;
    QAction *flipAction = nullptr;
    QAction *snapAction = nullptr;

private:
    TBoardViewController &m_board;
    TKivoIcons m_icons;
};
