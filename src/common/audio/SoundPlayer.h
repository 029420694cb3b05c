// A self-contained player of one clip, with pausing and an end call-back, and a pool of such players.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/Engine.h"
#include "common/scene/SceneHelpers.h"
#include "engine/audio/AudioSource.h"

namespace tamsel {

using PlayEndCall = std::function<void()>;

struct SoundPlayerException : std::runtime_error {
    explicit SoundPlayerException(const std::string& message = {}) : runtime_error(message) {}
};
struct SoundPlayerResTypeMismatchException : SoundPlayerException {
    using SoundPlayerException::SoundPlayerException;
};
struct SoundPlayerLoopTypeMismatchException : SoundPlayerException {
    using SoundPlayerException::SoundPlayerException;
};
struct SoundPlayerIsPlayingException : SoundPlayerException {
    using SoundPlayerException::SoundPlayerException;
};
struct SoundPlayerIsNotPlayingException : SoundPlayerException {
    using SoundPlayerException::SoundPlayerException;
};

/// A call that does not fit the player's state throws one of the exceptions above and changes nothing.
class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;

    /// `call`, if given, runs one clip length after the start, whatever happens to the sound meanwhile.
    virtual void Play(const std::any& res, bool loop, float volume, PlayEndCall call) = 0;
    virtual void Pause() = 0;
    virtual void StopPause() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    virtual bool Loop() const = 0;
    virtual void SetLoop(bool loop) = 0;
    /// From 0 to 1; 0 while it is not playing.
    virtual float PlayPercent() const = 0;
    virtual void Dispose() = 0;
    /// Also true once its scene has gone.
    virtual bool IsDisposed() const = 0;
};

/// Plays a `Ptr<AudioClip>` on a node of its own.
class AudioClipPlayer final : public ISoundPlayer {
public:
    AudioClipPlayer();
    AudioClipPlayer(bool loop, std::string playerName);
    AudioClipPlayer(const AudioClipPlayer&) = delete;
    ~AudioClipPlayer() override { Dispose(); }

    void Play(const std::any& res, bool loop, float volume, PlayEndCall call) override;
    void Pause() override;
    void StopPause() override;
    void Stop() override;
    bool IsPlaying() const override { return m_source && m_source->IsPlaying(); }
    bool Loop() const override { return m_loop; }
    void SetLoop(bool loop) override;
    float PlayPercent() const override;
    void Dispose() override;
    bool IsDisposed() const override { return !m_player_obj; }

private:
    void Create(std::string playerName);

    Ref<Node> m_player_obj;
    Ref<EngineHost> m_host;
    Ref<AudioSource> m_source;
    Ptr<AudioClip> m_clip;
    bool m_loop = false;
    double m_start_play_time = 0, startPauseTime = 0, pauseTime = 0;
};

class SoundPlayerFactory {
public:
    /// The last idle player of that kind, or a new one.
    template <class T>
    static Ptr<T> GetSoundPlayer(bool loop) {
        std::vector<Ptr<ISoundPlayer>>& players = m_player_dic[loop];
        std::erase_if(players, [](const Ptr<ISoundPlayer>& player) { return player->IsDisposed(); });
        Ptr<T> chosen;
        for (const Ptr<ISoundPlayer>& player : players)
            if (!player->IsPlaying() && player->Loop() == loop && player.As<T>()) chosen = player.As<T>();
        if (!chosen) players.push_back(chosen = New<T>());
        chosen->SetLoop(loop);
        return chosen;
    }

    /// Idle players are kept for reuse; they go with their scene.
    static void ClearIdleSoundPlayer() {}

private:
    static inline std::map<bool, std::vector<Ptr<ISoundPlayer>>> m_player_dic;
};

}  // namespace tamsel
