// The shipped content in the user's language: each file from the language's
// folder when it is there, else the English one; the mats' names and
// instructions from the language's table while the file still has the text
// they were translated from.
#include "activity.h"
#include "activitypages.h"
#include "kivocontent.h"
#include "kvmat.h"
#include "startupfolders.h"

#include <QDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString Program = QStringLiteral(KIVO_TEST_DATA "/contentlanguage/");

QString below(const QString &path)
{
    return path.isEmpty() ? QStringLiteral("(none)") : QDir(Program).relativeFilePath(path);
}

std::unique_ptr<TKVMat> mat(qint32 id, const QString &name, const QStringList &instructions)
{
    auto m = std::make_unique<TKVMat>();
    m->ID = id;
    m->Name = name;
    for (const QString &text : instructions) {
        auto a = std::make_unique<TActivity>();
        a->Instructions = text;
        m->AddActivity(std::move(a));
    }
    return m;
}

// Puts `content` in place for one test and English back afterwards.
struct CurrentContent
{
    explicit CurrentContent(const TKVContent &content) { TKVContent::SetCurrent(content); }
    ~CurrentContent() { TKVContent::SetCurrent(TKVContent()); }
};

} // namespace

TEST(KivoContent, EachFileComesFromTheLanguagesFolderElseFromTheEnglishOne)
{
    const TKVContent german(Program, QStringLiteral("de"));
    struct TCase
    {
        const char *folder;
        const char *name;
        const char *found;
    };
    const TCase cases[] = {
        {"HTML/", "activity.html", "HTML_de/activity.html"},
        {"html/", "ACTIVITY.HTML", "HTML_de/activity.html"},
        {"HTML/", "info.html", "HTML/info.html"},
        {"Help/Kivo2/", "index.html", "Help_de/Kivo2/index.html"},
        {"Help/Kivo2/", "screen.html", "Help/Kivo2/screen.html"},
        {"audio/", "racetrack-01.mp3", "audio_de/racetrack-01.mp3"},
        {"audio/", "welldone.mp3", "audio/welldone.mp3"},
        {"audio/", "../HTML_de/activity.html", "(none)"},
        {"HTML/", "missing.html", "(none)"},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(below(german.FindFile(Program + QLatin1String(c.folder), QLatin1String(c.name))),
                  QLatin1String(c.found))
            << c.folder << c.name;
    // A file about to be made, or simply not there, keeps its English path.
    EXPECT_EQ(below(german.ResolveFile(Program + QStringLiteral("HTML/"),
                                       QStringLiteral("missing.html"))),
              QStringLiteral("HTML/missing.html"));
}

TEST(KivoContent, EnglishALanguageWithoutContentAndOtherFoldersTakeTheFolderAsItIs)
{
    for (const TKVContent &content : {TKVContent(), TKVContent(Program, QString()),
                                      TKVContent(Program, QStringLiteral("fr"))}) {
        EXPECT_EQ(below(content.FindFile(Program + QStringLiteral("HTML/"),
                                         QStringLiteral("activity.html"))),
                  QStringLiteral("HTML/activity.html"));
        EXPECT_EQ(content.TextCount(), 0);
    }
    // The teacher's sounds in the shared data folder have no language copy,
    // whatever their folder is called.
    const TKVContent german(QStringLiteral(KIVO_TEST_DATA "/contentlanguage/Help/"),
                            QStringLiteral("de"));
    EXPECT_EQ(below(german.FindFile(Program + QStringLiteral("audio/"),
                                    QStringLiteral("racetrack-01.mp3"))),
              QStringLiteral("audio/racetrack-01.mp3"));
    EXPECT_EQ(TKVContent::AvailableLanguages(Program), QStringList{QStringLiteral("de")});
}

TEST(KivoContent, MatTextsAreTranslatedWhileTheFileKeepsTheTextTheyWereMadeFrom)
{
    const TKVContent german(Program, QStringLiteral("de"));
    EXPECT_EQ(german.TextCount(), 4);
    auto track = mat(7, QStringLiteral("Race track"),
                     {QStringLiteral("Go to the fuel pump.\r\nThen go to the pit stop."),
                      QStringLiteral("Drive Kivo to the gold cup."),
                      QStringLiteral("Drive Kivo to the tree."),
                      QStringLiteral("Find the treasure chest.")});
    EXPECT_EQ(german.MatName(*track), QStringLiteral("Rennstrecke"));
    // Looked up by the text, not the place: a shuffled mat keeps its words.
    EXPECT_EQ(german.Instructions(*track, *track->Activities[0]),
              QStringLiteral("Fahr zur Zapfsäule.\r\nDann fahr zum Boxenstopp."));
    EXPECT_EQ(german.Instructions(*track, *track->Activities[1]),
              QStringLiteral("Fahr Kivo zum goldenen Pokal."));
    // A text the teacher wrote or changed, and another mat's text, stay as written.
    EXPECT_EQ(german.Instructions(*track, *track->Activities[2]),
              QStringLiteral("Drive Kivo to the tree."));
    EXPECT_EQ(german.Instructions(*track, *track->Activities[3]),
              QStringLiteral("Find the treasure chest."));
    track->Name = QStringLiteral("Our race track");
    EXPECT_EQ(german.MatName(*track), QStringLiteral("Our race track"));
    // The records themselves keep the file's texts, so a saved file stays as it was.
    EXPECT_EQ(track->Activities[1]->Instructions, QStringLiteral("Drive Kivo to the gold cup."));
}

TEST(KivoContent, ThePagesShowTheTranslatedInstructionsAndName)
{
    auto track = mat(7, QStringLiteral("Race track"),
                     {QStringLiteral("Go to the fuel pump.\r\nThen go to the pit stop.")});
    track->ActivityIndex = 0;
    const TActivity &activity = *track->Activities[0];
    EXPECT_EQ(InstructionsHTML(*track, activity),
              QStringLiteral("Go to the fuel pump.<br />Then go to the pit stop."));
    const CurrentContent german(TKVContent(Program, QStringLiteral("de")));
    EXPECT_EQ(InstructionsHTML(*track, activity),
              QStringLiteral("Fahr zur Zapfsäule.<br />Dann fahr zum Boxenstopp."));
    EXPECT_EQ(InstructionsHTML(activity),
              QStringLiteral("Go to the fuel pump.<br />Then go to the pit stop."));
    EXPECT_EQ(MatPrintHTML(*track, QString(), true),
              QStringLiteral(
                  "<h1>Rennstrecke</h1><p>Fahr zur Zapfsäule.<br />Dann fahr zum Boxenstopp.</p>"));
}

TEST(KivoContent, ShippedSoundsAreSpokenInTheLanguageWhereItHasThem)
{
    const CurrentContent german(TKVContent(Program, QStringLiteral("de")));
    TKVStartupFolders folders = TKVStartupFolders::BesideProgram(Program);
    folders.SharedDataFolder = QStringLiteral("/no/shared/data/");
    TActivity activity;
    activity.SoundFile = QStringLiteral("racetrack-01.mp3");
    EXPECT_EQ(below(activity.SoundPath(folders)), QStringLiteral("audio_de/racetrack-01.mp3"));
    activity.SoundFile = QStringLiteral("welldone.mp3");
    EXPECT_EQ(below(activity.SoundPath(folders)), QStringLiteral("audio/welldone.mp3"));
    // A teacher's own sound lies in the shared data folder, in no language.
    activity.SoundLocation = LocationShared;
    activity.SoundFile = QStringLiteral("racetrack-01.mp3");
    EXPECT_EQ(activity.SoundPath(folders),
              QStringLiteral("/no/shared/data/audio/racetrack-01.mp3"));
}
