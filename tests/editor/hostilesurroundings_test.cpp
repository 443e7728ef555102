// The mat editor in surroundings that are not what it hopes for: a home
// folder that cannot be written, no sound server, no OpenGL, no content
// beside it, absurd settings. It starts and leaves cleanly in each, or says
// why it cannot and leaves cleanly.
#include "editorwindow.h"

#include "common/programrun.h"

namespace {

struct THostile
{
    const char *what;
    // Changes the run's surroundings; `home` is the run's own home folder.
    std::function<void(QProcessEnvironment &, const QString &home)> make;
    int code;
    const char *said;
};

} // namespace

TEST(EditorHostileSurroundings, StartsOrSaysWhyNotAndLeavesCleanly)
{
    const THostile cases[] = {
        {"a home that cannot be written",
         [](QProcessEnvironment &, const QString &home) {
             // A file where the home folder should be: nothing can be made
             // in it, whoever runs the test.
             QFile f(home);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         },
         0, "first frame after"},
        {"no sound server",
         [](QProcessEnvironment &env, const QString &home) {
             QDir().mkpath(home);
             env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + home + QStringLiteral("/none"));
         },
         0, "first frame after"},
        {"an X server whose GL cannot be reached",
         [](QProcessEnvironment &env, const QString &home) {
             QDir().mkpath(home);
             env.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
         },
         1, "no OpenGL"},
        {"a platform with no GL at all",
         [](QProcessEnvironment &env, const QString &home) {
             QDir().mkpath(home);
             env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
         },
         1, "no OpenGL"},
    };
    for (const THostile &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString home = dir.filePath(QStringLiteral("home"));
        QProcessEnvironment env = ui::environmentWithHome(home);
        c.make(env, home);
        const ui::TProgramRun run = ui::runProgram(QStringLiteral(KIVO_BIN_DIR "/KVEditor1"),
                                                   {QStringLiteral("--quit-after-first-frame")}, env);
        ASSERT_TRUE(run.finished);
        EXPECT_FALSE(run.crashed) << run.err.toStdString();
        EXPECT_EQ(run.code, c.code) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.said)) << run.err.toStdString();
    }
}

TEST(EditorHostileSurroundings, NoContentAndAbsurdSettingsGiveAnEmptyButWorkingWindow)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server for OpenGL";
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("settings.ini"));
    {
        QSettings store(ini, QSettings::IniFormat);
        store.beginGroup(QStringLiteral("Editor"));
        store.setValue(QStringLiteral("position"), QByteArray(16, '\xff'));
        store.setValue(QStringLiteral("Skin"), QString(5000, QLatin1Char('?')));
    }
    TTestEditorQuestions questions;
    TKVEditorStartOptions options;
    options.Base.ExeFolder = dir.filePath(QStringLiteral("empty-program-folder/"));
    options.Base.DocumentsFolder = dir.filePath(QStringLiteral("docs"));
    options.Base.CommonDataFolder = dir.filePath(QStringLiteral("common"));
    options.OpenSettings = [ini]() {
        auto s = std::make_unique<QSettings>(ini, QSettings::IniFormat);
        s->beginGroup(QStringLiteral("Editor"));
        return s;
    };
    options.Questions = &questions;
    options.AllowIntro = false;
    TKVEditFrm frm(options);
    frm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return frm.view()->framesDrawn() > 0; }, 20000));
    EXPECT_EQ(frm.matsPanel().list()->count(), 0);
    EXPECT_GT(frm.width(), 100);
    EXPECT_LE(frm.width(), 20000);
    EXPECT_TRUE(questions.errors.isEmpty()) << questions.errors.join(QLatin1Char('\n')).toStdString();
    questions.yesNo = true;
    EXPECT_TRUE(frm.close());
}
