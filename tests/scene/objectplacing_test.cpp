/*
 * Checks how objects are dropped, dragged, turned, flipped, deleted and picked through the scene's
 * placer. Each change has to reach the record in the mat, the proxy under extraDC and, for the
 * selected object, the pickbox, so the tests compare these with one another after an action. A
 * drag runs from BeginMove through MoveTo to EndMove, and only EndMove settles where the object
 * stays. The fixture's callbacks count the changes reported and note whether something is
 * selected.
 */
#include "kivoscene.h"
#include "kvmat.h"
#include "kvsceneobject.h"
#include "picking.h"
#include "scenetestutil.h"

#include <gtest/gtest.h>

namespace {

struct PlacingFixture : ::testing::Test
{
    TKivoScene scene;
    TKVMat mat;
    std::unique_ptr<TKVLibObject> small = smallEntry(200, 0.2f);
    int modifiedCount = 0;
    bool selectionShown = false;

    PlacingFixture()
    {
        giveSmallRobot(scene);
        mat.Cols = 5;
        mat.Rows = 4;
        // The placer gets a pointer to the fixture's mat and adds its records there, so the tests
        // can read them straight from mat.
        scene.placer().SetMat(&mat);
        scene.placer().SetOnModified([this] { ++modifiedCount; });
        scene.placer().SetOnSelectionChanged([this](bool on) { selectionShown = on; });
    }
    TObjectPlacer &placer() { return scene.placer(); }
};

} // namespace

TEST_F(PlacingFixture, DropSnapsAddsTheRecordAndSelects)
{
    TProxyNode *p = placer().PlaceFromLibrary(*small, QVector3D(5.3f, 0, -5.1f));
    ASSERT_TRUE(p);
    // Snapping rounds X and Z to the nearest multiple of 3.5: 5.3 / 3.5 is 1.51, which gives 2
    // steps or 7, and -5.1 / 3.5 is -1.46, which gives -1 step or -3.5.
    EXPECT_EQ(p->position(), QVector3D(7.0f, 0, -3.5f));
    ASSERT_EQ(mat.CurrentObjectCount(), 1);
    TKVSceneObject *record = mat.GetObject(0);
    EXPECT_EQ(p->record(), record);
    EXPECT_EQ(record->LibID, 200);
    EXPECT_EQ(record->Position, TVector4f(7.0f, 0, -3.5f, 0));
    EXPECT_EQ(record->Up, TVector4f(0, 1, 0, 0));
    EXPECT_EQ(placer().selected(), p);
    EXPECT_TRUE(selectionShown);
    EXPECT_TRUE(scene.pickbox()->visible());
    EXPECT_EQ(scene.pickbox()->position(), p->position());
    EXPECT_EQ(modifiedCount, 1);

    // Without snapping the point is kept as it was.
    placer().SetSnap(false);
    TProxyNode *q = placer().PlaceFromLibrary(*small, QVector3D(5.3f, 0, -5.1f));
    EXPECT_EQ(q->position(), QVector3D(5.3f, 0, -5.1f));
    // Without a mat nothing is placed.
    placer().SetMat(nullptr);
    EXPECT_FALSE(placer().PlaceFromLibrary(*small, QVector3D()));
    // The two objects placed earlier are still shown: taking the mat away does not clear the
    // scene's nodes.
    EXPECT_EQ(scene.extraDC()->childCount(), 2);
}

TEST_F(PlacingFixture, DropOnTheRobotLandsOneSquareBesideIt)
{
    scene.PutRobot(TVector4f(7, 0, 3.5f, 0), 90);
    TProxyNode *p = placer().PlaceFromLibrary(*small, QVector3D(7, 0, 3.5f));
    // The object moves 7 along X, towards the middle of the mat: from 7 down to 0 here, and from
    // -7 up to 0 for the second robot position. Z stays as dropped.
    EXPECT_EQ(p->position(), QVector3D(0, 0, 3.5f));
    EXPECT_EQ(mat.GetObject(0)->Position, TVector4f(0, 0, 3.5f, 0));
    scene.PutRobot(TVector4f(-7, 0, 0, 0), 90);
    p = placer().PlaceFromLibrary(*small, QVector3D(-7, 0, 0));
    EXPECT_EQ(p->position(), QVector3D(0, 0, 0));
}

TEST_F(PlacingFixture, DragOntoTheRobotReturnsToWhereItWasPickedUp)
{
    TProxyNode *p = placer().PlaceFromLibrary(*small, QVector3D(14, 0, 7));
    // The object is grabbed slightly off its centre, at 14.2 and 7.1, as a mouse press would do.
    ASSERT_TRUE(placer().BeginMove(p, QVector3D(14.2f, 0, 7.1f)));
    EXPECT_TRUE(placer().dragging());
    placer().MoveTo(QVector3D(7.2f, 0, 0.1f));
    EXPECT_EQ(p->position(), QVector3D(7, 0, 0));
    EXPECT_EQ(scene.pickbox()->position(), p->position());
    // The end point snaps to the origin, where the robot stands, so the drag is undone. The object
    // goes back to where BeginMove found it, not to the last place MoveTo showed.
    placer().EndMove(QVector3D(0.2f, 0, 0.1f));
    EXPECT_EQ(p->position(), QVector3D(14, 0, 7));
    EXPECT_EQ(mat.GetObject(0)->Position, TVector4f(14, 0, 7, 0));

    // A drag elsewhere snaps and stores the new place.
    placer().BeginMove(p, QVector3D(14, 0, 7));
    placer().EndMove(QVector3D(8.9f, 0, 7.0f));
    // 8.9 / 3.5 is 2.54, which rounds to 3 steps or 10.5.
    EXPECT_EQ(p->position(), QVector3D(10.5f, 0, 7));
    EXPECT_EQ(mat.GetObject(0)->Position, TVector4f(10.5f, 0, 7, 0));
    EXPECT_FALSE(placer().dragging());
}

