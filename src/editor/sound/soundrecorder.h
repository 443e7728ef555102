#pragma once

#include "wmawriter.h"

#include <QAudioDevice>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QThread>

#include <memory>

class TRecorderInput;

// Records the chosen audio input into a WMA file: 16-bit samples at 44100 Hz,
// two channels where the input has them. Keeps the loudness of what came in
// last for the level meters. The input is opened and read on a thread of its
// own, since a sound server may take seconds to start a source; what it
// captures is written on the GUI thread. A recording is "Starting" until the
// first audio arrives, so the user is told to speak only when it listens.
class TSoundRecorder : public QObject
{
    Q_OBJECT

public:
    enum class TState { Idle, Starting, Recording, Paused };

    // Lists the system's audio inputs.
    explicit TSoundRecorder(QObject *parent = nullptr);
    // Records from the inputs given (an empty list: no microphone).
    TSoundRecorder(const QList<QAudioDevice> &inputs, QObject *parent);
    ~TSoundRecorder() override;

    // The audio inputs, as they were when the recorder was made.
    int deviceCount() const;
    QString deviceName(int index) const;
    bool selectDevice(int index);
    int selectedDevice() const;
    // Inputs on this system have no separately chosen lines.
    int mixerLineCount() const { return 0; }
    QString mixerLineName(int) const { return QString(); }
    // 0 to 100, applied to what is recorded.
    void setVolume(int volume);
    int volume() const { return m_volume; }

    // Starts recording into `path` (any earlier recording there is replaced
    // only when this one is finished): the state is Starting until the input
    // delivers, then Recording (listening() is emitted). False, with
    // errorString(), when there is no input or the file cannot be begun;
    // an input that fails to open later is reported through failed().
    bool start(const QString &path);
    void pause();
    void resume();
    // Ends the recording with what the input still delivers and puts the
    // file in place; false, with errorString(), when the file could not be
    // finished. Stopped before any audio came, nothing is written.
    bool stop();
    TState state() const { return m_state; }
    QString errorString() const { return m_error; }

    // The loudest sample of each channel in the last block that came in,
    // 0 to 32768 (a one-channel input shows the same on both).
    int leftLevel() const { return m_left; }
    int rightLevel() const { return m_right; }
    // Sample frames recorded so far.
    qint64 framesRecorded() const;

signals:
    // The first audio arrived: the recording listens from now on.
    void listening();
    // The input failed while recording; the recording was dropped.
    void failed(const QString &message);

private:
    void take(const QByteArray &data);
    void abandon(const QString &message);
    void stopInput();

    QList<QAudioDevice> m_devices;
    int m_selected = -1;
    int m_volume = 50;
    TState m_state = TState::Idle;
    QString m_error;
    int m_channels = 0;
    int m_left = 0;
    int m_right = 0;
    TWmaWriter m_writer;
    QThread m_thread;
    // Lives on m_thread while a recording runs.
    TRecorderInput *m_input = nullptr;
};
