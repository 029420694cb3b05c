// The three clocks: scaled game time, real time and the device's date. Only the frame loop moves the first two, so
// whoever runs the loop decides how fast they go.
#pragma once

#include <cstdint>

namespace engine::Time {

/// The length of a fixed step, and of a frame at the usual rate.
inline constexpr double Step = 0.02;

/// Seconds of game time since the start, and the length of this frame; both follow the scale.
double Now();
float Delta();
inline float FixedDelta() {
    return static_cast<float>(Step);
}

/// The same without the scale.
double Real();
float RealDelta();

float Scale();
void SetScale(float scale);

/// The number of the running frame.
int64_t Frame();

/// The device's date in milliseconds since 1970 (UTC). Any thread may ask.
int64_t DateMs();

/// From now on the date is the given one and moves with Real() instead of with the system's clock.
void UseVirtualDate(int64_t dateMs);

/// For the frame loop: begins a frame that is `realSeconds` after the last.
void Advance(double realSeconds);

/// For the frame loop: back to frame 0, scale 1 and the system's date.
void Reset();

}  // namespace engine::Time
