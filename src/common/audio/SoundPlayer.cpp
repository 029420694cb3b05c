/*
 * Plays one clip at a time on a node of its own, with the audio source on a child node and a host
 * component for the delayed end call. Progress is not asked of the source but worked out from the
 * start time and the summed pauses.
 */
#include "common/audio/SoundPlayer.h"

#include "engine/scene/Node.h"

namespace tamsel {

AudioClipPlayer::AudioClipPlayer() {
    Create("audio_player");
}

AudioClipPlayer::AudioClipPlayer(bool loop, std::string playerName) {
    Create(std::move(playerName));
    SetLoop(loop);
}

void AudioClipPlayer::Create(std::string playerName) {
    m_player_obj = Node::Create(std::move(playerName));
    m_host = m_player_obj->AddComponent<EngineHost>();
    m_source = Node::Create("Audio Source", m_player_obj)->AddComponent<AudioSource>();
}

void AudioClipPlayer::SetLoop(bool loop) {
    m_source->loop = m_loop = loop;
    m_source->GetNode().SetName(loop ? "Loop Audio Source" : "Once Audio Source");
}

void AudioClipPlayer::Play(const std::any& res, bool loop, float volume, PlayEndCall call) {
    // any_cast on a pointer gives null for another type instead of throwing. All checks stand
    // before the first change, so a refused call leaves the player as it was.
    const auto* clip = std::any_cast<Ptr<AudioClip>>(&res);
    if (!clip || !*clip) throw SoundPlayerResTypeMismatchException("this player plays audio clips only");
    if (loop != m_source->loop) throw SoundPlayerLoopTypeMismatchException("this player is of the other loop kind");
    if (IsPlaying()) throw SoundPlayerIsPlayingException("this player is playing");

    m_clip = *clip;
    m_source->SetVolume(volume);
    m_source->Play(m_clip, loop);
    m_start_play_time = Time::Now();
    pauseTime = 0;
    if (call) m_host->Invoke(m_clip->Length(), std::move(call));
}

void AudioClipPlayer::Pause() {
    if (!IsPlaying()) throw SoundPlayerIsNotPlayingException("there is nothing to pause");
    m_source->Pause();
    startPauseTime = Time::Now();
}

void AudioClipPlayer::StopPause() {
    if (IsPlaying()) throw SoundPlayerIsNotPlayingException("this player is not paused");
    m_source->Resume();
    // Adds up, since one play may be paused several times.
    pauseTime += Time::Now() - startPauseTime;
}

void AudioClipPlayer::Stop() {
    if (!IsPlaying()) throw SoundPlayerIsNotPlayingException("there is nothing to stop");
    m_source->Stop();
}

// A 10-second clip started at 100 and paused for 2 seconds gives (107 - 100 - 2) / 10 = 0.5 at
// time 107.
float AudioClipPlayer::PlayPercent() const {
    if (!IsPlaying()) return 0;
    return Clamp01(static_cast<float>(Time::Now() - m_start_play_time - pauseTime) / m_clip->Length());
}

void AudioClipPlayer::Dispose() {
    // The exchange makes IsDisposed true.
    Destroy(std::exchange(m_player_obj, nullptr));
    m_host = nullptr;
    m_source = nullptr;
    m_clip = nullptr;
}

}  // namespace tamsel
