/*
 * Checks what the tool prints and writes for mat sets, program files, galleries, single shells and
 * picture libraries. Inputs are put together field by field with the helpers here and in
 * matfixture, so old layouts are covered without stored sample files. They are written to the
 * fixture's temporary folder and given to `info` or `resave` through runTool, and the JSON, exit
 * code and output files are compared with the values that went in. The byte builders must keep the
 * fields in the order of the layout, or whatever follows a misplaced field is read from the wrong
 * bytes.
 */
#include "model/matfixture.h"
#include "picturestream.h"
#include "tool/toolrun.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace matfixture;

namespace {

// write, read and path share one temporary folder, which vanishes with the test. write returns the
// full path, ready for the command line. Both file helpers use EXPECT_TRUE, as ASSERT_TRUE cannot
// be used in a function that returns a value.
class ToolInfo : public ::testing::Test
{
protected:
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QByteArray read(const QString &path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    QString path(const QString &name) { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

// The printed text of a float is its shortest exact form, so it is compared
// as the 32-bit float it reads back as.
std::vector<float> vec(float x, float y, float z, float w)
{
    return {x, y, z, w};
}

// Narrowing each number to float is what makes an exact comparison possible: "0.1" reads as the
// double 0.1, which differs from 0.1f until it is rounded back.
std::vector<float> floats(const QJsonValue &value)
{
    std::vector<float> out;
    for (const QJsonValue v : value.toArray())
        out.push_back(float(v.toDouble()));
    return out;
}

// A shell stream by hand: colours body, head, stripes; three flags; pictures.
QByteArray shellBytes(quint32 body, quint32 head, quint32 stripes, const QImage &thumbnail = {})
{
    TBytes b;
    b.bits32(body).bits32(head).bits32(stripes).u8(1).u8(0).u8(1);
    // A picture is stored as its byte length and then its data, and a length of 0 stands for no
    // picture. A shell without a thumbnail therefore still takes four bytes here.
    if (thumbnail.isNull()) {
        b.i32(0);
    } else {
        const QByteArray pic = writePictureStream(thumbnail);
        b.i32(qint32(pic.size())).raw(pic);
    }
    // The second picture is always left out, but its length has to be there, or whatever follows
    // the shell would be read four bytes out of step.
    b.i32(0);
    return b.data();
}

// A program file by hand in one of its versions, holding the fixture mat.
QByteArray programBytes(qint32 programVersion, qint32 matVersion, bool withShell)
{
    // Order in the file: version, number of mats, the mat, the current mat's ID, then a byte that
    // is 1 for default colours and 0 when a shell follows.
    TMatWriter w(matVersion);
    w.out().i32(programVersion).i32(1);
    w.mat(2005, LocationUser, 1);
    w.out().i32(2005).u8(withShell ? 0 : 1);
    if (withShell)
        w.out().raw(shellBytes(0x0013DBFF, 0x00FF0000, 0x00000080));
    return w.out().data();
}

} // namespace

// One mat is written in four layouts and has to print the same, apart from its ID and the fields
// an older layout lacks: SoundLocation reads as 0 before MatVersion3 and Value as 0 before
// MatVersion4.
TEST_F(ToolInfo, MatSetsOfEveryVersionPrintFieldForField)
{
    for (qint32 version : {MatVersion1, MatVersion2, MatVersion3, MatVersion4}) {
        SCOPED_TRACE(version);
        const QString file = write(QStringLiteral("mats%1.kvm").arg(version),
                                   matSetBytes(version, 150, LocationShared, 1));
        const TToolRun run = runTool({"info", file});
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        const QJsonObject root = run.json();
        EXPECT_EQ(root["format"].toString(), "mat-set");
        EXPECT_EQ(root["version"].toInt(), version);
        const QJsonObject mat = root["mats"].toArray().at(0).toObject();
        // Only the oldest layout repairs shared-mat identifiers below 1000.
        EXPECT_EQ(mat["ID"].toInt(), version == MatVersion1 ? 1050 : 150);
        EXPECT_EQ(mat["Name"].toString(), Name);
        EXPECT_EQ(floats(mat["HomePos"]), vec(3.5f, 0.0f, -10.5f, 1.0f));
        EXPECT_EQ(mat["HomeHeading"].toInt(), 180);
        EXPECT_EQ(mat["Commands"].toArray(), (QJsonArray{0, 2, 4, 3}));
        EXPECT_EQ(mat["ViewRect"].toArray(), (QJsonArray{0, 0, 800, 600}));
        EXPECT_EQ(floats(mat["PerspCamera"]), vec(0.1f, 20.5f, 99.25f, 1.0f));
        // JSON has no number for NaN, so it is printed as a string.
        EXPECT_EQ(mat["TopCamera"].toArray().at(3).toString(), "NaN");
        EXPECT_EQ(mat["ShowGrid"].toBool(), false);
        EXPECT_EQ(mat["ShowAxes"].toBool(), true);
        EXPECT_EQ(mat["ActivityIndex"].toInt(), 1);
        EXPECT_TRUE(mat["Thumbnail"].isNull());

        const QJsonObject object = mat["Objects"].toArray().at(0).toObject();
        EXPECT_EQ(object["LibID"].toInt(), 200);
        EXPECT_EQ(object["NoCollision"].toInt(), 1);
        EXPECT_EQ(floats(object["Direction"]), vec(1, 0, 0, 0));

        const QJsonArray activities = mat["Activities"].toArray();
        ASSERT_EQ(activities.size(), 2);
        const QJsonObject a0 = activities.at(0).toObject();
        EXPECT_EQ(a0["Instructions"].toString(), Instructions);
        EXPECT_EQ(a0["Kind"].toInt(), int(KindSum));
        EXPECT_EQ(a0["SumAnswer"].toInt(), 12);
        EXPECT_EQ(a0["Commands"].toArray(), (QJsonArray{1, 1}));
        EXPECT_EQ(a0["SoundLocation"].toInt(), version >= MatVersion3 ? 1 : 0);
        const QJsonObject square = a0["Squares"].toArray().at(0).toObject();
        EXPECT_EQ(square["Col"].toInt(), 1);
        EXPECT_EQ(square["Row"].toInt(), 2);
        EXPECT_EQ(square["Reserved"].toString(), "0102030405060708090a0b0c0d0e0f10");
        EXPECT_EQ(square["Task"].toInt(), 2);
        EXPECT_EQ(square["Marker"].toInt(), 3);
        EXPECT_EQ(square["Value"].toInt(), version == MatVersion4 ? 5 : 0);
        const QJsonObject a1 = activities.at(1).toObject();
        EXPECT_TRUE(a1["IsHTML"].toBool());
        EXPECT_EQ(a1["Objects"].toArray().at(0).toObject()["LibID"].toInt(), 3105);
    }
}

TEST_F(ToolInfo, ProgramFilesOfEveryVersionPrintMatsCurrentMatAndShell)
{
    struct Case {
        qint32 program;
        qint32 mat;
        bool shell;
    };
    for (const Case c : {Case{3645, MatVersion1, true}, Case{3646, MatVersion3, false},
                         Case{3647, MatVersion4, true}}) {
        SCOPED_TRACE(c.program);
        const QString file = write(QStringLiteral("work%1.kv1").arg(c.program),
                                   programBytes(c.program, c.mat, c.shell));
        const TToolRun run = runTool({"info", file});
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        const QJsonObject root = run.json();
        EXPECT_EQ(root["format"].toString(), "program");
        EXPECT_EQ(root["version"].toInt(), c.program);
        EXPECT_EQ(root["currentMatID"].toInt(), 2005);
        // The byte after the current mat's ID decides both parts: 1 gives defaultColours true and
        // a null shell, 0 gives false and the shell's fields.
        EXPECT_EQ(root["defaultColours"].toBool(), !c.shell);
        const QJsonObject mat = root["mats"].toArray().at(0).toObject();
        EXPECT_EQ(mat["Name"].toString(), Name);
        // Program files keep the current activity of every mat.
        EXPECT_EQ(mat["ActivityIndex"].toInt(), 1);
        if (c.shell) {
            const QJsonObject shell = root["shell"].toObject();
            EXPECT_EQ(shell["BodyColor"].toInteger(), 0x0013DBFF);
            EXPECT_EQ(shell["HeadColor"].toInteger(), 0x00FF0000);
            EXPECT_EQ(shell["StripeColor"].toInteger(), 0x00000080);
            EXPECT_TRUE(shell["BodyTextured"].toBool());
            EXPECT_FALSE(shell["StripesTextured"].toBool());
            EXPECT_TRUE(shell["Thumbnail"].isNull());
        } else {
            EXPECT_TRUE(root["shell"].isNull());
        }
    }
}

TEST_F(ToolInfo, GalleriesShellsAndPictureLibrariesPrint)
{
    QImage thumb(2, 3, QImage::Format_ARGB32);
    thumb.fill(qRgba(10, 20, 30, 40));
    TBytes gallery;
    // The first shell has a thumbnail and the second has none, so the second's StripeColor of 6
    // comes out right only if the reader steps over exactly the picture's bytes.
    gallery.i32(3142).i32(2).raw(shellBytes(1, 2, 3, thumb)).raw(shellBytes(4, 5, 6));
    TToolRun run = runTool({"info", write("g.ksg", gallery.data())});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    QJsonObject root = run.json();
    EXPECT_EQ(root["format"].toString(), "gallery");
    EXPECT_EQ(root["mark"].toInt(), 3142);
    const QJsonArray shells = root["shells"].toArray();
    ASSERT_EQ(shells.size(), 2);
    // Pictures print as their size alone, here 2 by 3, not as pixels.
    EXPECT_EQ(shells.at(0).toObject()["Thumbnail"].toObject(),
              (QJsonObject{{"width", 2}, {"height", 3}}));
    EXPECT_EQ(shells.at(1).toObject()["StripeColor"].toInt(), 6);

    TBytes legacy;
    legacy.i32(77).raw(shellBytes(7, 8, 9));
    run = runTool({"info", write("old.kvx", legacy.data())});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    root = run.json();
    EXPECT_EQ(root["format"].toString(), "shell");
    EXPECT_EQ(root["shell"].toObject()["HeadColor"].toInt(), 8);

    // The mark decides how file names are stored: 61543 goes with ANSI text and 61544 with UTF-16.
    // Both have to give the same entry, number 4 with mykivo4.png.
    for (qint32 mark : {61543, 61544}) {
        TBytes lib;
        lib.i32(mark).i32(1).i32(4);
        if (mark == 61544)
            lib.utf16(QStringLiteral("mykivo4.png"));
        else
            lib.ansi("mykivo4.png");
        run = runTool({"info", write(QStringLiteral("lib%1.utx").arg(mark), lib.data())});
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        root = run.json();
        EXPECT_EQ(root["format"].toString(), "texture-library");
        EXPECT_EQ(root["mark"].toInt(), mark);
        EXPECT_EQ(root["entries"].toArray().at(0).toObject(),
                  (QJsonObject{{"Number", 4}, {"FileName", "mykivo4.png"}}));
    }
}

TEST_F(ToolInfo, NewestLayoutFilesComeBackByteForByteFromResave)
{
    // Read an old file, write it in the newest layout, then resave that: the
    // second pass must not change a byte.
    QImage thumb(3, 2, QImage::Format_ARGB32);
    thumb.fill(qRgba(200, 100, 50, 25));
    TBytes gallery;
    gallery.i32(3142).i32(1).raw(shellBytes(1, 2, 3, thumb));
    TBytes lib;
    lib.i32(61543).i32(1).i32(0).ansi("mykivo0.png");
    // Old and newest layouts are mixed. An old one changes on the first resave, which is why bytes
    // are compared between the first and second pass and not with the input.
    const QStringList inputs = {
        write("a.kvm", matSetBytes(MatVersion1)),
        write("b.kvm", matSetBytes(MatVersion4)),
        write("c.kv1", programBytes(3645, MatVersion1, true)),
        write("d.kv1", programBytes(3647, MatVersion4, false)),
        write("e.ksg", gallery.data()),
        write("f.utx", lib.data()),
    };
    for (const QString &in : inputs) {
        SCOPED_TRACE(in.toStdString());
        const QString once = in + ".once";
        const QString twice = in + ".twice";
        TToolRun run = runTool({"resave", in, once});
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        run = runTool({"resave", once, twice});
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        EXPECT_EQ(read(once), read(twice));
        // The newest layout prints the same values as the file it came from,
        // apart from what the newest layout always stores.
        QJsonObject a = runTool({"info", in}).json();
        QJsonObject b = runTool({"info", once}).json();
        // Version and mark are dropped because an old file and its resaved copy can differ there;
        // the remaining fields have to match.
        a.remove("version");
        b.remove("version");
        a.remove("mark");
        b.remove("mark");
        if (in.endsWith(".kvm")) {
            // Mat-set files never keep a current activity.
            QJsonArray mats = a["mats"].toArray();
            // QJsonArray and QJsonObject hand out copies here, so the changed mat is put back into
            // the array and the array into `a`; leaving out either step would lose the -1.
            QJsonObject m = mats[0].toObject();
            m["ActivityIndex"] = -1;
            mats[0] = m;
            a["mats"] = mats;
        }
        EXPECT_EQ(a, b);
    }
    // A newest-layout program file written by hand is already what resave writes.
    const QByteArray newest = programBytes(3647, MatVersion4, true);
    ASSERT_EQ(runTool({"resave", write("g.kv1", newest), path("g2.kv1")}).code, 0);
    EXPECT_EQ(read(path("g2.kv1")), newest);
}

TEST_F(ToolInfo, DamagedFilesEndWithExitOneAndAOneLineMessage)
{
    struct Case {
        const char *name;
        QByteArray bytes;
    };
    TBytes hugeGallery;
    hugeGallery.i32(3142).i32(0x7fffffff);
    TBytes hugePicture;
    // One shell with its colours and flags, then a thumbnail length of 0x7ffffff0 with nothing
    // behind it. Believing that length would mean asking for almost 2 GB before noticing that the
    // data has ended.
    hugePicture.i32(3142).i32(1).bits32(1).bits32(2).bits32(3).u8(0).u8(0).u8(1).i32(0x7ffffff0);
    // The cases cover version numbers outside the known ones (3644 is one below the oldest program
    // version read above), files cut short, counts and lengths that are negative or far beyond the
    // data, and files with no usable start.
    const Case cases[] = {
        {"badversion.kvm", TBytes().i32(27904).i32(0).data()},
        {"oldprogram.kv1", TBytes().i32(3644).i32(0).data()},
        {"truncated.kvm", matSetBytes(MatVersion4).left(60)},
        {"truncated.kv1", programBytes(3647, MatVersion4, true).chopped(5)},
        {"hugecount.kvm", matSetBytes(MatVersion4, 7, 1, 1, {{"objects", 0x40000000}})},
        {"hugestring.kvm", matSetBytes(MatVersion2, 7, 1, 1, {{"name", 0x7ffffff0}})},
        {"negativestring.kvm", matSetBytes(MatVersion2, 7, 1, 1, {{"name", -5}})},
        {"hugemats.kvm", TBytes().i32(27903).i32(0x7fffffff).data()},
        {"hugegallery.ksg", hugeGallery.data()},
        {"hugepicture.ksg", hugePicture.data()},
        {"empty.kv1", QByteArray()},
        {"random.bin", QByteArray("not a kivo file at all")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = write(c.name, c.bytes);
        const TToolRun info = runTool({"info", file});
        EXPECT_EQ(info.code, 1);
        // Output stays empty on failure, so a script reading the JSON cannot take half a document
        // for a whole one.
        EXPECT_TRUE(info.out.isEmpty());
        EXPECT_TRUE(info.err.contains(QDir::toNativeSeparators(file))) << info.err.toStdString();
        EXPECT_EQ(info.err.count('\n'), 1) << info.err.toStdString();
        const TToolRun resave = runTool({"resave", file, file + ".out"});
        EXPECT_EQ(resave.code, 1);
        // A failed resave leaves no target file behind, not even an empty one.
        EXPECT_FALSE(QFile::exists(file + ".out"));
    }
    const TToolRun missing = runTool({"info", path("nowhere.kvm")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_TRUE(missing.err.contains("nowhere.kvm"));
}

// Code 2 is for a command line that cannot be run, 1 for a file that cannot be read. Too many
// arguments count as wrong usage just like too few: info with two files is refused.
TEST_F(ToolInfo, WrongUsageExitsWithTwoAndAUsageText)
{
    for (const QStringList &args : {QStringList{}, QStringList{"info"}, QStringList{"resave", "x"},
                                    QStringList{"frobnicate"}, QStringList{"info", "a", "b"}}) {
        const TToolRun run = runTool(args);
        EXPECT_EQ(run.code, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains("usage")) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}
