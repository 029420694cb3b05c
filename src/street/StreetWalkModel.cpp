/*
 * Keeps two units of four plates leapfrogging each other as the street scrolls. SetStart lays both
 * out around one plate, and Scroll then shifts them and sends a unit that is too far out round to
 * the other side through GoRound, which renumbers it and checks the street's ends. Unit x grows
 * toward the lower plates, so positions and plates must change together.
 */
#include "street/StreetWalkModel.h"

#include "common/DebugTool.h"
#include "street/StreetConst.h"

namespace tamsel {

// The first plate of the street, RECORD_START, gets place 2, the next ones 3, 0 and 1, and so on
// round.
int StreetWalkModel::StartPlace(int plate) {
    return ((plate - StreetConst::RECORD_START) % UNIT_ZONE_CNT + 2) % UNIT_ZONE_CNT;
}

void StreetWalkModel::SetStart(int plate) {
    const int pos = StartPlace(plate);
    SetStartPostion(pos);
    SetStartData(plate, pos);
    // Told only once both units have their positions and plates, so a listener may read either
    // unit.
    UnitFilled(0, false);
    UnitFilled(1, false);
}

void StreetWalkModel::SetStartPostion(int pos) {
    if (pos < 0 || pos >= UNIT_ZONE_CNT) return;
    const float x = m_posX[pos];
    // Place 2 puts the units at 250 and 2750, place 3 at 750 and -1750.
    unitX = {x, pos == 3 ? x - m_unitX : x + m_unitX};
}

void StreetWalkModel::SetStartData(int plate, int pos) {
    // Plate 102 at place 2 gives unit 1 plates 100 to 103 and unit 2 plates 96 to 99; plate 103 at
    // place 3 gives unit 2 plates 104 to 107.
    const int base = plate - pos;
    // Unit 2 lies on the side of the lower plates, except for the last start place, where it lies beyond unit 1.
    const int other = pos < 3 ? base - UNIT_ZONE_CNT : base + UNIT_ZONE_CNT;
    for (int i = 0; i < UNIT_ZONE_CNT; ++i) {
        plates[0][i] = base + i;
        plates[1][i] = other + i;
    }
}

void StreetWalkModel::ResetWalk() {
    walking = false;
    velocity = 0;
    headingRight = canHeadRight = canHeadLeft = true;
}

void StreetWalkModel::StartWalk(float speed) {
    walking = true;
    SetVelocity(speed);
}

void StreetWalkModel::SetVelocity(float speed) {
    velocity = speed;
    headingRight = speed <= 0;
}

void StreetWalkModel::Scroll(float step, int lowest, int highest) {
    // The tests use the positions from before the step. With units at 2510 and 10, the first goes
    // to -2490 and the second stays at 10.
    const float a = unitX[0], b = unitX[1];
    unitX[0] += step;
    unitX[1] += step;
    // The unit that went round does so without this step.
    if (a > m_unitX)
        GoRound(0, a - 2 * m_unitX, true, lowest, highest);
    else if (b > m_unitX)
        GoRound(1, b - 2 * m_unitX, true, lowest, highest);
    else if (a < -m_unitX)
        GoRound(0, a + 2 * m_unitX, false, lowest, highest);
    else if (b < -m_unitX)
        GoRound(1, b + 2 * m_unitX, false, lowest, highest);
}

void StreetWalkModel::GoRound(int unit, float x, bool inc, int lowest, int highest) {
    const int other = 1 - unit;
    unitX[unit] = x;
    unitX[other] = inc ? x + m_unitX : x - m_unitX;
    const Plates& next = plates[other];
    for (int i = 0; i < UNIT_ZONE_CNT; ++i)
        plates[unit][i] = inc ? next[UNIT_ZONE_CNT - 1] + 1 + i : next[0] - UNIT_ZONE_CNT + i;
    DebugTool::Log("[StreetWalkModel.GoRound] unit {}: {} .. {}", unit + 1, plates[unit][0],
                   plates[unit][UNIT_ZONE_CNT - 1]);
    // The ends are checked before the refill is announced, so a listener to UnitFilled already
    // finds the way closed.
    CheckEnds(plates[unit], lowest, highest);
    UnitFilled(unit, true);
}

void StreetWalkModel::CheckEnds(const Plates& refilled, int lowest, int highest) {
    // Each refill opens both ways again before it tests the heading. With 500 as the highest
    // plate, a refill of 504 to 507 passes and one of 508 to 511 stops the walk at 510; turning
    // back stays possible.
    canHeadRight = canHeadLeft = true;
    for (const int plate : refilled) {
        if (headingRight && plate >= highest + EndMargin) {
            canHeadRight = false;
            return EndReached(true);
        }
        if (!headingRight && plate <= lowest - EndMargin) {
            canHeadLeft = false;
            return EndReached(false);
        }
    }
}

int StreetWalkModel::GetPostCode(int house) const {
    if (house >= 1 && house <= UNIT_ZONE_CNT) return plates[0][house - 1];
    if (house > UNIT_ZONE_CNT && house <= 2 * UNIT_ZONE_CNT) return plates[1][house - UNIT_ZONE_CNT - 1];
    return 0;
}

}  // namespace tamsel
