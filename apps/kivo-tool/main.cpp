#include "kivomessages.h"
#include "kivotranslations.h"
#include "programinformation.h"
#include "toolcommand.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>

int main(int argc, char *argv[])
{
    // Standard error carries the tool's own lines only: one for a refused
    // file, nothing for an accepted one.
    InstallMessageRoute(TMessageRoute::Tool);
    // Rendering needs a GUI application (and an X display), as does printing
    // the 3D view; the file commands and the other pages need none, so the
    // offscreen platform serves them when no display is set.
    bool wantsGui = argc > 1 && qstrcmp(argv[1], "render") == 0;
    if (argc > 1 && qstrcmp(argv[1], "print") == 0) {
        for (int i = 2; i + 1 < argc; ++i)
            wantsGui = wantsGui || (qstrcmp(argv[i], "--page") == 0 && qstrcmp(argv[i + 1], "view") == 0);
    }
    // "kivo-tool render --help" answers without a display too.
    if (argc > 1 && AsksForProgramInformation(QStringList{QString::fromLocal8Bit(argv[argc == 3 ? 2 : 1])}))
        wantsGui = false;
    if (!wantsGui && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A thumbnail service runs the tool without a runtime folder; Qt would
    // then make one in the temporary folder and leave it behind after every
    // thumbnail. One of our own instead, removed as the tool leaves (it
    // outlives the application).
    std::optional<QTemporaryDir> runtimeFolder;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtimeFolder.emplace(QDir::tempPath() + QStringLiteral("/kivo-tool-XXXXXX"));
        if (runtimeFolder->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder->path()));
    }
    QGuiApplication app(argc, argv);
    // Its messages in the user's language; the JSON it writes stays as it is.
    InstallTranslations(app);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = app.arguments();
    args.removeFirst();
    const int code = runKivoTool(args, out, err);
    out.flush();
    err.flush();
    return code;
}
