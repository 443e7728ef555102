#pragma once

#include <QObject>
#include <QString>

class QAudioOutput;
class QMediaPlayer;

// The one invisible player through which a program plays its sounds (mat and
// activity instructions, dialog voices, the well-done sound). A file that does
// not exist plays nothing. With no sound device or sound server the sound
// plays silently to its end, so the end notice still comes and nothing waits.
class TKVSoundPlayer : public QObject
{
    Q_OBJECT
public:
    explicit TKVSoundPlayer(QObject *parent = nullptr);
    ~TKVSoundPlayer() override;

    // Closes whatever is loaded and plays `path` from its start. Returns false
    // (and leaves the player closed) when the file does not exist.
    bool Play(const QString &path);
    // Plays `fileName` of `folder` (matched without regard to case).
    bool PlayFile(const QString &folder, const QString &fileName);
    void Pause();
    // Goes on from where Pause stopped.
    void Resume();
    // Stops and rewinds; no end notice follows.
    void Stop();
    // Stops and forgets the file.
    void Close();

    bool IsPlaying() const;
    bool IsPaused() const;
    // The loaded file, empty after Close.
    QString FileName() const { return m_fileName; }
    // Milliseconds played and the whole length (0 while unknown).
    qint64 Position() const;
    qint64 Length() const;

    // Whether the system has a sound output to play to. Without one a sound
    // "plays" silently to its end, which a caller may rather not wait for.
    static bool HasSoundOutput();

    // The player itself, made on first use (tests and the recorder's playback).
    QMediaPlayer *MediaPlayer();

signals:
    // The sound played to its end, or turned out not to be playable.
    void finished();

private:
    void EnsurePlayer();

    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
    QString m_fileName;
    bool m_playing = false;
    bool m_paused = false;
};
