// The view logic: switching views, zooming, the wheel, turning and panning.
#include "cameracontroller.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// These tests drive a camera controller over a small hand-built scene, with no window or renderer,
// and read the results back from the scene's nodes. The fixture hands the controller its nodes, a
// callback for clearing the selection and a source for the top view's placement, then brings it to
// the 3D view, ready for the mouse. A placement pairs a camera position with a base position:
// rotating and zooming change the first, panning the second. Since root is declared before the
// controller, it is destroyed after it.
struct Views : ::testing::Test
{
    TSceneNode root;
    TCameraNode *camera = nullptr;
    TSceneNode *base = nullptr;
    TCameraNode *robotCamera = nullptr;
    TLightNode *mainLight = nullptr;
    TSceneNode *sky = nullptr;
    TSceneNode *ground = nullptr;
    TSceneNode *selection = nullptr;
    TCameraController views;
    int selectionCleared = 0;

    void SetUp() override
    {
        base = root.addNew<TSceneNode>();
        camera = root.addNew<TCameraNode>();
        // The target hangs under the base, so panning the base carries along the point the camera
        // looks at.
        camera->setTarget(base->addNew<TSceneNode>());
        camera->setFocalLength(200);
        camera->setPosition(0, 20, 100);
        robotCamera = base->addNew<TCameraNode>();
        mainLight = root.addNew<TLightNode>();
        sky = root.addNew<TSceneNode>();
        ground = root.addNew<TSceneNode>();
        selection = root.addNew<TSceneNode>();
        views.setParts({camera, base, robotCamera, mainLight, sky, ground, selection});
        views.setClearSelection([this] { ++selectionCleared; });
        views.setTopViewSource([] { return std::optional<TCameraPlacement>({{0, 80, 0.1f}, {1, 0, 2}}); });
        // The held view is what the 3D view is placed from, so it is set before applyView.
        views.setHeldView({{0, 20, 100}, {0, 0, 0}});
        views.applyView();
        // Stands in for the first drawing; afterDraw is what takes the mouse mode from NotReady to
        // Idle.
        views.afterDraw();
    }
};

} // namespace

TEST_F(Views, ThreeZoomClicksAndWheelNotches)
{
    const float d = camera->distanceToTarget();
    views.zoomIn();
    views.zoomIn();
    views.zoomIn();
    // One click scales the distance by 1.05 to the power of -3, so three clicks give -9 and the
    // zoomOut below brings it back to -6.
    EXPECT_NEAR(camera->distanceToTarget() / d, std::pow(1.05, -9), 1e-4);
    EXPECT_EQ(views.heldView().camera, camera->position()); // the 3D view keeps the change
    views.zoomOut();
    EXPECT_NEAR(camera->distanceToTarget() / d, std::pow(1.05, -6), 1e-4);

    const float before = camera->distanceToTarget();
    EXPECT_TRUE(views.wheel(120));
    // A notch is 120 units and one factor of 1.05, positive moving away. The -240 that follows is
    // two notches nearer, 1.05 squared being 1.1025, which leaves 1/1.05 of the starting distance.
    EXPECT_NEAR(camera->distanceToTarget() / before, 1.05, 1e-4);
    EXPECT_TRUE(views.wheel(-240));
    EXPECT_NEAR(camera->distanceToTarget() / before, 1.05 / 1.1025, 1e-4);

    views.setNotReady();
    EXPECT_FALSE(views.wheel(120));
}

TEST_F(Views, TopViewStartsFromTheMatAndThreeDComesBackAsLeft)
{
    // The left drag turns the camera and the right drag moves the base, so both halves of the held
    // view differ from SetUp before they are compared.
    views.mousePress(QPointF(100, 100), Qt::LeftButton);
    views.mouseMove(QPointF(130, 90));
    views.mouseRelease();
    views.mousePress(QPointF(100, 100), Qt::RightButton);
    views.mouseMove(QPointF(110, 120));
    views.mouseRelease();
    const TCameraPlacement left{camera->position(), base->position()};
    EXPECT_EQ(views.heldView(), left);

    EXPECT_TRUE(views.chooseView(TViewKind::Top));
    EXPECT_FALSE(views.chooseView(TViewKind::Top)); // already down: nothing
    EXPECT_EQ(camera->position(), QVector3D(0, 80, 0.1f));
    EXPECT_EQ(base->position(), QVector3D(1, 0, 2));
    views.zoomIn(); // top view changes are not kept
    EXPECT_EQ(views.heldView(), left);
    views.chooseView(TViewKind::Perspective);
    EXPECT_EQ(camera->position(), left.camera);
    EXPECT_EQ(base->position(), left.base);
    // The zoom made in the earlier top view is gone: each switch to Top asks for the placement
    // afresh.
    views.chooseView(TViewKind::Top);
    EXPECT_EQ(camera->position(), QVector3D(0, 80, 0.1f));
}

