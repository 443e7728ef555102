// The simulator in surroundings that are not what it hopes for: a home
// folder that cannot be written, no sound server, no OpenGL, no content
// beside it, absurd settings. It starts and leaves cleanly in each, or says
// why it cannot and leaves cleanly.
#include "kivofrm.h"
#include "programrunner.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "common/programrun.h"
#include "testquestions.h"

#include <gtest/gtest.h>

namespace {

// Kivo1 started to draw its first frame and leave, in `env`.
ui::TProgramRun runKivo1(const QProcessEnvironment &env)
{
    return ui::runProgram(QStringLiteral(KIVO_BIN_DIR "/Kivo1"), {QStringLiteral("--quit-after-first-frame")}, env);
}

} // namespace

TEST(HostileSurroundings, AHomeThatCannotBeWrittenStillStarts)
{
    QTemporaryDir dir;
    // A file where the home folder should be: nothing can be made in it,
    // whoever runs the test.
    const QString home = dir.filePath(QStringLiteral("home"));
    QFile f(home);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const ui::TProgramRun run = runKivo1(ui::environmentWithHome(home));
    ASSERT_TRUE(run.finished);
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("first frame after")) << run.err.toStdString();
}

TEST(HostileSurroundings, NoSoundServerStillStarts)
{
    QTemporaryDir dir;
    QProcessEnvironment env = ui::environmentWithHome(dir.path());
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + dir.filePath(QStringLiteral("none")));
    const ui::TProgramRun run = runKivo1(env);
    ASSERT_TRUE(run.finished);
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("first frame after")) << run.err.toStdString();
}

TEST(HostileSurroundings, NoOpenGLIsSaidAndTheProgramLeavesCleanly)
{
    QTemporaryDir dir;
    // An X server whose GL cannot be reached, and a platform with no GL at all.
    QProcessEnvironment noGlx = ui::environmentWithHome(dir.path());
    noGlx.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
    QProcessEnvironment offscreen = ui::environmentWithHome(dir.path());
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const QProcessEnvironment &env : {noGlx, offscreen}) {
        const ui::TProgramRun run = runKivo1(env);
        ASSERT_TRUE(run.finished);
        EXPECT_FALSE(run.crashed) << run.err.toStdString();
        EXPECT_EQ(run.code, 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("no OpenGL")) << run.err.toStdString();
    }
}

// The program's own start, with the system's language German: the message it
// prints comes from the German translation beside it.
TEST(HostileSurroundings, TheNoOpenGLMessageSpeaksTheSystemsLanguage)
{
    QTemporaryDir dir;
    QProcessEnvironment env = ui::environmentWithHome(dir.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    const ui::TProgramRun run = runKivo1(env);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.code, 1) << run.err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(run.err).contains(QStringLiteral("Der Grafiktreiber bietet kein OpenGL")))
        << run.err.toStdString();
}

TEST(HostileSurroundings, NoContentAndAbsurdSettingsGiveAnEmptyButWorkingWindow)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("settings.ini"));
    {
        QSettings store(ini, QSettings::IniFormat);
        store.setValue(QStringLiteral("Speed"), 1e300);
        store.setValue(QStringLiteral("Pause"), -4.0);
        QByteArray rect(16, '\xff');
        store.setValue(QStringLiteral("position"), rect);
        store.setValue(QStringLiteral("Skin"), QString(5000, QLatin1Char('?')));
    }
    TTestQuestions questions;
    TKivoStartOptions options;
    options.Base.ExeFolder = dir.filePath(QStringLiteral("empty-program-folder"));
    options.Base.DocumentsFolder = dir.filePath(QStringLiteral("docs"));
    options.Base.CommonDataFolder = dir.filePath(QStringLiteral("common"));
    options.AllowWhatsNew = false;
    options.OpenSettings = [ini]() { return std::make_unique<QSettings>(ini, QSettings::IniFormat); };
    options.Questions = &questions;
    TKivoFrm frm(options);
    QSignalSpy drawn(&frm, &TKivoFrm::firstFrameDrawn);
    frm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
    EXPECT_TRUE(drawn.count() > 0 || drawn.wait(20000));
    EXPECT_EQ(frm.session().currentMat(), nullptr);
    EXPECT_DOUBLE_EQ(frm.runner().moveRate(), MaximumMoveRate);
    EXPECT_DOUBLE_EQ(frm.runner().pauseTime(), 0.0);
    EXPECT_LE(frm.width(), MaximumWindowSide);
    EXPECT_GT(frm.width(), 100);
    EXPECT_TRUE(questions.errors.isEmpty()) << questions.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(frm.close());
}
