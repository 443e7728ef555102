/*
 * Runs two sound sources, the recording player and the speech engine, behind one Stopped, Playing
 * or Paused state. m_reading tells which of them that state belongs to, so pause(), stop() and the
 * finished handlers look at it first. Changes go through setState(), which signals stateChanged()
 * only when the state differs; setReadAloud() signals it by itself, because what can be played has
 * changed though the state has not.
 */
#include "kivosounds.h"

#include "kvsoundplayer.h"
#include "kvspeaker.h"

TKivoSounds::TKivoSounds(const QString &programSoundsFolder,
                         std::function<bool()> outputAvailable,
                         QObject *parent)
    : QObject(parent)
    , m_player(new TKVSoundPlayer(this))
    , m_programSounds(programSoundsFolder)
    , m_outputAvailable(outputAvailable ? std::move(outputAvailable) : &TKVSoundPlayer::HasSoundOutput)
    , m_speaker(new TKVSpeaker(this))
{
    // A program sound may end while a text is being read; that must not mark the reading as
    // stopped.
    connect(m_player, &TKVSoundPlayer::finished, this, [this]() {
        if (!m_reading)
            setState(TSoundState::Stopped);
    });
    connect(m_speaker, &TKVSpeaker::finished, this, [this]() {
        if (!m_reading)
            return;
        m_reading = false;
        setState(TSoundState::Stopped);
    });
    connect(m_speaker, &TKVSpeaker::noSpeechService, this, [this]() {
        if (m_reading) {
            m_reading = false;
            setState(TSoundState::Stopped);
        }
        emit noSpeechService();
    });
}

void TKivoSounds::setReadAloud(bool on)
{
    if (on == m_readAloud)
        return;
    m_readAloud = on;
    if (!on && m_reading)
        stop();
    // What the play button offers changed with it.
    emit stateChanged(m_state);
}

bool TKivoSounds::canReadAloud(const QString &instructions) const
{
    const bool can = m_readAloud && !TKVSpeaker::SpokenText(instructions).isEmpty();
    // The engine starts while the child looks at the page, not at the press.
    if (can)
        m_speaker->WarmUp();
    return can;
}

void TKivoSounds::readAloud(const QString &instructions)
{
    if (!canReadAloud(instructions))
        return;
    if (m_state == TSoundState::Paused && m_reading) {
        m_speaker->Resume();
        setState(TSoundState::Playing);
        return;
    }
    if (m_state != TSoundState::Stopped)
        stop();
    // Set before Say(), so that a noSpeechService() raised inside it already finds the reading and
    // ends it.
    m_reading = true;
    if (!m_speaker->Say(instructions)) {
        m_reading = false;
        return;
    }
    setState(TSoundState::Playing);
}

void TKivoSounds::setState(TSoundState state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

bool TKivoSounds::canPlay()
{
    if (m_outputAvailable())
        return true;
    emit noSoundOutput();
    return false;
}

void TKivoSounds::play(const QString &path)
{
    // This leaves the state at Stopped, so a recording asked for during a paused reading starts
    // from its beginning.
    if (m_reading)
        stop();
    switch (m_state) {
    case TSoundState::Stopped:
        if (!canPlay())
            return;
        // Playing first: a file that cannot be played ends at once.
        setState(TSoundState::Playing);
        m_player->Close();
        m_player->Play(path);
        break;
    // The path is not used here: the player goes on with what it has loaded, so a different
    // recording needs stop() first.
    case TSoundState::Paused:
        setState(TSoundState::Playing);
        m_player->Resume();
        break;
    case TSoundState::Playing:
        break;
    }
}

void TKivoSounds::pause()
{
    if (m_reading)
        m_speaker->Pause();
    else
        m_player->Pause();
    setState(TSoundState::Paused);
}

void TKivoSounds::stop()
{
    if (m_reading) {
        // Cleared before Stop(), so that a finished() raised by it is ignored.
        m_reading = false;
        m_speaker->Stop();
    }
    m_player->Stop();
    setState(TSoundState::Stopped);
}

void TKivoSounds::playProgramSound(const QString &fileName)
{
    if (!canPlay())
        return;
    m_player->Close();
    m_player->PlayFile(m_programSounds, fileName);
}
