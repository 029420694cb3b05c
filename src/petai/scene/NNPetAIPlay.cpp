// What a pet does by itself with the things of the room and with the other pets of the scene.
#include <array>

#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "engine/physics/Collider.h"
#include "game/GlobalParameters.h"
#include "petai/NAICmdMgr.h"
#include "petai/NAIConst.h"
#include "petai/NAIUtils.h"
#include "petai/NNPetAI.h"
#include "petai/scene/BaseAI.h"
#include "petai/scene/PetAICtrl.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemConstants.h"
#include "world/pet/PetData.h"
#include "world/pet/PetDataMgr.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// Where a placed piece of furniture stands; none for no piece.
Ref<Node> Placed(const Ptr<BagItem>& item) {
    return item ? PetAICtrl::Stage().Rooms().PlacedPiece(item).value_or(nullptr) : nullptr;
}

using namespace NAIActionConst;
using namespace NAIBehaviorConst;
using namespace NAIStateConst;

// The door list leaves out zl_papingmu, which the window and bath lists hold. The declared size
// must match the names given: a larger one would leave empty names at the end, and AnyOf could
// draw them.
constexpr std::array<std::string_view, 8> doorActs = {"zl_bark",     "zl_houtuibadi", "zl_paokeng", "zl_blsfrl",
                                                      "dz_waitou_l", "dz_waitou_r",   "dz_htnbz_l", "dz_htnbz_r"};
constexpr std::array<std::string_view, 9> windowActs = {"zl_bark",     "zl_papingmu", "zl_houtuibadi",
                                                        "zl_paokeng",  "zl_blsfrl",   "dz_waitou_l",
                                                        "dz_waitou_r", "dz_htnbz_l",  "dz_htnbz_r"};
constexpr std::array<std::string_view, 10> bathActs = {"zl_bark",       "dz_bark",    "zl_papingmu", "zl_tianziji",
                                                       "zl_houtuibadi", "zl_paokeng", "dz_waitou_l", "dz_waitou_r",
                                                       "dz_htnbz_l",    "dz_htnbz_r"};
constexpr std::array<std::string_view, 5> greetings = {BEHAVIOR_IA_HELLO, "ia_smell", "ia_intimate", "ia_lick",
                                                       "ia_hug"};

// The first three go to ApproachAndAct as its distance. BedMargin is added to a measured size,
// while BedDistance replaces the whole sum when a bed has no collider.
constexpr float DoorDistance = 40, WindowDistance = 50, BathTubDistance = 130, BedMargin = 50, BedDistance = 110;
constexpr int HungryStage = 2;
constexpr int FriendValue = 30;

bool IsPlayable(const BagItem& item) {
    using namespace PaintSubs;
    switch (item.Sub()) {
        case PaintSubs::Bed:
        case Sofa:
        case Chair:
        case Table:
        case PaintSubs::Pot:
        case Rug:
        case PaintSubs::Mattress:
        case Bureau:
        case BathingPool:
        case Toilet:
        case YardDecoration:
        case RecreationFacility: return true;
        default: return false;
    }
}

BagItems GetIABagItemList(const BagItems& list) {
    BagItems playable;
    for (const Ptr<BagItem>& item : list)
        if (item && IsPlayable(*item)) playable.push_back(item);
    DebugTool::LogWarning("当前场景中可以互动的物品有{}个", playable.size());
    return playable;
}

template <class T>
T GetRandBagItem(const std::vector<T>& list) {
    // An empty list gives a null element instead of a draw from nothing, so callers must test the
    // result.
    return list.empty() ? T{} : list[CommonUtils::GetRandomInt(static_cast<int>(list.size()))];
}

BagItems PlacedItems() {
    const Ptr<UserData> visited = UserMgr::i().VisitData();
    if (!visited) return {};
    return BagMgr::i().GetPaintItemByLocation(visited->strUserId(), GlobalParameters::CurLocation());
}

bool IsLobby(Location location) {
    return location == Location::Lobby || location == Location::Lobby2;
}

/// A pet that lies on furniture is nobody's partner.
bool IsOnFurniture(const NNPetAI& pet) {
    return pet.mCurAIKey() == NAIConst::KEY_ON_FURN;
}

// True also promises that mPetData is not null, which RandParentalAction relies on when it reads
// the parents.
bool HasRecord(const NNPetAI& pet) {
    const Ptr<PetData> data = pet.mPetData();
    return data && PetDataMgr::i().GetPetData(data->m_PetId());
}

