#include "runcontroller.h"

#include <QTimer>

TRunController::TRunController(QObject *parent)
    : QObject(parent)
    , m_pictureTimer(new QTimer(this))
{
    // Only one picture is up at a time (a run either did the activity or
    // missed it), so one timer serves both.
    m_pictureTimer->setSingleShot(true);
    m_pictureTimer->setInterval(TReward::RewardTimeoutMs);
    connect(m_pictureTimer, &QTimer::timeout, this, [this]() {
        m_runner.reward().timerTick();
        hidePictures();
    });
}

TRunController::~TRunController() = default;

void TRunController::runProgram()
{
    if (m_runner.runProgram())
        publish(true);
}

void TRunController::stopProgram()
{
    m_runner.stopProgram();
    publish(true);
}

void TRunController::returnToStart()
{
    m_runner.returnToStart();
    publish(true);
}

void TRunController::stopTicker()
{
    m_runner.stopTicker();
    publish(true);
}

void TRunController::announce()
{
    publish(true);
}

void TRunController::frame(double seconds)
{
    const auto step = [&]() {
        const TFrameResult result = m_runner.frame(seconds);
        if (result.CommandRemoved)
            emit commandRemoved();
        if (result.Check != TCheckOutcome::Skipped)
            emit activityChecked(result.Check);
        // Between frames only what changed is announced: the robot moves each
        // frame, the buttons only when a run starts or ends. A removed
        // command empties the list, which then needs everything again.
        publish(result.CommandRemoved);
        if (result.Hit)
            emit robotBumped(result.HitWhat);
    };
    bool ran = true;
    if (m_guard)
        ran = m_guard(step);
    else
        step();
    if (!ran) {
        // A run that failed once would fail again at every frame.
        m_runner.stopTicker();
        publish(true);
    }
}

void TRunController::publish(bool all)
{
    // A new run is a new go: the last answer goes.
    if (m_runner.tickerOn())
        setTryAgainShown(false);

    emit poseChanged(m_runner.robotPose());
    const int selected = m_runner.selected();
    const QString &caption = m_runner.commandCaption();
    if (all || selected != m_selected || caption != m_caption) {
        m_selected = selected;
        m_caption = caption;
        emit selectionChanged(selected, caption);
    }
    const TRunnerControls controls = m_runner.controls();
    if (all || controls != m_controls) {
        m_controls = controls;
        emit controlsChanged(controls);
    }
    followReward();
}

void TRunController::followReward()
{
    // The runner shows its reward when a run did the activity, and hides it
    // when another mat or activity is shown; each showing restarts its time.
    const TReward &reward = m_runner.reward();
    const bool shownAnew = reward.isVisible() && reward.shownCount() != m_rewardShownCount;
    m_rewardShownCount = reward.shownCount();
    if (shownAnew || reward.isVisible() != m_rewardShown) {
        m_rewardShown = reward.isVisible();
        if (m_rewardShown)
            m_pictureTimer->start();
        else if (!m_tryAgainShown)
            m_pictureTimer->stop();
        emit rewardChanged(m_rewardShown);
    }
}

void TRunController::showTryAgain()
{
    setTryAgainShown(true);
}

void TRunController::hideTryAgain()
{
    setTryAgainShown(false);
}

void TRunController::setTryAgainShown(bool shown)
{
    if (shown)
        m_pictureTimer->start();
    else if (!m_rewardShown)
        m_pictureTimer->stop();
    if (shown == m_tryAgainShown)
        return;
    m_tryAgainShown = shown;
    emit tryAgainChanged(shown);
}

void TRunController::hidePictures()
{
    m_runner.reward().hide();
    setTryAgainShown(false);
    followReward();
}

bool TRunController::pictureTimerActive() const
{
    return m_pictureTimer->isActive();
}
