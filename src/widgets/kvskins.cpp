/*
 * Turns a skin's name into a set of colours and applies them to the whole application. A name is
 * first mapped to an index, with unknown names falling back to the first skin, and the index
 * selects the colours from which both the palette and the style sheet are made. Apply() sets
 * style, palette and style sheet in that order, remembers the skin for CurrentSkin() and then
 * signals the change. The colour queries work from the name alone and need no earlier Apply().
 */
#include "kvskins.h"

#include "focusframestyle.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace {

// LookOf fills this by position, so the order of the fields must match its lists. The last three
// have defaults, which a skin may leave out; "High contrast" is the one that sets them.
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
    QColor WindowText = Qt::black; // text on windows, lists and buttons
    QColor Link = QColor(0, 0, 238);
    QColor Disabled = QColor(128, 128, 128);
};

// The case numbers are the positions in SkinNames() and MenuCaptions() and the results of
// IndexOfSkin(). A new skin has to be added to all four under the same number.
TSkinLook LookOf(int index)
{
    switch (index) {
    case 3: // "High contrast": white and yellow on black, strong edges
        return {Qt::black,          Qt::black, QColor(255, 255, 0), Qt::white,
                QColor(255, 255, 0), Qt::black, Qt::black,           Qt::black,
                Qt::white,          QColor(0, 255, 255), QColor(170, 170, 170)};
    case 1: // "Leopard": dark grey panels, shown in the menu as "Black"
        return {QColor(222, 222, 222), QColor(62, 62, 66),   QColor(30, 30, 30),
                QColor(240, 240, 240), QColor(96, 128, 176), QColor(255, 255, 255),
                QColor(255, 255, 255), QColor(208, 208, 210)};
    case 2: // "Dream": silver, shown in the menu as "Silver"
        return {QColor(236, 236, 240), QColor(204, 206, 212), QColor(160, 162, 170),
                QColor(20, 20, 24),    QColor(150, 170, 200), QColor(0, 0, 0),
                QColor(255, 255, 255), QColor(226, 228, 232)};
    default: // "Office 2007 Blue"
        return {QColor(227, 239, 255), QColor(191, 219, 255), QColor(101, 147, 207),
                QColor(21, 66, 139),   QColor(255, 213, 120), QColor(0, 0, 0),
                QColor(255, 255, 255), QColor(216, 232, 252)};
    }
}

// Empty until the first Apply(); CurrentSkin() answers with the default name until then.
QString g_currentSkin;

} // namespace

QStringList TKVSkins::SkinNames()
{
    // These names are the keys that IndexOfSkin() compares, so they are not translated; the
    // captions for the menu are.
    return {QStringLiteral("Office 2007 Blue"), QStringLiteral("Leopard"), QStringLiteral("Dream"),
            QStringLiteral("High contrast")};
}

QStringList TKVSkins::MenuCaptions()
{
    return {QCoreApplication::translate("TKVSkins", "Blue"),
            QCoreApplication::translate("TKVSkins", "Black"),
            QCoreApplication::translate("TKVSkins", "Silver"),
            QCoreApplication::translate("TKVSkins", "High contrast")};
}

int TKVSkins::IndexOfSkin(const QString &name)
{
    // The comparison is exact: "Leopard" gives 1, while "leopard", an empty name or an unknown one
    // falls through to 0, the blue skin.
    if (name == QLatin1String("Leopard"))
        return 1;
    if (name == QLatin1String("Dream"))
        return 2;
    if (name == QLatin1String("High contrast"))
        return 3;
    return 0;
}

QString TKVSkins::SkinName(int index)
{
    const QStringList names = SkinNames();
    // An index out of range gives the first name, in line with the default case of LookOf.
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
    // lighter() multiplies the brightness, so the black panels of "High contrast" stay black and
    // their gradient comes out flat.
    const QString panelLight = look.Panel.lighter(112).name();
    // Strong edges: every control shows where it ends, and the focus stands
    // out in a colour of its own (every edge is already the edges' colour).
    const QString strong = IsHighContrast(name)
                               ? QStringLiteral("QAbstractButton, QLineEdit, QAbstractItemView, "
                                                "QComboBox, QSpinBox { border: 2px solid %1; }"
                                                "*:focus { border: 3px solid %2; }"
                                                "QMenu { border: 2px solid %1; }")
                                     .arg(edge, look.Link.name())
                               : QString();
    // The arg() call below belongs to this literal alone. `strong` has its places filled already
    // and numbers them differently: %1 is the edge colour there and the panel colour here.
    return strong + QStringLiteral(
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
    const QString applied = SkinName(index);
    // Recorded before the test of `app`: with a null application the skin still becomes the
    // current one, but nothing is drawn anew and no signal is sent.
    g_currentSkin = applied;
    if (!app)
        return applied;
    const TSkinLook look = LookOf(index);
    // Fusion with a focus frame that shows in every look.
    app->setStyle(new TFocusFrameStyle);

    // The palette follows the style because a change of style can bring in the style's own
    // palette. The application owns the style object it was given, so nothing here deletes it.
    QPalette palette;
    palette.setColor(QPalette::Window, look.Window);
    palette.setColor(QPalette::WindowText, look.WindowText);
    palette.setColor(QPalette::Base, look.Base);
    palette.setColor(QPalette::AlternateBase, look.Window);
    palette.setColor(QPalette::Text, look.WindowText);
    palette.setColor(QPalette::Button, look.Button);
    palette.setColor(QPalette::ButtonText, look.WindowText);
    palette.setColor(QPalette::Highlight, look.Highlight);
    palette.setColor(QPalette::HighlightedText, look.HighlightText);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::Link, look.Link);
    // The shades for raised and sunken edges are derived from the window and edge colours. In
    // "Dream" the edge's brightness of 170 becomes 221 for Mid (170 x 1.3). Black stays black.
    palette.setColor(QPalette::Light, look.Window.lighter(120));
    palette.setColor(QPalette::Midlight, look.Window.lighter(108));
    palette.setColor(QPalette::Mid, look.PanelEdge.lighter(130));
    palette.setColor(QPalette::Dark, look.PanelEdge);
    // A colour set without a group goes to all groups, the disabled one included. These three
    // lines must therefore come after the general ones, or they would be overwritten.
    palette.setColor(QPalette::Disabled, QPalette::Text, look.Disabled);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, look.Disabled);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, look.Disabled);
    app->setPalette(palette);
    app->setStyleSheet(StyleSheet(applied));
    // Sent last, so that a listener already finds the new palette, style sheet and CurrentSkin()
    // in place.
    emit TSkinSignals::instance()->applied(applied);
    return applied;
}

QString TKVSkins::CurrentSkin()
{
    return g_currentSkin.isEmpty() ? DefaultSkinName() : g_currentSkin;
}

bool TKVSkins::IsHighContrast(const QString &name)
{
    // Unknown names map to 0 and so do not count as high contrast. The constant has to agree with
    // the 3 that IndexOfSkin() returns.
    return IndexOfSkin(name) == HighContrastIndex;
}

TSkinSignals *TSkinSignals::instance()
{
    // Made on the first call and shared by all callers, who connect to it but do not own it;
    // Apply() emits on this same object.
    static TSkinSignals signals_;
    return &signals_;
}
