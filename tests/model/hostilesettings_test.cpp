// Settings edited by hand or damaged: every value a program uses comes out
// sound, whatever the files say.
#include "kivoini.h"
#include "usersettings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>

// Expects a number beyond a bound to end at the nearer bound, while NaN and text, which have no
// nearer bound, give the default. The last row makes sure that sound values pass unchanged.
TEST(HostileSettings, AbsurdStoredValuesStartAtSoundOnes)
{
    struct Case
    {
        QVariant speed;
        QVariant pause;
        double wantSpeed;
        double wantPause;
    };
    const Case cases[] = {
        {1e300, -7.0, MaximumMoveRate, 0.0},
        {-50.0, 99.0, MinimumMoveRate, MaximumPauseTime},
        {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN(),
         DefaultMoveRate, DefaultPauseTime},
        {QStringLiteral("fast"), QStringLiteral("long"), DefaultMoveRate, DefaultPauseTime},
        {14.0, 2.5, 14.0, 2.5},
    };
    QTemporaryDir dir;
    int n = 0;
    for (const Case &c : cases) {
        // A separate file for each row (s1.ini, s2.ini and so on) keeps one row's values out of
        // the next. The same counter is printed on failure, so row numbers start at 1.
        QSettings store(dir.filePath(QStringLiteral("s%1.ini").arg(++n)), QSettings::IniFormat);
        store.setValue(QStringLiteral("Speed"), c.speed);
        store.setValue(QStringLiteral("Pause"), c.pause);
        TKVSimulatorSettings s;
        s.Load(store);
        EXPECT_DOUBLE_EQ(s.Speed, c.wantSpeed) << n;
        EXPECT_DOUBLE_EQ(s.Pause, c.wantPause) << n;
    }
}

TEST(HostileSettings, AWindowRectangleNoScreenCanShowGivesTheDefaultPlacement)
{
    // The sides are left, top, right, bottom. The first width, 2147483647 - (-2147483648) =
    // 4294967295, does not fit in 32 signed bits. The last rectangle has an ordinary size, 800 x
    // 600, so it can be refused only for where it lies.
    const TKVRect rects[] = {
        {std::numeric_limits<qint32>::min(), 0, std::numeric_limits<qint32>::max(), 600},
        {100, 100, 50, 400},          // inside out
        {0, 0, 100000, 100000},       // larger than any screen
        {2000000000, 0, 2000000800, 600}, // far away
    };
    QTemporaryDir dir;
    int n = 0;
    for (const TKVRect &r : rects) {
        QSettings store(dir.filePath(QStringLiteral("r%1.ini").arg(++n)), QSettings::IniFormat);
        store.setValue(QStringLiteral("position"), EncodeWindowRect(r));
        TKVSimulatorSettings s;
        s.Load(store);
        EXPECT_FALSE(s.Position.has_value()) << n;
    }
    QSettings store(dir.filePath(QStringLiteral("good.ini")), QSettings::IniFormat);
    // A window of 1040 x 784 that hangs 8 pixels over the top left corner must be kept: a small
    // negative origin is no reason to drop a placement.
    store.setValue(QStringLiteral("position"), EncodeWindowRect({-8, -8, 1032, 776}));
    TKVSimulatorSettings s;
    s.Load(store);
    EXPECT_EQ(s.Position, (TKVRect{-8, -8, 1032, 776}));
}

TEST(HostileSettings, KivoIniSizesAreKeptOnTheScreen)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kivo.ini"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[defsize]\nwidth=-5\nheight=0x7fffffff\n[wndialog]\nwidth=99999999\nheight=3\n");
    // Closing flushes what QFile still buffers, so that Load finds the whole text on disk.
    f.close();
    TKivoIni ini;
    ASSERT_TRUE(ini.Load(path));
    // In each pair one size is too small and the other too large. The height 0x7fffffff is
    // 2147483647, so it must come down to the upper dock bound.
    EXPECT_EQ(ini.DockWidth, TKivoIni::MinDockSize);
    EXPECT_EQ(ini.DockHeight, TKivoIni::MaxDockSize);
    EXPECT_EQ(ini.WhatsNewWidth, TKivoIni::MaxDialogSize);
    EXPECT_EQ(ini.WhatsNewHeight, TKivoIni::MinDialogSize);
}
