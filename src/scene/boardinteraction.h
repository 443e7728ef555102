#pragma once

#include "cameracontroller.h"

#include <QPointF>
#include <QSize>
#include <QVector3D>

#include <functional>
#include <optional>

class TKivoScene;
class TObjectPlacer;
class TSceneNode;

// The rules of the board's 3D view without any widget or event, shared by
// both programs: what a press, a move, a release, the wheel, a drop from the
// object list and the view's first resize do to the camera and the placed
// objects. Points are pixels of a view of viewSize() from its top-left
// corner, as mouse events give them. The view's controller turns events into
// these calls; tests call them directly.
class TBoardInteraction
{
public:
    // The scene must outlive the interaction. Takes over the camera parts and
    // the camera's clear-selection hook.
    explicit TBoardInteraction(TKivoScene &scene);

    TKivoScene &scene() const { return m_scene; }
    TObjectPlacer &placer() const;
    TCameraController &camera() { return m_camera; }
    const TCameraController &camera() const { return m_camera; }

    void setViewSize(const QSize &size) { m_viewSize = size; }
    QSize viewSize() const { return m_viewSize; }

    // The board point under a pixel: on the board's plane, or at the selected
    // object's height `forMove`; clamped to the board's limits.
    std::optional<QVector3D> boardPointAt(const QPointF &pixel, bool forMove = false) const;
    // The placed object under a pixel, or nullptr.
    TSceneNode *placedObjectAt(const QPointF &pixel) const;

    // A button went down: a left press on a placed object picks it up (not in
    // the robot's-eye view); any other press clears the selection and hands
    // the mouse to the camera. Ignored while not ready.
    void press(const QPointF &pixel, Qt::MouseButton button);
    enum class TMoveResult { Nothing, CameraMoved, ObjectMoved, Hover };
    // The mouse moved: drags the object or the camera. Hover means no drag is
    // running; overPlacedObject then says whether the hand should show.
    TMoveResult move(const QPointF &pixel, bool *overPlacedObject = nullptr);
    // The button came up: a dragged object is put down (snapped, and back where
    // it was picked up when it now touches the robot).
    void release(const QPointF &pixel);
    // Ends any drag at once; a dragged object stays where it is, put down as on release.
    void cancelDrag();
    // The robot ran into something while an object was being dragged: the
    // object goes back to where it was picked up and the drag ends. Returns
    // whether an object was being dragged.
    bool returnDraggedObject();
    bool draggingObject() const { return m_camera.mouseMode() == TMouseMode::ObjectDrag; }
    // Returns true when the wheel zoomed.
    bool wheel(int angleDelta);

    // Places the library entry `libID` at a pixel (the board's centre when the
    // ray misses the board); the new object is selected. Returns whether an
    // object was placed: not without a mat or for an unknown entry.
    bool drop(qint32 libID, const QPointF &pixel);

    // The fitted first 3D camera position for a view size; see resized().
    using TFitSource = std::function<std::optional<QVector3D>(const QSize &)>;
    void setFirstResizeFit(TFitSource fit) { m_fit = std::move(fit); }
    // The view was resized to viewSize(): the first time with a width the
    // fit source gives a camera, it becomes the held 3D view (shown when the
    // 3D view is), and so again at each later size for as long as the 3D view
    // shows that fitted camera untouched (a window maximised just after it
    // was shown would otherwise keep a view fitted to its first, smaller
    // size). Without a fit source cameras stay as stored.
    void resized();

    // After a mat was laid out: the camera and base as shown become the held 3D view.
    void holdShownView();

private:
    TKivoScene &m_scene;
    TCameraController m_camera;
    QSize m_viewSize;
    TFitSource m_fit;
    std::optional<TCameraPlacement> m_lastFit;
};
