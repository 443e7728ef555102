/*
 * Turns a stored skin name into a set of colours and puts them on the application as a palette and
 * a style sheet. Names go through IndexOfSkin and then LookOf, so an unknown name ends up as the
 * default skin rather than an error. The palette colours the ordinary controls, while the style
 * sheet covers bars, dock titles and splitters. The index links SkinNames, MenuCaptions,
 * IndexOfSkin and LookOf, so a new skin or a changed order has to be made in all four.
 */
#include "kvskins.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace {

// LookOf fills this by position, so reordering or inserting a field silently shifts the colours of
// every skin.
struct TSkinLook
{
    QColor Window;    // window and dialog background
    QColor Panel;     // toolbars, docks' titles, menu bar
    QColor PanelEdge; // lines between panels
    QColor Text;      // text on the panels
    QColor Highlight; // selection and hovered items
    QColor HighlightText;
    QColor Base; // edit boxes and lists
    QColor Button;
};

TSkinLook LookOf(int index)
{
    switch (index) {
    case 1: // "Leopard": dark grey panels, shown in the menu as "Black"
        return {QColor(222, 222, 222), QColor(62, 62, 66),   QColor(30, 30, 30),
                QColor(240, 240, 240), QColor(96, 128, 176), QColor(255, 255, 255),
                QColor(255, 255, 255), QColor(208, 208, 210)};
    case 2: // "Dream": silver, shown in the menu as "Silver"
        return {QColor(236, 236, 240), QColor(204, 206, 212), QColor(160, 162, 170),
                QColor(20, 20, 24),    QColor(150, 170, 200), QColor(0, 0, 0),
                QColor(255, 255, 255), QColor(226, 228, 232)};
    // Catches index 0 and anything out of range, so a look is returned for any number.
    default: // "Office 2007 Blue"
        return {QColor(227, 239, 255), QColor(191, 219, 255), QColor(101, 147, 207),
                QColor(21, 66, 139),   QColor(255, 213, 120), QColor(0, 0, 0),
                QColor(255, 255, 255), QColor(216, 232, 252)};
    }
}

// Empty until the first Apply, which CurrentSkin reads as the default skin.
QString g_currentSkin;

} // namespace

QStringList TKVSkins::SkinNames()
{
    return {QStringLiteral("Office 2007 Blue"), QStringLiteral("Leopard"), QStringLiteral("Dream")};
}

QStringList TKVSkins::MenuCaptions()
{
    // Translated on each call, so the captions follow a translator installed later. The context is
    // spelled out because the class is not a QObject and has no tr() of its own.
    return {QCoreApplication::translate("TKVSkins", "Blue"),
            QCoreApplication::translate("TKVSkins", "Black"),
            QCoreApplication::translate("TKVSkins", "Silver")};
}

int TKVSkins::IndexOfSkin(const QString &name)
{
    // The match is exact, case included: "leopard" gives 0, the default.
    if (name == QLatin1String("Leopard"))
        return 1;
    if (name == QLatin1String("Dream"))
        return 2;
    return 0;
}

QString TKVSkins::SkinName(int index)
{
    const QStringList names = SkinNames();
    // For example, -1 and 3 both give "Office 2007 Blue".
    return index >= 0 && index < names.size() ? names.at(index) : names.first();
}

QColor TKVSkins::Background(const QString &name)
{
    return LookOf(IndexOfSkin(name)).Window;
}

QColor TKVSkins::PanelColor(const QString &name)
{
    return LookOf(IndexOfSkin(name)).Panel;
}

QString TKVSkins::StyleSheet(const QString &name)
{
    const TSkinLook look = LookOf(IndexOfSkin(name));
    const QString panel = look.Panel.name();
    const QString edge = look.PanelEdge.name();
    const QString text = look.Text.name();
    const QString hilite = look.Highlight.name();
    const QString hiliteText = look.HighlightText.name();
    // The top of the gradients: 112 raises the brightness by 12 percent. A panel already at full
    // brightness, such as the blue one (191, 219, 255), loses saturation instead and so still
    // turns paler.
    const QString panelLight = look.Panel.lighter(112).name();
    // The numbers follow the order of the arg() call at the end: %1 panel, %2 edge, %3 text, %4
    // highlight, %5 text on the highlight, %6 the lighter panel. A menu bar inside MenuStrip is
    // made transparent by the more specific rule, so the strip's gradient runs behind it unbroken.
    return QStringLiteral(
               "QMenuBar, QWidget#MenuStrip { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
               "stop:0 %6, stop:1 %1);"
               " color: %3; border-bottom: 1px solid %2; }"
               "QWidget#MenuStrip QMenuBar { background: transparent; border: none; }"
               "QWidget#MenuStrip QToolButton { color: %3; }"
               "QWidget#MenuStrip QToolButton:disabled { color: #8c8c8c; }"
               "QMenuBar::item { background: transparent; padding: 3px 8px; }"
               "QMenuBar::item:selected { background: %4; color: %5; border-radius: 3px; }"
               "QToolBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %6, stop:1 "
               "%1);"
               " border: 1px solid %2; spacing: 2px; }"
               "QToolBar QToolButton { color: %3; }"
               "QToolButton:hover { background: %4; color: %5; border-radius: 3px; }"
               "QDockWidget::title { background: %1; color: %3; padding: 3px; border: 1px solid "
               "%2; }"
               "QDockWidget { color: %3; }"
               "QStatusBar { background: %1; color: %3; border-top: 1px solid %2; }"
               "QStatusBar QLabel { color: %3; }"
               "QSplitter::handle, QMainWindow::separator { background: %1; }"
               "QTabBar::tab:selected { background: %6; }")
        .arg(panel, edge, text, hilite, hiliteText, panelLight);
}

QString TKVSkins::Apply(QApplication *app, const QString &name)
{
    const int index = IndexOfSkin(name);
    // Going from name to index and back cleans up the name: an unknown one becomes "Office 2007
    // Blue", and that is what gets remembered and returned.
    const QString applied = SkinName(index);
    g_currentSkin = applied;
    // The choice is already stored here, so CurrentSkin is right even without an application
    // object.
    if (!app)
        return applied;
    const TSkinLook look = LookOf(index);
    // The application takes ownership of the style. If Fusion can't be made, the present style
    // stays and the colours are still applied.
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app->setStyle(fusion);

    QPalette palette;
    palette.setColor(QPalette::Window, look.Window);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Base, look.Base);
    palette.setColor(QPalette::AlternateBase, look.Window);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Button, look.Button);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Highlight, look.Highlight);
    palette.setColor(QPalette::HighlightedText, look.HighlightText);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::Link, QColor(0, 0, 238));
    palette.setColor(QPalette::Light, look.Window.lighter(120));
    palette.setColor(QPalette::Midlight, look.Window.lighter(108));
    palette.setColor(QPalette::Mid, look.PanelEdge.lighter(130));
    palette.setColor(QPalette::Dark, look.PanelEdge);
    // Setting a role without a group writes it for active, inactive and disabled alike, so these
    // greys must come after the plain calls or they would be overwritten.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    app->setPalette(palette);
    app->setStyleSheet(StyleSheet(applied));
    return applied;
}

QString TKVSkins::CurrentSkin()
{
    return g_currentSkin.isEmpty() ? DefaultSkinName() : g_currentSkin;
}
