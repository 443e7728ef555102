// The one-time import of older single-shell files into the user's gallery.
#include "kvgallery.h"
#include "kvstream.h"
#include "legacyimport.h"
#include "usertexturelib.h"
#include "usersettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Writes one shell file with the given body colour, which later serves to tell the imported shells
// apart. The shell data starts at byte 4, after the leading word, so an importer has to step over
// that word first.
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

// The folder layout for one test, all inside a temporary folder that is deleted with this object.
// The methods only build paths; a test creates just the folders its case needs, and a missing one
// is part of some cases.
struct Folders
{
    QTemporaryDir tmp;
    QString legacy() const { return tmp.filePath(QStringLiteral("docs/kivo")); }
    QString user() const { return tmp.filePath(QStringLiteral("docs/MyKivo")); }
    QString gallery() const { return user() + "/gallery/usergallery.ksg"; }
    // Opens a new settings object on the same ini file at each call, so a test can look at the
    // mark through a second object. Settings opened after the Folders object are destroyed before
    // it, while their folder still exists.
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
    // A readable shell under another ending, which must be left out of the count of files found.
    writeShellFile(f.legacy() + "/c.txt", kvRGB(9, 0, 0));
    {
        QFile broken(f.legacy() + "/broken.kvx");
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        // Five bytes fill the leading word and leave one byte for the shell, so the file is found
        // but cannot be read.
        broken.write("\x01\x02\x03\x04\x05", 5);
    }
    // An older gallery of that name is replaced.
    QDir().mkpath(f.user() + "/gallery");
    // Three shells, a number the import cannot reach: a result of two shows that the old gallery
    // was replaced and not added to.
    TKVGallery old;
    for (int i = 0; i < 3; ++i)
        old.Add(std::make_unique<TKVColorScheme>());
    old.SaveToFile(f.gallery());

    auto common = f.common();
    const TKVLegacyImportResult r = ImportLegacyShells(*common, f.legacy(), f.user());
    EXPECT_TRUE(r.Ran);
    // The two good files and the broken one are found, A.KVX included despite its capitals; only
    // the two good ones are imported.
    EXPECT_EQ(r.FilesFound, 3);
    EXPECT_EQ(r.ShellsImported, 2);
    EXPECT_EQ(r.GalleryFile, f.gallery());
    EXPECT_TRUE(LegacyShellsImported(*f.common()));

    TKVGallery gallery;
    gallery.LoadFromFile(f.gallery());
    ASSERT_EQ(gallery.Count(), 2);
    // The items follow the file names, not the order of writing: A.KVX with red 1 comes before
    // b.kvx with red 2.
    EXPECT_EQ(gallery.Items(0)->BodyColor, kvRGB(1, 0, 0));
    EXPECT_EQ(gallery.Items(1)->BodyColor, kvRGB(2, 0, 0));

    // Once done it never runs again, even with new files about.
    writeShellFile(f.legacy() + "/d.kvx", kvRGB(3, 0, 0));
    const TKVLegacyImportResult again = ImportLegacyShells(*common, f.legacy(), f.user());
    EXPECT_FALSE(again.Ran);
    gallery.LoadFromFile(f.gallery());
    // The count would be three had d.kvx been taken.
    EXPECT_EQ(gallery.Count(), 2);
}

TEST(LegacyImport, NothingToImportStillSetsTheMark)
{
    // Neither the older folder nor the user folder exists here, and the import still counts as
    // run.
    Folders f;
    auto common = f.common();
    const TKVLegacyImportResult r = ImportLegacyShells(*common, f.legacy(), f.user());
    EXPECT_TRUE(r.Ran);
    EXPECT_EQ(r.FilesFound, 0);
    EXPECT_TRUE(r.GalleryFile.isEmpty());
    EXPECT_FALSE(QFile::exists(f.gallery()));
    EXPECT_TRUE(LegacyShellsImported(*common));
}

// A gallery is written only when at least one shell was read. The user's own gallery of one shell
// therefore survives, yet the mark is set, so the unreadable file is not tried again.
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

