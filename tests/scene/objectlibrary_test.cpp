/*
 * Checks how the object library is built from a program folder, how the records of a mat become
 * proxy nodes, when texture pictures are read and when a scene builds its library. Files are put
 * in place before BuildLibrary runs, because the build decides from them which model entries,
 * icons and texture materials exist. RebuildPlacedObjects then looks up each record's number in
 * the library and hangs a proxy for the entry's master under the given node. The last test goes
 * through TKivoScene instead, which does both steps itself when a mat needs them.
 */
#include "gl/offscreenrenderer.h"
#include "kvmat.h"
#include "light.h"
#include "material.h"
#include "objectlibrary.h"
#include "scenetestutil.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Google Test makes a new fixture for each test, so folder, materials and entries start out empty
// every time. Members are destroyed in reverse order: the entries go before the material library
// they were built with.
struct LibraryFixture : ::testing::Test
{
    QTemporaryDir dir;
    TMaterialLibrary materials;
    TKVLibrary library;

    // Creates the subfolder and returns its path with a closing slash, so that a file name can be
    // appended directly. Calling it for a folder that already exists does no harm.
    QString folder(const QString &name)
    {
        QDir(dir.path()).mkpath(name);
        return dir.path() + QLatin1Char('/') + name + QLatin1Char('/');
    }
    // The file name's extension picks the image format. A failed ASSERT only leaves this helper,
    // not the test that called it, and it needs the void return type.
    void picture(const QString &path, QColor color = Qt::gray)
    {
        QImage img(8, 8, QImage::Format_ARGB32);
        img.fill(color);
        ASSERT_TRUE(img.save(path));
    }
    // Keeps the order of the list, so comparing the result checks the order of the entries as well
    // as which ones exist.
    std::vector<qint32> ids() const
    {
        std::vector<qint32> v;
        for (const auto &e : library)
            v.push_back(e->LibID);
        return v;
    }
};

} // namespace

TEST_F(LibraryFixture, WithoutModelsOnlyTheBuiltEntriesExistInOrder)
{
    // The model folder exists but is empty, so entries that need a model file must not appear.
    folder(QStringLiteral("3ds"));
    picture(folder(QStringLiteral("Texture")) + QStringLiteral("stone.png"));
    picture(folder(QStringLiteral("IndexPics")) + QStringLiteral("STONE.png")); // any case
    BuildLibrary(library, materials, TLibraryFolders::FromProgramFolder(dir.path()));
    // The order is not numerical: 812 comes before 800, and 204 directly after 200. An entry added
    // to the library has to be added here at the same place.
    const std::vector<qint32> expected = {812, 800, 801, 802, 803, 804, 805, 806, 807, 808, 809, 810,
                                          811, 200, 204, 201, 202, 203, 206, 205, 3000, 3001, 3002, 3003};
    EXPECT_EQ(ids(), expected);

    const TKVLibObject *stone = FindLibObject(library, 200);
    ASSERT_TRUE(stone);
    EXPECT_FALSE(stone->Icon.isNull());
    // A missing index picture only leaves the icon null; the entry itself stays in the library.
    EXPECT_TRUE(FindLibObject(library, 204)->Icon.isNull());
    EXPECT_EQ(stone->Category, CategoryWalls);
    // The master carries the entry's number as its tag, and proxies made from it are checked for
    // the same number further down.
    EXPECT_EQ(stone->Master->tag(), 200);
    // The stone texture exists, the brick one does not.
    const TMaterial *stoneMat = materials.materialByName(QStringLiteral("stone"));
    ASSERT_TRUE(stoneMat);
    EXPECT_TRUE(stoneMat->textureEnabled());
    EXPECT_EQ(stoneMat->textureMode(), TTextureMode::Modulate);
    EXPECT_EQ(stoneMat->diffuse(), QVector4D(0.9f, 0.9f, 0.9f, 1.0f));
    EXPECT_FLOAT_EQ(stoneMat->shininess(), 32.0f);
    EXPECT_FALSE(materials.materialByName(QStringLiteral("redbrick")));
    // The named colours are there too.
    ASSERT_TRUE(materials.materialByName(QStringLiteral("boardbase")));
    EXPECT_EQ(materials.materialByName(QStringLiteral("brown"))->diffuse(), QVector4D(0.91f, 0.76f, 0.65f, 1));

    // The four arches need no model file, while vehicles do, so that category is empty here.
    EXPECT_EQ(LibraryEntries(library, CategoryArches).size(), 4u);
    EXPECT_TRUE(LibraryEntries(library, CategoryVehicles).empty());
    EXPECT_EQ(LibraryItemHeight(5), 30);
    EXPECT_EQ(LibraryItemHeight(CategoryArches), 70);
    ASSERT_EQ(LibraryCategories().size(), 7u);
    EXPECT_EQ(LibraryCategories().front().Category, CategoryWalls);
    EXPECT_EQ(CategoryCaption(CategoryBusyStreet), QStringLiteral("Busy street"));
}

