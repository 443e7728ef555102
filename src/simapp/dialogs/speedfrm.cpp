/*
 * Asks for one number in a spin box that serves either the robot's speed or a pause time. The
 * constructor builds the widgets without a title, label text or range, so SetUpSpeed() or
 * SetUpPauseTime() has to run before the dialog is shown. After OK the caller reads MoveRate() for
 * a speed or Value() for a pause.
 */
#include "speedfrm.h"

#include "kvskins.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TSpeedFrm::TSpeedFrm(QWidget *parent)
    : TKVDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setFixedSize(422, 149);
    FillBackground(this, Qt::white);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *left = new QWidget(this);
    auto *row = new QHBoxLayout(left);
    row->setContentsMargins(16, 0, 16, 0);
    Label1 = new QLabel(left);
    QFont big = Label1->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    Label1->setFont(big);
    SpeedSE = new QDoubleSpinBox(left);
    SpeedSE->setFont(big);
    SpeedSE->setDecimals(1);
    SpeedSE->setMinimumWidth(90);
    row->addWidget(Label1);
    row->addWidget(SpeedSE);
    row->addStretch(1);
    // The stretch gives this side what the fixed panel leaves: 422 - 162 = 260 pixels.
    layout->addWidget(left, 1);

    // The buttons sit on a panel in the skin's own colour.
    auto *panel = new QWidget(this);
    panel->setFixedWidth(162);
    FillBackground(panel, TKVSkins::PanelColor(TKVSkins::CurrentSkin()));
    auto *buttons = new QVBoxLayout(panel);
    buttons->setContentsMargins(13, 16, 13, 16);
    OKBtn = MakeButton(tr("OK"), panel);
    CancelBtn = MakeButton(tr("Cancel"), panel);
    OKBtn->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    CancelBtn->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    for (QPushButton *button : {OKBtn, CancelBtn}) {
        button->setFixedSize(135, 52);
        button->setIconSize(QSize(24, 24));
    }
    buttons->addWidget(OKBtn);
    buttons->addStretch(1);
    buttons->addWidget(CancelBtn);
    layout->addWidget(panel);
    SetDefaultButton(OKBtn);
    // The value is typed over at once; Return then presses OK.
    SpeedSE->setFocus(Qt::OtherFocusReason);

    connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TSpeedFrm::SetUpSpeed(double moveRate)
{
    setWindowTitle(tr("Set speed"));
    Label1->setText(tr("Speed "));
    // A screen reader says the label's words for the value it reads.
    SpeedSE->setAccessibleName(Label1->text().trimmed());
    // Clears the unit that SetUpPauseTime() would have left if the same dialog was used for a
    // pause before.
    SpeedSE->setSuffix(QString());
    // The range goes before the value because the spin box clips a value to the range it has at
    // that moment. After a pause set-up (0 to 5), a speed of 7 would otherwise end as 5.
    SpeedSE->setRange(1, 10);
    SpeedSE->setSingleStep(1);
    // A move rate of 14 shows as 7. A rate of 1 would be 0.5, which is raised to the minimum of 1,
    // so OK then gives a move rate of 2.
    SpeedSE->setValue(moveRate / 2);
}

void TSpeedFrm::SetUpPauseTime(double pauseTime)
{
    setWindowTitle(tr("Set pause time"));
    Label1->setText(tr("Pause time"));
    SpeedSE->setAccessibleName(Label1->text());
    SpeedSE->setSuffix(tr("s"));
    SpeedSE->setRange(0, 5);
    // The arrows step by half seconds, but a typed value such as 0.3 is also taken, as the box
    // keeps one decimal.
    SpeedSE->setSingleStep(0.5);
    SpeedSE->setValue(pauseTime);
}

double TSpeedFrm::Value() const
{
    return SpeedSE->value();
}

double TSpeedFrm::MoveRate() const
{
    // Undoes the halving of SetUpSpeed(), so it has a meaning only after that set-up: 7 in the box
    // gives 14.
    return 2 * SpeedSE->value();
}