template <std::size_t N>
std::string_view AnyOf(const std::array<std::string_view, N>& names) {
    return names[CommonUtils::GetRandomInt(static_cast<int>(N))];
}

}  // namespace

// Things of the room

bool NNPetAI::DoIA_pet2object() {
    // Gathers what is here, offers only what exists, draws one by weight and passes it to the
    // matching IAwith method. False means that nothing was offered. True means only that something
    // was drawn, since the method called can still give up, for example when the bed is taken.
    const Location location = GlobalParameters::CurLocation();
    const BagItems placed = PlacedItems();
    DebugTool::Log("++ DoIA_pet2object {} ({} pieces)", NameOf(location), placed.size());

    Ptr<BagItem> bed = BagMgr::GetBagItemBySub(placed, PaintSubs::Bed), item;
    Ref<PetItem> pot, ball;
    std::vector<RandomIATypeObj> offers;
    const auto offer = [&](bool present, RandomIAType type, int weight) {
        if (present) offers.emplace_back(type, weight);
    };
    if (IsLobby(location)) {
        // Beds pass IsPlayable too, so in the lobby a bed can also be drawn as Paint; IAwithFurn
        // then turns it over to IAwithBed.
        item = GetRandBagItem(GetIABagItemList(placed));
        pot = PetAICtrl::Stage().PotHere();
        ball = PetAICtrl::Stage().Rooms().BallHere();
        offer(bed != nullptr, RandomIAType::Bed, 5);
        offer(item != nullptr, RandomIAType::Paint, 10);
        offer(pot != nullptr, RandomIAType::Pot, 20);
        offer(ball != nullptr, RandomIAType::Toy, 200);
    } else if (location == Location::BedRoom) {
        // What item holds depends on the branch, so the type offered beside it has to be the one
        // whose case below can handle that piece.
        item = BagMgr::GetBagItemBySub(placed, PaintSubs::Mattress);
        offer(bed != nullptr, RandomIAType::Bed, 3);
        offer(item != nullptr, RandomIAType::Mattress, 3);
    } else if (location == Location::BathRoom) {
        item = BagMgr::GetBagItemBySub(placed, PaintSubs::BathingPool);
        offer(bed != nullptr, RandomIAType::Bed, 3);
        offer(item != nullptr, RandomIAType::BathTub, 3);
    } else if (PetAICtrl::Stage().Ground().BowlsLieAbout()) {
        pot = PetAICtrl::Stage().PotHere();
        offer(pot != nullptr, RandomIAType::Pot, 5);
    }

    const std::optional<RandomIATypeObj> chosen = RandomHelper::GetRandomObj(offers);
    if (!chosen) return false;
    switch (chosen->Type) {
        case RandomIAType::Bed: IAwithBed(bed); break;
        case RandomIAType::Paint:
        case RandomIAType::Mattress: IAwithFurn(item); break;
        case RandomIAType::BathTub: IAwithBathTub(item); break;
        case RandomIAType::Pot: IAwithPot(pot); break;
        case RandomIAType::Toy: IAwithToy(ball); break;
        default: break;
    }
    return true;
}

// Doors and windows are spots of the house, not placed items, so there is no piece to find or
// claim. The offers depend on the location alone, with equal weights; in any other location the
// list stays empty and the result is false.
bool NNPetAI::DoIA_pet2StaticObject() {
    const Location location = GlobalParameters::CurLocation();
    DebugTool::Log("++ DoIA_pet2StaticObject {}", NameOf(location));
    using enum RandomIAType;
    std::vector<RandomIATypeObj> offers;
    if (IsLobby(location))
        offers = {{YardDoor, 1}, {BathDoor, 1}, {BedDoor, 1}, {LobbyWindow, 1}};
    else if (location == Location::BedRoom)
        offers = {{BedDoor, 1}, {BedWindow, 1}};
    else if (location == Location::BathRoom)
        offers = {{BathDoor, 1}, {BathWindow, 1}};

    const std::optional<RandomIATypeObj> chosen = RandomHelper::GetRandomObj(offers);
    if (!chosen) return false;
    switch (chosen->Type) {
        case BathDoor: IAwithDoor(PetAICtrl::Stage().Rooms().SpotOf(HouseSpot::BathRoomDoor)); break;
        case BedDoor: IAwithDoor(PetAICtrl::Stage().Rooms().SpotOf(HouseSpot::BedRoomDoor)); break;
        case YardDoor: IAwithDoor(PetAICtrl::Stage().Rooms().SpotOf(HouseSpot::LivingRoomDoor)); break;
        case LobbyWindow: IAwithWindow(PetAICtrl::Stage().Rooms().SpotOf(HouseSpot::LivingRoomWindow)); break;
        case BedWindow: IAwithWindow(PetAICtrl::Stage().Rooms().SpotOf(HouseSpot::BedRoomWindow)); break;
        case BathWindow: IAwithWindow(PetAICtrl::Stage().Rooms().SpotOf(HouseSpot::BathRoomWindow)); break;
        default: break;
    }
    return true;
}

