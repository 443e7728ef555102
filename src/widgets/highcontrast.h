#pragma once

#include <QColor>
#include <QString>

class QGuiApplication;
class QPalette;
class TGLView;
class TKVBoard;

// Whether the desktop asks for high contrast, as far as the platform tells:
// the GTK theme (GTK_THEME, or gtk-theme-name in GTK's settings.ini), KDE's
// colour scheme (kdeglobals), or a palette whose text, buttons and selection
// all stand out at the contrast of the accessibility guidelines (7:1) and
// whose control edges stand out too (4.5:1).
class THighContrast
{
public:
    // A theme or colour-scheme name that means high contrast
    // ("HighContrast", "HighContrastInverse", "high-contrast", "Breeze High Contrast").
    static bool IsHighContrastTheme(const QString &name);
    // The contrast ratio of two colours, 1 to 21.
    static double ContrastRatio(const QColor &a, const QColor &b);
    static bool IsHighContrastPalette(const QPalette &palette);
    // All of the above for this desktop (`configHome` is XDG_CONFIG_HOME or ~/.config).
    static bool DesktopWantsHighContrast(const QString &configHome, const QPalette &palette);
    static bool DesktopWantsHighContrast();

    // The skin index to start with: the high-contrast one when the desktop
    // asks for it, else the stored skin's.
    static int StartSkin(const QString &storedSkin);
};

// Keeps the board of `view` in the bold look (thick grid lines, large square
// labels) while the high-contrast skin is on.
void FollowSkinOnBoard(TGLView *view, TKVBoard &board);
