#pragma once

#include <QStringList>

class QApplication;

// How KVEditor1 was asked to start. The editor opens no file named on its
// command line: it always edits the file of its mode.
struct TEditorArgs
{
    // Start, draw the first frame, report the time it took and quit.
    bool QuitAfterFirstFrame = false;
};

TEditorArgs ParseEditorArgs(const QStringList &arguments);

// Sets the application up, shows the main window and runs the event loop.
int RunEditor(QApplication &app, const TEditorArgs &args);
