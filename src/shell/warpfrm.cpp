/*
 * Lets the user bend a picture with a round brush and shows the outcome as it changes. TWarpView
 * turns mouse events into the pressed and dragged signals; TWarpFrm passes them to the TWarpMap,
 * which it owns and the view merely points to, and repaints the area that ApplyBrush returns. The
 * brush outline is kept apart from the picture in TBrushLayer, whose setters change its state at
 * once and return the region to repaint. Tool and brush size reach the map together through
 * SetTool.
 */
#include "warpfrm.h"

#include <QButtonGroup>
#include <QEnterEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

// The square that encloses the outline. Radius 25 reaches 27 pixels each way from the centre
// pixel, which makes it 2 * 25 + 5 = 55 pixels wide.
QRect TBrushLayer::Square() const
{
    // One pixel more each side for the antialiased line.
    return QRect(m_centre - QPoint(m_radius + 2, m_radius + 2), QSize(2 * m_radius + 5, 2 * m_radius + 5));
}

QRegion TBrushLayer::SetVisible(bool visible)
{
    if (visible == m_visible)
        return QRegion();
    m_visible = visible;
    return QRegion(Square());
}

QRegion TBrushLayer::SetCentre(QPoint centre)
{
    if (centre == m_centre)
        return QRegion();
    // Taken before the move because Square follows m_centre; without the old square the outline
    // would stay behind on the screen. A hidden layer still records the new centre but asks for no
    // repaint.
    QRegion changed(Square());
    m_centre = centre;
    return m_visible ? changed + Square() : QRegion();
}

QRegion TBrushLayer::SetRadius(int radius)
{
    QRegion changed(Square());
    // A radius of at least 1 keeps the circle from shrinking to nothing or turning negative.
    m_radius = std::max(1, radius);
    return m_visible ? changed + Square() : QRegion();
}

void TBrushLayer::Paint(QPainter &painter) const
{
    if (!m_visible)
        return;
    // More segments for a larger circle, always an even number so light and
    // dark alternate all the way round.
    const int segments = m_radius + (m_radius % 2) + 4;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel moves the circle's centre from the corner of the centre pixel to its middle.
    const QPointF c = QPointF(m_centre) + QPointF(0.5, 0.5);
    // Radius 25 gives 25 + 1 + 4 = 30 segments of 12 degrees, radius 24 gives 28. Even segments
    // are light and odd ones dark.
    for (int k = 0; k < segments; ++k) {
        const double a0 = 2 * std::numbers::pi * k / segments;
        const double a1 = 2 * std::numbers::pi * (k + 1) / segments;
        painter.setPen(QPen(k % 2 ? QColor(0, 0, 0, 160) : QColor(255, 255, 255, 160), 1.5));
        painter.drawLine(c + m_radius * QPointF(std::cos(a0), std::sin(a0)),
                         c + m_radius * QPointF(std::cos(a1), std::sin(a1)));
    }
    painter.restore();
}

TWarpView::TWarpView(TWarpMap *warp, QWidget *parent)
    : QWidget(parent)
    , m_warp(warp)
{
    // The view is as large as the picture, so a mouse position is also a picture position and
    // nothing needs scaling.
    setFixedSize(warp->Result().size());
    // Without tracking, moves would arrive only while a button is held and the outline would not
    // follow the pointer.
    setMouseTracking(true);
    // The brush outline takes the pointer's place.
    setCursor(Qt::BlankCursor);
    // Tells Qt not to clear the background first, which holds because paintEvent fills its whole
    // area.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TWarpView::RedrawLayer(const QRegion &region)
{
    if (!region.isEmpty())
        update(region);
}

void TWarpView::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    // A chequered ground shows where the warp made the picture transparent.
    const QRect area = e->rect();
    // Rounding down to a multiple of 8, 13 to 8 for instance, keeps the squares lined up between
    // partial repaints.
    for (int y = area.top() / 8 * 8; y <= area.bottom(); y += 8)
        for (int x = area.left() / 8 * 8; x <= area.right(); x += 8)
            p.fillRect(x, y, 8, 8, ((x + y) / 8) % 2 ? QColor(204, 204, 204) : QColor(255, 255, 255));
    p.drawImage(area.topLeft(), m_warp->Result(), area);
    m_layer.Paint(p);
}

void TWarpView::mousePressEvent(QMouseEvent *e)
{
    RedrawLayer(m_layer.SetCentre(e->position().toPoint()));
    if (e->button() == Qt::LeftButton)
        emit pressed(e->position().toPoint());
}

void TWarpView::mouseMoveEvent(QMouseEvent *e)
{
    const QPoint point = e->position().toPoint();
    RedrawLayer(m_layer.SetVisible(true));
    RedrawLayer(m_layer.SetCentre(point));
    // A move event names no single button in button(), so the held buttons are asked for.
    if (e->buttons() & Qt::LeftButton)
        emit dragged(point);
}

void TWarpView::enterEvent(QEnterEvent *e)
{
    m_layer.SetCentre(e->position().toPoint());
    RedrawLayer(m_layer.SetVisible(true));
}

void TWarpView::leaveEvent(QEvent *)
{
    RedrawLayer(m_layer.SetVisible(false));
}

