// What the main window says back to the child, driven as a user drives it:
// "Try again" after a run that misses, the keypad's run keys, the way back to
// the mat's own view, and what happens when there is nothing to play sounds on.
#include "activity.h"
#include "activitypanel.h"
#include "boardviewcontroller.h"
#include "glview.h"
#include "kivoboard.h"
#include "kivofrm.h"
#include "kivoscene.h"
#include "kvmat.h"
#include "programpanel.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointingDevice>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include "common/uievents.h"
#include "kivofrmfixture.h"
#include "windowinput.h"

#include <gtest/gtest.h>

namespace {

class KivoFeedbackTest : public KivoFrmFixture
{
protected:
    void adjustOptions(TKivoStartOptions &options) override
    {
        options.SoundOutputAvailable = [this]() { return soundOutput; };
    }
    // Clicks the entry `text` of a menu that is open on screen.
    void clickInMenu(QMenu *menu, const QString &text)
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        for (QAction *a : menu->actions())
            if (QString(a->text()).remove(QLatin1Char('&')) == text) {
                ui::click(menu, menu->actionGeometry(a).center());
                return;
            }
        ADD_FAILURE() << "no entry " << text.toStdString();
    }
    // Opens Options from the menu bar, as the user clicks it.
    QMenu *openOptionsMenu()
    {
        auto *bar = frm->findChild<QMenuBar *>();
        for (QAction *a : bar->actions())
            if (a->text() == QStringLiteral("&Options")) {
                // A menu opened on an inactive window closes as soon as
                // the window system moves the focus.
                frm->raise();
                frm->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(frm.get()));
                ui::click(bar, bar->actionGeometry(a).center());
                EXPECT_TRUE(QTest::qWaitFor([&]() { return a->menu()->isVisible(); }, 5000));
                return a->menu();
            }
        ADD_FAILURE() << "no Options menu";
        return nullptr;
    }
    void chooseOption(const QString &text)
    {
        ASSERT_TRUE(makeActive(frm.get()));
        QMenu *options = openOptionsMenu();
        ASSERT_TRUE(options);
        clickInMenu(options, text);
    }
    // Where the main camera and the board's base stand now.
    TCameraPlacement shown()
    {
        TKivoScene &scene = frm->scene();
        return {scene.glCamera()->position(), scene.sceneBase()->position()};
    }
    bool soundOutput = true;
};

bool near(const QVector3D &a, const QVector3D &b)
{
    return (a - b).length() < 1e-3f;
}

} // namespace

TEST_F(KivoFeedbackTest, AMissedActivityAnswersTryAgainUnlessTurnedOff)
{
    TKVMat *mat = frm->session().currentMat();
    ui::click(buttonFor("actNextActivity"));
    ui::click(buttonFor("actNextActivity"));
    ASSERT_EQ(mat->ActivityIndex, 1);
    ASSERT_TRUE(mat->CurrentActivity()->Instructions.contains(QStringLiteral("gold cup")));
    // The gold cup is two squares up after a left turn: one square is not there.
    keypad(Qt::Key_4);
    keypad(Qt::Key_8);
    ui::click(buttonFor("actRun"));
    runToEnd();
    EXPECT_FALSE(mat->CurrentActivity()->Done);
    EXPECT_TRUE(frm->tryAgainLabel()->isVisible());
    EXPECT_FALSE(frm->rewardLabel()->isVisible());
    screenshot("feedback-try-again");
    // It goes by itself.
    EXPECT_TRUE(QTest::qWaitFor([&]() { return !frm->tryAgainLabel()->isVisible(); }, 5000));

    // A new go takes an answer still showing away.
    ui::click(buttonFor("actReturnToStart"));
    ui::click(buttonFor("actRun"));
    runToEnd();
    ASSERT_TRUE(frm->tryAgainLabel()->isVisible());
    ui::click(buttonFor("actReturnToStart"));
    ui::click(buttonFor("actRun"));
    EXPECT_FALSE(frm->tryAgainLabel()->isVisible());
    runToEnd();

    // The right program is no miss: the reward comes, not "Try again".
    keypad(Qt::Key_8);
    ui::click(buttonFor("actReturnToStart"));
    ui::click(buttonFor("actRun"));
    runToEnd();
    ASSERT_TRUE(mat->CurrentActivity()->Done);
    EXPECT_TRUE(frm->rewardLabel()->isVisible());
    EXPECT_FALSE(frm->tryAgainLabel()->isVisible());

    // Turned off in the Options menu, a miss shows nothing, and it stays off
    // at the next start.
    chooseOption(QStringLiteral("Show \"Try again\""));
    EXPECT_FALSE(act("actTryAgain")->isChecked());
    reopenWindow();
    EXPECT_FALSE(act("actTryAgain")->isChecked());
    mat = frm->session().currentMat();
    ui::click(buttonFor("actNextActivity"));
    keypad(Qt::Key_8);
    ui::click(buttonFor("actRun"));
    runToEnd();
    EXPECT_FALSE(mat->CurrentActivity()->Done);
    EXPECT_FALSE(frm->tryAgainLabel()->isVisible());
}

