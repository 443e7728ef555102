/*
 * Shows the preview scene in a GL view and turns mouse input into camera and robot moves. The
 * scene belongs to the view, and each move is measured from the last pointer position.
 */
#include "shellpreview.h"

#include <QMouseEvent>
#include <QWheelEvent>

TShellPreview::TShellPreview(QWidget *parent)
    : TGLView(parent)
{
    setObjectName(QStringLiteral("GLViewer"));
    setScene(&m_scene.root());
    setCamera(m_scene.glCamera());
    setBackgroundColor(TShellPreviewScene::Background);
    setFocusPolicy(Qt::StrongFocus);
    setToolTip(tr("Use the left mouse button to rotate and the right mouse button to pan"));
}

QImage TShellPreview::Snapshot()
{
    const QSize pixels = size().isEmpty() ? QSize(310, 310) : size();
    return renderToImage(pixels);
}

void TShellPreview::mousePressEvent(QMouseEvent *event)
{
    // Starts the drag here, so the first move does not jump.
    m_last = event->position();
}

void TShellPreview::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF point = event->position();
    // Left wins when both buttons are held.
    if (event->buttons() & Qt::LeftButton)
        m_scene.Orbit(m_last, point);
    else if (event->buttons() & Qt::RightButton)
        m_scene.Pan(m_last, point);
    // Updated whatever the button, so changing buttons mid-drag causes no leap.
    m_last = point;
}

void TShellPreview::wheelEvent(QWheelEvent *event)
{
    m_scene.Wheel(event->angleDelta().y());
    event->accept();
}

void TShellPreview::enterEvent(QEnterEvent *event)
{
    // Pointing at the preview gives it the keys, as pointing at the drawing does.
    if (isVisible())
        setFocus(Qt::MouseFocusReason);
    TGLView::enterEvent(event);
}
