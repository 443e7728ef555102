/*
 * Lets the user draw a symmetric pattern by dragging handles on a canvas, and stamps the result
 * into an image. The dialog owns the pattern and the background colour; the canvas and the list
 * delegate hold pointers to them and draw straight from them. Buttons, sliders and palette change
 * the pattern and then call refresh(), which draws the canvas before the list, because the list's
 * small pictures need the bounds recorded by that drawing. A list row has no data of its own: row
 * number and shape index are the same, so both counts must stay equal.
 */
#include "bzpatternfrm.h"

#include "shellpalette.h"

#include "kvcolorpalette.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

constexpr int Cell = 20;
constexpr int Columns = 10;
// Handles stay this far inside the canvas while dragged, so they can always
// be caught again.
constexpr int DragMargin = 5;

// A small picture drawn by a function: the line and symmetry samples.
class TSample : public QWidget
{
public:
    // The function is kept and called at each repaint, so a sample shows the values of that
    // moment. Whoever changes such a value has to call update() on the sample.
    TSample(std::function<void(QPainter &, QSize)> draw, QWidget *parent)
        : QWidget(parent)
        , m_draw(std::move(draw))
    {
        setFixedSize(64, 48);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        m_draw(p, size());
        // The function may leave its own pen and brush set, so both are set again. The frame comes
        // last and stays on top.
        p.setPen(QColor(63, 63, 63));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    std::function<void(QPainter &, QSize)> m_draw;
};

QToolButton *toolButton(const QString &hint, QStyle::StandardPixmap icon, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setIconSize(QSize(24, 24));
    b->setToolTip(hint);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

} // namespace

// ---- palette ---------------------------------------------------------------

TBzColorPalette::TBzColorPalette(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(sizeHint());
    setFocusPolicy(Qt::StrongFocus);
}

const QVector<QColor> &TBzColorPalette::Colors()
{
    // The designer's own colours, so a pattern can match what was painted.
    return TShellPalette::Colors();
}

QRect TBzColorPalette::SwatchRect(int index) const
{
    return QRect((index % Columns) * Cell, (index / Columns) * Cell, Cell, Cell);
}

// Gives -1 outside the grid of 10 by 10 cells. The division by Cell must come before the
// multiplication, as it drops the remainder: the point (45, 30) gives 30 / 20 * 10 + 45 / 20 = 12.
int TBzColorPalette::SwatchAt(const QPoint &point) const
{
    if (point.x() < 0 || point.y() < 0 || point.x() >= Columns * Cell || point.y() >= Columns * Cell)
        return -1;
    return point.y() / Cell * Columns + point.x() / Cell;
}

void TBzColorPalette::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QVector<QColor> &colors = Colors();
    for (int i = 0; i < colors.size(); ++i) {
        p.fillRect(SwatchRect(i).adjusted(1, 1, -1, -1), colors[i]);
    }
    // A black frame with a white one inside it, so that the current swatch stands out on dark and
    // light colours alike. It appears only while the palette has the keyboard.
    if (hasFocus()) {
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(SwatchRect(m_current).adjusted(0, 0, -1, -1));
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(SwatchRect(m_current).adjusted(1, 1, -2, -2));
    }
}

void TBzColorPalette::mousePressEvent(QMouseEvent *e)
{
    const int index = SwatchAt(e->position().toPoint());
    if (index < 0)
        return;
    // A click moves the keyboard's position too, so the arrow keys go on from here.
    m_current = index;
    update();
    emit colorPicked(Colors()[index], e->button() != Qt::LeftButton);
}

// Space stands for the left button and Enter for the right one, which fills. Left and Right run on
// across row ends, so Right on 9 goes to 10, and stop at the first and last colour. Up and Down
// stay put if there is no swatch in that direction. Enter is used up here and does not go on to
// the dialog.
void TBzColorPalette::keyPressEvent(QKeyEvent *e)
{
    int next = m_current;
    switch (e->key()) {
    case Qt::Key_Left: next = std::max(0, next - 1); break;
    case Qt::Key_Right: next = std::min(int(Colors().size()) - 1, next + 1); break;
    case Qt::Key_Up: next = next >= Columns ? next - Columns : next; break;
    case Qt::Key_Down: next = next + Columns < Colors().size() ? next + Columns : next; break;
    case Qt::Key_Space: emit colorPicked(Colors()[m_current], false); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: emit colorPicked(Colors()[m_current], true); return;
    default: QWidget::keyPressEvent(e); return;
    }
    m_current = next;
    update();
}

