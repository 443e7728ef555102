// The simulator's main window driven as a user drives it: buttons, keys,
// links and menus, with the questions answered by the test.
#include "activity.h"
#include "glview.h"
#include "activitypanel.h"
#include "board.h"
#include "filecommands.h"
#include "indexpanel.h"
#include "kivoboard.h"
#include "kivofrm.h"
#include "programpanel.h"
#include "kivoscene.h"
#include "objectlibrarypanel.h"
#include "kvhelpwindow.h"
#include "kvmat.h"
#include "usermats.h"

#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QLineEdit>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QTabBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>
#include <QScreen>
#include <QStatusBar>
#include <QToolTip>

#include "aboutfrm.h"
#include "boardviewcontroller.h"
#include "kvfile.h"
#include "kvskins.h"
#include "simulatorapp.h"
#include "kivofrmfixture.h"
#include "common/uievents.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The same place and the same way facing (-90 and 270 degrees are one heading).
bool samePose(const TRobotPose &a, const TRobotPose &b)
{
    const float turn = std::fmod(std::fabs(a.Angle - b.Angle), 360.0f);
    return a.Position == b.Position && (turn < 0.01f || turn > 359.99f);
}

// The width the index page gives its first mat picture.
int firstPictureWidth(QTextBrowser *page)
{
    for (QTextBlock block = page->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                return qRound(it.fragment().charFormat().toImageFormat().width());
    return -1;
}

class KivoFrmTest : public KivoFrmFixture
{
protected:
    // Opens the menus along `path` by clicking their titles through the window
    // and clicks the last entry, as the user picks it; `answer` runs once the
    // entry's dialog holds the program in its own loop.
    void chooseFromMenu(const QStringList &path, std::function<void()> answer = {})
    {
        ::chooseFromMenu(frm.get(), path, std::move(answer));
    }
    TKivoSession &session() { return frm->session(); }
    // The entry along `path` of the menu bar's menus: the action the user
    // clicks there, greyed when it is disabled.
    QAction *menuEntry(const QStringList &path)
    {
        auto *bar = frm->findChild<QMenuBar *>();
        QList<QAction *> entries = bar ? bar->actions() : QList<QAction *>();
        QAction *entry = nullptr;
        for (const QString &step : path) {
            entry = nullptr;
            for (QAction *a : entries)
                if (a->text().remove(QLatin1Char('&')) == step)
                    entry = a;
            if (!entry) {
                ADD_FAILURE() << "no menu entry " << step.toStdString();
                return new QAction(frm.get());
            }
            entries = entry->menu() ? entry->menu()->actions() : QList<QAction *>();
        }
        return entry;
    }
    QToolButton *navButton(const char *name)
    {
        return frm->findChild<QToolButton *>(QStringLiteral("btn") + QString::fromLatin1(name));
    }
    // A link of the index page, as the user clicks it.
    void indexLink(const char *href)
    {
        QTextBrowser *index = frm->indexPanel()->indexBrowser();
        frm->indexPanel()->tabs()->setCurrentWidget(index);
        ASSERT_TRUE(clickLink(index, QString::fromLatin1(href))) << href;
    }
    // The view's pixel where a board point (base node coordinates) is drawn.
    QPoint pixelOf(const QVector3D &boardPoint)
    {
        TCameraNode *camera = frm->view()->camera();
        const QVector3D world = boardPoint + frm->scene().sceneBase()->absolutePosition();
        const QMatrix4x4 mvp = camera->projectionMatrix(frm->view()->size()) * camera->viewMatrix();
        const QVector3D ndc = mvp.map(world);
        return QPointF((ndc.x() + 1) / 2 * frm->view()->width(), (1 - ndc.y()) / 2 * frm->view()->height())
            .toPoint();
    }
    // What the screen shows of the 3D view, read back from the X server: the
    // picture the user sees, not one drawn again for the test.
    QImage viewOnScreen()
    {
        QApplication::processEvents();
        TGLView *view = frm->view();
        const QPoint at = view->mapTo(frm.get(), QPoint(0, 0));
        return frm->screen()
            ->grabWindow(frm->winId(), at.x(), at.y(), view->width(), view->height())
            .toImage();
    }
    // The screen's picture of the view, kept for a person to look at when asked for.
    void screenshotOfView(const char *name)
    {
        const QByteArray folder = qgetenv("KIVO_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            viewOnScreen().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QString::fromLatin1(name)
                                + QStringLiteral(".png"));
    }
    // The share of sampled pixels of `image` (outside `except`) that are not black.
    static double litShare(const QImage &image, const QRect &except = QRect())
    {
        int lit = 0;
        int all = 0;
        for (int y = 0; y < image.height(); y += 6)
            for (int x = 0; x < image.width(); x += 6) {
                if (except.contains(x, y))
                    continue;
                ++all;
                lit += qGray(image.pixel(x, y)) > 12;
            }
        return all ? double(lit) / all : 0.0;
    }
    QStringList listTexts()
    {
        QStringList texts;
        for (int i = 0; i < commandList()->count(); ++i)
            texts << commandList()->item(i)->text();
        return texts;
    }
};

TEST_F(KivoFrmTest, StartsOnTheRaceTrackAndDrawsIt)
{
    ASSERT_EQ(session().currentMatID(), 8);
    EXPECT_EQ(session().currentMat()->Name, QStringLiteral("Race track"));
    EXPECT_GE(session().mats().size(), 8u);
    EXPECT_EQ(frm->windowTitle(), TKVDocument::ProductTitle());
    EXPECT_EQ(frm->scoreLabel()->text(), QStringLiteral(" "));
    EXPECT_FALSE(act("actRun")->isEnabled());
    EXPECT_FALSE(act("actStop")->isEnabled());
    EXPECT_FALSE(act("actSave")->isEnabled());
    EXPECT_FALSE(act("actReturnToStart")->isEnabled());
    // The mat tools are usable while no program moves the robot.
    EXPECT_TRUE(act("actAddMat")->isEnabled());
    EXPECT_TRUE(act("actSetHome")->isEnabled());
    EXPECT_TRUE(menuEntry({QStringLiteral("Options"), QStringLiteral("Set home square")})->isEnabled());
    // No file was used yet: the list of recent files has nothing to offer.
    EXPECT_FALSE(menuEntry({QStringLiteral("File"), QStringLiteral("Re-open")})->isEnabled());
    // The library lists its first category once the first frame is up; the
    // extra mats have their tab.
    EXPECT_TRUE(QTest::qWaitFor([&]() { return frm->indexPanel()->libraryList()->count() > 0; }, 10000));
    EXPECT_TRUE(frm->scene().libraryReady());
    EXPECT_GE(frm->indexPanel()->tabs()->count(), 2);
    EXPECT_FALSE(frm->indexPanel()->indexBrowser()->toPlainText().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&]() { return frm->framesDrawn() > 0; }, 10000));
    // Nothing redraws while nothing changes.
    const int frames = frm->framesDrawn();
    QTest::qWait(300);
    EXPECT_LE(frm->framesDrawn(), frames + 1);
    screenshot("01-startup");
    const QImage image = frm->view()->renderToImage();
    // The board is drawn over the black background: a good part of the picture is not black.
    int coloured = 0;
    for (int y = 0; y < image.height(); y += 8)
        for (int x = 0; x < image.width(); x += 8)
            coloured += (image.pixel(x, y) & 0xffffff) != 0;
    EXPECT_GT(coloured, (image.width() / 8) * (image.height() / 8) / 5);
}

TEST_F(KivoFrmTest, ProgramRunsStopsAndResumes)
{
    const TStepState home = HomeState(session().currentMat());
    keypad(Qt::Key_8);
    keypad(Qt::Key_8);
    QTest::mouseClick(navButton("Right"), Qt::LeftButton);
    EXPECT_EQ(listTexts(), (QStringList{QStringLiteral("Move forward"), QStringLiteral("Move forward"),
                                        QStringLiteral("Turn right")}));
    EXPECT_EQ(session().currentMat()->CommandCount(), 3);
    EXPECT_TRUE(act("actRun")->isEnabled());
    EXPECT_TRUE(act("actSave")->isEnabled());
    EXPECT_TRUE(session().document().HasUnsavedChanges());

    QTest::mouseClick(navButton("Run"), Qt::LeftButton);
    EXPECT_TRUE(frm->runner().tickerOn());
    EXPECT_TRUE(frm->view()->ticking());
    EXPECT_TRUE(act("actStop")->isEnabled());
    EXPECT_FALSE(frm->programPanel()->navigationDock()->widget()->isEnabled());
    // The home square cannot move under a running robot.
    QAction *setHome = menuEntry({QStringLiteral("Options"), QStringLiteral("Set home square")});
    EXPECT_FALSE(setHome->isEnabled());
    // Keys add nothing while the program runs.
    keypad(Qt::Key_8);
    EXPECT_EQ(session().currentMat()->CommandCount(), 3);

    emit frm->view()->progress(0.8); // the first move is done
    emit frm->view()->progress(0.3); // part of the second
    ui::click(buttonFor("actStop"));
    EXPECT_EQ(frm->runner().state(), TRunnerState::Stopped);
    EXPECT_EQ(commandList()->currentRow(), 1);
    const TRobotPose stoppedAt = frm->runner().robotPose();
    EXPECT_NE(stoppedAt, PoseOf(home));
    EXPECT_FALSE(frm->view()->ticking());

    ui::click(buttonFor("actRun"));
    EXPECT_EQ(commandList()->currentRow(), 1);
    runToEnd();
    EXPECT_EQ(frm->runner().state(), TRunnerState::Idle);
    EXPECT_TRUE(setHome->isEnabled());
    EXPECT_EQ(frm->programPanel()->commandsDock()->windowTitle(), QStringLiteral("Command 3 of 3"));
    TStepState end = home;
    for (quint8 code : {CmdForward, CmdForward, CmdRight})
        end = ApplyCommand(end, code);
    EXPECT_TRUE(samePose(frm->runner().robotPose(), PoseOf(end)));
    screenshot("02-after-run");

    ui::click(buttonFor("actReturnToStart"));
    EXPECT_EQ(frm->runner().robotPose(), PoseOf(home));
}

