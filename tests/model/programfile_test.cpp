// Program files: layout, old versions, refused and damaged files, the extra-mat merge.
#include "kvdocument.h"
#include "kvstream.h"
#include "matset.h"
#include "programfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as an empty array, just like an empty file, so callers that
// index into the result rely on the save before it.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// WriteOnly empties an existing file first, so the loops below can reuse one path. QFile closes,
// and so flushes, when f goes out of scope, before the caller reads the file back.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // ASSERT_TRUE returns from this helper only: the test is marked as failed but goes on with
    // whatever the path holds.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Little-endian bytes written by hand, independent of the writer under test.
struct Bytes
{
    QByteArray data;
    // The appending methods return *this, so a record can be written as one chain in file order.
    Bytes &i32(qint32 v)
    {
        char b[4];
        qToLittleEndian(v, b);
        data.append(b, 4);
        return *this;
    }
    Bytes &u8(quint8 v)
    {
        data.append(char(v));
        return *this;
    }
    // Copies the float's bit pattern into an integer, so that i32 settles the byte order: 1.0f is
    // 0x3F800000 and is stored as 00 00 80 3F.
    Bytes &f32(float v)
    {
        quint32 bits;
        std::memcpy(&bits, &v, 4);
        return i32(qint32(bits));
    }
    Bytes &vec(float x, float y, float z, float w) { return f32(x).f32(y).f32(z).f32(w); }
    Bytes &str(qint32 matVersion, const QString &s)
    {
        if (matVersion == MatVersion1) {
            const QByteArray ansi = encodeWindows1252(s);
            i32(qint32(ansi.size()));
            data.append(ansi);
            return *this;
        }
        i32(qint32(s.size()));
        for (QChar c : s) {
            char b[2];
            qToLittleEndian<quint16>(c.unicode(), b);
            data.append(b, 2);
        }
        return *this;
    }
};

// One shipped mat (location 0, so no ID repair) with one activity of one
// square, in the record layout of `v`; its current activity is 0.
QByteArray oldMat(qint32 v)
{
    Bytes b;
    b.i32(8).vec(0, 0, 0, 1).i32(90).i32(3).i32(2).i32(0).i32(0).i32(640).i32(480);
    // The accented letter is one byte in version 1 and two bytes later, so a reader that takes the
    // wrong string form cannot get this name back.
    b.str(v, QStringLiteral("Caf\u00e9")).str(v, QStringLiteral("cafe.png")).str(v, QString());
    b.u8(LocationShipped);
    for (int i = 0; i < 5; ++i)
        b.vec(1, 2, 3, 1);
    b.u8(1).u8(0).i32(0);                // ShowGrid, ShowAxes, ActivityIndex
    b.i32(2).u8(CmdForward).u8(CmdLeft); // the mat's own program
    b.i32(0);                            // objects
    b.i32(1);                            // activities
    b.str(v, QStringLiteral("Go")).str(v, QString()).u8(0);
    // From MatVersion3 on an activity stores a location byte. A reader that expects it in version
    // 1, or skips it here, has every later field of the record out of place.
    if (v >= MatVersion3)
        b.u8(LocationShipped);
    b.i32(3).i32(2).u8(KindSequence).vec(0, 0, 0, 1).i32(90).i32(0).u8(0).u8(0);
    b.i32(1).i32(2).i32(1); // one square at column 2, row 1
    for (int i = 0; i < 16; ++i)
        b.u8(0);
    b.u8(TaskVisit).u8(MarkerCross).vec(1, 0, 0, 1);
    // Only MatVersion4 squares carry this value. 7 differs from the 0 that the older layouts must
    // yield, so the two cases can be told apart.
    if (v >= MatVersion4)
        b.i32(7);
    b.i32(0);                                        // activity objects
    // These are the last bytes of the record. Reading three commands that end in CmdPause shows
    // that the fields before them had the expected sizes.
    b.i32(3).u8(CmdRight).u8(CmdRight).u8(CmdPause); // the activity's program
    return b.data;
}

