// The editor's language entry: under Appearance, chosen with the mouse, kept
// in the store both programs share and said to apply at the next start.
#include "editorwindow.h"
#include "kivotranslations.h"
#include "kvlanguagemenu.h"
#include "usersettings.h"

#include <QAction>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

using namespace editortest;

TEST_F(EditorWindowTest, TheLanguageChosenUnderAppearanceIsKeptForTheNextStart)
{
    SetStoredLanguage(*OpenCommonSettings(), QString());
    openWindow();
    auto *languages = frm->viewMenus().appearanceMenu->findChild<TKVLanguageMenu *>();
    ASSERT_TRUE(languages);
    QAction *english = nullptr;
    for (QAction *a : languages->languageActions())
        if (a->data().toString() == QLatin1String("en"))
            english = a;
    ASSERT_TRUE(english);
    EXPECT_TRUE(languages->languageActions().first()->isChecked());

    frm->viewMenus().appearanceMenu->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return frm->viewMenus().appearanceMenu->isVisible(); }, 5000));
    // The pointer rests on the entry and its submenu opens.
    ui::moveTo(frm->viewMenus().appearanceMenu, frm->viewMenus().appearanceMenu->actionGeometry(languages->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&]() { return languages->isVisible(); }, 5000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(languages));
    ui::click(languages, languages->actionGeometry(english).center());

    EXPECT_EQ(StoredLanguage(*OpenCommonSettings()), QStringLiteral("en"));
    ASSERT_EQ(questions.informations.size(), 1);
    EXPECT_TRUE(questions.informations.first().contains(QStringLiteral("next start")));
    SetStoredLanguage(*OpenCommonSettings(), QString());
}