// ---- canvas ----------------------------------------------------------------

TBzCanvas::TBzCanvas(TBzPattern *pattern, const QColor *background, QWidget *parent)
    : QWidget(parent)
    , m_pattern(pattern)
    , m_background(background)
{
    // The same size as the pattern's own, so mouse positions can be passed to it without
    // conversion.
    setFixedSize(TbzPatternFrm::CanvasSize, TbzPatternFrm::CanvasSize);
    // Without tracking, moves would arrive only while a button is down, and the cursor could not
    // change over a handle.
    setMouseTracking(true);
    // Qt no longer clears the widget before painting, so PaintCanvas() is relied on to cover the
    // whole area.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Draws at once instead of waiting for a paint event. The new image starts with undefined pixels,
// so here too the drawing has to cover them.
QImage TBzCanvas::Render()
{
    QImage image(size(), QImage::Format_ARGB32);
    QPainter p(&image);
    m_pattern->PaintCanvas(p, size(), *m_background);
    return image;
}

void TBzCanvas::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    m_pattern->PaintCanvas(p, size(), *m_background);
}

void TBzCanvas::mousePressEvent(QMouseEvent *e)
{
    const QPointF pos = e->position();
    // A negative result means that no handle was hit; the moves that follow then only set the
    // cursor.
    m_handle = m_pattern->HitTest(pos.x(), pos.y());
}

void TBzCanvas::mouseMoveEvent(QMouseEvent *e)
{
    const QPointF pos = e->position();
    if (m_handle < 0) {
        setCursor(m_pattern->HitTest(pos.x(), pos.y()) >= 0 ? Qt::SizeAllCursor : Qt::ArrowCursor);
        return;
    }
    // The handle stays inside the canvas whatever the pointer does.
    const double x = std::clamp(pos.x(), double(DragMargin), double(width() - DragMargin));
    const double y = std::clamp(pos.y(), double(DragMargin), double(height() - DragMargin));
    // The position is already limited: a pointer at x = -30 puts the handle at 5.
    m_pattern->MoveHandle(x, y, m_handle);
    // Repaints the canvas alone while dragging. The list follows on release, through
    // handleReleased.
    update();
}

void TBzCanvas::mouseReleaseEvent(QMouseEvent *)
{
    // A click beside the handles has changed nothing, so the list is not asked to redraw.
    if (m_handle < 0)
        return;
    m_handle = -1;
    emit handleReleased();
}

// ---- list items ------------------------------------------------------------

TBzShapeDelegate::TBzShapeDelegate(TBzPattern *pattern, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_pattern(pattern)
{
}

// Draws the shape scaled to the row's height, using bounds recorded when the canvas was last
// drawn. The painter is shared with the other rows, hence save() and restore().
void TBzShapeDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect r = option.rect;
    painter->save();
    painter->fillRect(r, option.palette.color(QPalette::Base));
    if (option.state & QStyle::State_Selected) {
        painter->setPen(QPen(Qt::red, 1));
        painter->drawRect(r.adjusted(0, 0, -1, -1));
    }
    const int i = index.row();
    const QRectF bounds = m_pattern->GetBounds(i);
    const double side = r.height() - 4;
    // A shape without recorded height is skipped, which also avoids a division by zero. A row of
    // 64 leaves 60 for the picture, so a shape 240 high is scaled by 0.25. Width is not fitted;
    // the clip cuts off what is too wide, and it is set before the scaling because it is in row
    // coordinates.
    if (bounds.height() > 0) {
        const double s = side / bounds.height();
        painter->setClipRect(r.adjusted(1, 1, -1, -1));
        painter->translate(r.left() + 2, r.top() + 2);
        painter->scale(s, s);
        // Written last, this acts first: the shape's corner moves to zero, is scaled there and
        // then lands in the row.
        painter->translate(-bounds.topLeft());
        m_pattern->DrawShape(*painter, i);
    }
    painter->restore();
}

// ---- dialog ----------------------------------------------------------------