// The shared last step for doors, windows and the bath tub: aim first, hand the action's name to
// the command, then start the behaviour, which needs both in place.
void NNPetAI::ApproachAndAct(Vec3 pos, float distance, std::string_view action) {
    DebugTool::LogWarning("IAwithDoor : {} {} {}", pos.x, pos.y, pos.z);
    // A door or a window stands on the current floor, whatever the house's table says.
    SetTarget(Ref<Node>(&GetNode()), Vec3(pos.x, GlobalParameters::CurFloorPositionY(), pos.z), distance);
    NAICmdBase& command = NAICmdMgr::i().GetAICmd(this, BEHAVIOR_IA_WITH_NO_PAINT);
    // std::any keeps the exact type, so a reader must cast to std::string. Storing the string_view
    // itself would break that cast and tie the command to text it does not own.
    command.target = std::string(action);
    NAIUtils::PlayBehavior(this, BEHAVIOR_IA_WITH_NO_PAINT);
}

void NNPetAI::IAwithDoor(Vec3 pos) {
    ApproachAndAct(pos, DoorDistance, AnyOf(doorActs));
}

void NNPetAI::IAwithWindow(Vec3 pos) {
    ApproachAndAct(pos, WindowDistance, AnyOf(windowActs));
}

void NNPetAI::IAwithBathTub(const Ptr<BagItem>& item) {
    const Ref<Node> tub = Placed(item);
    if (!tub) return;
    DebugTool::LogWarning("IAwithBathTub : {}", item->NId());
    ApproachAndAct(tub->Position(), BathTubDistance, AnyOf(bathActs));
}

void NNPetAI::IAwithBed(const Ptr<BagItem>& item) {
    const Ref<Node> bed = Placed(item);
    if (!bed) return;
    const Ref<Collider> collider = bed->GetComponent<Collider>();
    // The target lies in front of the bed, counted from its position: half the collider's depth,
    // then the margin. A depth of 100 gives 50 + 50 = 100; with no collider the reach is 110.
    const float reach = collider ? collider->WorldBounds().Size().z / 2 + BedMargin : BedDistance;
    SetTarget(Ref<Node>(&GetNode()), bed->Position() + bed->Forward() * reach, 10);
    if (!Claim(*bed)) return;
    NAICmdBase& command = NAICmdMgr::i().GetAICmd(this, BEHAVIOR_ON_BED);
    command.targetTf = bed;
    command.target = item;
    NAIUtils::SetState(this, STATE_ON_FURN, BEHAVIOR_ON_BED, {}, item);
}

void NNPetAI::IAwithFurn(const Ptr<BagItem>& item) {
    if (!item) return;
    DebugTool::LogWarning("IAwithFurn : {}", item->NId());
    if (item->Sub() == PaintSubs::Bed) return IAwithBed(item);
    const Ref<Node> piece = Placed(item);
    if (!piece) return;
    const Ref<BoxCollider> box = piece->GetComponent<BoxCollider>();
    // Here the full depth counts, not half as for a bed: a box 80 deep gives 80 + 50 = 130, and a
    // piece without a box gives 50.
    const float depth = box ? box->WorldBounds().Size().z : 0;
    SetTarget(piece->Position() + piece->Forward() * (depth + BedMargin));
    NAICmdBase& command = NAICmdMgr::i().GetAICmd(this, BEHAVIOR_ON_FURN);
    command.targetTf = piece;
    command.target = item;
    if (Claim(*piece)) NAIUtils::SetState(this, STATE_ON_FURN, BEHAVIOR_ON_FURN, {}, item);
}

bool NNPetAI::Claim(Node& piece) {
    // One pet at a time lies on a piece; the furniture's commands give it back when the pet leaves.
    const Ref<PetFurniture> source = piece.GetComponent<PetFurniture>();
    // A node without PetFurniture is refused just like an occupied one. The test does not ask who
    // holds the piece, so a pet that already has it is refused too.
    if (!source || source->tarPet) return false;
    source->tarPet = this;
    return true;
}

