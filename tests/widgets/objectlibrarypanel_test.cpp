// The "3D Objects" panel: filled only when first needed, the category box
// driven from the keyboard, the items drawn as pictures with names.
#include "objectlibrarypanel.h"

#include <QApplication>
#include <QComboBox>
#include <QMimeData>
#include <QPointingDevice>
#include <QScrollBar>
#include <QScroller>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QSet>
#include <QTest>
#include <QToolTip>

#include "material.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TKVLibObject> entry(qint32 id, qint32 category, const QString &caption, QColor picture)
{
    auto e = std::make_unique<TKVLibObject>();
    e->LibID = id;
    e->Category = category;
    e->Caption = caption;
    if (picture.isValid()) {
        e->Icon = QImage(64, 64, QImage::Format_ARGB32);
        e->Icon.fill(picture);
    }
    return e;
}

class LibraryPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        library.push_back(entry(200, CategoryWalls, QStringLiteral("Red wall"), Qt::red));
        library.push_back(entry(201, CategoryWalls, QString(), Qt::blue));
        library.push_back(entry(300, CategoryArches, QStringLiteral("Arch"), QColor()));
        library.push_back(entry(301, CategoryArches, QStringLiteral("Tunnel"), Qt::green));

        // The panel as the simulator holds it: a tab that is not showing at start.
        tabs.addTab(new QWidget, QStringLiteral("Index"));
        panel = new TObjectLibraryPanel;
        panel->setLibrarySource([this]() -> const TKVLibrary & {
            ++built;
            return library;
        });
        tabs.addTab(panel, QStringLiteral("3D Objects"));
        tabs.resize(260, 420);
        tabs.show();
        tabs.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&tabs));
    }
    QWindow *handle() { return tabs.windowHandle(); }
    void clickTab(int index)
    {
        QTabBar *bar = tabs.tabBar();
        QTest::mouseClick(handle(), Qt::LeftButton, {}, bar->mapTo(&tabs, bar->tabRect(index).center()));
    }
    QStringList texts() const
    {
        QStringList out;
        for (int i = 0; i < panel->list()->count(); ++i)
            out << panel->list()->item(i)->text();
        return out;
    }

    TKVLibrary library;
    int built = 0;
    QTabWidget tabs;
    TObjectLibraryPanel *panel = nullptr;
};

} // namespace

TEST_F(LibraryPanelTest, FilledWhenFirstShownOrAskedForAndOnlyOnce)
{
    // Hidden behind the index tab, the library is not touched.
    EXPECT_FALSE(panel->filled());
    EXPECT_EQ(built, 0);
    EXPECT_EQ(panel->list()->count(), 0);

    clickTab(1);
    ASSERT_EQ(tabs.currentWidget(), panel);
    EXPECT_TRUE(panel->filled());
    EXPECT_EQ(built, 1);
    EXPECT_EQ(texts(), QStringList({QStringLiteral("Red wall"), QStringLiteral("Fence")}));
    // An open hand over the list that closes on the entry it holds.
    QWidget *viewport = panel->list()->viewport();
    const QPoint item = viewport->mapTo(&tabs, panel->list()->visualItemRect(panel->list()->item(0)).center());
    EXPECT_EQ(viewport->cursor().shape(), Qt::OpenHandCursor);
    QTest::mousePress(handle(), Qt::LeftButton, {}, item);
    EXPECT_EQ(viewport->cursor().shape(), Qt::ClosedHandCursor);
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, item);
    EXPECT_EQ(viewport->cursor().shape(), Qt::OpenHandCursor);
    EXPECT_EQ(panel->currentLibID(), 200);

    // Shown again, or asked for again after the first frame: no second filling.
    clickTab(0);
    clickTab(1);
    panel->ensureFilled();
    EXPECT_EQ(built, 1);
}

