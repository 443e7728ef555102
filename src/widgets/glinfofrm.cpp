/*
 * Builds a small fixed-size dialog that shows the OpenGL driver's strings beside a clickable
 * badge. The constructor lays out four value labels holding a placeholder; FillGLInfo with a view
 * reads the strings from that view's context and hands them to the overload that sets the labels.
 * That overload derives the acceleration line from the renderer string. Clicks on the badge arrive
 * through eventFilter, which opens the web site.
 */
#include "glinfofrm.h"

#include "glview.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The 128 x 32 badge of the 3D layer drawn here, so that no picture file is needed.
QPixmap makeLogo()
{
    QPixmap logo(128, 32);
    // A new pixmap has undefined contents; without this the corners outside the rounded badge
    // would show them.
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, 32);
    fill.setColorAt(0, QColor(90, 140, 210));
    fill.setColorAt(1, QColor(30, 70, 140));
    p.setBrush(fill);
    p.setPen(QPen(QColor(20, 40, 90), 1));
    // The half-pixel inset puts the one-pixel pen on whole pixels: the edge runs from 0.5 to
    // 127.5, so the stroke fills 0 to 128 and is not cut off.
    p.drawRoundedRect(QRectF(0.5, 0.5, 127, 31), 5, 5);
    // A small cube.
    const QPointF front[] = {{8, 12}, {20, 12}, {20, 25}, {8, 25}};
    // The back edges are the front ones moved by (6, -5): (8, 12) becomes (14, 7) and (20, 25)
    // becomes (26, 20). Top and side share their other corners with the front face, so a change to
    // one polygon must be made in its neighbours.
    const QPointF top[] = {{8, 12}, {14, 7}, {26, 7}, {20, 12}};
    const QPointF side[] = {{20, 12}, {26, 7}, {26, 20}, {20, 25}};
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(QColor(255, 210, 40));
    p.drawPolygon(front, 4);
    p.setBrush(QColor(255, 235, 140));
    p.drawPolygon(top, 4);
    p.setBrush(QColor(200, 150, 20));
    p.drawPolygon(side, 4);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(15);
    p.setFont(font);
    p.setPen(Qt::white);
    // The text starts at 32, clear of the cube, whose right edge is at 26, and its box ends at
    // 126, inside the badge's border.
    p.drawText(QRectF(32, 0, 94, 32), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("OpenGL 3D"));
    return logo;
}

QLabel *makeValue(QWidget *parent)
{
    // The placeholder stays until FillGLInfo sets a text.
    auto *label = new QLabel(QStringLiteral("???"), parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

TGLInfoFrm::TGLInfoFrm(QWidget *parent)
    : TKVDialog(parent, Qt::Tool)
{
    m_placement = TPlacement::Parent;
    setWindowTitle(tr("OpenGL information"));
    setFixedSize(370, 152);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 8);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    VendorLabel = makeValue(this);
    RendererLabel = makeValue(this);
    AccLabel = makeValue(this);
    VersionLabel = makeValue(this);
    const QString captions[] = {tr("OpenGL vendor :"), tr("Graphics card :"), tr("Acceleration :"),
                                tr("Version Info :")};
    // Row by row this pairs with the captions above, so both arrays need the same order, and the
    // loop's 4 must match their length.
    QLabel *values[] = {VendorLabel, RendererLabel, AccLabel, VersionLabel};
    for (int row = 0; row < 4; ++row) {
        grid->addWidget(new QLabel(captions[row], this), row, 0, Qt::AlignRight);
        grid->addWidget(values[row], row, 1);
    }
    // The value column takes the spare width, leaving the captions as narrow as their text.
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addStretch(1);

    auto *bottom = new QHBoxLayout;
    LogoLabel = new QLabel(this);
    LogoLabel->setPixmap(makeLogo());
    LogoLabel->setFixedSize(128, 32);
    LogoLabel->setCursor(Qt::PointingHandCursor);
    LogoLabel->setToolTip(SceneLibrarySite());
    // A QLabel has no clicked signal, so the dialog watches the label's events itself.
    LogoLabel->installEventFilter(this);
    CloseBtn = MakeButton(tr("close"), this);
    SetDefaultButton(CloseBtn);
    bottom->addWidget(LogoLabel);
    bottom->addStretch(1);
    bottom->addWidget(CloseBtn);
    layout->addLayout(bottom);

    connect(CloseBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

QString TGLInfoFrm::AccelerationText(const QString &renderer)
{
    // Mesa names its software renderers in the renderer string; every other
    // driver is the graphics card's own.
    static const char *const software[] = {"llvmpipe", "softpipe", "swrast"};
    // Matches part of the string in any case, as the driver may add more text around the name.
    // IsSoftwareRenderer holds the same three names; a name added to one list belongs in the other
    // too, or this dialog and the views' sampling would disagree.
    for (const char *name : software) {
        if (renderer.contains(QLatin1String(name), Qt::CaseInsensitive))
            return tr("Generic Software Driver");
    }
    return tr("Installable Client Driver");
}

QString TGLInfoFrm::SceneLibrarySite()
{
    return QStringLiteral("https://www.opengl.org/");
}

void TGLInfoFrm::FillGLInfo(const QString &vendor, const QString &renderer, const QString &version)
{
    VendorLabel->setText(vendor);
    RendererLabel->setText(renderer);
    AccLabel->setText(AccelerationText(renderer));
    VersionLabel->setText(version);
    // Long driver strings would widen the fixed window: the whole text is in
    // the tip, and the value is allowed to shrink.
    for (QLabel *value : {VendorLabel, RendererLabel, AccLabel, VersionLabel}) {
        // Taken from the label after its text is set, so a second call also renews the tip.
        value->setToolTip(value->text());
        value->setMinimumWidth(1);
        value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
}

void TGLInfoFrm::FillGLInfo(TGLView *view)
{
    // Leaves early without touching the labels, so they keep the placeholder or the values of an
    // earlier call.
    if (!view || !view->isValid() || !view->context())
        return;
    // glGetString answers only for the current context, so the strings are read between this call
    // and doneCurrent().
    view->makeCurrent();
    QOpenGLFunctions *f = view->context()->functions();
    auto text = [f](GLenum name) {
        const GLubyte *s = f->glGetString(name);
        // A null answer becomes an empty string; otherwise the driver's text is copied, so it can
        // be used after the context is released.
        return s ? QString::fromLatin1(reinterpret_cast<const char *>(s)) : QString();
    };
    const QString vendor = text(GL_VENDOR);
    const QString renderer = text(GL_RENDERER);
    const QString version = text(GL_VERSION);
    view->doneCurrent();
    FillGLInfo(vendor, renderer, version);
}

bool TGLInfoFrm::eventFilter(QObject *watched, QEvent *event)
{
    // Acts on the release of the left button only; other buttons and other watched objects go on
    // to the base class.
    if (watched == LogoLabel && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            QDesktopServices::openUrl(QUrl(SceneLibrarySite()));
            // Tells Qt the release is dealt with, so the label does not get it as well.
            return true;
        }
    }
    return TKVDialog::eventFilter(watched, event);
}
