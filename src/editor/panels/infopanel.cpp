/*
 * Shows the document's current activity in three read-only views. The document's signals for
 * another mat, another activity or changed sounds all lead to refresh, which reads everything anew
 * instead of tracking what changed. The panel stays blank until the first signal, as the
 * constructor does not refresh.
 */
#include "infopanel.h"

#include "editordocument.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TKVInfoPanel::TKVInfoPanel(TKVEditorDocument &document, QWidget *parent)
    : QDockWidget(tr("Activity information"), parent)
    , m_document(document)
{
    setObjectName(QStringLiteral("InfoDock"));
    setFeatures(QDockWidget::DockWidgetMovable);
    auto *info = new QWidget(this);
    auto *layout = new QVBoxLayout(info);
    layout->setContentsMargins(2, 2, 2, 2);
    m_instructions = new QPlainTextEdit(info);
    m_instructions->setObjectName(QStringLiteral("InstructionsMemo"));
    m_instructions->setAccessibleName(tr("Instructions"));
    m_instructions->setReadOnly(true);
    m_targets = new QListWidget(info);
    m_targets->setObjectName(QStringLiteral("TargetList"));
    m_targets->setAccessibleName(tr("Target squares"));
    m_sound = new QLabel(info);
    m_sound->setObjectName(QStringLiteral("SoundLabel"));
    m_sound->setAccessibleName(tr("Sound"));
    layout->addWidget(m_instructions, 1);
    layout->addWidget(m_targets, 1);
    layout->addWidget(m_sound);
    setWidget(info);

    connect(&m_document, &TKVEditorDocument::currentMatChanged, this, &TKVInfoPanel::refresh);
    connect(&m_document, &TKVEditorDocument::currentActivityChanged, this, &TKVInfoPanel::refresh);
    connect(&m_document, &TKVEditorDocument::soundsChanged, this, &TKVInfoPanel::refresh);
}

void TKVInfoPanel::refresh()
{
    // Both are cleared ahead of the early returns, so neither exit can leave the former activity's
    // targets or sound beside new instructions.
    m_targets->clear();
    m_sound->clear();
    const TKVMat *mat = m_document.currentMat();
    if (!mat) {
        m_instructions->clear();
        return;
    }
    const TActivity *activity = mat->CurrentActivity();
    if (!activity) {
        m_instructions->setPlainText(tr("Mat with no activities"));
        return;
    }
    m_instructions->setPlainText(activity->Instructions);
    m_targets->addItems(TKVEditorDocument::TargetLines(*activity));
    // The label gets the file's name without its folder; for an activity without a sound it stays
    // cleared from above.
    if (!activity->SoundFile.isEmpty())
        m_sound->setText(QFileInfo(activity->SoundPath(m_document.folders())).fileName());
}
