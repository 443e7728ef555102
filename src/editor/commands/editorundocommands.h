#pragma once

#include "editorcommandparts.h"

#include <functional>

class QAction;
class QToolBar;

// Undo and Redo of the editor: named after the step they take ("Undo Move
// stone wall"), enabled while there is one, on the Edit menu, the main
// toolbar and the keys every editor uses.
class TKVEditorUndoCommands : public TKVEditorCommandGroup
{
    Q_OBJECT
public:
    TKVEditorUndoCommands(QWidget *window, TKVEditorDocument &document, const TKVEditorGuard &guard);

    void addToolButtons(QToolBar *bar) const;
    // Run before each step is taken back or again (the view lets go of an
    // object the mouse is carrying, whose record the step replaces).
    void setBeforeStep(std::function<void()> beforeStep) { m_beforeStep = std::move(beforeStep); }

    QAction *undoAction = nullptr;
    QAction *redoAction = nullptr;

private:
    void refresh();
    void step(bool back);

    std::function<void()> m_beforeStep;
};
