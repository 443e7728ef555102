/*
 * Assembles street lights, fences, gates, traffic cones, barriers and arches from simple meshes
 * under an invisible root box. A builder sets the root's size, makes a mesh node with addMesh()
 * and repeats equal parts with addProxy(), which points at the first node instead of building the
 * mesh again. Ownership runs down the tree: the caller gets the root, and the parts belong to
 * their parents. The root's size is typed in apart from the parts' measurements, so a change to
 * one has to be carried over to the other. ObjectHalfExtents() reads such declared sizes back, for
 * walls and signs as well.
 */
#include "glplaceholders.h"

#include "glroadsigns.h"
#include "glstripepoles.h"
#include "gltrafficcones.h"
#include "glwalls.h"
#include "material.h"
#include "meshbuilders.h"

#include <QMatrix4x4>
#include <cmath>
#include <numbers>

namespace {
constexpr float Pi = std::numbers::pi_v<float>;
constexpr float DegToRad = Pi / 180.0f;

// The returned pointer is borrowed, as the node belongs to `parent`; it serves for a later roll or
// as the master of a proxy. Finish any transform of the mesh before the call, since it is marked
// as changed here.
TMeshNode *addMesh(TSceneNode &parent,
                   std::shared_ptr<TMesh> mesh,
                   TMaterialLibrary &library,
                   const QString &material,
                   const QVector3D &position = QVector3D())
{
    mesh->markChanged();
    auto node = std::make_unique<TMeshNode>(std::move(mesh));
    node->setMaterialLibrary(&library);
    node->setMaterialName(material);
    node->setPosition(position);
    return static_cast<TMeshNode *>(parent.addChild(std::move(node)));
}

// The proxy receives a position but no rotation, so a caller that rolls the master has to roll the
// proxy too, as the rails do. The master stays owned by its own parent.
TProxyNode *addProxy(TSceneNode &parent, TSceneNode *master, const QVector3D &position)
{
    auto proxy = std::make_unique<TProxyNode>(master);
    proxy->setPosition(position);
    return static_cast<TProxyNode *>(parent.addChild(std::move(proxy)));
}

// Changes the vertices in place and returns the same mesh, so the shift becomes part of the
// geometry and the node's own position stays free.
std::shared_ptr<TMesh> moved(std::shared_ptr<TMesh> mesh, const QMatrix4x4 &m)
{
    mesh->transform(m);
    return mesh;
}

// The octagonal foot of a traffic cone, 0.1 thick, lying flat from y = top - 0.1 to top.
std::shared_ptr<TMesh> coneFoot(float top)
{
    // A square of half width 0.516 with 0.129 cut off at the corners. The foot is 1.032 across,
    // which is also the width given to the cone's root box.
    const float c = 0.516f, d = c / 4.0f;
    const std::vector<QVector2D> octagon = {{c, c - d}, {c - d, c}, {d - c, c}, {-c, c - d},
                                            {-c, d - c}, {d - c, -c}, {c - d, -c}, {c, d - c}};
    // The rotation is written last but acts on the points first, so the slab is laid flat before
    // it is lifted. With top = 0.1 it fills y from 0 to 0.1.
    QMatrix4x4 m;
    m.translate(0.0f, top - 0.1f, 0.0f);
    m.rotate(-90.0f, 1.0f, 0.0f, 0.0f); // the extrusion's +Z becomes +Y
    return moved(buildExtrusion(octagon, 0.1f), m);
}

const QString Wood = QStringLiteral("wood");
// For rails and braces: once they are rolled, the box's top and bottom become the two ends, which
// are left out.
const unsigned SidesOnly = BoxAllFaces & ~(BoxTop | BoxBottom);
// The road cone of the cone and the barrier, standing `x` along from the middle.
std::unique_ptr<TGLTrafficCone> roadCone(float x)
{
    auto cone = std::make_unique<TGLTrafficCone>();
    cone->BottomRadius = 0.316f;
    cone->TopRadius = 0.07f;
    cone->Height = 1.6f;
    // The constructor has already built a mesh from the default sizes, so the new ones show only
    // after this call.
    cone->rebuild();
    cone->setPosition(x, 0.1f, 0.0f);
    return cone;
}

} // namespace

bool TGLPlaceholder::ownBounds(TBoundingBox &box) const
{
    // Cleared first, so that nothing the caller had in the box widens the result.
    box = TBoundingBox();
    box.add(-halfExtents());
    box.add(halfExtents());
    return true;
}

