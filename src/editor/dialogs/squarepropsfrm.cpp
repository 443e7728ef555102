/*
 * Builds the form for one target square around m_cell, a private copy of the caller's cell. The
 * groups, colour button and value label are first filled from that copy, and after that each
 * control writes its own field back as soon as the user changes it. OK and Cancel merely end the
 * dialog with different results, so after Cancel the copy still holds whatever was changed and the
 * caller has to look at the result before taking it.
 */
#include "squarepropsfrm.h"

#include "kvcolorpalette.h"
#include "numberinputfrm.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Packs red into the lowest byte, then green, then blue, and drops the alpha. Red 255, green 128,
// blue 0 gives 255 + 128 * 256 = 33023.
quint32 rgb24(const QColor &c)
{
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

// Each button's id is its position in `items`, and that id is what gets stored in the cell, so the
// order of the texts must match the numbering of the task and marker values. A `checked` outside
// the list leaves the group without a choice. The box owns the button group handed back through
// `buttons`.
QGroupBox *radioGroup(const QString &title, const QStringList &items, int checked,
                      QButtonGroup *&buttons, QWidget *parent)
{
    auto *box = new QGroupBox(title, parent);
    auto *column = new QVBoxLayout(box);
    buttons = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto *radio = new QRadioButton(items[i], box);
        radio->setChecked(i == checked);
        buttons->addButton(radio, i);
        column->addWidget(radio);
    }
    column->addStretch(1);
    return box;
}

} // namespace

TSquarePropsFrm::TSquarePropsFrm(QWidget *owner, const SquareMarkInfo &cell)
    : TKVDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , m_cell(cell)
{
    setWindowTitle(tr("Set target square properties"));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(13);
    setFont(tahoma);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *body = new QHBoxLayout;
    body->setContentsMargins(12, 12, 12, 12);
    body->setSpacing(12);
    layout->addLayout(body);

    // The groups are set before their signals are connected: setting them
    // from the cell is no choice of the user's.
    TaskGroup = radioGroup(tr(" Square properties"),
                           {tr("Visit the square"), tr("Avoid the square"), tr("Pause on the square")},
                           m_cell.Task, TaskButtons, this);
    MarkerGroup = radioGroup(tr(" Marker style"),
                             {tr("No marker"), tr("Square"), tr("Circle"), tr("Cross"), tr("Tick")},
                             m_cell.Marker, MarkerButtons, this);
    body->addWidget(TaskGroup, 0, Qt::AlignTop);
    body->addWidget(MarkerGroup, 0, Qt::AlignTop);

    auto *right = new QVBoxLayout;
    ColorBtn = new TKVColorButton(this);
    ColorBtn->setToolTip(tr("Colour"));
    ColorBtn->SetColor(colorFromRgb24(m_cell.Color));
    ColorBtn->setMinimumSize(90, 34);
    right->addWidget(ColorBtn, 0, Qt::AlignLeft);

    ValueBox = new QGroupBox(tr("Numerical value"), this);
    auto *valueRow = new QHBoxLayout(ValueBox);
    ValuePanel = new QLabel(QString::number(m_cell.Value), ValueBox);
    ValuePanel->setAutoFillBackground(true);
    QPalette white = ValuePanel->palette();
    white.setColor(QPalette::Window, Qt::white);
    ValuePanel->setPalette(white);
    ValuePanel->setFrameShape(QFrame::StyledPanel);
    ValuePanel->setMinimumWidth(80);
    ValuePanel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ValueBtn = MakeButton(tr("..."), ValueBox);
    ValueBtn->setToolTip(tr("Set numerical value for the selected square"));
    ValueBtn->setFixedWidth(32);
    valueRow->addWidget(ValuePanel, 1);
    valueRow->addWidget(ValueBtn);
    right->addWidget(ValueBox);
    right->addStretch(1);
    body->addLayout(right);

    const TOkCancel strip = AddOkCancelStrip(layout, QSize(90, 27));
    OKBtn = strip.Ok;
    CancelBtn = strip.Cancel;

    // idClicked reports clicks by the user, not setChecked() calls from code.
    connect(TaskButtons, &QButtonGroup::idClicked, this,
            [this](int id) { m_cell.Task = quint8(id); });
    connect(MarkerButtons, &QButtonGroup::idClicked, this,
            [this](int id) { m_cell.Marker = quint8(id); });
    connect(ColorBtn, &TKVColorButton::colorChanged, this,
            [this](const QColor &c) { m_cell.Color = rgb24(c); });
    connect(ValueBtn, &QPushButton::clicked, this, &TSquarePropsFrm::ValueBtnClick);
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
    // Ties the window to the layout's size hint, so it shrinks when a caller hides ValueBox.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Works on a local value, so a cancelled question leaves both the cell and the label alone. The
// label then shows the text handed back in `typed`, not a newly formatted number.
void TSquarePropsFrm::ValueBtnClick()
{
    qint32 value = m_cell.Value;
    QString typed;
    if (!TNumberInputFrm::AskNumber(this, tr("Set a numerical value for the square"), value, &typed))
        return;
    m_cell.Value = value;
    ValuePanel->setText(typed);
}
