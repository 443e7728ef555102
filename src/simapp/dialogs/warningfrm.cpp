/*
 * Asks whether to go on although the command limit of the real robot is reached. The constructor
 * lays out a picture, two texts and a check box above the Yes and No buttons, each of which closes
 * the dialog with its own result. The check box changes nothing here: its state is only handed out
 * through DontAskAgain().
 */
#include "warningfrm.h"

#include "kvdocument.h"
#include "kvutils.h"
#include "startupfolders.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TWarningFrm::TWarningFrm(QWidget *parent, const QString &programFolder)
    : TKVDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(TKVDocument::ProductTitle());
    QVBoxLayout *layout = SetUpWhitePage(QSize(370, 238));

    auto *top = new QHBoxLayout;
    top->setContentsMargins(16, 16, 16, 8);
    top->setSpacing(16);
    PictureLabel = new QLabel(this);
    PictureLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    const QString picture = FindFileNoCase(ShippedImagesFolder(programFolder), QStringLiteral("Kivo1.png"));
    // Without the picture the label stays empty and the question can still be asked.
    if (!picture.isEmpty())
        PictureLabel->setPixmap(QPixmap(picture));
    top->addWidget(PictureLabel, 0, Qt::AlignTop);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(10);
    MessageLabel = new QLabel(tr("The real Kivo can only hold 40 commands."), this);
    QuestionLabel = new QLabel(tr("Do you want to continue?"), this);
    QFont big = MessageLabel->font();
    big.setPointSizeF(big.pointSizeF() * 1.2);
    for (QLabel *label : {MessageLabel, QuestionLabel}) {
        label->setWordWrap(true);
        label->setFont(big);
    }
    // The bold font is set after the loop, because the loop gives both labels the plain enlarged
    // font and would overwrite it.
    QFont bold = big;
    bold.setBold(true);
    MessageLabel->setFont(bold);
    DontAskChk = new QCheckBox(tr("Don't ask again"), this);
    texts->addWidget(MessageLabel);
    texts->addWidget(QuestionLabel);
    texts->addStretch(1);
    texts->addWidget(DontAskChk);
    top->addLayout(texts, 1);
    layout->addLayout(top, 1);

    QHBoxLayout *buttons = AddButtonStrip(layout);
    YesBtn = MakeButton(tr("Yes"), this);
    NoBtn = MakeButton(tr("No"), this);
    YesBtn->setFixedSize(100, 31);
    NoBtn->setFixedSize(100, 31);
    // The stretch comes first and pushes both buttons to the right edge.
    buttons->addStretch(1);
    buttons->addWidget(YesBtn);
    buttons->addWidget(NoBtn);
    SetDefaultButton(YesBtn);

    connect(YesBtn, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(NoBtn, &QPushButton::clicked, this, [this] { done(mrNo); });
}

bool TWarningFrm::DontAskAgain() const
{
    // Can be read after the dialog has closed, as the check box lives as long as the dialog
    // object, and whichever way it was closed.
    return DontAskChk->isChecked();
}

void TWarningFrm::showEvent(QShowEvent *event)
{
    // The focus is set at each showing and not in the constructor, so a dialog shown again starts
    // on "Yes" even if "No" had the focus last.
    TKVDialog::showEvent(event);
    // "Yes" takes the keyboard input (Space presses it).
    YesBtn->setFocus(Qt::OtherFocusReason);
}
