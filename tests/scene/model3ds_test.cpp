// Reading 3DS models: mesh order, named materials, textures, Z-up to Y-up.
#include "kvutils.h"
#include "model3ds.h"
#include "robotmodel.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <future>

namespace {

// A small 3DS chunk writer: just the chunks our models use.
QByteArray chunk(quint16 id, const QByteArray &body)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    // The size field counts its own header, 2 bytes of id and 4 of size, along with the body: a
    // 3-byte colour body is written as 9. Inner chunks are finished byte strings before they are
    // passed in, so the outer size includes them in full.
    s << id << quint32(6 + body.size());
    return out + body;
}

// A QByteArray's size leaves out its terminating zero, so the zero that ends a name in the file
// has to be appended as a real byte.
QByteArray cstring(const QByteArray &text)
{
    return text + QByteArray(1, '\0');
}

// Runs fill on a stream set up for the file's number layout and returns what it wrote. The width
// of each value comes from its C++ type, so callers must cast integers to quint8, quint16 or
// quint32.
template<class Fill>
QByteArray bytes(Fill fill)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    // QDataStream writes a float as an 8-byte double by default. Single precision keeps it at 4
    // bytes, which the sizes and offsets in the chunks depend on.
    s.setFloatingPointPrecision(QDataStream::SinglePrecision);
    fill(s);
    return out;
}

QByteArray material(const QByteArray &name, int r, int g, int b, const QByteArray &texture = {})
{
    const QByteArray colour = chunk(0x0011, bytes([&](QDataStream &s) { s << quint8(r) << quint8(g) << quint8(b); }));
    QByteArray body = chunk(0xA000, cstring(name)) + chunk(0xA020, colour);
    // With no texture name the chunk is left out altogether, which is how black1 ends up without
    // an active texture.
    if (!texture.isEmpty())
        body += chunk(0xA200, chunk(0xA300, cstring(texture)));
    return chunk(0xAFFF, body);
}

// One flat square (two triangles) at height z, x from x0 to x0 + 1, with one material.
QByteArray squareObject(const QByteArray &name, float x0, float z, const QByteArray &materialName)
{
    // A 16-bit count comes first, then x, y, z for each corner, going round the square from (x0,
    // 0) to (x0, 1). The fixed coordinate is the third one, since height is Z in the file.
    const QByteArray vertices = bytes([&](QDataStream &s) {
        s << quint16(4);
        s << x0 << 0.0f << z << x0 + 1 << 0.0f << z << x0 + 1 << 1.0f << z << x0 << 1.0f << z;
    });
    const QByteArray uv = bytes([&](QDataStream &s) {
        s << quint16(4) << 0.0f << 0.0f << 1.0f << 0.0f << 1.0f << 1.0f << 0.0f << 1.0f;
    });
    // The name must match a material chunk exactly as written there. After it come a count of 2
    // and the face numbers 0 and 1, so the whole square gets one material and becomes one part.
    const QByteArray faceMaterial = cstring(materialName) + bytes([](QDataStream &s) {
        s << quint16(2) << quint16(0) << quint16(1);
    });
    // Each face is three corner numbers and one more 16-bit word. Faces 0-1-2 and 0-2-3 share the
    // diagonal from corner 0 to corner 2. The material chunk goes inside the faces chunk, after
    // the list, because it refers to these faces.
    const QByteArray faces = bytes([](QDataStream &s) {
        s << quint16(2) << quint16(0) << quint16(1) << quint16(2) << quint16(7) << quint16(0) << quint16(2)
          << quint16(3) << quint16(7);
    }) + chunk(0x4130, faceMaterial);
    const QByteArray mesh = chunk(0x4100, chunk(0x4110, vertices) + chunk(0x4140, uv) + chunk(0x4120, faces));
    return chunk(0x4000, cstring(name) + mesh);
}

// False when the file can't be opened or takes fewer bytes than given. The file closes as f goes
// out of scope, so buffered bytes are written out before the caller reads it back.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

} // namespace

