// The journey on the board as the board submits it: the roll, the walk, the landings with their answers and resends,
// and the ways to the end, in the order that each way asks. The journey model keeps the state and tells the board.
#include <utility>

#include "common/DebugTool.h"
#include "travel/TravelFacts.h"
#include "travel/TravelMgr.h"
#include "world/Facts.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

namespace Event = E_MAP_CHECK_EVENT_TYPE;
namespace End = E_TRAVEL_GET_SCORE_TYPE;

TravelLanding ReadLanding(const BaseDto& reply) {
    return {.check = reply.GetSend<int>(TravelConst::CHECK_INDEX),
            .sentType = reply.GetSend<int>(TravelConst::TYPE),
            .type = reply.GetRecd<int>(TravelConst::TYPE),
            .subType = reply.GetRecd<int>(TravelConst::SUB_TYPE),
            .eventId = reply.GetRecd<int>(TravelConst::EVENT_ID),
            .num = reply.GetRecd<int>(TravelConst::NUM),
            .itemId = reply.GetRecd<std::string>(TravelConst::ITEM_ID)};
}

}  // namespace

// Rolling and walking

RollVerdict TravelMgr::Roll() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (!me || !journey.MayRoll()) return RollVerdict::No;
    if (me->Power() < PowerPerRoll) {
        if (journey.MayBuyPower()) return RollVerdict::OfferPower;
        EndJourney(End::E_NO_ENERGY);
        return RollVerdict::OutOfPower;
    }
    SpendRollPower(PowerPerRoll);
    return journey.ThrowDice() == 2 ? RollVerdict::Two : RollVerdict::One;
}

bool TravelMgr::Walk(int steps) {
    if (!journey.MayWalk()) return false;
    SpaceQueue way;
    GetTravelDataListByStep(steps, way);
    journey.BeginWalk(std::move(way), steps >= 1);
    return true;
}

void TravelMgr::Arrive() {
    journey.Arrive();
    if (journey.OnLastCheck()) EndJourney(End::E_COMPLETE);
}

// Landing

LandingStart TravelMgr::Land(const Ptr<TravelEventItemData>& event) {
    if (!event) {
        DebugTool::LogError("[TravelMgr.Land] the check has no event");
        return LandingStart::Done;
    }
    // A check settled already is asked again, and the server answers that it gives nothing more.
    if (!CanDoThisEvent(event->nCheckIndex)) return AskLanding(event), LandingStart::Done;
    journey.BeginLanding();
    if (event->eventId != 0) return LandingStart::Mark;
    switch (event->type) {
        case Event::E_SHAPE_SQUARE:
        case Event::E_SHAPE_CIRCLE:
        case Event::E_SHAPE_TRIANGLE:
        case Event::E_BONE_MONEY: return LandingStart::Done;
        case Event::E_YELLOW_MARK:
        case Event::E_PURPLE_MARK:
        case Event::E_TREASURE_CASE: return LandingStart::PickUpFirst;
        default:
            if (event->type >= Event::E_NONE && event->type <= Event::E_LOST_GOOD_ITEM) AskLanding(event);
            return LandingStart::Done;
    }
}

void TravelMgr::AskLanding(const Ptr<TravelEventItemData>& event, bool repeat) {
    if (!event) return;
    journey.Wait(event);
    TriggerEvent(*event, repeat, {});
}

TravelVerdict TravelMgr::PayMark(const Ptr<TravelEventItemData>& event, const TravelMarkEventItemCfg& row) {
    journey.Wait(event);
    const TravelVerdict verdict = PayMarkEvent(*event, row, {});
    if (verdict == TravelVerdict::Sent) return verdict;
    journey.StopWaiting(event->nCheckIndex);
    journey.EndLanding();
    return verdict;
}

void TravelMgr::ResendLandings(float dt) {
    for (const Ptr<TravelEventItemData>& event : journey.DueForResend(dt, ResendSeconds)) AskLanding(event, true);
}

void TravelMgr::TakeLanding(BaseDto& reply) {
    const TravelLanding landing = ReadLanding(reply);
    journey.StopWaiting(landing.check);
    // What a refused mark event cost has come back with its reply.
    if (!reply.IsSuccess()) return journey.Refused(landing.check);
    const Ptr<TravelCountryData> country = GetCountryDataByMapId(m_nCurrentMapId);
    if (country && landing.check >= country->nEndPosIndex) return;
    if (landing.type == Event::E_COLOR_SIGN && E_MAP_CHECK_COLOR_TYPE::IsColor(landing.subType))
        Facts::Tell(MapColourLit{});
    journey.Answer(landing, landing.type == Event::E_MOVE_TO_NEAREAST_COLOR ? GetStepNumToNearestColor() : 0);
}

// The end

void TravelMgr::EndJourney(int reason) {
    journey.SetEndReason(reason);
    if (reason == End::E_COMPLETE) journey.Finish();
    ExitScene();
}

void TravelMgr::LeaveByHand() {
    journey.SetEndReason(End::E_MANUAL);
    if (journey.IsFinished() && !journey.IsCompletionPaid()) return ExitScene();
    ScoreForEnd();
}

void TravelMgr::LeaveAfterSummary() {
    if (!journey.IsCompletionPaid()) return ExitScene();
    journey.Leave();
}

void TravelMgr::AfterExit() {
    if (journey.IsFinished()) {
        journey.SetEndReason(End::E_COMPLETE);
        return ScoreForEnd();
    }
    switch (journey.EndReason()) {
        case End::E_MANUAL: return journey.Leave();
        case End::E_NO_ENERGY: return ScoreForEnd();
        default: return;  // no end under way: the board it was asked from has gone
    }
}

void TravelMgr::ScoreForEnd() {
    GetScore(journey.EndReason() == End::E_COMPLETE && !journey.IsCompletionPaid());
}

}  // namespace tamsel