TEST_F(LibraryPanelTest, ChoosingACategoryFromTheKeyboardRefillsTheListAndGoesToIt)
{
    QComboBox *box = panel->categoryBox();
    QStringList captions;
    for (int i = 0; i < box->count(); ++i)
        captions << box->itemText(i);
    EXPECT_EQ(captions, QStringList({QStringLiteral("Walls and fences"), QStringLiteral("Arches"),
                                     QStringLiteral("Busy street"), QStringLiteral("Buildings"),
                                     QStringLiteral("Vehicles"), QStringLiteral("Signs and lights"),
                                     QStringLiteral("Trees")}));
    EXPECT_GE(box->maxVisibleItems(), box->count()); // all seven show when dropped down

    clickTab(1);
    box->setFocus();
    QTest::keyClick(handle(), Qt::Key_Down);
    EXPECT_EQ(panel->currentCategory(), CategoryArches);
    EXPECT_EQ(texts(), QStringList({QStringLiteral("Arch"), QStringLiteral("Tunnel")}));
    EXPECT_TRUE(panel->list()->hasFocus());
    EXPECT_EQ(panel->list()->item(0)->sizeHint().height(), LibraryItemHeight(CategoryArches));

    // The keyboard walks the list; the chosen entry's number is what a drag carries.
    QTest::keyClick(handle(), Qt::Key_Down);
    ASSERT_TRUE(panel->currentLibID());
    const qint32 chosen = *panel->currentLibID();
    const QModelIndex index = panel->list()->currentIndex();
    std::unique_ptr<QMimeData> data(panel->list()->model()->mimeData({index}));
    EXPECT_EQ(LibraryDrag::libID(data.get()), chosen);
    EXPECT_TRUE(data->hasFormat(LibraryDrag::mimeType()));
}

TEST_F(LibraryPanelTest, ItemsShowThePictureAtTheLeftAndTheNameBesideIt)
{
    clickTab(1);
    panel->list()->clearSelection();
    panel->list()->setCurrentItem(nullptr);
    QListWidget *list = panel->list();
    const QImage shot = list->viewport()->grab().toImage();
    const qreal dpr = shot.devicePixelRatio();
    const auto at = [&](int x, int y) { return QColor(shot.pixel(int(x * dpr), int(y * dpr))); };

    // A picture with a name: the picture 5 pixels from the left, centred in height.
    const QRect first = list->visualItemRect(list->item(0));
    EXPECT_EQ(first.height(), 70);
    EXPECT_EQ(at(first.left() + 3, first.center().y()), QColor(Qt::white));
    EXPECT_EQ(at(first.left() + 6, first.center().y()), QColor(Qt::red));
    EXPECT_EQ(at(first.left() + 5 + 63, first.center().y()), QColor(Qt::red));
    EXPECT_EQ(at(first.left() + 6, first.top() + 2), QColor(Qt::white));
    // Its name is drawn in black to the right of the picture.
    bool ink = false;
    for (int x = first.left() + 80; x < first.right() && !ink; ++x)
        for (int y = first.top(); y < first.bottom() && !ink; ++y)
            ink = at(x, y).lightness() < 100;
    EXPECT_TRUE(ink);

    // An entry of the library without a caption of its own (a fence) has its
    // name beside its picture too.
    const QRect second = list->visualItemRect(list->item(1));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Fence"));
    EXPECT_EQ(at(second.left() + 6, second.center().y()), QColor(Qt::blue));
    ink = false;
    for (int x = second.left() + 80; x < second.right() && !ink; ++x)
        for (int y = second.top(); y < second.bottom() && !ink; ++y)
            ink = at(x, y).lightness() < 100;
    EXPECT_TRUE(ink);
}

TEST_F(LibraryPanelTest, EveryItemSaysWhatItIsWhenThePointerRestsOnIt)
{
    clickTab(1);
    QListWidget *list = panel->list();
    // The entry with a caption is named by it; the one shown by its picture
    // alone (library number 201) has a name of its own.
    EXPECT_EQ(list->item(0)->toolTip(), QStringLiteral("Red wall"));
    EXPECT_EQ(list->item(1)->toolTip(), QStringLiteral("Fence"));
    EXPECT_EQ(list->item(1)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("Fence"));
    const QPoint over = list->viewport()->mapTo(&tabs, list->visualItemRect(list->item(1)).center());
    QTest::mouseMove(handle(), over - QPoint(3, 0));
    QTest::mouseMove(handle(), over);
    EXPECT_TRUE(QTest::qWaitFor([]() { return QToolTip::isVisible() && QToolTip::text() == QStringLiteral("Fence"); }, 5000));
    QToolTip::hideText();
}

