// Fingers on the board without a widget: touch points at pixels of a view of
// a known size, with times given by the test.
#include "boardinteraction.h"
#include "boardtouch.h"
#include "kivoscene.h"
#include "kvmat.h"
#include "scenetestutil.h"

#include <gtest/gtest.h>

namespace {

constexpr qint32 BlockID = 201;
using P = TBoardTouch::TPoint;

struct TouchFixture : ::testing::Test
{
    TKivoScene scene{TBoardStyle::Editor};
    TKVMat mat;
    std::unique_ptr<TBoardInteraction> board;
    std::unique_ptr<TBoardTouch> touch;

    TouchFixture()
    {
        giveSmallRobot(scene);
        auto block = std::make_unique<TKVLibObject>();
        block->LibID = BlockID;
        block->Master = std::make_unique<TGLWall>(2.0f, 2.0f, 2.0f);
        scene.library().push_back(std::move(block));
        mat.Cols = 5;
        mat.Rows = 4;
        mat.HomePos = TVector4f(0, 0, 10.5f, 0);
        mat.PerspCamera = TVector4f(0, 70, 60, 1);
        scene.ShowMat(mat, QImage(), TViewRect{0, 0, 480, 360});
        board = std::make_unique<TBoardInteraction>(scene);
        board->setViewSize(QSize(480, 360));
        board->camera().afterDraw();
        board->holdShownView();
        scene.placer().SetMat(&mat);
        touch = std::make_unique<TBoardTouch>(*board);
    }

    QPointF pixelOf(const QVector3D &boardPoint) const
    {
        const TCameraNode *camera = scene.glCamera();
        const QVector3D world = boardPoint + scene.sceneBase()->absolutePosition();
        const QVector3D ndc = (camera->projectionMatrix(QSize(480, 360)) * camera->viewMatrix()).map(world);
        return QPointF((ndc.x() + 1) / 2 * 480, (1 - ndc.y()) / 2 * 360);
    }
    float distance() const { return scene.glCamera()->distanceToTarget(); }

    // Two fingers from (a0, b0) to (a1, b1) in a few steps, then lifted.
    void twoFingers(QPointF a0, QPointF b0, QPointF a1, QPointF b1, int steps = 4)
    {
        qint64 t = 0;
        touch->update({P{1, a0}}, t);
        touch->update({P{1, a0}, P{2, b0}}, t += 10);
        for (int i = 1; i <= steps; ++i) {
            const qreal f = qreal(i) / steps;
            touch->update({P{1, a0 + (a1 - a0) * f}, P{2, b0 + (b1 - b0) * f}}, t += 10);
        }
        touch->update({P{2, b1}}, t += 10);
        touch->end(b1);
    }
};

} // namespace

TEST_F(TouchFixture, APinchScalesTheCameraDistanceByTheSpreadAndStaysWithinBounds)
{
    const float start = distance();
    // Fingers 100 px apart spread to 200 px: the board comes twice as near.
    twoFingers({190, 180}, {290, 180}, {140, 180}, {340, 180});
    EXPECT_NEAR(distance(), start / 2, start * 1e-3);
    EXPECT_FALSE(touch->active());
    // The 3D view keeps what the fingers did.
    EXPECT_EQ(board->camera().heldView().camera, scene.glCamera()->position());

    // Pinched together, back to where it was.
    twoFingers({140, 180}, {340, 180}, {190, 180}, {290, 180});
    EXPECT_NEAR(distance(), start, start * 1e-3);

    // However wildly the fingers spread or close, the camera stays off its
    // target and within the view's depth, where the wheel can reach it.
    twoFingers({235, 180}, {255, 180}, {0, 0}, {480, 360}, 1);
    twoFingers({235, 180}, {255, 180}, {0, 0}, {480, 360}, 1);
    EXPECT_NEAR(distance(), TCameraController::MinTouchDistance, 1e-3);
    for (int i = 0; i < 6; ++i)
        twoFingers({0, 0}, {480, 360}, {230, 170}, {250, 190}, 1);
    EXPECT_NEAR(distance(), TCameraController::MaxTouchDistance, 1e-2);
    EXPECT_TRUE(std::isfinite(scene.glCamera()->position().length()));
}

