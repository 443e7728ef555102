#pragma once

#include "listpanel.h"

class QAction;

// The "Mats" panel: the mats' toolbar over the list of the set's mats. The
// list follows the document; choosing a row puts that mat on show.
class TKVMatsPanel : public TKVListPanel
{
    Q_OBJECT
public:
    TKVMatsPanel(TKVEditorDocument &document, const TKVEditorGuard &guard, QWidget *parent);

    // The list's context menu.
    void setDeleteAction(QAction *action);

protected:
    void rowChosen(int row) override;
};
