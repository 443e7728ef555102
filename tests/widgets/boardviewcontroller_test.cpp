// The board view driven as a user drives it: the mouse pressed, moved and
// released through the window on a shown 3D view, keys typed into the window,
// and a drag from the object list dropped onto the view.
#include "boardviewcontroller.h"
#include "glview.h"
#include "kivoscene.h"
#include "kvmat.h"
#include "kvsceneobject.h"
#include "objectlibrarypanel.h"
#include "rightclicktoolbutton.h"
#include "common/uievents.h"
#include "scene/scenetestutil.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QPointingDevice>
#include <QAction>
#include <QDockWidget>
#include <QMainWindow>
#include <QToolBar>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr qint32 WallID = 200;
constexpr qint32 BlockID = 201;

class BoardViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server for OpenGL";
        giveSmallRobot(scene);
        auto wall = std::make_unique<TKVLibObject>();
        wall->LibID = WallID;
        wall->Category = CategoryWalls;
        wall->Caption = QStringLiteral("Wall");
        wall->Master = std::make_unique<TGLWall>(6.5f, 2.0f, 0.5f);
        scene.library().push_back(std::move(wall));
        auto block = std::make_unique<TKVLibObject>();
        block->LibID = BlockID;
        block->Category = CategoryBuildings;
        block->Caption = QStringLiteral("Block");
        block->Master = std::make_unique<TGLWall>(2.0f, 2.0f, 2.0f);
        scene.library().push_back(std::move(block));

        mat.Cols = 5;
        mat.Rows = 4;
        mat.HomePos = TVector4f(0, 0, 10.5f, 0);
        // Looking down at the board from the front, as stored (never fitted).
        mat.PerspCamera = TVector4f(0, 70, 60, 1);
        scene.ShowMat(mat, QImage(), TViewRect{0, 0, 480, 360});

        // A window as both programs lay it out: the toolbar's object buttons,
        // the object list in a dock, the view in the middle.
        window.setWindowTitle(QStringLiteral("board"));
        view = new TGLView(&window, 0);
        view->setMinimumSize(480, 360);
        window.setCentralWidget(view);
        auto *dock = new QDockWidget(QStringLiteral("3D Objects"), &window);
        panel = new TObjectLibraryPanel(dock);
        panel->setLibrarySource([this]() -> const TKVLibrary & { return scene.library(); });
        dock->setWidget(panel);
        window.addDockWidget(Qt::LeftDockWidgetArea, dock);
        board = new TBoardViewController(view, scene, &window);
        board->setMat(&mat);
        board->setTunnelRange(TTunnelRange::FromTunnelsUp);

        // Wired as a window wires them.
        QObject::connect(panel, &TObjectLibraryPanel::dragStarted, board, &TBoardViewController::cancelMouseDrag);
        auto *toolbar = window.addToolBar(QStringLiteral("Objects"));
        const auto objectButton = [&](const QString &text, auto command) {
            auto *action = new QAction(text, &window);
            action->setEnabled(false);
            QObject::connect(board, &TBoardViewController::selectionChanged, action, &QAction::setEnabled);
            auto *button = new TRightClickToolButton(toolbar);
            button->setDefaultAction(action);
            toolbar->addWidget(button);
            // The controller itself is captured, not the fixture through the
            // enclosing lambda: that capture read a dead stack slot.
            TBoardViewController *controller = board;
            QObject::connect(action, &QAction::triggered, board,
                             [controller, command]() { (controller->*command)(true); });
            QObject::connect(button, &TRightClickToolButton::rightClicked, board,
                             [controller, command]() { (controller->*command)(false); });
            return button;
        };
        rotateButton = objectButton(QStringLiteral("Rotate"), &TBoardViewController::rotateSelected);
        flipButton = objectButton(QStringLiteral("Flip"), &TBoardViewController::flipSelected);
        // A window-wide action on the same key as the view's own delete.
        deleteCommand = new QAction(QStringLiteral("Delete command"), &window);
        deleteCommand->setShortcut(Qt::Key_Delete);
        window.addAction(deleteCommand);
        window.resize(900, 480);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Mouse input waits for the first frame.
        ASSERT_TRUE(QTest::qWaitFor([this]() { return board->ready(); }, 5000));
    }

    // The view's pixel where a board point (base node coordinates) is drawn.
    QPoint pixelOf(const QVector3D &boardPoint) const
    {
        TCameraNode *camera = view->camera();
        const QVector3D world = boardPoint + scene.sceneBase()->absolutePosition();
        const QMatrix4x4 mvp = camera->projectionMatrix(view->size()) * camera->viewMatrix();
        const QVector3D ndc = mvp.map(world);
        return QPointF((ndc.x() + 1) / 2 * view->width(), (1 - ndc.y()) / 2 * view->height()).toPoint();
    }
    QWindow *handle() { return window.windowHandle(); }
    QPoint inWindow(const QPoint &viewPoint) const { return view->mapTo(&window, viewPoint); }
    void press(Qt::MouseButton button, const QPoint &p)
    {
        QTest::mousePress(handle(), button, {}, inWindow(p));
    }
    void move(const QPoint &p) { QTest::mouseMove(handle(), inWindow(p)); }
    void release(Qt::MouseButton button, const QPoint &p)
    {
        QTest::mouseRelease(handle(), button, {}, inWindow(p));
    }
    // The touch screen the window system reports fingers from.
    static QPointingDevice *touchScreen()
    {
        static QPointingDevice *device = QTest::createTouchDevice();
        return device;
    }
    // One finger down, moved in small steps and lifted, at view pixels.
    void fingerDrag(const QPoint &from, const QPoint &to)
    {
        QTest::touchEvent(handle(), touchScreen()).press(0, inWindow(from));
        for (int i = 1; i <= 4; ++i)
            QTest::touchEvent(handle(), touchScreen()).move(0, inWindow(from + (to - from) * i / 4));
        QTest::touchEvent(handle(), touchScreen()).release(0, inWindow(to));
    }
    // Two fingers from (a0, b0) to (a1, b1) in small steps, then lifted.
    void twoFingers(const QPoint &a0, const QPoint &b0, const QPoint &a1, const QPoint &b1)
    {
        QTest::touchEvent(handle(), touchScreen()).press(0, inWindow(a0));
        QTest::touchEvent(handle(), touchScreen()).stationary(0).press(1, inWindow(b0));
        for (int i = 1; i <= 4; ++i)
            QTest::touchEvent(handle(), touchScreen())
                .move(0, inWindow(a0 + (a1 - a0) * i / 4))
                .move(1, inWindow(b0 + (b1 - b0) * i / 4));
        QTest::touchEvent(handle(), touchScreen()).release(0, inWindow(a1)).release(1, inWindow(b1));
    }
    // A drag in small steps, as a hand moves.
    void drag(Qt::MouseButton button, const QPoint &from, const QPoint &to)
    {
        press(button, from);
        for (int i = 1; i <= 4; ++i)
            move(from + (to - from) * i / 4);
        release(button, to);
    }

    TKivoScene scene{TBoardStyle::Editor};
    TKVMat mat;
    QMainWindow window;
    TObjectLibraryPanel *panel = nullptr;
    TRightClickToolButton *rotateButton = nullptr;
    TRightClickToolButton *flipButton = nullptr;
    QAction *deleteCommand = nullptr;
    TGLView *view = nullptr;
    TBoardViewController *board = nullptr;
};

} // namespace

