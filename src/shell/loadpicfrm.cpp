/*
 * Lets the user cut a square out of a picture file. The view draws the picture scaled to fit and
 * turns mouse and key input into a proposed frame; the form fits that frame to the picture, stores
 * it and updates the buttons. The frame is kept in picture pixels, and only drawing and hit tests
 * convert it to view pixels, so a resized view does not disturb it. Cropping replaces the shown
 * picture with the square and enables OK, while resetting returns to the original with a fresh
 * frame.
 */
#include "loadpicfrm.h"

#include "boundedpicture.h"
#include "lanczos.h"
#include "squareselection.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {
// Side of a drawn handle in view pixels. handleAt adds 3 on each side, making 15, so at the least
// frame side of 16 the grab areas of neighbouring corners still do not overlap.
constexpr int HandleSize = 9;
// The least side of the frame, in view pixels: a frame smaller than this
// could no longer be taken hold of.
constexpr double MinViewSide = 16;
// Room round the picture, so the handles of a frame at its edge can be seen
// and taken hold of.
constexpr int Margin = 10;
} // namespace

TLoadPicView::TLoadPicView(TLoadPicFrm *frm)
    : QWidget(frm)
    , m_frm(frm)
{
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves arrive only while a button is down, and the cursor could not change
    // over the handles and the frame.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TLoadPicView::SetPicture(const QImage &picture)
{
    m_picture = picture;
    fit();
}

// Scales the picture to the room inside the margins, keeping its proportions, and centres it. A
// 2000 x 1000 picture in a 420 x 320 view has 400 x 300 to fill: the scale is min(0.2, 0.3) = 0.2,
// the shown size 400 x 200 and the offset (10, 60).
void TLoadPicView::fit()
{
    // Cleared first, so an early return leaves no outdated image; paintEvent takes a null one as
    // nothing to draw.
    m_shown = QImage();
    if (m_picture.isNull() || width() < 1 || height() < 1)
        return;
    const int roomW = std::max(1, width() - 2 * Margin);
    const int roomH = std::max(1, height() - 2 * Margin);
    m_scale = std::min(double(roomW) / m_picture.width(), double(roomH) / m_picture.height());
    // A very long, thin picture could round to a side of 0, hence the lower limit of one pixel.
    const int w = std::max(1, int(std::lround(m_picture.width() * m_scale)));
    const int h = std::max(1, int(std::lround(m_picture.height() * m_scale)));
    m_shown = LanczosResize(m_picture, w, h);
    m_offset = QPointF((width() - w) / 2.0, (height() - h) / 2.0);
    update();
}

void TLoadPicView::resizeEvent(QResizeEvent *)
{
    fit();
}

QPointF TLoadPicView::ToView(const QPointF &p) const
{
    return m_offset + p * m_scale;
}

// The inverse of ToView. It divides by the scale, so it is meaningful only after fit() has worked
// one out for a picture.
QPointF TLoadPicView::ToPicture(const QPointF &p) const
{
    return (p - m_offset) / m_scale;
}

QRectF TLoadPicView::ToView(const QRectF &r) const
{
    return QRectF(ToView(r.topLeft()), ToView(r.bottomRight()));
}

QRectF TLoadPicView::PictureRect() const
{
    return QRectF(m_offset, QSizeF(m_shown.size()));
}

// Corners are numbered clockwise from the top left, 0 to 3. mousePressEvent and the cursor choice
// rely on the same order.
QRectF TLoadPicView::HandleRect(int corner) const
{
    const QRectF frame = ToView(m_frm->Selection());
    const QPointF corners[4] = {frame.topLeft(), frame.topRight(), frame.bottomRight(),
                                frame.bottomLeft()};
    QRectF r(0, 0, HandleSize, HandleSize);
    r.moveCenter(corners[corner & 3]);
    return r;
}

int TLoadPicView::handleAt(const QPointF &p) const
{
    if (!m_frm->SelectionVisible())
        return -1;
    for (int corner = 0; corner < 4; ++corner)
        if (HandleRect(corner).adjusted(-3, -3, 3, 3).contains(p))
            return corner;
    return -1;
}

void TLoadPicView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Dark));
    if (m_shown.isNull())
        return;
    p.drawImage(m_offset, m_shown);
    if (!m_frm->SelectionVisible())
        return;
    // Everything outside the frame is dimmed, so the square that will be
    // kept stands out.
    const QRectF frame = ToView(m_frm->Selection());
    QPainterPath outside;
    outside.addRect(PictureRect());
    outside.addRect(frame);
    // With the odd-even rule the area covered by both rectangles counts as outside the path, so
    // the frame's inside stays undimmed.
    outside.setFillRule(Qt::OddEvenFill);
    p.fillPath(outside, QColor(0, 0, 0, 110));
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));
    // Black dashes over the solid white line keep the frame visible on dark and light pictures
    // alike.
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));
    for (int corner = 0; corner < 4; ++corner) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(HandleRect(corner));
    }
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void TLoadPicView::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton || !m_frm->SelectionVisible())
        return;
    const QPointF at = e->position();
    const int corner = handleAt(at);
    const QRectF sel = m_frm->Selection();
    // Handles are tested before the frame, since they overlap its inside and a press there would
    // otherwise start a move.
    if (corner >= 0) {
        const QPointF corners[4] = {sel.topLeft(), sel.topRight(), sel.bottomRight(),
                                    sel.bottomLeft()};
        // The opposite corner stays fixed while resizing: taking hold of corner 1, the top right,
        // anchors corner 3, the bottom left.
        m_anchor = corners[(corner + 2) % 4];
        m_drag = TDrag::Resize;
    } else if (ToView(sel).contains(at)) {
        // Remembers where in the frame it was grabbed, in picture pixels, so its corner does not
        // jump to the pointer on the first move.
        m_grab = ToPicture(at) - sel.topLeft();
        m_drag = TDrag::Move;
    }
}

