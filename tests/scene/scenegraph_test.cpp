// The scene layer's own pieces: node placement, materials, mesh builders.
#include "camera.h"
#include "material.h"
#include "meshbuilders.h"
#include "scenechange.h"
#include "scenenode.h"

#include <QImage>
#include <QTemporaryDir>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Compares axis by axis with an absolute tolerance, so a failure names the axis and the other two
// are still checked. The default leaves room for the rounding that rotations bring.
void expectNear(const QVector3D &a, const QVector3D &b, float eps = 1e-4f)
{
    EXPECT_NEAR(a.x(), b.x(), eps) << "x";
    EXPECT_NEAR(a.y(), b.y(), eps) << "y";
    EXPECT_NEAR(a.z(), b.z(), eps) << "z";
}

} // namespace

TEST(SceneNode, TurnAnglePutsHeadingNinetyTowardsMinusZ)
{
    TSceneNode node;
    // The turn runs about +Y and sends +X to (cos a, 0, -sin a): 90 gives (0, 0, -1), 180 gives
    // (-1, 0, 0) and 270 gives (0, 0, 1).
    node.setTurnAngle(90.0f);
    // A model facing +X at heading 0 faces -Z (up the picture) at heading 90.
    expectNear(node.localMatrix().mapVector(QVector3D(1, 0, 0)), QVector3D(0, 0, -1));
    EXPECT_NEAR(node.turnAngle(), 90.0f, 1e-3f);
    // The angle is absolute and replaces the 90 set before. Were it added, the node would stand at
    // 270 and +X would end on +Z.
    node.setTurnAngle(180.0f);
    expectNear(node.localMatrix().mapVector(QVector3D(1, 0, 0)), QVector3D(-1, 0, 0));
    node.setTurnAngle(270.0f);
    expectNear(node.localMatrix().mapVector(QVector3D(1, 0, 0)), QVector3D(0, 0, 1));
}

TEST(SceneNode, AbsoluteMatrixChainsParentsAndScale)
{
    TSceneNode root;
    root.setPosition(10, 0, 0);
    auto *child = root.addNew<TSceneNode>();
    child->setPosition(0, 2, 0);
    child->setScale(QVector3D(2, 3, 4));
    child->pitch(-90.0f); // local +Y now runs along -Z
    expectNear(child->absolutePosition(), QVector3D(10, 2, 0));
    // Scale comes first, then the pitch, then the offsets of child and parent: (1, 1, 1) becomes
    // (2, 3, 4), the pitch makes that (2, 4, -3), and adding (0, 2, 0) and (10, 0, 0) gives (12,
    // 6, -3).
    expectNear(child->absoluteMatrix().map(QVector3D(1, 1, 1)), QVector3D(12, 2 + 4, -3));
    EXPECT_EQ(child->parent(), &root);
    // With one child, index 1 is just past the end. An index out of range on either side answers
    // null.
    EXPECT_EQ(root.child(1), nullptr);
    EXPECT_EQ(root.child(-1), nullptr);
    // The node leaves the tree but lives on in `taken`, which is why `child` may still be read
    // below.
    auto taken = root.takeChild(child);
    EXPECT_EQ(taken.get(), child);
    EXPECT_EQ(root.childCount(), 0);
    EXPECT_EQ(child->parent(), nullptr);
}

TEST(SceneNode, SettingDirectionKeepsUpSquare)
{
    TSceneNode node;
    node.setDirection(QVector3D(1, 1, 0));
    // (1, 1, 0) is not square to the default up axis, so the old up vector cannot simply be kept:
    // it has to be worked out again from the new direction.
    EXPECT_NEAR(QVector3D::dotProduct(node.up(), node.direction()), 0.0f, 1e-5f);
    // Pointing straight up keeps a usable frame.
    node.setDirection(QVector3D(0, 1, 0));
    EXPECT_NEAR(QVector3D::dotProduct(node.up(), node.direction()), 0.0f, 1e-5f);
    // A collapsed up vector of length zero would also pass the dot product check. The unit length
    // of the right vector shows that the frame is real even where direction and old up coincide.
    EXPECT_NEAR(node.right().length(), 1.0f, 1e-5f);
}