TEST_F(BoardViewTest, LeftDragOrbitsRightDragPansAndTheHeldViewFollows)
{
    QSignalSpy moved(board, &TBoardViewController::cameraMoved);
    const QVector3D cameraBefore = scene.glCamera()->position();
    const QPoint corner(20, 20); // sky: no placed object there
    drag(Qt::LeftButton, corner, corner + QPoint(40, 0));
    EXPECT_GT(moved.count(), 0);
    EXPECT_NE(scene.glCamera()->position(), cameraBefore);
    // Turning about the target keeps the distance.
    EXPECT_NEAR(scene.glCamera()->position().length(), cameraBefore.length(), 1e-3);
    EXPECT_EQ(board->camera().heldView().camera, scene.glCamera()->position());
    EXPECT_EQ(board->camera().mouseMode(), TMouseMode::Idle);

    const QVector3D baseBefore = scene.sceneBase()->position();
    drag(Qt::RightButton, corner, corner + QPoint(30, 20));
    EXPECT_NE(scene.sceneBase()->position(), baseBefore);
    EXPECT_EQ(board->camera().heldView().base, scene.sceneBase()->position());
}

TEST_F(BoardViewTest, FingersPinchToZoomPanTogetherAndOrbitAlone)
{
    QSignalSpy moved(board, &TBoardViewController::cameraMoved);
    const float distance = scene.glCamera()->distanceToTarget();
    const QVector3D base = scene.sceneBase()->position();
    // Spread from 100 to 150 px apart: two thirds of the distance.
    twoFingers(QPoint(190, 60), QPoint(290, 60), QPoint(165, 60), QPoint(315, 60));
    EXPECT_NEAR(scene.glCamera()->distanceToTarget(), distance * 2 / 3, distance * 1e-3);
    EXPECT_GT(moved.count(), 0);
    EXPECT_EQ(board->camera().heldView().camera, scene.glCamera()->position());
    EXPECT_EQ(scene.sceneBase()->position(), base);

    // Moved together, 50 px to the right: the board pans, nearer or farther it does not go.
    const QVector3D camera = scene.glCamera()->position();
    twoFingers(QPoint(150, 60), QPoint(250, 60), QPoint(200, 60), QPoint(300, 60));
    EXPECT_GT(scene.sceneBase()->position().x() - base.x(), 1.0f);
    EXPECT_NEAR((scene.glCamera()->position() - camera).length(), 0.0f, 1e-3f);
    EXPECT_EQ(board->camera().heldView().base, scene.sceneBase()->position());

    // One finger on the sky orbits as the left button does.
    fingerDrag(QPoint(20, 20), QPoint(80, 20));
    EXPECT_NE(scene.glCamera()->position(), camera);
    EXPECT_NEAR(scene.glCamera()->distanceToTarget(), distance * 2 / 3, distance * 1e-3);
    EXPECT_EQ(board->camera().mouseMode(), TMouseMode::Idle);
}

