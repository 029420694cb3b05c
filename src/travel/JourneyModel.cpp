/*
 * Keeps the state of a journey over the board: the throw, the walk, the events still awaiting an
 * answer, and the checks, colours and cards dealt with so far. ThrowDice opens a turn, DieShown
 * adds up its faces, BeginWalk queues the spaces, NextSpace takes them one by one, and Arrive
 * closes the walk. Answer then applies what a landing brings and settles its check where nothing
 * more is needed. MayRoll ties these together, since a walk, a landing or a waiting event each
 * holds back the next throw.
 */
#include "travel/JourneyModel.h"

#include <algorithm>
#include <utility>

#include "common/CommonUtils.h"
#include "travel/TravelConst.h"

namespace tamsel {
namespace {

namespace Event = E_MAP_CHECK_EVENT_TYPE;
namespace Move = E_MAP_CHECK_MOVE_TYPE;

}  // namespace

bool TravelSpaceItem::IsCheck() const {
    return nType != Move::E_NONE && nType != Move::E_ROTATE_POINT;
}

// Decides whether an experience landing settles at once: it must have been sent as a treasure case
// or carry an event id.
bool TravelLanding::Plain() const {
    return sentType == Event::E_TREASURE_CASE || eventId != 0;
}

bool TravelLanding::SettlesAtOnce() const {
    switch (type) {
        case Event::E_NONE:
        case Event::E_ENERGY:
        case Event::E_SHOP:
        case Event::E_TAKE_PHOTO:
        case Event::E_SHIFTING_FORWARD:
        case Event::E_SHIFTING_BACK:
        case Event::E_TREASURE_CASE:
        case Event::E_MINI_GAME:
        case Event::E_BOMB:
        case Event::E_MOVE_TO_NEAREAST_COLOR:
        case Event::E_DOUBLE_DICE:
        case Event::E_PET_BE_DIRTY:
        case Event::E_LOST_GOOD_ITEM: return true;
        // With num 0 the check settles at once; with num 50 Answer leaves it unsettled.
        case Event::E_GOLD_MONEY: return num == 0;
        case Event::E_EXP: return Plain();
        default: return false;
    }
}

void JourneyModel::NewBoard() {
    position = pendingSteps = 0;
    way.clear();
    current = nullptr;
    walking = false;
    forward = true;
    doubleDice = rolling = inLanding = false;
    dice = diceShown = rolled = 0;
    settled.clear();
    lit.clear();
    combined.clear();
    cardsOnTheirWay.clear();
    powerBought = 0;
    endReason = E_TRAVEL_GET_SCORE_TYPE::E_NONE;
    finished = completionPaid = false;
}

bool JourneyModel::OnLastCheck() const {
    return current && current->item->nType == Move::E_END_POS;
}

// The roll

bool JourneyModel::MayRoll() const {
    // The rolling flag stays set from ThrowDice until Arrive, so it also covers the gap between
    // the last die and BeginWalk.
    return !rolling && !walking && way.empty() && !inLanding && waiting.empty() && !OnLastCheck();
}

int JourneyModel::ThrowDice() {
    // The exchange spends the double dice, so the throw after this one is back to a single die.
    dice = std::exchange(doubleDice, false) ? 2 : 1;
    diceShown = rolled = 0;
    rolling = true;
    Thrown(dice);
    return dice;
}

int JourneyModel::DieShown(int face) {
    // Only the last die yields the sum: with two dice showing 3 and 5, the first call returns 0
    // and the second 8. A further call finds dice at 0 and returns 0.
    if (diceShown >= dice) return 0;
    rolled += face;
    if (++diceShown < dice) return 0;
    dice = diceShown = 0;
    return std::exchange(rolled, 0);
}

// The walk

void JourneyModel::BeginWalk(SpaceQueue spaces, bool forwards) {
    way = std::move(spaces);
    pendingSteps = 0;
    walking = true;
    forward = forwards;
    WalkStarted(forward);
}

JourneyModel::Space JourneyModel::NextSpace() {
    // On an empty way current keeps the last space taken, which Arrive relies on.
    if (way.empty()) return nullptr;
    current = way.front();
    way.pop_front();
    return current;
}

void JourneyModel::ReachCurrent() {
    // The first check's index is 0, as are the spaces between checks: only the check itself counts.
    if (current && (current->nIdx > 0 || current->item->nType == Move::E_START_POS)) position = current->nIdx;
}

void JourneyModel::Arrive() {
    walking = rolling = false;
    way.clear();
    // Position still holds the previous check here unless ReachCurrent was called during the walk.
    Arrived(current);
    if (OnLastCheck()) return LastCheckReached();
    pendingSteps = 0;
    ReachCurrent();
}

// Landings

void JourneyModel::Wait(const EventData& event) {
    if (event && std::ranges::find(waiting, event) == waiting.end()) waiting.push_back(event);
}

void JourneyModel::StopWaiting(int check) {
    const auto found = std::ranges::find_if(waiting, [&](const EventData& e) { return e->nCheckIndex == check; });
    if (found == waiting.end()) return;
    (*found)->m_msgTime = 0;
    waiting.erase(found);
}

std::vector<JourneyModel::EventData> JourneyModel::DueForResend(float dt, float resendSeconds) {
    std::vector<EventData> due;
    for (const EventData& event : waiting) {
        // The time is tested before dt is added: with a limit of 3 and steps of 1, the fourth call
        // returns the event. It stays in waiting, so it falls due again until StopWaiting removes
        // it.
        if (event->m_msgTime >= resendSeconds) {
            event->m_msgTime = 0;
            due.push_back(event);
        } else {
            event->m_msgTime += dt;
        }
    }
    return due;
}

void JourneyModel::Answer(const TravelLanding& landing, int nearestColorSteps) {
    switch (landing.type) {
        case Event::E_SHIFTING_FORWARD: AskSteps(landing.num); break;
        case Event::E_SHIFTING_BACK: AskSteps(-landing.num); break;
        case Event::E_MOVE_TO_NEAREAST_COLOR: AskSteps(nearestColorSteps); break;
        case Event::E_DOUBLE_DICE: doubleDice = true; break;
        case Event::E_COLOR_SIGN: LightColor(landing.subType); break;
        // The lucky numbers on the last check: nothing follows them on the board.
        case Event::E_MINI_GAME:
            if (position == TravelConst::INT_LAST_CHECK_INDEX) EndLanding();
            break;
        default: break;
    }
    // Settling comes first, so IsSettled already holds for this check when Landed runs.
    if (landing.SettlesAtOnce()) Settle(landing.check);
    Landed(landing);
}

void JourneyModel::Refused(int check) {
    EndLanding();
    Settle(check);
}

// Checks, colours, cards and power

void JourneyModel::Settle(int checkIndex) {
    settled.push_back(checkIndex);
    CheckSettled(checkIndex);
}

bool JourneyModel::IsSettled(int checkIndex) const {
    return std::ranges::find(settled, checkIndex) != settled.end();
}

void JourneyModel::LightColor(int color) {
    if (!E_MAP_CHECK_COLOR_TYPE::IsColor(color)) return;
    ColorLit(color, ++lit[color]);
}

int JourneyModel::LitCount(int color) const {
    const auto count = lit.find(color);
    return count == lit.end() ? 0 : count->second;
}

bool JourneyModel::AllLit(const TravelCombineItemData& card) const {
    // all_of is true for an empty list, so without the first test a card with no colours would
    // count as lit.
    return !card.itemLt.empty() && std::ranges::all_of(card.itemLt, [&](const TravelCombineItemStd& color) {
        return LitCount(CommonUtils::ParseInt(color.strItemId)) > 0;
    });
}

bool JourneyModel::CanCombineCard(const TravelCombineItemData& card) const {
    return AllLit(card) && !IsCombined(card.nId) && !IsCardOnItsWay(card.nId);
}

void JourneyModel::CombineCard(int recipe) {
    // Insert reports whether the recipe is new, so a repeated call announces nothing.
    if (combined.insert(recipe).second) CardCombined(recipe);
}

void JourneyModel::CountPowerBought() {
    PowerBought(++powerBought);
}

// The end

bool JourneyModel::PayCompletion() {
    // True for the first call on a board, then false until NewBoard clears the flag.
    return !std::exchange(completionPaid, true);
}

bool JourneyModel::TakeReopen() {
    return std::exchange(reopen, false);
}

}  // namespace tamsel
