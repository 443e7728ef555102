// "Large buttons (whiteboard)" chosen from the Options menu as a teacher
// chooses it: every control a child uses grows for a finger, the choice is
// kept for the next start, and turned off everything is as before.
#include "activitypanel.h"
#include "indexpanel.h"
#include "kivofrm.h"
#include "largebuttons.h"
#include "objectlibrarypanel.h"
#include "programpanel.h"

#include <QComboBox>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include "common/uievents.h"
#include "kivofrmfixture.h"
#include "windowinput.h"

#include <gtest/gtest.h>

namespace {

class LargeButtonsTest : public KivoFrmFixture
{
protected:
    // Chooses the entry from the Options menu; the menu bar's and the menu's
    // entries are checked to be at least `side` high on the way.
    void chooseLargeButtons(int side = 0)
    {
        ASSERT_TRUE(makeActive(frm.get()));
        auto *bar = frm->findChild<QMenuBar *>();
        ASSERT_TRUE(bar);
        QAction *options = nullptr;
        for (QAction *a : bar->actions())
            if (a->text() == QStringLiteral("&Options"))
                options = a;
        ASSERT_TRUE(options);
        ui::click(bar, bar->actionGeometry(options).center());
        QMenu *menu = options->menu();
        ASSERT_TRUE(QTest::qWaitFor([&]() { return menu->isVisible(); }, 5000));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        for (QAction *a : bar->actions())
            EXPECT_GE(bar->actionGeometry(a).height(), side) << a->text().toStdString();
        for (QAction *a : menu->actions()) {
            if (!a->isSeparator() && a->isVisible()) {
                EXPECT_GE(menu->actionGeometry(a).height(), side) << a->text().toStdString();
            }
        }
        for (QAction *a : menu->actions())
            if (a->text() == QStringLiteral("Large buttons (whiteboard)")) {
                ui::click(menu, menu->actionGeometry(a).center());
                ASSERT_TRUE(QTest::qWaitFor([&]() { return !menu->isVisible(); }, 5000));
                return;
            }
        ADD_FAILURE() << "no Large buttons entry";
    }
    // The buttons a child presses: the toolbars', the robot's, the command
    // list's and the activity panel's, wherever they are shown.
    QList<QToolButton *> shownButtons()
    {
        QList<QToolButton *> out;
        for (QToolButton *b : frm->findChildren<QToolButton *>())
            if (b->isVisible() && b->objectName() != QLatin1String("qt_toolbar_ext_button"))
                out << b;
        return out;
    }
    QHash<QToolButton *, QSize> sizes()
    {
        QApplication::processEvents();
        QHash<QToolButton *, QSize> out;
        for (QToolButton *b : shownButtons())
            out.insert(b, b->size());
        return out;
    }
    // Every control a child uses, at least `side` each way.
    void expectAllAtLeast(int side)
    {
        for (QToolButton *b : shownButtons()) {
            EXPECT_GE(b->width(), side) << b->objectName().toStdString() << " " << b->text().toStdString();
            EXPECT_GE(b->height(), side) << b->objectName().toStdString() << " " << b->text().toStdString();
        }
        QListWidget *list = commandList();
        for (int i = 0; i < list->count(); ++i)
            EXPECT_GE(list->visualItemRect(list->item(i)).height(), side);
        QTabBar *tabs = frm->indexPanel()->tabs()->tabBar();
        for (int i = 0; i < tabs->count(); ++i)
            EXPECT_GE(tabs->tabRect(i).height(), side);
        frm->indexPanel()->tabs()->setCurrentWidget(frm->indexPanel()->libraryPanel());
        QApplication::processEvents();
        EXPECT_GE(frm->indexPanel()->libraryPanel()->categoryBox()->height(), side);
    }
};

} // namespace

TEST_F(LargeButtonsTest, EveryControlAChildUsesGrowsForAFingerAndTheChoiceIsKept)
{
    // A classroom whiteboard's screen.
    frm->resize(1920, 1080);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return frm->framesDrawn() > 0; }, 10000));
    keypad(Qt::Key_8);
    keypad(Qt::Key_6);
    const QHash<QToolButton *, QSize> before = sizes();
    ASSERT_GT(before.size(), 20);
    QListWidget *list = commandList();
    const int fontBefore = QFontInfo(list->font()).pixelSize();
    const int rowBefore = list->visualItemRect(list->item(0)).height();

    chooseLargeButtons();
    ASSERT_TRUE(act("actLargeButtons")->isChecked());
    ASSERT_TRUE(QTest::qWaitFor([&]() { return list->visualItemRect(list->item(0)).height() >= 48; }, 5000));
    const QHash<QToolButton *, QSize> after = sizes();
    for (auto it = before.begin(); it != before.end(); ++it) {
        ASSERT_TRUE(after.contains(it.key())) << it.key()->objectName().toStdString() << " "
                                              << it.key()->text().toStdString() << " no longer shown";
        const QSize now = after.value(it.key());
        EXPECT_GE(now.width(), it.value().width() * TLargeButtons::Scale - 1)
            << it.key()->objectName().toStdString() << " " << it.key()->text().toStdString();
        EXPECT_GE(now.height(), it.value().height() * TLargeButtons::Scale - 1)
            << it.key()->objectName().toStdString() << " " << it.key()->text().toStdString();
    }
    expectAllAtLeast(TLargeButtons::MinimumSide);
    // The panels that close have a close button a finger can hit.
    QList<QToolButton *> closers;
    for (QToolButton *b : frm->findChildren<QToolButton *>(QStringLiteral("LargeDockClose")))
        if (b->isVisible())
            closers << b;
    EXPECT_EQ(closers.size(), 2); // the activity and the index panels
    EXPECT_GE(QFontInfo(list->font()).pixelSize(), fontBefore * TLargeButtons::Scale);
    EXPECT_GT(list->visualItemRect(list->item(0)).height(), rowBefore);
    // The activity panel shows all its buttons, none hidden behind an overflow arrow.
    QToolBar *activity = frm->activityPanel()->toolBar();
    for (QAction *a : activity->actions()) {
        if (a->isVisible()) {
            EXPECT_TRUE(activity->widgetForAction(a)->isVisible()) << a->text().toStdString();
        }
    }

    // Kept for this user: the next start has them large at once.
    reopenWindow();
    frm->resize(1920, 1080);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return frm->framesDrawn() > 0; }, 10000));
    EXPECT_TRUE(act("actLargeButtons")->isChecked());
    keypad(Qt::Key_8);
    QApplication::processEvents();
    expectAllAtLeast(TLargeButtons::MinimumSide);

    // Turned off, every button is its usual size again.
    QList<std::pair<QPointer<QToolButton>, QSize>> large;
    for (QToolButton *b : shownButtons())
        large.push_back({b, b->size()});
    chooseLargeButtons(TLargeButtons::MinimumSide);
    EXPECT_FALSE(act("actLargeButtons")->isChecked());
    QApplication::processEvents();
    int smaller = 0;
    for (const auto &[button, size] : large)
        smaller += button && button->isVisible() && button->width() < size.width();
    EXPECT_GT(smaller, 20);
    // The panels have their own titles back.
    EXPECT_FALSE(frm->findChild<QToolButton *>(QStringLiteral("LargeDockClose")));
    EXPECT_EQ(QFontInfo(commandList()->font()).pixelSize(), fontBefore);
}
