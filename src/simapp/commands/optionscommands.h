#pragma once

#include "kivoicons.h"
#include "kivoguard.h"

#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QWidget;
class TProgramRunner;
class TRunController;

// The Options and Toolbars menus' own commands: the robot's speed and pause
// time, the index pictures, the "Well Done" sound, the "Try again" answer to
// a missed activity, the keypad's run keys, reading aloud, the window's appearance (skin)
// and where the toolbars go.
class TOptionsCommands : public QObject
{
    Q_OBJECT
public:
    TOptionsCommands(QWidget *window, TRunController &run, const TKivoGuard &guard, const TKivoIcons &icons);

    int skinIndex() const { return m_skin; }
    // Applies one of the skins to the whole application.
    void ApplySkin(int index);
    // The Appearance menu's entries, one a skin.
    const QList<QAction *> &skinActions() const { return m_skinActions; }

    QAction *setSpeedAction = nullptr;
    QAction *setPauseAction = nullptr;
    QAction *indexImagesAction = nullptr;
    QAction *wellDoneAction = nullptr;
    QAction *tryAgainAction = nullptr;
    QAction *keypadGoAction = nullptr;
    // Written instructions read aloud where an activity has no recording.
    QAction *readAloudAction = nullptr;
    QAction *toolbarsTopAction = nullptr;
    QAction *toolbarsBottomAction = nullptr;

signals:
    void toolbarsAtTopChosen(bool top);
    void indexImagesChosen(bool on);
    void keypadGoChosen(bool on);

private:
    QWidget *m_window;
    TProgramRunner &m_runner;
    int m_skin = -1;
    QList<QAction *> m_skinActions;
    TKivoIcons m_icons;
};
