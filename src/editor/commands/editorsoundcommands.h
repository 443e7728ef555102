#pragma once

#include "editorcommandparts.h"

#include <QObject>

class QAction;
class QMenu;
class QToolBar;
class QToolButton;
class QWidget;
class TKVEditorDocument;
class TKVEditorGuard;

// The spoken instructions of the mat on show and of its current activity:
// two drop-down menus (add a sound file, record one, play, remove).
class TKVEditorSoundCommands : public TKVEditorCommandGroup
{
    Q_OBJECT
public:
    TKVEditorSoundCommands(QWidget *window,
                           TKVEditorDocument &document,
                           const TKVEditorGuard &guard,
                           const TKVEditorSoundTools &sounds);

    // The drop-down button of the mat's (`activity` false) or the activity's
    // menu, added to `bar`.
    QToolButton *addButton(QToolBar *bar, bool activity);
    // Keys for the menus' commands while the keyboard is in `matScope` or
    // `activityScope` (each list's panel).
    void setKeys(QWidget *matScope, QWidget *activityScope);

    void addSound(bool activity);
    void recordSound(bool activity);
    void playSound(bool activity);
    void removeSound(bool activity);

    // Add, record, play, remove.
    QAction *matSound[4] = {};
    QAction *activitySound[4] = {};
    QMenu *matSoundMenu = nullptr;
    QMenu *activitySoundMenu = nullptr;
    QToolButton *matSoundButton = nullptr;
    QToolButton *activitySoundButton = nullptr;

private:
    void refreshMenu(bool activity);
    void refreshButtons();

    TKVEditorSoundTools m_sounds;
};
