/*
 * Refills the list when the document reports another current mat or activity, and sends a chosen
 * row to the document through the guard.
 */
#include "activitiespanel.h"

#include "editordocument.h"
#include "editorguard.h"

#include <QListWidget>

TKVActivitiesPanel::TKVActivitiesPanel(TKVEditorDocument &document, const TKVEditorGuard &guard, QWidget *parent)
    : TKVListPanel(tr("Activities"), QStringLiteral("Activities"), document, guard, parent)
{
    connect(&document, &TKVEditorDocument::currentMatChanged, this, &TKVActivitiesPanel::refill);
    connect(&document, &TKVEditorDocument::currentActivityChanged, this, &TKVActivitiesPanel::refill);
}

int TKVActivitiesPanel::selectedEntry() const
{
    return list()->currentRow();
}

void TKVActivitiesPanel::rowChosen(int row)
{
    // Rows run one ahead of activity indexes: row 3 chooses activity 2, and row 0 gives -1.
    m_guard.run([&]() { m_document.setCurrentActivity(row - 1); });
}

void TKVActivitiesPanel::refill()
{
    const TKVMat *mat = m_document.currentMat();
    fill(mat ? TKVEditorDocument::ActivityEntries(*mat) : QStringList(), mat ? mat->ActivityIndex + 1 : -1);
}
