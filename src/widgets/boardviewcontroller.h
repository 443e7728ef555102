#pragma once

#include "boardinteraction.h"
#include "boardtouch.h"
#include "robotcollision.h"

#include <QElapsedTimer>
#include <QHash>
#include <QTimer>

#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QSize>
#include <QVector3D>

#include <optional>

class QDropEvent;
class QMimeData;
class QMouseEvent;
class QTouchEvent;
class QWheelEvent;
class TGLView;
class TKivoScene;
class TKVMat;
class TObjectPlacer;
class TSceneNode;

// What the user does with the mouse, the wheel and the keys over the 3D view
// of the board, in both programs: turning and panning the camera, zooming
// with the wheel, picking up, dragging, dropping, rotating, flipping and
// deleting placed objects, and the hand cursor over them. It watches the view
// through an event filter (the view itself stays a drawing widget) and hands
// each event to TBoardInteraction, which holds the rules without a widget.
//
// What differs between the programs is set here, never copied: the fitted
// first 3D view (setFirstResizeFit), the projector buttons, the snapping
// toggle, the tunnel probe range and the mat that records the objects.
// Fingers drive the same rules (TBoardTouch): one finger as the left button,
// two fingers pinch, pan and twist, and a finger held still asks the view for
// its context menu (a QContextMenuEvent of reason Other) when it lifts.
// Errors thrown by scene code while an event is handled are caught and
// reported through errorOccurred(); they never leave an event handler.
class TBoardViewController : public QObject
{
    Q_OBJECT
public:
    // `scene` must outlive the controller, and the view must live while the
    // controller is used (a child of the same window may go first). The view
    // gets its scene, camera, mouse tracking and drops from here.
    TBoardViewController(TGLView *view, TKivoScene &scene, QObject *parent = nullptr);
    ~TBoardViewController() override;

    TGLView *view() const { return m_view.data(); }
    TKivoScene &scene() const { return m_interaction.scene(); }
    // The views, zoom and background; set its top-view source and read its held view here.
    TCameraController &camera() { return m_interaction.camera(); }
    const TCameraController &camera() const { return m_interaction.camera(); }
    // The rules behind the events, without the widget.
    TBoardInteraction &interaction() { return m_interaction; }
    TObjectPlacer &placer() const;

    // ---- options

    // The mat whose current objects the placed objects record (the current
    // activity's list, else the mat's own). Without one nothing is dropped.
    void setMat(TKVMat *mat);
    TKVMat *mat() const;
    // Snapping of dropped and moved objects to half squares (on at start).
    void setSnap(bool on);
    bool snap() const;
    // Which library numbers are tested as tunnels when an object meets the robot.
    void setTunnelRange(TTunnelRange range);
    // With projector buttons a left drag rotates or pans as the status bar's
    // buttons say (setProjectorDragKind) and the right button does nothing.
    void setProjectorButtons(bool on);
    void setProjectorDragKind(TDragKind kind);
    // The fitted 3D camera position for a view of the given size, asked for
    // once at the first resize with a width; nothing means "ask again at the
    // next resize". Without it (the editor: stored cameras only) the camera
    // is never fitted.
    void setFirstResizeFit(TBoardInteraction::TFitSource fit);

    // ---- state

    bool ready() const { return m_interaction.camera().ready(); }
    // The user is dragging a placed object with the mouse.
    bool draggingObject() const { return m_interaction.draggingObject(); }
    bool hasSelection() const;
    TSceneNode *selectedObject() const;

    // The board point under a pixel of the view: on the board's plane, or at
    // the selected object's height `forMove`; clamped to the board's limits.
    std::optional<QVector3D> boardPointAt(const QPointF &viewPoint, bool forMove = false) const;
    // The placed object under a pixel of the view, or nullptr.
    TSceneNode *placedObjectAt(const QPointF &viewPoint) const;

    // Whether the view takes a drag with this data: a library entry, onto a mat.
    bool canDrop(const QMimeData *data) const;

public slots:
    // Makes the scene show the camera controller's current view and the view draw it.
    void applyView();
    void chooseView(TViewKind view);
    // After a mat was laid out: the camera and base as the scene shows them
    // become the held 3D view, the one the 3D view button comes back to.
    void holdShownView();
    // A new mat, a file opened: mouse input waits for the next frame.
    void setNotReady();
    // Ends any camera or object drag at once (a drag from the object list
    // began); a dragged object stays where it is, as after a release.
    void cancelMouseDrag();

    // For the run's collision check: while the user drags an object, a hit
    // puts that object back where it was picked up and ends the drag; the run
    // goes on. Returns whether an object was being dragged.
    bool returnDraggedObject();

    // Places a library entry at a pixel of the view, selects it and gives the
    // view the keyboard. Returns whether an object was placed.
    bool dropLibraryObject(qint32 libID, const QPointF &viewPoint);
    // Tab and Shift+Tab in the view (step 1 or -1); see TObjectPlacer::SelectNeighbour.
    bool selectNeighbour(int step);
    // An arrow key in the view: the selected object one square across
    // (`cols`) and up the mat (`rows`), as a drag there would move it.
    bool moveSelectedBy(int cols, int rows);
    // The rotate and flip buttons: `left` for a left press, false for a right one.
    void rotateSelected(bool left = true);
    void flipSelected(bool left = true);
    // Returns whether an object was deleted.
    bool deleteSelected();
    void clearSelection();

signals:
    // The selection appeared or went: delete, rotate and flip follow it.
    void selectionChanged(bool selected);
    // Another object (or none) is selected now, also from one to the next.
    void selectedObjectChanged();
    // A placed object or its record changed (dropped, moved, turned, deleted).
    void modified();
    // The camera or the board's base moved by mouse or wheel.
    void cameraMoved();
    // The view now shows another camera or background (applyView).
    void viewApplied();
    // A finger was held still long enough on the view: its menu comes when it lifts.
    void longPressed(const QPoint &viewPoint);
    // Scene code threw while an event was handled; the window shows the message.
    void errorOccurred(const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void mousePress(QMouseEvent *event);
    void mouseMove(QMouseEvent *event);
    bool wheel(QWheelEvent *event);
    void touch(QTouchEvent *event);
    void longPressDue();
    void dragEnterOrMove(QDropEvent *event);
    void drop(QDropEvent *event);
    template<class Work>
    void guarded(Work &&work);

    QPointer<TGLView> m_view;
    // The same view as a plain object, for checks that can run while it is
    // being destroyed (when it is a TGLView no longer).
    QPointer<QObject> m_viewObject;
    TBoardInteraction m_interaction;
    TBoardTouch m_touch{m_interaction};
    QHash<int, QPointF> m_fingers; // the last point of each finger on the view
    QElapsedTimer m_clock;
    QTimer m_longPress;
    std::optional<QPointF> m_menuAt; // a long press waiting for its finger to lift
};
