/*
 * Turns pointer input on the 3D view into moves of a placed object or of the camera. Which kind of
 * drag is running is kept in the camera controller's mouseMode(): press sets it through
 * beginObjectDrag or mousePress, move branches on it, and release, cancelDrag and
 * returnDraggedObject end it through mouseRelease. Pixels become rays through the active camera,
 * so setViewSize must have been called before a pixel can hit anything.
 */
#include "boardinteraction.h"

#include "kivoscene.h"
#include "objectplacing.h"
#include "picking.h"

TBoardInteraction::TBoardInteraction(TKivoScene &scene)
    : m_scene(scene)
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
    // The hook captures this object and looks the placer up at each call; the camera controller
    // runs it on view changes and on camera presses.
    m_camera.setClearSelection([this]() { placer().ClearSelection(); });
}

TObjectPlacer &TBoardInteraction::placer() const
{
    return m_scene.placer();
}

std::optional<QVector3D> TBoardInteraction::boardPointAt(const QPointF &pixel, bool forMove) const
{
    const TCameraNode *camera = m_camera.activeCamera();
    if (!camera || m_viewSize.isEmpty())
        return std::nullopt;
    const TRay ray = rayFromPixel(*camera, m_viewSize, pixel);
    return placer().BoardPoint(ray.origin, ray.direction, forMove);
}

TSceneNode *TBoardInteraction::placedObjectAt(const QPointF &pixel) const
{
    const TCameraNode *camera = m_camera.activeCamera();
    if (!camera || m_viewSize.isEmpty())
        return nullptr;
    const std::optional<TPickHit> hit = pickAt(m_scene.root(), *camera, m_viewSize, pixel);
    return hit ? placer().PlacedObjectOf(hit->node) : nullptr;
}

void TBoardInteraction::press(const QPointF &pixel, Qt::MouseButton button)
{
    if (!m_camera.ready())
        return;
    if (button == Qt::LeftButton && m_camera.view() != TViewKind::RobotEye) {
        if (TSceneNode *object = placedObjectAt(pixel)) {
            // The grab point is taken on the board's plane, not at an object's height, because no
            // move has begun yet. If there is no point or BeginMove refuses, the press falls
            // through to the camera like one on empty board.
            const std::optional<QVector3D> point = boardPointAt(pixel, false);
            if (point && placer().BeginMove(object, *point)) {
                m_camera.beginObjectDrag(pixel);
                return;
            }
        }
    }
    m_camera.mousePress(pixel, button);
}

TBoardInteraction::TMoveResult TBoardInteraction::move(const QPointF &pixel, bool *overPlacedObject)
{
    switch (m_camera.mouseMode()) {
    case TMouseMode::ObjectDrag:
        if (const std::optional<QVector3D> point = boardPointAt(pixel, true)) {
            placer().MoveTo(*point);
            return TMoveResult::ObjectMoved;
        }
        return TMoveResult::Nothing;
    case TMouseMode::CameraDrag:
        return m_camera.mouseMove(pixel) ? TMoveResult::CameraMoved : TMoveResult::Nothing;
    case TMouseMode::Idle:
        if (overPlacedObject)
            *overPlacedObject = placedObjectAt(pixel) != nullptr;
        return TMoveResult::Hover;
    case TMouseMode::NotReady:
        break;
    }
    return TMoveResult::Nothing;
}

void TBoardInteraction::release(const QPointF &pixel)
{
    if (!m_camera.ready())
        return;
    // EndMove must come before mouseRelease, which sets the mode to Idle and so loses the
    // knowledge that an object was being dragged. The point may be empty when the ray gives none,
    // and EndMove is told so.
    if (m_camera.mouseMode() == TMouseMode::ObjectDrag)
        placer().EndMove(boardPointAt(pixel, true));
    m_camera.mouseRelease();
}

void TBoardInteraction::cancelDrag()
{
    if (m_camera.mouseMode() == TMouseMode::ObjectDrag)
        placer().EndMove(std::nullopt);
    m_camera.mouseRelease();
}

bool TBoardInteraction::returnDraggedObject()
{
    if (!draggingObject())
        return false;
    placer().CancelMove();
    m_camera.mouseRelease();
    return true;
}

bool TBoardInteraction::wheel(int angleDelta)
{
    return m_camera.wheel(angleDelta);
}

bool TBoardInteraction::drop(qint32 libID, const QPointF &pixel)
{
    const TKVLibObject *entry = FindLibObject(m_scene.library(), libID);
    if (!entry || !placer().mat())
        return false;
    // A ray that misses the board's plane drops at the board's centre.
    const QVector3D point = boardPointAt(pixel, false).value_or(QVector3D());
    return placer().PlaceFromLibrary(*entry, point) != nullptr;
}

void TBoardInteraction::resized()
{
    if (!m_fit || m_viewSize.width() <= 0)
        return;
    // A later size refits only while the 3D view is chosen and both the held view and the nodes'
    // actual positions still equal the last fit. One orbit, pan or zoom changes them, so the
    // user's own view is then kept.
    const TCameraPlacement shown{m_scene.glCamera()->position(), m_scene.sceneBase()->position()};
    const bool fittedAndUntouched = m_lastFit && m_camera.view() == TViewKind::Perspective
                                    && m_camera.heldView() == *m_lastFit && shown == *m_lastFit;
    if (!m_camera.firstResizePending() && !fittedAndUntouched)
        return;
    const std::optional<QVector3D> fitted = m_fit(m_viewSize);
    // Without a fitted position the first resize stays pending, so the next size tries again.
    if (!fitted)
        return;
    // Only the camera position is fitted; the base keeps its held place. In another view the
    // result is just stored, and shows once the 3D view is chosen.
    m_camera.setHeldView({*fitted, m_camera.heldView().base});
    if (m_camera.view() == TViewKind::Perspective)
        m_camera.showHeldView();
    m_lastFit = m_camera.heldView();
    m_camera.firstResizeDone();
}

void TBoardInteraction::holdShownView()
{
    m_camera.setHeldView({m_scene.glCamera()->position(), m_scene.sceneBase()->position()});
}