TEST_F(KivoFeedbackTest, KeypadFiveAndEnterRunTheProgram)
{
    // Nothing to run yet: the keys add nothing either.
    keypad(Qt::Key_5);
    EXPECT_FALSE(frm->runner().tickerOn());
    EXPECT_EQ(commandList()->count(), 0);

    keypad(Qt::Key_8);
    keypad(Qt::Key_5);
    EXPECT_TRUE(frm->runner().tickerOn());
    EXPECT_EQ(commandList()->count(), 1);
    runToEnd();
    ui::click(buttonFor("actReturnToStart"));
    keypad(Qt::Key_Enter);
    EXPECT_TRUE(frm->runner().tickerOn());
    // While it runs, the robot's keys are off and Go does not start it again.
    emit frm->view()->progress(0.2);
    const int selected = frm->runner().selected();
    keypad(Qt::Key_5);
    EXPECT_EQ(frm->runner().selected(), selected);
    runToEnd();
    // The ordinary 5 and Return are not the robot's keys.
    ui::click(buttonFor("actReturnToStart"));
    ui::key(commandList(), Qt::Key_5);
    EXPECT_FALSE(frm->runner().tickerOn());

    // Turned off, the keypad's run keys do nothing, and they stay off at the next start.
    chooseOption(QStringLiteral("Keypad 5 and Enter run the program"));
    keypad(Qt::Key_5);
    keypad(Qt::Key_Enter);
    EXPECT_FALSE(frm->runner().tickerOn());
    reopenWindow();
    EXPECT_FALSE(act("actKeypadGo")->isChecked());
    keypad(Qt::Key_8);
    keypad(Qt::Key_5);
    EXPECT_FALSE(frm->runner().tickerOn());
    EXPECT_EQ(commandList()->count(), 1);
}

TEST_F(KivoFeedbackTest, ResetTheViewBringsBackTheWholeMat)
{
    ASSERT_TRUE(QTest::qWaitFor([&]() { return frm->framesDrawn() > 0; }, 10000));
    TGLView *view = frm->view();
    // The whole mat in a view of this size, as a newly shown mat has it.
    const TKVMat *mat = frm->session().currentMat();
    const TVector4f fit = mat->FitPerspCamera(TViewRect{0, 0, view->width(), view->height()});
    const TCameraPlacement fitted{QVector3D(fit.X, fit.Y, fit.Z),
                                  QVector3D(mat->PerspBase.X, mat->PerspBase.Y, mat->PerspBase.Z)};
    // The child zooms and turns the board away.
    ui::click(buttonFor("actZoomIn"));
    ui::press(view, QPoint(300, 300));
    ui::moveTo(view, QPoint(340, 320));
    ui::moveTo(view, QPoint(420, 380));
    ui::release(view, QPoint(420, 380));
    ASSERT_FALSE(near(shown().camera, fitted.camera));

    chooseOption(QStringLiteral("Reset the view"));
    EXPECT_TRUE(near(shown().camera, fitted.camera));
    EXPECT_TRUE(near(shown().base, fitted.base));

    // A right drag pans, and brings up no menu.
    ui::press(view, QPoint(300, 300), Qt::RightButton);
    ui::moveTo(view, QPoint(360, 330));
    ui::release(view, QPoint(360, 330), Qt::RightButton);
    EXPECT_FALSE(QApplication::activePopupWidget());
    ASSERT_FALSE(near(shown().base, fitted.base));

    // From the top view, a right click on the view opens its menu.
    ui::click(buttonFor("actViewTop"));
    ui::click(view, QPoint(400, 300), Qt::RightButton);
    auto *menu = frm->findChild<QMenu *>(QStringLiteral("ViewMenu"));
    ASSERT_TRUE(menu);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return menu->isVisible(); }, 5000));
    clickInMenu(menu, QStringLiteral("Reset the view"));
    EXPECT_TRUE(act("actView3D")->isChecked());
    EXPECT_TRUE(near(shown().camera, fitted.camera));
    EXPECT_TRUE(near(shown().base, fitted.base));
}

