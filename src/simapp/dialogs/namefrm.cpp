/*
 * Asks for a name in one large edit field and lets OK be pressed only while that field holds text.
 * The edit's textChanged signal drives the OK button, and the caller reads UserName() after the
 * dialog closes.
 */
#include "namefrm.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TNameFrm::TNameFrm(QWidget *parent)
    : TKVDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(tr("Enter your name"));
    QVBoxLayout *layout = SetUpWhitePage(QSize(359, 174));

    auto *top = new QHBoxLayout;
    top->setContentsMargins(14, 30, 14, 20);
    NameEdit = new QLineEdit(this);
    // The page width less both side margins: 359 - 2 * 14 = 331.
    NameEdit->setFixedWidth(331);
    QFont big = NameEdit->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    NameEdit->setFont(big);
    // The name is typed at once; Return then presses OK.
    NameEdit->setFocus(Qt::OtherFocusReason);
    top->addWidget(NameEdit);
    top->addStretch(1);
    layout->addLayout(top);
    layout->addStretch(1);

    const TOkCancel strip = AddOkCancelStrip(layout, QSize(100, 31));
    OKBtn = strip.Ok;
    CancelBtn = strip.Cancel;
    // The field starts empty and textChanged comes only with a change, so the first state has to
    // be set by hand.
    OKBtn->setEnabled(false);

    connect(NameEdit, &QLineEdit::textChanged, this,
            [this](const QString &text) { OKBtn->setEnabled(!text.isEmpty()); });
}

QString TNameFrm::UserName() const
{
    return NameEdit->text();
}