TEST_F(TouchFixture, TwoFingersMovingTogetherPanAsTheRightButtonDoes)
{
    const QVector3D base = scene.sceneBase()->position();
    const QVector3D camera = scene.glCamera()->position();
    // The right button dragged 60 px right and 30 px up.
    board->press({200, 200}, Qt::RightButton);
    board->move({230, 185});
    board->move({260, 170});
    board->release({260, 170});
    const QVector3D byMouse = scene.sceneBase()->position() - base;
    ASSERT_GT(byMouse.length(), 1.0f);
    scene.sceneBase()->setPosition(base);

    // Two fingers, 80 px apart, moved the same way.
    twoFingers({160, 200}, {240, 200}, {220, 170}, {300, 170});
    EXPECT_NEAR((scene.sceneBase()->position() - base - byMouse).length(), 0.0f, 1e-3f);
    EXPECT_NEAR((scene.glCamera()->position() - camera).length(), 0.0f, 1e-3f); // no zoom, no turn
}

TEST_F(TouchFixture, ATwistTurnsTheBoardWithTheFingers)
{
    const float start = distance();
    const QVector3D cameraHeight(0, scene.glCamera()->position().y(), 0);
    const QPointF right = pixelOf(QVector3D(14, 0, 0));
    const QPointF left = pixelOf(QVector3D(-14, 0, 0));
    // A quarter of a clockwise turn about the view's middle, spread kept.
    twoFingers({190, 180}, {290, 180}, {240, 130}, {240, 230}, 6);
    EXPECT_NEAR(distance(), start, start * 1e-3);
    EXPECT_NEAR(scene.glCamera()->position().y(), cameraHeight.y(), 1e-3);
    // The board's right side came towards the viewer (down the screen), its left side went away.
    EXPECT_GT(pixelOf(QVector3D(14, 0, 0)).y(), right.y() + 20);
    EXPECT_LT(pixelOf(QVector3D(-14, 0, 0)).y(), left.y() - 20);
    // The camera went a quarter round its target.
    const QVector3D now = scene.glCamera()->position();
    EXPECT_NEAR(std::atan2(now.x(), now.z()) * 180 / M_PI, 90.0, 1.0);
}

TEST_F(TouchFixture, ATapSelectsAnObjectAndADragMovesItWhileSmallJitterMovesNothing)
{
    ASSERT_TRUE(board->drop(BlockID, pixelOf(QVector3D(14, 0, -3.5f))));
    TSceneNode *block = scene.placer().selected();
    ASSERT_TRUE(block);
    scene.placer().ClearSelection();
    const QVector3D camera = scene.glCamera()->position();

    // A tap that wobbles a little: selected, not moved.
    const QPointF on = pixelOf(QVector3D(14, 1, -3.5f));
    touch->update({P{5, on}}, 0);
    touch->update({P{5, on + QPointF(4, -3)}}, 40);
    touch->end(on + QPointF(4, -3));
    EXPECT_EQ(scene.placer().selected(), block);
    EXPECT_EQ(block->position(), QVector3D(14, 0, -3.5f));
    EXPECT_EQ(scene.glCamera()->position(), camera);

    // A finger drag moves it, snapped on release as with the mouse.
    const QPointF to = pixelOf(QVector3D(7.2f, 1, -3.4f));
    touch->update({P{6, on}}, 100);
    TBoardTouch::TResult last = TBoardTouch::TResult::Nothing;
    for (int i = 1; i <= 4; ++i)
        last = touch->update({P{6, on + (to - on) * i / 4}}, 100 + i * 20);
    EXPECT_EQ(last, TBoardTouch::TResult::ObjectMoved);
    touch->end(to);
    EXPECT_NEAR(block->position().x(), 7.0f, 1e-4);
    EXPECT_NEAR(block->position().z(), -3.5f, 1e-4);
    EXPECT_EQ(mat.GetObject(0)->Position, TVector4f(7, 0, -3.5f, 0));
    EXPECT_EQ(scene.glCamera()->position(), camera);

    // A tap on the empty board clears the selection; a drag there orbits.
    touch->update({P{7, {20, 20}}}, 300);
    touch->end({20, 20});
    EXPECT_EQ(scene.placer().selected(), nullptr);
    touch->update({P{8, {20, 20}}}, 400);
    EXPECT_EQ(touch->update({P{8, {60, 20}}}, 420), TBoardTouch::TResult::CameraMoved);
    touch->end({60, 20});
    EXPECT_NE(scene.glCamera()->position(), camera);
    EXPECT_EQ(board->camera().mouseMode(), TMouseMode::Idle);
}

