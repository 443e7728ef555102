/*
 * Asks for a name in a small fixed-size dialog: a white field above a grey strip with OK and
 * Cancel. The field's text decides whether OK is enabled, the buttons end the dialog with mrOk or
 * mrCancel, and UserName() gives the text to the caller. Return and Enter are kept from the field,
 * so pressing them there does nothing.
 */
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
    // The dialog's 359 pixels less the two side margins of 14 leave 331.
    NameEdit->setFixedWidth(331);
    QFont big = NameEdit->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    NameEdit->setFont(big);
    NameEdit->installEventFilter(this);
    top->addWidget(NameEdit);
    top->addStretch(1);
    layout->addLayout(top);
    layout->addStretch(1);

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);

    auto *strip = new QWidget(this);
    strip->setAutoFillBackground(true);
    QPalette grey = strip->palette();
    grey.setColor(QPalette::Window, QColor(240, 240, 240));
    strip->setPalette(grey);
    auto *buttons = new QHBoxLayout(strip);
    buttons->setContentsMargins(12, 8, 12, 8);
    OKBtn = MakeButton(tr("OK"), strip);
    CancelBtn = MakeButton(tr("Cancel"), strip);
    OKBtn->setFixedSize(100, 31);
    CancelBtn->setFixedSize(100, 31);
    // textChanged() comes only with a change, so the state for the empty field has to be set here.
    OKBtn->setEnabled(false);
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    layout->addWidget(strip);

    connect(NameEdit, &QLineEdit::textChanged, this,
            [this](const QString &text) { OKBtn->setEnabled(!text.isEmpty()); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

QString TNameFrm::UserName() const
{
    // The text is given as typed, after Cancel too, so the caller has to look at the dialog's
    // result first.
    return NameEdit->text();
}

bool TNameFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == NameEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Return is the main key, Enter the keypad's. The filter sits on the field alone, so both
        // still reach a focused button.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true; // swallowed
    }
    return TKVDialog::eventFilter(watched, event);
}
