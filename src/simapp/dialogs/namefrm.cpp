#include "namefrm.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TNameFrm::TNameFrm(QWidget *parent)
    : TKVDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(tr("Enter your name"));
    setFixedSize(359, 174);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *top = new QHBoxLayout;
    top->setContentsMargins(14, 30, 14, 20);
    NameEdit = new QLineEdit(this);
    NameEdit->setFixedWidth(331);
    QFont big = NameEdit->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    NameEdit->setFont(big);
    NameEdit->installEventFilter(this);
    top->addWidget(NameEdit);
    top->addStretch(1);
    layout->addLayout(top);
    layout->addStretch(1);

    const TOkCancel strip = AddOkCancelStrip(layout, QSize(100, 31));
    OKBtn = strip.Ok;
    CancelBtn = strip.Cancel;
    OKBtn->setEnabled(false);

    connect(NameEdit, &QLineEdit::textChanged, this,
            [this](const QString &text) { OKBtn->setEnabled(!text.isEmpty()); });
}

QString TNameFrm::UserName() const
{
    return NameEdit->text();
}

bool TNameFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == NameEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true; // swallowed
    }
    return TKVDialog::eventFilter(watched, event);
}