// A pet in need uses the bowl; another may carry it off. Water is judged by m_drink and food by
// m_eat: at a water bowl, drink stage 2 leads to StartDrink, while stage 3 goes on to the
// carrying. A pet without data counts as not hungry.
void NNPetAI::IAwithPot(Ref<PetItem> pot) {
    if (!pot) return;
    const Ptr<PetData> data = mPetData();
    const BowlRef bowl = BowlRef::On(pot->GetNode());
    if (!bowl) return;
    const bool isWater = bowl->IsWater();
    const bool isHungry = data && (isWater ? data->m_drink.GetStage() : data->m_eat.GetStage()) <= HungryStage;
    if (isHungry) return isWater ? StartDrink(bowl) : StartEat(bowl);
    if (bowl->isTake || bowl.Item()->isDraged) return;
    CarryAway(bowl);
    bowl->AllEndMeal(true);
}

void NNPetAI::CarryAway(const BowlRef& pot) {
    // The mark is set before the behaviour starts, so another pet that is not hungry meets it in
    // IAwithPot and leaves the bowl alone.
    pot->isTake = true;
    NAICmdMgr::i().GetAICmd(this, BEHAVIOR_TAKE).targetTf = &pot.Item()->GetNode();
    SetState();
    NAIUtils::PlayBehavior(this, BEHAVIOR_TAKE, [this](NAICallbackDelegateParam&) { EndTake(); });
}

void NNPetAI::EndTake() {
    NAIUtils::SetState(this, STATE_AI, BEHAVIOR_SIMPLE_DZ_AI);
}

void NNPetAI::IAwithToy(Ref<PetItem> toy) {
    if (!toy) return;
    NAICmdBase& command = NAICmdMgr::i().GetAICmd(this, BEHAVIOR_FOLLOW_BALL);
    command.targetTf = &toy->GetNode();
    // Here tarPet is the pet itself; in the follow command it is the pet to be followed.
    command.tarPet = this;
    SetState();
    NAIUtils::PlayBehavior(this, BEHAVIOR_FOLLOW_BALL);
}

// Other pets

bool NNPetAI::DoIA_pet2pet() {
    const Location location = GlobalParameters::CurLocation();
    DebugTool::Log("++ DoIA_pet2pet {}", GetNode().Name());
    if (IsHome(location)) return RandLt2PetsInRoom();
    return RandFollowPartner();
}

bool NNPetAI::RandLt2PetsInRoom() {
    const Ref<PetAICtrl> scene = PetAICtrl::i();
    const bool isAtHome = UserMgr::i().IsMyRoom();
    if (!scene || (isAtHome && scene->mMyPetList().size() < 2)) return false;
    // In the player's own room the parental step is tried each time, elsewhere in 40 draws of 100.
    // If it returns false, the greeting of RandIAAction is the fallback.
    if ((CommonUtils::GetRandomInt(100) < 40 || isAtHome) && RandParentalAction()) return true;
    return RandIAAction();
}

bool NNPetAI::RandParentalAction() {
    const Ref<PetAICtrl> scene = PetAICtrl::i();
    if (isFollowed || !scene) return false;
    isFollowed = true;
    DebugTool::Log("[NPetAI.RandParentalAction] RandParentalAction start.");

    const Ptr<PetData> self = mPetData();
    Ref<NNPetAI> partner;
    std::vector<Ref<NNPetAI>> others;
    for (const std::string& key : scene->mPetList()) {
        const Ref<NNPetAI> pet = scene->GetBind(key);
        if (!pet || pet == this || IsOnFurniture(*pet) || !HasRecord(*pet)) continue;
        const auto& parents = pet->mPetData()->parents;
        // The parents are those of the other pet, so a match makes it this pet's child. The first
        // child found ends the search; the others are kept for a random choice.
        if (self && std::ranges::any_of(parents, [&](const auto& p) { return p && p->m_PetId() == self->m_PetId(); })) {
            partner = pet;
            break;
        }
        others.push_back(pet);
    }
    if (!partner) {
        // Without a child here, another suitable pet will do, but only in the player's own room.
        if (!UserMgr::i().IsMyRoom() || others.empty()) return false;
        partner = GetRandBagItem(others);
    }
    Debug("[NPetAI.RandParentalAction] RandParentalAction start 1111111111111  . {}", partner->PetKey());

    const int draw = CommonUtils::GetRandomInt(100);
    // One draw settles two things. Below 20 there is a follow that ends in a bark; from 20 to 79
    // the partner also wanders off; from 80 nobody is sent wandering and the other closing action
    // is used.
    if (draw >= 20 && draw < 80) Wander(partner);
    return Follow(this, partner, draw < 80, true);
}

