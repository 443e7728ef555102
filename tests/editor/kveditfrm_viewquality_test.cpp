// The editor's view quality: under Appearance (it has no Options menu),
// chosen with the mouse, kept in the editor's store, said to apply at the
// next start and used by the view of that next start.
#include "editorwindow.h"
#include "glcheck.h"
#include "glview.h"
#include "kvviewqualitymenu.h"

#include <QAction>
#include <QMenu>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTest>

#include <gtest/gtest.h>

using namespace editortest;

namespace {

// The samples of the framebuffer the view draws into (0 or 1: none).
int framebufferSamples(TGLView *view)
{
    view->makeCurrent();
    GLint samples = 0;
    view->context()->functions()->glGetIntegerv(GL_SAMPLES, &samples);
    view->doneCurrent();
    return samples > 1 ? samples : 0;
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
    SetViewQuality(TViewQuality::Automatic);
}
