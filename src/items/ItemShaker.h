// A damped swing, worked out frame by frame for whoever turns something by it.
#pragma once

#include <functional>

namespace tamsel {

enum class ShakeDirection { Forward, Back };
enum class ShakeDampingType { SDT_LINER, SDT_LOGARITHMIC, SDT_POW, SDT_CUSTOM };
enum class ShakerState { Idle, Started, Stoped };
/// Takes the frame's time and answers the new amplitude.
using CustomDampingMethod = std::function<float(float)>;

class ItemShaker {
public:
    ItemShaker(float angle, int times, float damping, float speed, ShakeDampingType dampType,
               CustomDampingMethod customDamp = nullptr);

    void Start();
    void Stop();
    /// Moves on by `dt` and answers the angle; 0 once it has come to rest.
    float GetCurShakeAngle(float dt);
    int GetShakeTimes() const { return shakeTimes; }
    ShakerState State() const { return m_state; }
    void Dispose() { IsDisposed = true; }

    bool IsDisposed = false;

private:
    void Damp(float dt);

    float m_fAngle, m_fDamping, m_fSpeed;
    int m_nTimes;
    ShakeDirection m_dir = ShakeDirection::Forward;
    ShakeDampingType m_dampType;
    CustomDampingMethod m_customDamp;
    ShakerState m_state = ShakerState::Idle;
    float shakeTime = 0, shakeAngle = 0;
    int shakeTimes = 0;
};

}  // namespace tamsel