TEST(Model3DS, KeepsMeshOrderMaterialNamesAndTextures)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage texture(4, 4, QImage::Format_ARGB32);
    texture.fill(Qt::green);
    // The material asks for body.png, so the texture is only found if its name is matched without
    // regard to case as well.
    ASSERT_TRUE(texture.save(dir.filePath("Body.PNG")));

    // Objects deliberately not in material or name order.
    const QByteArray editor = material("yellow", 255, 255, 0) + material("yellow1", 255, 219, 19, "body.png")
                              + material("black1", 0, 0, 0) + squareObject("stripe", 0, 0, "black1")
                              + squareObject("body", 2, 1, "yellow1") + squareObject("head", 4, 2, "yellow")
                              + squareObject("button", 6, 3, "black1");
    // One outer chunk holds everything: a small chunk with the 32-bit number 3, then the editor
    // chunk with the materials and objects.
    const QByteArray file = chunk(0x4D4D, chunk(0x0002, bytes([](QDataStream &s) { s << quint32(3); }))
                                              + chunk(0x3D3D, editor));
    ASSERT_TRUE(writeFile(dir.filePath("Kivo.3ds"), file));

    TMaterialLibrary library;
    library.add("yellow"); // already there: reused, not added twice
    TMeshNode node;
    QString error;
    // The name is matched without regard to case.
    ASSERT_TRUE(Load3DSModel(dir.filePath("kivo.3DS"), node, &library, dir.path(), &error)) << qPrintable(error);
    ASSERT_NE(node.mesh(), nullptr);
    EXPECT_EQ(node.materialLibrary(), &library);

    const TMesh &mesh = *node.mesh();
    ASSERT_EQ(mesh.subMeshCount(), 4);
    const char *materials[] = {"black1", "yellow1", "yellow", "black1"};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const TSubMesh &part = *mesh.subMesh(k);
        EXPECT_EQ(part.materialName, materials[k]);
        EXPECT_EQ(part.indexCount, 6);
        // Part k is object k: its square starts at x = 2k, and the file's
        // height (Z) is our Y.
        float minX = 1e9f, y = 0;
        // A part is a range in the index list shared by the whole mesh, and those indices point
        // into the shared positions. All corners of a square have the same height, so the last y
        // read will do. For head, k = 2, x0 = 4 and z = 2 must come back as minX 4 and y 2.
        for (int i = part.firstIndex; i < part.firstIndex + part.indexCount; ++i) {
            const QVector3D p = mesh.positions[mesh.indices[size_t(i)]];
            minX = std::min(minX, p.x());
            y = p.y();
        }
        EXPECT_NEAR(minX, 2.0f * k, 1e-5f);
        EXPECT_NEAR(y, float(k), 1e-5f);
    }

    // Index 0 is the entry added before loading, so the load neither replaced it nor moved it.
    EXPECT_EQ(library.indexOf("yellow"), 0);
    const TMaterial *body = library.materialByName("yellow1");
    ASSERT_NE(body, nullptr);
    // Colour bytes are scaled to the range 0 to 1, so 219 becomes about 0.859. The tolerance is
    // smaller than one byte step, 1/255.
    EXPECT_NEAR(body->diffuse().y(), 219 / 255.0f, 1e-3f);
    EXPECT_TRUE(body->hasActiveTexture());
    EXPECT_EQ(body->textureMode(), TTextureMode::Modulate);
    EXPECT_EQ(body->texture().pixel(0, 0), QColor(Qt::green).rgb());
    ASSERT_NE(library.materialByName("black1"), nullptr);
    EXPECT_FALSE(library.materialByName("black1")->hasActiveTexture());

    // The parts find their named materials, and stay editable at run time.
    EXPECT_EQ(node.resolveMaterial(*mesh.subMesh(1)), body);
    library.materialByName("yellow1")->setDiffuse(QVector4D(1, 0, 0, 1));
    EXPECT_EQ(node.resolveMaterial(*mesh.subMesh(1))->diffuse(), QVector4D(1, 0, 0, 1));
}

