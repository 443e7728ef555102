/*
 * Asks for a mat's name in a small fixed-size dialog. SetName puts a name in, Name reads the field
 * back, and the buttons end the dialog with mrOk or mrCancel. OK follows the text, so it cannot be
 * clicked while the field is empty.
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
    QHBoxLayout *buttons = AddButtonStrip(layout);
    OKBtn = MakeButton(tr("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn = MakeButton(tr("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);

    connect(OKBtn, &QPushButton::clicked, this, [this]() { done(mrOk); });
    connect(CancelBtn, &QPushButton::clicked, this, [this]() { done(mrCancel); });
    connect(NameEdit, &QLineEdit::textChanged, this, &TNameEdit::NameEditChange);
    setFixedSize(326, 145);
    // The signal has not fired for the empty field, so this call is what first disables OK.
    NameEditChange();
}

void TNameEdit::SetName(const QString &name)
{
    NameEdit->setText(name);
    NameEdit->selectAll();
    // setText emits no textChanged when the text stays the same, so the button is brought up to
    // date here in either case.
    NameEditChange();
}

QString TNameEdit::Name() const
{
    return NameEdit->text();
}

void TNameEdit::NameEditChange()
{
    // Emptiness alone counts: a single space already enables OK.
    OKBtn->setEnabled(!NameEdit->text().isEmpty());
}