std::unique_ptr<TGLPlaceholder> BuildStreetLight(TMaterialLibrary &library)
{
    const float H = 5.1333f;
    auto root = std::make_unique<TGLPlaceholder>(3.0f * H / 11.0f, H, 3.0f * H / 11.0f);

    // Post.
    const float postBottom = 0.081818f * H, postTop = 0.65909f * H;
    // The post starts at 0.42, where the foot's flat top lies too: h is 0.7 there, and 0.6 * 0.7 =
    // 0.42. The foot thus covers the post's open lower end.
    QMatrix4x4 m;
    m.translate(0.0f, (postBottom + postTop) / 2.0f, 0.0f);
    addMesh(*root,
            moved(buildCylinder(0.034091f * H, 0.034091f * H, postTop - postBottom, 16, 1,
                                CylinderSides | CylinderTop),
                  m),
            library, QStringLiteral("brown"));

    // Foot: a dome of radius h cut flat at 0.6 h.
    const float h = 0.136363f * H;
    // At the angle asin(0.6) a circle of radius h is 0.6 h high and 0.8 h wide, which is the
    // second profile point. The loop starts at k = 4 because k = 5 would repeat that point, and k
    // = 0 ends at (h, 0) on the ground.
    const float A = std::asin(0.6f) / 5.0f;
    std::vector<QVector2D> profile = {{0.0f, 0.6f * h}, {0.8f * h, 0.6f * h}};
    for (int k = 4; k >= 0; --k)
        profile.emplace_back(h * std::cos(k * A), h * std::sin(k * A));
    profile.emplace_back(0.0f, 0.0f);
    addMesh(*root, buildRevolution(profile, 24, true), library, QStringLiteral("brown"));

    // Arm: up the post, a bend towards +X, then straight on at 30 degrees.
    const float bendY = 0.80909f * H, bendR = 0.05f * H;
    std::vector<QVector3D> arm = {{0.0f, 0.0f, 0.0f}};
    // The bend takes 11 points, 6 degrees apart. It starts straight up and leaves in the direction
    // (sin 60, cos 60), which equals (cos 30, sin 30), so the straight piece joins it without a
    // kink.
    for (int deg = 0; deg <= 60; deg += 6) {
        const float phi = deg * DegToRad;
        arm.emplace_back(bendR * (1.0f - std::cos(phi)), bendY + bendR * std::sin(phi), 0.0f);
    }
    const float reach = 0.2273f * H - bendR;
    arm.push_back(arm.back() + QVector3D(std::cos(30 * DegToRad), std::sin(30 * DegToRad), 0.0f) * reach);
    addMesh(*root, buildPipe(arm, 0.01456f * H, 12), library, QStringLiteral("brass"));

    // Lamp: a half cylinder lying along Z, tipped up with the arm.
    const float r = 0.068182f * H;
    std::vector<QVector2D> half;
    for (int k = 0; k <= 16; ++k)
        half.emplace_back(r * std::cos(k * Pi / 16), r * std::sin(k * Pi / 16));
    // The extrusion runs from z = 0 forwards, so the position takes off half its depth, 0.045455
    // H, to centre the lamp on the arm.
    TMeshNode *lamp = addMesh(*root, buildExtrusion(half, 0.090909f * H, ExtrusionAllParts, 45.0f),
                              library, QStringLiteral("yellow"),
                              QVector3D(0.2273f * H, H - r, -0.045455f * H));
    lamp->roll(30.0f);
    return root;
}

std::unique_ptr<TGLPlaceholder> BuildFence(TMaterialLibrary &library)
{
    auto root = std::make_unique<TGLPlaceholder>(7.5f, 2.0f, 0.5f);
    TMeshNode *post = addMesh(*root, buildBox(0.4f, 2.0f, 0.4f), library, Wood, {0.0f, 1.0f, 0.0f});
    addProxy(*root, post, {-3.5f, 1.0f, 0.0f});
    addProxy(*root, post, {3.5f, 1.0f, 0.0f});
    // The roll lays the rail along X. Its length of 6.6 reaches from -3.3 to 3.3, the inner faces
    // of the outer posts (3.5 - 0.2), which cover the missing ends.
    TMeshNode *rail = addMesh(*root, buildBox(0.3f, 6.6f, 0.2f, SidesOnly), library, Wood,
                              {0.0f, 0.5f, 0.0f});
    rail->roll(90.0f);
    addProxy(*root, rail, {0.0f, 1.5f, 0.0f})->roll(90.0f);
    return root;
}

