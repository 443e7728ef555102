// Settings file, folders, editing modes and the command line.
#include "commandline.h"
#include "editormode.h"
#include "kivoini.h"
#include "startupfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void writeText(const QString &path, const QByteArray &text)
{
    // The file object closes when the helper returns, so the text is on disk before the code under
    // test opens it.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// Creates only the exe folder. The documents and common folders are just paths, so a test can tell
// which folders the code under test made. The caller must keep the temporary folder alive, since
// it is deleted with its object.
TKVBaseFolders baseIn(const QTemporaryDir &tmp)
{
    QDir(tmp.path()).mkpath(QStringLiteral("exe"));
    return {tmp.filePath(QStringLiteral("exe")), tmp.filePath(QStringLiteral("docs")),
            tmp.filePath(QStringLiteral("common"))};
}

} // namespace

TEST(KivoIni, AbsentFileKeepsEveryDefault)
{
    QTemporaryDir tmp;
    TKivoIni ini;
    // False only says that no settings file was found; the object stays usable with its defaults.
    EXPECT_FALSE(ini.LoadFromFolder(tmp.path()));
    EXPECT_TRUE(ini.UserDir.isEmpty());
    EXPECT_EQ(ini.ShowStep, 1);
    EXPECT_TRUE(ini.ShowStepsVisible());
    EXPECT_EQ(ini.NamePrompt, 0);
    EXPECT_TRUE(ini.ProgramDataDir.isEmpty());
    EXPECT_EQ(ini.ExtraMatsFileName, QStringLiteral("ExtraMats.kvm"));
    EXPECT_FALSE(ini.ProjectorButtonsOn());
    EXPECT_EQ(ini.DockWidth, 210);
    EXPECT_EQ(ini.DockHeight, 300);
    EXPECT_EQ(ini.WhatsNewWidth, 700);
    EXPECT_EQ(ini.WhatsNewHeight, 600);
    EXPECT_EQ(ini.ShowMenu, 0);
}

TEST(KivoIni, ReadsEveryKeyWhateverTheCaseOfFileSectionOrKey)
{
    QTemporaryDir tmp;
    // Written by hand on Windows: backslashes, a comma and odd case must survive.
    writeText(tmp.filePath(QStringLiteral("KIVO.INI")),
              "; settings for room 4\r\n"
              "[UserDir]\r\ndir=C:\\Users\\new class, 2\\work\r\n"
              "[Options]\r\nShowStep=0\r\n"
              "[printing]\r\nnameprompt = 2\r\n"
              "[ProgramData]\r\nDIR=D:\\Lumo\\tabs\r\n"
              "[extramats]\r\nFileName=Room4.kvm\r\n"
              "[projector]\r\nbuttons=1\r\n"
              "[defsize]\r\nwidth=250\r\nheight=0x140\r\n"
              "[wndialog]\r\nwidth=800\r\nheight=abc\r\n"
              "[filemenu]\r\nshowmenu=2\r\n");
    // The search ignores case but returns the name as it is on disk, which matters on a
    // case-sensitive file system.
    const QString found = TKivoIni::FindIniFile(tmp.path());
    EXPECT_EQ(QFileInfo(found).fileName(), QStringLiteral("KIVO.INI"));
    TKivoIni ini;
    ASSERT_TRUE(ini.Load(found));
    // An INI reader such as QSettings would take the backslashes as escapes and split the value at
    // the comma, so the raw text has to come through unchanged.
    EXPECT_EQ(ini.UserDir, QStringLiteral("C:\\Users\\new class, 2\\work"));
    EXPECT_EQ(ini.ShowStep, 0);
    EXPECT_FALSE(ini.ShowStepsVisible());
    // The blanks around the equals sign in "nameprompt = 2" belong to neither the key nor the
    // value.
    EXPECT_EQ(ini.NamePrompt, 2);
    EXPECT_EQ(ini.ProgramDataDir, QStringLiteral("D:\\Lumo\\tabs"));
    EXPECT_EQ(ini.ExtraMatsFileName, QStringLiteral("Room4.kvm"));
    EXPECT_TRUE(ini.ProjectorButtonsOn());
    EXPECT_EQ(ini.DockWidth, 250);
    // Numbers with the prefix 0x are read as hexadecimal: 0x140 is 320.
    EXPECT_EQ(ini.DockHeight, 0x140);
    EXPECT_EQ(ini.WhatsNewWidth, 800);
    EXPECT_EQ(ini.WhatsNewHeight, 600); // not a number: the default
    EXPECT_EQ(ini.ShowMenu, 2);
}

