/*
 * Turns the Qt events of the 3D view into calls on the board interaction and the object placer,
 * and their results into signals. Events come in through the event filter, which refreshes the
 * view size and then hands mouse and wheel input straight to the interaction, while touches first
 * pass through the touch rules and a long-press timer. Changes to the selection and to placed
 * objects come back through two callbacks on the placer, set in the constructor and taken off in
 * the destructor. The view is held by guarded pointers, because it may be destroyed before the
 * controller.
 */
#include "boardviewcontroller.h"

#include "glview.h"
#include "kivoscene.h"
#include "objectlibrarypanel.h"
#include "objectplacing.h"
#include "kvglobal.h"
#include "picking.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWheelEvent>

#include <utility>

TBoardViewController::TBoardViewController(TGLView *view, TKivoScene &scene, QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_viewObject(view)
    , m_interaction(scene)
{
    // Copied into the callback below, which is mutable and so keeps its own value from call to
    // call. Reports of true, true, false give selectionChanged(true), nothing,
    // selectionChanged(false), but selectedObjectChanged all three times.
    bool shown = false;
    placer().SetOnSelectionChanged([this, shown](bool on) mutable {
        // The placer reports every select and clear; the window wants changes.
        if (on != shown) {
            shown = on;
            emit selectionChanged(on);
        }
        // Outside the test above: going straight from one object to another reports true twice,
        // and listeners still have to hear that the object is a different one.
        emit selectedObjectChanged();
    });
    placer().SetOnModified([this]() { emit modified(); });

    m_interaction.setViewSize(view->size());
    m_view->setScene(&scene.root());
    m_view->setCamera(camera().activeCamera());
    m_view->setFocusPolicy(Qt::ClickFocus);
    m_view->setAcceptDrops(true);
    // The hand over placed objects needs moves without a button held.
    m_view->setMouseTracking(true);
    // Fingers come as touches, not as Qt's one-finger mouse, so that two of
    // them can pinch and twist.
    m_view->setAttribute(Qt::WA_AcceptTouchEvents);
    m_view->installEventFilter(this);
    m_clock.start();
    // One timeout for each start; longPressDue starts the timer again itself when it fired too
    // early.
    m_longPress.setSingleShot(true);
    connect(&m_longPress, &QTimer::timeout, this, &TBoardViewController::longPressDue);
    // The camera controller hears of a finished frame here. setNotReady asks for a repaint so that
    // such a frame follows soon.
    connect(m_view, &TGLView::afterRender, this, [this]() { camera().afterDraw(); });
}

TBoardViewController::~TBoardViewController()
{
    // The placer outlives us inside the scene: it must not call back into a dead object.
    placer().SetOnSelectionChanged(nullptr);
    placer().SetOnModified(nullptr);
    // Null when the view was destroyed first; there is then no filter left to remove.
    if (m_viewObject)
        m_viewObject->removeEventFilter(this);
}

TObjectPlacer &TBoardViewController::placer() const
{
    return m_interaction.placer();
}

// ---------------------------------------------------------------- options

void TBoardViewController::setMat(TKVMat *mat)
{
    // With a null mat canDrop answers false, so drags from the object list are refused while they
    // hover over the view.
    placer().SetMat(mat);
}

TKVMat *TBoardViewController::mat() const
{
    return placer().mat();
}

void TBoardViewController::setSnap(bool on)
{
    placer().SetSnap(on);
}

bool TBoardViewController::snap() const
{
    return placer().snap();
}

void TBoardViewController::setTunnelRange(TTunnelRange range)
{
    scene().collision().SetTunnelRange(range);
}

void TBoardViewController::setProjectorButtons(bool on)
{
    camera().setProjectorButtons(on);
}

void TBoardViewController::setProjectorDragKind(TDragKind kind)
{
    camera().setProjectorDragKind(kind);
}

void TBoardViewController::setFirstResizeFit(TBoardInteraction::TFitSource fit)
{
    m_interaction.setFirstResizeFit(std::move(fit));
}

// ---------------------------------------------------------------- state

bool TBoardViewController::hasSelection() const
{
    return placer().selected() != nullptr;
}

TSceneNode *TBoardViewController::selectedObject() const
{
    return placer().selected();
}

std::optional<QVector3D> TBoardViewController::boardPointAt(const QPointF &viewPoint, bool forMove) const
{
    return m_interaction.boardPointAt(viewPoint, forMove);
}

TSceneNode *TBoardViewController::placedObjectAt(const QPointF &viewPoint) const
{
    return m_interaction.placedObjectAt(viewPoint);
}

bool TBoardViewController::canDrop(const QMimeData *data) const
{
    // Tests whether the data holds a library number at all, so an entry numbered 0 counts as well.
    return LibraryDrag::libID(data).has_value() && mat() != nullptr;
}

// ---------------------------------------------------------------- commands

void TBoardViewController::applyView()
{
    // Comes before the reads below, so that the camera and background given to the view belong to
    // the view just applied. When the widget is gone the scene is still brought up to date, but
    // viewApplied is not sent.
    camera().applyView();
    if (!m_view)
        return;
    m_view->setCamera(camera().activeCamera());
    m_view->setBackgroundColor(camera().background());
    m_view->update();
    emit viewApplied();
}

void TBoardViewController::chooseView(TViewKind view)
{
    camera().chooseView(view);
    applyView();
}

void TBoardViewController::holdShownView()
{
    m_interaction.holdShownView();
}

void TBoardViewController::setNotReady()
{
    camera().setNotReady();
    if (m_view)
        m_view->update();
}

void TBoardViewController::cancelMouseDrag()
{
    guarded([this]() { m_interaction.cancelDrag(); });
}

bool TBoardViewController::returnDraggedObject()
{
    // Stays false if the scene code throws: the caller then sees "nothing returned" and the
    // message goes out through errorOccurred. The other commands that give a bool work the same
    // way.
    bool returned = false;
    guarded([&]() { returned = m_interaction.returnDraggedObject(); });
    return returned;
}

bool TBoardViewController::dropLibraryObject(qint32 libID, const QPointF &viewPoint)
{
    bool placed = false;
    guarded([&]() {
        placed = m_interaction.drop(libID, viewPoint);
        // The keyboard moves to the view only after a placement; a refused drop leaves the focus
        // where it was.
        if (placed && m_view)
            m_view->setFocus(Qt::OtherFocusReason);
    });
    return placed;
}

bool TBoardViewController::selectNeighbour(int step)
{
    bool selected = false;
    guarded([&]() { selected = placer().SelectNeighbour(step) != nullptr; });
    if (m_view)
        m_view->update();
    return selected;
}

bool TBoardViewController::moveSelectedBy(int cols, int rows)
{
    // For example, (0, 1) moves the object by -SquareSize in z, and (-1, 0) by -SquareSize in x.
    bool moved = false;
    // Up the mat, as the plan view shows it, is towards -z.
    guarded([&]() { moved = placer().MoveSelectedBy(QVector3D(cols * SquareSize, 0.0f, -rows * SquareSize)); });
    if (m_view)
        m_view->update();
    return moved;
}

void TBoardViewController::rotateSelected(bool left)
{
    guarded([&]() { placer().RotateSelected(left); });
}

void TBoardViewController::flipSelected(bool left)
{
    guarded([&]() { placer().FlipSelected(left); });
}

bool TBoardViewController::deleteSelected()
{
    bool deleted = false;
    guarded([&]() { deleted = placer().DeleteSelected(); });
    return deleted;
}

void TBoardViewController::clearSelection()
{
    // The signals are not sent from here: they follow from the placer's selection callback.
    placer().ClearSelection();
}

// ---------------------------------------------------------------- events

template<class Work>
void TBoardViewController::guarded(Work &&work)
{
    // Callers set their result first and let the work overwrite it, so after a throw the first
    // value stands. Keep new calls into scene code from event handlers inside this, as Qt does not
    // support exceptions passing through its event loop.
    try {
        work();
    } catch (const std::exception &e) {
        emit errorOccurred(QString::fromUtf8(e.what()));
    } catch (...) {
        emit errorOccurred(TBoardViewController::tr("An unexpected error occurred."));
    }
}

bool TBoardViewController::eventFilter(QObject *watched, QEvent *event)
{
    // The view's last events arrive from ~QWidget, when it is a TGLView no
    // longer: compare it as a plain object, and leave those events alone.
    if (watched != m_viewObject || !qobject_cast<TGLView *>(watched))
        return QObject::eventFilter(watched, event);
    // Renewed before each event, so that pixel positions are judged against the current size. At a
    // Resize event the widget already has its new size, so resized() below works with that one.
    m_interaction.setViewSize(m_view->size());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: // the second press of a double click is a press too
        guarded([&]() { mousePress(static_cast<QMouseEvent *>(event)); });
        // True ends the event here, even after an error, so the view's own mouse handlers do not
        // see it.
        return true;
    case QEvent::MouseMove:
        guarded([&]() { mouseMove(static_cast<QMouseEvent *>(event)); });
        return true;
    case QEvent::MouseButtonRelease:
        guarded([&]() { m_interaction.release(static_cast<QMouseEvent *>(event)->position()); });
        return true;
    case QEvent::Wheel: {
        bool handled = false;
        guarded([&]() { handled = wheel(static_cast<QWheelEvent *>(event)); });
        // False, for a turn that was not used or that threw, lets the event go on to the view.
        return handled;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        guarded([&]() { touch(static_cast<QTouchEvent *>(event)); });
        // Qt sends the updates and the end of a touch only to a widget that accepted its begin.
        // This stands outside the guarded call, so an error in one step does not cut off the rest
        // of the touch.
        event->accept();
        return true;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        // Delete and '.' delete the selected object while the view has the
        // keyboard; taking their shortcut override keeps a window action on
        // the same key from stealing them.
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Delete && key->key() != Qt::Key_Period)
            break;
        event->accept();
        // An accepted ShortcutOverride is followed by a KeyPress for the same key. Only the latter
        // deletes, or one stroke would delete twice.
        if (event->type() == QEvent::KeyPress)
            deleteSelected();
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove:
        // Qt's drag enter and drag move events both derive from QDropEvent, so one cast serves for
        // the two.
        dragEnterOrMove(static_cast<QDropEvent *>(event));
        return true;
    case QEvent::Drop:
        drop(static_cast<QDropEvent *>(event));
        return true;
    case QEvent::Resize:
        guarded([&]() { m_interaction.resized(); });
        // Not swallowed: the view needs the resize for itself too.
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void TBoardViewController::mousePress(QMouseEvent *event)
{
    // Gives the view the keyboard, so that Delete and '.' reach the event filter afterwards.
    m_view->setFocus(Qt::MouseFocusReason);
    m_interaction.press(event->position(), event->button());
}

void TBoardViewController::mouseMove(QMouseEvent *event)
{
    // Filled in by move() and read only for a Hover result, where it chooses the cursor.
    bool over = false;
    switch (m_interaction.move(event->position(), &over)) {
    case TBoardInteraction::TMoveResult::CameraMoved:
        emit cameraMoved();
        break;
    case TBoardInteraction::TMoveResult::Hover:
        m_view->setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
        break;
    case TBoardInteraction::TMoveResult::ObjectMoved:
    // No signal for a moved object here; changes to placed objects are reported through the
    // placer's modified callback.
    case TBoardInteraction::TMoveResult::Nothing:
        break;
    }
}

void TBoardViewController::touch(QTouchEvent *event)
{
    // A cancelled touch is not a lift: a waiting menu is dropped unsent, and the touch rules are
    // told to cancel instead of to end at some point.
    if (event->type() == QEvent::TouchCancel) {
        m_longPress.stop();
        m_fingers.clear();
        m_menuAt.reset();
        m_touch.cancel();
        return;
    }
    if (event->type() == QEvent::TouchBegin) {
        m_view->setFocus(Qt::MouseFocusReason);
        m_fingers.clear();
        m_menuAt.reset();
    }
    // Fingers still on the view after this event. If two are down and one lifts, this holds the
    // other and update() below goes on with one point; when that one lifts too, it is empty and
    // the touch ends at `lifted`.
    std::vector<TBoardTouch::TPoint> down;
    QPointF lifted;
    for (const QEventPoint &point : event->points()) {
        // A finger that did not move is where it was last seen; not every
        // source fills in its position.
        QPointF pos = point.position();
        if (point.state() == QEventPoint::Stationary && m_fingers.contains(point.id()))
            pos = m_fingers[point.id()];
        if (point.state() == QEventPoint::Released) {
            lifted = pos;
            m_fingers.remove(point.id());
        } else {
            m_fingers[point.id()] = pos;
            down.push_back({point.id(), pos});
        }
    }
    if (down.empty()) {
        // Stopped first, so that a long press cannot come due once no finger is down.
        m_longPress.stop();
        m_fingers.clear();
        m_touch.end(lifted);
        // The menu of a long press comes as the finger lifts (as on other
        // touch systems): shown under a finger still down, the lifting
        // finger would close it at once.
        if (const std::optional<QPointF> at = std::exchange(m_menuAt, std::nullopt)) {
            // sendEvent runs the menu's handler before it returns. m_menuAt was already emptied by
            // the exchange above, so a touch handled while a menu is open cannot send the same
            // menu again.
            const QPoint local = at->toPoint();
            QContextMenuEvent menu(QContextMenuEvent::Other, local, m_view->mapToGlobal(local));
            QCoreApplication::sendEvent(m_view, &menu);
        }
        return;
    }
    // Read before update(), which may begin or end the wait. Only a change from not waiting to
    // waiting starts the timer: further events of a resting finger leave it running instead of
    // putting the long press off.
    const bool wasWaiting = m_touch.waitingForLongPress();
    switch (m_touch.update(down, m_clock.elapsed())) {
    case TBoardTouch::TResult::CameraMoved:
        emit cameraMoved();
        break;
    case TBoardTouch::TResult::ObjectMoved:
    case TBoardTouch::TResult::Nothing:
        break;
    }
    if (m_touch.waitingForLongPress() && !wasWaiting)
        m_longPress.start(int(TBoardTouch::LongPressMs));
    else if (!m_touch.waitingForLongPress())
        m_longPress.stop();
}

void TBoardViewController::longPressDue()
{
    // Empty when it is too early, when the wait is over or when the scene code threw. Only a touch
    // that is still waiting is tried again.
    std::optional<QPointF> at;
    guarded([&]() { at = m_touch.longPress(m_clock.elapsed()); });
    if (!at) {
        // A coarse timer may come a little early: look again shortly.
        if (m_touch.waitingForLongPress())
            m_longPress.start(20);
        return;
    }
    // Only remembered here; touch() sends the menu when the last finger lifts.
    m_menuAt = at;
    if (m_view)
        emit longPressed(at->toPoint());
}

bool TBoardViewController::wheel(QWheelEvent *event)
{
    // Only the vertical turn counts. Qt gives it in eighths of a degree, so one notch of a common
    // mouse wheel is 120.
    if (!m_interaction.wheel(event->angleDelta().y()))
        return false;
    event->accept();
    emit cameraMoved();
    return true;
}

void TBoardViewController::dragEnterOrMove(QDropEvent *event)
{
    // Only drags from the object list, and only onto a mat.
    if (canDrop(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TBoardViewController::drop(QDropEvent *event)
{
    // dropLibraryObject answers false after an error as well, so a drop that failed is ignored
    // just like one with no library entry.
    const std::optional<qint32> id = LibraryDrag::libID(event->mimeData());
    // The list learns whether anything was placed.
    if (id && dropLibraryObject(*id, event->position()))
        event->acceptProposedAction();
    else
        event->ignore();
}