// Two mats with programs, objects and activities; the second shows its
// second activity.
TMatSet sampleMats()
{
    TMatSet mats;
    auto first = std::make_unique<TKVMat>();
    first->ID = 8;
    first->Cols = 4;
    first->Rows = 4;
    first->Name = QStringLiteral("Alphabet");
    first->AddCommand(CmdForward);
    first->AddCommand(CmdRight);
    // One object on the first mat gives the object list something to carry through the round trip.
    first->AddObject(200, 0, TVector4f(3.5f, 0, -3.5f, 1));
    mats.push_back(std::move(first));

    auto second = std::make_unique<TKVMat>();
    second->ID = 2001;
    second->Location = LocationUser;
    second->Cols = 5;
    second->Rows = 3;
    // The euro sign lies outside Latin-1, so a name cut to the low byte of each character would
    // not come back equal.
    second->Name = QStringLiteral("My street \u20ac");
    for (int i = 0; i < 2; ++i) {
        auto a = std::make_unique<TActivity>();
        a->SetInstructions(QStringLiteral("Task %1").arg(i));
        second->AddActivity(std::move(a));
    }
    // Neither the first activity nor the -1 of a new program, so an index that was not stored
    // would be noticed.
    second->ActivityIndex = 1;
    second->AddCommand(CmdBack);
    second->AddCommand(CmdPause);
    second->AddCommand(CmdLeft);
    mats.push_back(std::move(second));
    return mats;
}

// The three colours differ from each other and the body is not the default yellow, so swapped or
// unread fields show up in the comparisons.
TKVColorScheme sampleShell()
{
    TKVColorScheme shell;
    shell.BodyColor = kvRGB(10, 20, 30);
    shell.StripeColor = kvRGB(200, 0, 0);
    shell.HeadColor = kvRGB(0, 0, 255);
    shell.BodyTextured = true;
    QImage texture(8, 8, QImage::Format_ARGB32);
    // One colour all over lets a single pixel stand for the whole picture.
    texture.fill(qRgba(1, 2, 3, 255));
    shell.SetTexture(texture);
    return shell;
}

// A mat set the caller holds, to show that a refused file changes nothing.
struct Held
{
    TMatSet mats = sampleMats();
    // The ID of the first sample mat. The damaged files are cut from a file whose current mat is
    // 2001, so a partly applied one would change this.
    qint32 current = 8;
    TKVColorScheme shell;
};

void expectUntouched(const Held &held)
{
    // Fatal, because the lines below index into the set. ASSERT leaves this helper only, and the
    // test continues.
    ASSERT_EQ(held.mats.size(), 2u);
    EXPECT_EQ(held.mats[0]->ID, 8);
    EXPECT_EQ(held.mats[1]->CommandCount(), 3);
    EXPECT_EQ(held.current, 8);
    EXPECT_EQ(held.shell.BodyColor, ShellYellow);
}

// What the simulator does on Open, reduced to the model: read whole, then apply.
void openInto(Held &held, const QString &path)
{
    // ReadProgramFile is not given the held work and builds a separate program. When it throws,
    // ApplyTo is never reached, and that order is what the refusal tests depend on.
    TKVProgram program = ReadProgramFile(path);
    program.ApplyTo(held.mats, held.current, held.shell);
}

} // namespace

TEST(ProgramFile, WrittenAndReadBackKeepsEverything)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("work.kv1"));
    const TMatSet mats = sampleMats();
    const TKVColorScheme shell = sampleShell();
    SaveProgramFile(path, mats, 2001, &shell);

    const QByteArray bytes = fileBytes(path);
    // The header is two little-endian integers: the version at byte 0 and the number of mats at
    // byte 4.
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData()), 3647);
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + 4), 2);

    TKVProgram program = ReadProgramFile(path);
    ASSERT_EQ(program.Mats.size(), 2u);
    EXPECT_EQ(program.CurrentMatID, 2001);
    EXPECT_FALSE(program.DefaultColours);
    EXPECT_EQ(program.Shell.BodyColor, kvRGB(10, 20, 30));
    EXPECT_EQ(program.Shell.StripeColor, kvRGB(200, 0, 0));
    EXPECT_EQ(program.Shell.HeadColor, kvRGB(0, 0, 255));
    EXPECT_TRUE(program.Shell.BodyTextured);
    EXPECT_EQ(program.Shell.Texture.pixel(4, 4), qRgba(1, 2, 3, 255));
    // The child's current activity is part of the work.
    EXPECT_EQ(program.Mats[1]->ActivityIndex, 1);
    EXPECT_EQ(program.Mats[1]->CommandCount(), 3);
    EXPECT_EQ(program.Mats[1]->GetCommand(2)->Code, CmdLeft);
    EXPECT_EQ(program.Mats[1]->Name, QStringLiteral("My street \u20ac"));
    EXPECT_EQ(program.Mats[0]->CommandCount(), 2);
    EXPECT_EQ(program.Mats[0]->ObjectCount(), 1);

    // Writing what was read gives the same bytes again.
    const QString again = tmp.filePath(QStringLiteral("again.kv1"));
    // Comparing the bytes of a second save also covers stored fields that have no check of their
    // own above, and it requires that the writer gives the same output for the same data.
    SaveProgramFile(again, program.Mats, program.CurrentMatID, &program.Shell);
    EXPECT_EQ(fileBytes(again), bytes);
}