TEST(LibraryNames, EveryShippedEntryHasANameForItsTooltip)
{
    TKVLibrary library;
    TMaterialLibrary materials;
    BuildLibrary(library, materials, TLibraryFolders::FromProgramFolder(QStringLiteral(KIVO_SOURCE_DIR "/content/")));
    ASSERT_GT(library.size(), 40u);
    QSet<QString> names;
    for (const auto &entry : library) {
        const QString name = LibraryEntryName(*entry);
        EXPECT_FALSE(name.isEmpty()) << entry->LibID;
        names.insert(name + QString::number(entry->Category));
    }
    // No two entries of one list are called the same.
    EXPECT_EQ(names.size(), int(library.size()));
}

TEST_F(LibraryPanelTest, AFailureToBuildTheLibraryIsReportedNotThrown)
{
    TObjectLibraryPanel failing;
    QSignalSpy errors(&failing, &TObjectLibraryPanel::errorOccurred);
    failing.setLibrarySource([]() -> const TKVLibrary & { throw std::runtime_error("no models folder"); });
    failing.ensureFilled();
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(0).toString(), QStringLiteral("no models folder"));
    EXPECT_FALSE(failing.filled());
}

TEST_F(LibraryPanelTest, AFingerFlicksTheListUpAndDownAndATapChoosesAnEntry)
{
    // A list longer than the panel.
    for (int i = 0; i < 12; ++i)
        library.push_back(entry(210 + i, CategoryWalls, QStringLiteral("Wall %1").arg(i), Qt::gray));
    clickTab(1);
    QListWidget *list = panel->list();
    ASSERT_GT(list->verticalScrollBar()->maximum(), 0);
    list->setCurrentItem(nullptr);
    static QPointingDevice *touchScreen = QTest::createTouchDevice();
    QWidget *viewport = list->viewport();
    const QPoint low = viewport->mapTo(&tabs, QPoint(viewport->width() / 2, viewport->height() - 20));

    // Up in a quick stroke: the list scrolls on, and nothing is chosen on the way.
    QTest::touchEvent(handle(), touchScreen).press(0, low);
    for (int i = 1; i <= 6; ++i)
        QTest::touchEvent(handle(), touchScreen).move(0, low - QPoint(0, 30 * i));
    QTest::touchEvent(handle(), touchScreen).release(0, low - QPoint(0, 180));
    EXPECT_TRUE(QTest::qWaitFor([&]() { return list->verticalScrollBar()->value() >= 180; }, 5000));
    EXPECT_EQ(list->currentItem(), nullptr);
    EXPECT_EQ(list->selectedItems().size(), 0);
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() { return QScroller::scroller(viewport)->state() == QScroller::Inactive; }, 5000));

    // A tap chooses what is under it.
    const int scrolled = list->verticalScrollBar()->value();
    const QPoint middle = viewport->mapTo(&tabs, viewport->rect().center());
    QListWidgetItem *under = list->itemAt(viewport->rect().center());
    ASSERT_TRUE(under);
    QTest::touchEvent(handle(), touchScreen).press(0, middle);
    QTest::touchEvent(handle(), touchScreen).release(0, middle);
    EXPECT_EQ(list->currentItem(), under);
    EXPECT_EQ(list->verticalScrollBar()->value(), scrolled);

    // Down again.
    const QPoint high = viewport->mapTo(&tabs, QPoint(viewport->width() / 2, 20));
    QTest::touchEvent(handle(), touchScreen).press(0, high);
    for (int i = 1; i <= 6; ++i)
        QTest::touchEvent(handle(), touchScreen).move(0, high + QPoint(0, 30 * i));
    QTest::touchEvent(handle(), touchScreen).release(0, high + QPoint(0, 180));
    EXPECT_TRUE(QTest::qWaitFor([&]() { return list->verticalScrollBar()->value() < scrolled; }, 5000));
    EXPECT_EQ(list->currentItem(), under);
}
