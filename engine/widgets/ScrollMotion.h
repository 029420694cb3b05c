// How scrolled content moves along one axis: with the finger, coasting, and springing back from an end.
#pragma once

#include <optional>

namespace engine {

/// The offset runs from 0 to the range, and beyond while the content is pulled or bounces.
class ScrollMotion {
public:
    float snap = 0;  ///< if set, the content comes to rest on a multiple of it

    float Offset() const { return offset; }
    float Range() const { return range; }
    /// Content at rest stays within a range that shrinks.
    void SetRange(float newRange);
    /// Where the content is springing to, or else where it is.
    float Destination() const { return target.value_or(offset); }
    float Speed() const { return velocity; }
    bool IsHeld() const { return isHeld; }
    bool IsMoving() const { return target || velocity != 0; }

    void JumpTo(float place);
    void SpringTo(float place);
    void Stop();

    void Hold();
    void Pull(float distance);
    void Release();

    void Advance(float seconds);

private:
    float Clamped(float place) const;
    float Snapped(float place) const;
    void Coast(float seconds);

    float offset = 0;
    float range = 0;
    float velocity = 0;
    std::optional<float> target;
    bool isHeld = false;
    float finger = 0;  ///< where the content would be if the ends gave no resistance
    float pulledThisFrame = 0;
};

}  // namespace engine
