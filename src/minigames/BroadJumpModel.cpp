/*
 * Steps one attempt at the jump and reports it through events. Init has to come first, since
 * Update does nothing until isStart is set. Each Update runs the energy's clock, then Move, then
 * Fly while a jump is on; PreJump starts the flight and Land ends it. Move shifts either the dog
 * or the track, so the length is summed from both.
 */
#include "minigames/BroadJumpModel.h"

#include <cmath>

#include "engine/core/Log.h"

namespace tamsel {

void BroadJumpModel::Init() {
    secondTimer = 0;
    isGetResult = false;
    isStart = true;
    runSpeed = jumpSpeedX = jumpSpeedY = startJumpSpeedY = maxJumpHeight = 0;
    isJumping = isCanDoubleJump = hasDoubleJumped = false;
    trackX = static_cast<float>(track.maxTrackX);
    petX = static_cast<float>(track.minPetX);
    petY = 0;
    isInBrake = running = false;
    Stopped();
    JumpButtonShown(true);
}

void BroadJumpModel::Update(float dt) {
    if (!isStart) return;
    secondTimer += dt;
    if (secondTimer >= baseInterval) {
        secondTimer = 0;
        energy.UpdateEnergy();
        SecondPassed();
    }
    Move(dt);
    if (isJumping) Fly(dt);
}

void BroadJumpModel::SetMoveTarget() {
    // With the default track the dog runs from -195 to -127, then the track slides from 0 to
    // -3800, then the dog runs on to 0, where the attempt stops.
    const BroadJumpTrack& m = track;
    if (petX >= m.minPetX && petX < m.middleX)
        mover = Mover::Dog;
    else if (petX >= m.middleX && trackX > m.minTrackX && trackX <= m.maxTrackX)
        mover = Mover::Track;
    else if (trackX <= m.maxTrackX && petX < m.maxPetX)
        mover = Mover::Dog;
    else
        mover = Mover::None, isStart = false;
}

void BroadJumpModel::Move(float dt) {
    SetMoveTarget();
    if (!isStart) return Stopped();
    runSpeed = isJumping ? jumpSpeedX : energy.GetMoveSpeed();
    running = !isJumping && runSpeed > 0 && !isInBrake;
    if (mover == Mover::Track) runSpeed = -runSpeed;
    (mover == Mover::Track ? trackX : petX) += runSpeed * dt;
    if (!isGetResult && mover == Mover::Track && trackX < track.jumpEndX && !isJumping) {
        engine::Debug("broad jump: over the line without a take-off");
        isStart = false;
        JumpEnded(0, 1);
    }
}

float BroadJumpModel::PreJump(float speedX) {
    jumpSpeedX = speedX * 0.75f;
    const float v = energy.GetJumpSpeed();
    // The flight falls at 3 * gravity. For a jump speed of 60, t is 60 / 120 = 0.5 s, the top is
    // 30 - 15 = 15, and 1 s is returned.
    const float t = v / std::abs(3 * gravity);
    maxJumpHeight = v * t + 1.5f * gravity * t * t;
    jumpSpeedY = startJumpSpeedY = v;
    isJumping = true;
    engine::Debug("broad jump: the top is {}", maxJumpHeight);
    return 2 * t;
}

void BroadJumpModel::Fly(float dt) {
    jumpSpeedY += 3 * gravity * dt;
    float next = petY + jumpSpeedY * dt + 1.5f * gravity * dt * dt;
    if (next >= track.petY) {
        if (!hasDoubleJumped) {
            // With a top of 15 the second jump is open from 12.75 to 15, on the way up and on the
            // way down.
            isCanDoubleJump = next >= 0.85f * maxJumpHeight && next <= maxJumpHeight;
            SecondJumpOpen(isCanDoubleJump);
        }
        if (std::abs(trackX) > std::abs(static_cast<float>(track.jumpEndX))) LengthChanged(Length());
    } else {
        next = 0;
        petY = next;
        return Land();
    }
    petY = next;
}

void BroadJumpModel::Land() {
    isJumping = isCanDoubleJump = false;
    JumpButtonShown(true);
    SecondJumpOpen(false);
    isInBrake = true;
    Landed();
    // With the default track a landing must reach -737. One at -730 is not measured, and the next
    // Move takes it for a foul.
    if (isGetResult || trackX > track.jumpEndX - MeasuredPast) return;
    JumpButtonShown(false);
    isGetResult = true;
    const float length = RoundTo2(Length());
    engine::Debug("broad jump: {} m", length);
    LengthChanged(length);
    JumpEnded(length, 2);
    Measured(length);
}

float BroadJumpModel::RoundTo2(float value) {
    return static_cast<float>(std::round(static_cast<double>(value) * 100) / 100);
}

float BroadJumpModel::Length() const {
    return (std::abs(trackX - track.zeroLengthX) + std::abs(petX - track.middleX)) / track.perMeterLengthX;
}

float BroadJumpModel::DoDoubleJump(int yPer, int xPer) {
    engine::Debug("broad jump: a second jump of {} up and {} on", yPer, xPer);
    isCanDoubleJump = false;
    hasDoubleJumped = true;
    // An xPer of 50 doubles the speed along x; a yPer of 20 adds one whole take-off speed.
    jumpSpeedX *= static_cast<float>(xPer) / 100 + 1.5f;
    jumpSpeedY += startJumpSpeedY * (static_cast<float>(yPer) / 100 + 0.8f);
    SecondJumpOpen(false);
    return (-jumpSpeedY - std::sqrt(jumpSpeedY * jumpSpeedY - 2 * gravity * petY)) / gravity;
}

}  // namespace tamsel
