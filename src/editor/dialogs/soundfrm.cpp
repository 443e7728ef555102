/*
 * Records spoken instructions to a WMA file and plays them back, on three pages: output name,
 * recording and playback. Two sets of state steer it: m_state follows the recorder from Ready
 * through Starting, Recording and Paused back to Ready, while m_playing and m_playPaused follow
 * the player. Handlers change the state first and then call RefreshButtons, which works out from
 * it, and from whether the file exists, what the user may press. Apply and Cancel both go through
 * done, which finishes a running recording and closes the player before the dialog ends.
 */
#include "soundfrm.h"

#include "kvsoundplayer.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int LevelTickMs = 100;

// Maps a level of 0 to 32768 onto the meters' 0 to 100: 16384 gives 50, and 150 gives 0, since
// 0.46 is rounded down.
int meterPosition(int level)
{
    return int(std::lround(double(level) * 100.0 / 32768.0));
}

QProgressBar *makeMeter(QWidget *parent)
{
    auto *bar = new QProgressBar(parent);
    bar->setOrientation(Qt::Vertical);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setMinimumHeight(150);
    return bar;
}

} // namespace

TSoundFrm::TSoundFrm(const QString &folder, TKVSoundPlayer *player, QWidget *parent, TSoundFrmOptions options)
    : TKVDialog(parent)
    , m_folder(folder)
    , m_player(player)
    , m_options(std::move(options))
{
    setWindowTitle(tr("Record instructions"));
    setFixedSize(340, 540);
    m_placement = TPlacement::Screen;

    auto *layout = new QVBoxLayout(this);
    m_pages = new QStackedWidget(this);
    layout->addWidget(m_pages, 1);

    // Output page.
    auto *outputPage = new QWidget(m_pages);
    auto *outputLayout = new QVBoxLayout(outputPage);
    m_setOutput = MakeButton(tr("Set output filename"), outputPage);
    m_outputLabel = new QLabel(tr("Output filename: "), outputPage);
    m_outputLabel->setWordWrap(true);
    outputLayout->addWidget(m_setOutput, 0, Qt::AlignLeft);
    outputLayout->addWidget(m_outputLabel);
    outputLayout->addStretch(1);
    m_pages->addWidget(outputPage);

    // Record page.
    auto *recordPage = new QWidget(m_pages);
    auto *recordLayout = new QVBoxLayout(recordPage);
    auto *recordButtons = new QHBoxLayout;
    m_record = MakeButton(tr("Record"), recordPage);
    m_pauseRecord = MakeButton(tr("Pause"), recordPage);
    m_stopRecord = MakeButton(tr("Stop"), recordPage);
    recordButtons->addWidget(m_record);
    recordButtons->addWidget(m_pauseRecord);
    recordButtons->addWidget(m_stopRecord);
    recordLayout->addLayout(recordButtons);
    recordLayout->addWidget(new QLabel(tr("Microphone volume"), recordPage));
    m_volume = new QSlider(Qt::Horizontal, recordPage);
    m_volume->setRange(0, 100);
    m_volume->setValue(50);
    recordLayout->addWidget(m_volume);
    recordLayout->addWidget(new QLabel(tr("Source"), recordPage));
    m_source = new QComboBox(recordPage);
    recordLayout->addWidget(m_source);
    m_mixerLabel = new QLabel(tr("Mixer"), recordPage);
    m_mixer = new QComboBox(recordPage);
    recordLayout->addWidget(m_mixerLabel);
    recordLayout->addWidget(m_mixer);
    auto *levels = new QGroupBox(tr("Recording levels"), recordPage);
    auto *levelLayout = new QHBoxLayout(levels);
    m_leftLevel = makeMeter(levels);
    m_rightLevel = makeMeter(levels);
    levelLayout->addStretch(1);
    levelLayout->addWidget(m_leftLevel);
    levelLayout->addSpacing(24);
    levelLayout->addWidget(m_rightLevel);
    levelLayout->addStretch(1);
    recordLayout->addWidget(levels, 1);
    m_status = new QLabel(recordPage);
    m_status->setObjectName(QStringLiteral("RecorderStatus"));
    m_status->setAccessibleName(tr("Recording status"));
    recordLayout->addWidget(m_status);
    m_pages->addWidget(recordPage);

    // Playback page.
    auto *playPage = new QWidget(m_pages);
    auto *playLayout = new QHBoxLayout(playPage);
    m_playBack = MakeButton(tr("Play back"), playPage);
    m_pausePlay = MakeButton(tr("Pause"), playPage);
    m_stopPlay = MakeButton(tr("Stop"), playPage);
    playLayout->addWidget(m_playBack, 0, Qt::AlignTop);
    playLayout->addWidget(m_pausePlay, 0, Qt::AlignTop);
    playLayout->addWidget(m_stopPlay, 0, Qt::AlignTop);
    m_pages->addWidget(playPage);

    // The bottom toolbar: the three page buttons, then Apply and Cancel.
    auto *bar = new QHBoxLayout;
    auto *group = new QButtonGroup(this);
    auto pageButton = [&](const QString &text, int page) {
        auto *button = new QToolButton(this);
        button->setText(text);
        button->setCheckable(true);
        button->setFixedWidth(100);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // The id is the index of the page, so idClicked can drive setCurrentIndex directly. The
        // ids must follow the order in which the pages were added to m_pages.
        group->addButton(button, page);
        bar->addWidget(button);
        return button;
    };
    m_outputPage = pageButton(tr("Output"), 0);
    m_recordPage = pageButton(tr("Record"), 1);
    m_playPage = pageButton(tr("Play back"), 2);
    m_outputPage->setChecked(true);
    connect(group, &QButtonGroup::idClicked, m_pages, &QStackedWidget::setCurrentIndex);
    layout->addLayout(bar);
    auto *buttons = AddButtonStrip(layout);
    buttons->addStretch(1);
    m_apply = MakeButton(tr("Apply"), this);
    m_cancel = MakeButton(tr("Cancel"), this);
    buttons->addWidget(m_apply);
    buttons->addWidget(m_cancel);
    connect(m_apply, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { done(mrCancel); });

    m_levelTimer = new QTimer(this);
    m_levelTimer->setInterval(LevelTickMs);
    connect(m_levelTimer, &QTimer::timeout, this, &TSoundFrm::UpdateLevels);

    connect(m_setOutput, &QPushButton::clicked, this, &TSoundFrm::SetOutputClick);
    connect(m_record, &QPushButton::clicked, this, &TSoundFrm::RecordClick);
    connect(m_pauseRecord, &QPushButton::clicked, this, &TSoundFrm::PauseRecordClick);
    connect(m_stopRecord, &QPushButton::clicked, this, &TSoundFrm::StopRecordClick);
    connect(m_playBack, &QPushButton::clicked, this, &TSoundFrm::PlayBackClick);
    connect(m_pausePlay, &QPushButton::clicked, this, &TSoundFrm::PausePlayClick);
    connect(m_stopPlay, &QPushButton::clicked, this, &TSoundFrm::StopPlayClick);

    // The options may supply their own recorder. The factory has to return one, as the result is
    // used at once without a null test.
    m_recorder = m_options.MakeRecorder ? m_options.MakeRecorder() : std::make_unique<TSoundRecorder>();
    connect(m_recorder.get(), &TSoundRecorder::failed, this, &TSoundFrm::RecorderFailed);
    connect(m_recorder.get(), &TSoundRecorder::listening, this, &TSoundFrm::RecorderListening);
    if (m_recorder->deviceCount() == 0) {
        // Shown once the dialog is up, over it.
        QTimer::singleShot(0, this, [this] { ShowMessage(tr("No microphone found")); });
    } else {
        for (int i = 0; i < m_recorder->deviceCount(); ++i)
            m_source->addItem(m_recorder->deviceName(i));
        m_source->setCurrentIndex(0);
        // The combo box is connected further down, so filling it doesn't reach SourceChanged, and
        // the first device has to be selected by hand.
        m_recorder->selectDevice(0);
        FillMixerLines();
        // Same as the slider's starting value, which was set before its signal was connected.
        m_recorder->setVolume(50);
    }
    // Needed when there is no microphone: FillMixerLines hasn't run then, and the empty box would
    // stay visible.
    if (m_mixer->count() <= 1) {
        m_mixerLabel->hide();
        m_mixer->hide();
    }
    connect(m_source, &QComboBox::currentIndexChanged, this, &TSoundFrm::SourceChanged);
    connect(m_volume, &QSlider::valueChanged, m_recorder.get(), &TSoundRecorder::setVolume);
    // The player is optional. Without one recording still works, and the playback handlers return
    // at once.
    if (m_player)
        connect(m_player, &TKVSoundPlayer::finished, this, &TSoundFrm::PlayerFinished);

    SetPlaybackButtons(false, false, false);
    RefreshButtons();
}

