/*
 * Turns button presses, keypad keys and clicks in the command list into edits of the current mat's
 * program or into orders to the run controller. Edits from the buttons and the list's toolbar go
 * through the command-list editor and end in one shared step, which refills the list, records an
 * undo step and has the run controller announce its state. The way back is by signals: the run
 * controller says which buttons may be used and which row is chosen, and the panel only applies
 * that. The list holds no program of its own; its rows are rebuilt from the mat, so a refill has
 * to come before the announcement that chooses a row.
 */
#include "programpanel.h"

#include "keypadkeys.h"
#include "kivoaction.h"
#include "largertext.h"
#include "kivoicons.h"
#include "kvmat.h"

#include <QAction>
#include <QDockWidget>
#include <QGridLayout>
#include <QListWidget>
#include <QMainWindow>
#include <QToolBar>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

// The session, run controller and guard are kept as references and have to outlive the panel,
// while the icons are held by value. The window becomes the QObject parent and so deletes the
// panel.
TProgramPanel::TProgramPanel(QMainWindow *window,
                             TKivoSession &session,
                             TRunController &run,
                             TUserQuestions &questions,
                             const TKivoGuard &guard, const TKivoIcons &icons)
    : QObject(window)
    , m_window(window)
    , m_session(session)
    , m_run(run)
    , m_runner(run.runner())
    , m_guard(guard)
    , m_editor(std::make_unique<TCommandListEditor>(run.runner(), questions))
    , m_icons(icons)
{
    // The actions come first because createDocks puts them into buttons and toolbars, and the
    // signals are connected last because their slots use the widgets that createDocks makes.
    createActions();
    createDocks();
    connect(&m_session, &TKivoSession::currentMatChanged, this, &TProgramPanel::matChanged);
    // Another activity brings another program state, so the runner's display starts afresh before
    // the rows are rebuilt and the controls announced.
    connect(&m_session, &TKivoSession::activityChanged, this, [this]() {
        m_runner.resetProgramDisplay();
        refillCommandList();
        m_run.announce();
    });
    connect(&m_run, &TRunController::controlsChanged, this, &TProgramPanel::applyControls);
    connect(&m_run, &TRunController::selectionChanged, this, &TProgramPanel::applySelection);
    // The robot drove into an object with the last command, which went.
    connect(&m_run, &TRunController::commandRemoved, this, [this]() {
        // The command is already gone from the program here, so only the rows need to catch up.
        // The mat is marked as modified directly, without the named undo step that
        // afterCommandEdit records.
        refillCommandList();
        m_session.markModified();
    });
    // An undone or redone edit of the program: the list and the robot start from it.
    connect(&m_session.undo(), &TProgramUndo::restored, this, [this](bool commands, bool) {
        // The first flag tells whether the program was part of what was restored; if not, the rows
        // still hold and the robot is left alone.
        if (!commands)
            return;
        // The same order as for a new activity, with commandsEdited added because the restored
        // program differs from the one listeners last saw.
        m_runner.resetProgramDisplay();
        refillCommandList();
        emit commandsEdited();
        m_run.announce();
    });
}

TProgramPanel::~TProgramPanel() = default;

