// The game's sound player: one piece of music, any number of effects, and a channel for voice messages.
#pragma once

#include <string_view>
#include <vector>

#include "common/Engine.h"
#include "common/audio/AudioConst.h"
#include "engine/audio/AudioSource.h"

namespace tamsel {

/// `AudioFactory::i()->PlaySound(AudioConst::BTN_XX)`. A path that names no clip is logged and plays nothing.
class AudioFactory final : public Component {
public:
    static constexpr const char* TemplatePath = "Template/AudioFactory";

    /// Built on first use, and again after its scene has gone. Null only while it is being built.
    static Ref<AudioFactory> i();
    static void LogoutGC();
    static Ptr<AudioClip> GetAudioClip(std::string_view path);

    /// The player's two switches; they outlast the instance. Whoever flips one stores it in the preferences.
    static bool m_bMusicPlay() { return m_bMusic; }
    static void SetMusicPlay(bool on);
    static bool m_bSoundPlay() { return m_bSound; }
    static void SetSoundPlay(bool on);

    bool m_bVoicePlay() const { return m_bVoice; }
    void SetVoicePlay(bool on) { m_bVoice = on; }
    bool m_bActive() const;
    void SetActive(bool on);

    void Bind(Binder& bind) override;

    void PlayMusic(std::string_view path);
    /// Plays the clip that the music channel holds, from its start.
    void PlayMusic();
    void StopMusic();

    void PlaySound(std::string_view path, bool loop = false);
    void PlayVoice(std::string_view path);
    /// These two play whatever the switches say.
    void PlayOnce(std::string_view path, bool loop = false);
    void PlayAudio(const Ptr<AudioClip>& clip, bool loop = false);
    /// Stops all effects but those on a caller's own source.
    void StopSound();

    /// For a caller's own source, such as a dog's.
    void StartPlay(std::string_view path, Ref<AudioSource> source, bool loop = false);
    void StopSound(Ref<AudioSource> source);

    /// A voice message; no switch holds it back.
    void StartPlayVoice(const Ptr<AudioClip>& clip, bool loop = false);

    void PlayBtnClickOk() { PlaySound(AudioConst::click_ok); }
    void PlayBtnClickCancel() { PlaySound(AudioConst::click_ok); }
    void PlayTap() { PlaySound(AudioConst::tap); }

    /// Drops the idle extra channels once there are many.
    void Clear();
    /// Drops the extra channels that a change of camera has left inactive.
    void ClearAtSwitch();
    void SetPosition(Ref<Node> tfParentCam);
    void Log() const;

    Ref<AudioSource> loopSrc, onceSrc;

private:
    void Awake() override;
    Ref<AudioSource> IdleChannel();
    template <class Test>
    void DropChannels(Test drop);

    static inline Ref<AudioFactory> instance;
    static inline bool isLoading = false, m_bMusic = true, m_bSound = true;

    std::vector<Ref<AudioSource>> m_tempASList;
    Ref<AudioSource> voiceSource;
    bool m_bVoice = true;
};

}  // namespace tamsel