TEST_F(KivoFrmTest, InsertEditAndDeleteThroughTheListToolbar)
{
    QTest::mouseClick(navButton("Forward"), Qt::LeftButton);
    QTest::mouseClick(navButton("Left"), Qt::LeftButton);
    QTest::mouseClick(navButton("Pause"), Qt::LeftButton);
    QListWidget *list = commandList();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    ASSERT_EQ(frm->runner().selected(), 1);
    ASSERT_TRUE(act("actInsertCommand")->isEnabled());
    questions.commandAnswer = CmdBack;
    ui::click(buttonFor("actInsertCommand"));
    EXPECT_EQ(listTexts(), (QStringList{QStringLiteral("Move forward"), QStringLiteral("Turn left"),
                                        QStringLiteral("Move back"), QStringLiteral("Pause")}));
    EXPECT_EQ(list->currentRow(), 2);
    questions.commandAnswer = CmdRight;
    ui::click(buttonFor("actEditCommand"));
    EXPECT_EQ(list->item(2)->text(), QStringLiteral("Turn right"));
    ui::click(buttonFor("actDeleteCommand"));
    EXPECT_EQ(questions.asked.last(), QStringLiteral("Delete command Turn right"));
    EXPECT_EQ(listTexts(), (QStringList{QStringLiteral("Move forward"), QStringLiteral("Turn left"),
                                        QStringLiteral("Pause")}));
    // Delete all asks and empties the program.
    ui::click(buttonFor("actDeleteAll"));
    EXPECT_EQ(commandList()->count(), 0);
    EXPECT_FALSE(act("actRun")->isEnabled());
}

TEST_F(KivoFrmTest, ClosedPanelsComeBack)
{
    auto *activity = frm->findChild<QDockWidget *>(QStringLiteral("ActivityDock"));
    auto *index = frm->findChild<QDockWidget *>(QStringLiteral("IndexDock"));
    ASSERT_TRUE(activity->isVisible());
    EXPECT_EQ(act("actShowInstructions")->text(), QStringLiteral("Show instructions for the activity"));
    EXPECT_FALSE(act("actShowInstructions")->isVisible());
    activity->close();
    EXPECT_TRUE(act("actShowInstructions")->isVisible());
    // Another mat with activities leaves the panel closed.
    indexLink("!shapes");
    EXPECT_FALSE(activity->isVisible());
    ui::click(buttonFor("actShowInstructions"));
    EXPECT_TRUE(activity->isVisible());
    EXPECT_FALSE(act("actShowInstructions")->isVisible());
    index->close();
    EXPECT_TRUE(frm->findChild<QToolBar *>(QStringLiteral("IndexToolBar"))->isVisible());
    ui::click(buttonFor("actShowIndex"));
    EXPECT_TRUE(index->isVisible());
}

TEST_F(KivoFrmTest, RobotKeysWaitWhileADialogIsUp)
{
    // The keypad's arrow is pressed in the speed dialog; it adds nothing to
    // the program behind it.
    int countInDialog = -1;
    const auto inDialog = [&]() {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog) {
            ADD_FAILURE() << "no dialog";
            return;
        }
        QTest::keyClick(dialog, Qt::Key_8, Qt::KeypadModifier);
        QTest::keyClick(dialog, Qt::Key_Pause);
        countInDialog = commandList()->count();
        dialog->close();
    };
    chooseFromMenu({QStringLiteral("Options"), QStringLiteral("Set speed")}, inDialog);
    EXPECT_EQ(countInDialog, 0);
    // Back in the window the same keys add commands; an ordinary 8 does not.
    keypad(Qt::Key_8);
    QTest::keyClick(commandList(), Qt::Key_8);
    QTest::keyClick(commandList(), Qt::Key_Pause);
    EXPECT_EQ(listTexts(), (QStringList{QStringLiteral("Move forward"), QStringLiteral("Pause")}));
}

TEST_F(KivoFrmTest, KeypadKeysTheShortcutsMissStillReachTheRobot)
{
    // On X11 the keypad's keys come to the window unmatched by the keypad
    // shortcuts (Qt leaves the keypad out when matching); the window takes
    // them as the shortcuts would.
    auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers, bool autoRepeat = false) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
        QCoreApplication::sendEvent(frm->windowHandle(), &event);
    };
    press(Qt::Key_4, Qt::KeypadModifier);
    press(Qt::Key_4, Qt::KeypadModifier, true);
    press(Qt::Key_4, Qt::NoModifier);
    EXPECT_EQ(listTexts(), QStringList{QStringLiteral("Turn left")});
    // Not while the robot's buttons are off.
    QTest::mouseClick(navButton("Run"), Qt::LeftButton);
    ASSERT_FALSE(act("actForward")->isEnabled());
    press(Qt::Key_8, Qt::KeypadModifier);
    EXPECT_EQ(commandList()->count(), 1);
}

TEST_F(KivoFrmTest, ShowStepsDoesEachNewCommand)
{
    ui::click(buttonFor("actShowSteps"));
    ASSERT_TRUE(frm->programPanel()->editor().showSteps());
    keypad(Qt::Key_6);
    EXPECT_EQ(frm->runner().state(), TRunnerState::Stepping);
    runToEnd();
    EXPECT_EQ(frm->runner().state(), TRunnerState::Idle);
    const TStepState home = HomeState(session().currentMat());
    EXPECT_TRUE(samePose(frm->runner().robotPose(), PoseOf(ApplyCommand(home, CmdRight))));
}

TEST_F(KivoFrmTest, TheFortyFirstCommandAsksFirst)
{
    // Forty presses of the Pause key.
    ASSERT_TRUE(makeActive(frm.get()));
    commandList()->setFocus();
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(commandList(), Qt::Key_Pause);
    ASSERT_EQ(commandList()->count(), 40);
    EXPECT_EQ(questions.limitAsked, 0);
    questions.limitAnswer = TLimitAnswer{false, false};
    keypad(Qt::Key_2);
    EXPECT_EQ(questions.limitAsked, 1);
    EXPECT_EQ(commandList()->count(), 40);
    questions.limitAnswer = TLimitAnswer{true, false};
    keypad(Qt::Key_2);
    EXPECT_EQ(questions.limitAsked, 2);
    EXPECT_EQ(commandList()->count(), 41);
    keypad(Qt::Key_2);
    EXPECT_EQ(questions.limitAsked, 2);
    EXPECT_EQ(commandList()->count(), 42);
}

