#include "focusframestyle.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

void drawFrame(QPainter *painter, const QRect &rect, const QPalette &palette, int width)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(Qt::NoPen);
    painter->setBrush(palette.color(QPalette::Active, QPalette::Highlight));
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

TFocusFrameStyle::TFocusFrameStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{}

void TFocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                     const QWidget *widget) const
{
    if (element == PE_FrameFocusRect) {
        // In a list it marks the current entry; elsewhere the control itself.
        const int width = qobject_cast<const QAbstractScrollArea *>(widget) ? 2 : FrameWidth - 1;
        drawFrame(painter, option->rect, option->palette, width);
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
            drawFrame(painter, option->rect, option->palette, FrameWidth);
        break;
    // Fusion marks a focused button or tab by its outline only, if at all.
    case CE_PushButton:
    case CE_TabBarTabLabel:
        drawFrame(painter, option->rect, option->palette, FrameWidth - 1);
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
