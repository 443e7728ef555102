/*
 * Checks how the robot looks, how its model is loaded and how board markers are drawn. Colour
 * schemes reach the robot by two routes: material names in the library select body, stripes and
 * head, while part numbers select the buttons to hide. Loading a model fills the robot's mesh and
 * its material library, and the collision checker must then work with the new triangles. Markers
 * start as flat outlines and become mesh nodes under a group, which is emptied and hidden when
 * there is no activity.
 */
#include "kivoscene.h"
#include "kvcolorscheme.h"
#include "markers3d.h"
#include "activity.h"
#include "robotmodel.h"
#include "robotshell.h"
#include "scenetestutil.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A robot of 22 parts: part k drawn in "yellow1" (body), "black1" (stripes),
// "yellow" (head) or "other" by k mod 4.
struct RobotFixture : ::testing::Test
{
    TMeshNode robot;
    TMaterialLibrary lib;
    const QString names[4] = {QStringLiteral("yellow1"), QStringLiteral("black1"), QStringLiteral("yellow"),
                              QStringLiteral("other")};

    RobotFixture()
    {
        auto mesh = std::make_shared<TMesh>();
        // Each append adds one part, so part numbers equal k, and 22 parts are just enough to
        // include the last button, number 21.
        for (int k = 0; k < 22; ++k)
            mesh->append(*buildBox(0.1f, 0.1f, 0.1f), names[k % 4]);
        mesh->markChanged();
        robot.setMesh(mesh);
        for (const QString &n : names)
            lib.add(n);
        robot.setMaterialLibrary(&lib);
    }
};

// Converts channels of 0 to 255 into the 0 to 1 floats that materials hold, fully opaque: 219
// becomes about 0.859.
QVector4D rgb(int r, int g, int b)
{
    return QVector4D(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
}

} // namespace

TEST_F(RobotFixture, ShellDressesBodyStripesHeadAndButtons)
{
    ASSERT_EQ(robot.mesh()->subMeshCount(), 22);
    TKVColorScheme shell;
    shell.BodyColor = kvRGB(10, 20, 30);
    shell.StripeColor = kvRGB(200, 100, 0);
    shell.HeadColor = kvRGB(0, 0, 255);
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::cyan);
    shell.SetTexture(picture);
    shell.StripesTextured = true;
    shell.ShowButtons = false;
    ApplyColorScheme(robot, lib, shell);

    const TMaterial *body = lib.materialByName(QStringLiteral("yellow1"));
    EXPECT_EQ(body->diffuse(), rgb(10, 20, 30));
    EXPECT_EQ(body->ambient(), rgb(10, 20, 30));
    EXPECT_FALSE(body->textureEnabled());
    const TMaterial *stripes = lib.materialByName(QStringLiteral("black1"));
    EXPECT_TRUE(stripes->textureEnabled());
    EXPECT_EQ(stripes->textureMode(), TTextureMode::Modulate);
    // With a picture on the stripes, their own colour of 200, 100, 0 is not used. Modulate
    // multiplies the picture by the diffuse colour, so an even 0.9 keeps its hues and darkens it
    // slightly.
    EXPECT_EQ(stripes->diffuse(), QVector4D(0.9f, 0.9f, 0.9f, 1));
    EXPECT_EQ(stripes->texture().pixel(3, 3), QColor(Qt::cyan).rgb());
    EXPECT_EQ(lib.materialByName(QStringLiteral("yellow"))->diffuse(), rgb(0, 0, 255));
    // A material with none of the three known names keeps its default grey.
    EXPECT_EQ(lib.materialByName(QStringLiteral("other"))->diffuse(), QVector4D(0.8f, 0.8f, 0.8f, 1));
    for (int k = 0; k < 22; ++k) {
        // Buttons go by part number, not material: parts 6 and 10 are "yellow" and get hidden,
        // while part 2, also "yellow", stays visible.
        const bool button = (k >= 6 && k <= 12) || (k >= 18 && k <= 21);
        EXPECT_EQ(robot.mesh()->subMesh(k)->visible, !button) << k;
    }

    ResetRobotColors(robot, lib);
    // The pointers fetched before the reset are still used here, so the reset has to change the
    // library's materials in place rather than replace them.
    EXPECT_EQ(body->diffuse(), rgb(255, 219, 19));
    EXPECT_EQ(stripes->diffuse(), rgb(0, 0, 0));
    EXPECT_FALSE(stripes->textureEnabled());
    EXPECT_EQ(lib.materialByName(QStringLiteral("yellow"))->diffuse(), rgb(255, 219, 19));
    for (int k = 0; k < 22; ++k)
        EXPECT_TRUE(robot.mesh()->subMesh(k)->visible) << k;
}

