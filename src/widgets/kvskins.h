#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>

class QApplication;

// The looks of both programs. Each is a palette and a style sheet on the
// Fusion style. They are stored in the settings under their long names
// ("Office 2007 Blue", "Leopard", "Dream") and offered in the Appearance menu
// as "Blue", "Black" and "Silver", in that order (the menu item's index is the
// skin's index); the fourth, "High contrast", is stored under that name.
class TKVSkins
{
public:
    static constexpr int Count = 4;
    // White and yellow on black with thick edges, for children who see poorly.
    static constexpr int HighContrastIndex = 3;
    static bool IsHighContrast(const QString &name);

    // The stored names, by index; the first is the default.
    static QStringList SkinNames();
    static QString DefaultSkinName() { return SkinNames().first(); }
    // The translated menu captions "Blue", "Black", "Silver", by index.
    static QStringList MenuCaptions();
    // The menu index of a stored name: "Leopard" 1, "Dream" 2, "High contrast" 3,
    // anything else 0.
    static int IndexOfSkin(const QString &name);
    // The stored name of a menu index (out of range gives the default).
    static QString SkinName(int index);

    // Puts the skin with that stored name on the whole application (an unknown
    // name puts the default skin on) and remembers it as the current skin.
    // Returns the name actually applied.
    static QString Apply(QApplication *app, const QString &name);
    static QString Apply(QApplication *app, int index) { return Apply(app, SkinName(index)); }
    // The skin last applied (the default before any).
    static QString CurrentSkin();

    // The colours of a skin: the window background, and the background of
    // panels and toolbars that carry the skin's own colour.
    static QColor Background(const QString &name);
    static QColor PanelColor(const QString &name);
    // The style sheet of a skin (empty for none).
    static QString StyleSheet(const QString &name);
};

// Tells the 3D views that a skin was put on, so the board can take the bold
// look with the high-contrast skin.
class TSkinSignals : public QObject
{
    Q_OBJECT

public:
    static TSkinSignals *instance();

signals:
    void applied(const QString &name);
};
