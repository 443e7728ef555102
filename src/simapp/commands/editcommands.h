#pragma once

#include "kivoicons.h"
#include "runcontroller.h"

#include <QObject>

class QAction;
class QWidget;
class TKivoGuard;
class TProgramUndo;

// Edit > Undo and Redo for what a child does on the board: the program's
// edits and the placed objects. Each names the step it takes ("Undo Delete
// all"); Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo. A running program is
// not edited, so neither is undone while it moves the robot.
class TEditCommands : public QObject
{
    Q_OBJECT
public:
    // The actions' keys work anywhere in `window`.
    TEditCommands(QWidget *window,
                  TProgramUndo &undo,
                  TRunController &run,
                  const TKivoGuard &guard,
                  const TKivoIcons &icons);

    QAction *undoAction = nullptr;
    QAction *redoAction = nullptr;

private:
    void refresh();

    TProgramUndo &m_undo;
    bool m_tickerOff = true;
};
