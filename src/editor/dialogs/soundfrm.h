#pragma once

#include "kvdialog.h"
#include "soundrecorder.h"

#include <QString>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;
class QStackedWidget;
class QTimer;
class QToolButton;
class TKVSoundPlayer;

// What the recorder dialog asks of the world; tests give their own.
struct TSoundFrmOptions
{
    // Asks for the recording's file name, starting in `folder`; empty when
    // the user gave none. The save dialog when not set.
    std::function<QString(const QString &folder)> ChooseFileName;
    // Shows an information text; a message box when not set.
    std::function<void(const QString &text)> ShowMessage;
    // The audio inputs offered; the system's when not set.
    std::function<std::unique_ptr<TSoundRecorder>()> MakeRecorder;
};

// Records a teacher's spoken instructions into a WMA file in the folder the
// caller gives: name the file, record with pause and resume while the level
// meters move, listen to it, and hand the file back with "Apply".
class TSoundFrm : public TKVDialog
{
    Q_OBJECT
public:
    // Starting: Record was pressed and the microphone is not listening yet.
    enum class TRecorderState { NoFile, Ready, Starting, Recording, Paused };

    // `player` is the program's one sound player, borrowed while the dialog is open.
    TSoundFrm(const QString &folder, TKVSoundPlayer *player, QWidget *parent = nullptr,
              TSoundFrmOptions options = {});
    ~TSoundFrm() override;

    // The recording's whole path; empty until a name was chosen.
    QString OutputPath() const { return m_outputPath; }
    TRecorderState RecorderState() const { return m_state; }

    // The controls, for the window tests.
    QToolButton *OutputPageButton() const { return m_outputPage; }
    QToolButton *RecordPageButton() const { return m_recordPage; }
    QToolButton *PlayPageButton() const { return m_playPage; }
    QPushButton *ApplyButton() const { return m_apply; }
    QPushButton *CancelButton() const { return m_cancel; }
    QPushButton *SetOutputButton() const { return m_setOutput; }
    QLabel *OutputLabel() const { return m_outputLabel; }
    QPushButton *RecordButton() const { return m_record; }
    QPushButton *PauseRecordButton() const { return m_pauseRecord; }
    QPushButton *StopRecordButton() const { return m_stopRecord; }
    QSlider *VolumeSlider() const { return m_volume; }
    QComboBox *SourceList() const { return m_source; }
    QComboBox *MixerList() const { return m_mixer; }
    QLabel *MixerLabel() const { return m_mixerLabel; }
    QProgressBar *LeftLevel() const { return m_leftLevel; }
    // "Recording" with the time recorded, or what the recorder waits for.
    QLabel *StatusLabel() const { return m_status; }
    QProgressBar *RightLevel() const { return m_rightLevel; }
    QPushButton *PlayBackButton() const { return m_playBack; }
    QPushButton *PausePlayButton() const { return m_pausePlay; }
    QPushButton *StopPlayButton() const { return m_stopPlay; }
    QStackedWidget *Pages() const { return m_pages; }

protected:
    void done(int result) override;

private:
    void SetOutputClick();
    void RecordClick();
    void PauseRecordClick();
    void StopRecordClick();
    void PlayBackClick();
    void PausePlayClick();
    void StopPlayClick();
    void PlayerFinished();
    void SourceChanged(int index);
    void FillMixerLines();
    void UpdateLevels();
    void RecorderFailed(const QString &message);
    void RecorderListening();
    void ShowStatus();
    void RefreshButtons();
    void SetPlaybackButtons(bool play, bool pause, bool stop);
    void ShowMessage(const QString &text);

    QString m_folder;
    QString m_outputPath;
    TKVSoundPlayer *m_player;
    TSoundFrmOptions m_options;
    std::unique_ptr<TSoundRecorder> m_recorder;
    TRecorderState m_state = TRecorderState::NoFile;
    bool m_playing = false;
    bool m_playPaused = false;

    QStackedWidget *m_pages = nullptr;
    QToolButton *m_outputPage = nullptr;
    QToolButton *m_recordPage = nullptr;
    QToolButton *m_playPage = nullptr;
    QPushButton *m_apply = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_setOutput = nullptr;
    QLabel *m_outputLabel = nullptr;
    QPushButton *m_record = nullptr;
    QPushButton *m_pauseRecord = nullptr;
    QPushButton *m_stopRecord = nullptr;
    QSlider *m_volume = nullptr;
    QComboBox *m_source = nullptr;
    QLabel *m_mixerLabel = nullptr;
    QComboBox *m_mixer = nullptr;
    QLabel *m_status = nullptr;
    QProgressBar *m_leftLevel = nullptr;
    QProgressBar *m_rightLevel = nullptr;
    QPushButton *m_playBack = nullptr;
    QPushButton *m_pausePlay = nullptr;
    QPushButton *m_stopPlay = nullptr;
    QTimer *m_levelTimer = nullptr;
};
