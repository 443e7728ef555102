// The simulator's start-up under a teacher's "kivo.ini": what the settings
// file asks for, and what it must not break.
#include "activitypanel.h"
#include "indexpanel.h"
#include "kivofrmfixture.h"
#include "splashfrm.h"
#include "startupfolders.h"

#include "common/whenshown.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// A program folder with the shipped content and `ini` as its "kivo.ini".
QString programFolderWithIni(const QTemporaryDir &dir, const QByteArray &ini)
{
    const QString exe = dir.filePath(QStringLiteral("exe"));
    QDir().mkpath(exe);
    // The shipped entries are linked, not copied, so the settings file is what the test itself
    // adds to the folder.
    for (const QFileInfo &entry : QDir(contentFolder()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
        QFile::link(entry.absoluteFilePath(), exe + QLatin1Char('/') + entry.fileName());
    QFile file(exe + QStringLiteral("/kivo.ini"));
    if (file.open(QIODevice::WriteOnly))
        file.write(ini);
    // The path ends in a slash, as the program folder is given in the start options.
    return exe + QLatin1Char('/');
}

} // namespace

TEST(KivoFrmStartup, TheSplashGoesBeforeAStartUpErrorBox)
{
    QTemporaryDir dir;
    // Only fills the parameter of testStartOptions(); the pointer is set to null below so that
    // real message boxes appear.
    TTestQuestions unused;
    const QString exe = programFolderWithIni(dir, "[ExtraMats]\nfilename=notmats.kvm\n");
    TKivoStartOptions options = testStartOptions(dir, unused, exe);
    // The real boxes, as a teacher sees them.
    options.Questions = nullptr;
    // Run ahead of the window only to learn where the shared extra mats file belongs, so that the
    // bad file is there when the window is built.
    const TKVStartupFolders folders = PrepareSimulatorStart(options.Base).Folders;
    {
        // The inner block closes the file, so its bytes are on disk before the window reads it.
        QFile notMats(folders.SharedExtraMatsFile());
        ASSERT_TRUE(notMats.open(QIODevice::WriteOnly)) << folders.SharedExtraMatsFile().toStdString();
        notMats.write("these are not mats");
    }
    // The guarded pointer turns null when the splash is destroyed, which the box handler and the
    // last check both rely on.
    QPointer<TSplashFrm> splash = TSplashFrm::ShowSplash(exe);
    ASSERT_TRUE(splash);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(splash.data()));
    options.Splash = splash;

    // Starts as true, so the test also fails if no box ever comes.
    bool splashShownWithBox = true;
    QString said;
    // Set up before the window is made, because the box comes up inside the constructor, which
    // cannot return until the box is accepted.
    ui::whenShown<QMessageBox>([&](QMessageBox *box) {
        splashShownWithBox = splash && splash->isVisible();
        said = box->text();
        box->accept();
    });
    auto frm = std::make_unique<TKivoFrm>(options);
    EXPECT_TRUE(said.contains(QStringLiteral("notmats.kvm"))) << said.toStdString();
    EXPECT_FALSE(splashShownWithBox);
    frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    EXPECT_TRUE(QTest::qWaitFor([&]() { return splash.isNull(); }));
}

TEST(KivoFrmStartup, AHugePanelSizeLeavesTheViewItsRoom)
{
    QTemporaryDir dir;
    TTestQuestions questions;
    // Both sizes are the largest 32-bit signed integer, so adding even 1 to them unlimited would
    // overflow.
    const QString exe
        = programFolderWithIni(dir, "[defsize]\nwidth=2147483647\nheight=2147483647\n");
    std::unique_ptr<TKivoFrm> frm = showKivoFrm(testStartOptions(dir, questions, exe));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return frm->framesDrawn() > 0; }));
    // Lets pending layout work finish, so the sizes measured below are the settled ones.
    QApplication::processEvents();
    // The view keeps more room than the panels beside it.
    EXPECT_GE(frm->view()->width(), frm->width() / 3) << frm->view()->width();
    // The 8 pixels allow for rounding and frames: in a window 1200 wide the panel may take 408 and
    // the view must keep at least 400.
    EXPECT_LE(frm->activityPanel()->width(), frm->width() / 3 + 8);
    EXPECT_GT(frm->view()->height(), frm->height() / 2);
    // The index panel below the activity panel is still there to use.
    EXPECT_GE(frm->indexPanel()->height(), frm->height() / 5);
    // An oversized value is cut down quietly, with no error shown to the teacher.
    EXPECT_TRUE(questions.errors.isEmpty());
}

TEST(KivoFrmStartup, ShowStepsIsThereOnlyWhenTheSettingsFileAllowsIt)
{
    // Only 1 or no entry at all allows the action. The case with 2 shows that not just any number
    // other than zero will do.
    const struct
    {
        const char *ini;
        bool shown;
    } cases[] = {
        {"[options]\nshowstep=0\n", false},
        {"[options]\nshowstep=2\n", false},
        {"[options]\nshowstep=1\n", true},
        {"", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ini);
        // Each case has its own folder and window. The folder and the questions are declared
        // first, so they are destroyed after the window that uses them.
        QTemporaryDir dir;
        TTestQuestions questions;
        std::unique_ptr<TKivoFrm> frm
            = showKivoFrm(testStartOptions(dir, questions, programFolderWithIni(dir, c.ini)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
        QAction *steps = frm->findChild<QAction *>(QStringLiteral("actShowSteps"));
        ASSERT_TRUE(steps);
        // One visible button carrying the action is enough, whichever toolbar it is on.
        bool buttonShown = false;
        for (QToolButton *b : frm->findChildren<QToolButton *>())
            buttonShown |= b->defaultAction() == steps && b->isVisible();
        EXPECT_EQ(buttonShown, c.shown);
        // The Options menu lists it only while the action is visible.
        QMenu *options = nullptr;
        for (QMenu *m : frm->findChildren<QMenu *>())
            if (m->title().remove(QLatin1Char('&')) == QStringLiteral("Options"))
                options = m;
        ASSERT_TRUE(options);
        // The menu holds the action in all four cases; what the setting changes is its visibility,
        // checked next.
        EXPECT_TRUE(options->actions().contains(steps));
        EXPECT_EQ(steps->isVisible(), c.shown);
        frm->close();
    }
}