TEST_F(LibraryFixture, ModelEntriesAppearWhenTheirModelFilesExist)
{
    const QString models = folder(QStringLiteral("3ds"));
    ASSERT_TRUE(writeTiny3ds(models + QStringLiteral("arch.3ds")));
    ASSERT_TRUE(writeTiny3ds(models + QStringLiteral("TAXI.3DS"))); // any case
    ASSERT_TRUE(writeTiny3ds(models + QStringLiteral("church.3ds")));
    picture(folder(QStringLiteral("Texture")) + QStringLiteral("taxi.png"));
    BuildLibrary(library, materials, TLibraryFolders::FromProgramFolder(dir.path()));

    // Category 14 lists the four arches and the one tunnel whose model exists.
    const auto arches = LibraryEntries(library, CategoryArches);
    ASSERT_EQ(arches.size(), 5u);
    EXPECT_EQ(arches.back()->LibID, 3100);
    auto *tunnel = dynamic_cast<TGLPlaceholder *>(arches.back()->Master.get());
    ASSERT_TRUE(tunnel);
    // Half extents of 3.5, 1.75 and 1.75 make a placeholder of 7 by 3.5 by 3.5. The model hangs
    // below it as a child with its own scale, halved along Z, so the scale does not change the
    // placeholder's size.
    EXPECT_EQ(tunnel->halfExtents(), QVector3D(3.5f, 1.75f, 1.75f));
    ASSERT_EQ(tunnel->childCount(), 1);
    EXPECT_EQ(tunnel->child(0)->scale(), QVector3D(1, 1, 0.5f));
    // No model file was written for this entry, so it is left out rather than listed without a
    // shape.
    EXPECT_FALSE(FindLibObject(library, 3101));

    // The taxi wears the texture material of its name; the church its scale.
    const TKVLibObject *taxi = FindLibObject(library, 904);
    ASSERT_TRUE(taxi);
    auto *taxiMesh = dynamic_cast<TMeshNode *>(taxi->Master.get());
    ASSERT_TRUE(taxiMesh);
    EXPECT_GT(taxiMesh->mesh()->triangleCount(), 0);
    EXPECT_EQ(taxiMesh->materialName(), QStringLiteral("taxi"));
    // The model's own materials have to be ignored for the material set by name to cover the whole
    // taxi.
    EXPECT_TRUE(taxiMesh->ignoreMeshMaterials());
    EXPECT_TRUE(materials.materialByName(QStringLiteral("taxi")));
    const TKVLibObject *church = FindLibObject(library, 3301);
    ASSERT_TRUE(church);
    EXPECT_EQ(church->Caption, QStringLiteral("Church"));
    EXPECT_FLOAT_EQ(church->Master->scale().x(), 0.466f);
    // Vehicles come first in the list.
    EXPECT_EQ(library.front()->LibID, 904);
}