void TProgramPanel::createActions()
{
    // The robot's buttons; the keypad's arrows and the Pause key press them
    // while the main window has the keyboard (not under a dialog), and not
    // while they are disabled.
    const struct
    {
        // The address of the panel's public action member, so that the loop can store each new
        // action in it.
        QAction **action;
        const char *name;
        quint8 code;
        QKeySequence key;
    } robot[] = {
        {&forwardAction, "actForward", CmdForward, QKeySequence(Qt::KeypadModifier | Qt::Key_8)},
        {&backAction, "actBack", CmdBack, QKeySequence(Qt::KeypadModifier | Qt::Key_2)},
        {&rightAction, "actRight", CmdRight, QKeySequence(Qt::KeypadModifier | Qt::Key_6)},
        {&leftAction, "actLeft", CmdLeft, QKeySequence(Qt::KeypadModifier | Qt::Key_4)},
        {&pauseAction, "actPause", CmdPause, QKeySequence(Qt::Key_Pause)},
    };
    m_keypad = new TKeypadKeys(this);
    for (const auto &r : robot) {
        const QString text = TKVCommand::TextOf(r.code);
        QAction *a = MakeKivoAction(this, m_icons, r.name, text, text, CommandPictureName(r.code));
        SetActionKeys(a, {r.key});
        // A key held down adds one command, not a stream of them.
        a->setAutoRepeat(false);
        // The code is copied into the lambda because the table is local and gone by the time the
        // button is pressed.
        m_guard.onTriggered(a, [this, code = r.code](bool) { AppendCommand(code); });
        // A shortcut works only through a widget that holds its action; adding it to the window
        // makes the key work outside the navigation panel as well.
        m_window->addAction(a);
        // The four arrows carry the keypad modifier and are registered by their bare key, such as
        // Key_8 for forward. Pause has no modifier, so it stays a plain shortcut.
        if (r.key[0].keyboardModifiers() & Qt::KeypadModifier)
            m_keypad->add(r.key[0].key(), a);
        *r.action = a;
    }
    runAction = MakeKivoAction(this, m_icons, "actRun", tr("Do all the commands in the list"), QString(),
                               QStringLiteral("go"));
    stopAction = MakeKivoAction(this, m_icons, "actStop", tr("Stop"), QString(), QStringLiteral("stop"));
    returnToStartAction = MakeKivoAction(this, m_icons, "actReturnToStart", tr("Return to start"), QString(),
                                         QStringLiteral("home"));
    deleteAllAction
        = MakeKivoAction(this, m_icons, "actDeleteAll", tr("Delete all the commands in the list"), QString(),
                         QStringLiteral("delete-all"));
    deleteCommandAction
        = MakeKivoAction(this, m_icons, "actDeleteCommand", tr("Delete"), tr("Delete the selected command"));
    insertCommandAction = MakeKivoAction(this, m_icons, "actInsertCommand", tr("Insert"),
                                         tr("Insert a command after the selected command"));
    editCommandAction
        = MakeKivoAction(this, m_icons, "actEditCommand", tr("Edit"), tr("Edit the selected command"));
    showStepsAction = MakeKivoAction(this, m_icons, "actShowSteps", tr("Show steps"), QString(),
                                     QStringLiteral("steps"));
    // Being checkable makes the action pass its new state on, which the handler below hands to the
    // editor as on or off.
    showStepsAction->setCheckable(true);

    m_guard.onTriggered(runAction, [this](bool) { m_run.runProgram(); });
    m_guard.onTriggered(stopAction, [this](bool) { m_run.stopProgram(); });
    m_guard.onTriggered(returnToStartAction, [this](bool) { m_run.returnToStart(); });
    // The editor's calls return whether the program changed. A question answered with no can thus
    // end in false, and then no undo step is recorded.
    m_guard.onTriggered(deleteAllAction,
                        [this](bool) { afterCommandEdit(m_editor->clearCommandList(), tr("Delete all")); });
    m_guard.onTriggered(deleteCommandAction,
                        [this](bool) { afterCommandEdit(m_editor->deleteSelectedCommand(), tr("Delete command")); });
    m_guard.onTriggered(insertCommandAction,
                        [this](bool) { afterCommandEdit(m_editor->insertCommandAfterSelected(), tr("Insert command")); });
    m_guard.onTriggered(editCommandAction,
                        [this](bool) { afterCommandEdit(m_editor->changeSelectedCommand(), tr("Change command")); });
    m_guard.onTriggered(showStepsAction, [this](bool on) { m_editor->setShowSteps(on); });
    m_window->addAction(runAction);
    // Gives the run button its keys from the start; it needs both runAction and m_keypad to exist
    // already.
    setKeypadGo(true);

    // The keys of the run: Escape stops it, Ctrl+Home puts Kivo back on its
    // start square. The keypad's full stop (Del without Num Lock, a comma on
    // some keypads) empties the list, after its question.
    SetActionKeys(stopAction, {QKeySequence(Qt::Key_Escape)});
    SetActionKeys(returnToStartAction, {QKeySequence(Qt::CTRL | Qt::Key_Home)});
    SetActionKeys(deleteAllAction, {QKeySequence(Qt::KeypadModifier | Qt::Key_Period)});
    // One physical key can arrive under any of these three codes, so each is registered for the
    // same action.
    for (int key : {Qt::Key_Period, Qt::Key_Comma, Qt::Key_Delete})
        m_keypad->add(key, deleteAllAction);
    // This panel makes no button for stop and return to start, so it is the window that keeps
    // their keys working.
    for (QAction *a : {stopAction, returnToStartAction, deleteAllAction}) {
        a->setAutoRepeat(false);
        m_window->addAction(a);
    }
}