TbzPatternFrm::TbzPatternFrm(QWidget *parent)
    : TKVDialog(parent)
{
    setWindowTitle(tr("Pattern generator"));
    m_pattern.Size = CanvasSize;

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    TopLabel = new QLabel(tr("Drag the small blue boxes to create the pattern"), this);
    TopLabel->setAlignment(Qt::AlignCenter);
    TopLabel->setContentsMargins(0, 8, 0, 0);
    outer->addWidget(TopLabel);
    auto *body = new QHBoxLayout;
    body->setContentsMargins(10, 6, 10, 6);
    outer->addLayout(body);

    // Left: order and deletion, and the shapes.
    auto *left = new QVBoxLayout;
    auto *leftBar = new QHBoxLayout;
    MoveUp = toolButton(tr("Move up in the list"), QStyle::SP_ArrowUp, this);
    MoveDn = toolButton(tr("Move down in the list"), QStyle::SP_ArrowDown, this);
    DeleteBtn = toolButton(tr("Delete selected shape"), QStyle::SP_DialogDiscardButton, this);
    leftBar->addWidget(MoveUp);
    leftBar->addWidget(MoveDn);
    leftBar->addWidget(DeleteBtn);
    leftBar->addStretch(1);
    left->addLayout(leftBar);
    Listbox = new QListWidget(this);
    Listbox->setToolTip(tr("Click to edit or delete a shape"));
    Listbox->setItemDelegate(new TBzShapeDelegate(&m_pattern, Listbox));
    Listbox->setFixedWidth(90);
    Listbox->setUniformItemSizes(true);
    left->addWidget(Listbox, 1);
    body->addLayout(left);

    pic = new TBzCanvas(&m_pattern, &m_background, this);
    body->addWidget(pic, 0, Qt::AlignTop);

    // Right: colours, new shape, background, clear, width and symmetry.
    auto *right = new QVBoxLayout;
    ColorPalette = new TBzColorPalette(this);
    right->addWidget(ColorPalette);
    // The right button is how a shape is filled: said here, where the
    // colours are, not only in a hint that may be switched off.
    PaletteHint = new QLabel(tr("Click a colour for the line. Right-click a colour to fill the shape."), this);
    PaletteHint->setObjectName(QStringLiteral("PaletteHint"));
    PaletteHint->setWordWrap(true);
    PaletteHint->setMaximumWidth(ColorPalette->sizeHint().width());
    right->addWidget(PaletteHint);
    auto *rightBar = new QHBoxLayout;
    NewBtn = toolButton(tr("Add a new shape"), QStyle::SP_FileDialogNewFolder, this);
    BgndBtn = new TKVColorButton(this);
    BgndBtn->SetColor(m_background);
    BgndBtn->setToolTip(tr("Change the background colour"));
    ClearBtn = toolButton(tr("Delete all shapes"), QStyle::SP_TrashIcon, this);
    rightBar->addWidget(NewBtn);
    rightBar->addWidget(BgndBtn);
    rightBar->addWidget(ClearBtn);
    rightBar->addStretch(1);
    right->addLayout(rightBar);

    auto *lineGroup = new QGroupBox(tr("Line width"), this);
    auto *lineLayout = new QHBoxLayout(lineGroup);
    // The slider is created only after this sample. That works because the function reads the
    // member when painting, which cannot happen before the constructor returns to the event loop.
    LinePic = new TSample([this](QPainter &p, QSize s) {
        const int w = bzPenTB->value();
        const int mid = s.height() / 2;
        // Wide lines are centred on the middle row, so an even width is drawn one pixel wider:
        // with mid = 24, both 4 and 5 cover rows 22 to 26.
        if (w <= 1)
            p.fillRect(0, mid, s.width(), 1, m_lineColor);
        else
            p.fillRect(0, mid - w / 2, s.width(), w / 2 * 2 + 1, m_lineColor);
    }, lineGroup);
    bzPenTB = new QSlider(Qt::Horizontal, lineGroup);
    bzPenTB->setRange(1, 10);
    bzPenTB->setValue(1);
    bzPenTB->setPageStep(1);
    bzPenTB->setToolTip(tr("Set the line width"));
    lineLayout->addWidget(LinePic);
    lineLayout->addWidget(bzPenTB, 1);
    right->addWidget(lineGroup);

    auto *symGroup = new QGroupBox(tr("Symmetry"), this);
    auto *symLayout = new QHBoxLayout(symGroup);
    SymPic = new TSample([this](QPainter &p, QSize s) {
        const int n = bzTB->value();
        const QPointF c(s.width() / 2, s.height() / 2);
        const double len = s.width() / 2 - 2;
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1));
        // One spoke for each repetition, evenly spread: 6 gives steps of 60 degrees.
        for (int k = 0; k < n; ++k) {
            const double a = 2 * std::numbers::pi * k / n;
            p.drawLine(c, c + len * QPointF(std::cos(a), std::sin(a)));
        }
    }, symGroup);
    SymPic->setFixedSize(64, 64);
    bzTB = new QSlider(Qt::Horizontal, symGroup);
    bzTB->setRange(3, 10);
    bzTB->setValue(6);
    bzTB->setPageStep(1);
    bzTB->setToolTip(tr("Set the symmetry"));
    symLayout->addWidget(SymPic);
    symLayout->addWidget(bzTB, 1);
    right->addWidget(symGroup);
    right->addStretch(1);
    body->addLayout(right);

    QHBoxLayout *buttons = AddButtonStrip(outer);
    CancelBtn = MakeButton(tr("Cancel"), this);
    PatternOnlyBtn = MakeButton(tr("Pattern only"), this);
    PatternBgndBtn = MakeButton(tr("Pattern + background"), this);
    buttons->addWidget(CancelBtn, 1);
    buttons->addWidget(PatternOnlyBtn, 1);
    buttons->addWidget(PatternBgndBtn, 1);

    // Connected after the sliders got their start values, so their handlers did not run while the
    // pattern was still without a shape.
    connect(MoveUp, &QToolButton::clicked, this, [this] { MoveClick(-1); });
    connect(MoveDn, &QToolButton::clicked, this, [this] { MoveClick(1); });
    connect(DeleteBtn, &QToolButton::clicked, this, &TbzPatternFrm::DeleteBtnClick);
    connect(NewBtn, &QToolButton::clicked, this, &TbzPatternFrm::NewBtnClick);
    connect(ClearBtn, &QToolButton::clicked, this, &TbzPatternFrm::ClearBtnClick);
    connect(BgndBtn, &TKVColorButton::colorChanged, this, &TbzPatternFrm::BgndPaletteChange);
    connect(ColorPalette, &TBzColorPalette::colorPicked, this, &TbzPatternFrm::PaletteClick);
    connect(bzPenTB, &QSlider::valueChanged, this, &TbzPatternFrm::bzPenTBChange);
    connect(bzTB, &QSlider::valueChanged, this, &TbzPatternFrm::bzTBChange);
    connect(Listbox, &QListWidget::currentRowChanged, this, &TbzPatternFrm::ListboxClick);
    // The list's pictures show the shape as it was before the drag until this redraw. The overload
    // without arguments has to be named, as update() has several.
    connect(pic, &TBzCanvas::handleReleased, Listbox->viewport(), qOverload<>(&QWidget::update));
    connect(CancelBtn, &QPushButton::clicked, this, &TbzPatternFrm::reject);
    // The result code is the only difference between the two buttons. It lets the caller choose
    // the `withBackground` value for StampPattern().
    connect(PatternOnlyBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(PatternBgndBtn, &QPushButton::clicked, this, [this] { done(mrYes); });

    // One hexagon to start from.
    m_pattern.AddShape(6);
    // The rows must exist before refresh(), which draws the canvas for their bounds and sets the
    // buttons.
    fillList();
    refresh();
    // The size cannot be changed by the user, but it grows beyond 790 by 544 if longer texts need
    // more room.
    setFixedSize(std::max(790, sizeHint().width()), std::max(544, sizeHint().height()));
}