bool NNPetAI::RandFollowPartner() {
    if (isFollowed) return false;
    isFollowed = true;
    DebugTool::Log("[NPetAI.RandParentalAction] RandParentalAction start.");
    const Ref<NNPetAI> partner = PetAICtrl::Stage().PartnerFor(*this);
    if (!partner) return false;

    const int draw = CommonUtils::GetRandomInt(100);
    // The roles are the reverse of RandParentalAction: the partner follows and this pet leads, so
    // this pet is the one that wanders, on draws from 40 to 79. A draw of 50 gives wandering and a
    // bark.
    if (draw >= 40 && draw < 80) Wander(this);
    Follow(partner, this, draw < 80, false);
    return true;
}

void NNPetAI::Wander(Ref<NNPetAI> pet) {
    // The command keeps its fields between uses, so a target left from an earlier move would
    // otherwise still be in it.
    NAICmdMgr::i().GetAICmd(pet, BEHAVIOR_MOVE).target.reset();
    NAIUtils::PlayBehavior(pet, BEHAVIOR_MOVE);
}

bool NNPetAI::Follow(Ref<NNPetAI> follower, Ref<NNPetAI> leader, bool bark, bool takeOver) {
    NAICmdBase& follow = NAICmdMgr::i().GetAICmd(follower, BEHAVIOR_FOLLOW);
    // A leader already set means that a follow is under way: it is kept, the new leader is
    // ignored, and the caller still gets true.
    if (follow.tarPet) return true;
    // Since tarPet doubles as the busy mark, FollowEnd or StopFollowing must clear it before this
    // follower can take a new leader.
    follow.tarPet = leader;
    if (takeOver) NAIUtils::SetState(follower, STATE_HUMER);
    follow.PlayBehvior([follower, bark](NAICallbackDelegateParam&) {
        if (follower) follower->FollowEnd(bark ? ACTION_ZL_BARK : ACTION_HD_XIUXIU);
    });
    return true;
}

void NNPetAI::FollowEnd(std::string_view action) {
    NAICmdMgr::i().GetAICmd(this, BEHAVIOR_FOLLOW).tarPet = nullptr;
    NAIUtils::SetState(this, STATE_AI, BEHAVIOR_SIMPLE_ZL_AI);
    NAIUtils::PlayAction(this, action);
    isFollowed = false;
}

// Breaks off a follow without the closing action that FollowEnd plays. With no leader set it
// changes nothing, so a needless call does not knock the pet out of another state.
void NNPetAI::StopFollowing() {
    NAICmdBase& follow = NAICmdMgr::i().GetAICmd(this, BEHAVIOR_FOLLOW);
    if (!follow.tarPet) return;
    follow.tarPet = nullptr;
    isFollowed = false;
    NAIUtils::SetState(this, STATE_AI, BEHAVIOR_SIMPLE_ZL_AI);
}

bool NNPetAI::RandIAAction() {
    const Ref<PetAICtrl> scene = PetAICtrl::i();
    if (!scene) return false;
    DebugTool::Log("[NPetAI.RandIAAction] RandIAAction start.");
    std::vector<Ref<NNPetAI>> candidates, friends;
    for (const std::string& key : scene->mPetList()) {
        const Ref<NNPetAI> pet = scene->GetBind(key);
        if (!pet || pet == this || IsOnFurniture(*pet)) continue;
        candidates.push_back(pet);
        if (PetAIHooks::AreFriends(*this, *pet)) friends.push_back(pet);
    }
    // One friend is enough to shut out the rest: of four candidates with one friend among them,
    // that friend is drawn.
    const Ref<NNPetAI> partner = GetRandBagItem(friends.empty() ? candidates : friends);
    // There is no second draw: if the chosen partner is busy the attempt ends, even when another
    // candidate is free.
    if (!partner || isDoingInter() || partner->isDoingInter()) return false;

    NAICmdBase& command = NAICmdMgr::i().GetAICmd(this, AnyOf(greetings));
    command.tarPet = partner;
    command.target = true;
    NAIUtils::SetState(this, STATE_INTER);
    // The greeting is played through this pet's command alone, so the partner's state has to be
    // set here as well.
    NAIUtils::SetState(partner, STATE_INTER);
    command.PlayBehvior();
    return true;
}

}  // namespace tamsel