TEST_F(BoardViewTest, AFingerTapSelectsADragMovesAndALongPressAsksForTheMenu)
{
    ASSERT_TRUE(board->dropLibraryObject(BlockID, pixelOf(QVector3D(14, 0, -3.5f))));
    board->clearSelection();
    ASSERT_FALSE(board->hasSelection());
    const QPoint onBlock = pixelOf(QVector3D(14, 1, -3.5f));
    QTest::touchEvent(handle(), touchScreen()).press(0, inWindow(onBlock));
    QTest::touchEvent(handle(), touchScreen()).release(0, inWindow(onBlock));
    EXPECT_TRUE(board->hasSelection());
    EXPECT_TRUE(view->hasFocus()); // so "." and Delete reach it afterwards

    QSignalSpy modified(board, &TBoardViewController::modified);
    fingerDrag(onBlock, pixelOf(QVector3D(7.3f, 1, -3.6f)));
    TSceneNode *block = board->selectedObject();
    ASSERT_TRUE(block);
    EXPECT_EQ(block->position(), QVector3D(7, 0, -3.5f)); // snapped as with the mouse
    EXPECT_EQ(mat.GetObject(0)->Position, TVector4f(7, 0, -3.5f, 0));
    EXPECT_EQ(modified.count(), 1);

    // Held still: when the finger lifts, the view is asked for its context
    // menu where the finger was held; the object stays where it is.
    struct MenuWatch : QObject
    {
        std::optional<QPoint> at;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::ContextMenu)
                at = static_cast<QContextMenuEvent *>(e)->pos();
            return false;
        }
    } watch;
    view->installEventFilter(&watch);
    const QPoint nowOn = pixelOf(QVector3D(7, 1, -3.5f));
    QSignalSpy held(board, &TBoardViewController::longPressed);
    QTest::touchEvent(handle(), touchScreen()).press(0, inWindow(nowOn));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return held.count() == 1; }, 5000));
    EXPECT_EQ(held.at(0).at(0).toPoint(), nowOn);
    QTest::touchEvent(handle(), touchScreen()).move(0, inWindow(nowOn + QPoint(60, 0)));
    EXPECT_FALSE(watch.at); // shown under the finger, the lifting finger would close it
    QTest::touchEvent(handle(), touchScreen()).release(0, inWindow(nowOn + QPoint(60, 0)));
    ASSERT_TRUE(watch.at);
    EXPECT_EQ(*watch.at, nowOn);
    EXPECT_EQ(block->position(), QVector3D(7, 0, -3.5f));
    view->removeEventFilter(&watch);
}

