/*
 * Reads hand-made mat sets in every stored layout, then saves and merges sets and checks what
 * comes back. Reading is tested against bytes built without the writer, and only then is saving
 * compared with those same bytes, so a mistake shared by reader and writer cannot hide. Two kinds
 * of failure are kept apart: EBadFile for contents that cannot be right, and EReadError for a file
 * that cannot be read. Damaged input has to end in one of these, never in a partly read set.
 */
#include "matfixture.h"
#include "matset.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

using namespace matfixture;

namespace {

const QString BadVersion = QStringLiteral("Not a valid file");

// Reads a set from memory through the same reader type that files use. The buffer has to be open
// before the reader is used and must outlive it, so the whole read happens in here. Exceptions
// pass through to the test.
TMatSetFile readBytes(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    TKVReader reader(&buffer);
    return ReadMatSet(reader, BadVersion);
}

// Gives the exact stored bits, for values that a float comparison cannot tell apart, such as 0 and
// -0, or can never match, such as a NaN.
quint32 bitsOf(float f)
{
    quint32 b;
    std::memcpy(&b, &f, 4);
    return b;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

std::unique_ptr<TKVMat> matWith(qint32 id, quint8 location)
{
    auto m = std::make_unique<TKVMat>();
    m->ID = id;
    m->Location = location;
    return m;
}

} // namespace

// Carries the layout version as its parameter, so each test written for it runs once per layout.
class MatSetVersions : public ::testing::TestWithParam<qint32>
{
};

// Every field of the hand-made fixture, in each stored layout.
TEST_P(MatSetVersions, ReadsEveryField)
{
    const qint32 version = GetParam();
    const TMatSetFile file = readBytes(matSetBytes(version));
    EXPECT_EQ(file.Version, version);
    // An ASSERT, because the next line would index an empty vector if nothing had been read.
    ASSERT_EQ(file.Mats.size(), 1u);
    const TKVMat &m = *file.Mats[0];

    // The stored 7 becomes 907 because the oldest layout adds 900 to low IDs of shared mats.
    EXPECT_EQ(m.ID, version == MatVersion1 ? 907 : 7); // location 1 repaired in the oldest layout
    EXPECT_EQ(m.HomePos, TVector4f(3.5f, 0.0f, -10.5f, 1.0f));
    EXPECT_EQ(m.HomeHeading, 180);
    EXPECT_EQ(m.Cols, 4);
    EXPECT_EQ(m.Rows, 5);
    EXPECT_EQ(m.ViewRect, (TViewRect{0, 0, 800, 600}));
    EXPECT_EQ(m.Name, Name); // the ANSI layout decodes é and € from Windows-1252
    EXPECT_EQ(m.PictureFile, QStringLiteral("Street.png"));
    EXPECT_EQ(m.SoundFile, QStringLiteral("street.mp3"));
    EXPECT_EQ(m.Location, LocationShared);
    EXPECT_EQ(m.PerspCamera, TVector4f(0.1f, 20.5f, 99.25f, 1.0f));
    EXPECT_EQ(bitsOf(m.PerspBase.X), 0x80000000u); // -0 stays negative
    EXPECT_EQ(m.PerspBase, TVector4f(0.0f, 2.0f, 3.0f, 0.0f));
    EXPECT_EQ(m.TopCamera.Y, 70.15f);
    EXPECT_EQ(m.TopCamera.Z, 1.76f);
    EXPECT_EQ(bitsOf(m.TopCamera.W), PayloadNaN);
    EXPECT_EQ(m.TopBase, TVector4f(-1.0f, 0.0f, 0.5f, 0.0f));
    EXPECT_EQ(m.GridColor, TVector4f(1.0f, 0.5f, 0.25f, 1.0f));
    EXPECT_FALSE(m.ShowGrid);
    EXPECT_TRUE(m.ShowAxes);
    // The reader hands over the stored index; it is saving that drops it.
    EXPECT_EQ(m.ActivityIndex, 1);
    EXPECT_TRUE(m.Thumbnail.isNull());
    EXPECT_FALSE(m.Shuffled);

    ASSERT_EQ(m.Commands.size(), 4u);
    EXPECT_EQ(m.Commands[0]->Code, CmdForward);
    EXPECT_EQ(m.Commands[1]->Code, CmdRight);
    EXPECT_EQ(m.Commands[2]->Code, CmdPause);
    EXPECT_EQ(m.Commands[3]->Code, CmdLeft);

    ASSERT_EQ(m.Objects.size(), 1u);
    EXPECT_EQ(m.Objects[0]->LibID, 200);
    EXPECT_EQ(m.Objects[0]->NoCollision, 1);
    EXPECT_EQ(m.Objects[0]->Position, TVector4f(3.5f, 0.0f, -3.5f, 1.0f));
    EXPECT_EQ(m.Objects[0]->Up, TVector4f(0, 1, 0, 0));
    EXPECT_EQ(m.Objects[0]->Direction, TVector4f(1, 0, 0, 0));

    ASSERT_EQ(m.Activities.size(), 2u);
    const TActivity &a = *m.Activities[0];
    EXPECT_EQ(a.Instructions, Instructions);
    EXPECT_EQ(a.SoundFile, QStringLiteral("tree.wav"));
    EXPECT_FALSE(a.IsHTML);
    // Layouts before the sound location have none: the sound is a shipped one.
    EXPECT_EQ(a.SoundLocation, version >= MatVersion3 ? LocationShared : LocationShipped);
    EXPECT_EQ(a.Cols, 4);
    EXPECT_EQ(a.Rows, 5);
    EXPECT_EQ(a.Kind, KindSum);
    EXPECT_EQ(a.HomePos, TVector4f(-10.5f, 0.0f, 14.0f, 1.0f));
    EXPECT_EQ(a.HomeHeading, 270);
    EXPECT_EQ(a.SumAnswer, 12);
    EXPECT_TRUE(a.ShowAxes);
    EXPECT_TRUE(a.Done);
    ASSERT_EQ(a.Squares.size(), 2u);
    const TSquare &s0 = *a.Squares[0];
    EXPECT_EQ(s0.Col, 1);
    EXPECT_EQ(s0.Row, 2);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(s0.Reserved[i], 1 + i);
    EXPECT_EQ(s0.Task, TaskPause);
    EXPECT_EQ(s0.Marker, MarkerCross);
    EXPECT_EQ(s0.MarkerColor, TVector4f(1, 0, 0, 1));
    // Layouts without the field leave the value at zero, even though the fixture was given 5.
    EXPECT_EQ(s0.Value, version >= MatVersion4 ? 5 : 0);
    const TSquare &s1 = *a.Squares[1];
    EXPECT_EQ(s1.Col, 0);
    EXPECT_EQ(s1.Row, 0);
    EXPECT_EQ(s1.Reserved[15], 115);
    EXPECT_EQ(s1.Task, TaskAvoid);
    EXPECT_EQ(s1.Marker, MarkerTick);
    EXPECT_EQ(s1.MarkerColor, TVector4f(0, 0.5f, 1, 1));
    EXPECT_EQ(s1.Value, version >= MatVersion4 ? -3 : 0);
    EXPECT_TRUE(a.Objects.empty());
    ASSERT_EQ(a.Commands.size(), 2u);
    EXPECT_EQ(a.Commands[1]->Code, CmdBack);

    const TActivity &b = *m.Activities[1];
    EXPECT_EQ(b.Instructions, QStringLiteral("<b>Hi</b>"));
    EXPECT_TRUE(b.SoundFile.isEmpty());
    EXPECT_TRUE(b.IsHTML);
    EXPECT_EQ(b.SoundLocation, version >= MatVersion3 ? LocationExtra : LocationShipped);
    EXPECT_EQ(b.Kind, KindSpelling);
    EXPECT_EQ(b.HomeHeading, 90);
    EXPECT_FALSE(b.Done);
    EXPECT_TRUE(b.Squares.empty());
    ASSERT_EQ(b.Objects.size(), 1u);
    EXPECT_EQ(b.Objects[0]->LibID, 3105);
    EXPECT_EQ(b.Objects[0]->Position, TVector4f(7, 0, 7, 1));
    EXPECT_EQ(b.Objects[0]->Up, TVector4f(0, 0, 1, 0));
    EXPECT_EQ(b.Objects[0]->Direction, TVector4f(0, -1, 0, 0));
    // The last count in the file. Had an earlier field been read at the wrong width, this one
    // would be out of place.
    EXPECT_TRUE(b.Commands.empty());
}

// Any cut of a valid file is refused; none is taken as a shorter valid file.
TEST_P(MatSetVersions, EveryTruncationIsRefused)
{
    const QByteArray full = matSetBytes(GetParam());
    // Runs from the empty file to one byte short. Even that last cut matters, as the file ends in
    // a four-byte count.
    for (qsizetype len = 0; len < full.size(); ++len) {
        bool refused = false;
        try {
            readBytes(full.left(len));
        } catch (const EReadError &) {
            // Either exception will do, since a cut can run out of data or leave a count larger
            // than the rest of the file. An exception of another type fails the test.
            refused = true;
        } catch (const EBadFile &) {
            refused = true;
        }
        EXPECT_TRUE(refused) << "a file cut to " << len << " of " << full.size()
                             << " bytes was accepted";
    }
}

// Without this the parameterised tests above would have no versions to run with.
INSTANTIATE_TEST_SUITE_P(AllLayouts,
                         MatSetVersions,
                         ::testing::Values(MatVersion1, MatVersion2, MatVersion3, MatVersion4));

// Only the oldest layout has its IDs repaired, and only for shared and user mats. A shared 150
// becomes 1050, while 1000 is already in range and stays. A user's 5 becomes 2005, but 2500 and -1
// both end up as 2000. Shipped and extra mats keep their IDs, and so do mats from later layouts.
TEST(MatSet, OldestLayoutMovesSharedAndUserIDsIntoTheirRanges)
{
    struct Case
    {
        qint32 version;
        quint8 location;
        qint32 stored;
        qint32 expected;
    };
    const Case cases[] = {
        {MatVersion1, LocationShared, 150, 1050},  {MatVersion1, LocationShared, 999, 1899},
        {MatVersion1, LocationShared, 1000, 1000}, {MatVersion1, LocationUser, 5, 2005},
        {MatVersion1, LocationUser, 2500, 2000},   {MatVersion1, LocationUser, -1, 2000},
        {MatVersion1, LocationShipped, 150, 150},  {MatVersion1, LocationExtra, 5, 5},
        {MatVersion2, LocationShared, 150, 150},   {MatVersion2, LocationUser, 5, 5},
        {MatVersion4, LocationUser, 5, 5},
    };
    for (const Case &c : cases) {
        const TMatSetFile file = readBytes(matSetBytes(c.version, c.stored, c.location));
        ASSERT_EQ(file.Mats.size(), 1u);
        EXPECT_EQ(file.Mats[0]->ID, c.expected)
            << "version " << c.version << " location " << int(c.location) << " ID " << c.stored;
    }
}

TEST(MatSet, WrongVersionsAndEmptySets)
{
    for (qint32 version : {27904, 26000, 3647, 0, -27903}) {
        QByteArray bytes = matSetBytes(MatVersion4);
        // Only the version is changed. The rest stays a valid newest layout, so nothing else can
        // be the cause of the refusal.
        bytes.replace(0, 4, TBytes().i32(version).data());
        try {
            readBytes(bytes);
            // Reached only when the read did not throw.
            ADD_FAILURE() << "version " << version << " was accepted";
        } catch (const EBadFile &e) {
            EXPECT_EQ(e.message(), BadVersion);
        }
    }
    // The editor's wording comes through unchanged.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.kvm"));
    // A count of zero would be accepted under a known version, so the refusal rests on the version
    // alone.
    writeFile(path, TBytes().i32(27904).i32(0).data());
    try {
        ReadMatSet(path, QStringLiteral("Not a valid Kivo mat file"));
        ADD_FAILURE() << "version 27904 was accepted";
    } catch (const EBadFile &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Not a valid Kivo mat file"));
    }

    // A count of zero or less means an empty set and not damage, unlike a negative string size,
    // which is refused.
    for (qint32 count : {0, -5}) {
        const TMatSetFile empty = readBytes(TBytes().i32(MatVersion2).i32(count).data());
        EXPECT_EQ(empty.Version, MatVersion2);
        EXPECT_TRUE(empty.Mats.empty());
    }
    // A file that is not there is a read error and not a bad file, so the caller's wording is not
    // used for it.
    EXPECT_THROW(ReadMatSet(dir.filePath(QStringLiteral("missing.kvm")), BadVersion), EReadError);
}

// Damaged sizes are refused with a message before anything is allocated.
TEST(MatSet, ImpossibleCountsAndSizesAreRefused)
{
    const char *keys[]
        = {"mats",        "commands", "objects", "activities",   "squares", "actobjects",
           "actcommands", "name",     "picture", "instructions", "actsound"};
    // The oldest and the newest layout differ in how strings are stored, so both ways of checking
    // a size are covered.
    for (qint32 version : {MatVersion1, MatVersion4}) {
        for (const char *key : keys) {
            // The largest value would overflow a 32-bit product with the element size. The other,
            // 1048576, would not, but is still far more than the fixture has bytes for.
            for (qint32 value : {std::numeric_limits<qint32>::max(), 1 << 20}) {
                const QByteArray bytes
                    = matSetBytes(version, 7, LocationShared, 1, {{QLatin1String(key), value}});
                try {
                    readBytes(bytes);
                    // Only EBadFile is caught below. Running into the end of the data would give
                    // EReadError and fail the test, so the number has to be refused before its
                    // elements are read.
                    ADD_FAILURE() << key << " = " << value << " was accepted";
                } catch (const EBadFile &e) {
                    EXPECT_FALSE(e.message().isEmpty());
                }
            }
        }
        // A negative string size is damage, not an empty string.
        for (const char *key : {"name", "sound", "instructions"}) {
            const QByteArray bytes
                = matSetBytes(version, 7, LocationShared, 1, {{QLatin1String(key), -2}});
            EXPECT_THROW(readBytes(bytes), EBadFile) << key;
        }
    }
}

TEST(MatSet, SaveWritesTheNewestLayoutAndComesBackByteForByte)
{
    QTemporaryDir dir;
    // Hand-made newest-layout bytes with no current activity, as a save stores them.
    const QByteArray original = matSetBytes(MatVersion4, 7, LocationShared, -1);
    const TMatSetFile read = readBytes(original);
    const QString path = dir.filePath(QStringLiteral("set.kvm"));
    SaveMatSet(path, read.Mats);
    EXPECT_EQ(fileBytes(path), original);

    // Older layouts are saved in the newest one; reading that back changes nothing more.
    const TMatSetFile old = readBytes(matSetBytes(MatVersion1, 3, LocationExtra, 1));
    SaveMatSet(path, old.Mats);
    const QByteArray first = fileBytes(path);
    // The first four bytes hold the version, which is the newest whatever layout was read.
    EXPECT_EQ(first.left(4), TBytes().i32(MatVersion4).data());
    TMatSetFile again = ReadMatSet(path, BadVersion);
    EXPECT_EQ(again.Version, MatVersion4);
    ASSERT_EQ(again.Mats.size(), 1u);
    EXPECT_EQ(again.Mats[0]->ActivityIndex, -1); // stored as -1 whatever was current
    EXPECT_EQ(again.Mats[0]->Name, Name);
    EXPECT_EQ(again.Mats[0]->Activities[0]->Instructions, Instructions);
    // The first save brought the set into the newest layout, so a second one must give the same
    // bytes.
    SaveMatSet(path, again.Mats);
    EXPECT_EQ(fileBytes(path), first);
}

TEST(MatSet, SeveralMatsKeepTheirOrder)
{
    TMatSet mats;
    for (int i = 0; i < 5; ++i) {
        // IDs fall from 100 to 96 while the names count up, so a set sorted by ID would not pass.
        auto m = matWith(100 - i, LocationShipped);
        m->Name = QStringLiteral("Mat %1").arg(i);
        m->AddActivity(std::make_unique<TActivity>());
        // A valid current activity in memory, which must still come back as -1.
        m->ActivityIndex = 0;
        mats.push_back(std::move(m));
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("five.kvm"));
    SaveMatSet(path, mats);
    const TMatSetFile back = ReadMatSet(path, BadVersion);
    ASSERT_EQ(back.Mats.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(back.Mats[i]->ID, 100 - i);
        EXPECT_EQ(back.Mats[i]->Name, QStringLiteral("Mat %1").arg(i));
        EXPECT_EQ(back.Mats[i]->ActivityIndex, -1);
    }
}

TEST(MatSet, FailedSaveLeavesNothingBehind)
{
    QTemporaryDir dir;
    TMatSet mats;
    mats.push_back(matWith(1, LocationShipped));
    // A save does not create missing folders; it throws, and the caller has to make them first.
    EXPECT_THROW(SaveMatSet(dir.filePath(QStringLiteral("no/such/folder/set.kvm")), mats),
                 EWriteError);

    // Saving over an existing file replaces it and leaves no temporary beside it.
    const QString path = dir.filePath(QStringLiteral("set.kvm"));
    // Contents that are no mat set at all: saving does not depend on what the file held before.
    writeFile(path, QByteArray("old contents"));
    SaveMatSet(path, mats);
    EXPECT_EQ(ReadMatSet(path, BadVersion).Mats.size(), 1u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("set.kvm")});
}

