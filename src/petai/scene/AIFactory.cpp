/*
 * Builds the location AIs and finds them again by key or by location. Nearly every kind is pure
 * data: its constructor hands a key, a handler and perhaps a weighted list to Init, and some then
 * change the pause with SetInterval. A choice runs through GetRandomAIBehavType, which lets the
 * kind refresh its list before the draw; the room's AI does so from the flags it is given. The
 * yes-or-no rules at the end work on plain strings and touch no AI object.
 */
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/Format.h"
#include "petai/scene/AICfgMgr.h"
#include "petai/scene/BaseAI.h"
#include "petai/touch/ParkPetEventHandler.h"
#include "petai/touch/PlacePetEventHandlers.h"
#include "petai/touch/RoomPetEventHandler.h"

namespace tamsel {
namespace {

using enum RandomAIBehavType;

/// A lookup of the table keeps the row for the run, since the table is never unloaded.
const AIProp* RowOf(std::string_view key) {
    return NewAICfgMgr::i().GetDataByName(key);
}

// The map keeps the first entry for a key, so a second kind added under a taken key would be
// dropped without a word.
template <class Kind>
void Add(auto& dict, std::string key) {
    dict.emplace(std::move(key), std::make_unique<Kind>());
}

}  // namespace

std::string Log(const RandomBehavParam& param) {
    return CommonUtils::BuildText("bCanMove ", param.bCanMove, "bCanRand ", param.bCanRand, "bCanJump ", param.bCanJump,
                                  "bCanLoop ", param.bCanLoop, "bCanPet2pet ", param.bCanPet2pet, "bCanPet2human ",
                                  param.bCanPet2human, "bCanPet2object ", param.bCanPet2object, "bCanPet2StaticObject ",
                                  param.bCanPet2StaticObject);
}

// The base

void BaseAI::Init(std::string ownKey, Ptr<PetEventHandler> eventHandler, std::vector<RandomAIBehavObj> list) {
    key = std::move(ownKey);
    handler = std::move(eventHandler);
    prop = RowOf(key);
    behavs = std::move(list);
    // The default pause of 3 to 6 whole seconds is set here, so a constructor that wants another
    // must call SetInterval after Init, or this line would overwrite it.
    SetInterval(3, 7);
}

void BaseAI::SetInterval(int min, int max) {
    intervalMin = min;
    intervalMax = max;
}

RandomAIBehavType BaseAI::GetRandomAIBehavType(const RandomBehavParam& param) {
    // The refresh has to come before the draw: the room's list is rebuilt from param, and drawing
    // first would use the flags of the previous choice.
    UpdateRandomBehav(param);
    const std::optional<RandomAIBehavObj> chosen = RandomHelper::GetRandomObj(behavs, RandomHelper::Ties::EarlierWins);
    // An empty list ends in None, which is what SpecialAI, SwimAI and TravelAI give, since they
    // pass no list to Init.
    return chosen ? chosen->Type : None;
}

// With the bounds 2 and 5 the result is 2, 3 or 4, as the half-open range in the log shows.
int BaseAI::GetRandInterval() const {
    const int seconds = CommonUtils::GetRandomInt(intervalMin, intervalMax);
    DebugTool::Log("[{}, {}) -> {}", intervalMin, intervalMax, seconds);
    return seconds;
}

// The kinds

RoomAI::RoomAI() {
    Init("room", New<RoomPetEventHandler>());
}

void RoomAI::UpdateRandomBehav(const RandomBehavParam& param) {
    // Without the clear, the list would grow at each choice and keep behaviours that are no longer
    // allowed.
    behavs.clear();
    // The order counts as well as the weights, because the draw settles a tie for the earlier
    // entry. The pairs only refer to the members; allowed ones are copied into the list. With just
    // bCanMove and bCanLoop set, the list is RandomMove at 100, then Loop at 10.
    const std::pair<bool, const RandomAIBehavObj&> offers[] = {
        {param.bCanMove, mMove},
        {param.bCanRand, mRand},
        {param.bCanLoop, mLoop},
        {param.bCanJump, mJump},
        {param.bCanPet2pet, mPet2pet},
        {param.bCanPet2human, mPet2human},
        {param.bCanPet2object, mPet2object},
        {param.bCanPet2StaticObject, mPet2StaticObject},
    };
    for (const auto& [allowed, offer] : offers)
        if (allowed) behavs.push_back(offer);
}

BathAI::BathAI() {
    Init("room", New<RoomPetEventHandler>(), {{RandomAct, 1}, {Loop, 1}});
}

BeautyAI::BeautyAI() {
    Init("beauty", New<BeautyPetEventHandler>(), {{RandomAct, 1}, {Loop, 1}});
}

// Holds the same seven behaviours and weights as YardAI. Unlike RoomAI's list, it ignores the
// flags passed with each choice.
BedAI::BedAI() {
    Init("bed", New<RoomPetEventHandler>(),
         {{RandomMove, 2}, {RandomAct, 1}, {Loop, 1}, {Jump, 1}, {IA_p2p, 1}, {IA_p2h, 1}, {IA_p2o, 1}});
}

CharmAI::CharmAI() {
    Init("charm", New<CharmPetEventHandler>(), {{RandomAct, 7}, {Loop, 1}, {Jump, 2}});
}

DressAI::DressAI() {
    Init("dress", New<CharmPetEventHandler>(), {{RandomAct, 4}, {Loop, 1}});
    SetInterval(10, 20);
}

JumpAI::JumpAI() {
    Init("jump", New<JumpPetEvnetHandler>(), {{RandomAct, 1}, {Loop, 1}});
}

OnFurnAI::OnFurnAI() {
    Init("on_furn", New<FurnPetEventHandler>(), {{RandomAct, 1}, {Loop, 1}, {Jump, 1}});
    SetInterval(2, 5);
}

ParkAI::ParkAI() {
    Init("park", New<ParkPetEventHandler>(), {{Loop, 10}, {IA_p2o, 2}, {IA_p2p, 2}});
}

RaceAI::RaceAI() {
    Init("race", New<RacePetEventHandler>(), {{RandomAct, 1}, {Loop, 1}});
}

SelectAI::SelectAI() {
    Init("select", New<SelectPetEventHandler>(), {{RandomAct, 6}, {Loop, 1}, {Jump, 3}});
}

SpecialAI::SpecialAI() {
    Init("special", New<SpecialPetEventHandler>());
}

StreetAI::StreetAI() {
    Init("street", New<StreetPetEventHandler>(), {{RandomAct, 1}, {Loop, 1}});
    SetInterval(6, 11);
}

SwimAI::SwimAI() {
    Init("swim", New<SwimPetEventHandler>());
}

TrainingAI::TrainingAI() {
    Init("training", New<TrainPetEventHandler>(), {{RandomAct, 1}, {Loop, 1}});
    SetInterval(8, 16);
}

TravelAI::TravelAI() {
    Init("travel", New<TrainPetEventHandler>());
}

YardAI::YardAI() {
    Init("yard", New<YardPetEventHandler>(),
         {{RandomMove, 2}, {RandomAct, 1}, {Loop, 1}, {Jump, 1}, {IA_p2p, 1}, {IA_p2h, 1}, {IA_p2o, 1}});
}

// The factory

AIFactory::AIFactory() {
    // Making an AI runs its Init, so the table rows are looked up here, once, while the factory is
    // built. The string given is the one that HasAI and GetAIByKey search by.
    Add<BathAI>(mAIDict, "bath");
    Add<BeautyAI>(mAIDict, "beauty");
    Add<BedAI>(mAIDict, "bed");
    Add<CharmAI>(mAIDict, "charm");
    Add<DressAI>(mAIDict, "dress");
    Add<JumpAI>(mAIDict, "jump");
    Add<OnFurnAI>(mAIDict, "on_furn");
    Add<OffFurnAI>(mAIDict, "off_furn");
    Add<ParkAI>(mAIDict, "park");
    Add<RaceAI>(mAIDict, "race");
    Add<RoomAI>(mAIDict, "room");
    Add<SelectAI>(mAIDict, "select");
    Add<SpecialAI>(mAIDict, "special");
    Add<StreetAI>(mAIDict, "street");
    Add<SwimAI>(mAIDict, "swim");
    Add<TrainingAI>(mAIDict, "training");
    Add<TravelAI>(mAIDict, "travel");
    Add<YardAI>(mAIDict, "yard");
}

bool AIFactory::HasAI(std::string_view key) const {
    return mAIDict.contains(key);
}

BaseAI* AIFactory::GetAIByKey(std::string_view key) const {
    const auto found = mAIDict.find(key);
    if (found != mAIDict.end()) return found->second.get();
    DebugTool::LogWarning("没有该AI {}", key);
    return nullptr;
}

std::string AIFactory::GetAIKeyByLocation(AILocation loc) {
    switch (loc) {
        case AILocation::SittingRoom:
        case AILocation::BathRoom:
        case AILocation::BedRoom: return "room";
        case AILocation::BackYard: return "yard";
        case AILocation::Training: return "training";
        case AILocation::Street: return "street";
        case AILocation::Park: return "park";
        case AILocation::Beauty: return "beauty";
        case AILocation::Charm: return "charm";
        case AILocation::Jump: return "jump";
        case AILocation::Race: return "race";
        case AILocation::SelectPet: return "select";
        case AILocation::Dress: return "dress";
        case AILocation::OnFurniture: return "on_furn";
        case AILocation::Special: return "special";
        case AILocation::Pool: return "swim";
        case AILocation::Travel: return "travel";
        // No AI is stored under "base", so for a location that lands here, such as None,
        // GetAIbyLocation logs a warning and returns null.
        default: return "base";
    }
}

BaseAI* AIFactory::GetAIbyLocation(AILocation loc) const {
    return GetAIByKey(GetAIKeyByLocation(loc));
}

// What the pets may do by themselves

namespace AITool {
namespace {
// The test is on the AI's key, not the location: bathroom and bedroom map to "room" in
// GetAIKeyByLocation, so they count as home.
bool IsHome(std::string_view aiKey) {
    return aiKey == "room" || aiKey == "yard";
}
}  // namespace

bool PetCanMove(std::string_view aiKey, std::string_view state) {
    // Both halves must hold: "yard" with "stand" may move, "bed" with "ai" may not.
    return IsHome(aiKey) && (state == "ai" || state == "stand");
}

bool PetCanIAp2h(std::string_view aiKey) {
    return IsHome(aiKey);
}

bool PetCanIAp2p(std::string_view aiKey) {
    return IsHome(aiKey);
}

bool PetCanIAp2o(std::string_view aiKey) {
    return IsHome(aiKey) || aiKey == "bed";
}

bool PetCanIAp2StaticO(std::string_view aiKey) {
    return IsHome(aiKey) || aiKey == "bed";
}

}  // namespace AITool
}  // namespace tamsel
