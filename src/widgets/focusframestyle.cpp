#include "focusframestyle.h"

#include "highcontrast.h"

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// The skin's highlight, darkened (on a light window) or lightened (on a dark
// one) until it stands out against the window at 3:1, the contrast a
// control's edge needs to be seen.
QColor frameColour(const QPalette &palette)
{
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    QColor colour = palette.color(QPalette::Active, QPalette::Highlight);
    const bool darken = window.lightnessF() >= 0.5;
    for (int i = 0; i < 20 && THighContrast::ContrastRatio(colour, window) < 3.0; ++i)
        colour = darken ? colour.darker(115) : colour.lighter(115);
    return colour;
}

void drawFrame(QPainter *painter, const QRect &rect, int width)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(Qt::NoPen);
    // The application's palette: a style sheet's rule can lend a control a
    // palette of its own while it is drawn, and the frame is the same everywhere.
    painter->setBrush(frameColour(QGuiApplication::palette()));
    // A ring, so that what is inside stays as it was drawn.
    QPainterPath ring;
    ring.addRect(rect);
    ring.addRect(rect.adjusted(width, width, -width, -width));
    painter->drawPath(ring);
    painter->restore();
}

// Lists and pages: the frame goes round the whole list, in the room of its own
// border, which the viewport never covers.
bool isFramedArea(const QWidget *widget)
{
    const auto *area = qobject_cast<const QAbstractScrollArea *>(widget);
    return area && area->frameShape() != QFrame::NoFrame;
}

} // namespace

QColor TFocusFrameStyle::FrameColour(const QPalette &palette)
{
    return frameColour(palette);
}

TFocusFrameStyle::TFocusFrameStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{}

void TFocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                     const QWidget *widget) const
{
    if (element == PE_FrameFocusRect) {
        // In a list it marks the current entry; elsewhere the control itself.
        const int width = qobject_cast<const QAbstractScrollArea *>(widget) ? 2 : FrameWidth;
        drawFrame(painter, option->rect, width);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void TFocusFrameStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                   const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (!(option->state & State_HasFocus))
        return;
    switch (element) {
    case CE_ShapedFrame:
        if (isFramedArea(widget))
            drawFrame(painter, option->rect, FrameWidth);
        break;
    // Fusion marks a focused button or tab by its outline only, if at all.
    case CE_PushButton:
    case CE_TabBarTabLabel:
        drawFrame(painter, option->rect, FrameWidth);
        break;
    default:
        break;
    }
}

int TFocusFrameStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    // Room for the frame round lists and pages.
    if (metric == PM_DefaultFrameWidth && isFramedArea(widget))
        return FrameWidth;
    return QProxyStyle::pixelMetric(metric, option, widget);
}
