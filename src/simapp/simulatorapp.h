#pragma once

#include "programinformation.h"

#include <QStringList>

class QApplication;

// How Kivo1 was asked to start.
struct TSimulatorArgs
{
    // The program file named on the command line (the arguments joined).
    QString ProgramFile;
    // Start, draw the first frame, report the time it took and quit.
    bool QuitAfterFirstFrame = false;
};

// The arguments after the program name: "--quit-after-first-frame" is taken
// out, everything else forms one file name (see CommandLineProgramFile).
TSimulatorArgs ParseSimulatorArgs(const QStringList &arguments);

// What Kivo1 --help tells: its options and its file argument.
TProgramInformation SimulatorInformation();

// The program's version, as the build gives it ("1.0.0").
QString SimulatorVersion();

// Sets the application up, shows the main window and runs the event loop.
int RunSimulator(QApplication &app, const TSimulatorArgs &args);