TEST(SceneNode, BoundingBoxJoinsChildrenAndProxiesUseTheirMaster)
{
    // The proxy further down points at this master. Declared before the root, the master is
    // destroyed after it and so outlives the proxy.
    TMeshNode master(buildBox(2, 2, 2));
    auto *arm = master.addNew<TMeshNode>(buildBox(1, 1, 1));
    arm->setPosition(5, 0, 0);
    master.setPosition(100, 100, 100); // a master's own placement is not the proxy's

    TBoundingBox own = master.boundingBox(false);
    expectNear(own.min, QVector3D(-1, -1, -1));
    // With children included the arm widens the box along X only: its centre at 5 plus half its
    // width gives 5.5, while Y and Z keep the master's own 1.
    TBoundingBox all = master.boundingBox(true);
    expectNear(all.max, QVector3D(5.5f, 1, 1));

    TSceneNode root;
    auto *proxy = root.addNew<TProxyNode>(&master);
    proxy->setPosition(0, 0, 3);
    // The box is in the proxy's own frame: neither its position of 3 along Z nor the master's 100
    // shows in the numbers.
    TBoundingBox proxied = proxy->boundingBox(true);
    expectNear(proxied.min, QVector3D(-1, -1, -1));
    expectNear(proxied.max, QVector3D(5.5f, 1, 1));

    // Walking the scene visits the master's parts in the proxy's place.
    std::vector<QVector3D> seen;
    walkScene(root, QMatrix4x4(), [&](const TSceneNode &n, const QMatrix4x4 &m, const TSceneNode *via) {
        if (n.kind() == TNodeKind::Mesh) {
            EXPECT_EQ(via, proxy);
            seen.push_back(m.map(QVector3D()));
        }
        return true;
    });
    // An ASSERT, because the two lines below index the vector. The master's mesh comes first, at
    // the proxy's place, then its arm 5 further along X.
    ASSERT_EQ(seen.size(), 2u);
    expectNear(seen[0], QVector3D(0, 0, 3));
    expectNear(seen[1], QVector3D(5, 0, 3));
}

TEST(SceneNode, HiddenNodesHideTheirChildren)
{
    TMeshNode master(buildBox(1, 1, 1));
    TSceneNode root;
    auto *shown = root.addNew<TSceneNode>();
    const TSceneNode *shownBox = shown->addNew<TMeshNode>(buildBox(1, 1, 1));
    auto *hidden = root.addNew<TSceneNode>();
    hidden->setVisible(false);
    // Visible themselves, but under a hidden group.
    auto *inside = hidden->addNew<TSceneNode>();
    inside->addNew<TMeshNode>(buildBox(1, 1, 1));
    inside->addNew<TProxyNode>(&master);
    // A hidden proxy shows nothing of its master.
    auto *hiddenProxy = root.addNew<TProxyNode>(&master);
    hiddenProxy->setVisible(false);
    const TSceneNode *shownProxy = shown->addNew<TProxyNode>(&master);

    // The two vectors are filled in step: entry i of `via` is the proxy through which mesh i was
    // reached, or null for a mesh that stands in the scene itself.
    std::vector<const TSceneNode *> meshes;
    std::vector<const TSceneNode *> via;
    walkScene(root, QMatrix4x4(), [&](const TSceneNode &n, const QMatrix4x4 &, const TSceneNode *proxy) {
        if (n.kind() == TNodeKind::Mesh) {
            meshes.push_back(&n);
            via.push_back(proxy);
        }
        return true;
    });
    // Comparing whole vectors also catches extras. The box under the hidden group, the proxy
    // beside it and the hidden proxy would each add an entry if the walk let them through.
    EXPECT_EQ(meshes, (std::vector<const TSceneNode *>{shownBox, &master}));
    EXPECT_EQ(via, (std::vector<const TSceneNode *>{nullptr, shownProxy}));
}