// An incoming mat is dropped when the set already holds its ID as an extra or a shared mat. Here
// 3000 and 1000 go for that reason, while 3001 and 5 are held only by a user's and a shipped mat
// and come in. With one of the two 3002s that makes three added.
TEST(MatSet, MergeDropsExtraMatsAlreadyHeld)
{
    TMatSet set;
    set.push_back(matWith(3000, LocationExtra));
    set.push_back(matWith(1000, LocationShared));
    set.push_back(matWith(3001, LocationUser)); // a user's mat never blocks an extra one
    set.push_back(matWith(5, LocationShipped));

    TMatSet incoming;
    incoming.push_back(matWith(3000, LocationExtra));
    incoming.push_back(matWith(3001, LocationExtra));
    incoming.push_back(matWith(1000, LocationExtra));
    incoming.push_back(matWith(5, LocationExtra));
    incoming.push_back(matWith(3002, LocationExtra));
    incoming.push_back(matWith(3002, LocationExtra)); // twice in one file: the second goes
    // Taken before the move. Moving a unique_ptr leaves the mat at its address, so this pointer
    // later shows that the very same object was added and not a copy.
    const TKVMat *kept = incoming[1].get();

    // The set takes over ownership of the mats. The returned pointers only refer to them and hold
    // good no longer than the set keeps those mats.
    const std::vector<TKVMat *> appended = MergeExtraMats(set, std::move(incoming));
    ASSERT_EQ(appended.size(), 3u);
    EXPECT_EQ(appended[0], kept);
    EXPECT_EQ(appended[1]->ID, 5);
    EXPECT_EQ(appended[2]->ID, 3002);
    ASSERT_EQ(set.size(), 7u);
    // The four mats already held stay in front, so the first new one is at index 4 and the last at
    // index 6.
    EXPECT_EQ(set[4].get(), appended[0]);
    EXPECT_EQ(set[6]->ID, 3002);

    // Merging the same mats again adds nothing: the first merge holds them now.
    TMatSet second;
    // A user's 3001 and a shipped 5 did not block the first merge, but the extra mats it added
    // under those IDs block this one.
    second.push_back(matWith(3001, LocationExtra));
    second.push_back(matWith(5, LocationExtra));
    EXPECT_TRUE(MergeExtraMats(set, std::move(second)).empty());
}