TEST(RobotModel, LoadsFromThe3dsFolderAndSetsShine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("3DS")));
    TKivoScene scene;
    // Without a model the robot is empty and hits nothing.
    EXPECT_FALSE(LoadRobotModel(*scene.kivoFF(), scene.kivoLib(), dir.path() + QLatin1Char('/'),
                                &scene.collision()));
    // This object stands on the robot's own spot and would count as a hit at once, so the miss
    // below can only come from the empty model.
    auto entry = smallEntry(200, 3.0f);
    TKVSceneObject record(200, 0, TVector4f());
    scene.extraDC()->addChild(MakePlacedObject(*entry, record));
    EXPECT_FALSE(scene.collision().CheckRobotCollisions(*scene.extraDC()));

    ASSERT_TRUE(writeTiny3ds(dir.path() + QStringLiteral("/3DS/kivo.3ds"), "body"));
    EXPECT_EQ(RobotModelPath(dir.path() + QLatin1Char('/')), dir.path() + QStringLiteral("/3DS/kivo.3ds"));
    // The checker has already been asked once with an empty robot. It is passed in here, and the
    // test makes no InvalidateModel call of its own before expecting a hit.
    ASSERT_TRUE(LoadRobotModel(*scene.kivoFF(), scene.kivoLib(), dir.path() + QLatin1Char('/'),
                               &scene.collision()));
    EXPECT_EQ(scene.kivoFF()->tag(), RobotTag);
    EXPECT_EQ(scene.kivoFF()->mesh()->triangleCount(), 12);
    for (int i = 0; i < scene.kivoLib().count(); ++i) {
        EXPECT_FLOAT_EQ(scene.kivoLib().material(i)->shininess(), 20.0f);
        EXPECT_EQ(scene.kivoLib().material(i)->specular(), QVector4D(0.5f, 0.5f, 0.5f, 1.0f));
    }
    // The loaded triangles are the robot's shape from now on.
    EXPECT_TRUE(scene.collision().CheckRobotCollisions(*scene.extraDC()));
}

TEST(Markers3D, ContoursAndPlacement)
{
    const auto frame = Marker3DContours(1);
    ASSERT_EQ(frame.size(), 2u);
    // The outer outline fills a 7-unit square; the inner one, 6.3 wide, leaves a band of 0.35 on
    // each side.
    EXPECT_EQ(frame[0].boundingRect(), QRectF(-3.5, -3.5, 7, 7));
    EXPECT_NEAR(frame[1].boundingRect().width(), 6.3, 1e-9);
    const auto ring = Marker3DContours(2);
    ASSERT_EQ(ring.size(), 2u);
    EXPECT_EQ(ring[0].size(), 30);
    const auto cross = Marker3DContours(3);
    ASSERT_EQ(cross.size(), 1u);
    EXPECT_EQ(cross[0].size(), 12);
    EXPECT_NEAR(cross[0].boundingRect().width(), 3.5, 1e-9);
    const auto tick = Marker3DContours(4);
    ASSERT_EQ(tick.size(), 1u);
    // v points away from the viewer: the tick's long stroke ends up and to the right.
    EXPECT_NEAR(tick[0][16].x(), 0.465 * 5.6, 1e-6);
    EXPECT_NEAR(tick[0][16].y(), 0.38 * 5.6, 1e-6);
    EXPECT_TRUE(Marker3DContours(0).empty());

    TActivity activity;
    activity.Cols = 5;
    activity.Rows = 4;
    TSquare sq;
    sq.Col = 4;
    sq.Row = 3;
    sq.Marker = MarkerCircle;
    sq.MarkerColor = TVector4f(0, 0, 1, 1);
    activity.AddSquare(sq);
    // The second entry has the same column and row but no marker, so it must not add a child.
    sq.Marker = MarkerNone;
    activity.AddSquare(sq);
    TSceneNode markerDC;
    ShowMarkers(markerDC, &activity);
    ASSERT_EQ(markerDC.childCount(), 1);
    EXPECT_TRUE(markerDC.visible());
    const auto *ringNode = static_cast<const TMeshNode *>(markerDC.child(0));
    // Places are counted from the board's centre: (4 - 2) x 7 = 14 across and -(3 - 1.5) x 7 =
    // -10.5 away from the viewer, with 0.02 of height above the zero plane.
    EXPECT_EQ(ringNode->position(), QVector3D(14.0f, 0.02f, -10.5f)); // the top-right square
    EXPECT_EQ(ringNode->material().emission(), QVector4D(0, 0, 1, 1));
    // Lying flat, its face looks up.
    const QVector3D up = ringNode->localMatrix().mapVector(QVector3D(0, 0, 1));
    EXPECT_NEAR(up.y(), 1.0f, 1e-6);
    // Passing null also has to remove the ring left by the previous call, not just hide the group.
    ShowMarkers(markerDC, nullptr);
    EXPECT_EQ(markerDC.childCount(), 0);
    EXPECT_FALSE(markerDC.visible());
}
