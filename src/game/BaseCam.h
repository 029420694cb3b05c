// The base of every scene's camera script: the moves that the rest of the game may ask for, and the scene's music.
#pragma once

#include <string_view>

#include "common/Engine.h"
#include "engine/scene/Component.h"
#include "world/Location.h"

namespace tamsel {

/// One frame of a glide towards `target` that takes about `smoothTime` seconds: critically damped, fast at first and
/// with no overshoot. `velocity` is carried from frame to frame.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

class BaseCam : public Component {
public:
    /// Called whenever it becomes the active camera.
    void Init() { InitPosi(); }

    virtual void InitPosi() {}
    // Along each axis: by a step, to a target, and back.
    virtual void MoveX(float /*delta*/) {}
    virtual void MoveX2(float /*tar*/) {}
    virtual void MoveY(float /*delta*/) {}
    virtual void MoveY2(float /*tar*/) {}
    virtual void MoveZ(float /*delta*/) {}
    virtual void MoveZ2(float /*tar*/) {}
    virtual void RevertX() {}
    virtual void RevertY() {}
    virtual void RevertZ() {}

    /// Starts the music of the current location, or of the given one, for this time of day.
    void SwitchMusic();
    void SwitchMusic(Location loc);
    static std::string_view MusicOf(Location loc, bool isDay, bool isMyRoom);

    Location thisLoc = Location::None;
};

}  // namespace tamsel
