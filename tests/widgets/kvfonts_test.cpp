#include "kvfonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

TEST(KVFonts, OnlyMissingFamiliesGetAnInstalledLookAlike)
{
    const QString comic = QStringLiteral("Comic Sans MS");
    const struct
    {
        QStringList installed;
        QStringList expected; // empty: no substitution at all
    } cases[] = {
        {{QStringLiteral("DejaVu Sans"), QStringLiteral("Comic Neue")},
         {QStringLiteral("Comic Neue")}},
        // Family names are matched without regard to case; the best look-alike comes first.
        {{QStringLiteral("Comic Relief"), QStringLiteral("comic neue")},
         {QStringLiteral("Comic Neue"), QStringLiteral("Comic Relief")}},
        // The real font wins over any look-alike.
        {{QStringLiteral("comic sans ms"), QStringLiteral("Comic Neue")}, {}},
        // Nothing like it installed: Qt's own fallback stays.
        {{QStringLiteral("DejaVu Sans")}, {}},
        {{}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.installed.join(QLatin1Char(',')).toStdString());
        const auto substitutes = FontSubstitutes(c.installed);
        if (c.expected.isEmpty()) {
            EXPECT_TRUE(substitutes.isEmpty());
            continue;
        }
        ASSERT_EQ(substitutes.size(), 1);
        EXPECT_EQ(substitutes.first().first, comic);
        EXPECT_EQ(substitutes.first().second, c.expected);
    }
}

TEST(KVFonts, ComicSansRequestsAreDrawnWithComicNeue)
{
    const QStringList families = QFontDatabase::families();
    if (families.contains(QStringLiteral("Comic Sans MS"), Qt::CaseInsensitive))
        GTEST_SKIP() << "the real Comic Sans MS is installed";
    if (!families.contains(QStringLiteral("Comic Neue"), Qt::CaseInsensitive))
        GTEST_SKIP() << "Comic Neue is not installed (Debian package fonts-comic-neue)";

    InstallFontSubstitutes();
    // Qt keeps substitution names in lower case.
    EXPECT_TRUE(QFont::substitutes(QStringLiteral("Comic Sans MS"))
                    .contains(QStringLiteral("Comic Neue"), Qt::CaseInsensitive));
    // As the score label and the reward picture ask for it.
    for (const bool bold : {false, true}) {
        QFont font(QStringLiteral("Comic Sans MS"));
        font.setPixelSize(48);
        font.setBold(bold);
        const QFontInfo info(font);
        EXPECT_EQ(info.family(), QStringLiteral("Comic Neue")) << "bold " << bold;
        EXPECT_EQ(info.bold(), bold);
        EXPECT_EQ(info.pixelSize(), 48);
    }
    QFont::removeSubstitutions(QStringLiteral("Comic Sans MS"));
}