TEST_F(KivoFrmTest, ActivitiesScoreAndReward)
{
    TKVMat *mat = session().currentMat();
    ASSERT_GT(mat->ActivityCount(), 1);
    EXPECT_TRUE(act("actNextActivity")->isEnabled());
    EXPECT_FALSE(act("actPreviousActivity")->isEnabled());
    ui::click(buttonFor("actNextActivity"));
    ASSERT_EQ(mat->ActivityIndex, 0);
    EXPECT_TRUE(act("actPreviousActivity")->isEnabled());
    EXPECT_TRUE(act("actResetActivity")->isEnabled());
    EXPECT_TRUE(frm->activityPanel()->browser()->toPlainText().contains(mat->CurrentActivity()->Instructions.left(20)));

    // The first race-track task: the fuel pump one square up from home.
    keypad(Qt::Key_4);
    keypad(Qt::Key_8);
    ui::click(buttonFor("actRun"));
    runToEnd();
    EXPECT_TRUE(mat->CurrentActivity()->Done);
    EXPECT_EQ(frm->scoreLabel()->text(), QStringLiteral("Score: 1/%1").arg(mat->ActivityCount()));
    EXPECT_TRUE(frm->rewardLabel()->isVisible());
    screenshot("03-reward");
    // A click takes the reward away (else it goes by itself after a while),
    // and the view draws on without it.
    QSignalSpy drawn(frm->view(), &TGLView::afterRender);
    ui::click(frm->rewardLabel());
    EXPECT_FALSE(frm->rewardLabel()->isVisible());
    EXPECT_FALSE(frm->runner().reward().isVisible());
    frm->view()->update();
    EXPECT_TRUE(drawn.wait(5000));

    // Deleting the whole program undoes the solution: the score goes.
    questions.confirmAnswer = true;
    ui::click(buttonFor("actDeleteAll"));
    EXPECT_EQ(commandList()->count(), 0);
    EXPECT_FALSE(mat->CurrentActivity()->Done);
    EXPECT_EQ(frm->scoreLabel()->text().trimmed().toStdString(), "");

    // The activity link "go" is the next activity; previous twice goes back to the mat alone.
    ASSERT_TRUE(clickLink(frm->activityPanel()->browser(), QStringLiteral("go")));
    EXPECT_EQ(mat->ActivityIndex, 1);
    EXPECT_EQ(commandList()->count(), 0);
    ui::click(buttonFor("actPreviousActivity"));
    ui::click(buttonFor("actPreviousActivity"));
    EXPECT_EQ(mat->ActivityIndex, -1);
    EXPECT_FALSE(act("actPreviousActivity")->isEnabled());
    EXPECT_FALSE(act("actResetActivity")->isEnabled());
}

// At the panel's default width, in the window's first size and on a small
// screen, a child sees every mat card whole and every tab's name in full.
TEST_F(KivoFrmTest, IndexPanelFitsItsDefaultWidth)
{
    TIndexPanel *panel = frm->indexPanel();
    QTextBrowser *index = panel->indexBrowser();
    QTabBar *bar = panel->tabs()->tabBar();
    for (const QSize size : {QSize(1152, 811), QSize(1024, 768)}) {
        frm->resize(size);
        ASSERT_TRUE(QTest::qWaitFor([&]() { return frm->size() == size; }, 5000));
        QApplication::processEvents();
        ASSERT_TRUE(panel->isVisible());
        EXPECT_LE(panel->width(), 212) << "the panel keeps its width";
        EXPECT_FALSE(index->horizontalScrollBar()->isVisible()) << size.width();
        EXPECT_LE(index->document()->idealWidth(), index->viewport()->width()) << size.width();
        EXPECT_FALSE(index->toPlainText().isEmpty());

        // Every tab ("Extra mats" too: the shipped extra mats are listed) wide
        // enough for its whole name, and all of them inside the bar.
        const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        ASSERT_EQ(bar->count(), 3) << "the shipped extra mats give the third tab";
        for (int i = 0; i < bar->count(); ++i) {
            const QRect tab = bar->tabRect(i);
            EXPECT_GE(tab.width() - space, bar->fontMetrics().horizontalAdvance(bar->tabText(i)))
                << bar->tabText(i).toStdString();
            EXPECT_LE(tab.right(), bar->width()) << bar->tabText(i).toStdString();
        }
        EXPECT_LE(bar->x() + bar->width(), panel->tabs()->width());
        EXPECT_EQ(firstPictureWidth(index), 150) << "room for the pictures as drawn";
        screenshot(size.width() == 1152 ? "04-index-1152" : "05-index-1024");
    }

    // Narrower still, by the separator the user drags: the panel stops where
    // its tabs would no longer fit, and the pictures shrink so the cards stay
    // whole; wider again, they are drawn at their own size.
    const int before = panel->width();
    const QPoint grip(panel->geometry().left() - 3, panel->geometry().center().y());
    ui::press(frm.get(), grip);
    ui::moveTo(frm.get(), grip + QPoint(20, 0));
    ui::moveTo(frm.get(), grip + QPoint(40, 0));
    ui::release(frm.get(), grip + QPoint(40, 0));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return panel->width() < before; }, 5000)) << panel->width();
    QApplication::processEvents();
    EXPECT_GE(panel->width(), bar->width());
    EXPECT_FALSE(index->horizontalScrollBar()->isVisible());
    EXPECT_LE(index->document()->idealWidth(), index->viewport()->width());
    EXPECT_LE(firstPictureWidth(index), 150);
    EXPECT_GT(firstPictureWidth(index), 100);
    screenshot("06-index-narrow");

    const QPoint back(panel->geometry().left() - 3, panel->geometry().center().y());
    ui::press(frm.get(), back);
    ui::moveTo(frm.get(), back - QPoint(20, 0));
    ui::moveTo(frm.get(), back - QPoint(60, 0));
    ui::release(frm.get(), back - QPoint(60, 0));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return panel->width() >= before + 30; }, 5000)) << panel->width();
    EXPECT_TRUE(QTest::qWaitFor([&]() { return firstPictureWidth(index) == 150; }, 5000)) << firstPictureWidth(index);
}

TEST_F(KivoFrmTest, IndexLinksShowTheirMats)
{
    indexLink("!money");
    ASSERT_EQ(session().currentMatID(), 14);
    TKVMat *money = session().currentMat();
    EXPECT_TRUE(money->Shuffled);
    QStringList order;
    for (int i = 0; i < money->ActivityCount(); ++i)
        order << money->GetActivity(i)->Instructions;
    // Following it again while it is current changes nothing.
    indexLink("!money");
    QStringList again;
    for (int i = 0; i < money->ActivityCount(); ++i)
        again << money->GetActivity(i)->Instructions;
    EXPECT_EQ(order, again);
    // A link the page might hold but no mat answers to.
    frm->indexPanel()->IndexLinkClicked(QUrl(QStringLiteral("!nothing")));
    EXPECT_EQ(session().currentMatID(), 14);
    indexLink("!island");
    EXPECT_EQ(session().currentMatID(), 9);
}

TEST_F(KivoFrmTest, HelpWindowIsMadeWhenFirstAskedFor)
{
    EXPECT_FALSE(frm->findChild<TKVHelpWindow *>());
    EXPECT_TRUE(act("actHelpContents")->isEnabled());
    ASSERT_TRUE(makeActive(frm.get()));
    commandList()->setFocus();
    QTest::keyClick(commandList(), Qt::Key_F1);
    auto *help = frm->findChild<TKVHelpWindow *>();
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->CurrentTopic(), QStringLiteral("screen"));
    chooseFromMenu({QStringLiteral("Help"), QStringLiteral("Help index")});
    EXPECT_EQ(frm->findChildren<TKVHelpWindow *>().size(), 1);
    help->close();
}

TEST_F(KivoFrmTest, ShippedExtraMatsCannotBeDeleted)
{
    QListWidget *list = frm->indexPanel()->userMatList();
    ASSERT_GT(list->count(), 0);
    frm->indexPanel()->tabs()->setCurrentWidget(list);
    QApplication::processEvents();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    ASSERT_EQ(session().currentMatID(), list->item(0)->data(Qt::UserRole).toInt());
    const size_t mats = session().mats().size();
    ASSERT_TRUE(makeActive(frm.get()));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(questions.informations, QStringList{QStringLiteral("You can only delete your own mats")});
    EXPECT_EQ(session().mats().size(), mats);
}

TEST_F(KivoFrmTest, FailedSavesNameTheFileAndTheSystemsReason)
{
    keypad(Qt::Key_8);
    // Save as into a folder that is not there.
    const QString nowhere = dir.filePath(QStringLiteral("gone/work.kv1"));
    questions.saveFile = nowhere;
    chooseFromMenu({QStringLiteral("File"), QStringLiteral("Save as")});
    ASSERT_EQ(questions.errors.size(), 1);
    EXPECT_TRUE(questions.errors[0].contains(QDir::toNativeSeparators(nowhere))) << questions.errors[0].toStdString();
    EXPECT_TRUE(questions.errors[0].contains(QString::fromLocal8Bit(std::strerror(ENOENT))))
        << questions.errors[0].toStdString();
    EXPECT_TRUE(session().document().HasUnsavedChanges());

#if defined(Q_OS_UNIX)
    // Save onto a full disk: the remembered file now leads to a full device.
    struct stat full{};
    if (::stat("/dev/full", &full) != 0)
        GTEST_SKIP() << "no full device";
    const QString saved = dir.filePath(QStringLiteral("work.kv1"));
    questions.saveFile = saved;
    chooseFromMenu({QStringLiteral("File"), QStringLiteral("Save as")});
    ASSERT_EQ(questions.errors.size(), 1);
    const QString device = dir.filePath(QStringLiteral("full"));
    QString target = device;
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, full.st_rdev) != 0) {
        if (geteuid() == 0)
            GTEST_SKIP() << "no device of our own";
        target = QStringLiteral("/dev/full");
    }
    ASSERT_TRUE(QFile::remove(saved));
    ASSERT_TRUE(QFile::link(target, saved));
    // The file was replaced behind the program's back: it asks, and is told to go on.
    questions.onDiskAnswer = TKVOnDiskAnswer::Overwrite;
    keypad(Qt::Key_6);
    ui::click(buttonFor("actSave"));
    ASSERT_EQ(questions.errors.size(), 2);
    EXPECT_TRUE(questions.errors[1].contains(QDir::toNativeSeparators(saved))) << questions.errors[1].toStdString();
    EXPECT_TRUE(questions.errors[1].contains(QString::fromLocal8Bit(std::strerror(ENOSPC))))
        << questions.errors[1].toStdString();
    EXPECT_TRUE(session().document().HasUnsavedChanges());
    EXPECT_TRUE(QFileInfo(saved).isSymLink());
