/*
 * Keeps one set of clocks for the process, which Advance moves once a frame and Reset sets back.
 * The date stands apart in an atomic because any thread may read it, while the clocks have no such
 * protection.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

namespace engine::Time {
namespace {

/// Just above the slowest frame rate in use, so that only a stall or a suspended machine is cut short.
constexpr double LongestFrame = 1.1;
constexpr int64_t SystemDate = -1;

struct Clocks {
    double now = 0, real = 0;
    float delta = 0, realDelta = 0, scale = 1;
    int64_t frame = 0;
} clocks;

// In microseconds, so that frames do not lose their fractions of a millisecond: 0.0166667 s adds
// 16667.
std::atomic<int64_t> virtualDateUs = SystemDate;

}  // namespace

double Now() {
    return clocks.now;
}

float Delta() {
    return clocks.delta;
}

double Real() {
    return clocks.real;
}

float RealDelta() {
    return clocks.realDelta;
}

float Scale() {
    return clocks.scale;
}

void SetScale(float scale) {
    clocks.scale = std::max(scale, 0.f);
}

int64_t Frame() {
    return clocks.frame;
}

int64_t DateMs() {
    using namespace std::chrono;
    // Reads the atomic once, so the value tested is the value used.
    if (const int64_t date = virtualDateUs; date != SystemDate) return date / 1000;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void UseVirtualDate(int64_t dateMs) {
    virtualDateUs = dateMs * 1000;
}

void Advance(double realSeconds) {
    // Only the frame's length is capped. After a stall of 5 s at scale 2, Real() grows by 5 but
    // Now() by 2.2.
    const double length = std::min(realSeconds, LongestFrame);
    clocks.real += realSeconds;
    clocks.now += length * clocks.scale;
    clocks.realDelta = static_cast<float>(length);
    clocks.delta = static_cast<float>(length * clocks.scale);
    ++clocks.frame;
    if (virtualDateUs != SystemDate) virtualDateUs += std::llround(realSeconds * 1e6);
}

void Reset() {
    clocks = {};
    virtualDateUs = SystemDate;
}

}  // namespace engine::Time
