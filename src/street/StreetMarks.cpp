// The street's question marks and treasure cases: which plates carry them during a visit, for how long a question
// mark shows, and how many cases a day the player may open.
#include <algorithm>
#include <utility>

#include "client/BaseData.h"
#include "client/GameBridge.h"
#include "common/DebugTool.h"
#include "street/StreetMgr.h"
#include "world/Location.h"
#include "world/items/BagMgr.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"
#include "world/user/UserProtocol.h"

namespace tamsel {
namespace {

/// Question marks are drawn while the player has used this many or fewer today.
constexpr int MaxQuestionMarks = 4;
/// The distances on either side of the centre, in bands that carry one question mark each at most.
constexpr int MarkBands = 10, MarkBandWidth = 30;
/// A question mark shows for this long from the moment it first appeared.
constexpr double MarkMinutes = 5;

/// The cases lie in spans of this many plates, one plate apart, on one side of the start or both.
constexpr int CaseSpan = 50, CaseCount = 10;
/// An end of the street this close to the start leaves no room for cases on that side.
constexpr int NearEnd = 499;
/// A player whose extreme card ran out longer ago than this gets new cases at every entry.
constexpr double CardGraceMinutes = 30;
/// What a case needs room for in the bag, whatever it gives.
constexpr char CaseRoomFor[] = "60700001";

bool Chance() {
    return Random::Range(0, 100) <= 49;
}

/// A distance within band `k`, counting from 1.
int InBand(int k) {
    return Random::Range(MarkBandWidth * (k - 1) + 1, MarkBandWidth * k + 1);
}

Ptr<UserData> Me() {
    return UserMgr::i().MyUserData();
}

/// What each game that a question mark may offer costs to start.
constexpr StreetMgr::MiniGameOffer Offers[] = {
    {StreetMgr::TurnCards, 0},
    {StreetMgr::FanFanLe, 2},
    {StreetMgr::WishFountain, 0},
    {StreetMgr::LuckyNumbers, 10},
};

bool HasBones(int count) {
    const Ptr<UserData> me = Me();
    return count == 0 || (me && me->moneyData && me->HasEnoughBone(count));
}

}  // namespace

void StreetMgr::InitMarkPlateList(int plate) {
    for (int k = 1; k <= MarkBands; ++k) {
        if (Chance()) questionMarkPlateList.push_back(plate - InBand(k));
        if (Chance()) questionMarkPlateList.push_back(plate + InBand(k));
    }
}

void StreetMgr::ClearMarkPlateList() {
    questionMarkPlateList.clear();
    questionMarkValidDic.clear();
}

void StreetMgr::RedrawMarks(int plate) {
    ClearMarkPlateList();
    if (const Ptr<UserData> me = Me(); me && me->questionMarkCnt <= MaxQuestionMarks) InitMarkPlateList(plate);
}

bool StreetMgr::IsQuestionMarkPlate(int plate) const {
    return std::ranges::find(questionMarkPlateList, plate) != questionMarkPlateList.end();
}

bool StreetMgr::IsQuestionMarkPlateValid(int plate) const {
    const auto shown = questionMarkValidDic.find(plate);
    return shown == questionMarkValidDic.end() || (DateTime::Now() - shown->second).TotalMinutes() < MarkMinutes;
}

void StreetMgr::AddQuestionMarkPlateTime(int plate) {
    questionMarkValidDic.try_emplace(plate, DateTime::Now());
}

void StreetMgr::RemoveMarkPlate(int plate) {
    std::erase(questionMarkPlateList, plate);
}

void StreetMgr::SetEnterStreetTime() {
    const Ptr<UserData> me = Me();
    if (!me) return;
    const DateTime cardEnd = CommonUtils::DateParse(me->vipExtremeCardExpire);
    const bool cardLongGone = (BaseData::nowServerDateTime - cardEnd).TotalMinutes() > CardGraceMinutes;
    const bool keep = !(cardLongGone && me->treasureCaseCnt < CasesADay) && !treasureCaseAppearDict.empty() &&
                      me->nPlate == _nStartPlate;
    if (keep) return;
    ClearTreasureCasedDict();
    InitTreasureCasesDict();
}

void StreetMgr::InitTreasureCasesDict() {
    const int start = m_StartPlate();
    const bool lowNear = start - m_nMinPlate <= NearEnd, highNear = m_nMaxPlate - start <= NearEnd;
    // With room on one side only, all the cases lie there.
    const int below = lowNear == highNear ? CaseCount / 2 : lowNear ? 0 : CaseCount;
    const int spacing = CaseSpan + 1;
    for (int i = 0; i < below; ++i) {
        const int top = start - 1 - spacing * i;
        treasureCaseAppearDict[Random::Range(top - CaseSpan + 1, top + 1)] = true;
    }
    for (int i = 0; i < CaseCount - below; ++i) {
        const int bottom = start + spacing * i;
        treasureCaseAppearDict[Random::Range(bottom, bottom + CaseSpan)] = true;
    }
}

bool StreetMgr::IsTreasureCasesPlate(int plate) const {
    const auto found = treasureCaseAppearDict.find(plate);
    return found != treasureCaseAppearDict.end() && found->second;
}

void StreetMgr::OnClickOneCase(int plate) {
    if (const auto found = treasureCaseAppearDict.find(plate); found != treasureCaseAppearDict.end())
        found->second = false;
    const Ptr<UserData> me = Me();
    if (!me) return;
    if (++me->treasureCaseCnt >= CasesADay) ClearTreasureCasedDict();
}

StreetMgr::CaseVerdict StreetMgr::OpenTreasureCase(int plate) {
    if (!BagMgr::i().IsHasSpace(CaseRoomFor, 1)) return CaseVerdict::BagFull;
    const Ptr<UserData> me = Me();
    if (!me || me->treasureCaseCnt >= CasesADay) return CaseVerdict::UsedUp;
    DebugTool::Log("[StreetMgr.OpenTreasureCase] plate={}", plate);
    // Booked first: without a network the reply comes before the request returns.
    OnClickOneCase(plate);
    const auto dto = GetDto<UserDto>();
    dto->netResponseCallback = Callback([this, plate](BaseDto& reply) {
        if (reply.IsFail() || reply.IsNative()) CaseNotOpened(plate);
    });
    GetLogic<UserLogic>().SendTreasureCase(dto);
    return CaseVerdict::Go;
}

StreetMgr::MiniGameOffer StreetMgr::OfferMiniGame(int drawn) {
    const auto found = std::ranges::find(Offers, drawn, &MiniGameOffer::game);
    return found != std::end(Offers) && HasBones(found->bones) ? *found : Offers[0];
}

void StreetMgr::OpenQuestionMark(int plate, QuestionAnswered shown) {
    RemoveMarkPlate(plate);
    const auto dto = GetDto<UserDto>();
    dto->userId = UserMgr::i().MyUserId();
    // The event is the reply's, and taken from the player's records as the reply lands.
    const auto event = New<int>(0);
    dto->netResponseCallback = [event](BaseDto&) { *event = std::exchange(UserMgr::i().questionMarkId, 0); };
    dto->uiCallback = [event, shown = std::move(shown)](BaseDto& reply) {
        if (shown) shown(reply, *event);
    };
    GetLogic<UserLogic>().SendQuestionMsg(dto);
}

void StreetMgr::CaseNotOpened(int plate) {
    DebugTool::Log("[StreetMgr.CaseNotOpened] plate={}", plate);
    if (const Ptr<UserData> me = Me()) me->treasureCaseCnt = std::max(me->treasureCaseCnt - 1, 0);
    // Only while the street is still shown: a later visit draws its own cases.
    if (UserMgr::PlayerLocation() == Location::Street) treasureCaseAppearDict[plate] = true;
}

void StreetMgr::ClearOpenCaseTimes() {
    if (const Ptr<UserData> me = Me()) me->treasureCaseCnt = 0;
}

}  // namespace tamsel