TEST(ProgramFile, DefaultColoursEndTheFileAndLeaveTheHeldShell)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("plain.kv1"));
    const TMatSet mats = sampleMats();
    SaveProgramFile(path, mats, 8, nullptr);
    const QByteArray bytes = fileBytes(path);
    EXPECT_EQ(bytes.back(), '\x01');
    // The file ends in a 4-byte current mat ID and the 1-byte default-colours flag, so the ID
    // starts 5 bytes before the end. With a null shell nothing follows the flag.
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + bytes.size() - 5), 8);

    Held held;
    held.shell = sampleShell();
    // Emptied so that the two mats found after ApplyTo can only have come from the file.
    held.mats.clear();
    TKVProgram program = ReadProgramFile(path);
    EXPECT_TRUE(program.DefaultColours);
    // ApplyTo returns whether it replaced the held shell: false for a file with default colours,
    // true in the next test. The mats are taken over in both cases.
    EXPECT_FALSE(program.ApplyTo(held.mats, held.current, held.shell));
    EXPECT_EQ(held.mats.size(), 2u);
    EXPECT_EQ(held.shell.BodyColor, kvRGB(10, 20, 30)); // left as it was
}

TEST(ProgramFile, AShellWithoutPictureClearsTheHeldPicture)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("shell.kv1"));
    TKVColorScheme plain;
    plain.BodyColor = kvRGB(9, 9, 9);
    SaveProgramFile(path, sampleMats(), 8, &plain);
    Held held;
    // The held shell starts with a texture; otherwise its absence at the end would prove nothing.
    held.shell = sampleShell();
    TKVProgram program = ReadProgramFile(path);
    EXPECT_TRUE(program.ApplyTo(held.mats, held.current, held.shell));
    EXPECT_EQ(held.shell.BodyColor, kvRGB(9, 9, 9));
    EXPECT_FALSE(held.shell.BodyTextured);
    // The file's shell is worn whole: no picture of the one worn before stays.
    EXPECT_TRUE(held.shell.Texture.isNull());
}

TEST(ProgramFile, OlderVersionsReadTheirOwnMatLayout)
{
    QTemporaryDir tmp;
    struct Case
    {
        qint32 fileVersion;
        // The mat layout follows from the program file's version: 3645 goes with MatVersion1, 3646
        // with MatVersion3 and 3647 with MatVersion4.
        qint32 matVersion;
    } cases[] = {{3645, MatVersion1}, {3646, MatVersion3}, {3647, MatVersion4}};
    for (const Case &c : cases) {
        EXPECT_EQ(MatVersionOfProgramVersion(c.fileVersion), c.matVersion);
        Bytes b;
        b.i32(c.fileVersion).i32(1);
        b.data.append(oldMat(c.matVersion));
        // After the mat come the current ID 8 and flag 1 for default colours. Both are checked at
        // the end of the loop, and they come out right only if the mat was read to its exact
        // length.
        b.i32(8).u8(1);
        const QString path = tmp.filePath(QStringLiteral("v%1.kv1").arg(c.fileVersion));
        writeBytes(path, b.data);

        TKVProgram program = ReadProgramFile(path);
        ASSERT_EQ(program.Mats.size(), 1u) << c.fileVersion;
        const TKVMat &mat = *program.Mats[0];
        EXPECT_EQ(mat.Name, QStringLiteral("Caf\u00e9")) << c.fileVersion;
        EXPECT_EQ(mat.ActivityIndex, 0);
        ASSERT_EQ(mat.ActivityCount(), 1);
        const TActivity &a = *mat.GetActivity(0);
        ASSERT_EQ(a.SquareCount(), 1);
        EXPECT_EQ(a.GetSquare(0)->Col, 2);
        EXPECT_EQ(a.GetSquare(0)->Marker, MarkerCross);
        // Files older than MatVersion4 have no square value, so the reader must leave it at 0.
        EXPECT_EQ(a.GetSquare(0)->Value, c.matVersion == MatVersion4 ? 7 : 0);
        ASSERT_EQ(a.CommandCount(), 3) << c.fileVersion;
        EXPECT_EQ(a.GetCommand(2)->Code, CmdPause);
        EXPECT_EQ(program.CurrentMatID, 8);
        EXPECT_TRUE(program.DefaultColours);
    }
    // A version that is not a program file's has no mat layout, which is reported as 0.
    EXPECT_EQ(MatVersionOfProgramVersion(27903), 0);
}

