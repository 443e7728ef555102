#pragma once

#include "camera.h"
#include "light.h"

#include <QColor>
#include <QPointF>

#include <functional>
#include <optional>

enum class TViewKind { Perspective, Top, RobotEye };
enum class TMouseMode { NotReady, Idle, CameraDrag, ObjectDrag };
enum class TDragKind { None, Rotate, Pan };

// Where the main camera and the scene's base node stand for one view.
struct TCameraPlacement
{
    QVector3D camera;
    QVector3D base;
    friend bool operator==(const TCameraPlacement &, const TCameraPlacement &) = default;
};

// The view logic of the 3D window without any widget: which of the three
// views is shown, the held 3D view, the background colour, zooming, the
// wheel, and turning and panning the camera with the mouse. The window feeds
// it events and reads back the camera to draw with, the background and
// whether the zoom buttons are enabled.
class TCameraController
{
public:
    // The scene parts the views switch between. Any may be nullptr.
    struct Parts
    {
        TCameraNode *camera = nullptr;      // main camera, looks at its target
        TSceneNode *sceneBase = nullptr;    // moving it pans the picture
        TCameraNode *robotCamera = nullptr; // rides on the robot
        TLightNode *mainLight = nullptr;    // shines in the robot's-eye view only
        TSceneNode *skyDome = nullptr;      // shown in the robot's-eye view only
        TSceneNode *ground = nullptr;       // shown in the robot's-eye view only
        TSceneNode *selectionBox = nullptr; // hidden whenever the view is applied
    };

    static constexpr float ZoomStep = 1.05f;
    static const QColor BlackBackground; // (0, 0, 0)
    static const QColor BlueBackground;  // (0, 61, 132)
    static const QColor RobotEyeBackground; // white

    TCameraController() = default;

    void setParts(const Parts &parts) { m_parts = parts; }
    const Parts &parts() const { return m_parts; }
    // The fitted top view of the current mat, or nothing without one.
    void setTopViewSource(std::function<std::optional<TCameraPlacement>()> source);
    // Called whenever the selection must be dropped (applying a view, pressing on empty space).
    void setClearSelection(std::function<void()> clear) { m_clearSelection = std::move(clear); }

    TViewKind view() const { return m_view; }
    // The view buttons: false (and nothing done) when that view is already shown.
    bool chooseView(TViewKind view);
    // Makes the scene match the current view.
    void applyView();
    TCameraNode *activeCamera() const;
    bool zoomEnabled() const { return m_view != TViewKind::RobotEye; }

    // The 3D view as the user left it.
    TCameraPlacement heldView() const { return m_held; }
    void setHeldView(const TCameraPlacement &placement);
    // Puts the main camera and the base at the held view.
    void showHeldView();

    // Zoom buttons: the camera's distance to its target times 1.05^-3 or 1.05^3.
    void zoomIn();
    void zoomOut();
    // Keys: the camera goes round its target by these degrees, as a drag of
    // that many pixels would turn it (never in the robot's-eye view).
    void turnBy(float pitchDegrees, float turnDegrees);
    // Wheel: distance times 1.05^(delta / 120), delta positive away from the
    // user. Returns true when handled (never while not ready or in the robot's-eye view).
    bool wheel(int delta);

    // Background colour of the viewer, and the colour restored on leaving the robot's-eye view.
    QColor background() const { return m_background; }
    QColor savedBackground() const { return m_savedBackground; }
    void setBackground(const QColor &color);      // "Black", "Blue"
    void setOtherBackground(const QColor &color); // "Other..": also becomes the saved colour
    enum class TBackgroundChoice { Black, Blue, Other };
    static TBackgroundChoice backgroundChoice(const QColor &color);

    // Mouse. The window decides whether a press hit a placed object; when it
    // did, it calls beginObjectDrag() and handles the drag itself.
    TMouseMode mouseMode() const { return m_mode; }
    TDragKind dragKind() const { return m_drag; }
    bool ready() const { return m_mode != TMouseMode::NotReady; }
    void setNotReady();
    void afterDraw(); // a not-ready view becomes idle after the next drawing
    void setProjectorButtons(bool on) { m_projector = on; }
    // The status bar's rotate/pan choice used with projector buttons.
    void setProjectorDragKind(TDragKind kind) { m_projectorKind = kind; }
    void beginObjectDrag(const QPointF &point);
    // A press away from any placed object: clears the selection, starts a camera drag.
    void mousePress(const QPointF &point, Qt::MouseButton button);
    // Returns true when the camera or the base moved.
    bool mouseMove(const QPointF &point);
    void mouseRelease();
    QPointF lastPoint() const { return m_lastPoint; }

    // Two fingers on the view (3D and top views, when ready): a pinch
    // multiplies the camera's distance to its target by `factor`, kept within
    // MinTouchDistance and MaxTouchDistance so that a wild pinch never puts
    // the camera on its target or beyond the far end of the view; the
    // fingers' middle moving by `pixels` pans as the right button does; a
    // twist turns the camera around its target by `degrees`, as a sideways
    // left drag does. Each returns whether the camera or the base moved.
    static constexpr float MinTouchDistance = 5.0f;
    static constexpr float MaxTouchDistance = 600.0f;
    bool pinch(float factor);
    bool panBy(const QPointF &pixels);
    bool turnBy(float degrees);
    void setLastPoint(const QPointF &p) { m_lastPoint = p; }

    // The first resize with a current mat takes the fitted 3D view once.
    bool firstResizePending() const { return m_firstResize; }
    void firstResizeDone() { m_firstResize = false; }

private:
    void zoomBy(float factor);
    bool touchAllowed() const;
    void panBase(float dxPixels, float dyPixels);
    void holdCurrent();

    Parts m_parts;
    std::function<std::optional<TCameraPlacement>()> m_topSource;
    std::function<void()> m_clearSelection;
    TViewKind m_view = TViewKind::Perspective;
    TCameraPlacement m_held{QVector3D(0, 20, 100), QVector3D(0, 0, 0)};
    QColor m_background{0, 0, 0};
    QColor m_savedBackground{0, 0, 0};
    TMouseMode m_mode = TMouseMode::NotReady;
    TDragKind m_drag = TDragKind::None;
    QPointF m_lastPoint;
    bool m_projector = false;
    TDragKind m_projectorKind = TDragKind::Rotate;
    bool m_firstResize = true;
    bool m_robotEyeApplied = false;
};
