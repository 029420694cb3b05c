/*
 * Keeps one ticket for each mode and answers from a table of bit masks what the modes now on
 * permit. Enter writes a fresh ticket, and a hold can clear its mode only while that same ticket
 * stands there, so an outdated hold does no harm to a newer one.
 */
#include "Modes.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace tamsel {

namespace {

using enum Mode;

// Mode n becomes bit n: Dressing (1), PlayingBall (2) and Mirror (3) give 2 + 4 + 8 = 14.
constexpr std::uint32_t Bits(std::initializer_list<Mode> modes) {
    std::uint32_t bits = 0;
    for (const Mode mode : modes) bits |= 1u << static_cast<unsigned>(mode);
    return bits;
}

struct Rule {
    Act act;
    std::uint32_t forbiddenIn;
    std::uint32_t onlyIn = 0;  ///< If any, the act needs one of these on.
};

/// What each mode forbids or allows alone; an act that no row names is allowed in every mode.
constexpr Rule Rules[] = {
    {Act::Whistle, Bits({Dressing, Mirror, PlayingBall})},
    {Act::GatherDogs, Bits({Training, Interacting})},
    {Act::PointToDogs, Bits({Training, Dressing, PlayingBall, Interacting, Mirror})},
    {Act::ShowReward, Bits({Training, Dressing, PlayingBall})},
    {Act::TouchDog, Bits({Training, Interacting, Mirror})},
    {Act::DragDog, Bits({Training, Mirror})},
    {Act::RubDog, Bits({Mirror})},
    {Act::TouchParkDog, Bits({Interacting})},
    {Act::MeetDog, Bits({Interacting})},
    {Act::DragCamera, Bits({Dressing})},
    {Act::SettleView, Bits({Dressing, Mirror})},
    {Act::TapItem, Bits({Training})},
    {Act::OpenBoard, Bits({Training})},
    {Act::OpenYard, Bits({Training})},
    {Act::EnterBathRoom, Bits({Mirror})},
    {Act::ShowMood, Bits({Training})},
    {Act::LearnGesture, 0, Bits({Training})},
};

}  // namespace

// The source's ticket becomes 0, so its destructor does not end the mode that has moved here.
ModeHold::ModeHold(ModeHold&& other) noexcept : mode(other.mode), ticket(std::exchange(other.ticket, 0)) {}

ModeHold& ModeHold::operator=(ModeHold&& other) noexcept {
    if (this != &other) {
        // In `hold = Modes::Enter(mode)` for the same mode, Enter has already stored the new
        // ticket, so this leaves the new hold's mode on.
        Leave();
        mode = other.mode;
        ticket = std::exchange(other.ticket, 0);
    }
    return *this;
}

bool ModeHold::Holds() const {
    return ticket != 0 && Modes::holders[Modes::Index(mode)] == ticket;
}

void ModeHold::Leave() {
    if (Holds()) Modes::holders[Modes::Index(mode)] = 0;
    ticket = 0;
}

ModeHold Modes::Enter(Mode mode) {
    // 0 means that nobody holds the mode, so a counter that wraps round skips it.
    const std::uint32_t ticket = ++lastTicket == 0 ? ++lastTicket : lastTicket;
    holders[Index(mode)] = ticket;
    return {mode, ticket};
}

bool Modes::In(Mode mode) {
    return holders[Index(mode)] != 0;
}

void Modes::End(Mode mode) {
    holders[Index(mode)] = 0;
}

bool Modes::Allows(Act act) {
    const auto rule = std::ranges::find(Rules, act, &Rule::act);
    if (rule == std::end(Rules)) return true;
    std::uint32_t on = 0;
    for (std::size_t mode = 0; mode < holders.size(); ++mode)
        if (holders[mode] != 0) on |= 1u << mode;
    // With only Interacting on, `on` is 16; GatherDogs is forbidden in 1 + 16 = 17, and 16 & 17 is
    // not 0, so it is refused.
    return (on & rule->forbiddenIn) == 0 && (rule->onlyIn == 0 || (on & rule->onlyIn) != 0);
}

}  // namespace tamsel