TEST(ProgramFile, WrongVersionIsNotAValidFileAndChangesNothing)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("bad.kv1"));
    // 3644 and 3648 lie just outside the accepted 3645 to 3647. The two bytes 3F 0E are the low
    // half of 3647 (0x0E3F), a file that ends inside its version, and the last case is an empty
    // file. All five must be refused with the same message.
    for (const QByteArray &bytes :
         {Bytes().i32(3644).i32(0).i32(8).u8(1).data, Bytes().i32(3648).i32(0).i32(8).u8(1).data,
          Bytes().i32(27903).i32(0).data, QByteArray("\x3f\x0e", 2), QByteArray()}) {
        writeBytes(path, bytes);
        Held held;
        // A try block instead of EXPECT_THROW, because the message is checked as well as the type.
        try {
            openInto(held, path);
            ADD_FAILURE() << "accepted " << bytes.toHex().constData();
        } catch (const EBadFile &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Not a valid file"));
        }
        expectUntouched(held);
    }
}

TEST(ProgramFile, DamagedFileLeavesTheWorkOnScreenAsItWas)
{
    QTemporaryDir tmp;
    const QString good = tmp.filePath(QStringLiteral("good.kv1"));
    const TKVColorScheme shell = sampleShell();
    SaveProgramFile(good, sampleMats(), 2001, &shell);
    const QByteArray bytes = fileBytes(good);
    const QString path = tmp.filePath(QStringLiteral("cut.kv1"));

    // Cut inside the first mat, between the mats, in the current ID, before
    // the flag and inside the shell; and a mat count far beyond the file.
    QList<QByteArray> damaged;
    // Six bytes hold the version and half of the mat count, while the longest cut lacks only the
    // final byte. Even that one must be refused rather than read with a shortened shell.
    for (qsizetype cut :
         {qsizetype(6), qsizetype(60), bytes.size() / 2, bytes.size() - 1, bytes.size() - 40})
        damaged.append(bytes.left(cut));
    QByteArray hugeCount = bytes;
    // Byte 4 is where the mat count starts, and 0x7fffffff is the largest value it can hold. The
    // reader has to stop with an exception when the data runs out long before the count does.
    qToLittleEndian<qint32>(0x7fffffff, hugeCount.data() + 4);
    damaged.append(hugeCount);

    for (const QByteArray &d : std::as_const(damaged)) {
        writeBytes(path, d);
        Held held;
        // The kind of exception is left open, since it may depend on where the data ends. The size
        // in the message tells which cut failed.
        EXPECT_ANY_THROW(openInto(held, path)) << d.size();
        expectUntouched(held);
    }

    Held held;
    // A file that is not there is a read error, not the EBadFile of a file with the wrong version.
    EXPECT_THROW(openInto(held, tmp.filePath(QStringLiteral("gone.kv1"))), EReadError);
    expectUntouched(held);
}

TEST(ProgramFile, SaveReplacesTheOldFileOnlyWhenComplete)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("work.kv1"));
    SaveProgramFile(path, sampleMats(), 8, nullptr);
    const QByteArray before = fileBytes(path);
    // A folder where the file should go cannot be written.
    EXPECT_THROW(SaveProgramFile(tmp.filePath(QStringLiteral("no/such/folder/x.kv1")), sampleMats(),
                                 8, nullptr),
                 EWriteError);
    EXPECT_EQ(fileBytes(path), before);
}

