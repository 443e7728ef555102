/*
 * Lays out and paints a picture preview, and holds the toolbar shared with the command page's
 * preview. PageRect derives the page from the window and the orientation, PictureRect fits the
 * picture into the room a subclass grants, and paintEvent draws both, keeping the resampled
 * picture in m_fitted. Nothing is printed here: OK tells the caller that the printer is set up and
 * chosen.
 */
#include "printpreviewfrm.h"

#include "kvdialog.h"
#include "kvglobal.h"

#include <QAction>
#include <QActionGroup>
#include <QPainter>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>

TPreviewToolBar::TPreviewToolBar(QWidget *owner)
{
    ToolBar = new QToolBar(owner);
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // TPreviewToolBar is no QObject, so it borrows the translation context of TPrintPreviewFrm.
    CloseBtn = ToolBar->addAction(TPrintPreviewFrm::tr("Close the print preview"));
    CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
    PrintBtn = ToolBar->addAction(TPrintPreviewFrm::tr("Print.."));
    PrintBtn->setObjectName(QStringLiteral("PrintBtn"));
    ToolBar->addSeparator();
    PortraitBtn = ToolBar->addAction(TPrintPreviewFrm::tr("Portrait"));
    PortraitBtn->setObjectName(QStringLiteral("PortraitBtn"));
    LandscapeBtn = ToolBar->addAction(TPrintPreviewFrm::tr("Landscape"));
    LandscapeBtn->setObjectName(QStringLiteral("LandscapeBtn"));
    // An action group is exclusive by default, so checking one orientation unchecks the other.
    Orientation = new QActionGroup(owner);
    for (QAction *a : {PortraitBtn, LandscapeBtn}) {
        a->setCheckable(true);
        Orientation->addAction(a);
    }
}

TPrintPreviewFrm::TPrintPreviewFrm(QWidget *parent, const QImage &picture, const TPrintSetup &setup)
    : TKVDialog(parent)
    , TPreviewToolBar(this)
    , m_picture(picture)
    , m_setup(setup)
{
    setWindowTitle(tr("Print preview"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ToolBar);
    layout->addStretch(1);

    // Portrait at first, whichever way the last page was printed.
    PortraitBtn->setChecked(true);

    connect(CloseBtn, &QAction::triggered, this, [this]() { done(mrCancel); });
    connect(PrintBtn, &QAction::triggered, this, &TPrintPreviewFrm::PrintBtnClick);
    connect(Orientation, &QActionGroup::triggered, this, [this]() {
        m_fitted = QImage();
        update();
    });
}

bool TPrintPreviewFrm::Landscape() const
{
    return LandscapeBtn->isChecked();
}

// Finds the largest page that leaves 20 pixels spare in height and width. Take a 700 x 600 window
// with a toolbar 30 high at its top, in landscape: a starts at 550, but the width of 778 exceeds
// 680, so a becomes 480 and w 679. The page then lies at (10, 75). Cutting a down to a whole
// number keeps the width within the limit.
QRect TPrintPreviewFrm::PageRect() const
{
    const int top = ToolBar->geometry().bottom() + 1;
    const double shape = Landscape() ? 1.414 : 0.707;
    int a = height() - ToolBar->height() - 20;
    // A landscape page as high as the room would be wider than a window of
    // ordinary shape: then it is made as wide as the window allows.
    if (roundHalfEven(shape * a) > width() - 20)
        a = int((width() - 20) / shape);
    // A window too small for a page gives an empty rectangle, which callers take as nothing to
    // draw.
    if (a <= 0)
        return QRect();
    const int w = roundHalfEven(shape * a);
    // Centred across the window and in the room under the toolbar.
    return QRect((width() - w) / 2, top + (height() - top - a) / 2, w, a);
}

QRect TPrintPreviewFrm::PictureRect() const
{
    const QRect page = PageRect();
    // Called before the page is tested, so an override must cope with an empty page.
    const QSize room = PictureRoom(page);
    if (page.isEmpty() || room.isEmpty() || m_picture.isNull())
        return QRect();
    // Scales up as well as down: a 400 x 200 picture in a 300 x 300 room becomes 300 x 150.
    const QSize size = m_picture.size().scaled(room, Qt::KeepAspectRatio);
    return QRect(page.left() + (page.width() - size.width()) / 2,
                 page.top() + (page.height() - size.height()) / 2, size.width(), size.height());
}

QImage TPrintPreviewFrm::Fitted(const QSize &size) const
{
    // The size passed by paintEvent already has the picture's proportions, give or take rounding,
    // so it is filled exactly.
    return m_picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void TPrintPreviewFrm::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Dark));
    const QRect page = PageRect();
    if (page.isEmpty())
        return;
    p.fillRect(page, Qt::white);
    p.setPen(QColor(90, 90, 90));
    // drawRect's outline reaches one pixel past the rectangle's width and height; the adjustment
    // keeps it on the page.
    p.drawRect(page.adjusted(0, 0, -1, -1));
    const QRect pic = PictureRect();
    if (pic.isEmpty())
        return;
    // Resampled once per size, not on every paint.
    if (m_fitted.size() != pic.size())
        m_fitted = Fitted(pic.size());
    p.drawImage(pic.topLeft(), m_fitted);
}

void TPrintPreviewFrm::resizeEvent(QResizeEvent *event)
{
    m_fitted = QImage();
    TKVDialog::resizeEvent(event);
}

void TPrintPreviewFrm::PrintBtnClick()
{
    if (!m_setup.printerFree(BusyText()))
        return;
    // Set before choosePrinter, so the printer is already turned the way the preview shows; it
    // stays so even if the choice is cancelled.
    m_setup.Printer->setPageOrientation(Landscape() ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (m_setup.choosePrinter(this))
        done(mrOk);
}
