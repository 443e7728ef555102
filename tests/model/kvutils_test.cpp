#include "kvutils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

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
    all.sort();
    EXPECT_EQ(all,
              (QStringList{"B.PNG", "README", "a.png"})); // "*.*" takes names without a dot too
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
    EXPECT_EQ(NextNumberedPng(dir.path(), QStringLiteral("mat")), QStringLiteral("mat003.png"));
    EXPECT_EQ(NextNumberedPng(dir.filePath(QStringLiteral("missing")), QStringLiteral("mat")),
              QStringLiteral("mat001.png"));
    for (int i = 1; i <= 999; ++i)
        touch(dir.filePath(QStringLiteral("x%1.png").arg(i, 3, 10, QLatin1Char('0'))));
    EXPECT_EQ(NextNumberedPng(dir.path(), QStringLiteral("x")), QStringLiteral("x1000.png"));
}

TEST(KVUtils, TextHelpers)
{
    EXPECT_EQ(WithTrailingBackslash(QStringLiteral("/a/b")), QStringLiteral("/a/b/"));
    EXPECT_EQ(WithTrailingBackslash(QStringLiteral("/a/b/")), QStringLiteral("/a/b/"));
    EXPECT_EQ(WithTrailingBackslash(QStringLiteral("C:\\a\\")), QStringLiteral("C:\\a\\"));
    EXPECT_EQ(WithTrailingBackslash(QString()), QString());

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
    EXPECT_EQ(BareFileName(QStringLiteral("ok.png") + QChar(0) + QStringLiteral("/../x")),
              QStringLiteral("ok.png"));
}

TEST(KVUtils, FindFileNoCase)
{
    QTemporaryDir dir;
    touch(dir.filePath(QStringLiteral("Kivo.3DS")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Texture")));
    const QString base = dir.path() + QLatin1Char('/');
    EXPECT_EQ(FindFileNoCase(dir.path(), QStringLiteral("Kivo.3DS")), base + "Kivo.3DS");
    EXPECT_EQ(FindFileNoCase(dir.path(), QStringLiteral("kivo.3ds")), base + "Kivo.3DS");
    EXPECT_EQ(FindFileNoCase(base, QStringLiteral("texture")), base + "Texture");
    EXPECT_TRUE(FindFileNoCase(dir.path(), QStringLiteral("other.3ds")).isEmpty());
    EXPECT_TRUE(FindFileNoCase(dir.path(), QStringLiteral("../x")).isEmpty());
    EXPECT_TRUE(
        FindFileNoCase(dir.filePath(QStringLiteral("none")), QStringLiteral("a")).isEmpty());

    EXPECT_EQ(ResolveFileNoCase(dir.path(), QStringLiteral("..\\KIVO.3ds")), base + "Kivo.3DS");
    EXPECT_EQ(ResolveFileNoCase(dir.path(), QStringLiteral("new.png")), base + "new.png");
}
