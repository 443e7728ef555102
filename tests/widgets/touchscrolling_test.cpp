// Lists under a finger: a stroke flicks them, a tap chooses a row.
#include "objectlibrarypanel.h"
#include "touchscrolling.h"

#include <QContextMenuEvent>
#include <QListWidget>
#include <QPointingDevice>
#include <QScrollBar>
#include <QScroller>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

TEST(TouchScrolling, AStrokeFlicksAListAndATapChoosesARow)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *list = new QListWidget(&window);
    for (int i = 0; i < 40; ++i)
        list->addItem(QStringLiteral("Command %1").arg(i));
    layout->addWidget(list);
    auto *library = new TLibraryList(&window); // handles fingers itself
    layout->addWidget(library);
    window.resize(240, 400);
    TouchScrolling::enableUnder(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(list->verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
    EXPECT_FALSE(library->viewport()->property("kivoTouchFlick").toBool());

    static QPointingDevice *touchScreen = QTest::createTouchDevice();
    QWindow *handle = window.windowHandle();
    QWidget *viewport = list->viewport();
    const QPoint low = viewport->mapTo(&window, QPoint(viewport->width() / 2, viewport->height() - 10));
    QTest::touchEvent(handle, touchScreen).press(0, low);
    for (int i = 1; i <= 6; ++i)
        QTest::touchEvent(handle, touchScreen).move(0, low - QPoint(0, 25 * i));
    QTest::touchEvent(handle, touchScreen).release(0, low - QPoint(0, 150));
    EXPECT_TRUE(QTest::qWaitFor([&]() { return list->verticalScrollBar()->value() >= 100; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() { return QScroller::scroller(viewport)->state() == QScroller::Inactive; }, 5000));
    EXPECT_EQ(list->selectedItems().size(), 0);

    const QPoint middle = viewport->rect().center();
    QListWidgetItem *under = list->itemAt(middle);
    ASSERT_TRUE(under);
    QTest::touchEvent(handle, touchScreen).press(0, viewport->mapTo(&window, middle));
    QTest::touchEvent(handle, touchScreen).release(0, viewport->mapTo(&window, middle));
    EXPECT_TRUE(QTest::qWaitFor([&]() { return list->currentItem() == under; }, 2000));
    EXPECT_EQ(list->selectedItems(), QList<QListWidgetItem *>({under}));

    // Held still on a row: the row is chosen as by a right click, and its menu asked for on lifting.
    struct MenuWatch : QObject
    {
        int asked = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            asked += e->type() == QEvent::ContextMenu;
            return false;
        }
    } watch;
    viewport->installEventFilter(&watch);
    const QRect other = list->visualItemRect(list->item(list->row(under) + 1));
    QTest::touchEvent(handle, touchScreen).press(0, viewport->mapTo(&window, other.center()));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return list->currentRow() == list->row(under) + 1; }, 5000));
    EXPECT_EQ(watch.asked, 0); // the menu comes as the finger lifts
    QTest::touchEvent(handle, touchScreen).release(0, viewport->mapTo(&window, other.center()));
    EXPECT_EQ(watch.asked, 1);
    viewport->removeEventFilter(&watch);
}
