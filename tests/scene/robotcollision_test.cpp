#include "glplaceholders.h"
#include "kivoscene.h"
#include "kvsceneobject.h"
#include "scenetestutil.h"

#include <gtest/gtest.h>

namespace {

struct CollisionFixture : ::testing::Test
{
    TKivoScene scene;
    TMaterialLibrary lib;
    std::vector<std::unique_ptr<TKVSceneObject>> records;

    CollisionFixture()
    {
        giveSmallRobot(scene);
        MakeNamedMaterials(lib);
    }

    TProxyNode *place(const TKVLibObject &entry, QVector3D at, qint32 noCollision = 0,
                      QVector3D up = {0, 1, 0}, QVector3D dir = {0, 0, 1})
    {
        records.push_back(std::make_unique<TKVSceneObject>(entry.LibID, noCollision, toVector4f(at)));
        records.back()->Up = toVector4f(up);
        records.back()->Direction = toVector4f(dir);
        return static_cast<TProxyNode *>(
            scene.extraDC()->addChild(MakePlacedObject(entry, *records.back())));
    }

    bool hits(const TSceneNode *n) { return scene.collision().RobotHitsObject(*n); }
};

std::unique_ptr<TKVLibObject> archEntry(TMaterialLibrary &lib, qint32 id = 3000)
{
    auto e = std::make_unique<TKVLibObject>();
    e->LibID = id;
    e->Master = BuildArch(1, lib, QStringLiteral("red"));
    return e;
}

} // namespace

TEST_F(CollisionFixture, CentreRuleHitsWithinTwoUnitsOnly)
{
    auto entry = smallEntry(200, 0.2f);
    // 1.9 units off in X and Z: the small box does not touch the robot's
    // triangles, yet the object counts as hit.
    TProxyNode *near = place(*entry, {1.9f, 0, 1.9f});
    EXPECT_TRUE(hits(near));
    TProxyNode *edge = place(*entry, {2.0f, 0, 2.0f});
    EXPECT_FALSE(hits(edge));
    TProxyNode *oneAxis = place(*entry, {1.9f, 0, 2.5f});
    EXPECT_FALSE(hits(oneAxis));
    // The rule follows the robot wherever it stands.
    scene.PutRobot(TVector4f(7, 0, 7, 0), 90);
    EXPECT_FALSE(hits(near));
    TProxyNode *byRobot = place(*entry, {8.5f, 0, 5.5f});
    EXPECT_TRUE(hits(byRobot));
}

TEST_F(CollisionFixture, BoxTouchingTheTrianglesHitsBeyondTheCentreRule)
{
    auto wall = std::make_unique<TKVLibObject>();
    wall->LibID = 200;
    wall->Master = std::make_unique<TGLWall>(6.5f, 2.0f, 0.5f);
    // Across the robot's path 2.6 and 3 units ahead: the robot's 1-unit box
    // reaches 0.5, so neither is hit.
    EXPECT_FALSE(hits(place(*wall, {0, 0, 3.0f})));
    EXPECT_FALSE(hits(place(*wall, {0, 0, 2.6f})));
    // Turned a quarter its length runs along Z, through the robot's side,
    // although its centre is 3 units away.
    EXPECT_TRUE(hits(place(*wall, {0.6f, 0, 3.0f}, 0, {0, 1, 0}, {1, 0, 0})));
    EXPECT_FALSE(hits(place(*wall, {0.9f, 0, 3.0f}, 0, {0, 1, 0}, {1, 0, 0})));
}

TEST_F(CollisionFixture, NoCollisionObjectsAndAMissingModelNeverHit)
{
    auto entry = smallEntry(200, 3.0f);
    TProxyNode *onRobot = place(*entry, {0, 0, 0}, 1);
    EXPECT_FALSE(hits(onRobot));
    TProxyNode *plain = place(*entry, {0, 0, 0});
    EXPECT_TRUE(hits(plain));
    // Without a model nothing is hit, not even by the centre rule.
    scene.kivoFF()->setMesh(std::make_shared<TMesh>());
    scene.collision().InvalidateModel();
    EXPECT_FALSE(hits(plain));
}

TEST_F(CollisionFixture, ArchLetsTheRobotPassUnderItsMiddleButNotItsLegs)
{
    auto arch = archEntry(lib);
    TProxyNode *a = place(*arch, {0, 0, 0});
    EXPECT_FALSE(hits(a));
    // The legs stand 3.5 either side across the arch.
    scene.PutRobot(TVector4f(3.5f, 0, 0, 0), 90);
    EXPECT_TRUE(hits(a));
    scene.PutRobot(TVector4f(-3.5f, 0, 0, 0), 90);
    EXPECT_TRUE(hits(a));
    // Turned a quarter the legs stand along Z.
    TProxyNode *turned = place(*arch, {0, 0, 0}, 0, {0, 1, 0}, {1, 0, 0});
    EXPECT_FALSE(hits(turned));
    scene.PutRobot(TVector4f(0, 0, 3.5f, 0), 90);
    EXPECT_TRUE(hits(turned));
    // The centre rule is not used for arches.
    scene.PutRobot(TVector4f(1.5f, 0, 0, 0), 90);
    EXPECT_FALSE(hits(a));
}

