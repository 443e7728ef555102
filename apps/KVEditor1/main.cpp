#include "editorapp.h"
#include "kivotranslations.h"
#include "kvfonts.h"

#include "programinformation.h"

#include <QApplication>
#include <QTextStream>
#include <QIcon>

int main(int argc, char *argv[])
{
    // --help and --version are answered without a display: before the
    // application that needs one is made.
    if (AsksForProgramInformation(argc, argv)) {
        QCoreApplication info(argc, argv);
        InstallTranslations(info);
        QTextStream out(stdout);
        return AnswerProgramInformation(info.arguments().mid(1), EditorInformation(), out);
    }
    // The FFmpeg media backend crashes on machines without a sound device.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication app(argc, argv);
    // Before the first text is made: menus and dialogs in the user's language.
    InstallTranslations(app);
    // Ties the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.lumo.KVEditor1"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.lumo.KVEditor1")));
    // Before any window asks for a font that this machine may lack.
    InstallFontSubstitutes();
    return RunEditor(app, ParseEditorArgs(app.arguments()));
}
