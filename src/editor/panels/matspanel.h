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

    // The list's context menu, and what Delete in the list triggers while it
    // is enabled.
    void setDeleteAction(QAction *action);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void rowChosen(int row) override;

private:
    QAction *m_deleteAction = nullptr;
};
