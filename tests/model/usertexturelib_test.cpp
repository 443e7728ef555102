/*
 * Checks the user's picture library: how entries are numbered, how the list is written to and read
 * from a binary file, and how a stored name becomes a path. The file tests go through real files
 * in a temporary folder, using two small helpers to read and write raw bytes. A single-byte
 * library is loaded, saved as UTF-16 and loaded again, with the bytes compared in between. Damaged
 * input must raise EBadFile and leave the entry count as it was.
 */
#include "kvstream.h"
#include "usertexturelib.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives an empty array when the file cannot be opened, so a failed save shows up in the caller's
// size check.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE needs it. A failed assert leaves only this helper, and the
// calling test runs on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(UserTextureLib, NextNumberIsOneMoreThanTheLargestEvenAfterADelete)
{
    TUserTextureLib lib;
    EXPECT_EQ(lib.NextNumber(), 0);
    for (int i = 0; i < 3; ++i) {
        const qint32 n = lib.NextNumber();
        TUserPicInfo *entry = lib.AddPicture(QStringLiteral("mykivo%1.png").arg(n), n);
        EXPECT_EQ(entry->Number, i);
    }
    EXPECT_EQ(lib.Items(0)->FileName, QStringLiteral("mykivo0.png"));
    // Numbers 0 and 2 remain. Numbering by count would hand out 2 a second time; the largest plus
    // one gives 3.
    EXPECT_TRUE(lib.Remove(lib.Items(1)));
    EXPECT_FALSE(lib.Remove(nullptr));
    EXPECT_EQ(lib.Count(), 2);
    EXPECT_EQ(lib.Items(2), nullptr);
    EXPECT_EQ(lib.NextNumber(), 3);

    // The top of the range never hands out a number already in use.
    lib.AddPicture(QStringLiteral("x.png"), std::numeric_limits<qint32>::max());
    // One more than the largest would overflow here, so another number has to be found.
    EXPECT_NE(lib.NextNumber(), std::numeric_limits<qint32>::max());
}

TEST(UserTextureLib, OlderSingleByteLibraryIsRewrittenAsUtf16)
{
    TUserTextureLib lib;
    lib.LoadFromFile(QStringLiteral(KIVO_TEST_DATA "/shell/mytextures-ansi.utx"));
    ASSERT_EQ(lib.Count(), 2);
    EXPECT_EQ(lib.Items(0)->Number, 7);
    EXPECT_EQ(lib.Items(0)->FileName, QStringLiteral("Zoë's €1.png"));
    EXPECT_EQ(lib.Items(1)->FileName, QStringLiteral("mykivo3.png"));
    // The largest number is 7, in the first entry. The last entry has 3, so file order does not
    // matter.
    EXPECT_EQ(lib.NextNumber(), 8);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mytextures.utx"));
    lib.SaveToFile(path);
    const QByteArray b = fileBytes(path);
    // The header is a 4-byte mark and a 4-byte count. An entry is a 4-byte number, a 4-byte length
    // and two bytes per character: 12 characters take 24 bytes and 11 take 22, 70 bytes in all.
    ASSERT_EQ(b.size(), 8 + (8 + 24) + (8 + 22));
    // Little-endian fields: mark, count 2, number 7, length 12, then "Zo". The length counts
    // characters, not bytes.
    EXPECT_EQ(b.left(20), QByteArray::fromHex("68f00000"
                                              "02000000"
                                              "07000000"
                                              "0c000000"
                                              "5a006f00"));
    // The first name starts at byte 16, and the euro sign is its seventh character, 12 bytes
    // further on.
    EXPECT_EQ(b.mid(16 + 12, 4), QByteArray::fromHex("ac203100")); // "€1"

    TUserTextureLib back;
    back.LoadFromFile(path);
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back.Items(0)->FileName, QStringLiteral("Zoë's €1.png"));
    EXPECT_EQ(back.Items(1)->Number, 3);
}

TEST(UserTextureLib, ForeignOrDamagedLibraryIsNotAValidTextureLibrary)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mytextures.utx"));
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"another mark", QByteArray::fromHex("69f00000"
                                             "00000000")},
        {"empty file", QByteArray()},
        {"count far beyond the file", QByteArray::fromHex("68f00000"
                                                          "ffffff7f"
                                                          "00000000")},
        {"name longer than the file", QByteArray::fromHex("68f00000"
                                                          "01000000"
                                                          "00000000"
                                                          "ffff0000"
                                                          "4100")},
        {"negative name length", QByteArray::fromHex("67f00000"
                                                     "01000000"
                                                     "00000000"
                                                     "feffffff")},
    };
    TUserTextureLib lib;
    // One entry is present beforehand, so the count after each failed load shows that the list was
    // neither cleared nor added to.
    lib.AddPicture(QStringLiteral("mykivo0.png"), 0);
    for (const auto &c : cases) {
        writeBytes(path, c.bytes);
        try {
            lib.LoadFromFile(path);
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const EBadFile &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Not a valid texure library file")) << c.name;
        }
        EXPECT_EQ(lib.Count(), 1) << c.name;
    }
}

TEST(UserTextureLib, PicturePathsStayInsideTheFolder)
{
    QTemporaryDir dir;
    // The only picture on disk, in mixed case, so a match must ignore case and return the spelling
    // found in the folder.
    writeBytes(dir.filePath(QStringLiteral("MyKivo4.PNG")), "x");
    TUserTextureLib lib;
    lib.Folder = dir.path() + QLatin1Char('/');
    const struct
    {
        const char *stored;
        QString expected;
    } cases[] = {
        {"mykivo4.png", lib.Folder + QStringLiteral("MyKivo4.PNG")},
        {"mykivo5.png", lib.Folder + QStringLiteral("mykivo5.png")},
        {"../../etc/passwd", lib.Folder + QStringLiteral("passwd")},
        {"..\\..\\mykivo4.png", lib.Folder + QStringLiteral("MyKivo4.PNG")},
        {"..", QString()},
    };
    // Folders are dropped for both kinds of slash before the name is looked up. A name with no
    // file keeps its stored spelling, and ".." leaves no name, so the path is empty.
    for (const auto &c : cases)
        EXPECT_EQ(lib.PathOf(TUserPicInfo(QString::fromUtf8(c.stored), 0)), c.expected) << c.stored;
}