#endif
}

TEST_F(KivoFrmTest, SaveNewAndOpenWithTheUnsavedChangesPrompt)
{
    keypad(Qt::Key_8);
    keypad(Qt::Key_6);
    const QString path = dir.filePath(QStringLiteral("work.txt"));
    questions.saveFile = path;
    chooseFromMenu({QStringLiteral("File"), QStringLiteral("Save as")});
    const QString saved = dir.filePath(QStringLiteral("work.kv1"));
    ASSERT_TRUE(QFileInfo::exists(saved));
    EXPECT_EQ(frm->windowTitle(), TKVDocument::ProductTitle() + QStringLiteral(" - work.kv1"));
    EXPECT_FALSE(act("actSave")->isEnabled());
    EXPECT_EQ(frm->fileCommands()->recentFiles().File(0), saved);

    keypad(Qt::Key_2);
    EXPECT_EQ(frm->windowTitle(), TKVDocument::ProductTitle() + QStringLiteral(" - *work.kv1"));
    // New asks first; Cancel keeps everything.
    questions.yesNoCancel = TKVAnswer::Cancel;
    chooseFromMenu({QStringLiteral("File"), QStringLiteral("New")});
    ASSERT_EQ(questions.asked.size(), 1);
    EXPECT_TRUE(questions.asked[0].contains(QStringLiteral("work.kv1")));
    EXPECT_EQ(commandList()->count(), 3);
    // No: a new program without saving.
    questions.yesNoCancel = TKVAnswer::No;
    chooseFromMenu({QStringLiteral("File"), QStringLiteral("New")});
    EXPECT_EQ(commandList()->count(), 0);
    EXPECT_EQ(frm->windowTitle(), TKVDocument::ProductTitle());
    EXPECT_EQ(session().currentMat()->CommandCount(), 0);
    // Work never saved is asked about by a name too.
    keypad(Qt::Key_8);
    questions.yesNoCancel = TKVAnswer::Cancel;
    chooseFromMenu({QStringLiteral("File"), QStringLiteral("New")});
    EXPECT_EQ(questions.asked.last(),
              QStringLiteral("Untitled has changed.\rDo you want to save the changes?"));
    EXPECT_EQ(commandList()->count(), 1);
    questions.yesNoCancel = TKVAnswer::No;
    chooseFromMenu({QStringLiteral("File"), QStringLiteral("New")});

    // Opening brings back what was saved.
    questions.openFile = saved;
    ui::click(buttonFor("actOpen"));
    EXPECT_TRUE(questions.errors.isEmpty()) << questions.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(session().currentMatID(), 8);
    EXPECT_EQ(listTexts(), (QStringList{QStringLiteral("Move forward"), QStringLiteral("Turn right")}));
    EXPECT_EQ(frm->windowTitle(), TKVDocument::ProductTitle() + QStringLiteral(" - work.kv1"));

    // A file that is not a program file is refused and changes nothing.
    const QString bad = dir.filePath(QStringLiteral("bad.kv1"));
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(16, '\x07'));
    f.close();
    questions.openFile = bad;
    ui::click(buttonFor("actOpen"));
    EXPECT_EQ(questions.errors,
              QStringList{QStringLiteral("The file \"%1\" could not be opened.\nNot a valid file")
                              .arg(QDir::toNativeSeparators(bad))});
    EXPECT_EQ(commandList()->count(), 2);
}

