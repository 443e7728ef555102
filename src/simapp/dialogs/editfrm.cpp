/*
 * Lets the user swap one command for another by radio button. The button group's ids are the
 * command codes, so a toggled button hands its id straight to chooseCode(), which decides whether
 * "OK" may be pressed. SetCommandCode() has to be called before the dialog is shown, to set what
 * the choice is compared with.
 */
#include "editfrm.h"

#include "kivoicons.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

TEditFrm::TEditFrm(QWidget *parent, const QString &imagesFolder)
    : TKVDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(tr("Change command"));
    setFixedSize(306, 238);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *left = new QWidget(this);
    auto *column = new QVBoxLayout(left);
    column->setContentsMargins(16, 12, 8, 12);
    const QString texts[]
        = {tr("Move forward"), tr("Move back"), tr("Turn right"), tr("Turn left"), tr("Pause")};
    const TKivoIcons icons(imagesFolder);
    auto *group = new QButtonGroup(this);
    // The loop index is at once the text's place, the picture's code, the group id and the place
    // in CommandBtns, so the order of the texts must not change alone.
    for (int code = 0; code < 5; ++code) {
        auto *radio = new QRadioButton(texts[code], left);
        const QString picture = icons.CommandPictureFile(code);
        if (!picture.isEmpty()) {
            radio->setIcon(QIcon(picture));
            radio->setIconSize(QSize(24, 24));
        }
        group->addButton(radio, code);
        CommandBtns[code] = radio;
        column->addWidget(radio);
    }
    layout->addWidget(left, 1);

    auto *panel = new QWidget(this);
    panel->setFixedWidth(140);
    auto *buttons = new QVBoxLayout(panel);
    buttons->setContentsMargins(10, 16, 10, 16);
    OKBtn = MakeButton(tr("OK"), panel);
    CancelBtn = MakeButton(tr("Cancel"), panel);
    OKBtn->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    CancelBtn->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    for (QPushButton *button : {OKBtn, CancelBtn}) {
        button->setFixedHeight(52);
        button->setIconSize(QSize(24, 24));
    }
    buttons->addWidget(OKBtn);
    buttons->addStretch(1);
    buttons->addWidget(CancelBtn);
    layout->addWidget(panel);
    SetDefaultButton(OKBtn);

    // A change toggles two buttons, the one left and the one chosen; only the latter counts.
    connect(group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            chooseCode(id);
    });
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

// The old code is stored first because checking the button can run chooseCode(). A code outside 0
// to 4 is stored but checks no button.
void TEditFrm::SetCommandCode(int code)
{
    m_oldCode = code;
    m_chosenCode = code;
    if (code >= 0 && code < int(CommandBtns.size()))
        CommandBtns[code]->setChecked(true);
    OKBtn->setEnabled(false);
}

// With old code 2, choosing 3 enables "OK" and going back to 2 disables it.
void TEditFrm::chooseCode(int code)
{
    m_chosenCode = code;
    OKBtn->setEnabled(m_chosenCode != m_oldCode);
}