TEST(Material, ResolutionOrderIndexThenPartNameThenNodeNameThenOwn)
{
    TMaterialLibrary lib;
    TMaterial *zero = lib.add("zero");
    TMaterial *yellow = lib.add("yellow1");
    TMaterial *black = lib.add("black1");
    // Indices follow the order of adding, so the three materials have 0 to 2 and 3 is the first
    // one out of range.
    EXPECT_EQ(lib.material(3), nullptr);
    EXPECT_EQ(lib.materialByName("nothing"), nullptr);

    TMeshNode node(buildBox(1, 1, 1));
    TSubMesh part;
    // From here each step adds a source that outranks the ones before it, so the order of these
    // lines is the order of precedence, lowest first.
    EXPECT_EQ(node.resolveMaterial(part), &node.material()); // no library
    node.setMaterialLibrary(&lib);
    EXPECT_EQ(node.resolveMaterial(part), &node.material()); // nothing named
    node.setMaterialName("black1");
    EXPECT_EQ(node.resolveMaterial(part), black);
    part.materialName = "yellow1";
    EXPECT_EQ(node.resolveMaterial(part), yellow);
    // The part still names yellow1. With mesh materials ignored that name is skipped and the
    // node's own black1 counts again.
    node.setIgnoreMeshMaterials(true);
    EXPECT_EQ(node.resolveMaterial(part), black);
    // Index 0 is a real material, not a mark for "none", and it wins even while the part's name is
    // being ignored.
    part.materialIndex = 0;
    EXPECT_EQ(node.resolveMaterial(part), zero);
    part.materialIndex = 7; // out of range falls through
    EXPECT_EQ(node.resolveMaterial(part), black);
}

