#pragma once

#include "kivoicons.h"
#include "activitycheck.h"
#include "commandlisteditor.h"
#include "kivoguard.h"
#include "kivosession.h"
#include "runcontroller.h"

#include <QObject>
#include <memory>

class QAction;
class QDockWidget;
class QListWidget;
class QMainWindow;
class QToolBar;
class QVBoxLayout;
class QWidget;
class TKeypadKeys;
class TUserQuestions;

// The left side of the window: the robot's buttons ("Navigation") and the
// program as a list with its Delete / Insert / Edit toolbar ("Commands"). The
// robot's buttons answer the keypad's arrows and the Pause key too. Buttons,
// list and keys become edits of the command-list editor or commands of the
// run controller, and the panel follows what the run controller announces.
class TProgramPanel : public QObject
{
    Q_OBJECT
public:
    TProgramPanel(QMainWindow *window,
                  TKivoSession &session,
                  TRunController &run,
                  TUserQuestions &questions,
                  const TKivoGuard &guard, const TKivoIcons &icons);
    ~TProgramPanel() override;

    QDockWidget *navigationDock() const { return m_navigationDock; }
    QDockWidget *commandsDock() const { return m_commandsDock; }
    QListWidget *commandList() const { return m_commandList; }
    QToolBar *listToolBar() const { return m_listToolBar; }
    TCommandListEditor &editor() { return *m_editor; }

    // A robot button or key.
    void AppendCommand(quint8 code);

    // The list again from the current mat's program.
    void refillCommandList();
    // The list's toolbar above the list and the robot's buttons above the
    // list, or both below.
    void setToolbarsAtTop(bool top);
    // The keypad's arrows press the robot's buttons once the window is on screen.
    void watchKeypad();
    // Keypad 5 and keypad Enter press the run button (on at start): 5 sits in
    // the middle of the keypad's arrows as Go sits in the middle of the
    // robot's buttons.
    void setKeypadGo(bool on);
    // Another panel's command a child uses often, pressed with keypad `key`
    // as the robot's buttons are (and named in its hints).
    void addKeypadKey(int key, QAction *action);

    QAction *forwardAction = nullptr;
    QAction *backAction = nullptr;
    QAction *rightAction = nullptr;
    QAction *leftAction = nullptr;
    QAction *pauseAction = nullptr;
    QAction *runAction = nullptr;
    QAction *stopAction = nullptr;
    QAction *returnToStartAction = nullptr;
    QAction *deleteAllAction = nullptr;
    QAction *deleteCommandAction = nullptr;
    QAction *insertCommandAction = nullptr;
    QAction *editCommandAction = nullptr;
    QAction *showStepsAction = nullptr;

signals:
    // The program changed (the score may have).
    void commandsEdited();

private:
    void createActions();
    void createDocks();
    void matChanged(TKVMat *mat);
    // After an edit: the list follows, and the undo list gets a step named `undoText`.
    void afterCommandEdit(bool changed, const QString &undoText);
    void applyControls(const TRunnerControls &c);
    void applySelection(int entry, const QString &caption);

    QMainWindow *m_window;
    TKivoSession &m_session;
    TRunController &m_run;
    TProgramRunner &m_runner;
    const TKivoGuard &m_guard;
    std::unique_ptr<TCommandListEditor> m_editor;
    QDockWidget *m_navigationDock = nullptr;
    QDockWidget *m_commandsDock = nullptr;
    QWidget *m_navigationPanel = nullptr;
    QVBoxLayout *m_commandsLayout = nullptr;
    QToolBar *m_listToolBar = nullptr;
    QListWidget *m_commandList = nullptr;
    TKeypadKeys *m_keypad = nullptr;
    TKivoIcons m_icons;
};
