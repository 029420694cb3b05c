/*
 * Turns the facility table into playable things in the scene and takes each use of one from start
 * to end. ParkFacilityMgr gives its children their rows when it awakes, so the table has to be
 * filled by then. A tap and another player's use pass different checks but both reach Play, which
 * books the ride in ParkRoom, ties dog and controller to each other and starts a new behaviour.
 * Its call-back leads through CallBackEndAI to EndUse, which undoes all three; CallOff gets there
 * early. ParkRoom's rider, not curPetAI, decides whether a facility is taken.
 */
#include "park/facility/ParkFacility.h"

#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/Xml.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tweens.h"
#include "items/Items.h"
#include "park/ParkMgr.h"
#include "park/ParkRoom.h"
#include "park/facility/ParkFacilityAI.h"
#include "park/scene/ParkScene.h"
#include "petai/NNPetAI.h"
#include "world/pet/PetCareMgr.h"
#include "world/pet/PetData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// The dogs' parent is the third ancestor's child of this name.
constexpr char PetsRootName[] = "PetsTranformRoot";
constexpr int ExpBubbles = 2;
// Degrees about x: the seat rests at -90, midway between the two ends of the swing.
constexpr Vec3 SeatRest{-90, 0, 0}, SwingFrom{-120, 0, 0}, SwingTo{-60, 0, 0};
constexpr float HalfSwingTime = 0.5f;

// Zero stands for a dog without data; EndUse reads a rider of zero as nobody.
int OwnerOf(const NNPetAI& pet) {
    const Ptr<PetData> data = pet.mPetData();
    return data ? CommonUtils::ParseInt(data->m_UserId()) : 0;
}

/// What the player's own dog gains from a use.
void Reward(const ParkFacilityData& facility, NNPetAI& dog) {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    const Ptr<PetData> pet = me ? me->CurSelPetData() : nullptr;
    if (!pet) return;
    // A mood exactly at its maximum still passes: the bubbles appear and the message goes out,
    // though the value stays.
    if (pet->m_emotion.mValue() <= pet->m_emotion.mMax()) {
        if (const Ref<PropManager> props = PropManager::i())
            props->CreatPickedExp(0, 0, ExpBubbles, &dog.GetNode(), pet->m_nPetId);
        // The gain is cut at the maximum: a mood of 95 out of 100 with a facility worth 10 ends at
        // 100, not 105.
        pet->m_emotion.SetValue(std::min(pet->m_emotion.mValue() + facility.emotion, pet->m_emotion.mMax()));
        PetCareMgr::i().SendPetTouchMsg(*pet);
    }
}

}  // namespace

// The table

ParkFacilityCfg::ParkFacilityCfg() {
    type2FacilityAi = {{"ParkFacilityMoveAI", ParkFacilityAIKind::Move},
                       {"ParkFacilityPaAI", ParkFacilityAIKind::Pa},
                       {"ParkFacilityYouyouAI", ParkFacilityAIKind::Youyou},
                       {"ParkFacilityJumpAI", ParkFacilityAIKind::Jump},
                       {"ParkFacilityJumpQuanquanAI", ParkFacilityAIKind::JumpQuanquan}};
}

void ParkFacilityCfg::SetXml(std::string_view xml) {
    for (const XmlRow& row : XMLFactory::ParseXML(xml).Children()) {
        auto data = New<ParkFacilityData>();
        data->id = row.Int("id");
        data->name = row.Text("name");
        data->des = row.Text("des");
        data->emotion = row.Int("emotion");
        data->exp = row.Int("exp");
        data->facilityAI = row.Text("facilityAI");
        // Both tables hold the same row object, so a change made through one lookup shows in the
        // other.
        table[data->id] = data;
        nameTable[data->name] = data;
    }
}

Ptr<ParkFacilityData> ParkFacilityCfg::GetFacilityDataByKeyword(const std::string& key) const {
    if (nameTable.contains(key)) return nullptr;
    for (const auto& [name, data] : nameTable)
        if (name.find(key) != std::string::npos) return data;
    return nullptr;
}

// A behaviour name that is not in the map gives None, which CanPlay refuses, so such a row leaves
// its facility standing but unusable.
ParkFacilityAIKind ParkFacilityCfg::GetType(const ParkFacilityData& data) const {
    return type2FacilityAi.Get(data.facilityAI, ParkFacilityAIKind::None);
}

// A facility

REGISTER_COMPONENT(ParkFacilityController);

