/*
 * Lets the keyboard steer a view's camera and marks the view while it has the focus. An event
 * filter on the view sees its events first: focus and resize events show, hide or fit the frame
 * and then go on to the view, while key presses go to handleKey(), which turns or zooms the
 * camera. A key it takes stops there and repaints the view; others pass through. The first moving
 * key saves the held view, which Home later restores.
 */
#include "viewkeys.h"

#include "cameracontroller.h"
#include "focusframestyle.h"

#include <QEvent>

#include <algorithm>
#include <iterator>
#include <QKeyEvent>
#include <QPainter>

TViewKeys::TViewKeys(QWidget *view, TCameraController &camera)
    : QObject(view)
    , m_view(view)
    , m_camera(camera)
    , m_frame(new TFocusFrame(view))
{
    // Tab and F6 reach the view as well as a click does.
    view->setFocusPolicy(Qt::StrongFocus);
    view->installEventFilter(this);
}

bool TViewKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_view)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        m_frame->setGeometry(m_view->rect());
        m_frame->show();
        m_frame->raise();
        break;
    case QEvent::FocusOut:
        m_frame->hide();
        break;
    case QEvent::Resize:
        m_frame->setGeometry(m_view->rect());
        break;
    case QEvent::ShortcutOverride: {
        // The view's own keys win over shortcuts that use the same keys.
        auto *key = static_cast<QKeyEvent *>(event);
        // Accepting the override makes Qt send the key on as a KeyPress instead of firing a
        // shortcut. Keep this list in step with the keys handleKey() takes.
        if (!(key->modifiers() & Qt::KeypadModifier)
            && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right || key->key() == Qt::Key_Up
                || key->key() == Qt::Key_Down || key->key() == Qt::Key_Home || key->key() == Qt::Key_Plus
                || key->key() == Qt::Key_Minus || key->key() == Qt::Key_Equal))
            event->accept();
        break;
    }
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (handleKey(key->key(), key->modifiers())) {
            m_view->update();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool TViewKeys::handleKey(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad's keys are the robot's buttons.
    if (modifiers & Qt::KeypadModifier)
        return false;
    if (key == Qt::Key_Home) {
        if (m_keysMoved)
            m_camera.setHeldView(m_beforeKeys);
        m_keysMoved = false;
        m_camera.applyView();
        return true;
    }
    const int moves[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                         Qt::Key_Plus, Qt::Key_Equal, Qt::Key_Minus};
    if (std::find(std::begin(moves), std::end(moves), key) == std::end(moves))
        return false;
    // Saved before the camera moves, and only on the first moving key since the last Home: after
    // ten presses of Left, Home still undoes all ten.
    if (!m_keysMoved) {
        m_beforeKeys = m_camera.heldView();
        m_keysMoved = true;
    }
    switch (key) {
    case Qt::Key_Left:
        m_camera.turnBy(0.0f, TurnStep);
        return true;
    case Qt::Key_Right:
        m_camera.turnBy(0.0f, -TurnStep);
        return true;
    case Qt::Key_Up:
        m_camera.turnBy(TurnStep, 0.0f);
        return true;
    case Qt::Key_Down:
        m_camera.turnBy(-TurnStep, 0.0f);
        return true;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        m_camera.zoomIn();
        return true;
    case Qt::Key_Minus:
        m_camera.zoomOut();
        return true;
    default:
        return false;
    }
}

TFocusFrame::TFocusFrame(QWidget *view)
    : QWidget(view)
{
    setObjectName(QStringLiteral("ViewFocusFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // Hidden explicitly, so showing the view doesn't show the frame with it; FocusIn does that.
    hide();
}

void TFocusFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Two colours, so the frame shows on a light mat and on a dark background;
    // the outer one as every other focus frame's, which stands out against
    // the window round the view.
    QPen outer(TFocusFrameStyle::FrameColour(palette()), Width);
    outer.setJoinStyle(Qt::MiterJoin);
    p.setPen(outer);
    // A pen is centred on its line, so insetting by half of Width (2 of 4 pixels) keeps the whole
    // stroke inside the widget.
    p.drawRect(QRectF(rect()).adjusted(Width / 2.0, Width / 2.0, -Width / 2.0, -Width / 2.0));
    p.setPen(QPen(Qt::white, 1));
    // An integer drawRect reaches one pixel past its width and height, hence the extra -1: in a
    // widget 100 wide the white line falls on columns 4 and 95, just inside the outer band.
    p.drawRect(rect().adjusted(Width, Width, -Width - 1, -Width - 1));
}