TEST_F(BoardViewTest, DraggingAnObjectMovesItAndARobotHitPutsItBack)
{
    ASSERT_TRUE(board->dropLibraryObject(BlockID, pixelOf(QVector3D(14, 0, -3.5f))));
    TSceneNode *block = board->selectedObject();
    ASSERT_TRUE(block);
    EXPECT_EQ(block->position(), QVector3D(14, 0, -3.5f));
    board->clearSelection();
    QSignalSpy selection(board, &TBoardViewController::selectionChanged);

    // Hovering over it shows the hand; away from it the arrow.
    move(pixelOf(QVector3D(14, 1, -3.5f)));
    EXPECT_EQ(view->cursor().shape(), Qt::PointingHandCursor);
    move(QPoint(5, 5));
    EXPECT_EQ(view->cursor().shape(), Qt::ArrowCursor);

    // Picked up by its middle and put down two squares to the left: snapped, recorded.
    drag(Qt::LeftButton, pixelOf(QVector3D(14, 1, -3.5f)), pixelOf(QVector3D(0.4f, 1, -3.3f)));
    ASSERT_EQ(selection.count(), 1);
    EXPECT_TRUE(selection.at(0).at(0).toBool());
    EXPECT_EQ(board->selectedObject(), block);
    EXPECT_NEAR(block->position().x(), 0.0f, 1e-4);
    EXPECT_NEAR(block->position().z(), -3.5f, 1e-4);
    EXPECT_EQ(mat.GetObject(0)->Position.X, block->position().x());
    EXPECT_FALSE(scene.placer().dragging());

    // Dropped onto the robot it goes back to where it was picked up.
    const QVector3D pickedUp = block->position();
    drag(Qt::LeftButton, pixelOf(pickedUp + QVector3D(0, 1, 0)), pixelOf(QVector3D(0, 1, 10.5f)));
    EXPECT_EQ(block->position(), pickedUp);
    EXPECT_EQ(mat.GetObject(0)->Position, TVector4f(pickedUp.x(), 0, pickedUp.z(), 0));
}

TEST_F(BoardViewTest, DeleteAndFullStopDeleteOnlyWhileTheViewHasTheKeyboard)
{
    QSignalSpy modified(board, &TBoardViewController::modified);
    ASSERT_TRUE(board->dropLibraryObject(BlockID, pixelOf(QVector3D(-14, 0, -3.5f))));
    ASSERT_TRUE(board->dropLibraryObject(BlockID, pixelOf(QVector3D(14, 0, -3.5f))));
    ASSERT_EQ(mat.CurrentObjectCount(), 2);

    QSignalSpy windowDelete(deleteCommand, &QAction::triggered);
    // Typed into the object list, '.' leaves the objects alone and Delete is the window's.
    panel->list()->setFocus();
    QTest::keyClick(handle(), Qt::Key_Period);
    QTest::keyClick(handle(), Qt::Key_Delete);
    EXPECT_EQ(mat.CurrentObjectCount(), 2);
    EXPECT_EQ(windowDelete.count(), 1);

    // A click on an object gives the view the keyboard and selects it.
    const QPoint left = pixelOf(QVector3D(-14, 1, -3.5f));
    press(Qt::LeftButton, left);
    release(Qt::LeftButton, left);
    EXPECT_TRUE(view->hasFocus());
    EXPECT_EQ(board->selectedObject()->position().x(), -14.0f);
    QTest::keyClick(handle(), Qt::Key_Delete);
    EXPECT_EQ(mat.CurrentObjectCount(), 1);
    EXPECT_EQ(mat.GetObject(0)->Position.X, 14.0f);
    EXPECT_FALSE(board->hasSelection());
    EXPECT_FALSE(scene.pickbox()->visible());

    const QPoint right = pixelOf(QVector3D(14, 1, -3.5f));
    press(Qt::LeftButton, right);
    release(Qt::LeftButton, right);
    QTest::keyClick(handle(), Qt::Key_Period);
    EXPECT_EQ(mat.CurrentObjectCount(), 0);
    EXPECT_EQ(scene.extraDC()->childCount(), 0);
    // Two drops and two deletes; a click that moves nothing changes nothing.
    EXPECT_EQ(modified.count(), 2 + 2);
    // While the view had the keyboard the window's action never saw the key.
    EXPECT_EQ(windowDelete.count(), 1);
}

