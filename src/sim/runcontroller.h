#pragma once

#include "programrunner.h"

#include <QObject>
#include <functional>

class QTimer;

// The one owner of a run. It takes the 3D view's frames, steps the runner
// and tells whoever shows the run what changed: the board puts the robot
// where poseChanged says, the panels enable their buttons by controlsChanged
// and show the selected entry by selectionChanged, the score follows
// activityChecked. Nothing of a run passes through the main window.
//
// It also keeps the pictures a run ends with: the well-done picture (the
// runner's reward) and the "Try again" picture, and the one timer that takes
// either away again.
class TRunController : public QObject
{
    Q_OBJECT
public:
    // Runs work that may throw; whatever it throws is reported. Returns false then.
    using TGuard = std::function<bool(const std::function<void()> &work)>;

    explicit TRunController(QObject *parent = nullptr);
    ~TRunController() override;

    TProgramRunner &runner() { return m_runner; }
    const TProgramRunner &runner() const { return m_runner; }
    // How a frame's failure is reported; without one a frame's exception is not caught.
    void setGuard(TGuard guard) { m_guard = std::move(guard); }

    // Runner commands, each announced.
    void runProgram();
    void stopProgram();
    void returnToStart();
    // The ticker stops without a stopped mark (a file opens, the window closes).
    void stopTicker();
    // One frame of the view: `seconds` since the previous one.
    void frame(double seconds);
    // Announces the whole state of the runner after it was changed by an
    // edit of the program, another mat or another activity.
    void announce();

    // The pictures at the end of a run. The try-again picture is asked for by
    // whoever decides that a missed activity is answered.
    bool rewardShown() const { return m_rewardShown; }
    bool tryAgainShown() const { return m_tryAgainShown; }
    void showTryAgain();
    void hideTryAgain();
    // Both go (a click on the reward, another mat on the board).
    void hidePictures();
    bool pictureTimerActive() const;

signals:
    void poseChanged(const TRobotPose &pose);
    void controlsChanged(const TRunnerControls &controls);
    // The highlighted entry of the command list (-1 for none) and the list's caption.
    void selectionChanged(int entry, const QString &caption);
    // The robot hit an object and that removed the last command of the program.
    void commandRemoved();
    // A run ended with the activity checked.
    void activityChecked(TCheckOutcome outcome);
    // The robot touched an object and stopped; `what` is the object's name
    // in words (empty when it has none).
    void robotBumped(const QString &what);
    void rewardChanged(bool shown);
    void tryAgainChanged(bool shown);

private:
    // Emits what differs from what was last announced (everything when `all`).
    void publish(bool all);
    void followReward();
    void setTryAgainShown(bool shown);

    TProgramRunner m_runner;
    TGuard m_guard;
    QTimer *m_pictureTimer;
    // What was last announced.
    TRunnerControls m_controls;
    int m_selected = -2;
    QString m_caption;
    bool m_rewardShown = false;
    int m_rewardShownCount = 0;
    bool m_tryAgainShown = false;
};
