#pragma once

#include <QObject>
#include <QString>

#include <functional>

class TKVSoundPlayer;
class TKVSpeaker;

// Where the activity's spoken instructions are.
enum class TSoundState { Stopped, Playing, Paused };

// The window's one sound player: the spoken instructions of a mat or an
// activity, which the activity panel's buttons play, pause and stop, and the
// program's own short sounds ("well done", the exit dialog's speakers),
// which play over whatever was loaded without touching the instructions'
// state. Without a sound output nothing is played: a silent play would only
// hold the buttons greyed for the sound's length; noSoundOutput() says why
// instead. An activity without a recording has its written instructions read
// aloud through the same buttons, unless the user turned that off.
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

    // Whether written instructions are read aloud where there is no recording.
    bool readsAloud() const { return m_readAloud; }
    void setReadAloud(bool on);
    // Whether `instructions` (text or HTML) would be read aloud now.
    bool canReadAloud(const QString &instructions) const;
    // Reads `instructions` from their start, or goes on after a pause;
    // pause() and stop() act on the reading as on a sound.
    void readAloud(const QString &instructions);
    TKVSpeaker *speaker() const { return m_speaker; }

signals:
    void stateChanged(TSoundState state);
    // A sound was asked for, and there is nothing to play it on.
    void noSoundOutput();
    // Instructions were to be read aloud, and there is no speech service.
    void noSpeechService();

private:
    void setState(TSoundState state);
    bool canPlay();

    TKVSoundPlayer *m_player;
    QString m_programSounds;
    std::function<bool()> m_outputAvailable;
    TSoundState m_state = TSoundState::Stopped;
    TKVSpeaker *m_speaker;
    bool m_readAloud = true;
    // The instructions' state is the reading's, not the player's.
    bool m_reading = false;
};
