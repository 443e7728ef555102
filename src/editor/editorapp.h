#pragma once

#include "programinformation.h"

#include <QString>
#include <QStringList>

class QApplication;

// How KVEditor1 was asked to start.
struct TEditorArgs
{
    // Start, draw the first frame, report the time it took and quit.
    bool QuitAfterFirstFrame = false;
    // A mat-set file to open after start-up in place of the mode's own file,
    // as a file manager asks for it; empty for none.
    QString File;
};

TEditorArgs ParseEditorArgs(const QStringList &arguments);

// What KVEditor1 --help tells: its options and its file argument.
TProgramInformation EditorInformation();

// Sets the application up, shows the main window and runs the event loop.
int RunEditor(QApplication &app, const TEditorArgs &args);
