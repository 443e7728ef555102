/*
 * Asks a yes/no question on a white body above a grey strip of buttons. Yes ends the dialog with
 * mrOk and No with mrCancel, while the tick is kept apart from the result and read through
 * DontAskAgain. Nothing is stored here, so the caller reads it while the dialog still exists.
 */
#include "introfrm.h"

#include "editordocument.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TIntroFrm::TIntroFrm(QWidget *parent)
    : TKVDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("IntroFrm"));
    setWindowTitle(TKVEditorDocument::ProductTitle());
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(13);
    setFont(f);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    // Set together with the background, so a dark system theme can't leave light text on white.
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);

    auto *layout = new QVBoxLayout(this);
    // No outer margin, so the grey strip reaches the window's edges; the body brings its own
    // margins.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(20, 20, 20, 12);
    QuestionLabel = new QLabel(tr("Would you like to add a new mat?"), this);
    QuestionLabel->setObjectName(QStringLiteral("QuestionLabel"));
    DontAskCB = new QCheckBox(tr("Don't ask me again"), this);
    DontAskCB->setObjectName(QStringLiteral("DontAskCB"));
    body->addWidget(QuestionLabel);
    body->addStretch(1);
    body->addWidget(DontAskCB);
    layout->addLayout(body, 1);

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("ButtonPanel"));
    // Without this a child widget leaves its background unpainted and the dialog's white would
    // show instead of the grey.
    panel->setAutoFillBackground(true);
    QPalette face = panel->palette();
    face.setColor(QPalette::Window, QColor(240, 240, 240));
    panel->setPalette(face);
    auto *buttons = new QHBoxLayout(panel);
    buttons->setContentsMargins(12, 8, 12, 8);
    YesBtn = MakeButton(tr("Yes"), panel);
    YesBtn->setObjectName(QStringLiteral("YesBtn"));
    NoBtn = MakeButton(tr("No"), panel);
    NoBtn->setObjectName(QStringLiteral("NoBtn"));
    buttons->addStretch(1);
    buttons->addWidget(YesBtn);
    buttons->addWidget(NoBtn);
    layout->addWidget(panel);

    connect(YesBtn, &QPushButton::clicked, this, [this]() { done(mrOk); });
    connect(NoBtn, &QPushButton::clicked, this, [this]() { done(mrCancel); });
    setFixedSize(313, 155);
}

bool TIntroFrm::DontAskAgain() const
{
    return DontAskCB->isChecked();
}