// Passes the dialog's background along, as the pattern does not hold that colour itself.
void TbzPatternFrm::StampPattern(QImage &drawing, bool withBackground)
{
    m_pattern.StampPattern(drawing, withBackground, m_background);
}

void TbzPatternFrm::refresh()
{
    // Drawing the canvas records the shapes' bounds the list items use.
    pic->Render();
    // Render() above was called for its side effect and its image is dropped. update() merely
    // queues a repaint, so on its own it could let the list paint first, with old bounds.
    pic->update();
    Listbox->viewport()->update();
    updateButtons();
}

void TbzPatternFrm::fillList()
{
    // Clearing and selecting would emit currentRowChanged, and ListboxClick() would then change
    // the selected shape while the list is being rebuilt.
    const QSignalBlocker block(Listbox);
    Listbox->clear();
    for (int i = 0; i < m_pattern.Count(); ++i) {
        auto *item = new QListWidgetItem(Listbox);
        item->setSizeHint(QSize(64, 64));
    }
    Listbox->setCurrentRow(m_pattern.Selected);
}

void TbzPatternFrm::selectRow(int row)
{
    // The pattern already holds this selection, so ListboxClick() need not hear of it.
    const QSignalBlocker block(Listbox);
    Listbox->setCurrentRow(row);
}

