// Per-user settings, the recent-file list and window placement.
#include "recentfiles.h"
#include "usersettings.h"
#include "windowplacement.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A settings store in a file of the test's own.
struct SettingsFile
{
    // The folder and the file in it are removed when this object goes, so a store opened here must
    // not outlive it.
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("user.ini")); }
    // Every call makes a new QSettings on the same file. One used as a temporary lives to the end
    // of its statement and writes its changes when destroyed, so the next open() sees them. INI
    // format is named so that the values go to this file and not to the platform's own store.
    std::unique_ptr<QSettings> open() const
    {
        return std::make_unique<QSettings>(path(), QSettings::IniFormat);
    }
};

} // namespace

TEST(UserSettings, RealStoresAreTheLumoOnesAndStayInTestLocations)
{
    const auto sim = OpenSimulatorSettings();
    const auto editor = OpenEditorSettings();
    const auto common = OpenCommonSettings();
    EXPECT_EQ(sim->organizationName(), QStringLiteral("Lumo"));
    EXPECT_EQ(sim->applicationName(), QStringLiteral("Kivo1"));
    EXPECT_EQ(editor->applicationName(), QStringLiteral("KivoMatEditor"));
    // The editor's store comes with its group already open, so its keys are relative to "Editor".
    EXPECT_EQ(editor->group(), QStringLiteral("Editor"));
    EXPECT_EQ(common->applicationName(), QStringLiteral("KivoCommon"));
    // Test mode keeps even the real stores away from the user's own settings.
    EXPECT_TRUE(sim->fileName().contains(QStringLiteral("qttest")))
        << sim->fileName().toStdString();
    EXPECT_TRUE(common->fileName().contains(QStringLiteral("qttest")));
}

// TakeOverSettings copies between the groups open in the two stores and returns whether it did so.
// The old store still says Dark at the second call, so a repeated copy would undo the later choice
// of Light.
TEST(UserSettings, TheEditorsOwnStoreTakesOverItsOldSettingsOnce)
{
    SettingsFile oldFile, newFile;
    auto old = oldFile.open();
    old->beginGroup(QStringLiteral("Editor"));
    old->setValue(QStringLiteral("showinfo"), true);
    old->setValue(QStringLiteral("skin"), QStringLiteral("Dark"));
    auto fresh = newFile.open();
    // Both stores need the group open before the call, as the keys are looked up relative to it.
    fresh->beginGroup(QStringLiteral("Editor"));
    EXPECT_TRUE(TakeOverSettings(*old, *fresh));
    EXPECT_TRUE(fresh->value(QStringLiteral("showinfo")).toBool());
    EXPECT_EQ(fresh->value(QStringLiteral("skin")).toString(), QStringLiteral("Dark"));
    // Once only: what the editor stored since stays.
    fresh->setValue(QStringLiteral("skin"), QStringLiteral("Light"));
    EXPECT_FALSE(TakeOverSettings(*old, *fresh));
    EXPECT_EQ(fresh->value(QStringLiteral("skin")).toString(), QStringLiteral("Light"));
}