TEST_F(CollisionFixture, TippedArchIsAlsoTestedAtItsTop)
{
    auto arch = archEntry(lib);
    // Tipped backwards: up along -Z, its top 4.8125 away from its position.
    TProxyNode *tipped = place(*arch, {0, 0, -4.8125f}, 0, {0, 0, 1}, {0, 1, 0});
    EXPECT_TRUE(hits(tipped));
    TProxyNode *upright = place(*arch, {0, 0, -4.8125f});
    EXPECT_FALSE(hits(upright));
}

TEST_F(CollisionFixture, TunnelProbesSideWallsAndEditorRange)
{
    auto tunnel = smallEntry(3100, 0.1f);
    TProxyNode *t = place(*tunnel, {0, 0, 0});
    EXPECT_FALSE(hits(t)); // the robot drives through the middle
    scene.PutRobot(TVector4f(3.35f, 0, 0, 0), 90);
    EXPECT_TRUE(hits(t)); // a side wall
    scene.PutRobot(TVector4f(3.35f, 0, 2.0f, 0), 90);
    EXPECT_TRUE(hits(t)); // the probes run half a square along the tunnel
    scene.PutRobot(TVector4f(3.35f, 0, 2.5f, 0), 90);
    EXPECT_FALSE(hits(t));
    scene.PutRobot(TVector4f(0, 0, 0, 0), 90);

    // A tipped tunnel is probed above its position too.
    TProxyNode *tipped = place(*tunnel, {0, 0, -3.35f}, 0, {0, 0, 1}, {1, 0, 0});
    EXPECT_TRUE(hits(tipped));
    TProxyNode *upright = place(*tunnel, {0, 0, -3.35f}, 0, {0, 1, 0}, {0, 0, 1});
    EXPECT_FALSE(hits(upright));

    // Number 3301 standing 3.35 to the side: the simulator tests its own tiny
    // box, the editor probes it as a tunnel, one of whose walls is the robot's place.
    auto building = smallEntry(3301, 0.1f);
    TProxyNode *b = place(*building, {3.35f, 0, 0});
    EXPECT_FALSE(hits(b));
    scene.collision().SetTunnelRange(TTunnelRange::FromTunnelsUp);
    EXPECT_TRUE(hits(b));
    TKivoScene editor(TBoardStyle::Editor);
    giveSmallRobot(editor);
    editor.extraDC()->addChild(MakePlacedObject(*building, *records.back()));
    EXPECT_TRUE(editor.collision().RobotHitsObject(*editor.extraDC()->child(0)));
}

TEST_F(CollisionFixture, CheckAllStopsAtTheFirstHitInOrder)
{
    auto entry = smallEntry(200, 0.2f);
    place(*entry, {20, 0, 20});
    TProxyNode *second = place(*entry, {0.5f, 0, 0.5f});
    place(*entry, {-0.5f, 0, 0});
    EXPECT_TRUE(scene.collision().CheckRobotCollisions(*scene.extraDC()));
    EXPECT_EQ(scene.collision().FirstHit(*scene.extraDC()), second);
    scene.extraDC()->removeChild(second);
    EXPECT_EQ(scene.collision().FirstHit(*scene.extraDC()), scene.extraDC()->child(1));
    scene.extraDC()->deleteChildren();
    EXPECT_FALSE(scene.collision().CheckRobotCollisions(*scene.extraDC()));
}

TEST_F(CollisionFixture, TheFirstHitIsNamedByItsLibraryEntry)
{
    TKVLibrary library;
    library.push_back(smallEntry(200, 0.2f));
    library.push_back(smallEntry(701, 0.2f));
    library.back()->Caption = QStringLiteral("My own tree");
    place(*library[0], {20, 0, 20});
    place(*library[1], {0.5f, 0, 0.5f});
    const TSceneNode *hit = scene.collision().FirstHit(*scene.extraDC());
    ASSERT_TRUE(hit);
    // An entry's own caption comes first, else its name of the library.
    EXPECT_EQ(PlacedObjectName(library, *hit), QStringLiteral("My own tree"));
    scene.PutRobot(TVector4f(20, 0, 20, 0), 0);
    hit = scene.collision().FirstHit(*scene.extraDC());
    ASSERT_TRUE(hit);
    EXPECT_EQ(PlacedObjectName(library, *hit), QStringLiteral("Stone wall"));
    // A node of no entry has no name.
    TSceneNode stray;
    stray.setTag(4242);
    EXPECT_EQ(PlacedObjectName(library, stray), QString());
}

TEST_F(CollisionFixture, ProbesAreTheFirstTwoChildrenOfTheCollisionGroup)
{
    TSceneNode *dc = scene.collisionDC();
    ASSERT_GE(dc->childCount(), 2);
    EXPECT_EQ(dc->child(0), scene.collision().ArchProbe());
    EXPECT_EQ(dc->child(1), scene.collision().TunnelProbe());
    EXPECT_EQ(scene.collision().ArchProbe()->halfExtents(), QVector3D(0.595f, 0.5f, 0.595f));
    EXPECT_EQ(scene.collision().TunnelProbe()->halfExtents(), QVector3D(0.2f, 0.2f, 1.75f));
}
