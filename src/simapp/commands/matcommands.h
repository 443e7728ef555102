#pragma once

#include "kivoicons.h"
#include "startupfolders.h"
#include "kivoguard.h"
#include "kivosession.h"

#include <QObject>

class QAction;
class QWidget;
class TIndexPanel;
class TKivoSounds;
class TRunController;

// The mat tools of the simulator: "Add a new mat" (the new-mat wizard, the
// mat then on the extra-mats list and the board) and "Set home square".
class TMatCommands : public QObject
{
    Q_OBJECT
public:
    TMatCommands(QWidget *window,
                 TKivoSession &session,
                 TIndexPanel &index,
                 TRunController &run,
                 TKivoSounds &sounds,
                 const TKivoGuard &guard,
                 const TKVStartupFolders &folders);

    void AddMatBtnClick();
    void SetHomeSquareClick();

    QAction *addMatAction = nullptr;
    QAction *setHomeAction = nullptr;

private:
    QWidget *m_window;
    TKivoSession &m_session;
    TIndexPanel &m_index;
    TRunController &m_run;
    TKivoSounds &m_sounds;
    const TKivoGuard &m_guard;
    TKVStartupFolders m_folders;
    TKivoIcons m_icons;
};
