// The one-time import of older single-shell files into the user's gallery.
#include "kvgallery.h"
#include "kvstream.h"
#include "legacyimport.h"
#include "usersettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void writeShellFile(const QString &path, TKVColor body)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    TKVWriter w(&f);
    w.writeInt32(0x12345678); // the older programs' leading word, meaningless to us
    TKVColorScheme shell;
    shell.BodyColor = body;
    shell.SaveToStream(w);
}

struct Folders
{
    QTemporaryDir tmp;
    QString legacy() const { return tmp.filePath(QStringLiteral("docs/kivo")); }
    QString user() const { return tmp.filePath(QStringLiteral("docs/MyKivo")); }
    QString gallery() const { return user() + "/gallery/usergallery.ksg"; }
    std::unique_ptr<QSettings> common() const
    {
        return std::make_unique<QSettings>(tmp.filePath(QStringLiteral("common.ini")),
                                           QSettings::IniFormat);
    }
};

} // namespace

TEST(LegacyImport, EveryReadableShellGoesIntoANewGalleryOnce)
{
    Folders f;
    QDir().mkpath(f.legacy());
    writeShellFile(f.legacy() + "/b.kvx", kvRGB(2, 0, 0));
    writeShellFile(f.legacy() + "/A.KVX", kvRGB(1, 0, 0));
    writeShellFile(f.legacy() + "/c.txt", kvRGB(9, 0, 0));
    {
        QFile broken(f.legacy() + "/broken.kvx");
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("\x01\x02\x03\x04\x05", 5);
    }
    // An older gallery of that name is replaced.
    QDir().mkpath(f.user() + "/gallery");
    TKVGallery old;
    for (int i = 0; i < 3; ++i)
        old.Add(std::make_unique<TKVColorScheme>());
    old.SaveToFile(f.gallery());

    auto common = f.common();
    const TKVLegacyImportResult r = ImportLegacyShells(*common, f.legacy(), f.user());
    EXPECT_TRUE(r.Ran);
    EXPECT_EQ(r.FilesFound, 3);
    EXPECT_EQ(r.ShellsImported, 2);
    EXPECT_EQ(r.GalleryFile, f.gallery());
    EXPECT_TRUE(LegacyShellsImported(*f.common()));

    TKVGallery gallery;
    gallery.LoadFromFile(f.gallery());
    ASSERT_EQ(gallery.Count(), 2);
    EXPECT_EQ(gallery.Items(0)->BodyColor, kvRGB(1, 0, 0));
    EXPECT_EQ(gallery.Items(1)->BodyColor, kvRGB(2, 0, 0));

    // Once done it never runs again, even with new files about.
    writeShellFile(f.legacy() + "/d.kvx", kvRGB(3, 0, 0));
    const TKVLegacyImportResult again = ImportLegacyShells(*common, f.legacy(), f.user());
    EXPECT_FALSE(again.Ran);
    gallery.LoadFromFile(f.gallery());
    EXPECT_EQ(gallery.Count(), 2);
}

TEST(LegacyImport, NothingToImportStillSetsTheMark)
{
    Folders f;
    auto common = f.common();
    const TKVLegacyImportResult r = ImportLegacyShells(*common, f.legacy(), f.user());
    EXPECT_TRUE(r.Ran);
    EXPECT_EQ(r.FilesFound, 0);
    EXPECT_TRUE(r.GalleryFile.isEmpty());
    EXPECT_FALSE(QFile::exists(f.gallery()));
    EXPECT_TRUE(LegacyShellsImported(*common));
}

TEST(LegacyImport, OnlyUnreadableFilesReplaceNothing)
{
    Folders f;
    QDir().mkpath(f.legacy());
    {
        QFile broken(f.legacy() + "/broken.kvx");
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    }
    QDir().mkpath(f.user() + "/gallery");
    TKVGallery mine;
    mine.Add(std::make_unique<TKVColorScheme>());
    mine.SaveToFile(f.gallery());

    auto common = f.common();
    const TKVLegacyImportResult r = ImportLegacyShells(*common, f.legacy(), f.user());
    EXPECT_EQ(r.FilesFound, 1);
    EXPECT_EQ(r.ShellsImported, 0);
    TKVGallery back;
    back.LoadFromFile(f.gallery());
    EXPECT_EQ(back.Count(), 1);
    EXPECT_TRUE(LegacyShellsImported(*common));
}

TEST(LegacyImport, AGalleryThatCannotBeWrittenIsTriedAgainNextTime)
{
    Folders f;
    QDir().mkpath(f.legacy());
    writeShellFile(f.legacy() + "/a.kvx", kvRGB(1, 0, 0));
    // A plain file where the user folder should be: nothing can be made in it.
    {
        QDir().mkpath(f.tmp.filePath(QStringLiteral("docs")));
        QFile blocker(f.user());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    auto common = f.common();
    const TKVLegacyImportResult r = ImportLegacyShells(*common, f.legacy(), f.user());
    EXPECT_TRUE(r.Ran);
    EXPECT_FALSE(r.Error.isEmpty());
    EXPECT_TRUE(r.GalleryFile.isEmpty());
    EXPECT_FALSE(LegacyShellsImported(*common));
}