void TProgramPanel::setKeypadGo(bool on)
{
    // The run button is enabled only while the robot's buttons are, so the
    // keys run the program exactly when the navigation panel could.
    const int keys[] = {Qt::Key_5, Qt::Key_Enter};
    // Stays empty when switched off, so the call after the loop takes the run button's shortcuts
    // away. Shortcuts and keypad entries have to change together, or one of the two ways would
    // still start a run.
    QList<QKeySequence> shortcuts;
    for (int key : keys) {
        if (on) {
            shortcuts << QKeySequence(Qt::KeypadModifier | key);
            m_keypad->add(key, runAction);
        } else {
            m_keypad->remove(key);
        }
    }
    SetActionKeys(runAction, shortcuts);
    runAction->setAutoRepeat(false);
}

// The key is set both as a shortcut and in m_keypad, as for the robot's arrows. SetActionKeys is
// given this one key only, so call it with the bare key code and without the keypad modifier.
void TProgramPanel::addKeypadKey(int key, QAction *action)
{
    SetActionKeys(action, {QKeySequence(Qt::KeypadModifier | key)});
    action->setAutoRepeat(false);
    m_keypad->add(key, action);
}

void TProgramPanel::createDocks()
{
    // Navigation: the robot's buttons around the large run button.
    m_navigationDock = new QDockWidget(tr("Navigation"), m_window);
    m_navigationDock->setObjectName(QStringLiteral("NavigationDock"));
    m_navigationDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    m_navigationPanel = new QWidget(m_navigationDock);
    m_navigationPanel->setObjectName(QStringLiteral("NavigationPanel"));
    auto *grid = new QGridLayout(m_navigationPanel);
    auto button = [this](QAction *action, int size) {
        auto *b = new QToolButton(m_navigationPanel);
        b->setDefaultAction(action);
        // Drops the first three letters of the action's object name: "actForward" gives
        // "btnForward". An action used here needs a name with such a three-letter start.
        b->setObjectName(QStringLiteral("btn") + action->objectName().mid(3));
        b->setIconSize(QSize(size, size));
        b->setAutoRaise(true);
        return b;
    };
    // The places in the grid mirror the keypad: forward at the top, left, run and right in the
    // middle row, back below. Delete all and pause fill the lower corners.
    grid->addWidget(button(forwardAction, 48), 0, 1, Qt::AlignCenter);
    grid->addWidget(button(leftAction, 48), 1, 0, Qt::AlignCenter);
    grid->addWidget(button(runAction, 64), 1, 1, Qt::AlignCenter);
    grid->addWidget(button(rightAction, 48), 1, 2, Qt::AlignCenter);
    grid->addWidget(button(deleteAllAction, 40), 2, 0, Qt::AlignCenter);
    grid->addWidget(button(backAction, 48), 2, 1, Qt::AlignCenter);
    grid->addWidget(button(pauseAction, 48), 2, 2, Qt::AlignCenter);
    // Most school laptops have no keypad, and a screen reader may keep the
    // keypad's keys for itself: in the robot's panel the arrow keys press the
    // arrow the child sees, and Return runs the program.
    const struct
    {
        int key;
        QAction *action;
    } panelKeys[] = {{Qt::Key_Up, forwardAction},   {Qt::Key_Down, backAction}, {Qt::Key_Left, leftAction},
                     {Qt::Key_Right, rightAction},  {Qt::Key_Return, runAction}, {Qt::Key_Enter, runAction}};
    for (const auto &k : panelKeys) {
        auto *shortcut = new QShortcut(QKeySequence(k.key), m_navigationPanel);
        // Limits the keys to when the panel or one of its buttons has the keyboard, so the arrows
        // still move the row in the command list.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        shortcut->setAutoRepeat(false);
        connect(shortcut, &QShortcut::activated, k.action, &QAction::trigger);
    }
    m_navigationPanel->setAccessibleName(tr("Navigation"));
    m_navigationPanel->setAccessibleDescription(tr("The arrow keys add Kivo's steps; Return runs the program."));
    m_navigationDock->setWidget(m_navigationPanel);
    m_window->addDockWidget(Qt::LeftDockWidgetArea, m_navigationDock);

    // Commands: the list with its toolbar.
    m_commandsDock = new QDockWidget(tr("Commands"), m_window);
    m_commandsDock->setObjectName(QStringLiteral("CommandsDock"));
    m_commandsDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    auto *commands = new QWidget(m_commandsDock);
    m_commandsLayout = new QVBoxLayout(commands);
    m_commandsLayout->setContentsMargins(2, 2, 2, 2);
    m_listToolBar = new QToolBar(commands);
    m_listToolBar->setObjectName(QStringLiteral("ListToolBar"));
    m_listToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QAction *a : {deleteCommandAction, insertCommandAction, editCommandAction}) {
        m_listToolBar->addAction(a);
        // The toolbar makes a widget for each action, but widgetForAction may return null, hence
        // the test.
        if (QWidget *w = m_listToolBar->widgetForAction(a))
            w->setMinimumWidth(60);
    }
    m_commandList = new QListWidget(commands);
    m_commandList->setObjectName(QStringLiteral("CommandList"));
    m_commandList->setAccessibleName(tr("Command list"));
    m_commandList->setIconSize(QSize(20, 20));
    QFont lf(QStringLiteral("Arial"));
    lf.setPixelSize(16);
    m_commandList->setFont(lf);
    m_commandList->setSpacing(0);
    // Clicking the row that is already current gives no currentRowChanged, so clicks need this
    // handler of their own.
    connect(m_commandList, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        m_guard.run([&]() {
            m_editor->selectCommand(m_commandList->row(item));
            m_run.announce();
        });
    });
    // The arrow keys, Home and End move the list's row; the runner takes it as
    // a click's (rows set by the program itself come while the keyboard is
    // elsewhere in the window, or are the runner's own).
    connect(m_commandList, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 comes when the list is cleared. A row equal to the runner's selection is the echo
        // of applySelection: if the runner moves to row 2, the list reports 2 and it stops here
        // instead of selecting again.
        if (row < 0 || row == m_runner.selected() || m_window->focusWidget() != m_commandList)
            return;
        m_guard.run([&]() {
            m_editor->selectCommand(row);
            m_run.announce();
        });
    });
    // The list's own keys work only while it has the keyboard, so Delete
    // stays the 3D view's and the index's elsewhere.
    SetActionKeys(deleteCommandAction, {QKeySequence(Qt::Key_Delete)}, m_commandList);
    SetActionKeys(insertCommandAction, {QKeySequence(Qt::Key_Insert)}, m_commandList);
    SetActionKeys(editCommandAction, {QKeySequence(Qt::Key_F2)}, m_commandList);
    m_commandsLayout->addWidget(m_listToolBar);
    m_commandsLayout->addWidget(m_commandList);
    // Row heights are measured when the rows are built, so a new text size needs new rows. The
    // refill loses the current row, and the announcement follows for that reason.
    connect(&TLargerText::instance(), &TLargerText::changed, this, [this]() {
        refillCommandList();
        m_run.announce();
    });
    m_commandsDock->setWidget(commands);
    m_window->addDockWidget(Qt::LeftDockWidgetArea, m_commandsDock);
    // Splits the navigation dock's place and puts the commands under it.
    m_window->splitDockWidget(m_navigationDock, m_commandsDock, Qt::Vertical);
}

