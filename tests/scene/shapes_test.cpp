#include "glplaceholders.h"
#include "glroadsigns.h"
#include "glstripepoles.h"
#include "gltrafficcones.h"
#include "glwalls.h"
#include "material.h"
#include "namedmaterials.h"

#include <gtest/gtest.h>

namespace {
// The box of a node's own mesh, in its parent's frame.
TBoundingBox placedMeshBox(const TMeshNode &node)
{
    TBoundingBox box;
    const QMatrix4x4 m = node.localMatrix();
    for (const QVector3D &p : node.mesh()->positions)
        box.add(m.map(p));
    return box;
}
// The box of every vertex a node's parts draw (proxies drawing their
// master's), in the node's own frame: the node's own box is left out.
TBoundingBox partsBox(const TSceneNode &root)
{
    TBoundingBox box;
    for (int i = 0; i < root.childCount(); ++i) {
        walkScene(*root.child(i), QMatrix4x4(), [&](const TSceneNode &node, const QMatrix4x4 &m, const TSceneNode *) {
            if (auto *mesh = dynamic_cast<const TMeshNode *>(&node); mesh && mesh->mesh()) {
                for (const QVector3D &p : mesh->mesh()->positions)
                    box.add(m.map(p));
            }
            return true;
        });
    }
    return box;
}
} // namespace

TEST(Shapes, WallStandsOnTheBoard)
{
    TGLWall wall(6.5f, 2.0f, 0.5f);
    const TBoundingBox mesh = wall.mesh()->bounds();
    EXPECT_NEAR(mesh.min.y(), 0.0f, 1e-6);
    EXPECT_NEAR(mesh.max.y(), 2.0f, 1e-6);
    EXPECT_NEAR(mesh.size().x(), 6.5f, 1e-6);
    EXPECT_NEAR(mesh.size().z(), 0.5f, 1e-6);
    // Sized like any cube: centred on its origin.
    TBoundingBox own;
    ASSERT_TRUE(wall.ownBounds(own));
    EXPECT_EQ(own.min, QVector3D(-3.25f, -1.0f, -0.25f));
    EXPECT_EQ(ObjectHalfExtents(wall), QVector3D(3.25f, 1.0f, 0.25f));
}

TEST(Shapes, DiamondSignFaceIsTurnedWithItsPlate)
{
    TMaterialLibrary lib;
    auto sign = BuildRoadSign(SignDiamond, lib, QStringLiteral("Diamond"));
    ASSERT_EQ(sign->childCount(), 1);
    auto *face = static_cast<TMeshNode *>(sign->child(0));
    const TBoundingBox flat = face->mesh()->bounds();
    EXPECT_NEAR(flat.size().x(), 0.8f * RoadSignWidthDefault, 1e-4); // 1.27 wide
    EXPECT_NEAR(flat.size().x(), 1.2725f, 1e-3);
    // Turned by 45 degrees its corners lie on the axes, as the plate's do.
    const TBoundingBox placed = placedMeshBox(*face);
    EXPECT_NEAR(placed.size().x(), 1.2725f * std::sqrt(2.0f), 1e-3);
    EXPECT_NEAR(placed.center().y(), sign->plateCentre(), 1e-4);
    EXPECT_NEAR(face->position().z(), sign->SignHeight / 22.0f, 1e-6);
    EXPECT_EQ(face->materialName(), QStringLiteral("Diamond"));
    EXPECT_EQ(sign->materialName(), QStringLiteral("brown"));
}