std::unique_ptr<TGLPlaceholder> BuildGate(TMaterialLibrary &library)
{
    auto root = std::make_unique<TGLPlaceholder>(7.5f, 2.0f, 0.5f);
    TMeshNode *post = addMesh(*root, buildBox(0.4f, 2.0f, 0.4f), library, Wood, {-3.5f, 1.0f, 0.0f});
    addProxy(*root, post, {3.5f, 1.0f, 0.0f});
    addMesh(*root, buildBox(0.3f, 1.9f, 0.3f), library, Wood, {0.0f, 1.05f, 0.0f});
    // The rails fill z from 0 to 0.1 and the braces z from -0.1 to 0, so they touch back to back
    // without sharing space.
    TMeshNode *rail = addMesh(*root, buildBox(0.3f, 6.6f, 0.1f, SidesOnly), library, Wood,
                              {0.0f, 1.0f, 0.05f});
    rail->roll(90.0f);
    addProxy(*root, rail, {0.0f, 1.75f, 0.05f})->roll(90.0f);
    addProxy(*root, rail, {0.0f, 0.25f, 0.05f})->roll(90.0f);
    // At 65.5 degrees half of the 3.8 length spans about 1.73 sideways and 0.79 upwards. Centred
    // at x = 1.75 and y = 1, the brace runs from the middle post to an outer one, between about y
    // = 0.21 and 1.79. The second one mirrors it, hence the opposite angle.
    TMeshNode *brace = addMesh(*root, buildBox(0.3f, 3.8f, 0.1f, SidesOnly), library, Wood,
                               {1.75f, 1.0f, -0.05f});
    brace->roll(65.5f);
    addProxy(*root, brace, {-1.75f, 1.0f, -0.05f})->roll(-65.5f);
    return root;
}

std::unique_ptr<TGLPlaceholder> BuildRailFence(bool striped, TMaterialLibrary &library)
{
    auto root = std::make_unique<TGLPlaceholder>(6.0f, 2.0f, 0.5f);
    // Posts 0.5 wide and centred at 2.75 end at x = 3, where the 6.0 long rail ends too, so the
    // rail runs right through both.
    TMeshNode *post = addMesh(*root, buildBox(0.5f, 2.0f, 0.5f), library, Wood, {2.75f, 1.0f, 0.0f});
    addProxy(*root, post, {-2.75f, 1.0f, 0.0f});
    // A plain node pointer, so that the striped pole and the wooden cylinder share the roll and
    // the proxy below. The pole gets no material here because its colours are stored in its
    // vertices.
    TSceneNode *rail = nullptr;
    if (striped) {
        auto pole = std::make_unique<TGLStripePole>();
        pole->Radius = 0.1f;
        pole->Height = 6.0f;
        pole->rebuild();
        pole->setPosition(0.0f, 0.5f, 0.0f);
        rail = root->addChild(std::move(pole));
    } else {
        rail = addMesh(*root, buildCylinder(0.1f, 0.1f, 6.0f, 16, 1, CylinderSides), library, Wood,
                       {0.0f, 0.5f, 0.0f});
    }
    rail->roll(90.0f);
    addProxy(*root, rail, {0.0f, 1.5f, 0.0f})->roll(90.0f);
    return root;
}

std::unique_ptr<TGLPlaceholder> BuildTrafficCone(TMaterialLibrary &library)
{
    auto root = std::make_unique<TGLPlaceholder>(1.032f, 1.8f, 1.032f);
    root->addChild(roadCone(0.0f));
    // The foot's top at 0.1 is the height at which roadCone() places the cone.
    addMesh(*root, coneFoot(0.1f), library, QStringLiteral("black"));
    return root;
}