TEST(UserSettings, SimulatorDefaultsWhenAbsentAndRoundTrip)
{
    SettingsFile file;
    TKVSimulatorSettings fresh;
    // Nothing is stored yet, so the values below are the defaults that Load gives for absent keys.
    fresh.Load(*file.open());
    EXPECT_TRUE(fresh.TBTop);
    EXPECT_EQ(fresh.Skin, QStringLiteral("Office 2007 Blue"));
    EXPECT_EQ(fresh.Speed, 10.0);
    EXPECT_EQ(fresh.Pause, 1.0);
    EXPECT_EQ(fresh.GLColor, 0);
    EXPECT_FALSE(fresh.CmdNoWarning);
    EXPECT_FALSE(fresh.Maximised);
    // No stored rectangle is kept apart from a rectangle of zeros by an empty optional.
    EXPECT_FALSE(fresh.Position.has_value());
    EXPECT_TRUE(fresh.IndexImages);
    EXPECT_TRUE(fresh.WellDone);
    EXPECT_TRUE(fresh.ShowInfo);
    EXPECT_TRUE(fresh.TryAgain);
    EXPECT_TRUE(fresh.KeypadGo);
    EXPECT_FALSE(fresh.LargeButtons);

    TKVSimulatorSettings s;
    // Each field gets a value other than its default, so a key that Save leaves out or Load does
    // not read comes back as the default and fails below. A new setting needs a line here as well.
    s.TBTop = false;
    s.Skin = QStringLiteral("Leopard");
    // 20.5, and 0.25 below, are exact in binary, so the comparisons after loading can ask for
    // equality.
    s.Speed = 20.5;
    s.Pause = 0.25;
    s.GLColor = 0x00FF8040;
    s.CmdNoWarning = true;
    s.Maximised = true;
    // The edges are left, top, right and bottom, not a width and height. A negative left is valid
    // and must keep its sign through storage.
    s.Position = TKVRect{-10, 20, 1000, 700};
    s.IndexImages = false;
    s.WellDone = false;
    s.ShowInfo = false;
    s.TryAgain = false;
    s.KeypadGo = false;
    s.LargeButtons = true;
    s.Save(*file.open());

    TKVSimulatorSettings back;
    back.Load(*file.open());
    EXPECT_FALSE(back.TBTop);
    EXPECT_EQ(back.Skin, QStringLiteral("Leopard"));
    EXPECT_EQ(back.Speed, 20.5);
    EXPECT_EQ(back.Pause, 0.25);
    EXPECT_EQ(back.GLColor, 0x00FF8040);
    EXPECT_TRUE(back.CmdNoWarning);
    EXPECT_TRUE(back.Maximised);
    // Fatal, since the next line dereferences the optional.
    ASSERT_TRUE(back.Position.has_value());
    EXPECT_EQ(*back.Position, (TKVRect{-10, 20, 1000, 700}));
    EXPECT_FALSE(back.IndexImages);
    EXPECT_FALSE(back.WellDone);
    EXPECT_FALSE(back.ShowInfo);
    EXPECT_FALSE(back.TryAgain);
    EXPECT_FALSE(back.KeypadGo);
    EXPECT_TRUE(back.LargeButtons);
}

// Numbers below 2 are raised to 2, so 1.99 gives 2.0, while 2 and above stay as stored. A value
// that is no finite number gives the default 10 and not the floor.
TEST(UserSettings, MoveRateHasAFloorAndOddValuesCountAsAbsent)
{
    SettingsFile file;
    struct Case
    {
        // "nan" and "inf" can be parsed as doubles by Qt, so a successful conversion alone does
        // not make a stored rate usable.
        QVariant stored;
        double speed;
    } cases[] = {
        {1.0, 2.0},
        {1.99, 2.0},
        {2.0, 2.0},
        {20.0, 20.0},
        {QStringLiteral("fast"), 10.0},
        {QStringLiteral("nan"), 10.0},
        {QStringLiteral("inf"), 10.0},
    };
    for (const Case &c : cases) {
        // The temporary store is destroyed at the end of this line, which writes the value before
        // Load opens the file again.
        file.open()->setValue(QStringLiteral("Speed"), c.stored);
        TKVSimulatorSettings s;
        s.Load(*file.open());
        EXPECT_EQ(s.Speed, c.speed) << c.stored.toString().toStdString();
    }
    // The older programs stored the rate as its 8 raw bytes; 0x4014... is 5.0.
    const char five[8] = {0, 0, 0, 0, 0, 0, 0x14, 0x40};
    // Read from the last byte to the first, this is 0x4014000000000000: exponent 0x401 stands for
    // 2 to the power 2 and the mantissa for 1.25, which makes 5.0.
    file.open()->setValue(QStringLiteral("Speed"), QByteArray(five, 8));
    TKVSimulatorSettings s;
    s.Load(*file.open());
    EXPECT_EQ(s.Speed, 5.0);
    // So were booleans, as numbers.
    file.open()->setValue(QStringLiteral("WellDone"), 0);
    // The same object is loaded again, so Load must overwrite what an earlier load left in
    // WellDone.
    s.Load(*file.open());
    EXPECT_FALSE(s.WellDone);
}