TEST_F(KivoFrmTest, ClosingAsksAndStoresTheSettings)
{
    keypad(Qt::Key_8);
    questions.yesNoCancel = TKVAnswer::Cancel;
    EXPECT_FALSE(frm->close());
    EXPECT_TRUE(frm->isVisible());
    questions.yesNoCancel = TKVAnswer::No;
    chooseFromMenu({QStringLiteral("Toolbars"), QStringLiteral("Toolbars at bottom")});
    EXPECT_TRUE(frm->close());
    frm.reset();
    QSettings stored(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    EXPECT_FALSE(stored.value(QStringLiteral("TBTop")).toBool());
    EXPECT_TRUE(stored.contains(QStringLiteral("position")));
}

TEST_F(KivoFrmTest, ToolbarsAtTheBottom)
{
    chooseFromMenu({QStringLiteral("Toolbars"), QStringLiteral("Toolbars at bottom")});
    QApplication::processEvents();
    EXPECT_EQ(frm->toolBarArea(frm->mainToolBar()), Qt::BottomToolBarArea);
    EXPECT_GT(frm->programPanel()->navigationDock()->geometry().top(), frm->programPanel()->commandsDock()->geometry().top());
    EXPECT_GT(frm->programPanel()->listToolBar()->geometry().top(), commandList()->geometry().top());
    screenshot("04-toolbars-bottom");
    chooseFromMenu({QStringLiteral("Toolbars"), QStringLiteral("Toolbars at top")});
    QApplication::processEvents();
    EXPECT_EQ(frm->toolBarArea(frm->mainToolBar()), Qt::TopToolBarArea);
    EXPECT_LT(frm->programPanel()->navigationDock()->geometry().top(), frm->programPanel()->commandsDock()->geometry().top());
    EXPECT_LT(frm->programPanel()->listToolBar()->geometry().top(), commandList()->geometry().top());
}

TEST_F(KivoFrmTest, RobotsEyeViewAndBack)
{
    chooseFromMenu({QStringLiteral("Options"), QStringLiteral("Background colour"), QStringLiteral("Blue")});
    EXPECT_EQ(frm->view()->backgroundColor(), TCameraController::BlueBackground);
    ui::click(buttonFor("actViewEye"));
    EXPECT_EQ(frm->view()->camera(), frm->scene().kivoCamera());
    EXPECT_EQ(frm->view()->backgroundColor(), QColor(Qt::white));
    EXPECT_FALSE(act("actZoomIn")->isEnabled());
    EXPECT_TRUE(frm->scene().skyDome()->visible());
    screenshot("05-robot-eye");
    ui::click(buttonFor("actView3D"));
    EXPECT_EQ(frm->view()->camera(), frm->scene().glCamera());
    EXPECT_EQ(frm->view()->backgroundColor(), TCameraController::BlueBackground);
    EXPECT_TRUE(act("actZoomIn")->isEnabled());
    EXPECT_FALSE(frm->scene().skyDome()->visible());
}

TEST_F(KivoFrmTest, TheBackgroundColourIsAChoiceOfOneOfThree)
{
    const QList<QAction *> choices = {act("actBackBlack"), act("actBackBlue"), act("actBackOther")};
    // An exclusive group: the menu draws its items as radio buttons.
    for (QAction *a : choices) {
        ASSERT_TRUE(a->actionGroup()) << a->objectName().toStdString();
        EXPECT_TRUE(a->actionGroup()->isExclusive());
        EXPECT_EQ(a->actionGroup(), choices.first()->actionGroup());
    }
    const auto checked = [&]() {
        QStringList on;
        for (QAction *a : choices)
            if (a->isChecked())
                on << a->objectName();
        return on;
    };
    for (const char *item : {"Blue", "Black"}) {
        chooseFromMenu({QStringLiteral("Options"), QStringLiteral("Background colour"), QLatin1String(item)});
        EXPECT_EQ(checked(), QStringList{QStringLiteral("actBack") + QLatin1String(item)});
    }
}

TEST_F(KivoFrmTest, AWallStopsTheRobotAndTakesTheLastCommand)
{
    TKVMat *mat = session().currentMat();
    const TStepState home = HomeState(mat);
    const TStepState ahead = ApplyCommand(home, CmdForward);
    // Drop a wall one square ahead of the robot, through the view's drop point.
    TCameraNode *camera = frm->view()->camera();
    const QVector3D base = frm->scene().sceneBase()->position();
    const QVector3D target(ahead.Position.X, 0, ahead.Position.Z);
    const QVector3D screen = target + base;
    const QMatrix4x4 mvp = camera->projectionMatrix(frm->view()->size()) * camera->viewMatrix();
    const QVector3D ndc = mvp.map(screen);
    const QPointF pixel((ndc.x() + 1) / 2 * frm->view()->width(), (1 - ndc.y()) / 2 * frm->view()->height());
    ASSERT_TRUE(frm->board().controller().dropLibraryObject(200, pixel));
    ASSERT_EQ(mat->CurrentObjectCount(), 1);
    EXPECT_TRUE(act("actDeleteObject")->isEnabled());
    EXPECT_TRUE(session().document().HasUnsavedChanges());

    keypad(Qt::Key_8);
    ui::click(buttonFor("actRun"));
    runToEnd(0.05);
    EXPECT_EQ(frm->runner().state(), TRunnerState::Idle);
    // Stopped before reaching the square, and the command that ran into the wall is gone.
    EXPECT_EQ(commandList()->count(), 0);
    EXPECT_NE(frm->runner().robotPose(), PoseOf(ahead));
    screenshot("06-wall");

    // Delete removes the selected wall while the view has the keyboard.
    ASSERT_TRUE(makeActive(frm.get()));
    // A click on the wall picks it.
    ui::click(frm->view(), pixel.toPoint());
    ui::key(frm->view(), Qt::Key_Delete);
    EXPECT_EQ(mat->CurrentObjectCount(), 0);
}

TEST_F(KivoFrmTest, ArrowKeysInTheCommandListChooseTheCommandTheToolbarWorksOn)
{
    for (const char *name : {"Forward", "Left", "Pause", "Right"})
        ui::click(navButton(name));
    QListWidget *list = commandList();
    ASSERT_EQ(list->count(), 4);
    ASSERT_TRUE(makeActive(frm.get()));
    ui::click(list->viewport(), list->visualItemRect(list->item(1)).center());
    ASSERT_EQ(frm->runner().selected(), 1);
    ASSERT_TRUE(list->hasFocus());
    // Each key moves the selection in the list and the one the runner acts on.
    const struct
    {
        Qt::Key key;
        int row;
    } moves[] = {{Qt::Key_Down, 2}, {Qt::Key_Down, 3}, {Qt::Key_Home, 0}, {Qt::Key_Up, 0},
                 {Qt::Key_End, 3}, {Qt::Key_Up, 2}};
    for (const auto &m : moves) {
        ui::key(list, m.key);
        EXPECT_EQ(list->currentRow(), m.row) << m.key;
        EXPECT_EQ(frm->runner().selected(), m.row) << m.key;
        EXPECT_EQ(frm->programPanel()->commandsDock()->windowTitle(),
                  QStringLiteral("Command %1 of 4").arg(m.row + 1))
            << m.key;
    }
    // With show steps on, the robot jumps to where the chosen command leaves it.
    ui::click(buttonFor("actShowSteps"));
    ASSERT_TRUE(list->hasFocus());
    const TStepState home = HomeState(session().currentMat());
    const quint8 codes[] = {CmdForward, CmdLeft, CmdPause, CmdRight};
    const auto after = [&](int row) {
        TStepState state = home;
        for (int i = 0; i <= row; ++i)
            state = ApplyCommand(state, codes[i]);
        return PoseOf(state);
    };
    ui::key(list, Qt::Key_Home);
    EXPECT_TRUE(samePose(frm->runner().robotPose(), after(0)));
    ui::key(list, Qt::Key_End);
    EXPECT_TRUE(samePose(frm->runner().robotPose(), after(3)));
    ui::key(list, Qt::Key_Up);
    EXPECT_TRUE(samePose(frm->runner().robotPose(), after(2)));
    ui::click(buttonFor("actShowSteps"));
    // The list toolbar's Delete takes the command chosen by the keys.
    QWidget *deleteButton = frm->programPanel()->listToolBar()->widgetForAction(act("actDeleteCommand"));
    ASSERT_TRUE(deleteButton);
    ui::click(deleteButton);
    EXPECT_EQ(questions.asked.value(0), QStringLiteral("Delete command Pause"));
    EXPECT_EQ(listTexts(), (QStringList{QStringLiteral("Move forward"), QStringLiteral("Turn left"),
                                        QStringLiteral("Turn right")}));
}

TEST_F(KivoFrmTest, TheMatMenuDeletesTheSelectedOwnMatNotTheCurrentOne)
{
    // Two mats of the user's own, made from one picture.
    QImage image(600, 600, QImage::Format_ARGB32);
    image.fill(qRgb(90, 150, 200));
    const size_t shipped = session().userMats().size();
    QListWidget *list = frm->indexPanel()->userMatList();
    for (const QString &name : {QStringLiteral("First Own"), QStringLiteral("Second Own")}) {
        QString error;
        std::unique_ptr<TKVMat> made = MakeUserMat(frm->folders(), session().mats(), name, 3, 3, image, 1024, &error);
        ASSERT_TRUE(made) << error.toStdString();
        session().addUserMat(std::move(made));
    }
    ASSERT_EQ(session().userMats().size(), shipped + 2);
    frm->indexPanel()->tabs()->setCurrentWidget(list);
    QApplication::processEvents();
    ASSERT_EQ(list->count(), int(shipped + 2));
    // The second own mat is shown (clicked); the first is then only selected with the keys.
    const int firstRow = int(shipped);
    list->scrollToItem(list->item(firstRow + 1));
    ui::click(list->viewport(), list->visualItemRect(list->item(firstRow + 1)).center());
    const qint32 current = session().currentMatID();
    ASSERT_EQ(current, list->item(firstRow + 1)->data(Qt::UserRole).toInt());
    ASSERT_TRUE(makeActive(frm.get()));
    ui::key(list, Qt::Key_Up);
    ASSERT_EQ(list->currentRow(), firstRow);
    const qint32 selected = list->item(firstRow)->data(Qt::UserRole).toInt();
    ASSERT_NE(selected, current);

    // The list's own menu, by the right button, then its entry clicked; the
    // menu holds the program in its own loop until it is answered.
    bool picked = false;
    QTimer::singleShot(0, [&]() {
        QMenu *menu = nullptr;
        if (!QTest::qWaitFor([&]() { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())); }, 5000)
            || !QTest::qWaitForWindowExposed(menu)) {
            ADD_FAILURE() << "no menu";
            return;
        }
        for (QAction *a : menu->actions())
            if (a->text() == QStringLiteral("Delete selected mat")) {
                picked = true;
                ui::click(menu, menu->actionGeometry(a).center());
                return;
            }
        menu->close();
    });
    list->scrollToItem(list->item(firstRow));
    ui::click(list->viewport(), list->visualItemRect(list->item(firstRow)).center(), Qt::RightButton);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return picked && !QApplication::activePopupWidget(); }, 5000));
    ASSERT_TRUE(picked);
    EXPECT_EQ(questions.asked, QStringList{QStringLiteral("Delete selected mat [First Own]")});
    bool selectedThere = false;
    bool currentThere = false;
    for (const TKVMat *m : session().userMats()) {
        selectedThere |= m->ID == selected;
        currentThere |= m->ID == current;
    }
    EXPECT_FALSE(selectedThere) << "the selected mat goes";
    EXPECT_TRUE(currentThere) << "the shown mat stays";
    EXPECT_EQ(session().userMats().size(), shipped + 1);
}

TEST_F(KivoFrmTest, SpeedPauseAndBackgroundChosenInTheMenusComeBackInTheNextWindow)
{
    // Answers the next speed dialog by typing a value and clicking OK.
    const auto answerWith = [](const QString &typed) {
        return [typed]() {
            // The dialog comes up once the menu entry is clicked.
            if (!QTest::qWaitFor([]() { return QApplication::activeModalWidget() != nullptr; }, 5000)) {
                ADD_FAILURE() << "no dialog";
                return;
            }
            QWidget *dialog = QApplication::activeModalWidget();
            auto *box = dialog ? dialog->findChild<QDoubleSpinBox *>() : nullptr;
            QPushButton *ok = nullptr;
            if (dialog)
                for (QPushButton *b : dialog->findChildren<QPushButton *>())
                    if (b->text().remove(QLatin1Char('&')) == QStringLiteral("OK"))
                        ok = b;
            if (!box || !ok) {
                ADD_FAILURE() << "no speed dialog";
                if (dialog)
                    dialog->close();
                return;
            }
            ui::click(box->findChild<QLineEdit *>());
            box->selectAll();
            ui::type(box, typed);
            ui::click(ok);
        };
    };
    chooseFromMenu({QStringLiteral("Options"), QStringLiteral("Set speed")}, answerWith(QStringLiteral("7")));
    EXPECT_DOUBLE_EQ(frm->runner().moveRate(), 14.0);
    chooseFromMenu({QStringLiteral("Options"), QStringLiteral("Set pause time")}, answerWith(QStringLiteral("2.5")));
    EXPECT_DOUBLE_EQ(frm->runner().pauseTime(), 2.5);
    chooseFromMenu({QStringLiteral("Options"), QStringLiteral("Background colour"), QStringLiteral("Blue")});
    EXPECT_EQ(frm->view()->backgroundColor(), TCameraController::BlueBackground);

    reopenWindow();
    EXPECT_DOUBLE_EQ(frm->runner().moveRate(), 14.0);
    EXPECT_DOUBLE_EQ(frm->runner().pauseTime(), 2.5);
    EXPECT_EQ(frm->view()->backgroundColor(), TCameraController::BlueBackground);
}

