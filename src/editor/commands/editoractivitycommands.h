#pragma once

#include "editorcommandparts.h"

#include <QObject>

class QAction;
class QWidget;
class TKVEditorDocument;
class TKVEditorGuard;

// The editor's commands on the activities of the mat on show: new, edit,
// delete, the activity's home square and moving it up and down the list.
class TKVEditorActivityCommands : public TKVEditorCommandGroup
{
    Q_OBJECT
public:
    TKVEditorActivityCommands(QWidget *window,
                              TKVEditorDocument &document,
                              const TKVEditorGuard &guard,
                              const TKVEditorSoundTools &sounds);

    void newActivity();
    void editActivity();
    void deleteActivity();
    void moveActivity(int delta);
    void activityHome();

    QAction *newActivityAction = nullptr;
    QAction *editActivityAction = nullptr;
    QAction *deleteActivityAction = nullptr;
    QAction *activityHomeAction = nullptr;
    QAction *activityUpAction = nullptr;
    QAction *activityDownAction = nullptr;

private:
    void refreshStates();

    TKVEditorSoundTools m_sounds;
};
