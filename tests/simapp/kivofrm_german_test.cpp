// The simulator's main window for a German-speaking user: the translation the
// program loads for the system's language gives German menus, and the longer
// German words still fit where the English ones were measured.
#include "indexpanel.h"
#include "kivofrm.h"
#include "kivotranslations.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "kivofrmfixture.h"

#include <gtest/gtest.h>

namespace {

QStringList plainTexts(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *a : actions)
        if (!a->isSeparator())
            texts << a->text();
    return texts;
}

class GermanKivoFrmTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_EQ(InstallTranslations(*qApp, {QStringLiteral("de-DE"), QStringLiteral("de")},
                                      QStringLiteral(KIVO_BIN_DIR "/translations")),
                  QStringLiteral("de"));
        frm = showKivoFrm(testStartOptions(dir, questions));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    }
    void TearDown() override
    {
        if (frm) {
            questions.yesNoCancel = TKVAnswer::No;
            questions.confirmAnswer = true;
            frm->close();
            frm.reset();
        }
        // The other tests of this program read the English texts.
        RemoveTranslations(*qApp);
    }

    QTemporaryDir dir;
    TTestQuestions questions;
    std::unique_ptr<TKivoFrm> frm;
};

} // namespace

TEST_F(GermanKivoFrmTest, MenusAreGermanAndOpenAsTheUserClicksThem)
{
    auto *bar = frm->findChild<QMenuBar *>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(plainTexts(bar->actions()), (QStringList{"&Datei", "&Bearbeiten", "&Ansicht", "&Optionen",
                                                       "&Werkzeugleisten", "&Matte", "Auf&gabe", "&Hilfe"}));

    // The file menu, opened by a click on its German title.
    QMenu *file = bar->actions().first()->menu();
    ASSERT_TRUE(makeActive(frm.get()));
    ui::click(bar, bar->actionGeometry(bar->actions().first()).center());
    ASSERT_TRUE(QTest::qWaitFor([&]() { return file->isVisible(); }, 5000));
    const QStringList entries = plainTexts(file->actions());
    for (const char *entry : {"Neu", "Zuletzt geöffnet", "Öffnen", "Speichern unter", "Speichern",
                              "Drucken...", "Beenden"})
        EXPECT_TRUE(entries.contains(QString::fromUtf8(entry)))
            << entry << " in " << entries.join(", ").toStdString();
    // Every entry of the menu is shown whole: the menu is as wide as its longest text.
    for (QAction *a : file->actions()) {
        if (a->isSeparator())
            continue;
        const QRect place = file->actionGeometry(a);
        EXPECT_GE(place.width(),
                  file->fontMetrics().horizontalAdvance(QString(a->text()).remove('&')))
            << a->text().toStdString();
    }
    QTest::keyClick(file, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !file->isVisible(); }, 5000));
}

TEST_F(GermanKivoFrmTest, GermanWordsFitTheScoreAndTheIndexTabs)
{
    // The score label keeps room for the longest German score.
    auto *score = frm->findChild<QLabel *>(QStringLiteral("ScoreLabel"));
    ASSERT_TRUE(score);
    EXPECT_GE(score->minimumWidth(),
              score->fontMetrics().horizontalAdvance(QStringLiteral("Punkte: 88/88")));

    // The index panel's tabs each show their whole German name.
    QApplication::processEvents();
    QTabBar *bar = frm->indexPanel()->tabs()->tabBar();
    ASSERT_EQ(bar->count(), 3);
    EXPECT_EQ(bar->tabText(0), QStringLiteral("Übersicht"));
    const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        EXPECT_GE(tab.width() - space, bar->fontMetrics().horizontalAdvance(bar->tabText(i)))
            << bar->tabText(i).toStdString();
        EXPECT_LE(tab.right(), bar->width()) << bar->tabText(i).toStdString();
    }
    EXPECT_LE(bar->x() + bar->width(), frm->indexPanel()->tabs()->width());
}
