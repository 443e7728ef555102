/*
 * Checks the path, listing and text helpers against files in temporary folders and against tables
 * of awkward names. The tests that touch the disk each make a folder of their own, so they share
 * no state and can run in any order. Empty files are enough, since the helpers are judged by the
 * names they find or build. The last two tests belong together: a name is first cut to its bare
 * last part, then looked up without regard to case in one folder.
 */
#include "kvutils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Creates an empty file, or empties one already there. ASSERT_TRUE returns from this helper alone,
// so a failure marks the test as failed but does not stop it.
void touch(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(path);
}

} // namespace

TEST(KVUtils, FoldersAndListings)
{
    QTemporaryDir dir;
    EXPECT_TRUE(DirExists(dir.path()));
    EXPECT_FALSE(DirExists(dir.filePath(QStringLiteral("none"))));
    EXPECT_FALSE(DirExists(QString()));
    touch(dir.filePath(QStringLiteral("a.png")));
    touch(dir.filePath(QStringLiteral("B.PNG")));
    touch(dir.filePath(QStringLiteral("README")));
    EXPECT_FALSE(DirExists(dir.filePath(QStringLiteral("a.png"))));

    QStringList all;
    EXPECT_TRUE(ListFiles(dir.path(), all));
    // A folder listing has no promised order. The sort puts capitals before small letters, hence
    // B.PNG, README, a.png.
    all.sort();
    EXPECT_EQ(all,
              (QStringList{"B.PNG", "README", "a.png"})); // "*.*" takes names without a dot too
    // Starts with an entry to show that earlier contents stay: one kept and two found make three.
    QStringList pngs{QStringLiteral("kept")};
    EXPECT_TRUE(ListFiles(dir.path(), QStringLiteral("*.png"), pngs));
    pngs.sort();
    EXPECT_EQ(pngs, (QStringList{"B.PNG", "a.png", "kept"})); // appended, any case
    QStringList none;
    EXPECT_FALSE(ListFiles(dir.filePath(QStringLiteral("missing")), none));
    EXPECT_TRUE(none.isEmpty());
}

TEST(KVUtils, NextNumberedPngIgnoresCase)
{
    QTemporaryDir dir;
    EXPECT_EQ(NextNumberedPng(dir.path(), QStringLiteral("mat")), QStringLiteral("mat001.png"));
    touch(dir.filePath(QStringLiteral("mat001.png")));
    touch(dir.filePath(QStringLiteral("MAT002.PNG")));
    touch(dir.filePath(QStringLiteral("mat004.png")));
    // Numbers 1, 2 and 4 are taken, 2 only if case is ignored. The first gap, 3, is wanted, not 5
    // after the highest.
    EXPECT_EQ(NextNumberedPng(dir.path(), QStringLiteral("mat")), QStringLiteral("mat003.png"));
    EXPECT_EQ(NextNumberedPng(dir.filePath(QStringLiteral("missing")), QStringLiteral("mat")),
              QStringLiteral("mat001.png"));
    // Fills x001 to x999. The three digits are a least width, so the next number comes out whole
    // as 1000.
    for (int i = 1; i <= 999; ++i)
        touch(dir.filePath(QStringLiteral("x%1.png").arg(i, 3, 10, QLatin1Char('0'))));
    EXPECT_EQ(NextNumberedPng(dir.path(), QStringLiteral("x")), QStringLiteral("x1000.png"));
}

TEST(KVUtils, TextHelpers)
{
    EXPECT_EQ(WithTrailingSlash(QStringLiteral("/a/b")), QStringLiteral("/a/b/"));
    EXPECT_EQ(WithTrailingSlash(QStringLiteral("/a/b/")), QStringLiteral("/a/b/"));
    EXPECT_EQ(WithTrailingSlash(QStringLiteral("C:\\a\\")), QStringLiteral("C:\\a\\"));
    // An empty path stays empty; a lone slash would mean the root folder.
    EXPECT_EQ(WithTrailingSlash(QString()), QString());

    EXPECT_EQ(LastURLSegment(QStringLiteral("file:///C:/Kivo/HTML/go")), QStringLiteral("go"));
    EXPECT_EQ(LastURLSegment(QStringLiteral("http://x/a/")), QString());
    EXPECT_EQ(LastURLSegment(QStringLiteral("C:\\Kivo\\go")), QStringLiteral("go"));
    EXPECT_EQ(LastURLSegment(QStringLiteral("go")), QStringLiteral("go"));

    EXPECT_EQ(ReplaceAllText(QStringLiteral("Kivo kIVO kivo"), QStringLiteral("KIVO"),
                             QStringLiteral("Mo")),
              QStringLiteral("Mo Mo Mo"));
    EXPECT_EQ(ReplaceAllText(QStringLiteral("abc"), QString(), QStringLiteral("x")),
              QStringLiteral("abc"));

    EXPECT_FALSE(CurrentUserName().isEmpty());
}

