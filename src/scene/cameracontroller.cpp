/*
 * Switches between the 3D, top and robot's-eye views and moves the camera or the scene base for
 * mouse, wheel and touch. chooseView goes through applyView, which sets up the nodes and
 * background of the new view. Changes made in the 3D view are copied into m_held by holdCurrent,
 * so that view comes back as it was left after a visit to another one. Orbit and zoom move the
 * camera about its target, while panning moves the scene base instead. The robot's-eye view takes
 * no zoom, turn or pan.
 */
#include "cameracontroller.h"

#include <algorithm>
#include <cmath>

const QColor TCameraController::BlackBackground(0, 0, 0);
const QColor TCameraController::BlueBackground(0, 61, 132);
const QColor TCameraController::RobotEyeBackground(255, 255, 255);

void TCameraController::setTopViewSource(std::function<std::optional<TCameraPlacement>()> source)
{
    m_topSource = std::move(source);
}

// Choosing the view already shown returns false and reapplies nothing, so the camera and the
// selection stay as they are.
bool TCameraController::chooseView(TViewKind view)
{
    if (view == m_view)
        return false;
    m_view = view;
    applyView();
    return true;
}

TCameraNode *TCameraController::activeCamera() const
{
    return m_view == TViewKind::RobotEye ? m_parts.robotCamera : m_parts.camera;
}

void TCameraController::applyView()
{
    const bool robotEye = m_view == TViewKind::RobotEye;
    if (m_parts.mainLight)
        m_parts.mainLight->setShining(robotEye);
    if (m_parts.selectionBox)
        m_parts.selectionBox->setVisible(false);
    if (m_clearSelection)
        m_clearSelection();
    if (m_parts.skyDome)
        m_parts.skyDome->setVisible(robotEye);
    if (m_parts.ground)
        m_parts.ground->setVisible(robotEye);

    switch (m_view) {
    case TViewKind::RobotEye:
        // The base goes back to the origin here without touching m_held, so an earlier pan returns
        // with the 3D view.
        if (m_parts.sceneBase)
            m_parts.sceneBase->setPosition(QVector3D());
        // Applying the robot's-eye view twice must not take its white for the user's colour.
        if (!m_robotEyeApplied)
            m_savedBackground = m_background;
        m_background = RobotEyeBackground;
        m_robotEyeApplied = true;
        return;
    case TViewKind::Top:
        // With no source, or when it gives no placement, the camera and base stay where the
        // previous view left them.
        if (m_topSource) {
            if (const std::optional<TCameraPlacement> top = m_topSource()) {
                if (m_parts.camera)
                    m_parts.camera->setPosition(top->camera);
                if (m_parts.sceneBase)
                    m_parts.sceneBase->setPosition(top->base);
            }
        }
        break;
    case TViewKind::Perspective:
        showHeldView();
        break;
    }
    // Runs only when the robot's-eye view is being left. With a black background, for example,
    // entering saves black and shows white, and leaving puts black back; switching between the top
    // and 3D views leaves the colour alone.
    if (m_robotEyeApplied) {
        m_background = m_savedBackground;
        m_robotEyeApplied = false;
    }
}

void TCameraController::setHeldView(const TCameraPlacement &placement)
{
    m_held = placement;
}

void TCameraController::showHeldView()
{
    if (m_parts.camera)
        m_parts.camera->setPosition(m_held.camera);
    if (m_parts.sceneBase)
        m_parts.sceneBase->setPosition(m_held.base);
}

void TCameraController::holdCurrent()
{
    // Zooming or turning in the top view must not overwrite the stored 3D view, so nothing is
    // recorded outside Perspective.
    if (m_view != TViewKind::Perspective)
        return;
    if (m_parts.camera)
        m_held.camera = m_parts.camera->position();
    if (m_parts.sceneBase)
        m_held.base = m_parts.sceneBase->position();
}

void TCameraController::zoomBy(float factor)
{
    if (m_view == TViewKind::RobotEye || !m_parts.camera)
        return;
    m_parts.camera->adjustDistanceToTarget(factor);
    holdCurrent();
}

void TCameraController::turnBy(float pitchDegrees, float turnDegrees)
{
    if (m_view == TViewKind::RobotEye || !m_parts.camera)
        return;
    m_parts.camera->moveAroundTarget(pitchDegrees, turnDegrees);
    holdCurrent();
}

void TCameraController::zoomIn()
{
    // The same factor as a wheel delta of -360, that is three steps of 120; zoomOut matches a
    // delta of +360.
    zoomBy(std::pow(ZoomStep, -3.0f));
}

void TCameraController::zoomOut()
{
    zoomBy(std::pow(ZoomStep, 3.0f));
}

bool TCameraController::wheel(int delta)
{
    if (!ready() || m_view == TViewKind::RobotEye)
        return false;
    // The exponent is fractional for devices that report small deltas: 30 gives a quarter step,
    // and four of those multiply up to one full step.
    zoomBy(std::pow(ZoomStep, float(delta) / 120.0f));
    return true;
}

void TCameraController::setBackground(const QColor &color)
{
    m_background = color;
}

void TCameraController::setOtherBackground(const QColor &color)
{
    m_background = color;
    // The saved colour is written too, so a colour chosen during the robot's-eye view survives
    // when applyView copies the saved one back.
    m_savedBackground = color;
}

TCameraController::TBackgroundChoice TCameraController::backgroundChoice(const QColor &color)
{
    // rgb() leaves out the alpha value, so only red, green and blue decide the choice.
    if (color.rgb() == BlackBackground.rgb())
        return TBackgroundChoice::Black;
    if (color.rgb() == BlueBackground.rgb())
        return TBackgroundChoice::Blue;
    return TBackgroundChoice::Other;
}