TEST(KivoIni, ShowStepsOnlyForExactlyOneAndEmptyExtraNameKeepsDefault)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("kivo.ini"));
    writeText(path, "[options]\nshowstep=2\n[ExtraMats]\nfilename=\n");
    TKivoIni ini;
    ASSERT_TRUE(ini.Load(path));
    // The value 2 is not 0, yet the steps stay hidden, because only 1 shows them.
    EXPECT_FALSE(ini.ShowStepsVisible());
    // A key with nothing after the equals sign counts as absent; otherwise the path of the extra
    // mats would end in a bare folder.
    EXPECT_EQ(ini.ExtraMatsFileName, QStringLiteral("ExtraMats.kvm"));
}

TEST(KivoIni, ReadsTheEncodingsNotepadWrites)
{
    QTemporaryDir tmp;
    const QString expected = QStringLiteral("C:\\\u00c9l\u00e8ves");
    const QString text = QStringLiteral("[userdir]\r\ndir=") + expected + QStringLiteral("\r\n");
    // The two bytes FF FE mark little-endian UTF-16. The text is copied as it lies in memory, two
    // bytes per unit, so this matches the mark on a little-endian machine.
    const QByteArray utf16
        = QByteArray("\xFF\xFE", 2)
          + QByteArray(reinterpret_cast<const char *>(text.utf16()), 2 * text.size());
    // The same text in four encodings, two of them without a mark. In the first, C9 followed by a
    // plain "l" is not valid UTF-8, which is what tells it apart from the unmarked UTF-8 file.
    const QByteArray files[] = {
        QByteArray("[userdir]\r\ndir=C:\\\xC9l\xE8ves\r\n"), // Windows-1252
        "\xEF\xBB\xBF" + text.toUtf8(),
        text.toUtf8(),
        utf16,
    };
    int n = 0;
    for (const QByteArray &bytes : files) {
        // Each encoding gets its own numbered folder, 1 to 4, so no file overwrites another.
        const QString path = tmp.filePath(QStringLiteral("%1/kivo.ini").arg(++n));
        QDir().mkpath(QFileInfo(path).path());
        writeText(path, bytes);
        TKivoIni ini;
        ASSERT_TRUE(ini.Load(path));
        EXPECT_EQ(ini.UserDir, expected) << bytes.toHex().constData();
    }
}

TEST(StartupFolders, ResolvesEveryFolderAndCreatesOnlyWhatMustExist)
{
    QTemporaryDir tmp;
    const TKVBaseFolders base = baseIn(tmp);
    // The editor says "texture", the simulator "Texture": one folder serves both.
    QDir(base.ExeFolder).mkpath(QStringLiteral("texture"));
    const TKVStartupFolders f = TKVStartupFolders::Resolve(base, TKivoIni());

    const QString exe = base.ExeFolder + QLatin1Char('/');
    const QString docs = base.DocumentsFolder + QLatin1Char('/');
    EXPECT_EQ(f.ExeFolder, exe);
    EXPECT_EQ(f.ShippedMatsFolder, exe + "mats/");
    EXPECT_EQ(f.ShippedAudioFolder, exe + "audio/");
    EXPECT_EQ(f.HtmlFolder, exe + "HTML/");
    EXPECT_EQ(f.HtmlImagesFolder, exe + "HTML/images/");
    // The folder on disk is spelt in lower case, and the resolved path takes that spelling, so it
    // also works where case matters.
    EXPECT_EQ(f.TextureFolder, exe + "texture/");
    EXPECT_EQ(f.RobotTextureFolder, exe + "kvtexture/");
    EXPECT_EQ(f.UserFolder, docs + "MyKivo/");
    EXPECT_EQ(f.SharedDataFolder, base.CommonDataFolder + "/Lumo/kivo1/");
    EXPECT_EQ(f.LegacyUserFolder, docs + "kivo/");
    EXPECT_EQ(f.LegacyTextureFolder, docs + "kivo/texture/");
    EXPECT_EQ(f.TempPicture, docs + "kivotemp.png");
    EXPECT_EQ(f.SharedExtraMatsFile(), base.CommonDataFolder + "/Lumo/kivo1/ExtraMats.kvm");
    // Resolve only works out paths. This has to be checked before the two Make calls below, which
    // create these folders.
    EXPECT_FALSE(QFileInfo::exists(f.UserFolder));
    EXPECT_FALSE(QFileInfo::exists(f.SharedDataFolder));

    EXPECT_TRUE(f.MakeUserFolders());
    EXPECT_TRUE(f.MakeSharedDataFolders());
    for (const char *sub : {"mats", "texture", "gallery"})
        EXPECT_TRUE(QFileInfo(f.UserFolder + sub).isDir()) << sub;
    for (const char *sub : {"mats", "audio"})
        EXPECT_TRUE(QFileInfo(f.SharedDataFolder + sub).isDir()) << sub;
    // The legacy folder is there to be looked in, so neither Make call may create it.
    EXPECT_FALSE(QFileInfo::exists(f.LegacyUserFolder));

    // A tool has the folders beside the program and no user's.
    const TKVStartupFolders content = TKVStartupFolders::BesideProgram(base.ExeFolder);
    EXPECT_EQ(content.ExeFolder, f.ExeFolder);
    EXPECT_EQ(content.TextureFolder, f.TextureFolder);
    EXPECT_EQ(content.HtmlImagesFolder, f.HtmlImagesFolder);
    // Without base folders for documents and common data there is nothing to build these paths
    // from, so they stay empty.
    EXPECT_TRUE(content.UserFolder.isEmpty());
    EXPECT_TRUE(content.SharedDataFolder.isEmpty());
}

