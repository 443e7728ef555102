#include "matspanel.h"

#include "editordocument.h"
#include "editorguard.h"

#include <QAction>
#include <QKeyEvent>
#include <QListWidget>

TKVMatsPanel::TKVMatsPanel(TKVEditorDocument &document, const TKVEditorGuard &guard, QWidget *parent)
    : TKVListPanel(tr("Mats"), QStringLiteral("Mats"), document, guard, parent)
{
    list()->setContextMenuPolicy(Qt::ActionsContextMenu);
    list()->installEventFilter(this);
    connect(&document, &TKVEditorDocument::matsChanged, this,
            [this]() { fill(m_document.matNames(), m_document.currentMatIndex()); });
    connect(&document, &TKVEditorDocument::currentMatChanged, this, &TKVMatsPanel::selectRow);
}

void TKVMatsPanel::setDeleteAction(QAction *action)
{
    m_deleteAction = action;
    list()->addAction(action);
}

void TKVMatsPanel::rowChosen(int row)
{
    if (row != m_document.currentMatIndex())
        m_guard.run([&]() { m_document.setCurrentMat(row); });
}

bool TKVMatsPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Delete in the mats list deletes the mat.
    if (watched == list() && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        if (m_deleteAction && m_deleteAction->isEnabled())
            m_deleteAction->trigger();
        return true;
    }
    return TKVListPanel::eventFilter(watched, event);
}
