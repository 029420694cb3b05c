/*
 * Swings an angle between two limits that may change at each turn, and comes to rest after enough
 * turns. Start has to come first; after that the swing moves only when GetCurShakeAngle is called.
 */
#include "items/ItemShaker.h"

#include <cmath>

namespace tamsel {

ItemShaker::ItemShaker(float angle, int times, float damping, float speed, ShakeDampingType dampType,
                       CustomDampingMethod customDamp)
    : m_fAngle(angle),
      m_fDamping(damping),
      m_fSpeed(speed),
      m_nTimes(times),
      m_dampType(dampType),
      m_customDamp(std::move(customDamp)) {}

void ItemShaker::Start() {
    if (m_state != ShakerState::Started) m_state = ShakerState::Started;
}

void ItemShaker::Stop() {
    if (m_state == ShakerState::Started) m_state = ShakerState::Stoped;
}

float ItemShaker::GetCurShakeAngle(float dt) {
    if (m_state != ShakerState::Started) return 0;
    shakeTime += dt;
    const bool forward = m_dir == ShakeDirection::Forward;
    shakeAngle += (forward ? 1 : -1) * m_fSpeed * dt;
    if ((forward && shakeAngle >= m_fAngle) || (!forward && shakeAngle <= -m_fAngle)) {
        // The angle is pinned to the old limit before Damp changes it. With linear damping, an
        // amplitude of 10 and a damping of 2, the turns come at 10, -8 and 6.
        shakeAngle = forward ? m_fAngle : -m_fAngle;
        Damp(dt);
        m_dir = forward ? ShakeDirection::Back : ShakeDirection::Forward;
        ++shakeTimes;
        // The damping is also added to the speed, whatever the damping type.
        m_fSpeed += m_fDamping;
    }
    // Rest comes only on the non-negative side, at 4 or less, since the root of 4 is 2.
    if (shakeTimes >= m_nTimes && shakeAngle >= 0 && std::sqrt(shakeAngle) <= 2) {
        m_state = ShakerState::Stoped;
        return 0;
    }
    return shakeAngle;
}

void ItemShaker::Damp(float dt) {
    switch (m_dampType) {
        case ShakeDampingType::SDT_LINER: m_fAngle -= m_fDamping; break;
        case ShakeDampingType::SDT_POW: m_fAngle = 0.5f; break;
        case ShakeDampingType::SDT_CUSTOM:
            if (m_customDamp) m_fAngle = m_customDamp(dt);
            break;
        case ShakeDampingType::SDT_LOGARITHMIC: break;
    }
}

}  // namespace tamsel