TEST_F(LibraryFixture, RebuildMakesProxiesForKnownRecordsOfTheCurrentList)
{
    // The folder has no subfolders at all, and the built entries used below still exist.
    BuildLibrary(library, materials, TLibraryFolders::FromProgramFolder(dir.path()));
    TKVMat mat;
    mat.Cols = 5;
    mat.Rows = 5;
    mat.AddObject(200, 0, TVector4f(7, 0, 0, 0));
    mat.AddObject(999, 0, TVector4f(0, 0, 0, 0)); // no such entry: skipped, kept
    // The second argument, 1, must come back as the proxy's tagFloat. Up and Direction are then
    // given unusual values, so a proxy left in its default pose would fail the checks.
    TKVSceneObject *gate = mat.AddObject(202, 1, TVector4f(-7, 0, 3.5f, 0));
    gate->Up = TVector4f(0, 0, -1, 0);
    gate->Direction = TVector4f(0, 1, 0, 0);
    auto activity = std::make_unique<TActivity>();
    // The mat takes over the activity and returns a pointer to it, through which the object is
    // added. Adding an activity does not make it current, so the count below is still 3.
    mat.AddActivity(std::move(activity))->AddObject(3000, 0, TVector4f(0, 0, 7, 0));

    TSceneNode extraDC;
    extraDC.addNew<TSceneNode>(); // something left from the previous mat
    RebuildPlacedObjects(extraDC, library, &mat);
    // The leftover child is gone and record 999 has no proxy. Child numbers therefore don't match
    // record numbers: the gate is record 2 but child 1, and record() is the way back from a proxy
    // to its data.
    ASSERT_EQ(extraDC.childCount(), 2);
    EXPECT_EQ(mat.CurrentObjectCount(), 3);
    const TSceneNode *g = extraDC.child(1);
    EXPECT_EQ(g->kind(), TNodeKind::Proxy);
    EXPECT_EQ(g->tag(), 202);
    EXPECT_FLOAT_EQ(g->tagFloat(), 1.0f);
    EXPECT_EQ(g->record(), gate);
    EXPECT_EQ(g->position(), QVector3D(-7, 0, 3.5f));
    EXPECT_EQ(g->up(), QVector3D(0, 0, -1));
    EXPECT_EQ(g->direction(), QVector3D(0, 1, 0));
    // The proxy points at the library's own master, not at a copy of it.
    EXPECT_EQ(static_cast<const TProxyNode *>(g)->master(), FindLibObject(library, 202)->Master.get());

    // With the activity current its own objects are shown instead.
    mat.ActivityIndex = 0;
    // The list is replaced, not added to: the mat's two proxies make way for the activity's single
    // one. A null mat, below, just empties the node.
    RebuildPlacedObjects(extraDC, library, &mat);
    ASSERT_EQ(extraDC.childCount(), 1);
    EXPECT_EQ(extraDC.child(0)->tag(), 3000);
    RebuildPlacedObjects(extraDC, library, nullptr);
    EXPECT_EQ(extraDC.childCount(), 0);
}

