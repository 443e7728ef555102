/*
 * Drives one player through the states Stopped, Playing and Paused and reports changes by signal.
 * The instructions go through play(), pause() and stop(), and the player's finished signal brings
 * the state back to Stopped. Program sounds use the same player but don't set the state when they
 * start.
 */
#include "kivosounds.h"

#include "kvsoundplayer.h"

TKivoSounds::TKivoSounds(const QString &programSoundsFolder,
                         std::function<bool()> outputAvailable,
                         QObject *parent)
    : QObject(parent)
    , m_player(new TKVSoundPlayer(this))
    , m_programSounds(programSoundsFolder)
    , m_outputAvailable(outputAvailable ? std::move(outputAvailable) : &TKVSoundPlayer::HasSoundOutput)
{
    connect(m_player, &TKVSoundPlayer::finished, this,
            [this]() { setState(TSoundState::Stopped); });
}

void TKivoSounds::setState(TSoundState state)
{
    // Repeated requests for the same state emit nothing, so listeners hear only real changes.
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

bool TKivoSounds::canPlay()
{
    // Asked anew for each start, so an output that appears or vanishes while the program runs is
    // noticed.
    if (m_outputAvailable())
        return true;
    emit noSoundOutput();
    return false;
}

void TKivoSounds::play(const QString &path)
{
    switch (m_state) {
    case TSoundState::Stopped:
        if (!canPlay())
            return;
        // Playing first: a file that cannot be played ends at once.
        setState(TSoundState::Playing);
        m_player->Close();
        m_player->Play(path);
        break;
    // Resuming ignores the path: another file is taken up only from the Stopped state.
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
    m_player->Pause();
    setState(TSoundState::Paused);
}

void TKivoSounds::stop()
{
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