TEST_F(BoardViewTest, RotateAndFlipButtonsTurnOneWayForEachMouseButton)
{
    const auto click = [this](QWidget *button, Qt::MouseButton which) {
        QTest::mouseClick(handle(), which, {}, button->mapTo(&window, button->rect().center()));
    };
    // Nothing selected: the buttons are off.
    EXPECT_FALSE(rotateButton->isEnabled());
    ASSERT_TRUE(board->dropLibraryObject(WallID, pixelOf(QVector3D(14, 0, -10.5f))));
    ASSERT_TRUE(rotateButton->isEnabled());
    ASSERT_TRUE(flipButton->isEnabled());
    TSceneNode *wall = board->selectedObject();
    TKVSceneObject *record = mat.GetObject(0);

    // Left turns by +45 degrees, right by -45: two lefts face +x, then two rights face +z again.
    click(rotateButton, Qt::LeftButton);
    click(rotateButton, Qt::LeftButton);
    EXPECT_NEAR(wall->direction().x(), 1.0f, 1e-5);
    EXPECT_NEAR(record->Direction.X, 1.0f, 1e-5);
    click(rotateButton, Qt::RightButton);
    EXPECT_NEAR(wall->direction().x(), std::sqrt(0.5f), 1e-5);
    EXPECT_NEAR(wall->direction().z(), std::sqrt(0.5f), 1e-5);
    click(rotateButton, Qt::RightButton);
    EXPECT_NEAR(wall->direction().z(), 1.0f, 1e-5);
    EXPECT_NEAR(record->Direction.Z, 1.0f, 1e-5);
    EXPECT_EQ(scene.pickbox()->direction(), wall->direction());

    // Left tips it backwards (front up), right forwards (front down); either stands it up again.
    click(flipButton, Qt::LeftButton);
    EXPECT_EQ(wall->direction(), QVector3D(0, 1, 0));
    EXPECT_FLOAT_EQ(wall->position().y(), 0.25f); // half the wall's depth
    click(flipButton, Qt::RightButton);
    EXPECT_EQ(wall->up(), QVector3D(0, 1, 0));
    EXPECT_FLOAT_EQ(record->Position.Y, 0.0f);
    click(flipButton, Qt::RightButton);
    EXPECT_EQ(wall->direction(), QVector3D(0, -1, 0));
    EXPECT_EQ(record->Direction, TVector4f(0, -1, 0, 0));

    // A right press let go outside the button does nothing.
    const TVector4f before = record->Up;
    const QPoint onRotate = rotateButton->mapTo(&window, rotateButton->rect().center());
    QTest::mousePress(handle(), Qt::RightButton, {}, onRotate);
    QTest::mouseRelease(handle(), Qt::RightButton, {}, view->mapTo(&window, QPoint(5, 5)));
    EXPECT_EQ(record->Up, before);

    // Buttons that act when pressed (the editor's): once per press, whatever the release.
    click(flipButton, Qt::LeftButton); // stand it up again
    ASSERT_EQ(wall->up(), QVector3D(0, 1, 0));
    rotateButton->setActOnPress(true);
    QTest::mousePress(handle(), Qt::LeftButton, {}, onRotate);
    EXPECT_NEAR(wall->direction().x(), std::sqrt(0.5f), 1e-5);
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, onRotate);
    EXPECT_NEAR(wall->direction().x(), std::sqrt(0.5f), 1e-5);
    QTest::mousePress(handle(), Qt::RightButton, {}, onRotate);
    EXPECT_NEAR(wall->direction().z(), 1.0f, 1e-5);
    QTest::mouseRelease(handle(), Qt::RightButton, {}, view->mapTo(&window, QPoint(5, 5)));
    EXPECT_NEAR(wall->direction().z(), 1.0f, 1e-5);
}