TEST(KVUtils, BareFileNamesCannotLeaveTheirFolder)
{
    // Each pair is a given name and what is left after its last slash, backslash or colon. A rest
    // of . or .. becomes empty, so joining it to a folder cannot climb out, while ..street.png is
    // an ordinary name and stays.
    const std::pair<const char *, const char *> cases[] = {
        {"street.png", "street.png"},
        {"..\\..\\Windows\\win.ini", "win.ini"},
        {"../../etc/passwd", "passwd"},
        {"/etc/passwd", "passwd"},
        {"C:street.png", "street.png"},
        {"C:\\mats\\street.png", "street.png"},
        {"..", ""},
        {"a/..", ""},
        {".", ""},
        {"mats/", ""},
        {"", ""},
        {"..street.png", "..street.png"},
    };
    for (const auto &[name, bare] : cases)
        EXPECT_EQ(BareFileName(QString::fromLatin1(name)), QString::fromLatin1(bare)) << name;
    // The name is cut at the NUL before it is split at slashes; the other way round the answer
    // would be x.
    EXPECT_EQ(BareFileName(QStringLiteral("ok.png") + QChar(0) + QStringLiteral("/../x")),
              QStringLiteral("ok.png"));
}

TEST(KVUtils, FilesAreFoundByBareNameWhateverTheirCase)
{
    // content/ holds the files; a file beside it must never be reached.
    QTemporaryDir tmp;
    QDir(tmp.path()).mkpath(QStringLiteral("content/Texture"));
    touch(tmp.filePath(QStringLiteral("content/Kivo.3DS")));
    // Begins like Kivo.3DS, so a match on only part of the name would show.
    touch(tmp.filePath(QStringLiteral("content/kivo.3ds.bak")));
    touch(tmp.filePath(QStringLiteral("secret.png")));
    const QString folder = tmp.filePath(QStringLiteral("content"));
    const QString base = folder + QLatin1Char('/');

    const struct
    {
        QString name;
        const char *found; // entry of content/, or nullptr for none
        const char *resolved; // what ResolveFileNoCase joins to content/
    } cases[] = {
        {QStringLiteral("Kivo.3DS"), "Kivo.3DS", "Kivo.3DS"},
        {QStringLiteral("kivo.3ds"), "Kivo.3DS", "Kivo.3DS"},
        {QStringLiteral("KIVO.3Ds"), "Kivo.3DS", "Kivo.3DS"},
        {QStringLiteral("texture"), "Texture", "Texture"},
        {QStringLiteral("C:kivo.3ds"), "Kivo.3DS", "Kivo.3DS"},
        {QStringLiteral("D:\\models\\KIVO.3ds"), "Kivo.3DS", "Kivo.3DS"},
        {QStringLiteral("..\\..\\kivo.3ds"), "Kivo.3DS", "Kivo.3DS"},
        {QStringLiteral("sub/dir/kivo.3ds"), "Kivo.3DS", "Kivo.3DS"},
        {QStringLiteral("../secret.png"), nullptr, "secret.png"},
        {QStringLiteral("..\\secret.png"), nullptr, "secret.png"},
        {QStringLiteral(".."), nullptr, ""},
        {QStringLiteral("."), nullptr, ""},
        {QStringLiteral(""), nullptr, ""},
        {QStringLiteral("kivo.3ds") + QChar(0) + QStringLiteral(".bak"), "Kivo.3DS", "Kivo.3DS"},
        {QStringLiteral("x") + QChar(0) + QStringLiteral("/../secret.png"), nullptr, "x"},
        {QStringLiteral("new.png"), nullptr, "new.png"},
    };
    for (const auto &c : cases) {
        // The replacement changes a string in place, so it works on a copy of the constant name.
        SCOPED_TRACE(QString(c.name).replace(QChar(0), QStringLiteral("<NUL>")).toStdString());
        // A miss gives an empty path here, while the next call still joins the bare name: new.png
        // gives content/new.png, and an empty name gives content/ alone.
        EXPECT_EQ(FindFileNoCase(folder, c.name), c.found ? base + QLatin1String(c.found) : QString());
        EXPECT_EQ(ResolveFileNoCase(folder, c.name), base + QLatin1String(c.resolved));
    }

    // Folders are found the same way and end in '/'; a missing one is where it
    // would be, so that look-ups in it simply find nothing.
    EXPECT_EQ(ResolveFolderNoCase(folder, QStringLiteral("TEXTURE")), base + "Texture/");
    EXPECT_EQ(ResolveFolderNoCase(base, QStringLiteral("Audio")), base + "Audio/");
    EXPECT_TRUE(FindFileNoCase(base + "Audio/", QStringLiteral("a.mp3")).isEmpty());
}