// Works from the pattern, not from the list. With three shapes, the first can only move down and
// the last only up; a single shape can do neither.
void TbzPatternFrm::updateButtons()
{
    const int sel = m_pattern.Selected;
    const bool any = m_pattern.Count() > 0;
    DeleteBtn->setEnabled(sel >= 0);
    MoveUp->setEnabled(sel > 0);
    MoveDn->setEnabled(sel >= 0 && sel < m_pattern.Count() - 1);
    ClearBtn->setEnabled(any);
    PatternOnlyBtn->setEnabled(any);
    PatternBgndBtn->setEnabled(any);
}

void TbzPatternFrm::NewBtnClick()
{
    TBzInfo *shape = m_pattern.AddShape(bzTB->value());
    // A new shape starts with the symmetry on the slider and the line colour picked last, not with
    // those of the shape selected before.
    shape->LineColor = m_lineColor;
    // Rows are drawn by their number, so one more empty item is enough to keep the list in step
    // with the pattern.
    auto *item = new QListWidgetItem(Listbox);
    item->setSizeHint(QSize(64, 64));
    selectRow(m_pattern.Selected);
    refresh();
}

void TbzPatternFrm::DeleteBtnClick()
{
    if (m_pattern.Selected < 0)
        return;
    m_pattern.Delete(m_pattern.Selected);
    fillList();
    refresh();
}

void TbzPatternFrm::ClearBtnClick()
{
    m_pattern.Clear();
    fillList();
    refresh();
}

void TbzPatternFrm::MoveClick(int direction)
{
    const int sel = m_pattern.Selected;
    const int other = sel + direction;
    // Stops at both ends of the list: moving row 0 up gives -1. It also covers the case that
    // nothing is selected.
    if (sel < 0 || other < 0 || other >= m_pattern.Count())
        return;
    m_pattern.Exchange(sel, other);
    // The rows themselves are not swapped, since they draw whatever shape now has their number.
    // The selection is read back from the pattern after the exchange.
    selectRow(m_pattern.Selected);
    refresh();
}

void TbzPatternFrm::ListboxClick(int row)
{
    // An empty list reports -1, and a row that is already selected needs no work.
    if (row < 0 || row == m_pattern.Selected)
        return;
    m_pattern.Selected = row;
    // The track bars show the shape being edited.
    {
        // Without the blockers, a value that the slider had to limit to its range would be written
        // back into the shape. Selecting a shape must not alter it.
        const QSignalBlocker a(bzTB), b(bzPenTB);
        bzTB->setValue(m_pattern.GetSymmetry());
        // The slider begins at 1, so a line width of 0 is shown as 1 while the shape keeps its 0.
        bzPenTB->setValue(std::max(1, m_pattern.GetLineWidth()));
    }
    // The blocked signals would have updated these samples, so it is done by hand.
    SymPic->update();
    LinePic->update();
    refresh();
}

void TbzPatternFrm::PaletteClick(const QColor &color, bool fill)
{
    // A line colour is also remembered for the sample and for new shapes; a fill colour is passed
    // to the pattern and not kept here.
    if (!fill) {
        m_lineColor = color;
        LinePic->update();
    }
    m_pattern.SetColor(color, fill);
    refresh();
}

void TbzPatternFrm::BgndPaletteChange(const QColor &color)
{
    // The canvas holds a pointer to this member, so the new colour needs no further call than the
    // redraw.
    m_background = color;
    refresh();
}

void TbzPatternFrm::bzPenTBChange(int value)
{
    // An unchanged value is not written again. The sample below is redrawn either way, as it shows
    // the slider and not the shape.
    if (value != m_pattern.GetLineWidth())
        m_pattern.SetLineWidth(value);
    LinePic->update();
    refresh();
}

void TbzPatternFrm::bzTBChange(int value)
{
    // Besides changing the pattern, the slider's position decides the symmetry of the next shape
    // that NewBtnClick() adds.
    if (value != m_pattern.GetSymmetry())
        m_pattern.SetSymmetry(value);
    SymPic->update();
    refresh();
}