TEST(StartupFolders, SettingsFileNamesTheSharedFolderAndExtraFile)
{
    QTemporaryDir tmp;
    const TKVBaseFolders base = baseIn(tmp);
    TKivoIni ini;
    // Two levels that do not exist yet, so making the shared folders must also create the parents.
    ini.ProgramDataDir = tmp.filePath(QStringLiteral("school/data"));
    ini.ExtraMatsFileName = QStringLiteral("Room4.kvm");
    const TKVStartupFolders f = TKVStartupFolders::Resolve(base, ini);
    // The folder from the settings replaces the whole default path: no Lumo/kivo1 is added below
    // it, only the closing slash.
    EXPECT_EQ(f.SharedDataFolder, ini.ProgramDataDir + QLatin1Char('/'));
    EXPECT_EQ(f.SharedExtraMatsFile(), ini.ProgramDataDir + "/Room4.kvm");
    EXPECT_TRUE(f.MakeSharedDataFolders());
    EXPECT_TRUE(QFileInfo(ini.ProgramDataDir + "/audio").isDir());
}

TEST(StartupFolders, PreparingAStartReadsTheSettingsAndMakesTheFolders)
{
    QTemporaryDir tmp;
    const TKVBaseFolders base = baseIn(tmp);
    writeText(base.ExeFolder + "/Kivo.ini", "[programdata]\ndir=" + tmp.filePath("shared").toUtf8()
                                                + "\n[filemenu]\nshowmenu=2\n");
    // The settings must be read before the folders are resolved, because they can move the shared
    // folder, as they do here.
    const TKVStartup editor = PrepareEditorStart(base);
    EXPECT_EQ(editor.Ini.ShowMenu, 2);
    EXPECT_EQ(editor.Folders.SharedDataFolder, tmp.filePath("shared") + "/");
    EXPECT_TRUE(QFileInfo(tmp.filePath("shared/mats")).isDir());
    // The editor makes the shared folders only. The check has to come before the simulator start,
    // which makes the user's folders in the same place.
    EXPECT_FALSE(QFileInfo::exists(editor.Folders.UserFolder));

    const TKVStartup sim = PrepareSimulatorStart(base);
    EXPECT_TRUE(QFileInfo(sim.Folders.UserFolder + "gallery").isDir());
}

TEST(StartupFolders, CommonDataFolderIsTheFirstThatCanBeWrittenOrMade)
{
    // The system's data folders come from the environment (XDG_DATA_DIRS after
    // the user's own, which lies in the home folder). A home that is a plain
    // file puts the user's own folder out of reach, so the list below decides.
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString root = tmp.path();
    writeText(root + "/homefile", "not a folder");
    writeText(root + "/plainfile", "not a folder");
    ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("shared")));
    ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("other")));

    // Both variables belong to the whole test process, so they are saved here and put back at the
    // end for the tests that run later.
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldDirs = qgetenv("XDG_DATA_DIRS");
    qputenv("HOME", QFile::encodeName(root + "/homefile"));
    const struct
    {
        QString dirs;
        QString first;
    } cases[] = {
        // Kept in order: the first usable one wins.
        {root + "/shared:" + root + "/other", root + "/shared"},
        // A folder under a plain file can never be made.
        {root + "/plainfile/share:" + root + "/other", root + "/other"},
        // A folder not made yet counts when the folder above it exists.
        {root + "/plainfile/share:" + root + "/not/made/yet:" + root + "/shared",
         root + "/not/made/yet"},
    };
    for (const auto &c : cases) {
        qputenv("XDG_DATA_DIRS", QFile::encodeName(c.dirs));
        // EXPECT rather than ASSERT: a failing case must not leave the test before the environment
        // is restored.
        EXPECT_EQ(TKVBaseFolders::FirstWritableGenericDataFolder().toStdString(), c.first.toStdString())
            << c.dirs.toStdString();
    }
    qputenv("HOME", oldHome);
    // qgetenv returns a null array for a variable that was not set. Such a variable is removed
    // again, since setting it to an empty text would not be the same state.
    if (oldDirs.isNull())
        qunsetenv("XDG_DATA_DIRS");
    else
        qputenv("XDG_DATA_DIRS", oldDirs);
}

