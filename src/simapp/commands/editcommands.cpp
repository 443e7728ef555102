/*
 * Drives the program's one undo stack from two actions and keeps their look in step with it.
 * Changes in the stack and in the run state both lead to refresh(), the one place that sets
 * enabled states and captions. m_tickerOff holds the last run state reported by the run
 * controller; it starts as true, so editing is allowed until a report says otherwise.
 */
#include "editcommands.h"

#include "kivoaction.h"
#include "kivoguard.h"
#include "programundo.h"

#include <QAction>
#include <QWidget>

TEditCommands::TEditCommands(QWidget *window,
                             TProgramUndo &undo,
                             TRunController &run,
                             const TKivoGuard &guard,
                             const TKivoIcons &icons)
    : QObject(window)
    , m_undo(undo)
{
    undoAction = MakeKivoAction(this, icons, "actUndo", tr("Undo"));
    undoAction->setShortcut(QKeySequence::Undo);
    redoAction = MakeKivoAction(this, icons, "actRedo", tr("Redo"));
    // Both keys that desktops use for redo.
    redoAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction *a : {undoAction, redoAction}) {
        a->setAutoRepeat(false);
        // A shortcut works only when its action belongs to a widget, so the keys do not depend on
        // a menu holding the action.
        window->addAction(a);
    }
    guard.onTriggered(undoAction, [this](bool) {
        // The handler tests the flag itself, so the rule does not rest on the greyed action alone.
        if (m_tickerOff)
            m_undo.stack().undo();
    });
    guard.onTriggered(redoAction, [this](bool) {
        if (m_tickerOff)
            m_undo.stack().redo();
    });
    QUndoStack &stack = m_undo.stack();
    // The two can...Changed signals are not enough. Going from index 2 to 1 in a stack of three
    // steps leaves both flags true, yet the captions must name other steps.
    connect(&stack, &QUndoStack::indexChanged, this, &TEditCommands::refresh);
    connect(&stack, &QUndoStack::canUndoChanged, this, &TEditCommands::refresh);
    connect(&stack, &QUndoStack::canRedoChanged, this, &TEditCommands::refresh);
    connect(&run, &TRunController::controlsChanged, this, [this](const TRunnerControls &c) {
        m_tickerOff = c.TickerOff;
        refresh();
    });
    refresh();
}

void TEditCommands::refresh()
{
    const QUndoStack &stack = m_undo.stack();
    const bool canUndo = m_tickerOff && stack.canUndo();
    const bool canRedo = m_tickerOff && stack.canRedo();
    undoAction->setEnabled(canUndo);
    redoAction->setEnabled(canRedo);
    // The caption asks the stack alone, not m_tickerOff, so during a run the greyed action still
    // names its step.
    undoAction->setText(stack.canUndo() ? tr("Undo %1").arg(stack.undoText()) : tr("Undo"));
    redoAction->setText(stack.canRedo() ? tr("Redo %1").arg(stack.redoText()) : tr("Redo"));
    // The tool tip and status hint follow the text (MakeKivoAction set them once).
    undoAction->setToolTip(undoAction->text());
    undoAction->setStatusTip(undoAction->text());
    redoAction->setToolTip(redoAction->text());
    redoAction->setStatusTip(redoAction->text());
}
