// What one frame of a running program costs in the simulator's window, as
// the child watches it: the view's progress() moves the run on (runner,
// board, panels) and the view draws the frame. Against the floor of the same
// window drawing a frame with nothing running, measured in the same run.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/simapp_bench [benchmark options]
#include "glview.h"
#include "kivofrm.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct TWindow
{
    TWindow()
    {
        TKivoStartOptions options;
        options.Base.ExeFolder = QStringLiteral(KIVO_SOURCE_DIR "/content/");
        options.Base.DocumentsFolder = dir.filePath(QStringLiteral("docs"));
        options.Base.CommonDataFolder = dir.filePath(QStringLiteral("common"));
        options.AllowWhatsNew = false;
        const QString ini = dir.filePath(QStringLiteral("settings.ini"));
        options.OpenSettings = [ini]() { return std::make_unique<QSettings>(ini, QSettings::IniFormat); };
        frm = std::make_unique<TKivoFrm>(options);
        frm->resize(1152, 811);
        frm->show();
        while (frm->framesDrawn() < 2)
            QApplication::processEvents();
        // A long program, so that a run lasts many frames.
        for (int i = 0; i < 20; ++i)
            press(i % 2 ? "actLeft" : "actForward");
    }
    ~TWindow()
    {
        frm->view()->setTicking(false);
        frm->hide();
    }
    void press(const char *name) { frm->findChild<QAction *>(QString::fromLatin1(name))->trigger(); }
    // The time until the view has drawn its next frame, the event loop
    // running as in the program.
    double nextFrameSeconds()
    {
        const int drawn = frm->framesDrawn();
        QElapsedTimer clock;
        clock.start();
        while (frm->framesDrawn() == drawn)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        return clock.nsecsElapsed() / 1e9;
    }
    QTemporaryDir dir;
    std::unique_ptr<TKivoFrm> frm;
};

std::unique_ptr<TWindow> g_window;

// The view draws frame after frame (as while ticking) with no program
// running: its progress() reaches the run controller, which has nothing to do.
void BM_FrameFloorNothingRunning(benchmark::State &state)
{
    TWindow &w = *g_window;
    w.frm->view()->setTicking(true);
    for (auto _ : state)
        state.SetIterationTime(w.nextFrameSeconds());
    w.frm->view()->setTicking(false);
}
BENCHMARK(BM_FrameFloorNothingRunning)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);

// A program runs: every frame moves the robot, tests it against the objects
// and puts it on the board.
void BM_FrameOfARun(benchmark::State &state)
{
    TWindow &w = *g_window;
    QAction *run = w.frm->findChild<QAction *>(QStringLiteral("actRun"));
    QAction *home = w.frm->findChild<QAction *>(QStringLiteral("actReturnToStart"));
    for (auto _ : state) {
        if (!w.frm->runner().tickerOn()) {
            home->trigger();
            run->trigger();
        }
        state.SetIterationTime(w.nextFrameSeconds());
    }
    w.frm->findChild<QAction *>(QStringLiteral("actStop"))->trigger();
}
BENCHMARK(BM_FrameOfARun)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    g_window = std::make_unique<TWindow>();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_window.reset();
    return 0;
}
