// The board view's rules without a widget: presses, moves and releases at
// pixels of a view of a known size.
#include "boardinteraction.h"
#include "kivoscene.h"
#include "kvmat.h"
#include "kvsceneobject.h"
#include "scenetestutil.h"

#include <gtest/gtest.h>

namespace {

// The library key of the test block. Drops look entries up by this number, so an ID that was not
// added, such as 9999, is refused.
constexpr qint32 BlockID = 201;

// The interaction is declared last because it works on the scene: members are destroyed in reverse
// order, so it goes before the scene does.
struct InteractionFixture : ::testing::Test
{
    TKivoScene scene{TBoardStyle::Editor};
    TKVMat mat;
    std::unique_ptr<TBoardInteraction> board;

    InteractionFixture()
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
        // Must match both the rectangle given to ShowMat and the size used in pixelOf, or the
        // computed pixels would miss their board points.
        board->setViewSize(QSize(480, 360));
        board->camera().afterDraw(); // the first frame was drawn
    }

    // Projects a point given relative to the scene base to a view pixel, the reverse of the ray
    // cast for a press. The map call divides by w, leaving -1..1 on both axes; y is flipped
    // because pixel rows grow downwards. A result of (0, 0) becomes pixel (240, 180). Only the
    // base's position is added, so a rotated base would give wrong pixels.
    QPointF pixelOf(const QVector3D &boardPoint) const
    {
        const TCameraNode *camera = scene.glCamera();
        const QVector3D world = boardPoint + scene.sceneBase()->absolutePosition();
        const QVector3D ndc = (camera->projectionMatrix(QSize(480, 360)) * camera->viewMatrix()).map(world);
        return QPointF((ndc.x() + 1) / 2 * 480, (1 - ndc.y()) / 2 * 360);
    }
};

} // namespace

TEST_F(InteractionFixture, APressOnAPlacedObjectPicksItUpAndElsewhereTurnsTheCamera)
{
    ASSERT_TRUE(board->drop(BlockID, pixelOf(QVector3D(14, 0, -3.5f))));
    TSceneNode *block = scene.placer().selected();
    ASSERT_TRUE(block);
    // A drop leaves the new object selected. Clearing that makes the later check prove that the
    // press itself selected the block.
    scene.placer().ClearSelection();

    // The right button never picks up: it pans.
    board->press(pixelOf(QVector3D(14, 1, -3.5f)), Qt::RightButton);
    EXPECT_EQ(board->camera().mouseMode(), TMouseMode::CameraDrag);
    EXPECT_EQ(board->camera().dragKind(), TDragKind::Pan);
    board->release(pixelOf(QVector3D(14, 1, -3.5f)));

    board->press(pixelOf(QVector3D(14, 1, -3.5f)), Qt::LeftButton);
    EXPECT_EQ(board->camera().mouseMode(), TMouseMode::ObjectDrag);
    EXPECT_EQ(scene.placer().selected(), block);
    // The pointer moves one square to the left, from x 14 to 7, at the same height above the board
    // at which the block was grabbed.
    EXPECT_EQ(board->move(pixelOf(QVector3D(7, 1, -3.5f))), TBoardInteraction::TMoveResult::ObjectMoved);
    board->release(pixelOf(QVector3D(7, 1, -3.5f)));
    EXPECT_NEAR(block->position().x(), 7.0f, 1e-4);
    EXPECT_EQ(board->camera().mouseMode(), TMouseMode::Idle);

    // Idle moves only hover.
    bool over = false;
    EXPECT_EQ(board->move(pixelOf(QVector3D(7, 1, -3.5f)), &over), TBoardInteraction::TMoveResult::Hover);
    EXPECT_TRUE(over);
    // A pixel in the view's corner, well away from the block, so the flag has to be reset rather
    // than keep its earlier true.
    EXPECT_EQ(board->move(QPointF(5, 5), &over), TBoardInteraction::TMoveResult::Hover);
    EXPECT_FALSE(over);
}

TEST_F(InteractionFixture, ACancelledObjectDragPutsTheObjectDownWhereItIs)
{
    ASSERT_TRUE(board->drop(BlockID, pixelOf(QVector3D(14, 0, -3.5f))));
    TSceneNode *block = scene.placer().selected();
    board->press(pixelOf(QVector3D(14, 1, -3.5f)), Qt::LeftButton);
    // Stops 0.9 short of the square centre at 7, so a block put down without snapping would fail
    // the position check.
    board->move(pixelOf(QVector3D(7.9f, 1, -3.5f)));
    ASSERT_TRUE(scene.placer().dragging());

    // A drag from the object list begins: the drag here ends as a release would.
    board->cancelDrag();
    EXPECT_FALSE(scene.placer().dragging());
    EXPECT_EQ(board->camera().mouseMode(), TMouseMode::Idle);
    EXPECT_NEAR(block->position().x(), 7.0f, 1e-4); // snapped
    // The mat's own record has to follow the node, not just the picture on screen.
    EXPECT_EQ(mat.GetObject(0)->Position.X, block->position().x());
    // Later moves no longer drag it.
    EXPECT_EQ(board->move(pixelOf(QVector3D(0, 1, -3.5f))), TBoardInteraction::TMoveResult::Hover);
}

