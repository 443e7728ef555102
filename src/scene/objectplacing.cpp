/*
 * Edits the placed objects under one scene node and writes each finished change into the mat's
 * records. A drag runs from BeginMove through MoveTo to EndMove or CancelMove; until EndMove only
 * the node moves, and the record still holds the old place. The edits share one selection, a plain
 * pointer into the object group, so it has to be cleared before its node goes away. Place, move,
 * rotate, flip and delete each finish in modified(), after node and record agree, so the callback
 * sees the new state.
 */
#include "objectplacing.h"

#include "glplaceholders.h"
#include "kvmat.h"
#include "kvsceneobject.h"
#include "robotcollision.h"

#include <algorithm>
#include <numbers>
#include <vector>

TObjectPlacer::TObjectPlacer(TSceneNode &extraDC, TLinesNode &pickbox, TRobotCollision &collision)
    : m_extraDC(extraDC)
    , m_pickbox(pickbox)
    , m_collision(collision)
{
    m_pickbox.setName(QStringLiteral("Pickbox"));
    m_pickbox.setColor(QVector4D(1.0f, 0.0f, 0.0f, 1.0f));
    m_pickbox.setLineWidth(2.0f);
    m_pickbox.setAntialiased(true);
    // A click has to reach the object inside the box, not the box lines around it.
    m_pickbox.setPickable(false);
    m_pickbox.setScale(1.01f);
    m_pickbox.setPoints(std::vector<QVector3D>(16, QVector3D()), TLinesNode::Mode::Strip);
    m_pickbox.setVisible(false);
}

std::optional<QVector3D> TObjectPlacer::BoardPoint(const QVector3D &rayOrigin,
                                                   const QVector3D &rayDirection,
                                                   bool forMove) const
{
    // Dragging on a plane at the object's own height keeps it under the pointer: with the object
    // at y 0.4 the ray is met 0.4 higher than for a drop.
    const float extra = forMove && m_selected ? m_selected->position().y() : 0.0f;
    return BoardPointFromRay(rayOrigin, rayDirection, m_extraDC.absolutePosition(), limits(), extra);
}

TProxyNode *TObjectPlacer::PlaceFromLibrary(const TKVLibObject &entry, const QVector3D &boardPoint)
{
    if (!m_mat || !entry.Master)
        return nullptr;
    QVector3D point = boardPoint;
    if (m_snap)
        point = SnapToGrid(point);
    // The proxy needs a record to be built from, but the final position is known only after the
    // robot test. A local draft serves until then; its link is cut at once, because the draft dies
    // when this method returns.
    TKVSceneObject draft(entry.LibID, entry.NoCollision, toVector4f(point));
    TProxyNode *placed = static_cast<TProxyNode *>(m_extraDC.addChild(MakePlacedObject(entry, draft)));
    placed->setRecord(nullptr);
    // A no-collision value above 0 exempts the object from the robot test.
    if (placed->tagFloat() <= 0.0f && m_collision.RobotHitsObject(*placed)) {
        if (const TSceneNode *robot = m_collision.RobotNode())
            placed->setPosition(BesideRobot(robot->position()));
    }
    // Added last, so the record starts with the position the object really got, after snapping and
    // any shift beside the robot.
    TKVSceneObject *record = m_mat->AddObject(entry.LibID, entry.NoCollision,
                                              toVector4f(placed->position()));
    placed->setRecord(record);
    Select(placed);
    modified(TObjectEdit::Place, entry.LibID);
    return placed;
}

// Climbs from the picked node, often a part deep inside an object, to the ancestor directly under
// the group. Null, a node outside the group and the group itself all give nullptr.
TSceneNode *TObjectPlacer::PlacedObjectOf(TSceneNode *picked) const
{
    for (TSceneNode *n = picked; n; n = n->parent()) {
        if (n->parent() == &m_extraDC)
            return n->tag() > 1 ? n : nullptr;
    }
    return nullptr;
}

void TObjectPlacer::Select(TSceneNode *object)
{
    m_selected = object;
    // Selecting ends any drag without moving the object back, which is why BeginMove sets the flag
    // only after calling Select.
    m_dragging = false;
    if (object)
        PlaceSelectionBox();
    m_pickbox.setVisible(object != nullptr);
    if (m_onSelection)
        m_onSelection(object != nullptr);
}

// Touches only the box and the members here, never the selected node, so it also works when that
// node is already gone.
void TObjectPlacer::ClearSelection()
{
    m_selected = nullptr;
    m_dragging = false;
    m_pickbox.setVisible(false);
    m_pickbox.setOrientation(QVector3D(0, 0, 1), QVector3D(0, 1, 0));
    if (m_onSelection)
        m_onSelection(false);
}

void TObjectPlacer::Reset()
{
    ClearSelection();
}

bool TObjectPlacer::BeginMove(TSceneNode *object, const QVector3D &boardPoint)
{
    TSceneNode *placed = PlacedObjectOf(object);
    if (!placed)
        return false;
    Select(placed);
    m_dragging = true;
    m_anchor = boardPoint;
    m_pickedUpAt = placed->position();
    return true;
}

void TObjectPlacer::MoveTo(const QVector3D &boardPoint)
{
    if (!m_dragging || !m_selected)
        return;
    // Moves by the difference between board points, so the object doesn't jump to the pointer when
    // grabbed off centre. Height is left out: a step from (1, 0, 1) to (1.5, 0.2, 1) shifts x by
    // 0.5 and keeps y.
    const QVector3D step = boardPoint - m_anchor;
    m_selected->setPosition(m_selected->position() + QVector3D(step.x(), 0.0f, step.z()));
    m_anchor = boardPoint;
    PlaceSelectionBox();
}