// Only what follows the last dot of the file name itself is replaced, so my.robot.day.txt keeps
// its inner dots. A dot in a folder name, as in ann.b, does not count, and both kinds of slash
// separate folders whatever the system. A name without an extension gets one added.
TEST(ProgramFile, SaveAsNameTakesTheProgramExtension)
{
    const struct
    {
        const char *chosen;
        const char *saved;
    } cases[] = {
        {"/home/ann/robot.txt", "/home/ann/robot.kv1"},
        {"/home/ann/robot", "/home/ann/robot.kv1"},
        {"/home/ann/robot.kv1", "/home/ann/robot.kv1"},
        {"/home/ann/my.robot.day.txt", "/home/ann/my.robot.day.kv1"},
        {"/home/ann.b/robot", "/home/ann.b/robot.kv1"},
        {"C:\\Work.1\\robot", "C:\\Work.1\\robot.kv1"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ProgramFileSaveName(QString::fromLatin1(c.chosen)), QString::fromLatin1(c.saved));
}

TEST(ProgramFile, ExtraMatsAreMergedAgainAfterOpening)
{
    QTemporaryDir tmp;
    auto mat = [](qint32 id, quint8 location, const char *name) {
        auto m = std::make_unique<TKVMat>();
        m->ID = id;
        m->Location = location;
        m->Name = QString::fromLatin1(name);
        return m;
    };
    TMatSet shipped;
    shipped.push_back(mat(3000, LocationExtra, "shipped extra"));
    shipped.push_back(mat(3001, LocationExtra, "new shipped extra"));
    TMatSet shared;
    shared.push_back(mat(1000, LocationShared, "teacher's"));
    const QString shippedFile = tmp.filePath(QStringLiteral("KV1ExtraMats.kvm"));
    const QString sharedFile = tmp.filePath(QStringLiteral("ExtraMats.kvm"));
    SaveMatSet(shippedFile, shipped);
    SaveMatSet(sharedFile, shared);
    const QString badFile = tmp.filePath(QStringLiteral("bad.kvm"));
    // A program file's version at the start of a mat file makes it one that must be refused.
    writeBytes(badFile, Bytes().i32(3647).i32(0).data);

    // The program file already held mat 3000 and a user mat with ID 1000.
    TMatSet set;
    set.push_back(mat(8, LocationShipped, "alphabet"));
    set.push_back(mat(3000, LocationExtra, "saved extra"));
    set.push_back(mat(1000, LocationUser, "user mat"));

    // The files are merged in the order of the list. The absent one is passed over without an
    // error, and the refused one adds an error but does not keep the shared file after it from
    // being read.
    const TKVExtraMatsMerge merge = MergeExtraMatFiles(
        set, {shippedFile, tmp.filePath(QStringLiteral("absent.kvm")), badFile, sharedFile});
    ASSERT_EQ(set.size(), 5u);
    // The mat already in the set wins over the shipped one with the same ID 3000 and keeps its
    // place.
    EXPECT_EQ(set[1]->Name, QStringLiteral("saved extra"));
    EXPECT_EQ(set[3]->Name, QStringLiteral("new shipped extra"));
    // The shared mat 1000 is added although a user mat has the ID 1000, so an equal ID alone does
    // not make two mats the same.
    EXPECT_EQ(set[4]->Name, QStringLiteral("teacher's"));
    ASSERT_EQ(merge.Appended.size(), 2u);
    // Appended points at mats that the set owns, so the pointers hold only as long as those mats
    // stay in the set.
    EXPECT_EQ(merge.Appended[0], set[3].get());
    // The refused file is named, with the reason on the next line.
    EXPECT_EQ(merge.Errors, QStringList{QStringLiteral("The file \"%1\" could not be opened.\nNot a valid file")
                                            .arg(QDir::toNativeSeparators(badFile))});
}

TEST(ProgramFile, NewEmptiesEveryProgramAndForgetsTheFile)
{
    TMatSet mats = sampleMats();
    mats[1]->GetActivity(0)->Done = true;
    // Put straight into an activity, so that clearing only the mats' own programs would not be
    // enough to pass.
    mats[1]->GetActivity(1)->Commands.push_back(std::make_unique<TKVCommand>(CmdLeft));
    TKVDocument doc;
    doc.SetFile(QStringLiteral("/home/ann/robot.kv1"));
    doc.MarkModified();
    StartNewProgram(mats, doc);
    for (const auto &mat : mats) {
        // -1 is an index no activity has, so a new program starts without a current activity.
        EXPECT_EQ(mat->ActivityIndex, -1);
        EXPECT_EQ(mat->CommandCount(), 0);
        EXPECT_EQ(mat->ObjectCount(), 0);
        for (int i = 0; i < mat->ActivityCount(); ++i) {
            EXPECT_FALSE(mat->GetActivity(i)->Done);
            EXPECT_EQ(mat->GetActivity(i)->CommandCount(), 0);
        }
    }
    // Only the work in the activities is cleared; the activities themselves belong to the mat and
    // stay.
    EXPECT_EQ(mats[1]->ActivityCount(), 2);
    EXPECT_EQ(doc.state(), TKVDocument::NoFile);
    EXPECT_TRUE(doc.FileName().isEmpty());
}
