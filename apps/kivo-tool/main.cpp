#include "toolcommand.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    // Rendering needs a GUI application (and an X display); the file commands
    // need none, so the offscreen platform serves them when no display is set.
    const bool wantsGui = argc > 1 && qstrcmp(argv[1], "render") == 0;
    if (!wantsGui && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = app.arguments();
    args.removeFirst();
    const int code = runKivoTool(args, out, err);
    out.flush();
    err.flush();
    return code;
}