void TObjectPlacer::EndMove(const std::optional<QVector3D> &boardPoint)
{
    if (!m_dragging || !m_selected) {
        m_dragging = false;
        return;
    }
    // Must come before the flag is cleared, since MoveTo ignores calls outside a drag. Without a
    // point the object ends where the last step left it.
    if (boardPoint)
        MoveTo(*boardPoint);
    m_dragging = false;
    if (m_snap)
        m_selected->setPosition(SnapToGrid(m_selected->position()));
    // Tested after snapping, because the snap itself can push the object against the robot.
    if (m_selected->tagFloat() <= 0.0f && m_collision.RobotHitsObject(*m_selected))
        m_selected->setPosition(m_pickedUpAt);
    PlaceSelectionBox();
    // Put down where it was picked up, nothing changed: the work stays saved.
    if (m_selected->position() == m_pickedUpAt)
        return;
    UpdateRecord(*m_selected);
    modified(TObjectEdit::Move, m_selected->tag());
}

void TObjectPlacer::CancelMove()
{
    if (m_dragging && m_selected) {
        m_selected->setPosition(m_pickedUpAt);
        PlaceSelectionBox();
    }
    m_dragging = false;
}

TSceneNode *TObjectPlacer::SelectNeighbour(int step)
{
    std::vector<TSceneNode *> placed;
    for (int i = 0; i < m_extraDC.childCount(); ++i) {
        TSceneNode *n = m_extraDC.child(i);
        if (n && n->tag() > 1)
            placed.push_back(n);
    }
    const auto at = std::find(placed.begin(), placed.end(), m_selected);
    const int count = int(placed.size());
    // With three objects and the last selected, step 1 gives index 3, which is past the end. An
    // empty list gives 0 or -1, and both fail the range check below.
    int index = at == placed.end() ? (step > 0 ? 0 : count - 1) : int(at - placed.begin()) + step;
    if (index < 0 || index >= count) {
        ClearSelection();
        return nullptr;
    }
    Select(placed[size_t(index)]);
    return m_selected;
}

bool TObjectPlacer::MoveSelectedBy(const QVector3D &offset)
{
    if (!m_selected)
        return false;
    const QVector3D from = m_selected->position();
    if (!BeginMove(m_selected, from))
        return false;
    // The anchor is the object's own position, so the step equals the offset after clamping. The
    // result is true even if the object ends up back where it stood.
    EndMove(ClampToBoard(from + offset, limits()));
    return true;
}

void TObjectPlacer::RotateSelected(bool left)
{
    if (!m_selected)
        return;
    // An eighth of a turn in radians, about 0.785.
    const float angle = (left ? 1.0f : -1.0f) * std::numbers::pi_v<float> / 4.0f;
    const TPlacement p = RotatePlacement({m_selected->position(), m_selected->up(), m_selected->direction()}, angle);
    m_selected->setOrientation(p.Direction, p.Up);
    PlaceSelectionBox();
    UpdateRecord(*m_selected);
    modified(TObjectEdit::Rotate, m_selected->tag());
}

void TObjectPlacer::FlipSelected(bool left)
{
    if (!m_selected)
        return;
    // The extents are in the object's own unscaled frame: a half depth of 0.5 at scale 0.4 is 0.2
    // on the board.
    const float halfDepth = ObjectHalfExtents(*m_selected).z() * m_selected->scale().z();
    const TPlacement p = FlipPlacement({m_selected->position(), m_selected->up(), m_selected->direction()},
                                       left, halfDepth);
    m_selected->setOrientation(p.Direction, p.Up);
    m_selected->setPosition(p.Position);
    PlaceSelectionBox();
    UpdateRecord(*m_selected);
    modified(TObjectEdit::Flip, m_selected->tag());
}

bool TObjectPlacer::DeleteSelected()
{
    if (!m_selected || m_selected->parent() != &m_extraDC)
        return false;
    TSceneNode *object = m_selected;
    // The selection goes first, so neither the box nor m_selected refers to the node once it is
    // removed.
    ClearSelection();
    if (m_mat && object->record())
        m_mat->RemoveObject(object->record());
    // Read while the node is still in the group; the report below needs the number after the
    // removal.
    const qint32 libID = object->tag();
    m_extraDC.removeChild(object);
    modified(TObjectEdit::Delete, libID);
    return true;
}

void TObjectPlacer::PlaceSelectionBox()
{
    if (!m_selected)
        return;
    // The corners stay unscaled and the box node takes over the object's scale, made 1% larger so
    // the lines stand just outside the faces.
    const QVector3D half = ObjectHalfExtents(*m_selected);
    const auto points = SelectionBoxPoints(-half, half);
    m_pickbox.setPoints(std::vector<QVector3D>(points.begin(), points.end()), TLinesNode::Mode::Strip);
    m_pickbox.setOrientation(m_selected->direction(), m_selected->up());
    m_pickbox.setPosition(m_selected->position());
    m_pickbox.setScale(m_selected->scale() * 1.01f);
}

void TObjectPlacer::UpdateRecord(TSceneNode &object)
{
    if (m_mat && object.record())
        m_mat->UpdateObjectFromScene(object.record(), toVector4f(object.position()),
                                     toVector4f(object.up()), toVector4f(object.direction()));
}

void TObjectPlacer::modified(TObjectEdit edit, qint32 libID)
{
    // Stored before the callback, which may ask for them.
    m_lastEdit = edit;
    m_lastEditedLibID = libID;
    if (m_onModified)
        m_onModified();
}