void TProgramPanel::watchKeypad()
{
    // windowHandle is null until the window has a native window, so this belongs after the window
    // has been shown.
    m_keypad->watch(m_window->windowHandle());
}

void TProgramPanel::matChanged(TKVMat *mat)
{
    // The runner lets go of a mat before it goes, and takes up the next.
    m_runner.showMat(mat);
    // Without a mat there is no program to list, but the runner above has been told, so it no
    // longer holds the old one.
    if (!mat)
        return;
    refillCommandList();
    m_run.announce();
}

void TProgramPanel::refillCommandList()
{
    // Clearing comes before the test, so the list is empty when there is no mat. It also drops the
    // current row, which is why callers such as afterCommandEdit announce afterwards.
    m_commandList->clear();
    TKVMat *mat = m_session.currentMat();
    if (!mat)
        return;
    for (int i = 0; i < mat->CommandCount(); ++i) {
        // Giving the list as parent appends the item and makes the list its owner, so row i is
        // always command i. The height set below is at least 24: a font 16 high gives 24, one 30
        // high gives 36.
        auto *item = new QListWidgetItem(mat->CommandText(i), m_commandList);
        item->setIcon(m_icons.CommandIcon(mat->GetCommand(i)->Code, 20));
        // As tall as the list's text needs ("Larger text" makes it larger).
        item->setSizeHint(QSize(0, std::max(24, m_commandList->fontMetrics().height() + 6)));
        // Screen readers get the place as well as the text: the first of three commands reads "1
        // of 3:" and then its text. The text is filled in last, so a percent sign in it is not
        // taken for a placeholder.
        item->setData(Qt::AccessibleTextRole, tr("%1 of %2: %3").arg(i + 1).arg(mat->CommandCount()).arg(mat->CommandText(i)));
    }
}

