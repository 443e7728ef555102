#include "kvcolorfrm.h"

#include "kvcolorpalette.h"
#include "kvcolorscheme.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

constexpr int PicWidth = 302;
constexpr int PicHeight = 271;

// The side view's shapes, in picture pixels: the shell is the top half of an
// ellipse standing on a dark skirt, the head sits at the front (right).
constexpr double ShellCx = 136;
constexpr double ShellRx = 112;
constexpr double ShellRy = 100;
constexpr double Rim = 170; // where the shell meets the skirt
// The three stripes across the shell, as parts of its length (-1 back, 1 front).
constexpr double Stripes[3][2] = {{-0.80, -0.64}, {-0.46, -0.30}, {-0.12, 0.04}};

// The points the three lines start from: on the body between the stripes and
// the head, on the middle stripe, on the head's cheek.
constexpr QPoint Parts[3] = {QPoint(186, 112), QPoint(92, 100), QPoint(252, 152)};

QColor outline(const QColor &c)
{
    return c.lightness() < 60 ? QColor(90, 90, 90) : c.darker(170);
}

} // namespace

TKVSwatchButton::TKVSwatchButton(QWidget *parent)
    : QToolButton(parent)
{
    setFixedSize(sizeHint());
    setFocusPolicy(Qt::StrongFocus);
}

void TKVSwatchButton::SetColor(const QColor &color)
{
    m_color = color;
    update();
}

