/*
 * Decides from theme names and measured colours whether the desktop wants high contrast, and picks
 * the starting skin from the answer. The names are looked at first and one match ends the search;
 * the palette's own contrast decides only when no name matched. FollowSkinOnBoard() stands apart
 * from that search and keeps a board's look in step with the applied skin.
 */
#include "highcontrast.h"

#include "board.h"
#include "glview.h"
#include "kvskins.h"

#include <QDir>
#include <QGuiApplication>
#include <QPalette>
#include <QSettings>
#include <QStandardPaths>

#include <cmath>

namespace {

// Relative luminance, from 0 for black to 1 for white. Each channel is made linear before it is
// weighted, so pure green gives 0.7152 and pure blue 0.0722.
double luminance(const QColor &c)
{
    auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

QString iniValue(const QString &file, const QString &key)
{
    // A missing file gives the same empty string as a missing key, and an empty name never counts
    // as high contrast.
    if (!QFile::exists(file))
        return {};
    QSettings ini(file, QSettings::IniFormat);
    return ini.value(key).toString();
}

} // namespace

bool THighContrast::IsHighContrastTheme(const QString &name)
{
    QString plain = name.toLower();
    plain.remove(QLatin1Char(' ')).remove(QLatin1Char('-')).remove(QLatin1Char('_'));
    return plain.contains(QLatin1String("highcontrast"));
}

double THighContrast::ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. The 0.05
    // keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21, equal colours give
    // 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool THighContrast::IsHighContrastPalette(const QPalette &palette)
{
    // Ordinary themes have dark text on light windows and a strong selection
    // too; what sets a high-contrast theme apart is that the edges of its
    // controls stand out as well, where ordinary themes draw them faintly.
    const double needed = 7.0;
    // Every pair must pass. A mid-grey edge (128, 128, 128) on a white window reaches about 3.9
    // and fails here, however strong the text is.
    return ContrastRatio(palette.color(QPalette::Window), palette.color(QPalette::Dark)) >= 4.5
           && ContrastRatio(palette.color(QPalette::Window), palette.color(QPalette::WindowText)) >= needed
           && ContrastRatio(palette.color(QPalette::Base), palette.color(QPalette::Text)) >= needed
           && ContrastRatio(palette.color(QPalette::Button), palette.color(QPalette::ButtonText)) >= needed
           && ContrastRatio(palette.color(QPalette::Highlight), palette.color(QPalette::HighlightedText))
                  >= needed;
}

bool THighContrast::DesktopWantsHighContrast(const QString &configHome, const QPalette &palette)
{
    if (IsHighContrastTheme(qEnvironmentVariable("GTK_THEME")))
        return true;
    for (const char *gtk : {"gtk-3.0", "gtk-4.0"}) {
        const QString file = configHome + QLatin1Char('/') + QLatin1String(gtk) + QLatin1String("/settings.ini");
        if (IsHighContrastTheme(iniValue(file, QStringLiteral("Settings/gtk-theme-name"))))
            return true;
    }
    // QSettings reads an INI file's [General] section as its top-level keys.
    if (IsHighContrastTheme(iniValue(configHome + QStringLiteral("/kdeglobals"),
                                     QStringLiteral("ColorScheme"))))
        return true;
    return IsHighContrastPalette(palette);
}

bool THighContrast::DesktopWantsHighContrast()
{
    // An unset variable and an empty one both lead to ~/.config.
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (configHome.isEmpty())
        configHome = QDir::homePath() + QStringLiteral("/.config");
    return DesktopWantsHighContrast(configHome, QGuiApplication::palette());
}

int THighContrast::StartSkin(const QString &storedSkin)
{
    // The desktop's wish wins over the stored skin, which is left as it was.
    if (DesktopWantsHighContrast())
        return TKVSkins::HighContrastIndex;
    return TKVSkins::IndexOfSkin(storedSkin);
}

void FollowSkinOnBoard(TGLView *view, TKVBoard &board)
{
    // The view is the connection's context, so the link ends with the view. The board is held by
    // reference and must live as long as that.
    auto follow = [view, &board](const QString &skin) {
        const bool bold = TKVSkins::IsHighContrast(skin);
        board.SetBoldLook(bold ? 5.0f : 2.0f, bold ? 2.0f : 1.0f, bold);
        view->update();
    };
    QObject::connect(TSkinSignals::instance(), &TSkinSignals::applied, view, follow);
    // The signal tells only of later changes, so the present skin is applied once by hand.
    follow(TKVSkins::CurrentSkin());
}
