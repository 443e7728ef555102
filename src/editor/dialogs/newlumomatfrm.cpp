/*
 * Collects a mat's name, picture file name and grid size, and leaves them in public fields for the
 * caller to read after OK. EditChange keeps the OK button in step with the two text fields; the
 * spin boxes need no check, as they hold a number from the start.
 */
#include "newlumomatfrm.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TNewLumoMatFrm::TNewLumoMatFrm(QWidget *parent)
    : TKVDialog(parent)
{
    setObjectName(QStringLiteral("NewLumoMatFrm"));
    setWindowTitle(tr("New Lumo mat"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 16, 0, 0);
    auto *form = new QFormLayout;
    form->setContentsMargins(16, 0, 16, 0);
    MatEdit = new QLineEdit(this);
    MatEdit->setObjectName(QStringLiteral("MatEdit"));
    FileEdit = new QLineEdit(this);
    FileEdit->setObjectName(QStringLiteral("FileEdit"));
    XSqSE = new QSpinBox(this);
    XSqSE->setObjectName(QStringLiteral("XSqSE"));
    YSqSE = new QSpinBox(this);
    YSqSE->setObjectName(QStringLiteral("YSqSE"));
    for (QSpinBox *s : {XSqSE, YSqSE}) {
        // The spin box keeps its value within these limits, so the caller reads 2 to 10 squares
        // for either axis.
        s->setRange(2, 10);
        s->setMaximumWidth(70);
        s->setValue(5);
    }
    form->addRow(tr("Mat name"), MatEdit);
    form->addRow(tr("Mat picture file"), FileEdit);
    form->addRow(tr("X Squares"), XSqSE);
    form->addRow(tr("Y Squares"), YSqSE);
    layout->addLayout(form);
    layout->addStretch(1);

    const TOkCancel strip = AddOkCancelStrip(layout);
    OKBtn = strip.Ok;
    CancelBtn = strip.Cancel;

    connect(MatEdit, &QLineEdit::textChanged, this, &TNewLumoMatFrm::EditChange);
    // Either field may be the last one filled, so both run the same check.
    connect(FileEdit, &QLineEdit::textChanged, this, &TNewLumoMatFrm::EditChange);
    resize(408, 257);
    // Both fields start empty and no textChanged has fired yet.
    OKBtn->setEnabled(false);
}

void TNewLumoMatFrm::EditChange()
{
    OKBtn->setEnabled(!MatEdit->text().isEmpty() && !FileEdit->text().isEmpty());
}