std::unique_ptr<TGLPlaceholder> BuildConeBarrier(TMaterialLibrary &library)
{
    auto root = std::make_unique<TGLPlaceholder>(8.032f, 1.8f, 1.032f);
    TSceneNode *cone = root->addChild(roadCone(-3.5f));
    // The foot and lamp ride on the cone, so the proxy repeats them too.
    addMesh(*cone, coneFoot(0.0f), library, QStringLiteral("black"));
    // In the cone's own space the lamp spans y from 1.6, the cone's top, to 1.9. The cone stands
    // at 0.1, which makes it 1.7 to 2.0 in the whole shape.
    addMesh(*cone, buildCylinder(0.05f, 0.05f, 0.3f, 12, 1, CylinderSides | CylinderTop), library,
            QStringLiteral("yellow"), {0.0f, 1.75f, 0.0f});
    addProxy(*root, cone, {3.5f, 0.1f, 0.0f});
    // The board runs from one cone's axis to the other's at lamp height, 1.71 to 1.99. Its ends
    // lie inside the lamps, so the end faces are left out.
    addMesh(*root, buildBox(7.0f, 0.28f, 0.02f, BoxAllFaces & ~(BoxLeft | BoxRight)), library,
            QStringLiteral("stripe"), {0.0f, 1.85f, 0.0f});
    return root;
}

std::unique_ptr<TGLPlaceholder> BuildArch(int topKind, TMaterialLibrary &library, const QString &colorName)
{
    // The sizes hang on R: d = 1.015 is the pillar height, e = 0.595 the pillar radius and u =
    // 0.175 the bevel of its top edge. The root comes to 8.19 by 5.11 by 1.19.
    const float R = 3.5f, d = 0.29f * R, e = 0.17f * R, u = 0.05f * R;
    auto root = std::make_unique<TGLPlaceholder>(2.0f * (R + e), d + R + e, 2.0f * e);

    std::vector<QVector3D> bow;
    // A half circle that starts and ends at height d on the pillars' axes, so the bow meets the
    // middle of both pillar tops.
    for (int k = 0; k <= 20; ++k) {
        const float t = k * Pi / 20.0f;
        bow.emplace_back(R * std::cos(t), d + R * std::sin(t), 0.0f);
    }
    addMesh(*root, buildPipe(bow, 0.02f * R, 12), library, colorName);

    const std::vector<QVector2D> pillarProfile = {{0.0f, d}, {e - u, d}, {e, d - u}, {e, 0.0f}, {0.0f, 0.0f}};
    TMeshNode *pillar = addMesh(*root, buildRevolution(pillarProfile, 24, false), library, colorName,
                                {R, 0.0f, 0.0f});
    addProxy(*root, pillar, {-R, 0.0f, 0.0f});

    const QVector3D topAt(0.0f, R + d + e / 2.0f, 0.0f);
    const float thick = 0.13f * R;
    if (topKind == 1) {
        QMatrix4x4 m;
        m.rotate(90.0f, 1.0f, 0.0f, 0.0f); // axis along Z: a disc facing the front
        addMesh(*root, moved(buildCylinder(e, e, thick, 24, 1, CylinderAllParts), m), library,
                colorName, topAt);
    } else if (topKind == 2) {
        const std::vector<QVector2D> triangle = {{1.2246f * e, -0.7071f * e}, {0.0f, e},
                                                 {-1.2246f * e, -0.7071f * e}};
        // The cylinder and the box are centred on their origin, but the extrusion starts at z = 0,
        // so it is moved back by 0.065 R, half its thickness.
        addMesh(*root, buildExtrusion(triangle, thick), library, colorName,
                topAt + QVector3D(0.0f, 0.0f, -0.065f * R));
    } else {
        addMesh(*root, buildBox(2.0f * e, 2.0f * e, thick), library, colorName, topAt);
    }
    return root;
}

QVector3D ObjectHalfExtents(const TSceneNode &node)
{
    const TSceneNode *n = &node;
    // This comes before the type tests because the proxy itself is none of the classes tested. One
    // step is taken; a master that is itself a proxy is not followed further here.
    if (const TSceneNode *master = n->proxyMaster())
        n = master;
    if (auto p = dynamic_cast<const TGLPlaceholder *>(n))
        return p->halfExtents();
    if (auto w = dynamic_cast<const TGLWall *>(n))
        return QVector3D(w->Width, w->Height, w->Depth) / 2.0f;
    if (auto s = dynamic_cast<const TGLRoadSign *>(n))
        return QVector3D(s->SignWidth, s->SignHeight, s->SignDepth) / 2.0f;
    // Fallback for other nodes. The box's centre is dropped, so for geometry that lies off its
    // origin the result tells the size but not the place. An invalid box gives zero extents.
    const TBoundingBox box = n->boundingBox(true);
    return box.valid ? box.size() / 2.0f : QVector3D();
}