TEST_F(InteractionFixture, DropsLandOnTheBoardOrAtItsCentreAndNeedAMatAndAnEntry)
{
    // Far outside the board: clamped half a square beyond the edge.
    ASSERT_TRUE(board->drop(BlockID, pixelOf(QVector3D(60, 0, -3.5f))));
    // The board's edge is at 5 * 7 / 2 = 17.5, and half a square more gives 21.
    EXPECT_EQ(scene.placer().selected()->position(), QVector3D(21, 0, -3.5f));
    // Above the horizon the ray misses the board's plane: the centre.
    ASSERT_TRUE(board->drop(BlockID, QPointF(240, -2000)));
    EXPECT_EQ(scene.placer().selected()->position(), QVector3D(0, 0, 0));

    EXPECT_FALSE(board->drop(9999, pixelOf(QVector3D())));
    scene.placer().SetMat(nullptr);
    EXPECT_FALSE(board->drop(BlockID, pixelOf(QVector3D())));
    // Only the two accepted drops left a node behind; the refused ones added nothing.
    EXPECT_EQ(scene.extraDC()->childCount(), 2);
}

TEST_F(InteractionFixture, NothingHappensWhileNotReady)
{
    ASSERT_TRUE(board->drop(BlockID, pixelOf(QVector3D(14, 0, -3.5f))));
    // Set after the drop, so there is an object under the pointer that the press could have picked
    // up.
    board->camera().setNotReady();
    const QVector3D camera = scene.glCamera()->position();
    board->press(pixelOf(QVector3D(14, 1, -3.5f)), Qt::LeftButton);
    EXPECT_FALSE(scene.placer().dragging());
    EXPECT_EQ(board->move(QPointF(300, 300)), TBoardInteraction::TMoveResult::Nothing);
    EXPECT_FALSE(board->wheel(120));
    board->release(QPointF(300, 300));
    EXPECT_EQ(scene.glCamera()->position(), camera);
    // Neither the press nor the release may lead out of this state.
    EXPECT_EQ(board->camera().mouseMode(), TMouseMode::NotReady);
}

TEST_F(InteractionFixture, ARunHittingSomethingWhileAnObjectIsDraggedSendsTheObjectBack)
{
    ASSERT_TRUE(board->drop(BlockID, pixelOf(QVector3D(14, 0, -3.5f))));
    TSceneNode *block = scene.placer().selected();
    int modified = 0;
    // Installed after the drop, so that adding the block is not counted.
    scene.placer().SetOnModified([&]() { ++modified; });
    EXPECT_FALSE(board->returnDraggedObject()); // nothing dragged: nothing to send back

    board->press(pixelOf(QVector3D(14, 1, -3.5f)), Qt::LeftButton);
    board->move(pixelOf(QVector3D(3, 1, 3.5f)));
    ASSERT_TRUE(board->draggingObject());
    // Makes sure the drag really moved the block; otherwise the return below would be proved by a
    // block that never left.
    ASSERT_NE(block->position(), QVector3D(14, 0, -3.5f));

    EXPECT_TRUE(board->returnDraggedObject());
    EXPECT_EQ(block->position(), QVector3D(14, 0, -3.5f));
    // The selection box has to travel back together with the block.
    EXPECT_EQ(scene.pickbox()->position(), block->position());
    EXPECT_FALSE(board->draggingObject());
    EXPECT_FALSE(scene.placer().dragging());
    // The hand still held moves and lets go of nothing.
    EXPECT_EQ(board->move(pixelOf(QVector3D(0, 1, 0))), TBoardInteraction::TMoveResult::Hover);
    board->release(pixelOf(QVector3D(0, 1, 0)));
    EXPECT_EQ(block->position(), QVector3D(14, 0, -3.5f));
    EXPECT_EQ(mat.GetObject(0)->Position, TVector4f(14, 0, -3.5f, 0));
    // A drag that is sent back leaves the mat as it was, so no part of it, the late release
    // included, may report a change.
    EXPECT_EQ(modified, 0);
}