TEST_F(Views, RobotEyeViewShowsSkyOnWhiteAndRestoresTheBackground)
{
    views.setBackground(TCameraController::BlueBackground);
    // Moved directly, past the controller, so the zero position checked below has to come from the
    // view switch.
    base->setPosition(5, 0, 5);
    selection->setVisible(true);
    views.chooseView(TViewKind::RobotEye);
    EXPECT_EQ(views.activeCamera(), robotCamera);
    EXPECT_EQ(views.background(), QColor(Qt::white));
    EXPECT_TRUE(sky->visible());
    EXPECT_TRUE(ground->visible());
    EXPECT_TRUE(mainLight->shining());
    EXPECT_FALSE(selection->visible());
    EXPECT_GT(selectionCleared, 0);
    EXPECT_EQ(base->position(), QVector3D());
    EXPECT_FALSE(views.zoomEnabled());

    // Zoom, wheel and drags do nothing here.
    const QVector3D at = camera->position();
    views.zoomIn();
    EXPECT_FALSE(views.wheel(120));
    views.mousePress(QPointF(10, 10), Qt::LeftButton);
    EXPECT_EQ(views.mouseMode(), TMouseMode::Idle);
    EXPECT_FALSE(views.mouseMove(QPointF(50, 50)));
    EXPECT_EQ(camera->position(), at);

    // The background is white by now. If applying the view saved the current colour a second time,
    // white would replace the remembered blue.
    views.applyView(); // applied again: still restores blue afterwards
    views.chooseView(TViewKind::Perspective);
    EXPECT_EQ(views.background(), TCameraController::BlueBackground);
    EXPECT_FALSE(sky->visible());
    EXPECT_FALSE(mainLight->shining());
    EXPECT_EQ(views.activeCamera(), camera);
    EXPECT_TRUE(views.zoomEnabled());
}

TEST_F(Views, DragsFollowTheButtonsAndProjectorChoice)
{
    struct Case
    {
        bool projector;
        TDragKind statusBar;
        Qt::MouseButton button;
        TDragKind expected;
    };
    // Without projector buttons the mouse button picks the drag. With them the left button takes
    // the status bar's kind and the right one drags nothing.
    const Case cases[] = {
        {false, TDragKind::None, Qt::LeftButton, TDragKind::Rotate},
        {false, TDragKind::None, Qt::RightButton, TDragKind::Pan},
        {true, TDragKind::Pan, Qt::LeftButton, TDragKind::Pan},
        {true, TDragKind::Rotate, Qt::LeftButton, TDragKind::Rotate},
        {true, TDragKind::Pan, Qt::RightButton, TDragKind::None},
    };
    for (const Case &c : cases) {
        views.setProjectorButtons(c.projector);
        views.setProjectorDragKind(c.statusBar);
        views.mousePress(QPointF(0, 0), c.button);
        // Holds for the last row too: the press is still tracked as a camera drag, though its kind
        // is None and no node moves.
        EXPECT_EQ(views.mouseMode(), TMouseMode::CameraDrag);
        EXPECT_EQ(views.dragKind(), c.expected);
        // Taken afresh for each case, because the moves of earlier cases stay in the scene.
        const QVector3D cam = camera->position(), b = base->position();
        EXPECT_EQ(views.mouseMove(QPointF(10, 5)), c.expected != TDragKind::None);
        EXPECT_EQ(cam != camera->position(), c.expected == TDragKind::Rotate);
        EXPECT_EQ(b != base->position(), c.expected == TDragKind::Pan);
        // The last point follows the mouse even when nothing is dragged.
        EXPECT_EQ(views.lastPoint(), QPointF(10, 5));
        views.mouseRelease();
        EXPECT_EQ(views.mouseMode(), TMouseMode::Idle);
        EXPECT_EQ(views.dragKind(), TDragKind::None);
    }
}

TEST_F(Views, PanMovesTheBaseAcrossTheView)
{
    views.mousePress(QPointF(0, 0), Qt::RightButton);
    views.mouseMove(QPointF(10, 0));
    // Camera at (0, 20, 100): r = (0, 1, 0) x P points along +X.
    const float f = camera->distanceToTarget() * 0.12f / 200.0f;
    // The distance is about 102, so f is about 0.0612 and ten pixels shift the base by some 0.61.
    // The 200 in f matches the focal length from SetUp.
    EXPECT_NEAR(base->position().x(), 10 * f, 1e-4f);
    EXPECT_NEAR(base->position().y(), 0.0f, 1e-4f);
    // With P = (0, 20, 100) and r along +X, u points along (0, 100, -20): the base rises and also
    // moves away from the camera, hence the two signs below.
    views.mouseMove(QPointF(10, -10)); // up the screen: along u = P x r
    EXPECT_GT(base->position().y(), 0.0f);
    EXPECT_LT(base->position().z(), 0.0f);
}

TEST_F(Views, NotReadyUntilTheNextDrawingAndBackgroundChoices)
{
    views.setNotReady();
    // A press before the drawing is dropped, not queued: after afterDraw the mode is Idle, not
    // CameraDrag.
    views.mousePress(QPointF(0, 0), Qt::LeftButton);
    EXPECT_EQ(views.mouseMode(), TMouseMode::NotReady);
    views.afterDraw();
    EXPECT_EQ(views.mouseMode(), TMouseMode::Idle);

    using C = TCameraController::TBackgroundChoice;
    EXPECT_EQ(TCameraController::backgroundChoice(QColor(0, 0, 0)), C::Black);
    EXPECT_EQ(TCameraController::backgroundChoice(QColor(0, 61, 132)), C::Blue);
    // One step off in blue is enough for Other; the match is exact.
    EXPECT_EQ(TCameraController::backgroundChoice(QColor(0, 61, 133)), C::Other);
    views.setOtherBackground(QColor(10, 20, 30));
    EXPECT_EQ(views.savedBackground(), QColor(10, 20, 30));
    views.setBackground(TCameraController::BlackBackground);
    // Picking a preset leaves the user's own colour remembered.
    EXPECT_EQ(views.savedBackground(), QColor(10, 20, 30));
}
