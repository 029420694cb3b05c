/*
 * Plays a clip from a node and keeps its own account of the time. Play notes the start time and
 * length and, if there is a device, a voice on it; all questions about progress are answered from
 * the notes alone. The voice is only told of stops, pauses, volume and pan, and a voice of 0 means
 * silent play.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/Speaker.h"
#include "engine/scene/Binder.h"

namespace engine {

REGISTER_COMPONENT(AudioSource);
REGISTER_COMPONENT(AudioListener);

void AudioSource::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, clip, loop, volume, playOnEnable, spatial);
}

void AudioSource::Play() {
    // Comes before the checks, so the old sound ends even if nothing new can start.
    Stop();
    if (!clip || clip->IsEmpty() || !IsRunning()) return;
    Audio& audio = Audio::Current();
    playing = Playing{.start = Time::Real(), .length = clip->Length(), .loops = loop};
    if (Speaker* speaker = audio.Device()) playing->voice = speaker->Play(clip, loop, volume, Pan());
    audio.Record({clip->Name(), Time::Real(), loop});
}

void AudioSource::Play(Ptr<AudioClip> newClip, bool looping) {
    clip = std::move(newClip);
    loop = looping;
    Play();
}

void AudioSource::Stop() {
    if (playing && playing->voice) Audio::Current().Device()->Stop(playing->voice);
    playing.reset();
}

void AudioSource::Pause() {
    // A second Pause must not overwrite the time of the first.
    if (!IsPlaying()) return;
    playing->pausedAt = Time::Real();
    if (playing->voice) Audio::Current().Device()->SetPaused(playing->voice, true);
}

void AudioSource::Resume() {
    if (!playing || !playing->pausedAt) return;
    // Moves the start on by the length of the pause: started at 10, paused at 13 and resumed at
    // 20, it counts from 17 and is still 3 seconds in.
    playing->start += Time::Real() - *std::exchange(playing->pausedAt, std::nullopt);
    if (playing->voice) Audio::Current().Device()->SetPaused(playing->voice, false);
}

bool AudioSource::IsPlaying() const {
    // A clip that ran out counts as stopped though `playing` stays set.
    return playing && !playing->pausedAt && (playing->loops || Elapsed() < playing->length);
}

float AudioSource::Position() const {
    if (!playing || !(IsPlaying() || playing->pausedAt)) return 0;
    // A loop of 2 seconds that has run for 5 is at 1. Play refuses empty clips, which keeps the
    // length above zero.
    return static_cast<float>(std::fmod(Elapsed(), playing->length));
}

void AudioSource::SetVolume(float level) {
    volume = Clamp01(level);
    Adjust();
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::LateUpdate() {
    if (spatial && IsPlaying()) Adjust();
}

// `playing` must be set; while paused, the time stands still at the pause.
double AudioSource::Elapsed() const {
    return playing->pausedAt.value_or(Time::Real()) - playing->start;
}

float AudioSource::Pan() const {
    constexpr float Widest = 0.7f;  // both ears always hear some of it
    const Ref<AudioListener> listener = Audio::Current().listener;
    // Without a running listener the sound sits in the middle.
    if (!spatial || !listener || !listener->IsRunning()) return 0;
    const Node& ears = listener->GetNode();
    return Widest * glm::dot(Normalized(GetNode().Position() - ears.Position()), ears.Right());
}

void AudioSource::Adjust() const {
    if (playing && playing->voice) Audio::Current().Device()->Adjust(playing->voice, volume, Pan());
}

void AudioListener::OnEnable() {
    Audio::Current().listener = this;
}

}  // namespace engine
