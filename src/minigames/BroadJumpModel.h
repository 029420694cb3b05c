// An attempt at the broad jump, apart from how it is drawn: where the track and the dog stand along x, which of the
// two moves, the dog's run, its take-off, its flight, a second jump near the top, the landing and the length measured.
// The scene steps it each frame and puts its dog and track where it says; the scene and the jump's window listen to
// its events. What it needs of the dog's energy it asks of a `JumpEnergy`, which the mini-games' manager is.
#pragma once

#include "engine/core/Event.h"

namespace tamsel {

/// The track in scene units along x: where the dog and the track start and stop, the foul line and the marks.
struct BroadJumpTrack {
    int minTrackX = -3800, maxTrackX = 0;
    int minPetX = -195, middleX = -127, maxPetX = 0;
    int petY = 0;            ///< The ground that the dog lands on.
    int zeroLengthX = -728;  ///< The 0 m mark.
    float perMeterLengthX = 52;
    int jumpStartX = -713, jumpEndX = -727;  ///< The foul line is `jumpEndX`.
};

/// The dog's energy, which the player's taps raise: how fast it makes the dog run and take off, and its loss.
class JumpEnergy {
public:
    /// A second has passed: the energy drops by what its level loses.
    virtual void UpdateEnergy() = 0;
    /// The run's speed along x.
    virtual float GetMoveSpeed() const = 0;
    /// The speed at which the dog rises as it takes off.
    virtual float GetJumpSpeed() const = 0;

protected:
    ~JumpEnergy() = default;
};

class BroadJumpModel {
public:
    static constexpr float gravity = -40;
    /// Seconds between two losses of energy.
    static constexpr float baseInterval = 1;
    /// A landing measures only this far past the foul line.
    static constexpr float MeasuredPast = 10;

    /// A second has passed and the energy has dropped.
    engine::Event<> SecondPassed;
    /// Whether a second jump may be made now.
    engine::Event<bool> SecondJumpOpen;
    /// Metres flown so far, or the length measured.
    engine::Event<float> LengthChanged;
    /// Whether the jump button may be pressed.
    engine::Event<bool> JumpButtonShown;
    /// The dog has come down: its landing plays, and it brakes.
    engine::Event<> Landed;
    /// The dog stops where it is.
    engine::Event<> Stopped;
    /// The attempt is over: its length (0 for a foul) and how long the window waits before its result.
    engine::Event<float, float> JumpEnded;
    /// A landing past the line has been measured, to be sent.
    engine::Event<float> Measured;

    explicit BroadJumpModel(JumpEnergy& energy, const BroadJumpTrack& track = {}) : track(track), energy(energy) {}
    BroadJumpModel(const BroadJumpModel&) = delete;
    BroadJumpModel& operator=(const BroadJumpModel&) = delete;

    /// A new attempt from the start.
    void Init();
    /// One step of `dt` seconds: the energy's clock, the run, and the flight.
    void Update(float dt);
    /// Takes off at `speedX`, and rises at the jump speed that the energy gives. Returns the seconds to the top and
    /// back.
    float PreJump(float speedX);
    /// A drag near the top, by the shares of height and distance in hundredths. Returns the seconds until the dog
    /// would land.
    float DoDoubleJump(int yPer, int xPer);
    /// The brake after a landing has played.
    void EndBrake() { isInBrake = false; }
    /// Metres from the zero mark: the track's way past it and the dog's own past the middle.
    float Length() const;

    /// Whether the dog ran on its own feet in the last step, neither flying nor braking.
    bool IsRunning() const { return isStart && running; }
    /// Halves away from zero, as lengths are measured.
    static float RoundTo2(float value);

    const BroadJumpTrack track;

    bool isStart = false;
    float secondTimer = 0;
    float trackX = 0, petX = 0, petY = 0;
    /// Which moves: the track or the dog; neither once the run is over.
    enum class Mover { None, Track, Dog } mover = Mover::None;
    float runSpeed = 0;
    bool isJumping = false, isCanDoubleJump = false, hasDoubleJumped = false;
    float jumpSpeedX = 0, jumpSpeedY = 0, startJumpSpeedY = 0, maxJumpHeight = 0;
    bool isGetResult = false;
    bool isInBrake = false;
    bool running = false;

private:
    void SetMoveTarget();
    void Move(float dt);
    void Fly(float dt);
    void Land();

    JumpEnergy& energy;
};

}  // namespace tamsel
