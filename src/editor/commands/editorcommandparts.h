#pragma once

#include "kivoicons.h"
#include "soundfrm.h"

#include <QIcon>
#include <QObject>
#include <QString>

class QAction;
class QMenu;
class TKVEditorDocument;
class TKVEditorGuard;
class TKVSoundPlayer;
class QWidget;
class TKVMat;
struct TKVStartupFolders;
class QToolBar;
class QToolButton;

// A button on `bar` that opens `menu`, named `name` for tests and accessibility.
QToolButton *AddDropDownButton(QToolBar *bar,
                               QMenu *menu,
                               const char *name,
                               const QString &text,
                               const QString &hint,
                               const QIcon &icon);
// An arrow of the shared pictures turned to point up or down the lists.
QIcon TurnedIcon(const QIcon &icon, int degrees);
// The home-square dialog of the editor over `window`, for the mat
// (`activity` -1) or one of its activities; true when the user set a square.
bool EditHomeSquare(QWidget *window, const TKVStartupFolders &folders, TKVMat *mat, int activity);

// What the commands that play and record spoken instructions use: the
// window's player and what the recorder asks of the world.
struct TKVEditorSoundTools
{
    TKVSoundPlayer *Player = nullptr;
    TSoundFrmOptions Recorder;
};

// What every command group of the editor's window works with: the window its
// dialogs come over, the document it changes and the guard its handlers run
// under. The group owns its actions.
class TKVEditorCommandGroup : public QObject
{
    Q_OBJECT
protected:
    TKVEditorCommandGroup(QWidget *window, TKVEditorDocument &document, const TKVEditorGuard &guard);

    // An action of this group, named `name` for tests and the toolbars.
    QAction *makeAction(const char *name,
                        const QString &text,
                        const QString &hint = QString(),
                        const QString &icon = QString());

    QWidget *m_window;
    TKVEditorDocument &m_document;
    const TKVEditorGuard &m_guard;
    TKivoIcons m_icons;
};
