/*
 * Keeps the mat list in step with the document: matsChanged refills it, while currentMatChanged
 * merely moves the selection.
 */
#include "matspanel.h"

#include "editordocument.h"
#include "editorguard.h"

#include <QAction>
#include <QListWidget>

TKVMatsPanel::TKVMatsPanel(TKVEditorDocument &document, const TKVEditorGuard &guard, QWidget *parent)
    : TKVListPanel(tr("Mats"), QStringLiteral("Mats"), document, guard, parent)
{
    // With this policy the list's own actions make up its context menu, so setDeleteAction has
    // only to add one.
    list()->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(&document, &TKVEditorDocument::matsChanged, this,
            [this]() { fill(m_document.matNames(), m_document.currentMatIndex()); });
    connect(&document, &TKVEditorDocument::currentMatChanged, this, &TKVMatsPanel::selectRow);
}

void TKVMatsPanel::setDeleteAction(QAction *action)
{
    // Delete in the list is the action's own key, given with the panel's
    // other keys.
    list()->addAction(action);
}

void TKVMatsPanel::rowChosen(int row)
{
    // Choosing the mat already on show does not set it again.
    if (row != m_document.currentMatIndex())
        m_guard.run([&]() { m_document.setCurrentMat(row); });
}
