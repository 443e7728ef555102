#include "simulatorapp.h"

#include "commandline.h"
#include "glcheck.h"
#include "kivofrm.h"
#include "processclock.h"
#include "splashfrm.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QMessageBox>
#include <QSharedMemory>
#include <QTimer>
#include <cstdio>

TSimulatorArgs ParseSimulatorArgs(const QStringList &arguments)
{
    TSimulatorArgs args;
    QStringList rest = arguments.mid(1);
    if (rest.removeAll(QStringLiteral("--quit-after-first-frame")) > 0)
        args.QuitAfterFirstFrame = true;
    args.ProgramFile = CommandLineProgramFile(rest);
    return args;
}

namespace {
// The texts of this file, under the context translators find them in.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(SimulatorApp)
};
} // namespace

TProgramInformation SimulatorInformation()
{
    TProgramInformation info;
    info.Name = QStringLiteral("Kivo1");
    info.Version = SimulatorVersion();
    info.Summary = Text::tr("Kivo: write a short program for a small floor robot and watch it drive on a picture mat.");
    info.Options.append(QCommandLineOption(QStringLiteral("quit-after-first-frame"),
                                           Text::tr("Start, draw the first frame, report the time it took and quit.")));
    info.Arguments.append({QStringLiteral("FILE"), Text::tr("A program file (.kv1) to open, or a shell gallery (.ksg) to choose a shell from."),
                           QStringLiteral("[FILE]")});
    return info;
}

QString SimulatorVersion()
{
    return QStringLiteral(KIVO_VERSION);
}

int RunSimulator(QApplication &app, const TSimulatorArgs &args)
{
    MillisecondsSinceProcessStart();
    StartupMark("application made");
    app.setApplicationName(QStringLiteral("Kivo1"));
    app.setOrganizationName(QStringLiteral("Lumo"));
    app.setApplicationVersion(SimulatorVersion());
    const QString programFolder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    // Without OpenGL there is no board to show: say so and leave, rather
    // than fail inside the 3D view.
    QString glProblem;
    if (!OpenGLAvailable(&glProblem)) {
        qDebug().noquote() << "OpenGL:" << glProblem;
        if (args.QuitAfterFirstFrame) {
            // Nobody is there to read a box in this mode.
            std::fprintf(stderr, "%s\n", qPrintable(NoOpenGLMessage()));
        } else {
            QMessageBox::critical(nullptr, QStringLiteral("Kivo 1"), NoOpenGLMessage());
        }
        return 1;
    }
    // The splash shows (with the busy cursor) until the main window is on
    // screen or has something to say.
    StartupMark("OpenGL checked");
    TSplashFrm *splash = TSplashFrm::ShowSplash(programFolder);
    StartupMark("splash shown");

    // Other programs may look for this name to see that the simulator runs;
    // a second copy starts all the same.
    QSharedMemory running(QStringLiteral("kivo_1_version3.0"));
    running.create(1);

    TKivoStartOptions options;
    options.CommandLineFile = args.ProgramFile;
    options.AllowWhatsNew = !args.QuitAfterFirstFrame;
    options.Splash = splash;
    TKivoFrm frm(options);
    StartupMark("main window made");
    if (args.QuitAfterFirstFrame) {
        QObject::connect(&frm, &TKivoFrm::firstFrameDrawn, &app, [&app, &frm]() {
            // The window size lets the benchmark measure its limit at the same size.
            std::fprintf(stderr, "first frame after %lld ms (window %dx%d)\n",
                         static_cast<long long>(MillisecondsSinceProcessStart()), frm.width(), frm.height());
            std::fflush(stderr);
            // Leave without the close question: nothing was changed.
            QTimer::singleShot(0, &app, [&app]() { app.exit(0); });
        });
    }
    frm.show();
    StartupMark("main window shown");
    return app.exec();
}
