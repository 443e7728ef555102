#include "boardviewcontroller.h"

#include "glview.h"
#include "kivoscene.h"
#include "objectlibrarypanel.h"
#include "objectplacing.h"
#include "picking.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QWheelEvent>

TBoardViewController::TBoardViewController(TGLView *view, TKivoScene &scene, QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_scene(scene)
{
    TCameraController::Parts parts;
    parts.camera = scene.glCamera();
    parts.sceneBase = scene.sceneBase();
    parts.robotCamera = scene.kivoCamera();
    parts.mainLight = scene.mainLight();
    parts.skyDome = scene.skyDome();
    parts.ground = scene.ground();
    parts.selectionBox = scene.pickbox();
    m_camera.setParts(parts);
    m_camera.setClearSelection([this]() { placer().ClearSelection(); });

    bool shown = false;
    placer().SetOnSelectionChanged([this, shown](bool on) mutable {
        // The placer reports every select and clear; the window wants changes.
        if (on != shown) {
            shown = on;
            emit selectionChanged(on);
        }
    });
    placer().SetOnModified([this]() { emit modified(); });

    m_view->setScene(&scene.root());
    m_view->setCamera(m_camera.activeCamera());
    m_view->setFocusPolicy(Qt::ClickFocus);
    m_view->setAcceptDrops(true);
    // The hand over placed objects needs moves without a button held.
    m_view->setMouseTracking(true);
    m_view->installEventFilter(this);
    connect(m_view, &TGLView::afterRender, this, [this]() { m_camera.afterDraw(); });
}

TBoardViewController::~TBoardViewController()
{
    // The placer outlives us inside the scene: it must not call back into a dead object.
    placer().SetOnSelectionChanged(nullptr);
    placer().SetOnModified(nullptr);
    if (m_view)
        m_view->removeEventFilter(this);
}

TObjectPlacer &TBoardViewController::placer() const
{
    return m_scene.placer();
}

// ---------------------------------------------------------------- options

void TBoardViewController::setMat(TKVMat *mat)
{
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
    m_scene.collision().SetTunnelRange(range);
}

void TBoardViewController::setProjectorButtons(bool on)
{
    m_camera.setProjectorButtons(on);
}

void TBoardViewController::setProjectorDragKind(TDragKind kind)
{
    m_camera.setProjectorDragKind(kind);
}

void TBoardViewController::setFirstResizeFit(TFitSource fit)
{
    m_fit = std::move(fit);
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
    const TCameraNode *camera = m_camera.activeCamera();
    if (!camera || !m_view)
        return std::nullopt;
    const TRay ray = rayFromPixel(*camera, m_view->size(), viewPoint);
    return placer().BoardPoint(ray.origin, ray.direction, forMove);
}

TSceneNode *TBoardViewController::placedObjectAt(const QPointF &viewPoint) const
{
    const TCameraNode *camera = m_camera.activeCamera();
    if (!camera || !m_view)
        return nullptr;
    const std::optional<TPickHit> hit = pickAt(m_scene.root(), *camera, m_view->size(), viewPoint);
    return hit ? placer().PlacedObjectOf(hit->node) : nullptr;
}

bool TBoardViewController::canDrop(const QMimeData *data) const
{
    return LibraryDrag::libID(data).has_value() && mat() != nullptr;
}

// ---------------------------------------------------------------- commands

void TBoardViewController::applyView()
{
    m_camera.applyView();
    if (!m_view)
        return;
    m_view->setCamera(m_camera.activeCamera());
    m_view->setBackgroundColor(m_camera.background());
    m_view->update();
    emit viewApplied();
}

void TBoardViewController::chooseView(TViewKind view)
{
    m_camera.chooseView(view);
    applyView();
}

void TBoardViewController::setNotReady()
{
    m_camera.setNotReady();
    if (m_view)
        m_view->update();
}

void TBoardViewController::cancelMouseDrag()
{
    guarded([this]() {
        if (m_camera.mouseMode() == TMouseMode::ObjectDrag)
            placer().EndMove(std::nullopt);
        m_camera.mouseRelease();
    });
}

bool TBoardViewController::dropLibraryObject(qint32 libID, const QPointF &viewPoint)
{
    bool placed = false;
    guarded([&]() {
        const TKVLibObject *entry = FindLibObject(m_scene.library(), libID);
        if (!entry || !mat())
            return;
        // A ray that misses the board's plane drops at the board's centre.
        const QVector3D point = boardPointAt(viewPoint, false).value_or(QVector3D());
        placed = placer().PlaceFromLibrary(*entry, point) != nullptr;
        m_view->setFocus();
    });
    return placed;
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
    placer().ClearSelection();
}

// ---------------------------------------------------------------- events

template<class Work>
void TBoardViewController::guarded(Work &&work)
{
    try {
        work();
    } catch (const std::exception &e) {
        emit errorOccurred(QString::fromUtf8(e.what()));
    } catch (...) {
        emit errorOccurred(tr("An unexpected error occurred."));
    }
}

bool TBoardViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_view)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        guarded([&]() { mousePress(static_cast<QMouseEvent *>(event)); });
        return true;
    case QEvent::MouseMove:
        guarded([&]() { mouseMove(static_cast<QMouseEvent *>(event)); });
        return true;
    case QEvent::MouseButtonRelease:
        guarded([&]() { mouseRelease(static_cast<QMouseEvent *>(event)); });
        return true;
    case QEvent::Wheel: {
        bool handled = false;
        guarded([&]() { handled = wheel(static_cast<QWheelEvent *>(event)); });
        return handled;
    }
    case QEvent::ShortcutOverride: {
        // Delete and '.' belong to the view while it has the keyboard, even
        // when a window action uses the same key.
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Period) {
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        bool handled = false;
        guarded([&]() { handled = key(static_cast<QKeyEvent *>(event)); });
        return handled;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove:
        dragEnterOrMove(static_cast<QDropEvent *>(event));
        return true;
    case QEvent::Drop:
        drop(static_cast<QDropEvent *>(event));
        return true;
    case QEvent::Resize:
        guarded([&]() { resized(); });
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void TBoardViewController::mousePress(QMouseEvent *event)
{
    m_view->setFocus(Qt::MouseFocusReason);
    if (!m_camera.ready())
        return;
    const QPointF p = event->position();
    if (event->button() == Qt::LeftButton && m_camera.view() != TViewKind::RobotEye) {
        if (TSceneNode *object = placedObjectAt(p)) {
            const std::optional<QVector3D> bp = boardPointAt(p, false);
            if (bp && placer().BeginMove(object, *bp)) {
                m_camera.beginObjectDrag(p);
                return;
            }
        }
    }
    m_camera.mousePress(p, event->button());
}

void TBoardViewController::mouseMove(QMouseEvent *event)
{
    const QPointF p = event->position();
    switch (m_camera.mouseMode()) {
    case TMouseMode::ObjectDrag:
        if (const std::optional<QVector3D> bp = boardPointAt(p, true))
            placer().MoveTo(*bp);
        break;
    case TMouseMode::CameraDrag:
        if (m_camera.mouseMove(p))
            emit cameraMoved();
        break;
    case TMouseMode::Idle:
        m_view->setCursor(placedObjectAt(p) ? Qt::PointingHandCursor : Qt::ArrowCursor);
        break;
    case TMouseMode::NotReady:
        break;
    }
}

void TBoardViewController::mouseRelease(QMouseEvent *event)
{
    if (!m_camera.ready())
        return;
    if (m_camera.mouseMode() == TMouseMode::ObjectDrag)
        placer().EndMove(boardPointAt(event->position(), true));
    m_camera.mouseRelease();
}

bool TBoardViewController::wheel(QWheelEvent *event)
{
    if (!m_camera.wheel(event->angleDelta().y()))
        return false;
    event->accept();
    emit cameraMoved();
    return true;
}

bool TBoardViewController::key(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Delete && event->key() != Qt::Key_Period)
        return false;
    deleteSelected();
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
    const std::optional<qint32> id = LibraryDrag::libID(event->mimeData());
    if (!id || !mat()) {
        event->ignore();
        return;
    }
    dropLibraryObject(*id, event->position());
    event->acceptProposedAction();
}

void TBoardViewController::resized()
{
    if (!m_fit || !m_camera.firstResizePending() || m_view->width() <= 0)
        return;
    const std::optional<QVector3D> fitted = m_fit(m_view->size());
    if (!fitted)
        return;
    m_camera.setHeldView({*fitted, m_camera.heldView().base});
    if (m_camera.view() == TViewKind::Perspective)
        m_camera.showHeldView();
    m_camera.firstResizeDone();
}