TEST(UserSettings, PositionIsSixteenLittleEndianBytes)
{
    // The four edges follow each other as signed 32-bit numbers, low byte first: -2 becomes FE FF
    // FF FF, 0x01020304 becomes 04 03 02 01, and 768, which is 0x300, becomes 00 03 00 00.
    const QByteArray bytes = EncodeWindowRect(TKVRect{1, -2, 0x01020304, 768});
    const char expected[16] = {1, 0, 0, 0, '\xFE', '\xFF', '\xFF', '\xFF', 4, 3, 2, 1, 0, 3, 0, 0};
    EXPECT_EQ(bytes, QByteArray(expected, 16));
    EXPECT_EQ(DecodeWindowRect(bytes), (TKVRect{1, -2, 0x01020304, 768}));
    // Any other length is not a rectangle: the default placement is used.
    EXPECT_FALSE(DecodeWindowRect(bytes.left(15)).has_value());
    // 17 bytes are refused as well as 15; the extra byte is not simply ignored.
    EXPECT_FALSE(DecodeWindowRect(bytes + "x").has_value());

    SettingsFile file;
    // Text with four numbers is not the stored form and counts as no position.
    file.open()->setValue(QStringLiteral("position"), QStringLiteral("0,0,10,10"));
    TKVSimulatorSettings s;
    s.Load(*file.open());
    EXPECT_FALSE(s.Position.has_value());
}

TEST(UserSettings, EditorValuesLiveInTheirOwnGroup)
{
    SettingsFile file;
    {
        auto store = file.open();
        // Load and Save use plain key names, so the caller decides where they go by opening the
        // group first.
        store->beginGroup(QStringLiteral("Editor"));
        TKVEditorSettings fresh;
        fresh.Load(*store);
        EXPECT_EQ(fresh.Skin, QStringLiteral("Office 2007 Blue"));
        EXPECT_FALSE(fresh.ShowInfo); // the opening prompt is shown
        EXPECT_FALSE(fresh.Maximised);
        EXPECT_FALSE(fresh.Position.has_value());

        TKVEditorSettings e;
        e.Skin = QStringLiteral("Dream");
        e.ShowInfo = true;
        e.Maximised = true;
        e.Position = TKVRect{0, 0, 800, 600};
        e.Save(*store);
    }
    // Opened afresh without a group after the first store is gone, so the full keys are visible:
    // the value sits at "Editor/Skin" and nothing has been written to a top-level "Skin".
    auto store = file.open();
    // The simulator's values beside it are untouched.
    EXPECT_FALSE(store->contains(QStringLiteral("Skin")));
    EXPECT_EQ(store->value(QStringLiteral("Editor/Skin")).toString(), QStringLiteral("Dream"));
    store->beginGroup(QStringLiteral("Editor"));
    TKVEditorSettings back;
    back.Load(*store);
    EXPECT_EQ(back.Skin, QStringLiteral("Dream"));
    EXPECT_TRUE(back.ShowInfo);
    EXPECT_TRUE(back.Maximised);
    EXPECT_EQ(back.Position, (TKVRect{0, 0, 800, 600}));
}

// Add puts a file at the front. One already in the list moves there instead of appearing twice,
// and a fifth file pushes out the oldest, here one.kv1.
TEST(RecentFiles, NewestFirstAtMostFourMovingRepeats)
{
    TKVRecentFiles list;
    for (const char *f : {"/a/one.kv1", "/a/two.kv1", "/b/three.kv1", "/b/four.kv1"})
        list.Add(QString::fromLatin1(f));
    EXPECT_EQ(list.Files(),
              (QStringList{"/b/four.kv1", "/b/three.kv1", "/a/two.kv1", "/a/one.kv1"}));
    // two.kv1 goes from third place to first, and the files that stood before it move down by one.
    list.Add(QStringLiteral("/a/two.kv1"));
    EXPECT_EQ(list.Files(),
              (QStringList{"/a/two.kv1", "/b/four.kv1", "/b/three.kv1", "/a/one.kv1"}));
    list.Add(QStringLiteral("/c/five.kv1"));
    EXPECT_EQ(list.Files(),
              (QStringList{"/c/five.kv1", "/a/two.kv1", "/b/four.kv1", "/b/three.kv1"}));
    // A caption is the 1-based number and the file name without its folder. The & makes the digit
    // the menu's shortcut key, so index 0 is chosen with 1.
    EXPECT_EQ(list.Caption(0), QStringLiteral("&1 five.kv1"));
    EXPECT_EQ(list.Caption(3), QStringLiteral("&4 three.kv1"));
    // Indexes outside the list give an empty string for captions and files alike, so callers may
    // ask for all four places.
    EXPECT_TRUE(list.Caption(4).isEmpty());
    EXPECT_TRUE(list.File(-1).isEmpty());

    TKVRecentFiles windows;
    windows.Add(QStringLiteral("C:\\Work\\robot.kv1"));
    // Backslashes also separate folders, even where the system does not use them.
    EXPECT_EQ(windows.Caption(0), QStringLiteral("&1 robot.kv1"));
}

