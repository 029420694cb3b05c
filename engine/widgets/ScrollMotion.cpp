#include "engine/widgets/ScrollMotion.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Rates are per second, of an exponential decay.
constexpr float CoastRate = 3;
constexpr float BounceRate = 30;
constexpr float SpringRate = 14;
constexpr float VelocityRate = 35;

constexpr float Resistance = 0.5f;
constexpr float RestSpeed = 20;
constexpr float TopSpeed = 5000;
constexpr float RestDistance = 0.25f;

}  // namespace

float ScrollMotion::Clamped(float place) const {
    return std::clamp(place, 0.f, range);
}

float ScrollMotion::Snapped(float place) const {
    return snap > 0 && place < range ? std::round(place / snap) * snap : place;
}

void ScrollMotion::SetRange(float newRange) {
    range = std::max(0.f, newRange);
    if (target) target = Clamped(*target);
    if (!isHeld && !IsMoving()) offset = Clamped(offset);
}

void ScrollMotion::JumpTo(float place) {
    offset = finger = Clamped(place);
    Stop();
}

void ScrollMotion::SpringTo(float place) {
    velocity = 0;
    target = Clamped(place);
}

void ScrollMotion::Stop() {
    velocity = 0;
    target.reset();
    if (!isHeld && offset != Clamped(offset)) SpringTo(offset);
}

void ScrollMotion::Hold() {
    isHeld = true;
    finger = Clamped(offset) + (offset - Clamped(offset)) / Resistance;
    pulledThisFrame = 0;
    Stop();
}

void ScrollMotion::Pull(float distance) {
    finger += distance;
    pulledThisFrame += distance;
    offset = std::lerp(Clamped(finger), finger, Resistance);
}

void ScrollMotion::Release() {
    isHeld = false;
    velocity = std::clamp(velocity, -TopSpeed, TopSpeed);
    if (snap > 0 || offset != Clamped(offset)) SpringTo(Snapped(offset + velocity / CoastRate));
}

void ScrollMotion::Advance(float seconds) {
    if (seconds <= 0) return;
    if (isHeld) {
        const float speed = std::exchange(pulledThisFrame, 0.f) / seconds;
        velocity = std::lerp(speed, velocity, std::exp(-VelocityRate * seconds));
    } else if (target) {
        offset = std::lerp(*target, offset, std::exp(-SpringRate * seconds));
        if (std::abs(*target - offset) < RestDistance) JumpTo(*target);
    } else if (velocity != 0) {
        Coast(seconds);
    }
}

void ScrollMotion::Coast(float seconds) {
    offset += velocity * seconds;
    velocity *= std::exp(-(offset == Clamped(offset) ? CoastRate : BounceRate) * seconds);
    if (std::abs(velocity) < RestSpeed) Stop();
}

}  // namespace engine