TEST(EditorMode, ShowMenuPicksFileLocationIdsSoundsAndMenus)
{
    QTemporaryDir tmp;
    QDir(tmp.path()).mkpath(QStringLiteral("exe/mats"));
    // A shipped file whose name differs in case is still the one edited.
    writeText(tmp.filePath(QStringLiteral("exe/mats/Default.kvm")), "x");
    const TKVStartupFolders f = TKVStartupFolders::Resolve(baseIn(tmp), TKivoIni());

    // What one ShowMenu value must lead to. In these rows the first ID is the location times 1000:
    // 1 gives 1000, 3 gives 3000 and 0 gives 0, so the ID ranges of the sets stay apart.
    struct Case
    {
        int showMenu;
        TKVEditMode mode;
        QString file;
        quint8 location;
        qint32 idBase;
        QString sounds;
        bool hidden;
    } cases[] = {
        {0, TKVEditMode::Teacher, f.SharedDataFolder + "ExtraMats.kvm", 1, 1000,
         f.SharedDataFolder + "audio/", true},
        {2, TKVEditMode::ExtraSet, f.ShippedMatsFolder + "KV1ExtraMats.kvm", 3, 3000,
         f.ShippedAudioFolder, false},
        {1, TKVEditMode::DefaultSet, f.ShippedMatsFolder + "Default.kvm", 0, 0,
         f.ShippedAudioFolder, false},
        {5, TKVEditMode::DefaultSet, f.ShippedMatsFolder + "Default.kvm", 0, 0,
         f.ShippedAudioFolder, false},
        {-1, TKVEditMode::DefaultSet, f.ShippedMatsFolder + "Default.kvm", 0, 0,
         f.ShippedAudioFolder, false},
    };
    for (const Case &c : cases) {
        // Only 0 and 2 pick a special mode. Every other value tried, 1, 5 and -1, falls back to
        // the default set.
        const TKVEditorMode m = TKVEditorMode::FromShowMenu(c.showMenu, f);
        EXPECT_EQ(m.Mode, c.mode) << c.showMenu;
        EXPECT_EQ(m.EditedFile, c.file) << c.showMenu;
        EXPECT_EQ(m.NewMatLocation, c.location) << c.showMenu;
        EXPECT_EQ(m.IDBase, c.idBase) << c.showMenu;
        EXPECT_EQ(m.SoundFolder, c.sounds) << c.showMenu;
        EXPECT_EQ(m.HideFileCommands, c.hidden) << c.showMenu;
        // Of the three modes, only the teacher's numbers new pictures.
        EXPECT_EQ(m.NumbersNewPictures(), c.mode == TKVEditMode::Teacher);
    }
}

TEST(CommandLine, JoinsArgumentsAndOpensOnlyAnExistingFile)
{
    QTemporaryDir tmp;
    QDir(tmp.path()).mkpath(QStringLiteral("my work"));
    const QString path = tmp.filePath(QStringLiteral("my work/robot day.kv1"));
    writeText(path, "x");

    // An unquoted path with one blank arrives as two halves.
    const qsizetype blank = path.lastIndexOf(QLatin1Char(' '));
    const QStringList halves{path.left(blank), path.mid(blank + 1)};
    EXPECT_EQ(JoinCommandLineArguments(halves), path);
    EXPECT_EQ(CommandLineProgramFile(halves), path);
    EXPECT_EQ(CommandLineProgramFile({path}), path);

    // No arguments, a file that is gone and a folder all give an empty name, so the caller has one
    // value to test for "nothing to open".
    EXPECT_TRUE(CommandLineProgramFile({}).isEmpty());
    EXPECT_TRUE(CommandLineProgramFile({tmp.filePath(QStringLiteral("gone.kv1"))}).isEmpty());
    EXPECT_TRUE(CommandLineProgramFile({tmp.filePath(QStringLiteral("my work"))}).isEmpty());
    // Joining does not look at the disk; the check for an existing file is made only in
    // CommandLineProgramFile.
    EXPECT_EQ(JoinCommandLineArguments({"a", "b", "c"}), QStringLiteral("a b c"));
}