TEST(Shapes, DownTriangleHasItsApexBelowAndTopEdgeAtThePoleTop)
{
    TMaterialLibrary lib;
    auto sign = BuildRoadSign(SignTriangleDown, lib, QStringLiteral("dnTriangle"));
    const QPolygonF plate = sign->plateOutline();
    ASSERT_EQ(plate.size(), 3);
    const float c = sign->plateCentre();
    double top = -1e9, bottom = 1e9;
    for (const QPointF &p : plate) {
        top = std::max(top, p.y());
        bottom = std::min(bottom, p.y());
    }
    EXPECT_NEAR(c + top, sign->SignHeight, 1e-3);
    EXPECT_NEAR(bottom, -0.57735 * sign->SignWidth, 1e-4); // the single point at the bottom
    // The whole sign mesh reaches exactly the pole's top.
    EXPECT_NEAR(sign->mesh()->bounds().max.y(), sign->SignHeight, 1e-3);
    EXPECT_NEAR(sign->mesh()->bounds().min.y(), 0.0f, 1e-6);
    // Shapes above 5 get no face.
    EXPECT_EQ(BuildRoadSign(6, lib, QString())->childCount(), 0);
}

TEST(Shapes, StripePoleStartsWithColour1AtTheTop)
{
    TGLStripePole pole;
    const TMesh &mesh = *pole.mesh();
    ASSERT_EQ(mesh.colors.size(), mesh.positions.size());
    int top = 0, bottom = 0;
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        if (mesh.positions[i].y() > 0.45f) {
            EXPECT_EQ(mesh.colors[i], pole.Color1);
            ++top;
        } else if (mesh.positions[i].y() < -0.45f) {
            EXPECT_EQ(mesh.colors[i], pole.Color2);
            ++bottom;
        }
    }
    EXPECT_GT(top, 0);
    EXPECT_GT(bottom, 0);
    EXPECT_NEAR(mesh.bounds().max.y(), 0.5f, 1e-6);
    EXPECT_NEAR(mesh.bounds().min.y(), -0.5f, 1e-6);
}

TEST(Shapes, TrafficConeBandsAndTop)
{
    TGLTrafficCone cone;
    const TMesh &mesh = *cone.mesh();
    ASSERT_EQ(mesh.colors.size(), mesh.positions.size());
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const float y = mesh.positions[i].y();
        if (y < 0.3f * cone.Height - 1e-3f || y > 0.75f * cone.Height + 1e-3f) {
            EXPECT_EQ(mesh.colors[i], cone.Color2) << y;
        } else if (y > 0.3f * cone.Height + 1e-3f && y < 0.75f * cone.Height - 1e-3f) {
            EXPECT_EQ(mesh.colors[i], cone.Color1) << y;
        }
        // The radius shrinks linearly with height.
        const float r = std::hypot(mesh.positions[i].x(), mesh.positions[i].z());
        EXPECT_LE(r, cone.BottomRadius + (cone.TopRadius - cone.BottomRadius) * y / cone.Height + 1e-4f);
    }
    EXPECT_NEAR(mesh.bounds().max.y(), cone.Height, 1e-5);
}

TEST(Shapes, ArchSizeAndPillars)
{
    TMaterialLibrary lib;
    MakeNamedMaterials(lib);
    auto arch = BuildArch(1, lib, QStringLiteral("red"));
    EXPECT_NEAR(arch->SizeY, 5.11f, 1e-4);
    EXPECT_NEAR(arch->SizeX, 8.19f, 1e-4);
    EXPECT_NEAR(arch->SizeZ, 1.19f, 1e-4);
    std::vector<float> pillars;
    for (int i = 0; i < arch->childCount(); ++i) {
        const TSceneNode *c = arch->child(i);
        if (c->position().y() == 0.0f && c->position().x() != 0.0f)
            pillars.push_back(c->position().x());
    }
    ASSERT_EQ(pillars.size(), 2u);
    EXPECT_FLOAT_EQ(std::max(pillars[0], pillars[1]), 3.5f);
    EXPECT_FLOAT_EQ(std::min(pillars[0], pillars[1]), -3.5f);
    // Every part is drawn in the arch's colour.
    for (int i = 0; i < arch->childCount(); ++i) {
        if (auto *m = dynamic_cast<const TMeshNode *>(arch->child(i))) {
            EXPECT_EQ(m->materialName(), QStringLiteral("red"));
        }
    }
}