TWarpFrm::TWarpFrm(QWidget *parent, const QImage &drawing)
    : TKVDialog(parent)
    , m_warp(std::make_unique<TWarpMap>(drawing))
{
    setWindowTitle(tr("Warp the picture"));
    setFont(QFont(QStringLiteral("Comic Sans MS"), 10));

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *body = new QHBoxLayout;
    body->setContentsMargins(10, 10, 10, 6);
    outer->addLayout(body);

    DstImg = new TWarpView(m_warp.get(), this);
    body->addWidget(DstImg, 0, Qt::AlignTop);

    auto *side = new QVBoxLayout;
    ToolGroup = new QGroupBox(tr("Tool"), this);
    auto *toolLayout = new QVBoxLayout(ToolGroup);
    m_tools = new QButtonGroup(this);
    const QString names[4] = {tr("Warp"), tr("Zoom"), tr("Twirl right"), tr("Twirl left")};
    for (int i = 0; i < 4; ++i) {
        ToolButtons[i] = new QRadioButton(names[i], ToolGroup);
        // The id is what ToolGroupClick casts to TWarpTool, so the order of the names has to match
        // that enum.
        m_tools->addButton(ToolButtons[i], i);
        toolLayout->addWidget(ToolButtons[i]);
    }
    ToolButtons[0]->setChecked(true);
    side->addWidget(ToolGroup);

    ResetBtn = MakeButton(tr("Reset"), this);
    side->addWidget(ResetBtn);
    side->addSpacing(8);
    SizeBar = new QSlider(Qt::Horizontal, this);
    SizeBar->setRange(10, 200);
    SizeBar->setValue(50);
    SizeBar->setPageStep(10);
    SizeBar->setToolTip(tr("Set brush size"));
    side->addWidget(SizeBar);
    side->addStretch(1);
    body->addLayout(side, 1);

    QHBoxLayout *buttons = AddButtonStrip(outer);
    CancelBtn = MakeButton(tr("Cancel"), this);
    OkBtn = MakeButton(tr("OK"), this);
    buttons->addWidget(CancelBtn, 1);
    buttons->addWidget(OkBtn, 1);

    // The radio button and the slider got their first values before the signals below are
    // connected, so the map and the outline are set by hand here: slider 50 makes radius 25.
    m_warp->SetTool(TWarpTool::Warp, SizeBar->value());
    DstImg->Layer().SetRadius(SizeBar->value() / 2);

    // Toggled rather than clicked, so the arrow keys in the group choose too.
    connect(m_tools, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // The signal also comes for the button that goes off; that one must not set its tool
        // again.
        if (checked)
            ToolGroupClick(id);
    });
    connect(ResetBtn, &QPushButton::clicked, this, &TWarpFrm::ResetBtnClick);
    connect(SizeBar, &QSlider::valueChanged, this, &TWarpFrm::SizeBarChange);
    connect(DstImg, &TWarpView::pressed, this, &TWarpFrm::brushDown);
    connect(DstImg, &TWarpView::dragged, this, &TWarpFrm::brushMove);
    connect(CancelBtn, &QPushButton::clicked, this, &TWarpFrm::reject);
    connect(OkBtn, &QPushButton::clicked, this, [this] { done(mrOk); });

    // Measured once the layouts are filled, so a large drawing makes the dialog grow beyond 445 x
    // 325.
    setFixedSize(std::max(445, sizeHint().width()), std::max(325, sizeHint().height()));
}

// m_warp is destroyed before the QWidget base deletes DstImg, so the view's destructor must not
// use its map pointer.
TWarpFrm::~TWarpFrm() = default;

QImage TWarpFrm::Result() const
{
    return m_warp->Result().convertToFormat(QImage::Format_ARGB32);
}

void TWarpFrm::ToolGroupClick(int index)
{
    // An index outside 0 to 3 is pulled to the nearest tool, 7 to 3 for instance, so the cast
    // stays in range.
    m_warp->SetTool(static_cast<TWarpTool>(std::clamp(index, 0, 3)), SizeBar->value());
}

void TWarpFrm::ResetBtnClick()
{
    m_warp->Reset();
    DstImg->update();
}

void TWarpFrm::SizeBarChange(int value)
{
    // The new size shows in the middle of the picture; the brush takes the
    // size at once, so what it bends is always what its outline shows.
    TBrushLayer &layer = DstImg->Layer();
    // The regions are joined so that one update both removes the outline from its old place and
    // draws it in the middle.
    QRegion changed = layer.SetRadius(value / 2);
    changed += layer.SetVisible(true);
    changed += layer.SetCentre(QPoint(DstImg->width() / 2, DstImg->height() / 2));
    DstImg->RedrawLayer(changed);
    m_warp->SetTool(m_warp->Tool(), value);
}

void TWarpFrm::brushDown(QPoint point)
{
    const int half = m_warp->BrushSize() / 2;
    // The map takes the brush's top-left corner, not its centre: with size 50, a press at (100,
    // 80) becomes (75, 55). brushMove does the same, so the two must stay alike.
    m_warp->BeginStroke(point - QPoint(half, half));
}

void TWarpFrm::brushMove(QPoint point)
{
    const int half = m_warp->BrushSize() / 2;
    DstImg->update(m_warp->ApplyBrush(point - QPoint(half, half)));
}