void TCameraController::setNotReady()
{
    // Drops any drag in progress; presses and wheel turns are then ignored until afterDraw reports
    // a drawn picture.
    m_mode = TMouseMode::NotReady;
    m_drag = TDragKind::None;
}

void TCameraController::afterDraw()
{
    // Only NotReady is changed, so a redraw in the middle of a drag does not end it.
    if (m_mode == TMouseMode::NotReady)
        m_mode = TMouseMode::Idle;
}

void TCameraController::beginObjectDrag(const QPointF &point)
{
    if (!ready())
        return;
    m_lastPoint = point;
    m_mode = TMouseMode::ObjectDrag;
    m_drag = TDragKind::None;
}

void TCameraController::mousePress(const QPointF &point, Qt::MouseButton button)
{
    if (!ready())
        return;
    m_lastPoint = point;
    if (m_clearSelection)
        m_clearSelection();
    if (m_view == TViewKind::RobotEye) {
        m_mode = TMouseMode::Idle;
        m_drag = TDragKind::None;
        return;
    }
    // The mode becomes CameraDrag even for a button that moves nothing. Its drag kind is then
    // None, and mouseMove returns false until the release. With m_projector set, the left button
    // takes m_projectorKind and the others do nothing.
    m_mode = TMouseMode::CameraDrag;
    if (m_projector)
        m_drag = button == Qt::LeftButton ? m_projectorKind : TDragKind::None;
    else if (button == Qt::LeftButton)
        m_drag = TDragKind::Rotate;
    else if (button == Qt::RightButton)
        m_drag = TDragKind::Pan;
    else
        m_drag = TDragKind::None;
}

bool TCameraController::mouseMove(const QPointF &point)
{
    if (m_mode != TMouseMode::CameraDrag)
        return false;
    bool moved = false;
    TCameraNode *camera = m_parts.camera;
    // Going from (100, 100) to (110, 95) gives a pitch of 5 and a turn of -10 degrees.
    if (camera && m_drag == TDragKind::Rotate) {
        // One degree per pixel.
        camera->moveAroundTarget(float(m_lastPoint.y() - point.y()), float(m_lastPoint.x() - point.x()));
        moved = true;
    } else if (camera && m_parts.sceneBase && m_drag == TDragKind::Pan) {
        panBase(float(point.x() - m_lastPoint.x()), float(m_lastPoint.y() - point.y()));
        moved = true;
    }
    if (moved)
        holdCurrent();
    // Updated even when nothing moved, so each step is measured from the latest point and no jump
    // builds up.
    m_lastPoint = point;
    return moved;
}

void TCameraController::mouseRelease()
{
    if (!ready())
        return;
    m_mode = TMouseMode::Idle;
    m_drag = TDragKind::None;
}

// Shifts the base along the view's right and up directions; dyPixels counts upwards. Callers must
// have checked that the camera and the base exist.
void TCameraController::panBase(float dxPixels, float dyPixels)
{
    TCameraNode *camera = m_parts.camera;
    // Scene units per pixel grow with distance and shrink with focal length, so the board keeps
    // pace with the pointer at different zooms. At distance 50 and focal length 50 a pixel is 0.12
    // units, and 10 pixels move the base 1.2.
    const float f = camera->distanceToTarget() * 0.12f / camera->focalLength();
    const QVector3D p = camera->position();
    // The camera's position serves as the direction from the scene to the camera. For a camera at
    // (0, 10, 10), r is +X and u points up and away from the camera, towards -Z.
    const QVector3D r = QVector3D::crossProduct(QVector3D(0, 1, 0), p).normalized();
    const QVector3D u = QVector3D::crossProduct(p, r).normalized();
    m_parts.sceneBase->setPosition(m_parts.sceneBase->position() + r * (dxPixels * f) + u * (dyPixels * f));
}

bool TCameraController::touchAllowed() const
{
    // Includes the camera check, so pinch, panBy and turnBy can use the camera without testing it
    // again.
    return ready() && m_view != TViewKind::RobotEye && m_parts.camera;
}

bool TCameraController::pinch(float factor)
{
    if (!touchAllowed() || !std::isfinite(factor) || factor <= 0.0f)
        return false;
    const float now = m_parts.camera->distanceToTarget();
    if (now <= 0.0f)
        return false;
    // Already outside the range (the wheel has no bounds): a pinch may still
    // bring the camera back towards it, never further away.
    const float low = std::min(MinTouchDistance, now);
    const float high = std::max(MaxTouchDistance, now);
    const float wanted = std::clamp(now * factor, low, high);
    if (qFuzzyCompare(wanted, now))
        return false;
    // Passes on the ratio left after clamping, not the raw factor. A pinch of 0.5 at distance 40
    // whose lower bound is 30 gives 30 / 40 = 0.75.
    m_parts.camera->adjustDistanceToTarget(wanted / now);
    holdCurrent();
    return true;
}

bool TCameraController::panBy(const QPointF &pixels)
{
    if (!touchAllowed() || !m_parts.sceneBase || pixels.isNull())
        return false;
    if (!std::isfinite(pixels.x()) || !std::isfinite(pixels.y()))
        return false;
    // Screen y grows downwards while panBase expects upwards, hence the minus sign.
    panBase(float(pixels.x()), float(-pixels.y()));
    holdCurrent();
    return true;
}

bool TCameraController::turnBy(float degrees)
{
    // A zero turn returns false, so the caller does not report a camera move that never happened.
    if (!touchAllowed() || !std::isfinite(degrees) || degrees == 0.0f)
        return false;
    m_parts.camera->moveAroundTarget(0.0f, degrees);
    holdCurrent();
    return true;
}
