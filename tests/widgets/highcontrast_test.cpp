/*
 * Checks how a desktop's wish for high contrast is recognised, from theme names, from the contrast
 * measured in a palette, and from settings files or the GTK_THEME variable, and then that the skin
 * at HighContrastIndex meets the same palette test. Two hand-built palettes serve as opposite
 * cases. A settings file or variable is tried with the ordinary one, so that a yes cannot come
 * from the colours. The tests change state of the whole process, the environment and the
 * application's palette, and the skin test needs a running QApplication.
 */
#include "highcontrast.h"

#include "kvskins.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPalette>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A failed ASSERT here leaves only this helper, not the calling test. Opening for writing empties
// an existing file, so a second call replaces the text.
void writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// Qt's own light theme: black on light grey, a strong blue selection, faint edges.
QPalette ordinaryPalette()
{
    // Qt derives the remaining roles, edges included, from this one button colour.
    QPalette p(QColor(239, 239, 239));
    p.setColor(QPalette::Highlight, QColor(0, 0, 128));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

QPalette blackAndYellow()
{
    QPalette p;
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        p.setColor(role, Qt::black);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, Qt::white);
    p.setColor(QPalette::Highlight, Qt::yellow);
    p.setColor(QPalette::HighlightedText, Qt::black);
    // Yellow edges on black are what sets this palette apart from the ordinary one.
    p.setColor(QPalette::Dark, Qt::yellow);
    return p;
}

} // namespace

TEST(HighContrast, KnowsTheDesktopsThemeNames)
{
    for (const char *name : {"HighContrast", "HighContrastInverse", "high-contrast", "Breeze High Contrast",
                             "Adwaita-HighContrast"})
        EXPECT_TRUE(THighContrast::IsHighContrastTheme(QString::fromUtf8(name))) << name;
    for (const char *name : {"", "Adwaita", "Adwaita-dark", "Breeze", "contrast"})
        EXPECT_FALSE(THighContrast::IsHighContrastTheme(QString::fromUtf8(name))) << name;
}

TEST(HighContrast, TellsAHighContrastPaletteFromAnOrdinaryOne)
{
    // The WCAG ratio: (1 + 0.05) / (0 + 0.05) = 21 for white on black, and 1 for equal colours.
    EXPECT_NEAR(THighContrast::ContrastRatio(Qt::black, Qt::white), 21.0, 0.01);
    EXPECT_NEAR(THighContrast::ContrastRatio(Qt::gray, Qt::gray), 1.0, 0.01);
    EXPECT_TRUE(THighContrast::IsHighContrastPalette(blackAndYellow()));
    // Strong text and selection are not enough: an ordinary theme's edges are faint.
    EXPECT_FALSE(THighContrast::IsHighContrastPalette(ordinaryPalette()));
}

TEST(HighContrast, ReadsGtkAndKdeSettings)
{
    // A value inherited from the developer's session could decide the answers below.
    qunsetenv("GTK_THEME");
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    EXPECT_FALSE(THighContrast::DesktopWantsHighContrast(home.path(), ordinaryPalette()));
    writeFile(home.path() + "/gtk-3.0/settings.ini", "[Settings]\ngtk-theme-name=Adwaita\n");
    EXPECT_FALSE(THighContrast::DesktopWantsHighContrast(home.path(), ordinaryPalette()));
    // Only the theme name differs from the previous file, so the answer must follow a fresh read.
    writeFile(home.path() + "/gtk-3.0/settings.ini", "[Settings]\ngtk-theme-name=HighContrast\n");
    EXPECT_TRUE(THighContrast::DesktopWantsHighContrast(home.path(), ordinaryPalette()));

    QTemporaryDir kde;
    writeFile(kde.path() + "/kdeglobals", "[General]\nColorScheme=BreezeHighContrast\n");
    EXPECT_TRUE(THighContrast::DesktopWantsHighContrast(kde.path(), ordinaryPalette()));

    QTemporaryDir none;
    EXPECT_TRUE(THighContrast::DesktopWantsHighContrast(none.path(), blackAndYellow()));
    // The folder is still empty and the palette ordinary, so only the variable can give the yes,
    // even with a variant after the colon.
    qputenv("GTK_THEME", "HighContrast:dark");
    EXPECT_TRUE(THighContrast::DesktopWantsHighContrast(none.path(), ordinaryPalette()));
    qunsetenv("GTK_THEME");
}

TEST(HighContrast, TheFourthSkinIsStrongAndStoredByItsName)
{
    ASSERT_EQ(TKVSkins::MenuCaptions().size(), TKVSkins::Count);
    EXPECT_EQ(TKVSkins::SkinName(TKVSkins::HighContrastIndex), QStringLiteral("High contrast"));
    EXPECT_EQ(TKVSkins::IndexOfSkin(QStringLiteral("High contrast")), TKVSkins::HighContrastIndex);
    EXPECT_TRUE(TKVSkins::IsHighContrast(QStringLiteral("High contrast")));
    EXPECT_FALSE(TKVSkins::IsHighContrast(QStringLiteral("Leopard")));

    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    QString announced;
    // The lambda writes to a local variable, so the connection must be cut before the test
    // returns; no ASSERT may stand in between.
    auto c = QObject::connect(TSkinSignals::instance(), &TSkinSignals::applied,
                              [&](const QString &name) { announced = name; });
    TKVSkins::Apply(app, TKVSkins::HighContrastIndex);
    EXPECT_EQ(announced, QStringLiteral("High contrast"));
    // The skin itself passes the test a desktop's high-contrast theme passes.
    EXPECT_TRUE(THighContrast::IsHighContrastPalette(app->palette()));
    TKVSkins::Apply(app, 0);
    EXPECT_FALSE(THighContrast::IsHighContrastPalette(app->palette()));
    QObject::disconnect(c);
}