TEST(Material, SuperBlackTransparentClearsOnlyPureBlack)
{
    TMaterial m("label");
    QImage picture(3, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(0, 0, 0, 255));
    // One step away from black in one channel, this pixel must stay opaque: the test for black is
    // exact, with no threshold.
    picture.setPixel(1, 0, qRgba(1, 0, 0, 255));
    // The low alpha shows that the black-key mode overwrites the picture's alpha: 10 becomes 255,
    // since the pixel is not black.
    picture.setPixel(2, 0, qRgba(255, 255, 255, 10));
    m.setTexture(picture);
    const quint64 serial = m.textureSerial();
    EXPECT_EQ(qAlpha(m.preparedTexture().pixel(2, 0)), 10); // the picture's own alpha by default

    m.setImageAlpha(TImageAlpha::SuperBlackTransparent);
    EXPECT_NE(m.textureSerial(), serial); // uploads again with the new alpha
    const QImage prepared = m.preparedTexture();
    EXPECT_EQ(qAlpha(prepared.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(prepared.pixel(1, 0)), 255);
    EXPECT_EQ(qAlpha(prepared.pixel(2, 0)), 255);
    EXPECT_EQ(qRed(prepared.pixel(1, 0)), 1);

    // Having a picture is not enough: a texture is active only once it is switched on as well.
    EXPECT_FALSE(m.hasActiveTexture());
    m.setTextureEnabled(true);
    EXPECT_TRUE(m.hasActiveTexture());
    m.setTextureMode(TTextureMode::Replace);
    TMaterial copy;
    copy.Assign(m);
    EXPECT_EQ(copy.name(), "label");
    EXPECT_EQ(copy.textureMode(), TTextureMode::Replace);
    EXPECT_EQ(copy.textureSerial(), m.textureSerial()); // one GPU texture for both
}

TEST(Material, PictureFromAFileIsReadOnFirstUseAndSharedByCopies)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("green.png"));
    QImage picture(4, 2, QImage::Format_ARGB32);
    picture.fill(qRgb(0, 200, 0));
    ASSERT_TRUE(picture.save(path));

    TMaterial m("grass");
    m.setTextureFile(path);
    m.setTextureEnabled(true);
    const quint64 serial = m.textureSerial();
    // Only the path is known so far, yet the serial already exists. That lets a copy made before
    // the file is read share the same texture.
    EXPECT_TRUE(m.texturePending());
    EXPECT_EQ(m.textureFile(), path);
    TMaterial copy;
    copy.Assign(m);
    EXPECT_EQ(copy.textureSerial(), serial);
    // The first to ask reads the file, for both.
    EXPECT_TRUE(copy.hasActiveTexture());
    // `m` itself was never asked for its picture. That it is no longer pending shows that the
    // loaded state is shared with the copy and not held by each material.
    EXPECT_FALSE(m.texturePending());
    EXPECT_EQ(m.texture().size(), QSize(4, 2));
    EXPECT_EQ(m.preparedTexture().pixel(3, 1), qRgb(0, 200, 0));

    // A picture set directly replaces the file.
    QImage red(1, 1, QImage::Format_ARGB32);
    red.fill(Qt::red);
    // This parts `m` from the shared picture: it gets a new serial and loses its path, while the
    // copy goes on showing the green one.
    m.setTexture(red);
    EXPECT_NE(m.textureSerial(), serial);
    EXPECT_TRUE(m.textureFile().isEmpty());
    EXPECT_FALSE(m.texturePending());
    EXPECT_EQ(m.texture().pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(copy.texture().pixel(0, 0), qRgb(0, 200, 0));

    // A file that is gone or broken by the time it is read draws untextured.
    TMaterial broken;
    broken.setTextureEnabled(true);
    broken.setTextureFile(dir.filePath(QStringLiteral("missing.png")));
    // Asking triggers the read, and the failed read counts as done: afterwards the material is no
    // longer pending.
    EXPECT_FALSE(broken.hasActiveTexture());
    EXPECT_TRUE(broken.preparedTexture().isNull());
    EXPECT_FALSE(broken.texturePending());
    broken.clearTexture();
    EXPECT_TRUE(broken.textureFile().isEmpty());
}