TEST_F(KivoFrmTest, ReopenMenuOpensASavedFileAndSaysWhenOneHasGone)
{
    keypad(Qt::Key_8);
    keypad(Qt::Key_6);
    const QString first = dir.filePath(QStringLiteral("first.kv1"));
    questions.saveFile = first;
    chooseFromMenu({QStringLiteral("File"), QStringLiteral("Save as")});
    ASSERT_TRUE(QFileInfo::exists(first));
    EXPECT_TRUE(menuEntry({QStringLiteral("File"), QStringLiteral("Re-open")})->isEnabled());
    keypad(Qt::Key_2);
    const QString second = dir.filePath(QStringLiteral("second.kv1"));
    questions.saveFile = second;
    chooseFromMenu({QStringLiteral("File"), QStringLiteral("Save as")});
    ASSERT_TRUE(QFileInfo::exists(second));
    const QStringList secondProgram = listTexts();

    // The first file, picked from the list of recent files, comes back.
    chooseFromMenu({QStringLiteral("File"), QStringLiteral("Re-open"), frm->fileCommands()->recentFiles().Caption(1)});
    EXPECT_TRUE(questions.errors.isEmpty()) << questions.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(listTexts(), (QStringList{QStringLiteral("Move forward"), QStringLiteral("Turn right")}));
    EXPECT_EQ(frm->windowTitle(), TKVDocument::ProductTitle() + QStringLiteral(" - first.kv1"));

    // The second has gone: the user is told, and the work stays as it was.
    ASSERT_TRUE(QFile::remove(second));
    const QString goneCaption = frm->fileCommands()->recentFiles().Caption(1);
    ASSERT_TRUE(goneCaption.contains(QStringLiteral("second")));
    chooseFromMenu({QStringLiteral("File"), QStringLiteral("Re-open"), goneCaption});
    ASSERT_EQ(questions.errors.size(), 1);
    EXPECT_TRUE(questions.errors[0].contains(QStringLiteral("second.kv1"))) << questions.errors[0].toStdString();
    EXPECT_EQ(listTexts(), (QStringList{QStringLiteral("Move forward"), QStringLiteral("Turn right")}));
    EXPECT_EQ(frm->windowTitle(), TKVDocument::ProductTitle() + QStringLiteral(" - first.kv1"));
}

TEST_F(KivoFrmTest, TheViewKeepsDrawingUnderAndAfterTheReward)
{
    // The first race-track task solved and run at the view's own pace, as a
    // child runs it: the reward comes while the last frames are drawn.
    ui::click(buttonFor("actNextActivity"));
    keypad(Qt::Key_4);
    keypad(Qt::Key_8);
    keypad(Qt::Key_8);
    // The board as the screen shows it before the run.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return litShare(viewOnScreen()) > 0.1; }, 5000));
    const QImage before = viewOnScreen();
    screenshotOfView("07-before-the-run");
    ui::click(buttonFor("actRun"));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return frm->rewardLabel()->isVisible(); }, 20000));
    screenshotOfView("08-reward-over-the-view");
    // Under the reward the board is still on screen, also once the run has ended.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !frm->runner().tickerOn(); }, 5000));
    // The reward lies over the middle of the view, and the screen shows it:
    // its opaque pixels are the picture's.
    QLabel *label = frm->rewardLabel();
    const QRect reward(label->mapTo(frm->view(), QPoint(0, 0)), label->size());
    EXPECT_GT(litShare(viewOnScreen(), reward), 0.8 * litShare(before, reward));
    const QImage picture = label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    const QPoint corner = reward.topLeft() + label->contentsRect().topLeft()
                          + QPoint((label->contentsRect().width() - picture.width()) / 2,
                                   (label->contentsRect().height() - picture.height()) / 2);
    const QImage shown = viewOnScreen();
    int opaque = 0;
    int same = 0;
    for (int y = 0; y < picture.height(); y += 5)
        for (int x = 0; x < picture.width(); x += 5) {
            const QRgb want = picture.pixel(x, y);
            if (qAlpha(want) < 255)
                continue;
            ++opaque;
            const QRgb got = shown.pixel(corner + QPoint(x, y));
            same += std::abs(qRed(got) - qRed(want)) + std::abs(qGreen(got) - qGreen(want))
                        + std::abs(qBlue(got) - qBlue(want))
                    < 24;
        }
    ASSERT_GT(opaque, 20);
    EXPECT_GT(same, 0.9 * opaque) << same << " of " << opaque << " pixels of the reward on the screen";
    // Clicked away, the whole view shows the board, and keeps showing it.
    ui::click(frm->rewardLabel());
    ASSERT_FALSE(frm->rewardLabel()->isVisible());
    QTest::qWait(200);
    screenshotOfView("09-after-the-reward");
    EXPECT_GT(litShare(viewOnScreen()), 0.8 * litShare(before));
}

TEST_F(KivoFrmTest, AnObjectDraggedIntoTheRobotsWayGoesBackAndTheRunGoesOn)
{
    TKVMat *mat = session().currentMat();
    const TStepState home = HomeState(mat);
    const TStepState ahead = ApplyCommand(home, CmdForward);
    const QVector3D aheadPoint(ahead.Position.X, 0, ahead.Position.Z);
    // A wall a square beyond where the program takes the robot.
    const TStepState beyond = ApplyCommand(ahead, CmdForward);
    const QVector3D side(beyond.Position.X, 0, beyond.Position.Z);
    ASSERT_TRUE(frm->board().controller().dropLibraryObject(200, pixelOf(side)));
    ASSERT_EQ(mat->CurrentObjectCount(), 1);
    TSceneNode *wall = frm->board().controller().selectedObject();
    ASSERT_TRUE(wall);
    const QVector3D placed = wall->position();
    keypad(Qt::Key_8);
    // The slowest speed, so the wall is in the way before the robot has passed.
    frm->runner().setMoveRate(2.0);
    ui::click(buttonFor("actRun"));
    // The child takes hold of the wall and pulls it into the robot's way
    // while the robot drives.
    ui::press(frm->view(), pixelOf(placed));
    for (int i = 1; i <= 4; ++i)
        ui::moveTo(frm->view(), pixelOf(placed + (aheadPoint - placed) * float(i) / 4));
    runToEnd(0.05);
    // The wall went back where it was picked up, with its box, and is held no
    // more though the button is still down; the run ended as if nothing had
    // stood there.
    EXPECT_EQ(wall->position(), placed);
    EXPECT_EQ(frm->scene().pickbox()->position(), placed);
    EXPECT_FALSE(frm->board().controller().draggingObject());
    EXPECT_EQ(frm->runner().state(), TRunnerState::Idle);
    EXPECT_EQ(listTexts(), QStringList{QStringLiteral("Move forward")});
    EXPECT_TRUE(samePose(frm->runner().robotPose(), PoseOf(ahead)));
    ui::release(frm->view(), pixelOf(aheadPoint));
    EXPECT_EQ(mat->GetObject(0)->Position, TVector4f(placed.x(), 0, placed.z(), 0));
}

TEST_F(KivoFrmTest, AFileSavedFromTheUnsavedChangesPromptIsARecentFile)
{
    for (const char *command : {"New", "Open"}) {
        SCOPED_TRACE(command);
        keypad(Qt::Key_8);
        questions.yesNoCancel = TKVAnswer::Yes;
        const QString saved = dir.filePath(QStringLiteral("asked-%1.kv1").arg(QLatin1String(command)));
        questions.saveFile = saved;
        questions.openFile.clear(); // the open dialog is then cancelled
        chooseFromMenu({QStringLiteral("File"), QString::fromLatin1(command)});
        ASSERT_TRUE(QFileInfo::exists(saved));
        EXPECT_EQ(frm->fileCommands()->recentFiles().File(0), saved);
        EXPECT_EQ(frm->fileCommands()->reopenMenu()->actions().value(0)->text(),
                  frm->fileCommands()->recentFiles().Caption(0));
    }
}