TEST_F(BoardViewTest, ADragFromTheLibraryListOntoTheViewPlacesTheEntry)
{
    // The list fills when it is first shown.
    ASSERT_TRUE(panel->filled());
    QListWidget *list = panel->list();
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Wall"));

    // Pressed on the wall and moved onto the view: Qt's drag runs its own
    // loop, so the hand's further moves and the release are queued into it
    // once the drag has begun.
    const QPoint start = list->viewport()->mapTo(&window, list->visualItemRect(list->item(0)).center());
    const QPoint target = view->mapTo(&window, pixelOf(QVector3D(7.2f, 0, -10.4f)));
    QSignalSpy started(panel, &TObjectLibraryPanel::dragStarted);
    QSignalSpy selection(board, &TBoardViewController::selectionChanged);
    QObject::connect(panel, &TObjectLibraryPanel::dragStarted, board, [&]() {
        QTimer::singleShot(0, board, [&]() {
            for (int i = 1; i <= 5; ++i)
                QTest::mouseMove(handle(), start + (target - start) * i / 5);
            QTest::mouseRelease(handle(), Qt::LeftButton, {}, target);
        });
    });
    QTest::mousePress(handle(), Qt::LeftButton, {}, start);
    QTest::mouseMove(handle(), start + QPoint(QApplication::startDragDistance() + 2, 0));
    QTest::mouseMove(handle(), start + QPoint(3 * QApplication::startDragDistance(), 0));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return mat.CurrentObjectCount() == 1; }, 5000));
    ASSERT_EQ(started.count(), 1);
    EXPECT_EQ(started.at(0).at(0).toInt(), WallID);
    EXPECT_EQ(mat.GetObject(0)->LibID, WallID);
    EXPECT_EQ(mat.GetObject(0)->Position, TVector4f(7, 0, -10.5f, 0)); // snapped
    EXPECT_TRUE(board->hasSelection());
    EXPECT_EQ(selection.count(), 1);
    EXPECT_TRUE(view->hasFocus());
}

TEST_F(BoardViewTest, AFingerCarriesAnEntryFromTheListOntoTheView)
{
    ASSERT_TRUE(panel->filled());
    QListWidget *list = panel->list();
    const QPoint start = list->viewport()->mapTo(&window, list->visualItemRect(list->item(0)).center());
    const QPoint target = view->mapTo(&window, pixelOf(QVector3D(7.2f, 0, -10.4f)));
    QSignalSpy started(panel, &TObjectLibraryPanel::dragStarted);
    QSignalSpy selection(board, &TBoardViewController::selectionChanged);

    // Sideways from the entry, across the dock's edge, onto the board.
    QTest::touchEvent(handle(), touchScreen()).press(0, start);
    for (int i = 1; i <= 8; ++i) {
        QTest::touchEvent(handle(), touchScreen()).move(0, start + (target - start) * i / 8);
        if (i == 1) {
            // The entry's picture rides along with the finger.
            ASSERT_EQ(started.count(), 1);
            ASSERT_TRUE(panel->list()->touchDragPicture());
            EXPECT_TRUE(panel->list()->touchDragPicture()->isVisible());
        }
    }
    EXPECT_EQ(mat.CurrentObjectCount(), 0); // nothing lands before the finger lets go
    QTest::touchEvent(handle(), touchScreen()).release(0, target);
    ASSERT_EQ(mat.CurrentObjectCount(), 1);
    EXPECT_EQ(started.at(0).at(0).toInt(), WallID);
    EXPECT_EQ(mat.GetObject(0)->LibID, WallID);
    EXPECT_EQ(mat.GetObject(0)->Position, TVector4f(7, 0, -10.5f, 0)); // snapped
    EXPECT_TRUE(board->hasSelection());
    EXPECT_EQ(selection.count(), 1);
    EXPECT_TRUE(view->hasFocus());
    EXPECT_EQ(panel->list()->touchDragPicture(), nullptr);

    // Let go over the list itself, nothing is placed.
    QTest::touchEvent(handle(), touchScreen()).press(0, start);
    for (int i = 1; i <= 4; ++i)
        QTest::touchEvent(handle(), touchScreen()).move(0, start + QPoint(6 * i, 0));
    QTest::touchEvent(handle(), touchScreen()).release(0, start + QPoint(24, 0));
    EXPECT_EQ(started.count(), 2);
    EXPECT_EQ(mat.CurrentObjectCount(), 1);
}