// The mark may be set only after the gallery is written. Set earlier, a failed write would lose
// the older shells for good, as the import runs once.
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

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened reads as empty, so a missing copy fails the comparison with its
// expected text.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(LegacyTextureImport, OlderLibraryAndPicturesAreCopiedOnceReplacingSameNames)
{
    Folders f;
    const QString oldFolder = f.legacy() + "/texture";
    const QString folder = f.user() + "/texture";
    QDir().mkpath(oldFolder);
    // QFile::copy neither makes the target folder nor overwrites a file, so the folder has to be
    // made first.
    ASSERT_TRUE(QFile::copy(QStringLiteral(KIVO_TEST_DATA "/shell/mytextures-ansi.utx"),
                            oldFolder + "/mytextures.utx"));
    writeFile(oldFolder + "/mykivo3.png", "older three");
    writeFile(oldFolder + "/other.PNG", "older other");
    writeFile(oldFolder + "/notes.txt", "not a picture");
    QDir().mkpath(folder);
    // A picture without a library beside it does not count as the user's own collection, so the
    // older picture of the same name may replace it.
    writeFile(folder + "/mykivo3.png", "stray three");

    auto common = f.common();
    const TKVTextureImportResult r = ImportLegacyTextures(*common, oldFolder, folder);
    EXPECT_TRUE(r.Ran);
    EXPECT_TRUE(r.LibraryFound);
    EXPECT_FALSE(r.Merged);
    // mykivo3.png and other.PNG are copied; the text file is not, and the library is not counted
    // as a picture.
    EXPECT_EQ(r.PicturesCopied, 2);
    EXPECT_TRUE(r.Error.isEmpty());
    // With no library to merge into, the older one is taken over byte for byte.
    EXPECT_EQ(readFile(folder + "/mytextures.utx"), readFile(oldFolder + "/mytextures.utx"));
    EXPECT_EQ(readFile(folder + "/mykivo3.png"), QByteArray("older three"));
    EXPECT_EQ(readFile(folder + "/other.PNG"), QByteArray("older other"));
    EXPECT_FALSE(QFile::exists(folder + "/notes.txt"));
    EXPECT_TRUE(common->value("TextureImported").toBool());

    // Once only: a second run copies nothing.
    writeFile(folder + "/mykivo3.png", "newer three");
    EXPECT_FALSE(ImportLegacyTextures(*common, oldFolder, folder).Ran);
    EXPECT_EQ(readFile(folder + "/mykivo3.png"), QByteArray("newer three"));
}

TEST(LegacyTextureImport, UsersOwnLibraryKeepsItsPicturesAndGainsTheOlderOnes)
{
    Folders f;
    const QString oldFolder = f.legacy() + "/texture";
    const QString folder = f.user() + "/texture";
    QDir().mkpath(oldFolder);
    QDir().mkpath(folder);
    TUserTextureLib older;
    older.AddPicture("mykivo0.png", 0);
    older.AddPicture("gone.png", 1); // listed, but its file is missing
    older.SaveToFile(oldFolder + "/mytextures.utx");
    writeFile(oldFolder + "/mykivo0.png", "older zero");
    TUserTextureLib own;
    own.AddPicture("mykivo0.png", 0);
    own.SaveToFile(folder + "/mytextures.utx");
    writeFile(folder + "/mykivo0.png", "own zero");
    // Not in the user's library, but its name is taken on disk, so number 1 must not be given out.
    writeFile(folder + "/mykivo1.png", "unlisted one");

    auto common = f.common();
    const TKVTextureImportResult r = ImportLegacyTextures(*common, oldFolder, folder);
    EXPECT_TRUE(r.Merged);
    // Of the two pictures the older library lists, only the one whose file exists is copied.
    EXPECT_EQ(r.PicturesCopied, 1);
    EXPECT_EQ(readFile(folder + "/mykivo0.png"), QByteArray("own zero"));
    EXPECT_EQ(readFile(folder + "/mykivo1.png"), QByteArray("unlisted one"));
    // The older mykivo0.png gets the first number free in both the library and the folder: 0 is
    // listed, 1 is on disk, so it becomes mykivo2.png.
    EXPECT_EQ(readFile(folder + "/mykivo2.png"), QByteArray("older zero"));
    TUserTextureLib merged;
    merged.LoadFromFile(folder + "/mytextures.utx");
    // One own entry and one gained; gone.png adds no entry.
    ASSERT_EQ(merged.Count(), 2);
    EXPECT_EQ(merged.Items(1)->FileName, QStringLiteral("mykivo2.png"));
    EXPECT_EQ(merged.Items(1)->Number, 2);
    EXPECT_TRUE(common->value("TextureImported").toBool());
}

TEST(LegacyTextureImport, NoOlderLibraryStillSetsTheMark)
{
    Folders f;
    auto common = f.common();
    const TKVTextureImportResult r
        = ImportLegacyTextures(*common, f.legacy() + "/texture", f.user() + "/texture");
    EXPECT_TRUE(r.Ran);
    EXPECT_FALSE(r.LibraryFound);
    // With nothing to copy, the target folder is not even created.
    EXPECT_FALSE(QDir(f.user() + "/texture").exists());
    EXPECT_TRUE(common->value("TextureImported").toBool());
}
