// What all sounds share: the device, if one is opened, and a record of what has been played.
#pragma once

#include <deque>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "engine/scene/Engine.h"

namespace engine {

class AudioListener;
class Speaker;

struct StartedSound {
    std::string name;  ///< the clip's, such as "Audio/Sound/bark"
    double time = 0;   ///< real time
    bool loop = false;
};

class Audio final : public System {
public:
    static Audio& Current() { return Engine::Get<Audio>(); }
    Audio();
    ~Audio() override;

    /// Makes sounds audible and the microphone usable. The device opens on a thread of its own as the first frames
    /// run, and what needs it first waits for it. Until then, and on a machine without a device, everything plays
    /// just the same in silence.
    void OpenDevice();
    bool HasDevice() { return Device() != nullptr; }

    /// The latest few hundred sounds, oldest first.
    const std::deque<StartedSound>& Started() const { return started; }
    void ClearStarted() { started.clear(); }

private:
    friend class AudioListener;
    friend class AudioSource;

    void Record(StartedSound sound);
    /// Null without a device; waits for it while it opens.
    Speaker* Device();

    std::unique_ptr<Speaker> speaker;
    std::future<std::unique_ptr<Speaker>> opening;
    std::thread opener;
    Ref<AudioListener> listener;
    std::deque<StartedSound> started;
};

}  // namespace engine
