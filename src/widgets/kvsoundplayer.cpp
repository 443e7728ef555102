/*
 * Plays one sound at a time through a QMediaPlayer that EnsurePlayer creates on first use. Play
 * closes the previous sound, loads the new file and starts it, and the player's status and error
 * signals then lead to finished(). m_playing means a sound is loaded and not yet ended or stopped,
 * and it stays true during a pause. m_paused only qualifies it.
 */
#include "kvsoundplayer.h"

#include "kivocontent.h"
#include "kvutils.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace {

// Qt 6.4's FFmpeg media backend crashes when there is no sound device; the
// GStreamer backend plays silently instead. Chosen before the first player
// exists, since the backend is fixed then; a choice made by the user's
// environment is left alone.
void chooseMediaBackend()
{
    // The static initialiser runs once per process, so later calls cost nothing. A variable that
    // is set but empty counts as no choice.
    static const bool chosen = [] {
        if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
            qputenv("QT_MEDIA_BACKEND", "gstreamer");
        return true;
    }();
    Q_UNUSED(chosen);
}

} // namespace

TKVSoundPlayer::TKVSoundPlayer(QObject *parent)
    : QObject(parent)
{
    chooseMediaBackend();
}

TKVSoundPlayer::~TKVSoundPlayer()
{
    if (m_player)
        m_player->stop();
}

void TKVSoundPlayer::EnsurePlayer()
{
    if (m_player)
        return;
    // Made on first use: a program that plays nothing never loads the backend.
    m_player = new QMediaPlayer(this);
    m_output = new QAudioOutput(this);
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
                // One failure can arrive both as InvalidMedia and through errorOccurred. Clearing
                // m_playing before emitting lets only the first through, and a slot may call Play
                // again from finished().
                if (status == QMediaPlayer::EndOfMedia && m_playing) {
                    m_playing = false;
                    m_paused = false;
                    emit finished();
                } else if (status == QMediaPlayer::InvalidMedia && m_playing) {
                    m_playing = false;
                    m_paused = false;
                    emit finished();
                }
            });
    connect(m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error error, const QString &) {
                if (error != QMediaPlayer::NoError && m_playing) {
                    m_playing = false;
                    m_paused = false;
                    emit finished();
                }
            });
}

bool TKVSoundPlayer::HasSoundOutput()
{
    // The backend answers the question, so it is chosen first.
    chooseMediaBackend();
    return !QMediaDevices::audioOutputs().isEmpty();
}

QMediaPlayer *TKVSoundPlayer::MediaPlayer()
{
    EnsurePlayer();
    return m_player;
}

bool TKVSoundPlayer::Play(const QString &path)
{
    Close();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    EnsurePlayer();
    m_fileName = path;
    // Set before the source is loaded, because a failure reported during the calls below raises
    // finished() only while m_playing is true.
    m_playing = true;
    m_paused = false;
    m_player->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    m_player->play();
    return true;
}

bool TKVSoundPlayer::PlayFile(const QString &folder, const QString &fileName)
{
    const QString path = FindContentFile(folder, fileName);
    // A missing file also silences the sound before it, just as Play does with a bad path.
    if (path.isEmpty()) {
        Close();
        return false;
    }
    return Play(path);
}

void TKVSoundPlayer::Pause()
{
    if (!m_player || !m_playing)
        return;
    m_paused = true;
    m_player->pause();
}

void TKVSoundPlayer::Resume()
{
    if (!m_player || !m_playing)
        return;
    m_paused = false;
    m_player->play();
}

void TKVSoundPlayer::Stop()
{
    // Cleared before the player stops, so that no status change caused by stopping is taken for an
    // end and announced.
    m_playing = false;
    m_paused = false;
    if (m_player)
        m_player->stop();
}

void TKVSoundPlayer::Close()
{
    Stop();
    m_fileName.clear();
    // An empty source makes the player let go of the file.
    if (m_player)
        m_player->setSource(QUrl());
}

bool TKVSoundPlayer::IsPlaying() const
{
    return m_playing && !m_paused;
}

bool TKVSoundPlayer::IsPaused() const
{
    return m_playing && m_paused;
}

qint64 TKVSoundPlayer::Position() const
{
    return m_player ? m_player->position() : 0;
}

qint64 TKVSoundPlayer::Length() const
{
    return m_player ? m_player->duration() : 0;
}
