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
    // Rendering needs a GUI application (and an X display); the file commands
    // need none, so the offscreen platform serves them when no display is set.
    const bool wantsGui = argc > 1 && qstrcmp(argv[1], "render") == 0;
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