TEST(Shapes, BuildersGiveTheirPlaceholderSizes)
{
    TMaterialLibrary lib;
    MakeNamedMaterials(lib);
    // The placeholder is centred on its origin; the parts it carries stand on
    // the board (bottom at y = 0) and reach up to the placeholder's height,
    // within its width and depth. The cone's top lies 0.1 under its box (a
    // cone 1.6 high on a foot 0.1 thick); the barrier's lamps and bar stand
    // above it.
    struct Case
    {
        const char *name;
        std::unique_ptr<TGLPlaceholder> root;
        QVector3D size;
        float top;
        bool overhangs; // parts reach out of the placeholder's right side
    };
    Case cases[] = {
        {"fence", BuildFence(lib), {7.5f, 2.0f, 0.5f}, 2.0f, false},
        {"gate", BuildGate(lib), {7.5f, 2.0f, 0.5f}, 2.0f, false},
        {"rail fence", BuildRailFence(true, lib), {6.0f, 2.0f, 0.5f}, 2.0f, false},
        {"plain rail fence", BuildRailFence(false, lib), {6.0f, 2.0f, 0.5f}, 2.0f, false},
        {"traffic cone", BuildTrafficCone(lib), {1.032f, 1.8f, 1.032f}, 1.7f, false},
        {"cone barrier", BuildConeBarrier(lib), {8.032f, 1.8f, 1.032f}, 2.0f, false},
        // The lamp hangs out over the street on its arm.
        {"street light", BuildStreetLight(lib), {1.4f, 5.1333f, 1.4f}, 5.1333f, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.root->SizeX, c.size.x(), 1e-4);
        EXPECT_NEAR(c.root->SizeY, c.size.y(), 1e-4);
        EXPECT_NEAR(c.root->SizeZ, c.size.z(), 1e-4);
        const TBoundingBox parts = partsBox(*c.root);
        ASSERT_TRUE(parts.valid);
        EXPECT_NEAR(parts.min.y(), 0.0f, 1e-4) << "stands on the board";
        EXPECT_NEAR(parts.max.y(), c.top, 2e-3);
        EXPECT_GE(parts.min.x(), -c.size.x() / 2 - 1e-4);
        if (!c.overhangs) {
            EXPECT_LE(parts.max.x(), c.size.x() / 2 + 1e-4);
        }
        EXPECT_LE(parts.max.z(), c.size.z() / 2 + 1e-4);
        EXPECT_GE(parts.min.z(), -c.size.z() / 2 - 1e-4);
        // Centred across: as much on the left as on the right.
        EXPECT_NEAR(parts.min.z(), -parts.max.z(), 0.1f);
    }
    // The fence's three posts: one post and two proxies of it 3.5 either side.
    int proxies = 0;
    for (int i = 0; i < cases[0].root->childCount(); ++i)
        proxies += cases[0].root->child(i)->kind() == TNodeKind::Proxy;
    EXPECT_EQ(proxies, 3); // two posts and one rail
}

TEST(Shapes, TrafficConeFootFillsTheBottomTenth)
{
    TMaterialLibrary lib;
    MakeNamedMaterials(lib);
    auto root = BuildTrafficCone(lib);
    const TMeshNode *foot = nullptr;
    for (int i = 0; i < root->childCount(); ++i) {
        auto *m = dynamic_cast<const TMeshNode *>(root->child(i));
        if (m && m->materialName() == QStringLiteral("black"))
            foot = m;
    }
    ASSERT_TRUE(foot);
    const TBoundingBox box = placedMeshBox(*foot);
    EXPECT_NEAR(box.min.y(), 0.0f, 1e-5);
    EXPECT_NEAR(box.max.y(), 0.1f, 1e-5);
    EXPECT_NEAR(box.size().x(), 2 * 0.516f, 1e-4);
}
