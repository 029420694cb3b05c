// The player's walk along the street, apart from how it is drawn: whether the dog walks, how fast and which way, the
// two units of four house places that take turns ahead of it with the plates that each shows, and the ends of the
// street that stop it. The street's touch handler starts, steers and ends the walk; the scene steps it and puts the
// units where it says, and fills a unit's places as it tells that their plates changed.
#pragma once

#include <array>

#include "engine/core/Event.h"

namespace tamsel {

class StreetWalkModel {
public:
    static constexpr int UNIT_ZONE_CNT = 4;
    /// The width of a unit; the two stay this far apart.
    static constexpr float m_unitX = 2500;
    /// Where unit 1 stands for each start place: that place is then in the middle of the screen.
    static constexpr std::array<float, UNIT_ZONE_CNT> m_posX{-750, -250, 250, 750};
    /// The street moves by the walking velocity times this in a step.
    static constexpr float StepPerVelocity = -10;
    /// Past the last plate, or before the first, by this much, a refill stops the walk that way.
    static constexpr int EndMargin = 10;

    using Plates = std::array<int, UNIT_ZONE_CNT>;

    /// The plates of a unit (0 for unit 1, 1 for unit 2) are new; `walking` for a refill ahead of a walk, which may
    /// ask for cards.
    engine::Event<int, bool> UnitFilled;
    /// A refill reached past an end of the street, which now stops the walk that way: `true` for the end of the
    /// highest plates.
    engine::Event<bool> EndReached;

    /// The place of unit 1 that shows the plate: -1 for some plates below the first, which the street never starts at.
    static int StartPlace(int plate);
    /// Places the units so that the plate is in the middle, and fills both.
    void SetStart(int plate);

    /// A finger went down: the dog sets off at `velocity`, positive toward lower plates.
    void StartWalk(float velocity);
    /// The finger moved. Also sets the heading: a velocity of 0 or less heads right, toward higher plates.
    void SetVelocity(float velocity);
    /// The finger was lifted.
    void EndWalk() { walking = false; }
    /// A new visit: the dog stands, facing the higher plates, and the way is open both ways.
    void ResetWalk();
    bool IsWalking() const { return walking; }
    float Velocity() const { return velocity; }
    bool IsHeadingRight() const { return headingRight; }
    /// Whether the street may move in the heading's direction.
    bool CanMove() const { return headingRight ? canHeadRight : canHeadLeft; }
    /// Whether the street moves in this step: the dog walks and the way is open.
    bool Moves() const { return walking && CanMove(); }
    /// How far the street moves in a step that it moves.
    float Step() const { return velocity * StepPerVelocity; }

    /// Moves both units by `step`. A unit that has left the view by a whole width goes round to the far side of the
    /// other and takes the next four plates, which may reach past an end: `lowest` and `highest` are the street's.
    void Scroll(float step, int lowest, int highest);

    float UnitX(int unit) const { return unitX[unit]; }
    const Plates& UnitPlates(int unit) const { return plates[unit]; }
    /// The plate of house 1 to 8: unit 1's four, then unit 2's; 0 for another number.
    int GetPostCode(int house) const;

    bool canHeadRight = true, canHeadLeft = true;

private:
    void SetStartPostion(int pos);
    void SetStartData(int plate, int pos);
    /// Unit `unit` goes round to `x`, the other to `x` plus a width, and it takes the four plates after the other's
    /// (`inc`) or before them.
    void GoRound(int unit, float x, bool inc, int lowest, int highest);
    void CheckEnds(const Plates& refilled, int lowest, int highest);

    bool walking = false;
    float velocity = 0;
    bool headingRight = true;
    std::array<float, 2> unitX{};
    std::array<Plates, 2> plates{};
};

}  // namespace tamsel