TEST(SceneChange, ManyChangesGiveOneSignal)
{
    int signals_ = 0;
    const auto connection = QObject::connect(TSceneChangeNotifier::instance(), &TSceneChangeNotifier::changed,
                                             [&] { ++signals_; });
    QCoreApplication::processEvents(); // whatever earlier tests left pending
    signals_ = 0;
    // The revision rises at once with a change, whereas the signal waits for the event loop. The
    // checks below rely on that difference.
    const quint64 before = TSceneChangeNotifier::revision();
    TSceneNode node;
    node.setPosition(1, 2, 3);
    node.setVisible(false);
    EXPECT_GT(TSceneChangeNotifier::revision(), before);
    EXPECT_EQ(signals_, 0); // delivered later, from the event loop
    QCoreApplication::processEvents();
    // Moving and hiding the node were separate changes, but both fell before the same pass of the
    // event loop and so share one signal.
    EXPECT_EQ(signals_, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(signals_, 1); // nothing changed since
    // The lambda holds a reference to the local counter. Left connected, a later change would
    // write to it after this test has returned.
    QObject::disconnect(connection);
}

TEST(MeshBuilders, CountsAndSizes)
{
    struct Case
    {
        const char *what;
        std::shared_ptr<TMesh> mesh;
        int triangles;
        QVector3D size;
    };
    // Sizes are the extents of the finished mesh. The pipe's last ring is tilted by 45 degrees, so
    // its radius of 0.1 adds 0.0707 beyond the end point (1, 3), while the first ring adds a full
    // 0.1 on the -X side: 1.1707 by 3.0707.
    const std::vector<Case> cases = {
        {"box", buildBox(2, 3, 4), 12, {2, 3, 4}},
        {"box without top and bottom", buildBox(0.3f, 6.6f, 0.2f, BoxAllFaces & ~(BoxTop | BoxBottom)), 8, {0.3f, 6.6f, 0.2f}},
        {"disc", buildDisc(0, 1, 32, 1), 64, {2, 2, 0}},
        {"cylinder", buildCylinder(1, 1, 2, 16, 1), 16 * 2 + 16 + 16, {2, 2, 2}},
        {"open cylinder", buildCylinder(0.5f, 0.5f, 1, 16, 1, CylinderSides), 32, {1, 1, 1}},
        {"plane", buildPlane(4, 2), 2, {4, 2, 0}},
        {"flat plane", buildFlatPlane(1.5f, 1.5f), 2, {1.5f, 0, 1.5f}},
        {"extruded triangle", buildExtrusion({{1, 0}, {0, 1}, {-1, 0}}, 0.5f), 3 * 2 + 2, {2, 1, 0.5f}},
        {"revolution", buildRevolution({{0, 1}, {1, 1}, {1, 0}, {0, 0}}, 8, false), 3 * 8 * 2, {2, 1, 2}},
        {"pipe", buildPipe({{0, 0, 0}, {0, 2, 0}, {1, 3, 0}}, 0.1f, 8), 2 * 8 * 2, {1.1707f, 3.0707f, 0.2f}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.mesh->triangleCount(), c.triangles);
        // Positions, normals and texture coordinates share one index, so their counts must match.
        // The loop below reads normals with the indices of positions.
        EXPECT_EQ(c.mesh->normals.size(), c.mesh->positions.size());
        EXPECT_EQ(c.mesh->texCoords.size(), c.mesh->positions.size());
        const TBoundingBox box = c.mesh->bounds();
        EXPECT_NEAR(box.size().x(), c.size.x(), 0.06f);
        EXPECT_NEAR(box.size().y(), c.size.y(), 0.06f);
        EXPECT_NEAR(box.size().z(), c.size.z(), 0.06f);
        // Every triangle faces the way its vertex normals say (outward).
        for (size_t t = 0; t + 2 < c.mesh->indices.size(); t += 3) {
            const QVector3D &a = c.mesh->positions[c.mesh->indices[t]];
            const QVector3D &b = c.mesh->positions[c.mesh->indices[t + 1]];
            const QVector3D &d = c.mesh->positions[c.mesh->indices[t + 2]];
            // Corners in counter-clockwise order, seen from outside, make this product point
            // outward. The vertex normal then has to lie on the same side.
            const QVector3D face = QVector3D::crossProduct(b - a, d - a);
            const QVector3D n = c.mesh->normals[c.mesh->indices[t]];
            // Where an outline starts or ends on the axis, as in the revolution, some triangles
            // shrink to a line. They are counted above but have no direction to test.
            if (face.length() > 1e-6f) {
                ASSERT_GE(QVector3D::dotProduct(face, n), 0.0f) << "triangle " << t / 3;
            }
        }
    }
}

TEST(MeshBuilders, BoxFacesShowTheWholeTextureUpright)
{
    auto box = buildBox(2, 2, 2, BoxFront | BoxTop);
    // Each face has four vertices of its own, since a shared corner could not carry two normals.
    // Vertices 0 to 3 are the front and 4 to 7 the top, with the third of each four opposite the
    // first.
    ASSERT_EQ(box->vertexCount(), 8);
    // Front: (0, 0) at the lower left seen from +Z.
    EXPECT_EQ(box->positions[0], QVector3D(-1, -1, 1));
    EXPECT_EQ(box->texCoords[0], QVector2D(0, 0));
    EXPECT_EQ(box->texCoords[2], QVector2D(1, 1));
    EXPECT_EQ(box->positions[2], QVector3D(1, 1, 1));
    // Top: (0, 0) at (-X, +Z), (1, 1) at (+X, -Z).
    EXPECT_EQ(box->positions[4], QVector3D(-1, 1, 1));
    EXPECT_EQ(box->texCoords[4], QVector2D(0, 0));
    EXPECT_EQ(box->positions[6], QVector3D(1, 1, -1));
    EXPECT_EQ(box->texCoords[6], QVector2D(1, 1));
}

TEST(MeshBuilders, FlatPlaneReadsUprightFromAbove)
{
    auto plane = buildFlatPlane(2, 4);
    for (int i = 0; i < plane->vertexCount(); ++i) {
        const QVector3D p = plane->positions[size_t(i)];
        const QVector2D t = plane->texCoords[size_t(i)];
        // The plane has vertices only at its corners, x at -1 or 1 and z at -2 or 2, so the sign
        // alone tells which edge of the picture is due.
        EXPECT_EQ(t.x(), p.x() < 0 ? 0.0f : 1.0f);
        EXPECT_EQ(t.y(), p.z() > 0 ? 0.0f : 1.0f); // -Z (top of the view) is the picture's top
        EXPECT_EQ(plane->normals[size_t(i)], QVector3D(0, 1, 0));
    }
}

TEST(MeshBuilders, TilePlaneOrdersPartsTopRowFirst)
{
    auto tiles = buildTilePlane(3, 2, 7, 7, [](int c, int r) { return 1 + r * 3 + c; });
    ASSERT_EQ(tiles->subMeshCount(), 6);
    // The lambda gives each tile its own number, so the index tells where a part came from: 4 is
    // column 0 of row 1, and part 3 opens row 0 with number 1.
    EXPECT_EQ(tiles->subMesh(0)->materialIndex, 1 + 1 * 3 + 0); // row 1 first
    EXPECT_EQ(tiles->subMesh(3)->materialIndex, 1);
    EXPECT_EQ(tiles->subMesh(6), nullptr);
    const TBoundingBox box = tiles->bounds();
    EXPECT_EQ(box.max, QVector3D(21, 14, 0));
    // A negative index leaves the tile out.
    EXPECT_EQ(buildTilePlane(2, 2, 1, 1, [](int c, int) { return c == 0 ? -1 : 1; })->subMeshCount(), 2);
}

TEST(MeshBuilders, LineGridHasALineOnEveryBoundary)
{
    // A 5 x 4 board of 7-unit squares: 6 lines one way, 5 the other.
    const auto points = buildLineGrid(0, 35, 7, 0, 28, 7);
    // Each line is a pair of end points, so 11 lines make 22 points.
    ASSERT_EQ(points.size(), size_t(2 * (6 + 5)));
    EXPECT_EQ(points[0], QVector3D(0, 0, 0));
    EXPECT_EQ(points[1], QVector3D(0, 0, -28)); // the second axis runs away from the viewer
    // Point 10 starts the sixth line of the first direction, at 5 x 7 = 35: the board's far edge
    // has its line too.
    EXPECT_EQ(points[10], QVector3D(35, 0, 0));
}

TEST(MeshBuilders, ConcaveOutlineTriangulatesInside)
{
    // An L shape: its area must be kept exactly.
    const std::vector<QVector2D> l{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const auto tris = triangulatePolygon(l);
    // Six corners make four triangles, three indices each.
    ASSERT_EQ(tris.size(), 12u);
    float area = 0;
    for (size_t t = 0; t < tris.size(); t += 3) {
        const QVector2D a = l[tris[t]], b = l[tris[t + 1]], c = l[tris[t + 2]];
        // Absolute areas are added so that a triangle turned the wrong way cannot cancel out. A
        // plain fan from (2, 0) would reach into the notch and give 0.5 + 0.5 + 1 + 2 = 4 instead
        // of 3.
        area += std::abs((b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x())) / 2;
    }
    EXPECT_NEAR(area, 3.0f, 1e-5f);
}

TEST(MeshBuilders, SkyDomeShadesByElevation)
{
    const QVector4D white(1, 1, 1, 1), blue(0.137f, 0.137f, 0.557f, 1);
    auto sky = buildSkyDome(100, 16, 4, {{15, white}, {90, blue}});
    ASSERT_EQ(sky->colors.size(), sky->positions.size());
    for (size_t i = 0; i < sky->positions.size(); ++i) {
        // The height over the radius is the sine of the elevation. Rounding can push it just past
        // 1, where asin gives NaN, hence the clamp.
        const float elevation = std::asin(std::clamp(sky->positions[i].y() / 100.0f, -1.0f, 1.0f)) * 180 / M_PI;
        // Below the first stop the colour is constant, so it can be compared exactly. The extra
        // 0.01 takes in a ring lying at 15 degrees itself.
        if (elevation <= 15.01f) {
            EXPECT_EQ(sky->colors[i], white);
        }
        if (elevation >= 89.99f) {
            EXPECT_NEAR(sky->colors[i].z(), 0.557f, 1e-4f);
        }
        EXPECT_LT(QVector3D::dotProduct(sky->normals[i], sky->positions[i]), 0.0f); // seen from inside
    }
}

TEST(Camera, LensFollowsTheFocalLengthModel)
{
    TCameraNode camera;
    camera.setFocalLength(200);
    camera.setDepthOfView(1000);
    const QSize view(1152, 811);
    // Here that is 38400 / 29260.8, about 1.312: the near plane depends on the view's width as
    // well as on the focal length.
    EXPECT_NEAR(camera.nearPlane(view), 200 * 2 * 96 / (25.4 * 1152), 1e-4);
    // The half-width on the near plane over the near distance: 25.4 x width / (4 x focal x 96).
    const QMatrix4x4 p = camera.projectionMatrix(view);
    // The matrix holds near distance over half-width, so its inverse is the ratio wanted: 29260.8
    // / 76800 = 0.381. The height uses the same divisor, which keeps the picture undistorted.
    EXPECT_NEAR(1.0f / p(0, 0), 25.4 * 1152 / (4 * 200 * 96.0), 1e-4);
    EXPECT_NEAR(1.0f / p(1, 1), 25.4 * 811 / (4 * 200 * 96.0), 1e-4);
}

TEST(Camera, OrbitAndDistanceKeepTheTarget)
{
    TSceneNode root;
    auto *target = root.addNew<TSceneNode>();
    auto *camera = root.addNew<TCameraNode>();
    camera->setTarget(target);
    camera->setPosition(0, 20, 100);
    const float d = camera->distanceToTarget();
    camera->moveAroundTarget(10, 30);
    EXPECT_NEAR(camera->distanceToTarget(), d, 1e-3f);
    EXPECT_GT(camera->position().x(), 0.0f); // turned about the up axis
    camera->moveAroundTarget(-500, 0); // cannot go over the pole
    EXPECT_GT(camera->position().y(), 0.0f);
    // With the target at the origin, y over the distance is the cosine of the angle from the
    // vertical. The camera stops within 0.026 radians, about 1.5 degrees, of the pole.
    EXPECT_LT(std::acos(camera->position().y() / d), 0.026f);
    camera->adjustDistanceToTarget(0.5f);
    EXPECT_NEAR(camera->distanceToTarget(), d * 0.5f, 1e-3f);
    // Looking straight down still gives a sound view.
    camera->setPosition(0, 50, 0);
    const QMatrix4x4 v = camera->viewMatrix();
    // The view direction is now parallel to the usual up axis. Their cross product is zero, and
    // normalising it blindly would fill the matrix with NaN.
    EXPECT_FALSE(std::isnan(v(0, 0)));
    EXPECT_NEAR(v.map(QVector3D(0, 0, -1)).y(), 1.0f, 1e-4f); // -Z at the top
}