TEST(Model3DS, ReadOnAnotherThreadThenPutOnTheNodeAsLoadDoes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("3ds"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("kvtexture"));
    QImage texture(4, 4, QImage::Format_ARGB32);
    texture.fill(Qt::green);
    ASSERT_TRUE(texture.save(dir.filePath("kvtexture/body.png")));
    // BODY.png differs in case from the file on disk, and the picture lies in kvtexture, not
    // beside the model.
    const QByteArray editor = material("yellow1", 255, 219, 19, "BODY.png") + material("black1", 0, 0, 0)
                              + squareObject("stripe", 0, 0, "black1") + squareObject("body", 2, 1, "yellow1");
    ASSERT_TRUE(writeFile(dir.filePath("3ds/Kivo.3ds"),
                          chunk(0x4D4D, chunk(0x0002, bytes([](QDataStream &s) { s << quint32(3); }))
                                            + chunk(0x3D3D, editor))));
    const QString folder = dir.path() + QLatin1Char('/');

    // The async policy forces a real second thread; the default one could put the work off until
    // get() and run it here. The folder is captured by value, so the task has its own copy, and it
    // gets no node or material library to touch.
    std::future<std::shared_ptr<const T3DSFileData>> ahead
        = std::async(std::launch::async, [folder]() { return ReadRobotModel(folder); });
    const std::shared_ptr<const T3DSFileData> data = ahead.get();
    ASSERT_TRUE(data);
    ASSERT_EQ(data->Parts.size(), 2u);
    ASSERT_EQ(data->Materials.size(), 2u);

    TMeshNode early, plain;
    TMaterialLibrary earlyLib, plainLib;
    // One node takes the data read ahead, the other reads the folder itself. Both must end up with
    // the same geometry and number of materials.
    ASSERT_TRUE(LoadRobotModel(early, earlyLib, folder, data));
    ASSERT_TRUE(LoadRobotModel(plain, plainLib, folder));
    ASSERT_TRUE(early.mesh() && plain.mesh());
    EXPECT_EQ(early.mesh()->positions, plain.mesh()->positions);
    EXPECT_EQ(early.mesh()->normals, plain.mesh()->normals);
    EXPECT_EQ(early.mesh()->indices, plain.mesh()->indices);
    ASSERT_EQ(early.mesh()->subMeshCount(), 2);
    EXPECT_EQ(early.mesh()->subMesh(1)->materialName, QStringLiteral("yellow1"));
    EXPECT_EQ(early.materialLibrary(), &earlyLib);
    ASSERT_EQ(earlyLib.count(), plainLib.count());
    const TMaterial *body = earlyLib.materialByName("yellow1");
    ASSERT_TRUE(body);
    // The chunks written above hold no shininess, so the 20 is set while loading.
    EXPECT_FLOAT_EQ(body->shininess(), 20.0f);
    EXPECT_TRUE(body->hasActiveTexture());
    EXPECT_EQ(body->texture().pixel(1, 1), QColor(Qt::green).rgb());
    EXPECT_FALSE(earlyLib.materialByName("black1")->hasActiveTexture());

    // Without a model there is nothing to read ahead, and the robot stays empty.
    QTemporaryDir empty;
    QString error;
    // A failed read gives a null pointer and puts the reason in error.
    EXPECT_FALSE(ReadRobotModel(empty.path() + QLatin1Char('/'), &error));
    EXPECT_FALSE(error.isEmpty());
    TMeshNode none;
    TMaterialLibrary noneLib;
    EXPECT_FALSE(LoadRobotModel(none, noneLib, empty.path() + QLatin1Char('/'), nullptr));
    EXPECT_EQ(none.mesh(), nullptr);
}

TEST(Model3DS, MissingOrBrokenFilesLeaveTheNodeAlone)
{
    QTemporaryDir dir;
    TMeshNode node;
    QString error;
    // A null material library and an empty texture folder are accepted arguments.
    EXPECT_FALSE(Load3DSModel(dir.filePath("none.3ds"), node, nullptr, {}, &error));
    EXPECT_FALSE(error.isEmpty());
    // The first chunk claims a size of 0x7fffffff in a file of 14 bytes, so a reader that trusted
    // the size would run far past the end.
    ASSERT_TRUE(writeFile(dir.filePath("bad.3ds"), QByteArray("\x4d\x4d\xff\xff\xff\x7f garbage", 14)));
    EXPECT_FALSE(Load3DSModel(dir.filePath("bad.3ds"), node, nullptr, {}, &error));
    EXPECT_EQ(node.mesh(), nullptr);
}

TEST(Model3DS, FindFileNoCaseUsesBareNamesOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(writeFile(dir.filePath("Stone.PNG"), "x"));
    EXPECT_EQ(FindFileNoCase(dir.path(), "stone.png"), dir.filePath("Stone.PNG"));
    // Only the part after the last separator is looked up, and backslashes count as separators on
    // every platform. The file is found in the given folder although the path points elsewhere.
    EXPECT_EQ(FindFileNoCase(dir.path(), "..\\textures\\STONE.png"), dir.filePath("Stone.PNG"));
    EXPECT_TRUE(FindFileNoCase(dir.path(), "..").isEmpty());
    EXPECT_TRUE(FindFileNoCase(dir.path(), "brick.png").isEmpty());
}