TEST_F(KivoFeedbackTest, ByTouchTheBoardTurnsAndZoomsAndAFingerHeldStillBringsItBack)
{
    ASSERT_TRUE(QTest::qWaitFor([&]() { return frm->framesDrawn() > 0; }, 10000));
    TGLView *view = frm->view();
    const TKVMat *mat = frm->session().currentMat();
    const TVector4f fit = mat->FitPerspCamera(TViewRect{0, 0, view->width(), view->height()});
    const TCameraPlacement fitted{QVector3D(fit.X, fit.Y, fit.Z),
                                  QVector3D(mat->PerspBase.X, mat->PerspBase.Y, mat->PerspBase.Z)};
    ASSERT_TRUE(near(shown().camera, fitted.camera));
    static QPointingDevice *touchScreen = QTest::createTouchDevice();
    QWindow *window = frm->windowHandle();
    const auto at = [&](QPoint p) { return view->mapTo(frm.get(), p); };
    const float distance = frm->scene().glCamera()->distanceToTarget();

    // Two fingers spread apart and twist a little, as a child on a whiteboard does.
    QTest::touchEvent(window, touchScreen).press(0, at(QPoint(250, 250)));
    QTest::touchEvent(window, touchScreen).stationary(0).press(1, at(QPoint(350, 250)));
    for (int i = 1; i <= 5; ++i)
        QTest::touchEvent(window, touchScreen)
            .move(0, at(QPoint(250 - 10 * i, 250 - 4 * i)))
            .move(1, at(QPoint(350 + 10 * i, 250 + 4 * i)));
    QTest::touchEvent(window, touchScreen).release(0, at(QPoint(200, 230))).release(1, at(QPoint(400, 270)));
    EXPECT_LT(frm->scene().glCamera()->distanceToTarget(), distance * 0.6f);
    ASSERT_FALSE(near(shown().camera, fitted.camera));

    // A finger held still on the view brings the view's menu as it lifts; a
    // tap on "Reset the view" shows the whole mat again.
    QSignalSpy held(&frm->board().controller(), &TBoardViewController::longPressed);
    QTest::touchEvent(window, touchScreen).press(0, at(QPoint(300, 300)));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return held.count() == 1; }, 5000));
    QTest::touchEvent(window, touchScreen).release(0, at(QPoint(300, 300)));
    auto *menu = frm->findChild<QMenu *>(QStringLiteral("ViewMenu"));
    ASSERT_TRUE(menu);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return menu->isVisible(); }, 5000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QAction *reset = nullptr;
    for (QAction *a : menu->actions())
        if (QString(a->text()).remove(QLatin1Char('&')) == QStringLiteral("Reset the view"))
            reset = a;
    ASSERT_TRUE(reset);
    const QPoint onReset = menu->actionGeometry(reset).center();
    QTest::touchEvent(menu->windowHandle(), touchScreen).press(0, onReset);
    QTest::touchEvent(menu->windowHandle(), touchScreen).release(0, onReset);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !menu->isVisible(); }, 5000));
    EXPECT_TRUE(near(shown().camera, fitted.camera));
    EXPECT_TRUE(near(shown().base, fitted.base));
}

TEST_F(KivoFeedbackTest, WithoutASoundOutputTheStatusBarSaysSo)
{
    soundOutput = false;
    QAction *play = act("actPlaySound");
    ASSERT_TRUE(play->isEnabled()); // the race track's own spoken introduction
    auto *hint = frm->findChild<QLabel *>(QStringLiteral("HintLabel"));
    ASSERT_TRUE(hint);
    ui::click(buttonFor("actPlaySound"));
    EXPECT_TRUE(hint->text().contains(QStringLiteral("No sound output")));
    // Nothing plays silently: play stays ready, pause and stop stay off.
    EXPECT_TRUE(play->isEnabled());
    EXPECT_FALSE(act("actPauseSound")->isEnabled());
    EXPECT_FALSE(act("actStopSound")->isEnabled());

    // Once a sound output is there, the same button plays.
    soundOutput = true;
    ui::click(buttonFor("actPlaySound"));
    EXPECT_FALSE(play->isEnabled());
    EXPECT_TRUE(act("actStopSound")->isEnabled());
    ui::click(buttonFor("actStopSound"));
}

TEST_F(KivoFeedbackTest, TheLastActivitysPageHasNoNextActivityLink)
{
    TKVMat *mat = frm->session().currentMat();
    ASSERT_GT(mat->ActivityCount(), 1);
    QTextBrowser *page = frm->activityPanel()->browser();
    ui::click(buttonFor("actNextActivity"));
    ASSERT_EQ(mat->ActivityIndex, 0);
    EXPECT_TRUE(page->toPlainText().contains(QStringLiteral("Next activity")));
    while (frm->activityPanel()->nextAction->isEnabled())
        ui::click(buttonFor("actNextActivity"));
    ASSERT_EQ(mat->ActivityIndex, mat->ActivityCount() - 1);
    EXPECT_FALSE(page->toPlainText().contains(QStringLiteral("Next activity")));
    EXPECT_FALSE(page->toHtml().contains(QStringLiteral("href=\"go\"")));
    // One back, and the way on is there again.
    ui::click(buttonFor("actPreviousActivity"));
    EXPECT_TRUE(page->toPlainText().contains(QStringLiteral("Next activity")));
}