TEST_F(KivoFrmTest, RotateAndFlipTurnOneWayForTheLeftButtonAndTheOtherForTheRight)
{
    const TStepState home = HomeState(session().currentMat());
    ASSERT_TRUE(frm->board().controller().dropLibraryObject(
        200, pixelOf(QVector3D(home.Position.X + 7, 0, home.Position.Z - 14))));
    TKVSceneObject *record = session().currentMat()->GetObject(0);
    ASSERT_TRUE(record);
    QWidget *rotate = buttonFor("actRotateObject");
    QWidget *flip = buttonFor("actFlipObject");
    ASSERT_TRUE(rotate->isEnabled());
    const float half = std::sqrt(0.5f);
    // Each acts as the button goes down.
    ui::press(rotate, rotate->rect().center(), Qt::RightButton);
    EXPECT_NEAR(record->Direction.X, -half, 1e-5);
    EXPECT_NEAR(record->Direction.Z, half, 1e-5);
    ui::release(rotate, rotate->rect().center(), Qt::RightButton);
    EXPECT_NEAR(record->Direction.X, -half, 1e-5) << "once per press";
    ui::click(rotate, rotate->rect().center(), Qt::LeftButton);
    ui::click(rotate, rotate->rect().center(), Qt::LeftButton);
    EXPECT_NEAR(record->Direction.X, half, 1e-5);
    // Right tips it forwards (its front down), left backwards; either stands it up again.
    ui::click(flip, flip->rect().center(), Qt::RightButton);
    EXPECT_EQ(record->Direction, TVector4f(0, -1, 0, 0));
    ui::click(flip, flip->rect().center(), Qt::LeftButton);
    EXPECT_EQ(record->Up, TVector4f(0, 1, 0, 0));
    ui::click(flip, flip->rect().center(), Qt::LeftButton);
    EXPECT_EQ(record->Direction, TVector4f(0, 1, 0, 0));
    EXPECT_TRUE(session().document().HasUnsavedChanges());
}

TEST_F(KivoFrmTest, TheBackgroundChosenInTheRobotsEyeViewIsTheOneTickedRestoredAndKept)
{
    // The ticked entry of the background submenu, read while it is open.
    const auto ticked = [&]() {
        QString text;
        chooseFromMenu({QStringLiteral("Options"), QStringLiteral("Background colour")});
        QMenu *menu = nullptr;
        const auto open = [&]() {
            menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            return menu && menu->title() == QStringLiteral("Background colour");
        };
        if (!QTest::qWaitFor(open, 5000)) {
            ADD_FAILURE() << "no menu";
            return text;
        }
        for (QAction *a : menu->actions())
            if (a->isChecked())
                text += a->text();
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        return text;
    };
    EXPECT_EQ(ticked(), QStringLiteral("Black"));
    ui::click(buttonFor("actViewEye"));
    chooseFromMenu({QStringLiteral("Options"), QStringLiteral("Background colour"), QStringLiteral("Blue")});
    EXPECT_EQ(frm->view()->backgroundColor(), QColor(Qt::white)) << "the robot's eye keeps its sky";
    EXPECT_EQ(ticked(), QStringLiteral("Blue"));
    ui::click(buttonFor("actView3D"));
    EXPECT_EQ(frm->view()->backgroundColor(), TCameraController::BlueBackground);
    EXPECT_EQ(ticked(), QStringLiteral("Blue"));
    // Left in the robot's eye, the next start still shows blue.
    ui::click(buttonFor("actViewEye"));
    reopenWindow();
    EXPECT_EQ(frm->view()->backgroundColor(), TCameraController::BlueBackground);
    EXPECT_EQ(ticked(), QStringLiteral("Blue"));
    chooseFromMenu({QStringLiteral("Options"), QStringLiteral("Background colour"), QStringLiteral("Black")});
    EXPECT_EQ(ticked(), QStringLiteral("Black"));
}

TEST_F(KivoFrmTest, ThePanelsTakeTheirSizesFromTheSettingsFile)
{
    // Without a settings file: the right-hand panels 210 wide, the activity panel 300 high.
    auto *activity = frm->findChild<QDockWidget *>(QStringLiteral("ActivityDock"));
    ASSERT_TRUE(activity);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return frm->framesDrawn() > 0; }, 10000));
    QApplication::processEvents();
    EXPECT_NEAR(activity->height(), 300, 12);
    EXPECT_NEAR(activity->width(), 210, 12);
}

TEST_F(KivoFrmTest, AboutTellsTheProgramsVersion)
{
    // The version the build gives the program, as the program sets it at start.
    QCoreApplication::setApplicationVersion(SimulatorVersion());
    QString shown;
    chooseFromMenu({QStringLiteral("Help"), QStringLiteral("About")}, [&]() {
        if (!QTest::qWaitFor([]() { return qobject_cast<TAboutFrm *>(QApplication::activeModalWidget()); }, 5000)) {
            ADD_FAILURE() << "no About";
            return;
        }
        auto *about = qobject_cast<TAboutFrm *>(QApplication::activeModalWidget());
        shown = about->VersionLabel->text();
        ui::click(about->OKBtn);
    });
    ASSERT_TRUE(QTest::qWaitFor([]() { return !QApplication::activeModalWidget(); }, 5000));
    // This release's number, in the four parts the box always shows.
    EXPECT_EQ(shown.toStdString(), "version 1.0.0.0");
}

TEST_F(KivoFrmTest, FileDialogsStartInTheUsersFolderThenWhereTheLastFileWent)
{
    const QString userFolder = frm->folders().UserFolder;
    ASSERT_FALSE(userFolder.isEmpty());
    ASSERT_TRUE(QFileInfo(userFolder).isDir());
    questions.openFile.clear();
    ui::click(buttonFor("actOpen"));
    ASSERT_EQ(questions.openFolders.size(), 1);
    EXPECT_EQ(QDir(questions.openFolders[0]), QDir(userFolder));

    // Saved elsewhere: both dialogs start there next time.
    QDir(dir.path()).mkpath(QStringLiteral("class"));
    keypad(Qt::Key_8);
    questions.saveFile = dir.filePath(QStringLiteral("class/mine.kv1"));
    chooseFromMenu({QStringLiteral("File"), QStringLiteral("Save as")});
    ASSERT_EQ(questions.saveFolders.size(), 1);
    EXPECT_EQ(QDir(questions.saveFolders[0]), QDir(userFolder));
    ui::click(buttonFor("actOpen"));
    ASSERT_EQ(questions.openFolders.size(), 2);
    EXPECT_EQ(QDir(questions.openFolders[1]), QDir(dir.filePath(QStringLiteral("class"))));
}

// A program folder with the shipped content and a "kivo.ini" that names a
// class folder for the program files.
class KivoFrmClassFolderTest : public KivoFrmTest
{
protected:
    void adjustOptions(TKivoStartOptions &options) override
    {
        const QString exe = dir.filePath(QStringLiteral("program"));
        QDir().mkpath(exe);
        const QDir content(contentFolder());
        for (const QString &entry : content.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            QFile::link(content.filePath(entry), exe + QLatin1Char('/') + entry);
        classFolder = dir.filePath(QStringLiteral("class 4b"));
        QDir().mkpath(classFolder);
        QFile ini(exe + QStringLiteral("/kivo.ini"));
        if (ini.open(QIODevice::WriteOnly))
            ini.write(QStringLiteral("[userdir]\r\ndir=%1\r\n").arg(classFolder).toUtf8());
        options.Base.ExeFolder = exe + QLatin1Char('/');
    }
    // The folder as a text a failure can show.
    static std::string pathText(const QString &folder) { return QDir(folder).absolutePath().toStdString(); }
    QString classFolder;
};

TEST_F(KivoFrmClassFolderTest, OpenAndSaveAsAlwaysStartInTheFolderTheSettingsFileNames)
{
    questions.openFile.clear();
    ui::click(buttonFor("actOpen"));
    ASSERT_EQ(questions.openFolders.size(), 1);
    EXPECT_EQ(pathText(questions.openFolders[0]), pathText(classFolder));

    // Saved somewhere else: the class folder is still where both start.
    QDir(dir.path()).mkpath(QStringLiteral("elsewhere"));
    keypad(Qt::Key_8);
    questions.saveFile = dir.filePath(QStringLiteral("elsewhere/mine.kv1"));
    chooseFromMenu({QStringLiteral("File"), QStringLiteral("Save as")});
    ASSERT_TRUE(QFileInfo::exists(questions.saveFile));
    ASSERT_EQ(questions.saveFolders.size(), 1);
    EXPECT_EQ(pathText(questions.saveFolders[0]), pathText(classFolder));
    keypad(Qt::Key_6);
    questions.saveFile = dir.filePath(QStringLiteral("elsewhere/again.kv1"));
    chooseFromMenu({QStringLiteral("File"), QStringLiteral("Save as")});
    ASSERT_EQ(questions.saveFolders.size(), 2);
    EXPECT_EQ(pathText(questions.saveFolders[1]), pathText(classFolder));
    questions.openFile.clear();
    ui::click(buttonFor("actOpen"));
    ASSERT_EQ(questions.openFolders.size(), 2);
    EXPECT_EQ(pathText(questions.openFolders[1]), pathText(classFolder));
}

TEST_F(KivoFrmTest, AFileThatCannotBeOpenedIsNamedAndTheWorkStays)
{
    keypad(Qt::Key_8);
    const QString good = dir.filePath(QStringLiteral("good.kv1"));
    questions.saveFile = good;
    chooseFromMenu({QStringLiteral("File"), QStringLiteral("Save as")});
    QFile source(good);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray whole = source.readAll();
    const auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    const struct
    {
        QString path;
        QString detail;
    } cases[] = {
        {write(QStringLiteral("notkivo.kv1"), QByteArray(16, '\x07')), QStringLiteral("Not a valid file")},
        {write(QStringLiteral("cut short.kv1"), whole.left(whole.size() / 2)), QString()},
        {dir.filePath(QStringLiteral("gone.kv1")), QString()},
    };
    keypad(Qt::Key_6);
    questions.yesNoCancel = TKVAnswer::No;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        questions.errors.clear();
        questions.openFile = c.path;
        ui::click(buttonFor("actOpen"));
        ASSERT_EQ(questions.errors.size(), 1);
        const QStringList lines = questions.errors[0].split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 2) << questions.errors[0].toStdString();
        EXPECT_EQ(lines[0], QStringLiteral("The file \"%1\" could not be opened.").arg(QDir::toNativeSeparators(c.path)));
        EXPECT_FALSE(lines[1].isEmpty());
        if (!c.detail.isEmpty()) {
            EXPECT_EQ(lines[1], c.detail);
        }
        // The work on screen is what it was.
        EXPECT_EQ(listTexts(), (QStringList{QStringLiteral("Move forward"), QStringLiteral("Turn right")}));
        EXPECT_EQ(frm->windowTitle(), TKVDocument::ProductTitle() + QStringLiteral(" - *good.kv1"));
    }
}

