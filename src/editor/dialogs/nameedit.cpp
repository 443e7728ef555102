/*
 * Edits one name in a small dialog. The caller passes the present name to SetName, runs the dialog
 * and reads Name after OK; changes to the field go through NameEditChange, which switches the OK
 * button.
 */
#include "nameedit.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TNameEdit::TNameEdit(QWidget *parent)
    : TKVDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("NameEdit"));
    setWindowTitle(tr("Re-name the selected mat"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(13);
    setFont(f);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 16, 0, 0);
    NameEdit = new QLineEdit(this);
    NameEdit->setObjectName(QStringLiteral("NameEditField"));
    auto *fieldRow = new QHBoxLayout;
    fieldRow->setContentsMargins(16, 0, 16, 0);
    fieldRow->addWidget(NameEdit);
    layout->addLayout(fieldRow);
    layout->addStretch(1);
    const TOkCancel strip = AddOkCancelStrip(layout);
    OKBtn = strip.Ok;
    CancelBtn = strip.Cancel;

    connect(NameEdit, &QLineEdit::textChanged, this, &TNameEdit::NameEditChange);
    setFixedSize(326, 145);
    // The field starts empty without a textChanged signal, so OK is switched off by this call.
    NameEditChange();
}

void TNameEdit::SetName(const QString &name)
{
    NameEdit->setText(name);
    NameEdit->selectAll();
    // setText emits nothing when the text is unchanged, so the button is refreshed here as well.
    NameEditChange();
}

QString TNameEdit::Name() const
{
    return NameEdit->text();
}

void TNameEdit::NameEditChange()
{
    OKBtn->setEnabled(!NameEdit->text().isEmpty());
}