void TKVSwatchButton::paintEvent(QPaintEvent *)
{
    QStylePainter sp(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.icon = QIcon();
    option.text.clear();
    // Drawn raised always, so it reads as a button on the white dialog.
    option.state |= QStyle::State_Raised;
    option.features &= ~QStyleOptionToolButton::MenuButtonPopup;
    sp.drawComplexControl(QStyle::CC_ToolButton, option);
    sp.end();

    QPainter p(this);
    // The colour 4 pixels in from the top-left corner, 24 x 24, outlined.
    const QRect swatch(4, 4, 24, 24);
    p.fillRect(swatch, isEnabled() ? m_color : m_color.lighter(150));
    p.setPen(QColor(64, 64, 64));
    p.drawRect(swatch.adjusted(0, 0, -1, -1));
    // The drop-down arrow beside it.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                               QPalette::ButtonText));
    const double cx = 36.5;
    const double cy = height() / 2.0;
    p.drawPolygon(QPolygonF{QPointF(cx - 4, cy - 2), QPointF(cx + 4, cy - 2), QPointF(cx, cy + 3)});
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

TKVRobotSidePic::TKVRobotSidePic(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(PicWidth, PicHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TKVRobotSidePic::SetColors(const QColor &body, const QColor &stripe, const QColor &head)
{
    m_body = body;
    m_stripe = stripe;
    m_head = head;
    update();
}

void TKVRobotSidePic::SetLineEnds(int bodyX, int stripeX, int headX)
{
    m_lineX[0] = bodyX;
    m_lineX[1] = stripeX;
    m_lineX[2] = headX;
    update();
}

QPoint TKVRobotSidePic::PartPoint(int tag)
{
    return Parts[std::clamp(tag, 0, 2)];
}

QImage TKVRobotSidePic::Render() const
{
    QImage image(PicWidth, PicHeight, QImage::Format_ARGB32);
    QPainter p(&image);
    draw(p);
    return image;
}

void TKVRobotSidePic::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    draw(p);
}

void TKVRobotSidePic::draw(QPainter &p) const
{
    p.fillRect(QRect(0, 0, PicWidth, PicHeight), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);

    // Shadow on the floor.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(QRectF(ShellCx - ShellRx - 6, Rim + 12, 2 * ShellRx + 60, 22));

    // Wheels under the skirt.
    p.setBrush(QColor(40, 40, 44));
    for (double x : {ShellCx - 62, ShellCx + 62})
        p.drawEllipse(QPointF(x, Rim + 14), 15, 15);
    p.setBrush(QColor(120, 120, 126));
    for (double x : {ShellCx - 62, ShellCx + 62})
        p.drawEllipse(QPointF(x, Rim + 14), 5, 5);

    // The skirt: a dark band the shell stands on.
    p.setBrush(QColor(60, 60, 66));
    p.setPen(QPen(QColor(30, 30, 34), 1.5));
    p.drawRoundedRect(QRectF(ShellCx - ShellRx - 4, Rim - 6, 2 * ShellRx + 8, 20), 9, 9);

    // The shell, with its stripes clipped to it.
    QPainterPath shell;
    shell.moveTo(ShellCx - ShellRx, Rim);
    shell.arcTo(QRectF(ShellCx - ShellRx, Rim - ShellRy, 2 * ShellRx, 2 * ShellRy), 180, -180);
    shell.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(m_body);
    p.drawPath(shell);
    p.save();
    p.setClipPath(shell);
    p.setBrush(m_stripe);
    for (const auto &band : Stripes) {
        // Each stripe leans a little with the curve of the shell.
        const double x0 = ShellCx + band[0] * ShellRx;
        const double x1 = ShellCx + band[1] * ShellRx;
        QPainterPath stripe;
        stripe.moveTo(x0 - 6, Rim);
        stripe.cubicTo(x0 - 2, Rim - 60, x0 + 4, Rim - 90, x0 + 10, Rim - ShellRy - 4);
        stripe.lineTo(x1 + 10, Rim - ShellRy - 4);
        stripe.cubicTo(x1 + 4, Rim - 90, x1 - 2, Rim - 60, x1 - 6, Rim);
        stripe.closeSubpath();
        p.drawPath(stripe);
    }
    // A shade along the bottom so the shell reads as round; it stays below
    // the points the lines start from, which show the plain colours.
    QLinearGradient shade(QPointF(0, Rim - 28), QPointF(0, Rim));
    shade.setColorAt(0, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 60));
    p.setBrush(shade);
    p.drawRect(QRectF(ShellCx - ShellRx, Rim - 28, 2 * ShellRx, 28));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outline(m_body), 2));
    p.drawPath(shell);

    // Two of the buttons on its back.
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(230, 40, 40));
    p.drawRoundedRect(QRectF(ShellCx + 18, Rim - ShellRy - 6, 20, 9), 3, 3);
    p.setBrush(QColor(40, 170, 60));
    p.drawRoundedRect(QRectF(ShellCx + 48, Rim - ShellRy + 2, 18, 9), 3, 3);

    // The head at the front, with an eye and a smile.
    const QPointF headCentre(ShellCx + ShellRx + 4, Rim - 40);
    p.setPen(QPen(outline(m_head), 2));
    p.setBrush(m_head);
    p.drawEllipse(headCentre, 44, 40);
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(headCentre + QPointF(22, -14), 12, 13);
    p.setBrush(QColor(20, 20, 20));
    p.drawEllipse(headCentre + QPointF(27, -13), 5, 6);
    p.setPen(QPen(QColor(40, 40, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(headCentre + QPointF(16, 4), QSizeF(22, 14)), 200 * 16, 130 * 16);

    // The lines from each part down to its button.
    for (int tag = 0; tag < 3; ++tag) {
        if (m_lineX[tag] <= 0)
            continue;
        const QPointF from = Parts[tag];
        const QPointF to(m_lineX[tag], PicHeight);
        // A ring round the point, whose middle still shows the part's colour.
        const QPointF bend(from.x(), (from.y() + PicHeight) / 2 + 20);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(63, 63, 63), 1.5));
        p.drawLine(from + QPointF(0, 6), bend);
        p.drawLine(bend, to);
        // Ringed in white first, so it shows on a black stripe as well.
        p.setPen(QPen(Qt::white, 4));
        p.drawEllipse(from, 6, 6);
        p.setPen(QPen(QColor(63, 63, 63), 2));
        p.drawEllipse(from, 6, 6);
    }
}