TSoundFrm::~TSoundFrm() = default;

// Uses the callback from the options when there is one; otherwise a modal box holds up the calling
// method until it is closed.
void TSoundFrm::ShowMessage(const QString &text)
{
    if (m_options.ShowMessage)
        m_options.ShowMessage(text);
    else
        QMessageBox::information(this, windowTitle(), text);
}

void TSoundFrm::SourceChanged(int index)
{
    // The mixer lines belong to the device, so the list is rebuilt after a switch. If the device
    // can't be selected, the old list stays.
    if (m_recorder->selectDevice(index))
        FillMixerLines();
}

void TSoundFrm::FillMixerLines()
{
    m_mixer->clear();
    for (int i = 0; i < m_recorder->mixerLineCount(); ++i)
        m_mixer->addItem(m_recorder->mixerLineName(i));
    if (m_mixer->count() > 0)
        m_mixer->setCurrentIndex(0);
    // With no line or a single one there is nothing to choose, so label and box are hidden.
    const bool choice = m_mixer->count() > 1;
    m_mixerLabel->setVisible(choice);
    m_mixer->setVisible(choice);
}

void TSoundFrm::SetOutputClick()
{
    QString chosen;
    if (m_options.ChooseFileName) {
        chosen = m_options.ChooseFileName(m_folder);
    } else {
        QFileDialog dialog(this, tr("Set output filename"), m_folder, tr("sound files(*.wma)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("wma"));
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().constFirst();
    }
    // A cancelled choice leaves the earlier file name and state as they were.
    if (chosen.isEmpty())
        return;
    // Recordings always go to the caller's folder, whatever folder was
    // browsed to, and are always WMA.
    QString name = QFileInfo(chosen).completeBaseName();
    // "D:/x/intro.v2.mp3" gives "intro.v2" and so becomes intro.v2.wma; ".wma" alone gives an
    // empty name and is refused.
    if (name.isEmpty())
        return;
    name += QStringLiteral(".wma");
    m_outputLabel->setText(tr("Output filename: ") + name);
    // The two parts are joined as they stand, so the folder must end with a separator: "C:/mats/"
    // and "a.wma" give "C:/mats/a.wma".
    m_outputPath = m_folder + name;
    m_state = TRecorderState::Ready;
    RefreshButtons();
}

void TSoundFrm::RecordClick()
{
    if (m_state != TRecorderState::Ready || m_outputPath.isEmpty())
        return;
    // Playback is ended and the player closed before recording starts, as the player may have the
    // same file open that is about to be written.
    StopPlayClick();
    if (m_player)
        m_player->Close();
    // A failed start leaves m_state at Ready, so Record can be pressed again.
    if (!m_recorder->start(m_outputPath)) {
        ShowMessage(m_recorder->errorString());
        return;
    }
    // The clock and the meters start when the microphone really listens:
    // the teacher speaks then, and nothing said before is lost unseen.
    m_state = TRecorderState::Starting;
    m_pauseRecord->setText(tr("Pause"));
    SetPlaybackButtons(false, false, false);
    ShowStatus();
    RefreshButtons();
}

void TSoundFrm::RecorderListening()
{
    // A signal that arrives after Stop or a failure finds another state and is ignored; otherwise
    // the timer would run with no recording.
    if (m_state != TRecorderState::Starting)
        return;
    m_state = TRecorderState::Recording;
    m_levelTimer->start();
    ShowStatus();
    RefreshButtons();
}

void TSoundFrm::ShowStatus()
{
    // The time comes from the amount of sound recorded, at 44100 frames a second: 2866500 frames
    // are 65 seconds, shown as 1:05.
    const qint64 seconds = m_recorder->framesRecorded() / 44100;
    const QString time = QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    switch (m_state) {
    case TRecorderState::Starting:
        m_status->setText(tr("Waiting for the microphone..."));
        break;
    case TRecorderState::Recording:
        m_status->setText(tr("Recording %1").arg(time));
        break;
    case TRecorderState::Paused:
        m_status->setText(tr("Paused %1").arg(time));
        break;
    default:
        m_status->clear();
        break;
    }
}

// One button pauses and resumes, and its caption names what the next press does. In any state but
// Recording and Paused, a call only refreshes the buttons.
void TSoundFrm::PauseRecordClick()
{
    if (m_state == TRecorderState::Recording) {
        m_recorder->pause();
        m_state = TRecorderState::Paused;
        m_pauseRecord->setText(tr("Resume"));
        m_levelTimer->stop();
        // The stopped timer no longer updates the meters, so they are cleared by hand instead of
        // standing at the last level.
        m_leftLevel->setValue(0);
        m_rightLevel->setValue(0);
        ShowStatus();
    } else if (m_state == TRecorderState::Paused) {
        m_recorder->resume();
        // The status text isn't set here: the first timer tick, about 100 ms later, puts
        // "Recording" back.
        m_state = TRecorderState::Recording;
        m_pauseRecord->setText(tr("Pause"));
        // The meters follow the microphone again, so a teacher sees it still hears.
        m_levelTimer->start();
    }
    RefreshButtons();
}

void TSoundFrm::StopRecordClick()
{
    // Starting counts as well, so a recording can be stopped before the microphone has begun to
    // listen.
    if (m_state != TRecorderState::Starting && m_state != TRecorderState::Recording
        && m_state != TRecorderState::Paused)
        return;
    m_levelTimer->stop();
    m_leftLevel->setValue(0);
    m_rightLevel->setValue(0);
    // Set before stop() and a possible message box, so a listening signal that arrives meanwhile
    // finds Ready and is ignored.
    m_state = TRecorderState::Ready;
    m_pauseRecord->setText(tr("Pause"));
    if (!m_recorder->stop())
        ShowMessage(tr("The recording could not be saved: %1").arg(m_recorder->errorString()));
    ShowStatus();
    RefreshButtons();
}

// Resets the screen and state as StopRecordClick does, but without calling stop(), since the
// recorder itself has reported the failure.
void TSoundFrm::RecorderFailed(const QString &message)
{
    m_levelTimer->stop();
    m_leftLevel->setValue(0);
    m_rightLevel->setValue(0);
    m_state = TRecorderState::Ready;
    m_pauseRecord->setText(tr("Pause"));
    ShowStatus();
    RefreshButtons();
    // Comes last because a modal box keeps handling events: state and buttons must already be
    // right while it is open.
    ShowMessage(message);
}

// Runs on each tick of m_levelTimer, which is active only in the Recording state, and moves the
// clock along with the meters.
void TSoundFrm::UpdateLevels()
{
    m_leftLevel->setValue(meterPosition(m_recorder->leftLevel()));
    m_rightLevel->setValue(meterPosition(m_recorder->rightLevel()));
    ShowStatus();
}

void TSoundFrm::PlayBackClick()
{
    if (!m_player || m_outputPath.isEmpty() || !QFileInfo(m_outputPath).isFile())
        return;
    // m_playing stays true during a pause, so m_playPaused is what tells resuming from starting
    // afresh.
    if (m_playPaused) {
        m_playPaused = false;
        m_player->Resume();
    } else if (!m_playing) {
        m_player->Close();
        // If the file can't be played, m_playing stays false and the buttons keep their state.
        if (!m_player->Play(m_outputPath))
            return;
        m_playing = true;
    }
    SetPlaybackButtons(false, true, true);
}

void TSoundFrm::PausePlayClick()
{
    if (!m_player || !m_playing)
        return;
    // m_playing is left true, so the next Play back resumes, and RefreshButtons leaves that button
    // alone.
    m_playPaused = true;
    m_player->Pause();
    SetPlaybackButtons(true, false, false);
}

void TSoundFrm::StopPlayClick()
{
    if (!m_player || !m_playing)
        return;
    // Both flags are cleared before Stop, so a finished signal sent during that call makes
    // PlayerFinished return at once.
    m_playing = false;
    m_playPaused = false;
    m_player->Stop();
    SetPlaybackButtons(true, false, false);
    RefreshButtons();
}

void TSoundFrm::PlayerFinished()
{
    // The player is handed in from outside, so the signal may concern a sound that this dialog
    // didn't start.
    if (!m_playing)
        return;
    m_playing = false;
    m_playPaused = false;
    SetPlaybackButtons(true, false, false);
    // Play back was just switched on; this takes it back if the file is no longer there.
    RefreshButtons();
}

void TSoundFrm::SetPlaybackButtons(bool play, bool pause, bool stop)
{
    m_playBack->setEnabled(play);
    m_pausePlay->setEnabled(pause);
    m_stopPlay->setEnabled(stop);
}

// Has to be called after a change to m_state, m_outputPath or m_playing, as the buttons don't
// follow these by themselves.
void TSoundFrm::RefreshButtons()
{
    const bool recording = m_state == TRecorderState::Recording || m_state == TRecorderState::Paused;
    // While Starting, Stop is enabled but Pause is not, as nothing is being recorded yet.
    const bool running = recording || m_state == TRecorderState::Starting;
    m_record->setEnabled(m_state == TRecorderState::Ready);
    m_stopRecord->setEnabled(running);
    m_pauseRecord->setEnabled(recording);

    // A file still being recorded may exist on disk but isn't complete, so playback and Apply wait
    // until the recording has ended.
    const bool fileThere = !running && !m_outputPath.isEmpty() && QFileInfo(m_outputPath).isFile();
    m_recordPage->setEnabled(!m_outputPath.isEmpty());
    m_playPage->setEnabled(fileThere);
    m_apply->setEnabled(fileThere);
    // During playback SetPlaybackButtons decides about this button; enabling it here would offer
    // Play back beside a sound already running.
    if (!m_playing)
        m_playBack->setEnabled(fileThere);
}

void TSoundFrm::done(int result)
{
    // A recording still running is finished, so what was heard is kept.
    if (m_state == TRecorderState::Starting || m_state == TRecorderState::Recording
        || m_state == TRecorderState::Paused)
        StopRecordClick();
    if (m_player && m_playing)
        m_player->Stop();
    // Done for Apply and Cancel alike. The player isn't deleted, as it belongs to the caller.
    if (m_player)
        m_player->Close();
    m_playing = m_playPaused = false;
    // Apply without a file keeps the dialog open, while Cancel skips this test. The test must
    // follow StopRecordClick, since ending the recording may be what completes the file.
    if (result == mrOk && (m_outputPath.isEmpty() || !QFileInfo(m_outputPath).isFile()))
        return;
    TKVDialog::done(result);
}
