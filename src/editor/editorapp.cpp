#include "editorapp.h"

#include "editordocument.h"
#include "glcheck.h"
#include "kveditfrm.h"
#include "processclock.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QMessageBox>
#include <QSharedMemory>
#include <QTimer>
#include <cstdio>

TEditorArgs ParseEditorArgs(const QStringList &arguments)
{
    TEditorArgs args;
    for (const QString &argument : arguments.mid(1)) {
        if (argument == QLatin1String("--quit-after-first-frame"))
            args.QuitAfterFirstFrame = true;
        else if (!argument.startsWith(QLatin1String("--")) && args.File.isEmpty())
            args.File = argument;
    }
    return args;
}

namespace {
// The texts of this file, under the context translators find them in.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(EditorApp)
};
} // namespace

TProgramInformation EditorInformation()
{
    TProgramInformation info;
    info.Name = QStringLiteral("KVEditor1");
    info.Version = QStringLiteral(KIVO_VERSION);
    info.Summary = Text::tr("The Kivo mat editor: make mats from your own pictures and set activities on them.");
    info.Options.append(QCommandLineOption(QStringLiteral("quit-after-first-frame"),
                                           Text::tr("Start, draw the first frame, report the time it took and quit.")));
    info.Arguments.append({QStringLiteral("FILE"), Text::tr("A mat set (.kvm) to open."), QStringLiteral("[FILE]")});
    return info;
}

int RunEditor(QApplication &app, const TEditorArgs &args)
{
    MillisecondsSinceProcessStart();
    // The editor's own name: a window without a title of its own shows it.
    // (Its settings and recovery copies are kept under names of their own.)
    app.setApplicationName(TKVEditorDocument::ProductTitle());
    app.setOrganizationName(QStringLiteral("Lumo"));
    app.setApplicationVersion(QStringLiteral(KIVO_VERSION));
    // Without OpenGL there is no mat to show: say so and leave, rather than
    // fail inside the 3D view.
    StartupMark("application made");
    QString glProblem;
    if (!OpenGLAvailable(&glProblem)) {
        qDebug().noquote() << "OpenGL:" << glProblem;
        if (args.QuitAfterFirstFrame)
            std::fprintf(stderr, "%s\n", qPrintable(NoOpenGLMessage()));
        else
            QMessageBox::critical(nullptr, TKVEditorDocument::ProductTitle(), NoOpenGLMessage());
        return 1;
    }
    // Busy until the window is on screen.
    QApplication::setOverrideCursor(Qt::BusyCursor);

    // Other programs may look for this name to see that the editor runs; a
    // second copy starts all the same.
    QSharedMemory running(QStringLiteral("kivo1mateditor"));
    running.create(1);

    TKVEditorStartOptions options;
    options.AllowIntro = !args.QuitAfterFirstFrame;
    StartupMark("OpenGL checked");
    TKVEditFrm frm(options);
    StartupMark("main window made");
    if (args.QuitAfterFirstFrame) {
        QObject::connect(&frm, &TKVEditFrm::firstFrameDrawn, &app, [&app, &frm]() {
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
    QApplication::restoreOverrideCursor();
    if (!args.File.isEmpty()) {
        const QString file = args.File;
        // Once the window is up, so that a refused file is reported over it.
        QTimer::singleShot(0, &frm, [&frm, file]() { frm.OpenMatSetFile(file); });
    }
    return app.exec();
}
