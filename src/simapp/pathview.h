#pragma once

#include "runpathtracker.h"

#include <QObject>

class QAction;
class TProgramRunner;
class TSceneNode;

// The robot's path on the 3D board: drawn while a program runs and after it,
// cleared when the program changes, another mat or activity is shown or the
// robot returns to its start; "Show the robot's path" in the Options menu
// (on at first) shows or hides it.
class TPathView : public QObject
{
    Q_OBJECT
public:
    TPathView(QObject *parent, const TProgramRunner &runner, TSceneNode &pathDC);

    QAction *showPathAction = nullptr;

    // The runner moved or changed its state.
    void runnerChanged();
    // The program, the mat or the activity changed.
    void programChanged();

    const TRunPathTracker &tracker() const { return m_tracker; }

private:
    void redraw();

    const TProgramRunner &m_runner;
    TSceneNode &m_pathDC;
    TRunPathTracker m_tracker;
};
