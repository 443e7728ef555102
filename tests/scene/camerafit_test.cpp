// Stepping a camera back until a box is in its picture.
#include "camera.h"
#include "camerafit.h"
#include "scenenode.h"

#include <gtest/gtest.h>

namespace {

// A small scene for stepping a camera back from its target: root owns both nodes, and the raw
// pointers stay usable only as long as root lives. Each test builds its own rig, since a fit that
// succeeds may move the camera.
struct Rig
{
    TSceneNode root;
    TSceneNode *target = nullptr;
    TCameraNode *camera = nullptr;

    Rig()
    {
        target = root.addChild(std::make_unique<TSceneNode>());
        auto cam = std::make_unique<TCameraNode>();
        // Deep enough that the far plane does not stop the camera from backing away to fit the
        // wide box.
        cam->setDepthOfView(2000.0f);
        cam->setTarget(target);
        camera = static_cast<TCameraNode *>(root.addChild(std::move(cam)));
        // The base the camera rides on is moved, as the scene's is.
        root.setPosition(3.0f, 0.0f, -2.0f);
        // Relative to root, so the camera stands at (3, 20, 38) in the world, about 44.7 from its
        // target.
        camera->setPosition(0.0f, 20.0f, 40.0f);
    }
};

// A flat slab one unit high, centred on x = z = 0 rather than on the target, which root's offset
// puts at (3, 0, -2).
TBoundingBox box(float half)
{
    TBoundingBox b;
    b.add(QVector3D(-half, 0.0f, -half));
    b.add(QVector3D(half, 1.0f, half));
    return b;
}

} // namespace

TEST(CameraFit, AViewThatShowsTheBoxAlreadyStaysAsItIs)
{
    Rig rig;
    const QSize size(800, 600);
    ASSERT_TRUE(CameraShowsBox(*rig.camera, box(3.0f), size));
    EXPECT_TRUE(BackCameraToShowBox(*rig.camera, box(3.0f), size));
    EXPECT_EQ(rig.camera->position(), QVector3D(0.0f, 20.0f, 40.0f));
}

TEST(CameraFit, TheCameraStepsBackAlongItsLineJustFarEnough)
{
    // Proportions of 4:3, 10:3 and 3:4, so that neither the picture's width nor its height is the
    // tight side every time.
    for (const QSize size : {QSize(800, 600), QSize(1000, 300), QSize(300, 400)}) {
        SCOPED_TRACE(size.width());
        Rig rig;
        const TBoundingBox wide = box(60.0f);
        const QVector3D look = (rig.camera->lookAtPoint() - rig.camera->eye()).normalized();
        const float distance = rig.camera->distanceToTarget();
        ASSERT_FALSE(CameraShowsBox(*rig.camera, wide, size));
        ASSERT_TRUE(BackCameraToShowBox(*rig.camera, wide, size));
        EXPECT_TRUE(CameraShowsBox(*rig.camera, wide, size));
        EXPECT_GT(rig.camera->distanceToTarget(), distance);
        const QVector3D after = (rig.camera->lookAtPoint() - rig.camera->eye()).normalized();
        EXPECT_NEAR((after - look).length(), 0.0f, 1e-4f) << "it looks the same way";
        // A step nearer and the box no longer fits.
        rig.camera->adjustDistanceToTarget(0.99f);
        // Failing at 0.99 of the distance means the camera backed at most about 1% further than it
        // had to.
        EXPECT_FALSE(CameraShowsBox(*rig.camera, wide, size));
    }
}

TEST(CameraFit, ABoxBeyondTheFarPlaneLeavesTheCameraWhereItWas)
{
    Rig rig;
    // The target is already 44.7 away, so backing off only pushes the box's far corners further
    // past 50.
    rig.camera->setDepthOfView(50.0f);
    EXPECT_FALSE(BackCameraToShowBox(*rig.camera, box(200.0f), QSize(800, 600)));
    // A failed fit must leave no partial step behind.
    EXPECT_EQ(rig.camera->position(), QVector3D(0.0f, 20.0f, 40.0f));
}

TEST(CameraFit, HiddenNodesCountForNothing)
{
    TSceneNode root;
    root.setPosition(10.0f, 0.0f, 0.0f);
    auto *shown = root.addChild(std::make_unique<TLinesNode>());
    static_cast<TLinesNode *>(shown)->setPoints({QVector3D(-1, 0, 0), QVector3D(1, 2, 0)});
    auto *hidden = root.addChild(std::make_unique<TLinesNode>());
    static_cast<TLinesNode *>(hidden)->setPoints({QVector3D(-100, 0, 0), QVector3D(100, 0, 0)});
    hidden->setVisible(false);
    const TBoundingBox b = VisibleWorldBox(root);
    ASSERT_TRUE(b.valid);
    // Root's shift of 10 turns x from -1..1 into 9..11; the hidden line would have stretched it to
    // -90..110.
    EXPECT_EQ(b.min, QVector3D(9.0f, 0.0f, 0.0f));
    EXPECT_EQ(b.max, QVector3D(11.0f, 2.0f, 0.0f));
}
