// The three looks: names, menu captions and what applying one does.
#include "kvskins.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyle>

#include <gtest/gtest.h>

// Checks the skin tables, then applies skins to the running application and reads back its
// palette, style and style sheet. One index ties everything together: a skin's place in the names
// is also its place in the menu captions, so 1 is "Leopard" in one list and "Black" in the other.
// Whatever is not recognised ends at index 0.
TEST(KVSkins, NamesCaptionsAndMenuIndex)
{
    EXPECT_EQ(TKVSkins::SkinNames(),
              QStringList({QStringLiteral("Office 2007 Blue"), QStringLiteral("Leopard"),
                           QStringLiteral("Dream"), QStringLiteral("High contrast")}));
    EXPECT_EQ(
        TKVSkins::MenuCaptions(),
        QStringList({QStringLiteral("Blue"), QStringLiteral("Black"), QStringLiteral("Silver"),
                     QStringLiteral("High contrast")}));
    // Names match exactly: "leopard" in small letters gives 0, not 1, just as an empty or unknown
    // name does.
    const struct
    {
        const char *name;
        int index;
    } cases[] = {
        {"Office 2007 Blue", 0}, {"Leopard", 1},     {"Dream", 2}, {"", 0},
        {"leopard", 0},          {"Office 2010", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TKVSkins::IndexOfSkin(QString::fromLatin1(c.name)), c.index) << c.name;
    EXPECT_EQ(TKVSkins::SkinName(1), QStringLiteral("Leopard"));
    // 7 lies past the four names, so the first skin's name comes back.
    EXPECT_EQ(TKVSkins::SkinName(7), QStringLiteral("Office 2007 Blue"));
}

TEST(KVSkins, ApplyPutsFusionPaletteAndStyleSheetOnTheApplication)
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    // The application object is shared by the tests of this process, so its palette and style
    // sheet are kept here and put back at the end.
    const QPalette before = app->palette();
    const QString sheetBefore = app->styleSheet();

    QColor windows[3];
    QString sheets[3];
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(TKVSkins::Apply(app, i), TKVSkins::SkinName(i));
        EXPECT_EQ(TKVSkins::CurrentSkin(), TKVSkins::SkinName(i));
        windows[i] = app->palette().color(QPalette::Window);
        sheets[i] = app->styleSheet();
        // The style sheet wraps the style; without it the focus frame's style
        // over Fusion shows.
        app->setStyleSheet(QString());
        // The cast gives null for a style that is not a QProxyStyle, hence the assertion before
        // the proxy is used.
        auto *proxy = qobject_cast<QProxyStyle *>(app->style());
        ASSERT_NE(proxy, nullptr);
        EXPECT_STREQ(proxy->metaObject()->className(), "TFocusFrameStyle");
        EXPECT_STREQ(proxy->baseStyle()->metaObject()->className(), "QFusionStyle");
        // The sheet taken off for the look at the style goes back on before the next skin is
        // applied.
        app->setStyleSheet(sheets[i]);
        EXPECT_EQ(windows[i], TKVSkins::Background(TKVSkins::SkinName(i)));
        EXPECT_FALSE(sheets[i].isEmpty());
    }
    EXPECT_NE(windows[0], windows[1]);
    EXPECT_NE(windows[1], windows[2]);
    EXPECT_NE(sheets[0], sheets[1]);
    EXPECT_NE(sheets[1], sheets[2]);

    // Apply by name returns the skin really put on, not the name it was given.
    EXPECT_EQ(TKVSkins::Apply(app, QStringLiteral("Something else")),
              QStringLiteral("Office 2007 Blue"));
    EXPECT_EQ(TKVSkins::CurrentSkin(), QStringLiteral("Office 2007 Blue"));

    app->setStyleSheet(sheetBefore);
    app->setPalette(before);
}
