// The editor's view quality: under Appearance (it has no Options menu),
// chosen with the mouse and with the keyboard, kept in the editor's store,
// said to apply at the next start and used by the view of that next start.
#include "editorwindow.h"
#include "glcheck.h"
#include "glview.h"
#include "kvviewqualitymenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTest>

#include "common/framebuffersamples.h"

#include <gtest/gtest.h>

using namespace editortest;

namespace {

using ui::framebufferSamples;

// Presses `key` in `menu` (a menu or the menu bar) until `wanted` is the highlighted entry.
template <class Menu>
bool walkTo(Menu *menu, QAction *wanted, Qt::Key key = Qt::Key_Down)
{
    for (int i = 0; i <= menu->actions().size() && menu->activeAction() != wanted; ++i)
        ui::key(menu, key);
    return menu->activeAction() == wanted;
}
} // namespace

TEST_F(EditorWindowTest, TheViewQualityChosenUnderAppearanceIsUsedFromTheNextStart)
{
    openWindow();
    QMenu *appearance = frm->viewMenus().appearanceMenu;
    auto *quality = appearance->findChild<TKVViewQualityMenu *>();
    ASSERT_TRUE(quality);
    EXPECT_EQ(quality->accessibleName(), QStringLiteral("View quality"));
    const QList<QAction *> entries = quality->qualityActions();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_TRUE(entries[0]->isChecked());
    const int automaticSamples = IsSoftwareRenderer(OpenGLRendererName()) ? 0 : 4;
    EXPECT_EQ(framebufferSamples(frm->view()), automaticSamples);

    appearance->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return appearance->isVisible(); }, 5000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(appearance));
    // The pointer rests on the entry and its submenu opens.
    ui::moveTo(appearance, appearance->actionGeometry(quality->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&]() { return quality->isVisible(); }, 5000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(quality));
    ui::click(quality, quality->actionGeometry(entries[1]).center());

    ASSERT_EQ(questions.informations.size(), 1);
    EXPECT_EQ(questions.informations.first(), QStringLiteral("The new view quality applies when Kivo starts again."));
    EXPECT_EQ(framebufferSamples(frm->view()), automaticSamples);

    // Closed and started again on the same store.
    questions.yesNo = true;
    questions.yesNoCancel = TKVAnswer::No;
    frm->close();
    frm.reset();
    openWindow();
    EXPECT_EQ(ViewQuality(), TViewQuality::Best);
    EXPECT_EQ(framebufferSamples(frm->view()), 4);
    EXPECT_TRUE(frm->viewMenus().appearanceMenu->findChild<TKVViewQualityMenu *>()->qualityActions()[1]->isChecked());

    // The keyboard: Alt takes the menu bar, Right to Appearance, Down opens
    // it, Down to "View quality", Right opens that, Down to "Fastest", Return.
    appearance = frm->viewMenus().appearanceMenu;
    quality = appearance->findChild<TKVViewQualityMenu *>();
    auto *bar = frm->menuBar();
    frm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    ui::key(frm.get(), Qt::Key_Alt);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return bar->activeAction() != nullptr; }, 5000));
    ASSERT_TRUE(walkTo(bar, appearance->menuAction(), Qt::Key_Right));
    ui::key(bar, Qt::Key_Down);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return appearance->isVisible(); }, 5000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(appearance));
    ASSERT_TRUE(walkTo(appearance, quality->menuAction()));
    ui::key(appearance, Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return quality->isVisible(); }, 5000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(quality));
    ASSERT_TRUE(walkTo(quality, quality->qualityActions()[2]));
    ui::key(quality, Qt::Key_Return);
    EXPECT_TRUE(quality->qualityActions()[2]->isChecked());
    EXPECT_EQ(questions.informations.size(), 2);

    questions.yesNo = true;
    questions.yesNoCancel = TKVAnswer::No;
    frm->close();
    frm.reset();
    openWindow();
    EXPECT_EQ(ViewQuality(), TViewQuality::Fastest);
    EXPECT_EQ(framebufferSamples(frm->view()), 0);
    EXPECT_FALSE(ViewSmoothsEdges());
    SetViewQuality(TViewQuality::Automatic);
}
