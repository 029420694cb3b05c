/*
 * Plays music on one source, effects on a pool of channels and voice messages on a source of their
 * own. i() instantiates the template, and the component's Awake then registers itself as the
 * shared instance. Effects and named voices pass their switch, load the clip and end in PlayAudio,
 * which picks a free channel and then trims the pool. The music and sound switches are static, so
 * they can be set before an instance exists.
 */
#include "common/audio/AudioFactory.h"

#include "common/DebugTool.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Template.h"

namespace tamsel {
namespace {

constexpr const char* LoadFailed = "声音加载失败";
constexpr size_t CrowdedPool = 5;

}  // namespace

REGISTER_COMPONENT(AudioFactory);

// Awake fills `instance`, not this method. `isLoading` stops a call made during the instantiation
// from building a second player.
Ref<AudioFactory> AudioFactory::i() {
    if (instance || isLoading) return instance;
    DebugTool::Log("[AudioFactory.i] i == null.");
    isLoading = true;
    Guarded(TemplatePath, [] { Instantiate(TemplatePath)->SetName("AudioFactory"); });
    isLoading = false;
    return instance;
}

void AudioFactory::LogoutGC() {
    // `instance` is emptied before the node is destroyed, so a later i() builds a new player.
    if (instance) std::exchange(instance, nullptr)->GetNode().Destroy();
}

Ptr<AudioClip> AudioFactory::GetAudioClip(std::string_view path) {
    Ptr<AudioClip> clip = Resources::Find<AudioClip>(path);
    if (!clip) DebugTool::LogWarning("{}{}", path, LoadFailed);
    return clip;
}

// Acts only on a change, so switching on what is already on does not restart the music. The new
// value is stored first because PlayMusic checks it.
void AudioFactory::SetMusicPlay(bool on) {
    if (std::exchange(m_bMusic, on) != on && instance) on ? instance->PlayMusic() : instance->StopMusic();
}

// Only going from on to off has an effect on the channels; switching on does not bring back
// effects that were stopped.
void AudioFactory::SetSoundPlay(bool on) {
    if (std::exchange(m_bSound, on) && !on && instance) instance->StopSound();
}

bool AudioFactory::m_bActive() const {
    return loopSrc->GetNode().IsActive();
}

// Switches the children and leaves the player's own node as it is. m_bActive judges by the music
// source's node alone.
void AudioFactory::SetActive(bool on) {
    for (const Ref<Node>& child : GetNode().Children()) child->SetActive(on);
}

void AudioFactory::Bind(Binder& bind) {
    BIND_FIELDS(bind, loopSrc, onceSrc);
}

void AudioFactory::Awake() {
    DebugTool::Log("[AudioFactory.Awake] created.");
    instance = this;
    Node::Create("audioListener", GetNode())->AddComponent<AudioListener>();
}

// While music is off the path is not remembered: switching it on later plays the clip that loopSrc
// already holds.
void AudioFactory::PlayMusic(std::string_view path) {
    if (!m_bMusic) return;
    if (const Ptr<AudioClip> clip = GetAudioClip(path)) loopSrc->Play(clip, true);
}

void AudioFactory::PlayMusic() {
    if (m_bMusic) loopSrc->Play();
}

void AudioFactory::StopMusic() {
    loopSrc->Stop();
}

void AudioFactory::PlaySound(std::string_view path, bool loop) {
    if (m_bSound) PlayOnce(path, loop);
}

void AudioFactory::PlayVoice(std::string_view path) {
    if (m_bVoice) PlayOnce(path);
}

void AudioFactory::PlayOnce(std::string_view path, bool loop) {
    if (const Ptr<AudioClip> clip = GetAudioClip(path))
        PlayAudio(clip, loop);
    else
        DebugTool::LogError("{}{}", path, LoadFailed);
}

void AudioFactory::PlayAudio(const Ptr<AudioClip>& clip, bool loop) {
    DebugTool::Log("PlayAudio : {}", loop ? "True" : "False");
    if (!clip || !onceSrc) return DebugTool::LogWarning("{}", LoadFailed);
    IdleChannel()->Play(clip, loop);
    // Comes after Play, so that the channel just chosen counts as busy and is not swept away.
    Clear();
}

void AudioFactory::StopSound() {
    DebugTool::Log("StopSound!");
    StopSound(onceSrc);
    for (const Ref<AudioSource>& channel : m_tempASList) StopSound(channel);
}

// Needs both the voice and the sound switch.
void AudioFactory::StartPlay(std::string_view path, Ref<AudioSource> source, bool loop) {
    if (m_bVoice && m_bSound && source) source->Play(GetAudioClip(path), loop);
}

void AudioFactory::StopSound(Ref<AudioSource> source) {
    if (source) source->Stop();
}

void AudioFactory::StartPlayVoice(const Ptr<AudioClip>& clip, bool loop) {
    if (!voiceSource) voiceSource = Node::Create("voiceSource", GetNode())->AddComponent<AudioSource>();
    voiceSource->Play(clip, loop);
}

// Prefers onceSrc, then an idle extra channel, and clones onceSrc only when all are busy. Three
// overlapping effects thus use onceSrc and two clones.
Ref<AudioSource> AudioFactory::IdleChannel() {
    if (!onceSrc->IsPlaying()) return onceSrc;
    for (const Ref<AudioSource>& channel : m_tempASList)
        if (channel && !channel->IsPlaying()) return channel;

    const Ref<Node> copy = onceSrc->GetNode().Clone(onceSrc->GetNode().Parent());
    copy->SetName("tempSource");
    return m_tempASList.emplace_back(copy->GetOrAddComponent<AudioSource>());
}

// Relies on DestroyNow emptying the references at once, so that the erase removes them together
// with channels whose nodes went earlier. Erasing after the loop keeps the iteration valid.
template <class Test>
void AudioFactory::DropChannels(Test drop) {
    for (const Ref<AudioSource>& channel : m_tempASList)
        if (channel && drop(*channel)) channel->GetNode().DestroyNow();
    std::erase(m_tempASList, Ref<AudioSource>());
}

// Up to four extra channels stay for reuse even when idle; with the fifth, all idle ones go.
void AudioFactory::Clear() {
    if (m_tempASList.size() >= CrowdedPool)
        DropChannels([](const AudioSource& channel) { return !channel.IsPlaying(); });
}

void AudioFactory::ClearAtSwitch() {
    DropChannels([](const AudioSource& channel) { return !channel.GetNode().IsActive(); });
}

// The pose is reset after the change of parent, so the player and its listener sit exactly at the
// new parent.
void AudioFactory::SetPosition(Ref<Node> tfParentCam) {
    GetNode().SetParent(tfParentCam);
    GetNode().SetLocalPose(Vec3(0), NoRotation, Vec3(1));
}

void AudioFactory::Log() const {
    DebugTool::Log("This is AudioFactory!");
}

}  // namespace tamsel