TKVColorFrm::TKVColorFrm(QWidget *parent)
    : TKVDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(tr("Change Kivo's colours"));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The picture with the three buttons placed under the parts they colour.
    auto *stage = new QWidget(this);
    constexpr int ButtonTop = PicHeight + 2;
    stage->setFixedSize(PicWidth + 24, ButtonTop + 32 + 12);
    KivoPic = new TKVRobotSidePic(stage);
    KivoPic->move(12, 0);
    BodyBtn = new TKVSwatchButton(stage);
    StripeBtn = new TKVSwatchButton(stage);
    HeadBtn = new TKVSwatchButton(stage);
    BodyBtn->setToolTip(tr("Pick a colour for Kivo's body"));
    StripeBtn->setToolTip(tr("Pick a colout for the black stripes"));
    HeadBtn->setToolTip(tr("Pick a colour for Kivo's head"));
    const int centres[3] = {Parts[0].x(), Parts[1].x() - 30, Parts[2].x() + 10};
    for (int tag = 0; tag < 3; ++tag) {
        TKVSwatchButton *b = button(tag);
        b->setProperty("tag", tag);
        b->move(12 + centres[tag] - b->width() / 2, ButtonTop);
        connect(b, &QToolButton::clicked, this, [this, tag] { ColorBtnClick(tag); });
    }
    KivoPic->SetLineEnds(centres[0], centres[1], centres[2]);
    layout->addWidget(stage, 0, Qt::AlignHCenter);

    // The one menu the three buttons share.
    ColorMenu = new QMenu(this);
    DefaultColoursItem = ColorMenu->addAction(tr("Default colours"));
    ColorPalette = new TKVColorPalette(ColorMenu);
    auto *holder = new QWidgetAction(ColorMenu);
    holder->setDefaultWidget(ColorPalette);
    ColorMenu->addAction(holder);
    MoreColoursItem = ColorMenu->addAction(tr("More colours"));
    connect(DefaultColoursItem, &QAction::triggered, this, [this] { DefaultColoursClick(); });
    connect(MoreColoursItem, &QAction::triggered, this, [this] { MoreColoursClick(); });
    connect(ColorPalette, &TKVColorPalette::colorPicked, this,
            [this](const QColor &c) { PaletteChange(c); });

    auto *buttons = AddButtonStrip(layout);
    OKBtn = MakeButton(tr("OK"), this);
    CancelBtn = MakeButton(tr("Cancel"), this);
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });

    SetColors(kvToQColor(ShellYellow), kvToQColor(ShellBlack), kvToQColor(ShellYellow));
    setFixedSize(sizeHint());
}

void TKVColorFrm::SetMoreColoursChooser(std::function<QColor(const QColor &)> chooser)
{
    m_chooser = std::move(chooser);
}

TKVSwatchButton *TKVColorFrm::button(int tag) const
{
    return tag == 0 ? BodyBtn : tag == 1 ? StripeBtn : HeadBtn;
}

void TKVColorFrm::SetColors(QColor body, QColor stripe, QColor head)
{
    // Shells keep no transparency: every colour is opaque.
    const QColor colors[3] = {body, stripe, head};
    for (int tag = 0; tag < 3; ++tag) {
        m_colors[tag] = colors[tag].isValid() ? colors[tag].toRgb() : QColor(Qt::black);
        m_colors[tag].setAlpha(255);
        button(tag)->SetColor(m_colors[tag]);
    }
    KivoPic->SetColors(m_colors[0], m_colors[1], m_colors[2]);
}

void TKVColorFrm::setColor(int tag, const QColor &color)
{
    QColor colors[3] = {m_colors[0], m_colors[1], m_colors[2]};
    colors[tag] = color;
    SetColors(colors[0], colors[1], colors[2]);
}

void TKVColorFrm::ColorBtnClick(int tag)
{
    m_active = tag;
    ColorPalette->SetCurrentColor(m_colors[tag]);
    TKVSwatchButton *b = button(tag);
    ColorMenu->popup(b->mapToGlobal(QPoint(0, b->height())));
    ColorPalette->setFocus();
}

void TKVColorFrm::DefaultColoursClick()
{
    setColor(m_active, kvToQColor(m_active == 1 ? ShellBlack : ShellYellow));
}

void TKVColorFrm::PaletteChange(const QColor &color)
{
    ColorMenu->close();
    setColor(m_active, color);
}

void TKVColorFrm::MoreColoursClick()
{
    const int tag = m_active;
    const QColor chosen = m_chooser ? m_chooser(m_colors[tag])
                                    : QColorDialog::getColor(m_colors[tag], this);
    if (chosen.isValid())
        setColor(tag, chosen);
}
