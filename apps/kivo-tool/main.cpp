#include "kivomessages.h"
#include "kivotranslations.h"
#include "toolcommand.h"

#include <QGuiApplication>
#include <cstdio>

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
    if (!wantsGui && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
