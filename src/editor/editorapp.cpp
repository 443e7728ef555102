#include "editorapp.h"

#include "kveditfrm.h"
#include "processclock.h"

#include <QApplication>
#include <QSharedMemory>
#include <QTimer>
#include <cstdio>

TEditorArgs ParseEditorArgs(const QStringList &arguments)
{
    TEditorArgs args;
    args.QuitAfterFirstFrame = arguments.mid(1).contains(QStringLiteral("--quit-after-first-frame"));
    return args;
}

int RunEditor(QApplication &app, const TEditorArgs &args)
{
    MillisecondsSinceProcessStart();
    app.setApplicationName(QStringLiteral("Kivo1"));
    app.setOrganizationName(QStringLiteral("Lumo"));
    app.setApplicationVersion(QStringLiteral(KIVO_VERSION));
    // Busy until the window is on screen.
    QApplication::setOverrideCursor(Qt::BusyCursor);

    // Other programs may look for this name to see that the editor runs; a
    // second copy starts all the same.
    QSharedMemory running(QStringLiteral("kivo1mateditor"));
    running.create(1);

    TKVEditorStartOptions options;
    options.AllowIntro = !args.QuitAfterFirstFrame;
    TKVEditFrm frm(options);
    if (args.QuitAfterFirstFrame) {
        QObject::connect(&frm, &TKVEditFrm::firstFrameDrawn, &app, [&app]() {
            std::fprintf(stderr, "first frame after %lld ms\n", static_cast<long long>(MillisecondsSinceProcessStart()));
            std::fflush(stderr);
            // Leave without the close question: nothing was changed.
            QTimer::singleShot(0, &app, [&app]() { app.exit(0); });
        });
    }
    frm.show();
    QApplication::restoreOverrideCursor();
    return app.exec();
}