TEST(RecentFiles, StoredAsNumberedValuesWithUnusedNumbersRemoved)
{
    SettingsFile file;
    {
        auto store = file.open();
        for (int n = 1; n <= 4; ++n)
            store->setValue(QStringLiteral("MRU/%1").arg(n), QStringLiteral("/old%1.kv1").arg(n));
    }
    TKVRecentFiles list;
    // MRU/1 is the newest, so stored numbers run in list order and are one higher than the index.
    list.Load(*file.open());
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.File(0), QStringLiteral("/old1.kv1"));

    TKVRecentFiles two;
    // Added first, so it ends up behind newer.kv1 and is stored as MRU/2.
    two.Add(QStringLiteral("/x/older.kv1"));
    two.Add(QStringLiteral("/x/newer.kv1"));
    // The store still holds four entries from above. Save has to remove the numbers it does not
    // use, or old3 and old4 would come back at the next load.
    two.Save(*file.open());
    auto store = file.open();
    EXPECT_EQ(store->value(QStringLiteral("MRU/1")).toString(), QStringLiteral("/x/newer.kv1"));
    EXPECT_EQ(store->value(QStringLiteral("MRU/2")).toString(), QStringLiteral("/x/older.kv1"));
    EXPECT_FALSE(store->contains(QStringLiteral("MRU/3")));
    EXPECT_FALSE(store->contains(QStringLiteral("MRU/4")));

    // Gaps and empty values are skipped on loading.
    store->setValue(QStringLiteral("MRU/4"), QStringLiteral("/y/last.kv1"));
    // The store now has 1 filled, 2 empty, 3 absent and 4 filled. Loading closes the gaps, so the
    // file under MRU/4 becomes the second in the list.
    store->setValue(QStringLiteral("MRU/2"), QString());
    store->sync();
    TKVRecentFiles back;
    back.Load(*store);
    EXPECT_EQ(back.Files(), (QStringList{"/x/newer.kv1", "/y/last.kv1"}));
}

TEST(WindowPlacement, MulDivRoundsToNearest)
{
    EXPECT_EQ(MulDiv(1040, 4, 3), 1387); // 1386.67
    EXPECT_EQ(MulDiv(1000, 4, 3), 1333); // 1333.33
    EXPECT_EQ(MulDiv(1, 3, 2), 2);       // halves away from zero
    EXPECT_EQ(MulDiv(-1, 3, 2), -2);
    // A zero divisor gives 0 instead of a division by zero.
    EXPECT_EQ(MulDiv(5, 5, 0), 0);
    // The product is 6000000000, while a signed 32-bit number ends at 2147483647, so it must be
    // widened before multiplying.
    EXPECT_EQ(MulDiv(2000000000, 3, 4), 1500000000); // the product needs 64 bits
}

