#pragma once

#include "objectlibrary.h"
#include "placingrules.h"

#include <functional>

class TKVMat;
class TLinesNode;
class TRobotCollision;

// What the last change of the records was, so an editor can name it ("Move stone wall").
enum class TObjectEdit { Place, Move, Rotate, Flip, Delete };

// The placing rules for objects on the board, without any widget: the 3D
// views turn mouse and button events into board points and calls of these.
// Both programs use it; the editor with the tunnel probe for every number
// from 3100 up (a TRobotCollision setting).
class TObjectPlacer
{
public:
    // `extraDC` holds the placed objects; `pickbox` is the selection box (made
    // and styled here); `collision` tests objects against the robot.
    TObjectPlacer(TSceneNode &extraDC, TLinesNode &pickbox, TRobotCollision &collision);

    void SetMat(TKVMat *mat) { m_mat = mat; }
    TKVMat *mat() const { return m_mat; }
    void SetSnap(bool on) { m_snap = on; }
    bool snap() const { return m_snap; }
    // Called whenever the records change, so the window can mark its document modified.
    void SetOnModified(std::function<void()> onModified) { m_onModified = std::move(onModified); }
    // Called when the selection appears or goes (rotate, flip and delete follow it).
    void SetOnSelectionChanged(std::function<void(bool)> onChanged) { m_onSelection = std::move(onChanged); }

    TBoardLimits limits() const { return BoardLimitsFor(m_mat); }
    // The board point of a pixel ray (nothing when it misses the board's plane),
    // clamped; `forMove` raises the plane to the selected object's height.
    std::optional<QVector3D> BoardPoint(const QVector3D &rayOrigin, const QVector3D &rayDirection,
                                        bool forMove = false) const;

    // Drops a library entry at a board point (already clamped): snaps it when
    // snapping is on, puts it beside the robot when it would touch it, selects
    // it and adds its record to the mat's current objects. Nothing is placed
    // (nullptr) without a mat.
    TProxyNode *PlaceFromLibrary(const TKVLibObject &entry, const QVector3D &boardPoint);

    // The placed object a picked node belongs to (a child of the object group
    // with a tag above 1), or nullptr.
    TSceneNode *PlacedObjectOf(TSceneNode *picked) const;
    // Selects a placed object and starts dragging it from `boardPoint`.
    bool BeginMove(TSceneNode *object, const QVector3D &boardPoint);
    // Moves the dragged object by the step from the previous board point.
    void MoveTo(const QVector3D &boardPoint);
    // Ends the drag: the last step, snapping, and back to where it was picked
    // up when it now touches the robot. The record follows.
    void EndMove(const std::optional<QVector3D> &boardPoint);
    // Ends the drag with the object back where it was picked up (the robot ran
    // into something meanwhile); its record never left that place.
    void CancelMove();
    bool dragging() const { return m_dragging; }

    // The keyboard's Tab in the view: selects the placed object after (step 1)
    // or before (step -1) the selected one, in the order they were placed;
    // from no selection the first (or last). Past either end the selection
    // goes and nullptr comes back, so the focus can leave the view.
    TSceneNode *SelectNeighbour(int step);
    // The keyboard's arrows: moves the selected object by `offset` on the
    // board as a drag from where it stands to there does (clamped, snapped,
    // back when it would touch the robot, the record and a Move reported).
    // False with nothing selected.
    bool MoveSelectedBy(const QVector3D &offset);

    // Rotate button: +45 degrees with the left button, -45 with the right.
    void RotateSelected(bool left);
    // Flip button: tip over or stand up again.
    void FlipSelected(bool left);
    // Removes the selected object and its record; false when nothing is selected.
    bool DeleteSelected();

    // The kind and library number of the last change of the records, as
    // they are when the modified callback runs.
    TObjectEdit lastEdit() const { return m_lastEdit; }
    qint32 lastEditedLibID() const { return m_lastEditedLibID; }

    TSceneNode *selected() const { return m_selected; }
    void Select(TSceneNode *object);
    void ClearSelection();
    // After the object group was rebuilt: forget the selection without touching nodes.
    void Reset();

private:
    void PlaceSelectionBox();
    void UpdateRecord(TSceneNode &object);
    void modified(TObjectEdit edit, qint32 libID);

    TSceneNode &m_extraDC;
    TLinesNode &m_pickbox;
    TRobotCollision &m_collision;
    TKVMat *m_mat = nullptr;
    bool m_snap = true;
    std::function<void()> m_onModified;
    std::function<void(bool)> m_onSelection;
    TSceneNode *m_selected = nullptr;
    bool m_dragging = false;
    TObjectEdit m_lastEdit = TObjectEdit::Place;
    qint32 m_lastEditedLibID = 0;
    QVector3D m_anchor;
    QVector3D m_pickedUpAt;
};