TEST_F(PlacingFixture, RotateFlipAndDeleteKeepTheRecordInStep)
{
    TProxyNode *p = placer().PlaceFromLibrary(*small, QVector3D(14, 0, 7));
    TKVSceneObject *record = mat.GetObject(0);
    placer().RotateSelected(true);
    placer().RotateSelected(true);
    // Two presses turn the direction from +Z to +X, so one press is 45 degrees. The turns leave
    // small rounding errors, hence the tolerance.
    EXPECT_NEAR(record->Direction.X, 1.0f, 1e-6);
    EXPECT_NEAR(record->Direction.Z, 0.0f, 1e-6);
    EXPECT_EQ(scene.pickbox()->direction(), p->direction());
    placer().RotateSelected(false);
    placer().RotateSelected(false);
    EXPECT_NEAR(record->Direction.Z, 1.0f, 1e-6);

    // Two left presses on flip lay it down and stand it up again.
    const auto near = [](const TVector4f &a, const TVector4f &b) {
        return std::abs(a.X - b.X) < 1e-5f && std::abs(a.Y - b.Y) < 1e-5f && std::abs(a.Z - b.Z) < 1e-5f;
    };
    placer().FlipSelected(true);
    EXPECT_TRUE(near(record->Up, TVector4f(0, 0, -1, 0)));
    EXPECT_EQ(record->Direction, TVector4f(0, 1, 0, 0));
    // Lying on its back, the object is raised by half its depth, 0.2 / 2, so that it rests on the
    // mat instead of sinking into it. Standing it up again must take this lift away.
    EXPECT_FLOAT_EQ(record->Position.Y, 0.1f); // half the box's depth
    EXPECT_FALSE(p->up().y() == 1.0f);
    placer().FlipSelected(true);
    EXPECT_EQ(record->Up, TVector4f(0, 1, 0, 0));
    EXPECT_TRUE(near(record->Direction, TVector4f(0, 0, 1, 0)));
    EXPECT_FLOAT_EQ(record->Position.Y, 0.0f);

    const int before = modifiedCount;
    EXPECT_TRUE(placer().DeleteSelected());
    EXPECT_EQ(mat.CurrentObjectCount(), 0);
    EXPECT_EQ(scene.extraDC()->childCount(), 0);
    EXPECT_FALSE(scene.pickbox()->visible());
    EXPECT_FALSE(selectionShown);
    // Deleting reports one change, although the record, the proxy and the selection all go.
    EXPECT_EQ(modifiedCount, before + 1);
    EXPECT_FALSE(placer().DeleteSelected()); // nothing selected: nothing happens
    EXPECT_EQ(modifiedCount, before + 1);
}

TEST_F(PlacingFixture, PickingFindsTheFrontMostPlacedObject)
{
    auto wall = std::make_unique<TKVLibObject>();
    wall->LibID = 204;
    wall->Master = std::make_unique<TGLWall>(6.5f, 2.0f, 0.5f);
    // With snapping on, the walls would move from 10 to 10.5, the nearest multiple of 3.5.
    placer().SetSnap(false);
    TProxyNode *far = placer().PlaceFromLibrary(*wall, QVector3D(0, 0, -10));
    TProxyNode *near = placer().PlaceFromLibrary(*wall, QVector3D(0, 0, 10));
    placer().ClearSelection();
    // A ray at the walls' middle height from the viewer's side meets both.
    const TRay ray{QVector3D(0, 1.5f, 100), QVector3D(0, 0, -1)}; // above the robot
    const auto hitNear = pickRay(scene.root(), ray);
    ASSERT_TRUE(hitNear);
    EXPECT_EQ(placer().PlacedObjectOf(hitNear->node), near);
    // Picking passes over hidden nodes, so the same ray now goes on to the far wall.
    near->setVisible(false);
    const auto hitFar = pickRay(scene.root(), ray);
    ASSERT_TRUE(hitFar);
    EXPECT_EQ(placer().PlacedObjectOf(hitFar->node), far);
    // The robot and the board are no placed objects.
    EXPECT_EQ(placer().PlacedObjectOf(scene.kivoFF()), nullptr);
    // A press on a placed object starts a drag; elsewhere it does not.
    EXPECT_TRUE(placer().BeginMove(hitFar->node, QVector3D(0, 0, -10)));
    EXPECT_FALSE(placer().BeginMove(scene.kivoFF(), QVector3D()));
}
