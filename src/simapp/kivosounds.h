#pragma once

#include <QObject>
#include <QString>

#include <functional>

class TKVSoundPlayer;

// Where the activity's spoken instructions are.
enum class TSoundState { Stopped, Playing, Paused };

// The window's one sound player: the spoken instructions of a mat or an
// activity, which the activity panel's buttons play, pause and stop, and the
// program's own short sounds ("well done", the exit dialog's speakers),
// which play over whatever was loaded without touching the instructions'
// state. Without a sound output nothing is played: a silent play would only
// hold the buttons greyed for the sound's length; noSoundOutput() says why
// instead.
class TKivoSounds : public QObject
{
    Q_OBJECT
public:
    // `outputAvailable` tells whether there is a sound output now; the
    // system is asked when it is not given.
    TKivoSounds(const QString &programSoundsFolder,
                std::function<bool()> outputAvailable = {},
                QObject *parent = nullptr);

    TSoundState state() const { return m_state; }

    // Plays the instructions from their start, or goes on after a pause.
    void play(const QString &path);
    void pause();
    void stop();
    // One of the program's own sounds, by file name.
    void playProgramSound(const QString &fileName);

signals:
    void stateChanged(TSoundState state);
    // A sound was asked for, and there is nothing to play it on.
    void noSoundOutput();

private:
    void setState(TSoundState state);
    bool canPlay();

    TKVSoundPlayer *m_player;
    QString m_programSounds;
    std::function<bool()> m_outputAvailable;
    TSoundState m_state = TSoundState::Stopped;
};