TEST(WindowPlacement, DefaultAndMaximisedRectangles)
{
    struct Case
    {
        const char *name;
        // The ratio that decides between wide and not wide is the whole screen's. In the 1400x1000
        // case the work area is 1400 by 960, a ratio of 1.46, and would count as wide if it were
        // used.
        TKVScreenSize screen;
        std::optional<TKVRect> work;
        // An empty placement means that the window should be maximised, as it is when the work
        // area is unknown.
        std::optional<TKVRect> placement;
        // The work area's size, narrowed on a wide screen, centred across the whole screen: for
        // 1920 the left edge is (1920 - 1387) / 2 = 266. In the "left bar" case the width 1220
        // gives (1280 - 1220) / 2 = 30. With a screen of width 0 the same sum gives -400.
        TKVRect maximised;
    } cases[] = {
        // Wide: 4/3 of the work-area height (1040 -> 1387), centred on the screen.
        {"1920x1080",
         {1920, 1080},
         TKVRect{0, 0, 1920, 1040},
         TKVRect{266, 0, 1653, 1040},
         TKVRect{266, 0, 1653, 1040}},
        // Ratio 1.25: the whole work area.
        {"1280x1024",
         {1280, 1024},
         TKVRect{0, 0, 1280, 984},
         TKVRect{0, 0, 1280, 984},
         TKVRect{0, 0, 1280, 984}},
        // Exactly 1.4 is not wide.
        {"1400x1000",
         {1400, 1000},
         TKVRect{0, 40, 1400, 1000},
         TKVRect{0, 40, 1400, 1000},
         TKVRect{0, 40, 1400, 1000}},
        // A taskbar on the left: the work area keeps its top and bottom, the
        // maximised rectangle is still centred on the whole screen.
        {"left bar",
         {1280, 1024},
         TKVRect{60, 0, 1280, 1024},
         TKVRect{60, 0, 1280, 1024},
         TKVRect{30, 0, 1250, 1024}},
        // Unknown work area: maximise; the stored rectangle is 1024 x 768 centred.
        {"no work area", {1920, 1080}, std::nullopt, std::nullopt, TKVRect{448, 0, 1472, 768}},
        {"no work area, narrow", {1024, 768}, std::nullopt, std::nullopt, TKVRect{0, 0, 1024, 768}},
        {"no screen",
         {0, 0},
         TKVRect{0, 0, 800, 600},
         TKVRect{0, 0, 800, 600},
         TKVRect{-400, 0, 400, 600}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(DefaultWindowPlacement(c.screen, c.work), c.placement) << c.name;
        EXPECT_EQ(MaximisedWindowPosition(c.screen, c.work), c.maximised) << c.name;
    }
}

// The third argument is the least width the window needs. It matters only where a wide screen's
// window is narrowed: the 4:3 case at the end is 1024 wide, below 1200, and still gets its work
// area.
TEST(WindowPlacement, ADefaultTooNarrowForTheToolbarIsMaximised)
{
    // 1366 x 768 with a 40-pixel panel: 4/3 of 728 is 971, too narrow for 1200.
    const TKVScreenSize laptop{1366, 768};
    const TKVRect work{0, 0, 1366, 728};
    EXPECT_EQ(DefaultWindowPlacement(laptop, work, 1200), std::nullopt);
    EXPECT_TRUE(DefaultWindowPlacement(laptop, work, 900).has_value());
    // A large wide screen keeps its narrowed, centred window.
    const std::optional<TKVRect> wide = DefaultWindowPlacement({1920, 1080}, TKVRect{0, 0, 1920, 1040}, 1200);
    // 4/3 of 1040 is 1387, enough for 1200, so the narrowed window is kept.
    ASSERT_TRUE(wide.has_value());
    EXPECT_LT(wide->Width(), 1920);
    EXPECT_GE(wide->Width(), 1200);
    // A 4:3 screen's window is the work area anyway.
    EXPECT_EQ(DefaultWindowPlacement({1024, 768}, TKVRect{0, 0, 1024, 728}, 1200), (TKVRect{0, 0, 1024, 728}));
}

TEST(WindowPlacement, TheFrameIsFittedIntoTheWorkArea)
{
    // The margins are left, top, right and bottom. The client area must therefore stay within 1 to
    // 1365 across and 20 to 764 down on this screen.
    const TKVFrameMargins openboxLike{1, 20, 1, 4};
    const TKVRect laptop{0, 0, 1366, 768};
    struct Case
    {
        const char *name;
        TKVRect client;
        // A window that fits is moved and keeps its size: "off the right" stays 400 wide and
        // shifts left by 35. One that is too large for the space is cut to it, as 768 high becomes
        // 744.
        TKVRect fitted;
    } cases[] = {
        // The 4:3 default at the full height: the title bar would be above the screen.
        {"full height", {171, 0, 1195, 768}, {171, 20, 1195, 764}},
        {"already inside", {100, 40, 900, 600}, {100, 40, 900, 600}},
        {"off the right", {1000, 100, 1400, 500}, {965, 100, 1365, 500}},
        {"wider than the screen", {-10, 30, 1400, 500}, {1, 30, 1365, 500}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FitFrameInto(c.client, openboxLike, laptop), c.fitted) << c.name;
    // No frame (no window manager): nothing moves.
    EXPECT_EQ(FitFrameInto(TKVRect{171, 0, 1195, 768}, TKVFrameMargins{}, laptop), (TKVRect{171, 0, 1195, 768}));
}