void ParkFacilityController::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, vec3Start, vec3End, vec3StartRorate, vec3EndRorate, points, rotateVec);
    BIND_MESSAGES(bind, OnClick);
}

// The parent counts as the first ancestor. With fewer than three the climb ends on null and
// petsTranformRoot stays unset.
void ParkFacilityController::Awake() {
    Ref<Node> ancestor = &GetNode();
    for (int up = 0; up < 3 && ancestor; ++up) ancestor = ancestor->Parent();
    if (ancestor) petsTranformRoot = ancestor->Find(PetsRootName);
}

void ParkFacilityController::SetFacilityData(Ptr<ParkFacilityData> data) {
    facilityData = std::move(data);
    facilityType = facilityData ? ParkFacilityCfg::i().GetType(*facilityData) : ParkFacilityAIKind::None;
}

// Guards the indexing in the behaviours: the swing reads points 0 to 2, the hoops 0 and 1, the
// climb none, and a walk needs one point to reach its end. A swing with three points also needs
// four facings; with three it cannot be played.
bool ParkFacilityController::CanPlay() const {
    const std::size_t least = facilityType == ParkFacilityAIKind::Youyou         ? 3
                              : facilityType == ParkFacilityAIKind::JumpQuanquan ? 2
                              : facilityType == ParkFacilityAIKind::Pa           ? 0
                                                                                 : 1;
    return facilityType != ParkFacilityAIKind::None && points.size() >= least && rotateVec.size() >= points.size() + 1;
}

// The checks come before any booking, so a refused tap takes no ride and starts no behaviour.
void ParkFacilityController::OnClick() {
    if (InUse()) return;
    const int me = UserMgr::i().MyUserId();
    if (ParkMgr::i().CheckBusyAndHint(me)) return;
    if (ParkMgr::RoomLost()) return;
    const Ref<Park> park = Park::i();
    const Ref<NNPetAI> dog = park ? park->GetUserDogAi(std::to_string(me)) : nullptr;
    // A facility that cannot take a dog through, or no dog of the player's, starts nothing.
    if (!dog || !CanPlay() || !facilityData) return;
    park->EndMove();
    ParkMgr::i().SetParkState(me, ParkState::FACILITY);
    Play(dog);
    ParkMgr::i().UseFacilities(me, facilityData->id);
}

std::unique_ptr<ParkFacilityBaseAI> ParkFacilityController::CreateParkFacilityAI() const {
    switch (facilityType) {
        case ParkFacilityAIKind::Move: return std::make_unique<ParkFacilityMoveAI>();
        case ParkFacilityAIKind::Pa: return std::make_unique<ParkFacilityPaAI>();
        case ParkFacilityAIKind::Youyou: return std::make_unique<ParkFacilityYouyouAI>();
        case ParkFacilityAIKind::Jump: return std::make_unique<ParkFacilityJumpAI>();
        case ParkFacilityAIKind::JumpQuanquan: return std::make_unique<ParkFacilityJumpQuanquanAI>();
        case ParkFacilityAIKind::None: return nullptr;
    }
    return nullptr;
}

// A facility without a row counts as free here; the callers turn it down by their other checks.
bool ParkFacilityController::InUse() const {
    return facilityData && ParkRoom::i().IsRideTaken(facilityData->id);
}

void ParkFacilityController::Play(Ref<NNPetAI> petAI) {
    if (!petAI) return;
    // Booked before the behaviour starts, so a second tap while the dog is still running up finds
    // the facility in use.
    if (facilityData) ParkRoom::i().TakeRide(facilityData->id, OwnerOf(*petAI));
    curPetAI = petAI;
    petAI->parkFacilityController = this;
    running = CreateParkFacilityAI();
    if (!running) return;
    // The id is copied into the call-back, so the end can be reported without reading the dog's
    // data again.
    const int owner = OwnerOf(*petAI);
    running->StartPlay(petAI, Callback([this, owner] { CallBackEndAI(owner); }), *this);
}

// The owner comes from the dog's data in Play, not from the ids passed in. On false nothing has
// been booked or started.
bool ParkFacilityController::ForceUseFacility(int /*userId*/, int /*tUserId*/, const Ref<Node>& userDog) {
    const Ref<NNPetAI> dog = userDog ? userDog->GetComponent<NNPetAI>() : nullptr;
    if (!dog) return false;
    if (InUse() || !CanPlay()) {
        DebugTool::Log("[ParkFacilityController.ForceUseFacility] {} is taken", GetNode().Name());
        return false;
    }
    Play(dog);
    return true;
}