TEST_F(LibraryFixture, TexturesAreReadWhenFirstDrawn)
{
    folder(QStringLiteral("3ds"));
    const QString textures = folder(QStringLiteral("Texture"));
    picture(textures + QStringLiteral("stone.png"), QColor(0, 255, 0));
    // A file of the right name that is no picture makes no material.
    QFile notPicture(textures + QStringLiteral("redbrick.png"));
    ASSERT_TRUE(notPicture.open(QIODevice::WriteOnly));
    notPicture.write("not a picture");
    // Closing writes the buffered bytes to disk, so the build finds a file with content that is no
    // picture, not an empty one.
    notPicture.close();
    BuildLibrary(library, materials, TLibraryFolders::FromProgramFolder(dir.path()));
    EXPECT_FALSE(materials.materialByName(QStringLiteral("redbrick")));
    const TMaterial *stone = materials.materialByName(QStringLiteral("stone"));
    ASSERT_TRUE(stone);
    // The build has checked that the picture is usable, but its pixels are not loaded until a
    // frame needs them.
    EXPECT_TRUE(stone->texturePending());

    // A stone wall placed and looked at face on: its first frame shows the picture.
    TOffscreenRenderer offscreen;
    ASSERT_TRUE(offscreen.isValid()) << qPrintable(offscreen.error());
    const TKVLibObject *wall = FindLibObject(library, 200);
    ASSERT_TRUE(wall);
    TKVMat mat;
    mat.Cols = 3;
    mat.Rows = 3;
    mat.AddObject(200, 0, TVector4f(0, 0, 0, 0));
    TSceneNode root;
    // This has to come before the camera and target are added, because it removes all children the
    // node already has.
    RebuildPlacedObjects(root, library, &mat);
    ASSERT_EQ(root.childCount(), 1);
    auto *camera = root.addNew<TCameraNode>();
    auto *target = root.addNew<TSceneNode>();
    target->setPosition(0, 1, 0);
    camera->setTarget(target);
    camera->setFocalLength(200);
    camera->setDepthOfView(1000);
    camera->setPosition(0, 1, 40);
    // As a child of the camera the light shines from the viewer's side, onto the face of the wall
    // being looked at.
    camera->addNew<TLightNode>()->setDiffuse(QVector4D(1, 1, 1, 1));
    const QImage image = offscreen.render(root, *camera, QSize(160, 120), QColor(0, 0, 0), 1);
    ASSERT_FALSE(image.isNull());
    // The middle of the 160 by 120 image, where the camera's target lies. Without its texture the
    // wall would be plain grey, with red and blue as strong as green, and the two upper limits
    // would fail.
    const QRgb centre = image.pixel(80, 60);
    EXPECT_GT(qGreen(centre), 100) << std::hex << centre;
    EXPECT_LT(qRed(centre), 60) << std::hex << centre;
    EXPECT_LT(qBlue(centre), 60) << std::hex << centre;
    EXPECT_FALSE(stone->texturePending());
}

TEST_F(LibraryFixture, SceneBuildsItsLibraryWhenFirstNeeded)
{
    ASSERT_TRUE(writeTiny3ds(folder(QStringLiteral("3ds")) + QStringLiteral("Kivo.3ds")));
    TKivoScene scene;
    ASSERT_TRUE(scene.LoadContent(dir.path() + QLatin1Char('/')));
    // A mat without placed objects is shown without the library.
    EXPECT_FALSE(scene.libraryReady());
    TKVMat mat;
    mat.Cols = 3;
    mat.Rows = 3;
    TViewRect viewer;
    viewer.Right = 400;
    viewer.Bottom = 300;
    // The mat has no records yet, so there is nothing to look up and the library stays unbuilt.
    scene.ShowMat(mat, QImage(), viewer);
    EXPECT_FALSE(scene.libraryReady());
    EXPECT_EQ(scene.extraDC()->childCount(), 0);

    // A mat with a placed object has it at once.
    mat.AddObject(200, 0, TVector4f(7, 0, 0, 0));
    // The library is built within this call, so the proxy is there as soon as it returns.
    scene.ShowMat(mat, QImage(), viewer);
    EXPECT_TRUE(scene.libraryReady());
    ASSERT_EQ(scene.extraDC()->childCount(), 1);
    EXPECT_EQ(scene.extraDC()->child(0)->tag(), 200);
    const size_t entries = scene.library().size();
    EXPECT_GT(entries, 0u);

    // Asking for the library builds it, once.
    TKivoScene other;
    other.LoadContent(dir.path() + QLatin1Char('/'));
    // Here library() itself sets off the build, with no mat shown. The same count after
    // EnsureLibrary shows that a second request adds no entries again.
    EXPECT_EQ(other.library().size(), entries);
    other.EnsureLibrary();
    EXPECT_EQ(other.library().size(), entries);
}