TEST_F(TouchFixture, AFingerHeldStillIsALongPressOnceAndPutsWhatItHeldDownUnmoved)
{
    ASSERT_TRUE(board->drop(BlockID, pixelOf(QVector3D(14, 0, -3.5f))));
    TSceneNode *block = scene.placer().selected();
    const QPointF on = pixelOf(QVector3D(14, 1, -3.5f));

    touch->update({P{1, on}}, 1000);
    EXPECT_TRUE(touch->waitingForLongPress());
    EXPECT_FALSE(touch->longPress(1000 + TBoardTouch::LongPressMs - 1));
    touch->update({P{1, on + QPointF(3, 3)}}, 1300); // a hand is never quite still
    const std::optional<QPointF> at = touch->longPress(1000 + TBoardTouch::LongPressMs);
    ASSERT_TRUE(at);
    EXPECT_EQ(*at, on);
    EXPECT_FALSE(touch->longPress(5000)); // once
    EXPECT_EQ(board->camera().mouseMode(), TMouseMode::Idle);
    // The finger moving on after the menu came moves nothing.
    EXPECT_EQ(touch->update({P{1, on + QPointF(80, 0)}}, 1800), TBoardTouch::TResult::Nothing);
    touch->end(on + QPointF(80, 0));
    EXPECT_EQ(block->position(), QVector3D(14, 0, -3.5f));
    EXPECT_EQ(scene.placer().selected(), block);

    // A finger that moved is no long press.
    touch->update({P{2, {20, 20}}}, 3000);
    touch->update({P{2, {60, 20}}}, 3100);
    EXPECT_FALSE(touch->longPress(3000 + TBoardTouch::LongPressMs));
    touch->end({60, 20});
}

TEST_F(TouchFixture, NothingMovesInTheRobotsEyeViewOrWhenOneOfTwoFingersStays)
{
    const QVector3D camera = scene.glCamera()->position();
    // One of the two lifted: the other sweeping on does not orbit.
    qint64 t = 0;
    touch->update({P{1, {100, 100}}}, t);
    touch->update({P{1, {100, 100}}, P{2, {200, 100}}}, t += 10);
    touch->update({P{2, {200, 100}}}, t += 10);
    EXPECT_EQ(touch->update({P{2, {300, 160}}}, t += 10), TBoardTouch::TResult::Nothing);
    touch->end({300, 160});
    EXPECT_EQ(scene.glCamera()->position(), camera);

    board->camera().chooseView(TViewKind::RobotEye);
    const QVector3D base = scene.sceneBase()->position();
    twoFingers({190, 180}, {290, 180}, {100, 100}, {400, 300});
    touch->update({P{3, {20, 20}}}, 0);
    touch->update({P{3, {120, 20}}}, 10);
    touch->end({120, 20});
    EXPECT_EQ(scene.glCamera()->position(), camera);
    EXPECT_EQ(scene.sceneBase()->position(), base);
}
