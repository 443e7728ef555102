// Picking the front-most object under a pixel and meeting planes.
#include "meshbuilders.h"
#include "picking.h"

#include <gtest/gtest.h>

namespace {

struct PickScene
{
    TSceneNode root;
    TCameraNode *camera = nullptr;
    TMeshNode *master = nullptr;
    std::unique_ptr<TMeshNode> libraryMaster;
    const QSize view{400, 300};

    PickScene()
    {
        camera = root.addNew<TCameraNode>();
        auto *target = root.addNew<TSceneNode>();
        camera->setTarget(target);
        camera->setFocalLength(50);
        camera->setDepthOfView(500);
        camera->setPosition(0, 0, 50);
    }
};

} // namespace

TEST(Picking, FrontMostOfTwoObjectsAndProxiesReportThemselves)
{
    PickScene s;
    auto *back = s.root.addNew<TMeshNode>(buildBox(4, 4, 4));
    back->setName("back");
    back->setPosition(0, 0, -10);
    s.libraryMaster = std::make_unique<TMeshNode>(buildBox(2, 2, 2));
    auto *front = s.root.addNew<TProxyNode>(s.libraryMaster.get());
    front->setName("front");
    front->setTag(200);
    front->setPosition(0, 0, 5);

    const QPointF centre(200, 150);
    auto hit = pickAt(s.root, *s.camera, s.view, centre);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->node, front); // the placed object, not the master's mesh
    EXPECT_EQ(hit->geometry, s.libraryMaster.get());
    EXPECT_NEAR(hit->distance, 50 - 6, 1e-3f);
    EXPECT_NEAR(hit->point.z(), 6.0f, 1e-3f);

    // Hidden or unpickable, the front one lets the back one through.
    front->setVisible(false);
    hit = pickAt(s.root, *s.camera, s.view, centre);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->node, back);
    front->setVisible(true);
    front->setPickable(false);
    EXPECT_EQ(pickAt(s.root, *s.camera, s.view, centre)->node, back);

    // A corner pixel sees nothing.
    EXPECT_FALSE(pickAt(s.root, *s.camera, s.view, QPointF(2, 2)));
}

TEST(Picking, HiddenMeshPartsCannotBePicked)
{
    PickScene s;
    auto mesh = buildBox(2, 2, 2, BoxFront);
    mesh->append(*buildBox(6, 6, 6, BoxFront));
    ASSERT_EQ(mesh->subMeshCount(), 2);
    auto *node = s.root.addNew<TMeshNode>(mesh);
    EXPECT_NEAR(pickAt(s.root, *s.camera, s.view, QPointF(200, 150))->point.z(), 3.0f, 1e-3f);
    mesh->setSubMeshVisible(1, false);
    EXPECT_NEAR(pickAt(s.root, *s.camera, s.view, QPointF(200, 150))->point.z(), 1.0f, 1e-3f);
    (void)node;
}

TEST(Picking, RayFromPixelAndPlane)
{
    PickScene s;
    s.camera->setPosition(0, 20, 20);
    const TRay ray = rayFromPixel(*s.camera, s.view, QPointF(200, 150));
    // Through the centre of the view: straight at the target.
    const auto onBoard = intersectRayPlane(ray, QVector3D(0, 0, 0), QVector3D(0, 1, 0));
    ASSERT_TRUE(onBoard);
    EXPECT_NEAR(onBoard->x(), 0.0f, 1e-3f);
    EXPECT_NEAR(onBoard->z(), 0.0f, 1e-3f);
    // A higher plane is met sooner; a plane behind the camera not at all.
    const auto raised = intersectRayPlane(ray, QVector3D(0, 5, 0), QVector3D(0, 1, 0));
    ASSERT_TRUE(raised);
    EXPECT_NEAR(raised->z(), 5.0f, 1e-3f);
    EXPECT_FALSE(intersectRayPlane(ray, QVector3D(0, 30, 0), QVector3D(0, 1, 0)));
    TRay level{QVector3D(0, 1, 0), QVector3D(1, 0, 0)};
    EXPECT_FALSE(intersectRayPlane(level, QVector3D(), QVector3D(0, 1, 0)));
    // The pixel right of the centre lands right of the target.
    EXPECT_GT(intersectRayPlane(rayFromPixel(*s.camera, s.view, QPointF(300, 150)), QVector3D(), QVector3D(0, 1, 0))->x(), 0.0f);
}