TEST_F(BoardViewTest, TheViewTakesOnlyLibraryDragsAndOnlyOntoAMat)
{
    // The list's own drag data names the entry.
    const QModelIndex index = panel->list()->model()->index(0, 0);
    std::unique_ptr<QMimeData> data(panel->list()->model()->mimeData({index}));
    ASSERT_TRUE(data);
    EXPECT_EQ(LibraryDrag::libID(data.get()), WallID);

    const QPoint at = pixelOf(QVector3D(0, 0, -10.5f));
    const auto accepts = [&](const QMimeData *offered) {
        QDragEnterEvent enter(at, Qt::CopyAction, offered, Qt::LeftButton, {});
        QApplication::sendEvent(view, &enter);
        return enter.isAccepted();
    };
    EXPECT_TRUE(accepts(data.get()));
    QMimeData text;
    text.setText(QStringLiteral("200"));
    EXPECT_FALSE(accepts(&text));
    std::unique_ptr<QMimeData> unknown(LibraryDrag::makeMimeData(9999));
    QDropEvent dropUnknown(QPointF(at), Qt::CopyAction, unknown.get(), Qt::LeftButton, {});
    QApplication::sendEvent(view, &dropUnknown);
    EXPECT_FALSE(dropUnknown.isAccepted());
    EXPECT_EQ(mat.CurrentObjectCount(), 0);

    board->setMat(nullptr);
    EXPECT_FALSE(accepts(data.get()));
    QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(view, &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_EQ(scene.extraDC()->childCount(), 0);
}

TEST_F(BoardViewTest, TheWheelZoomsAndANotReadyViewIgnoresTheMouseUntilItHasDrawn)
{
    // One notch away from the user: 1.05 times as far from the target.
    const float distance = scene.glCamera()->distanceToTarget();
    const QPoint at = inWindow(QPoint(20, 20));
    QWheelEvent notch(at, handle()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(handle(), &notch);
    EXPECT_NEAR(scene.glCamera()->distanceToTarget(), distance * 1.05f, 1e-3);

    // A new mat: the first press before the next frame is ignored, and so is its drag.
    board->setNotReady();
    EXPECT_FALSE(board->ready());
    const QVector3D camera = scene.glCamera()->position();
    drag(Qt::LeftButton, QPoint(20, 20), QPoint(80, 20));
    EXPECT_EQ(scene.glCamera()->position(), camera);
    ASSERT_TRUE(QTest::qWaitFor([this]() { return board->ready(); }, 5000));
    drag(Qt::LeftButton, QPoint(20, 20), QPoint(80, 20));
    EXPECT_NE(scene.glCamera()->position(), camera);
}

TEST_F(BoardViewTest, ProjectorButtonsChooseWhatALeftDragDoes)
{
    board->setProjectorButtons(true);
    board->setProjectorDragKind(TDragKind::Pan);
    const QVector3D camera = scene.glCamera()->position();
    const QVector3D base = scene.sceneBase()->position();
    drag(Qt::RightButton, QPoint(20, 20), QPoint(80, 40)); // the right button does nothing
    EXPECT_EQ(scene.sceneBase()->position(), base);
    drag(Qt::LeftButton, QPoint(20, 20), QPoint(80, 40));
    EXPECT_NE(scene.sceneBase()->position(), base);
    EXPECT_EQ(scene.glCamera()->position(), camera);
    board->setProjectorDragKind(TDragKind::Rotate);
    drag(Qt::LeftButton, QPoint(20, 20), QPoint(80, 40));
    EXPECT_NE(scene.glCamera()->position(), camera);
}

TEST_F(BoardViewTest, InTheRobotsEyeViewAPressPicksNothingUp)
{
    ASSERT_TRUE(board->dropLibraryObject(BlockID, pixelOf(QVector3D(14, 0, -3.5f))));
    const QPoint onBlock = pixelOf(QVector3D(14, 1, -3.5f));
    // The view the mat was laid out with is the one the 3D view comes back to.
    scene.glCamera()->setPosition(0, 50, 80);
    board->holdShownView();
    board->chooseView(TViewKind::RobotEye);
    EXPECT_EQ(view->camera(), scene.kivoCamera());
    EXPECT_FALSE(board->hasSelection()); // a view change drops the selection
    press(Qt::LeftButton, onBlock);
    EXPECT_EQ(board->camera().mouseMode(), TMouseMode::Idle);
    release(Qt::LeftButton, onBlock);
    EXPECT_FALSE(board->hasSelection());
    board->chooseView(TViewKind::Perspective);
    EXPECT_EQ(view->camera(), scene.glCamera());
    EXPECT_EQ(scene.glCamera()->position(), QVector3D(0, 50, 80));
}

// A window of its own: the first resizes are what is tested.
TEST(BoardViewFit, TheFitFollowsTheSizeUntilTheViewIsMovedAndErrorsAreReported)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server for OpenGL";
    TKivoScene scene;
    TGLView view(nullptr, 0);
    TBoardViewController board(&view, scene);
    QSignalSpy errors(&board, &TBoardViewController::errorOccurred);
    std::vector<QSize> asked;
    board.setFirstResizeFit([&](const QSize &size) -> std::optional<QVector3D> {
        asked.push_back(size);
        if (asked.size() == 1)
            return std::nullopt; // no mat yet: ask again next time
        if (asked.size() == 2)
            throw std::runtime_error("the mat's view could not be fitted");
        return QVector3D(0, 33, size.width() / 10.0f);
    });
    view.resize(300, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto resizeTo = [&](int width) {
        view.resize(width, 200);
        return QTest::qWaitFor([&]() { return view.width() == width; }, 5000);
    };
    ASSERT_TRUE(resizeTo(320));
    ASSERT_TRUE(resizeTo(340));
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked.back(), QSize(340, 200));
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(0).toString(), QStringLiteral("the mat's view could not be fitted"));
    EXPECT_EQ(scene.glCamera()->position(), QVector3D(0, 33, 34));
    EXPECT_EQ(board.camera().heldView().camera, QVector3D(0, 33, 34));

    // Maximised just after it was shown: fitted again to the new size.
    ASSERT_TRUE(resizeTo(600));
    EXPECT_EQ(asked.back(), QSize(600, 200));
    EXPECT_EQ(scene.glCamera()->position(), QVector3D(0, 33, 60));

    // Once the child turned the view, a new size keeps the child's view.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return board.camera().ready(); }, 5000));
    ui::press(&view, QPoint(300, 100));
    for (int x = 310; x <= 360; x += 10)
        ui::moveTo(&view, QPoint(x, 100));
    ui::release(&view, QPoint(360, 100));
    const QVector3D turned = scene.glCamera()->position();
    ASSERT_NE(turned, QVector3D(0, 33, 60));
    const size_t before = asked.size();
    ASSERT_TRUE(resizeTo(640));
    EXPECT_EQ(asked.size(), before);
    EXPECT_EQ(scene.glCamera()->position(), turned);
}
