/*
 * Shows a list of mat names beside two buttons and turns the user's choice into a row number. The
 * caller fills the list with SetNames, runs the dialog and, after mrOk, asks SelectedIndex, whose
 * result counts in the order of the names given.
 */
#include "importfrm.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TImportFrm::TImportFrm(QWidget *parent)
    : TKVDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("ImportFrm"));
    setWindowTitle(tr("Import mats"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 12, 0);
    MatListbox = new QListWidget(this);
    MatListbox->setObjectName(QStringLiteral("MatListbox"));
    MatListbox->setFixedWidth(268);
    row->addWidget(MatListbox);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 12, 0, 12);
    ImportBtn = MakeButton(tr("Import selected"), this);
    ImportBtn->setObjectName(QStringLiteral("ImportBtn"));
    CancelBtn = MakeButton(tr("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    column->addWidget(ImportBtn);
    column->addWidget(CancelBtn);
    column->addStretch(1);
    row->addLayout(column, 1);
    connect(ImportBtn, &QPushButton::clicked, this, [this]() { done(mrOk); });
    connect(CancelBtn, &QPushButton::clicked, this, [this]() { done(mrCancel); });
    // A double click on a name imports it, as a list of choices usually does.
    connect(MatListbox, &QListWidget::itemDoubleClicked, this, [this]() { done(mrOk); });
    setFixedSize(485, 322);
}

void TImportFrm::SetNames(const QStringList &names)
{
    MatListbox->clear();
    MatListbox->addItems(names);
    // An empty list has no current row, so SelectedIndex then gives -1; callers check for that
    // even after mrOk.
    if (!names.isEmpty())
        MatListbox->setCurrentRow(0);
}

int TImportFrm::SelectedIndex() const
{
    // Current and selected differ in Qt: Ctrl+click can deselect a row that stays current, and
    // that counts as no choice.
    return MatListbox->currentItem() && MatListbox->currentItem()->isSelected() ? MatListbox->currentRow() : -1;
}