void TLoadPicView::mouseMoveEvent(QMouseEvent *e)
{
    const QPointF at = e->position();
    const QSizeF size = m_frm->ShownPicture().size();
    switch (m_drag) {
    case TDrag::Move: {
        const QRectF sel = m_frm->Selection();
        m_frm->SetSelection(QRectF(ToPicture(at) - m_grab, sel.size()));
        return;
    }
    case TDrag::Resize:
        // The least side is converted to picture pixels: at a scale of 0.2, 16 view pixels are 80
        // picture pixels.
        m_frm->SetSelection(
            ResizeSelectionSquare(m_anchor, ToPicture(at), size, MinViewSide / m_scale));
        return;
    case TDrag::None:
        break;
    }
    // Reached only when nothing is being dragged, so the cursor chosen for a drag stays until the
    // button is released.
    const int corner = handleAt(at);
    if (corner == 0 || corner == 2)
        setCursor(Qt::SizeFDiagCursor);
    else if (corner == 1 || corner == 3)
        setCursor(Qt::SizeBDiagCursor);
    else if (m_frm->SelectionVisible() && ToView(m_frm->Selection()).contains(at))
        setCursor(Qt::SizeAllCursor);
    else
        unsetCursor();
}

void TLoadPicView::mouseReleaseEvent(QMouseEvent *)
{
    m_drag = TDrag::None;
}

void TLoadPicView::keyPressEvent(QKeyEvent *e)
{
    if (!m_frm->SelectionVisible()) {
        // Unused keys go to the base class so that the dialog can still act on them, Escape for
        // instance.
        QWidget::keyPressEvent(e);
        return;
    }
    // Steps of one view pixel, or ten with Shift, in picture pixels.
    const double step = ((e->modifiers() & Qt::ShiftModifier) ? 10 : 1) / m_scale;
    QRectF sel = m_frm->Selection();
    // At a scale of 0.2 an arrow key moves the frame by 5 picture pixels, or 50 with Shift.
    switch (e->key()) {
    case Qt::Key_Left:
        sel.translate(-step, 0);
        break;
    case Qt::Key_Right:
        sel.translate(step, 0);
        break;
    case Qt::Key_Up:
        sel.translate(0, -step);
        break;
    case Qt::Key_Down:
        sel.translate(0, step);
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        // Each side moves outward by one step, so the frame grows by two steps about its centre.
        sel.adjust(-step, -step, step, step);
        break;
    case Qt::Key_Minus:
        // Checked beforehand, because shrinking takes a step off both sides; a press that would go
        // below the least side does nothing.
        if (sel.width() - 2 * step >= MinViewSide / m_scale)
            sel.adjust(step, step, -step, -step);
        break;
    default:
        QWidget::keyPressEvent(e);
        return;
    }
    if (e->key() == Qt::Key_Plus || e->key() == Qt::Key_Equal) {
        // Growing stops at the picture's shorter side instead of sliding.
        const QSizeF size = m_frm->ShownPicture().size();
        if (sel.width() > std::min(size.width(), size.height()))
            return;
    }
    m_frm->SetSelection(sel);
}