TEST_F(KivoFrmTest, TheInsertHintSaysTheCommandGoesAfterTheSelectedOne)
{
    ui::click(navButton("Forward"));
    ui::click(navButton("Left"));
    QListWidget *list = commandList();
    ui::click(list->viewport(), list->visualItemRect(list->item(0)).center());
    QWidget *insert = frm->programPanel()->listToolBar()->widgetForAction(act("actInsertCommand"));
    ASSERT_TRUE(insert);
    // The hint shows in the status bar when the pointer is over the button.
    ui::moveTo(insert, insert->rect().center());
    QLabel *hint = nullptr;
    for (QLabel *l : frm->statusBar()->findChildren<QLabel *>())
        if (l->text().startsWith(QStringLiteral("Insert")))
            hint = l;
    ASSERT_TRUE(QTest::qWaitFor([&]() {
        for (QLabel *l : frm->statusBar()->findChildren<QLabel *>())
            if (l->text().startsWith(QStringLiteral("Insert")))
                hint = l;
        return hint != nullptr;
    }, 5000));
    // It names the list's key for it.
    EXPECT_EQ(hint->text(), QStringLiteral("Insert a command after the selected command (")
                                + QKeySequence(Qt::Key_Insert).toString(QKeySequence::NativeText) + QLatin1Char(')'));
    // And that is where it goes.
    questions.commandAnswer = CmdPause;
    ui::click(insert);
    EXPECT_EQ(listTexts(), (QStringList{QStringLiteral("Move forward"), QStringLiteral("Pause"),
                                        QStringLiteral("Turn left")}));
}

} // namespace

TEST_F(KivoFrmTest, AnOwnMatWhosePictureIsMissingIsShownOnAPlainBoardAndSaysSo)
{
    QImage image(600, 400, QImage::Format_ARGB32);
    image.fill(qRgb(90, 150, 200));
    QString error;
    std::unique_ptr<TKVMat> made
        = MakeUserMat(frm->folders(), session().mats(), QStringLiteral("Lost Picture"), 3, 2, image, 1024, &error);
    ASSERT_TRUE(made) << error.toStdString();
    const QString picture = made->PicturePath(frm->folders());
    const QString pictureName = made->PictureFile;
    const qint32 id = session().addUserMat(std::move(made))->ID;
    ASSERT_TRUE(QFile::remove(picture));

    QListWidget *list = frm->indexPanel()->userMatList();
    frm->indexPanel()->tabs()->setCurrentWidget(list);
    QApplication::processEvents();
    QListWidgetItem *item = nullptr;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(Qt::UserRole).toInt() == id)
            item = list->item(i);
    ASSERT_TRUE(item);
    list->scrollToItem(item);
    ui::click(list->viewport(), list->visualItemRect(item).center());
    ASSERT_EQ(session().currentMatID(), id);
    // The board is this mat's: its three by two squares, not the last mat's picture.
    EXPECT_EQ(frm->scene().board().cols(), 3);
    EXPECT_EQ(frm->scene().board().rows(), 2);
    auto *hint = frm->findChild<QLabel *>(QStringLiteral("HintLabel"));
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->text(), QStringLiteral("The mat's picture \"%1\" could not be found.").arg(pictureName));
    EXPECT_TRUE(questions.errors.isEmpty());
    // A program runs on it as on any mat.
    keypad(Qt::Key_8);
    keypad(Qt::Key_5);
    runToEnd();
    EXPECT_EQ(frm->runner().state(), TRunnerState::Idle);
}

TEST_F(KivoFrmTest, OnASmallScreenTheMainToolbarShowsEveryButton)
{
    QToolBar *bar = frm->mainToolBar();
    const auto hidden = [&]() {
        QStringList names;
        for (QAction *a : bar->actions())
            if (a->isVisible() && !a->isSeparator()) {
                QWidget *button = bar->widgetForAction(a);
                if (!button || !button->isVisible())
                    names << a->objectName();
            }
        return names;
    };
    for (const QSize size : {QSize(1024, 740), QSize(1366, 740), QSize(1600, 1000)}) {
        SCOPED_TRACE(size.width());
        frm->resize(size);
        ASSERT_TRUE(QTest::qWaitFor([&]() { return frm->size() == size; }));
        QApplication::processEvents();
        EXPECT_EQ(hidden(), QStringList());
        auto *overflow = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
        EXPECT_TRUE(!overflow || !overflow->isVisible()) << "nothing behind the overflow arrow";
    }
    // With room, the buttons are at their full size again.
    EXPECT_EQ(bar->iconSize(), QSize(48, 48));
}

TEST_F(KivoFrmTest, OnAShortWindowThe3DObjectsListGetsTheRoomWhileChosen)
{
    frm->resize(1366, 740);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return frm->height() == 740; }));
    QApplication::processEvents();
    TIndexPanel *index = frm->indexPanel();
    QTabBar *tabs = index->tabs()->tabBar();
    const int indexHeight = index->height();
    const int activityHeight = frm->activityPanel()->height();
    ui::click(tabs, tabs->tabRect(index->tabs()->indexOf(index->libraryPanel())).center());
    ASSERT_EQ(index->tabs()->currentWidget(), index->libraryPanel());
    ASSERT_TRUE(QTest::qWaitFor([&]() { return index->height() > indexHeight; }));
    // Room for at least one more entry of the list.
    EXPECT_GE(index->height(), indexHeight + 80);
    EXPECT_LT(frm->activityPanel()->height(), activityHeight);
    EXPECT_TRUE(frm->activityPanel()->isVisible()) << "the page stays, smaller";
    // Back on the index, the activity page has its room again.
    const int shrunk = frm->activityPanel()->height();
    ui::click(tabs, tabs->tabRect(0).center());
    EXPECT_TRUE(QTest::qWaitFor([&]() { return frm->activityPanel()->height() >= shrunk + 40; }))
        << frm->activityPanel()->height() << " " << shrunk;
}

TEST_F(KivoFrmTest, AProgramOnAnEarlierMatSaysSoAndNewBringsBackTheMatAsInstalled)
{
    TKVMat *mat = session().currentMat();
    ASSERT_GT(mat->ActivityCount(), 0);
    TSquare *square = mat->GetActivity(0)->GetSquare(0);
    ASSERT_TRUE(square);
    const int installedCol = square->Col;
    // A file saved while the mat was not yet what is installed now.
    square->Col = (installedCol + 1) % mat->Cols;
    const QString path = dir.filePath(QStringLiteral("older.kv1"));
    session().writeProgramFile(path);
    square->Col = installedCol;

    questions.openFile = path;
    ui::click(buttonFor("actOpen"));
    ASSERT_TRUE(questions.errors.isEmpty()) << questions.errors.join(QLatin1Char('\n')).toStdString();
    auto *hint = frm->findChild<QLabel *>(QStringLiteral("HintLabel"));
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->text(), QStringLiteral("This program was made on an earlier version of the mat \"%1\".")
                                .arg(session().currentMat()->Name));
    // The file's own copy is the one used.
    EXPECT_NE(session().currentMat()->GetActivity(0)->GetSquare(0)->Col, installedCol);

    // New starts from the mat as installed.
    chooseFromMenu({QStringLiteral("File"), QStringLiteral("New")});
    EXPECT_EQ(session().currentMat()->GetActivity(0)->GetSquare(0)->Col, installedCol);
}
