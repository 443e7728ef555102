// The mat editor by finger: an object carried from the 3D objects list onto
// the board, tapped, dragged, and the board pinched nearer.
#include "boardviewcontroller.h"
#include "editorwindow.h"
#include "glview.h"
#include "kvmat.h"
#include "kvsceneobject.h"
#include "objectlibrarypanel.h"

#include <QPointingDevice>

#include <gtest/gtest.h>

using namespace editortest;

TEST_F(EditorWindowTest, AnAuthorPlacesMovesAndZoomsByFinger)
{
    openWindow();
    makeMatWithWizard(QStringLiteral("Our yard"), 6, 5);
    TKVMat *mat = frm->document().mat(0);
    ASSERT_TRUE(mat);
    waitReady();
    static QPointingDevice *touchScreen = QTest::createTouchDevice();
    QWindow *window = frm->windowHandle();
    TGLView *view = frm->view();
    const auto inWindow = [&](QWidget *w, QPoint p) { return w->mapTo(frm.get(), p); };

    // Sideways from the first wall of the list onto the board.
    TLibraryList *list = frm->libraryPanel().list();
    ASSERT_GT(list->count(), 0);
    const qint32 wall = list->item(0)->data(Qt::UserRole).toInt();
    const QPoint start = inWindow(list->viewport(), list->visualItemRect(list->item(0)).center());
    const QPoint target = inWindow(view, pixelOf(QVector3D(3.6f, 0, -7.1f)));
    QTest::touchEvent(window, touchScreen).press(0, start);
    for (int i = 1; i <= 8; ++i)
        QTest::touchEvent(window, touchScreen).move(0, start + (target - start) * i / 8);
    QTest::touchEvent(window, touchScreen).release(0, target);
    ASSERT_EQ(mat->ObjectCount(), 1);
    EXPECT_EQ(mat->Objects[0]->LibID, wall);
    EXPECT_EQ(mat->Objects[0]->Position, TVector4f(3.5f, 0, -7, 0)); // snapped
    EXPECT_TRUE(frm->viewMenus().rotateObjectAction->isEnabled());

    // A tap on the empty board drops the selection, a tap on the wall takes it again.
    const QPoint sky = inWindow(view, QPoint(10, 10));
    QTest::touchEvent(window, touchScreen).press(0, sky);
    QTest::touchEvent(window, touchScreen).release(0, sky);
    EXPECT_FALSE(frm->viewMenus().rotateObjectAction->isEnabled());
    const QPoint onWall = inWindow(view, pixelOf(QVector3D(3.5f, 1, -7)));
    QTest::touchEvent(window, touchScreen).press(0, onWall);
    QTest::touchEvent(window, touchScreen).release(0, onWall);
    EXPECT_TRUE(frm->viewMenus().rotateObjectAction->isEnabled());

    // Dragged by finger one square to the left.
    const QPoint to = inWindow(view, pixelOf(QVector3D(-3.4f, 1, -7)));
    QTest::touchEvent(window, touchScreen).press(0, onWall);
    for (int i = 1; i <= 6; ++i)
        QTest::touchEvent(window, touchScreen).move(0, onWall + (to - onWall) * i / 6);
    QTest::touchEvent(window, touchScreen).release(0, to);
    EXPECT_EQ(mat->Objects[0]->Position, TVector4f(-3.5f, 0, -7, 0));

    // Two fingers spread to twice their distance: the camera comes twice as near.
    TCameraNode *camera = frm->board().scene().glCamera();
    const float distance = camera->distanceToTarget();
    const QPoint middle = view->rect().center();
    QTest::touchEvent(window, touchScreen).press(0, inWindow(view, middle - QPoint(60, 0)));
    QTest::touchEvent(window, touchScreen).stationary(0).press(1, inWindow(view, middle + QPoint(60, 0)));
    for (int i = 1; i <= 4; ++i)
        QTest::touchEvent(window, touchScreen)
            .move(0, inWindow(view, middle - QPoint(60 + 15 * i, 0)))
            .move(1, inWindow(view, middle + QPoint(60 + 15 * i, 0)));
    QTest::touchEvent(window, touchScreen)
        .release(0, inWindow(view, middle - QPoint(120, 0)))
        .release(1, inWindow(view, middle + QPoint(120, 0)));
    EXPECT_NEAR(camera->distanceToTarget(), distance / 2, distance * 1e-3);
    EXPECT_EQ(mat->ObjectCount(), 1);
}
