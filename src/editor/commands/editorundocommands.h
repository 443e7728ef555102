#pragma once

#include "editorcommandparts.h"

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

    QAction *undoAction = nullptr;
    QAction *redoAction = nullptr;

private:
    void refresh();
};