void TProgramPanel::applySelection(int entry, const QString &caption)
{
    // An entry outside the list leaves no row current: with three rows, 0 to 2 are taken, while -1
    // and 3 both give -1. This also covers a selection that comes before the list has caught up.
    m_commandList->setCurrentRow(entry >= 0 && entry < m_commandList->count() ? entry : -1);
    m_commandsDock->setWindowTitle(caption);
}

void TProgramPanel::applyControls(const TRunnerControls &c)
{
    deleteAllAction->setEnabled(c.DeleteAll);
    runAction->setEnabled(c.Run);
    returnToStartAction->setEnabled(c.ReturnToStart);
    stopAction->setEnabled(c.Stop);
    m_commandList->setEnabled(c.CommandsPanel);
    m_listToolBar->setEnabled(c.CommandsPanel);
    m_navigationPanel->setEnabled(c.NavigationPanel);
    // Disabling the panel greys its buttons, but the same actions are also reached by window
    // shortcuts and the keypad, so they have to be disabled themselves.
    for (QAction *a : {forwardAction, backAction, rightAction, leftAction, pauseAction})
        a->setEnabled(c.NavigationPanel);
    deleteCommandAction->setEnabled(c.DeleteCommand);
    editCommandAction->setEnabled(c.EditCommand);
    insertCommandAction->setEnabled(c.InsertCommand);
}

void TProgramPanel::AppendCommand(quint8 code)
{
    // This is public and can be called without going through a button, so it checks for itself
    // that the robot's buttons are allowed and that there is a mat to add to.
    if (!m_runner.controls().NavigationPanel || !m_session.currentMat())
        return;
    afterCommandEdit(m_editor->appendCommand(code), tr("Add command"));
}

void TProgramPanel::afterCommandEdit(bool changed, const QString &undoText)
{
    // With no change, the rows and the undo list stay as they are, so a cancelled edit leaves no
    // empty step. The signal and the announcement go out either way.
    if (changed) {
        refillCommandList();
        m_session.recordEdit(undoText);
    }
    emit commandsEdited();
    m_run.announce();
}

void TProgramPanel::setToolbarsAtTop(bool top)
{
    // Once the toolbar is taken out, the list alone is left at index 0, so inserting at 0 puts the
    // toolbar above it and at 1 below it.
    m_commandsLayout->removeWidget(m_listToolBar);
    m_commandsLayout->insertWidget(top ? 0 : 1, m_listToolBar);
    m_window->removeDockWidget(m_navigationDock);
    if (top) {
        // splitDockWidget places its second dock after the first, and the first must already be in
        // the window. Navigation therefore goes in below the commands, then the commands are taken
        // out and put back below navigation.
        m_window->splitDockWidget(m_commandsDock, m_navigationDock, Qt::Vertical);
        m_window->removeDockWidget(m_commandsDock);
        m_window->splitDockWidget(m_navigationDock, m_commandsDock, Qt::Vertical);
    } else {
        m_window->splitDockWidget(m_commandsDock, m_navigationDock, Qt::Vertical);
    }
    // removeDockWidget hides a dock, so both are shown again once they are in place.
    m_navigationDock->show();
    m_commandsDock->show();
}