void ParkFacilityController::CallBackEndAI(int ownerId) {
    // Comes before EndUse, which clears curPetAI. Other players' dogs that finish here bring this
    // player nothing.
    if (ownerId == UserMgr::i().MyUserId() && facilityData && curPetAI) Reward(*facilityData, *curPetAI);
    ParkMgr::i().SetParkState(ownerId, ParkState::NONE);
    EndUse(ownerId);
}

void ParkFacilityController::EndUse(int userId) {
    if (facilityData) {
        const int rider = ParkRoom::i().Rider(facilityData->id);
        // A late call for one player must not end another's ride: with rider 7, EndUse(5) stops
        // here, while EndUse(7), or any call when the rider is 0, goes on to clean up.
        if (rider != 0 && rider != userId) return;
        ParkRoom::i().FreeRide(facilityData->id, userId);
    }
    Reset();
    // While this link is set, ParkStage's PartnerFor passes the dog over.
    if (curPetAI) curPetAI->parkFacilityController = nullptr;
    curPetAI = nullptr;
    // The behaviour may be the caller: it is let go after this frame.
    if (running) Invoke(0, [done = std::shared_ptr<ParkFacilityBaseAI>(std::move(running))] {});
}

void ParkFacilityController::EndUse(const Ref<NNPetAI>& petAI) {
    if (!petAI || !petAI->mPetData()) return;
    EndUse(OwnerOf(*petAI));
}

void ParkFacilityController::CallOff(const Ref<NNPetAI>& petAI) {
    if (!petAI || petAI != curPetAI) return;
    // Stop drops the behaviour's call-back, so CallBackEndAI does not run and a use that is called
    // off earns no reward.
    if (running) running->Stop();
    ParkMgr::i().SetParkState(OwnerOf(*petAI), ParkState::NONE);
    EndUse(petAI);
}

// The swing

REGISTER_COMPONENT(ParkFacilityControllerYouyou);

void ParkFacilityControllerYouyou::Bind(Binder& bind) {
    ParkFacilityController::Bind(bind);
    BIND_FIELDS(bind, tr, tsSwing);
}

void ParkFacilityControllerYouyou::Awake() {
    ParkFacilityController::Awake();
    Reset();
}

// The swing's behaviour changes the tween's start and duration for its last movement, so both are
// put back here after each use, and once on waking for the first.
void ParkFacilityControllerYouyou::Reset() {
    if (tr) {
        tr->SetEnabled(false);
        tr->from = SwingFrom;
        tr->to = SwingTo;
        tr->duration = HalfSwingTime;
        tr->ResetToBeginning();
        tr->SetEnabled(false);
    }
    if (tsSwing) tsSwing->SetLocalEuler(SeatRest);
}

// The facilities of the scene

REGISTER_COMPONENT(ParkFacilityMgr);

void ParkFacilityMgr::Awake() {
    facilityDic.clear();
    for (const Ref<Node>& child : GetNode().Children()) {
        // A child takes part only if its name is a row's and it carries a controller. Of two
        // children with the same name, the later one holds the place in facilityDic.
        const Ptr<ParkFacilityData> data = ParkFacilityCfg::i().GetFacilityData(child->Name());
        const Ref<ParkFacilityController> controller = data ? child->GetComponent<ParkFacilityController>() : nullptr;
        if (!controller) continue;
        facilityDic[data->id] = controller;
        controller->SetFacilityData(data);
    }
}

void ParkFacilityMgr::UserFacility(int userId, int /*tUserId*/, const Ref<Node>& userDog, int facilityId) {
    if (!userDog) return;
    const Ref<ParkFacilityController> facility = facilityDic.Get(facilityId);
    if (!facility) return DebugTool::Log("[ParkFacilityMgr.UserFacility] invalid facility id {}", facilityId);
    // The player on it here is busy until the dog is through.
    if (facility->ForceUseFacility(userId, 0, userDog)) ParkMgr::i().SetParkState(userId, ParkState::FACILITY);
}

// Frees nothing: the ride is freed when the dog's own behaviour here comes to its end, through
// CallBackEndAI.
void ParkFacilityMgr::EndUserFacility(int /*userId*/, int /*tUserId*/, const Ref<Node>& /*userDog*/, int facilityId) {
    if (!facilityDic.contains(facilityId))
        DebugTool::Log("[ParkFacilityMgr.EndUserFacility] invalid facility id {}", facilityId);
}

}  // namespace tamsel
