#pragma once

#include <QObject>
#include <QString>

class TKVSoundPlayer;

// Where the activity's spoken instructions are.
enum class TSoundState { Stopped, Playing, Paused };

// The window's one sound player: the spoken instructions of a mat or an
// activity, which the activity panel's buttons play, pause and stop, and the
// program's own short sounds ("well done", the exit dialog's speakers),
// which play over whatever was loaded without touching the instructions'
// state.
class TKivoSounds : public QObject
{
    Q_OBJECT
public:
    TKivoSounds(const QString &programSoundsFolder, QObject *parent = nullptr);

    TSoundState state() const { return m_state; }

    // Plays the instructions from their start, or goes on after a pause.
    void play(const QString &path);
    void pause();
    void stop();
    // One of the program's own sounds, by file name.
    void playProgramSound(const QString &fileName);

signals:
    void stateChanged(TSoundState state);

private:
    void setState(TSoundState state);

    TKVSoundPlayer *m_player;
    QString m_programSounds;
    TSoundState m_state = TSoundState::Stopped;
};
