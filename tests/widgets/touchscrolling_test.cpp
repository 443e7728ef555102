// Lists under a finger: a stroke flicks them, a tap chooses a row.
#include "objectlibrarypanel.h"
#include "touchscrolling.h"

#include <QContextMenuEvent>
#include <QListWidget>
#include <QPointingDevice>
#include <QScrollBar>
#include <QScroller>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <gtest/gtest.h>

// Sends touch strokes, taps and a long press to real windows and checks what the widgets make of
// them. Touch scrolling is switched on once for the whole window, after its children are in place
// and before it is shown. Touch points go to the window's handle, so each position in a viewport
// is first mapped to the window. A flick runs on after the finger lifts, so its results are waited
// for.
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
    // The library list sits under the same window but must be passed over, or two handlers would
    // answer one finger.
    EXPECT_FALSE(library->viewport()->property("kivoTouchFlick").toBool());

    static QPointingDevice *touchScreen = QTest::createTouchDevice();
    QWindow *handle = window.windowHandle();
    QWidget *viewport = list->viewport();
    const QPoint low = viewport->mapTo(&window, QPoint(viewport->width() / 2, viewport->height() - 10));
    QTest::touchEvent(handle, touchScreen).press(0, low);
    // Six moves of 25 pixels make the 150 at which the finger is lifted.
    for (int i = 1; i <= 6; ++i)
        QTest::touchEvent(handle, touchScreen).move(0, low - QPoint(0, 25 * i));
    QTest::touchEvent(handle, touchScreen).release(0, low - QPoint(0, 150));
    // The value counts pixels only because of the per-pixel mode checked above; counted in rows, a
    // list of 40 could never reach 100.
    EXPECT_TRUE(QTest::qWaitFor([&]() { return list->verticalScrollBar()->value() >= 100; }, 5000));
    // The list must be at rest first: a touch during a flick stops the movement instead of
    // choosing a row, and the row under the middle would still be changing.
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() { return QScroller::scroller(viewport)->state() == QScroller::Inactive; }, 5000));
    EXPECT_EQ(list->selectedItems().size(), 0);

    const QPoint middle = viewport->rect().center();
    // itemAt takes viewport coordinates, so the point is mapped to the window only for the touch
    // events.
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
            // The comparison adds 1 for a context menu event and 0 for any other.
            asked += e->type() == QEvent::ContextMenu;
            // False lets the event go on to the viewport, so watching changes nothing.
            return false;
        }
    } watch;
    viewport->installEventFilter(&watch);
    // The row below the chosen one, so that the long press shows as a change of the current row.
    const QRect other = list->visualItemRect(list->item(list->row(under) + 1));
    QTest::touchEvent(handle, touchScreen).press(0, viewport->mapTo(&window, other.center()));
    // The finger is still down here: the row has to change from holding alone.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return list->currentRow() == list->row(under) + 1; }, 5000));
    EXPECT_EQ(watch.asked, 0); // the menu comes as the finger lifts
    QTest::touchEvent(handle, touchScreen).release(0, viewport->mapTo(&window, other.center()));
    EXPECT_EQ(watch.asked, 1);
    viewport->removeEventFilter(&watch);
}

TEST(TouchScrolling, AStrokeScrollsAPageAndATapFollowsALink)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *page = new QTextBrowser(&window);
    // A followed link is still announced by anchorClicked, but the browser does not try to load
    // "go" and the page stays as it is.
    page->setOpenLinks(false);
    QString html = QStringLiteral("<p><a href=\"go\">Go to the first mat</a></p>");
    for (int i = 0; i < 60; ++i)
        html += QStringLiteral("<p>Line %1 of the index</p>").arg(i);
    page->setHtml(html);
    layout->addWidget(page);
    window.resize(300, 300);
    TouchScrolling::enableUnder(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy links(page, &QTextBrowser::anchorClicked);

    static QPointingDevice *touchScreen = QTest::createTouchDevice();
    QWindow *handle = window.windowHandle();
    QWidget *viewport = page->viewport();
    // A tap on the link follows it.
    const QRect link = page->cursorRect(page->document()->find(QStringLiteral("Go to")));
    // The found cursor stands at the end of "Go to", and its rectangle is only as wide as a
    // cursor; 10 pixels further right is inside the rest of the link's text.
    const QPoint onLink = viewport->mapTo(&window, link.center() + QPoint(10, 0));
    QTest::touchEvent(handle, touchScreen).press(0, onLink);
    QTest::touchEvent(handle, touchScreen).release(0, onLink);
    ASSERT_EQ(links.count(), 1);
    EXPECT_EQ(links.at(0).at(0).toUrl(), QUrl(QStringLiteral("go")));

    // A stroke up scrolls the page and marks no text.
    const QPoint low = viewport->mapTo(&window, QPoint(viewport->width() / 2, viewport->height() - 10));
    QTest::touchEvent(handle, touchScreen).press(0, low);
    for (int i = 1; i <= 6; ++i)
        QTest::touchEvent(handle, touchScreen).move(0, low - QPoint(0, 30 * i));
    QTest::touchEvent(handle, touchScreen).release(0, low - QPoint(0, 180));
    EXPECT_TRUE(QTest::qWaitFor([&]() { return page->verticalScrollBar()->value() >= 100; }, 5000));
    // A finger treated as a pressed mouse would have marked text along the stroke.
    EXPECT_FALSE(page->textCursor().hasSelection());
    // Still the one from the tap: the stroke itself followed no link.
    EXPECT_EQ(links.count(), 1);
}