TLoadPicFrm::TLoadPicFrm(QWidget *parent, const QString &file)
    : TKVDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(tr("Choose the part of the picture to use"));
    setFixedSize(579, 457);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Image32 = new TLoadPicView(this);
    layout->addWidget(Image32, 1);

    // The four buttons share the toolbar equally.
    auto *toolbar = new QWidget(this);
    auto *row = new QHBoxLayout(toolbar);
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(4);
    CropBtn = MakeButton(tr("Crop"), toolbar);
    ResetBtn = MakeButton(tr("Reset to start"), toolbar);
    OKBtn = MakeButton(tr("OK"), toolbar);
    CancelBtn = MakeButton(tr("Cancel"), toolbar);
    for (QPushButton *b : {CropBtn, ResetBtn, OKBtn, CancelBtn}) {
        b->setMinimumHeight(34);
        row->addWidget(b, 1);
    }
    layout->addWidget(toolbar);

    connect(CropBtn, &QPushButton::clicked, this, [this] { CropBtnClick(); });
    connect(ResetBtn, &QPushButton::clicked, this, [this] { ResetBtnClick(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });

    // Photos are the usual choice, so the photo bound applies.
    m_original = ReadBoundedPictureFile(file, TPictureKind::MatPicture, &m_error);
    // Laid out now, so the view has its size before the picture is fitted.
    layout->activate();
    // Sets the starting state through the same path as the button: the whole picture shown, the
    // first frame placed and OK disabled until something is cropped.
    ResetBtnClick();
    Image32->setFocus();
}

// A null m_cropped doubles as the sign that nothing has been cropped yet.
const QImage &TLoadPicFrm::ShownPicture() const
{
    return m_cropped.isNull() ? m_original : m_cropped;
}

// Frames proposed by mouse and keyboard come through here, so the view may pass one that reaches
// outside the picture.
void TLoadPicFrm::SetSelection(const QRectF &frame)
{
    m_selection = FitSelectionSquare(frame, ShownPicture().size());
    Image32->update();
    updateButtons();
}

// Cropping needs a visible frame inside the picture, while OK needs a finished crop, so an
// uncropped picture cannot be accepted.
void TLoadPicFrm::updateButtons()
{
    const bool inside = m_frameShown && !ShownPicture().isNull()
                        && SelectionSquareInside(m_selection, ShownPicture().size());
    CropBtn->setEnabled(inside);
    ResetBtn->setEnabled(!m_cropped.isNull() || inside);
    OKBtn->setEnabled(!m_cropped.isNull());
}

void TLoadPicFrm::CropBtnClick()
{
    if (m_original.isNull())
        return;
    // Corners to the nearest pixel, kept square and inside the picture.
    const int x1 = int(std::lround(m_selection.left()));
    const int y1 = int(std::lround(m_selection.top()));
    // The two sides can round differently: 10.4 to 110.6 gives 111 - 10 = 101, while 20.2 to 120.4
    // gives 120 - 20 = 100. The smaller keeps the result square.
    int side = int(std::min(std::lround(m_selection.right()) - x1,
                            std::lround(m_selection.bottom()) - y1));
    side = std::clamp(side, 1, std::min(m_original.width() - x1, m_original.height() - y1));
    // Cut from the original rather than the scaled image on screen, so the square keeps its full
    // resolution.
    m_cropped = m_original.copy(x1, y1, side, side);
    // The selection still refers to the original's pixels and would be misplaced on the cropped
    // picture.
    m_frameShown = false;
    Image32->SetPicture(m_cropped);
    CropBtn->setEnabled(false);
    ResetBtn->setEnabled(true);
    OKBtn->setEnabled(true);
}

void TLoadPicFrm::ResetBtnClick()
{
    // Dropping the crop first makes ShownPicture() return the original again before the view is
    // refilled.
    m_cropped = QImage();
    m_frameShown = true;
    Image32->SetPicture(m_original);
    m_selection = InitialSelectionSquare(m_original.size());
    Image32->update();
    CropBtn->setEnabled(!m_original.isNull());
    ResetBtn->setEnabled(false);
    OKBtn->setEnabled(false);
}
