// Making the pets of a room, a yard or the park, and where they first stand.
#include <algorithm>
#include <functional>

#include "common/CommonUtils.h"
#include "engine/core/Screen.h"
#include "game/GlobalParameters.h"
#include "petai/NAIConst.h"
#include "petai/NAIUtils.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "world/pet/PetConst.h"
#include "world/pet/PetData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using namespace NAIBehaviorConst;
using namespace NAIStateConst;

// Builds pet models from their records, binds them to their keys and picks a first position by
// location. The entry methods set up the AI and the valid rectangle for a place, then put pets
// there and, for most places, call them into view at once or after a short wait. Pets of a room go
// through MakePet, which numbers and binds them, and the caller then sets position and ownership.
// Random points are snapped to the ground by GetNodePos, and those from DrawInRoom are also
// checked against the room.
constexpr float Snapped = 0.2f;               ///< the height of a point before it is snapped to the ground
constexpr int DoorSpread = 40;                ///< new pets come in within this of the living-room door's x
constexpr int YardNear = 100, YardFar = 200;  ///< depth into the yard of the pets already in the scene
constexpr float WallMargin = 30;              ///< how near its walls a point of a room may lie
constexpr int Redraws = 8;

int RandomIn(int from, int to) {
    return CommonUtils::GetRandomInt(from, to);
}

Ref<Node> ActiveCamera() {
    const Ref<GlobalParameters> global = GlobalParameters::Instance();
    return global ? global->ActCamera() : nullptr;
}

// Without an active camera, points are drawn around x 0.
float CameraX() {
    const Ref<Node> camera = ActiveCamera();
    return camera ? camera->Position().x : 0;
}

bool IsLobby(Location location) {
    return location == Location::Lobby || location == Location::Lobby2;
}

/// Where a pet of that record may appear outside the yard: each floor's pets on their own floor.
bool FloorAllows(const PetData& pet, Location location) {
    if (pet.store == PetConst::STORE_FLOOR_1) return location == Location::Lobby;
    if (pet.store == PetConst::STORE_FLOOR_2) return location == Location::Lobby2;
    // A pet stored on neither floor may appear anywhere.
    return true;
}

/// Whether my pet comes along to a visit, by the floor that I left from.
bool ComesAlong(const PetData& pet, Location leftFrom) {
    if (leftFrom == Location::Yard) return true;
    if (pet.store == PetConst::STORE_FLOOR_1)
        return leftFrom == Location::Lobby || leftFrom == Location::BedRoom || leftFrom == Location::BathRoom;
    if (pet.store == PetConst::STORE_FLOOR_2) return leftFrom == Location::Lobby2;
    return true;
}

// A missing record matches nothing, not even another missing one, so an unset last selection never
// lets a pet through.
bool IsSamePet(const Ptr<PetData>& a, const Ptr<PetData>& b) {
    return a && b && a->m_PetId() == b->m_PetId();
}

void TagAll(Node& model, const std::string& tag) {
    model.ForEachNode(Search::All, [&](Node& node) { node.SetTag(tag); });
}

}  // namespace

// Entering a room

void PetAICtrl::InitAtSittingRoom() {
    InitAI(AILocation::SittingRoom, true);
    SetValidRect(X_MIN_SITTING, X_MAX_SITTING, Z_MIN_SITTING, Z_MAX_SITTING);
}

void PetAICtrl::InitAtBedroom() {
    InitAI(AILocation::SittingRoom, false);
    // The bedroom has its own limits in x but shares those in z with the sitting room, as the
    // bathroom does.
    SetValidRect(X_MIN_BED, X_MAX_BED, Z_MIN_SITTING, Z_MAX_SITTING);
    for (const std::string& key : Keys(petList))
        if (const Ref<NNPetAI> pet = GetBind(key)) pet->GetNode().SetLocalPosition(GetRandomPosInCameraView(true));
    AllPetGotoScreen(true);
}

void PetAICtrl::InitAtBathroom() {
    InitAI(AILocation::BathRoom, false);
    SetValidRect(X_MIN_BATH, X_MAX_BATH, Z_MIN_SITTING, Z_MAX_SITTING);
    for (const std::string& key : Keys(petList)) {
        const Ref<NNPetAI> pet = GetBind(key);
        if (!pet) continue;
        pet->GetNode().SetLocalPosition(GetRandomPosInCameraView(true));
        pet->SetAI(NAIConst::KEY_ROOM, true);
        NAIUtils::SetState(pet, STATE_AI, BEHAVIOR_SIMPLE_ZL_AI);
    }
    // The pets start in their plain AI and are called only after a second, where the bedroom calls
    // them at once.
    StartRoutine(WaitFormScreen());
}

void PetAICtrl::InitAtYard() {
    InitAI(AILocation::SittingRoom, false);
    SetValidRect(X_MIN_YARD, X_MAX_YARD, Z_MIN_YARD, Z_MAX_YARD);
    // This precedes the loop so that pets made for the visited user are placed and started along
    // with those already in the scene.
    GenPetYard(UserMgr::i().VisitData());
    for (const std::string& key : Keys(petList)) {
        const Ref<NNPetAI> pet = GetBind(key);
        if (!pet) continue;
        pet->SetIdx(NNPetAI::allPetsId++);
        pet->SetAI(NAIConst::KEY_ROOM, true);
        NAIUtils::SetState(pet, STATE_AI, BEHAVIOR_SIMPLE_ZL_AI);
        const Vec3 view = GetRandomPosInCameraView(true);
        // Only x and y come from the drawn view point; the depth is drawn anew. If Z_MAX_YARD were
        // 50, a draw of 150 would give z = -100.
        pet->GetNode().SetLocalPosition({view.x, view.y, -RandomIn(YardNear, YardFar) + Z_MAX_YARD});
    }
    AllPetGotoScreen(true);
}

void PetAICtrl::InitAtTestAnim() {
    InitAI(AILocation::SittingRoom, true);
    const Ref<Node> model = PetAIHooks::BuildBreed(1, mTfThis());
    if (!model) return;
    model->SetName(std::string(_dftPet1));
    // The test pet has no record, so it is bound under the fixed default key.
    Bind(std::string(_dftPet1), model);
    const Ref<NNPetAI> pet = model->GetComponent<NNPetAI>();
    pet->SetAI(NAIConst::KEY_STREET, true);
    NAIUtils::SetState(pet, STATE_STAND, NAIBehaviorConst::BEHAVIOR_STAND_IDLE);
}

// Making pets

Ref<NNPetAI> PetAICtrl::MakePet(const Ptr<PetData>& pet, Ref<Node> parent) {
    // The record must not be null; callers check it. Without a model or an NNPetAI on it, null is
    // returned and nothing is bound.
    const Ref<Node> model = PetAIHooks::BuildPet(pet, parent);
    const Ref<NNPetAI> ai = model ? model->GetComponent<NNPetAI>() : nullptr;
    if (!ai) return nullptr;
    ai->SetIdx(NNPetAI::allPetsId++);
    ai->SetAI(currAIKey, true);
    // Binding comes last, so a lookup by key finds a pet that already has its number and AI.
    // Position and mIsMyPet are still up to the caller.
    Bind(pet->PetKey(), ai);
    return ai;
}

Ref<NNPetAI> PetAICtrl::GenPet(const Ptr<PetData>& pet) {
    return pet ? MakePet(pet, mTfThis()) : nullptr;
}

void PetAICtrl::GenPetAtMySittingRoom(const Ptr<UserData>& me) {
    if (!me) return;
    // The current pet is cleared before new ones are made, and chosen again below from those that
    // are bound.
    SetCurrPetAI(nullptr);
    for (const Ptr<PetData>& pet : me->GetAllVisablePetDatas(false))
        if (pet->m_PetType() != 0) GenPetAtMySittingRoom(pet);

    const Ptr<PetData> main = me->m_MainPetData();
    // The main pet is preferred, then the last selected one, then the first bound key of my list.
    // If the main pet lives on the other floor and is not bound, the choice falls through to the
    // next. With none bound, the current pet stays cleared.
    Ref<NNPetAI> chosen = main && main->IsMy() ? GetBind(main->PetKey()) : nullptr;
    if (!chosen && myLastSelPetData) chosen = GetBind(myLastSelPetData->PetKey());
    for (auto key = myPetList.begin(); !chosen && key != myPetList.end(); ++key) chosen = GetBind(*key);
    if (chosen) SetCurrPetAI(chosen);
    StartRoutine(WaitFormScreen());
}

void PetAICtrl::GenPetAtMySittingRoom(const Ptr<PetData>& pet) {
    if (!pet || !pet->IsVisible(UserMgr::i().MyUserId(), false)) return;
    const Location location = GlobalParameters::CurLocation();
    // The yard takes the pets of both floors, while other places take only those that FloorAllows
    // lets in.
    if (location != Location::Yard && !FloorAllows(*pet, location)) return;
    GenPetAtSittingRoom(pet);
}

void PetAICtrl::GenPetAtSittingRoom(const Ptr<PetData>& pet) {
    if (!pet) return;
    const Ref<NNPetAI> ai = MakePet(pet, mTfThis());
    if (!ai) return;
    ai->GetNode().SetLocalPosition(GetRandomPosInCameraView(true));
    // Ownership is set without looking at the record, so this is for my own pets only.
    ai->mIsMyPet = true;
}

void PetAICtrl::GenPetAtOtherSittingRoom(const Ptr<UserData>& me, const Ptr<UserData>& visited) {
    if (!me || !visited) return;
    SetCurrPetAI(nullptr);
    const Location location = GlobalParameters::CurLocation();
    const auto place = [this](const Ptr<PetData>& pet, bool isMy) {
        if (const Ref<NNPetAI> ai = MakePet(pet, mTfThis())) {
            ai->GetNode().SetLocalPosition(GetRandomPosInCameraView(isMy));
            ai->mIsMyPet = isMy;
        }
    };

    for (const Ptr<PetData>& pet : me->GetAllVisablePetDatas(false))
        if (IsSamePet(pet, myLastSelPetData) || ComesAlong(*pet, GlobalParameters::fromLoc2Street)) place(pet, true);
    if (myLastSelPetData)
        if (const Ref<NNPetAI> mine = GetBind(myLastSelPetData->PetKey())) SetCurrPetAI(mine);

    // Clearing the old selection lets the loop choose afresh. With pets A, B and C, all belonging
    // to the visited user and B the main one, A is taken as the first, B replaces it, and C
    // changes nothing.
    visited->SetCurSelPetData(nullptr);
    for (const Ptr<PetData>& pet : visited->GetAllVisablePetDatas(false)) {
        // A pet kept on another floor is neither made nor selected.
        if (location != Location::Yard && !FloorAllows(*pet, location)) continue;
        place(pet, false);
        const bool isMain = pet->m_PetId() == visited->m_nMainPetId || !visited->CurSelPetData();
        if (isMain && pet->IsBelong(visited->userId)) visited->SetCurSelPetData(pet);
    }
    // This comes after my own pet was made current, so the visited user's pet is set last.
    if (const Ptr<PetData> selected = visited->CurSelPetData())
        if (const Ref<NNPetAI> theirs = GetBind(selected->PetKey())) SetCurrPetAI(theirs);
    AllPetGotoScreen(true);
}

void PetAICtrl::GenPetYard(const Ptr<UserData>& user) {
    if (!user) return;
    const bool isMe = user->userId == UserMgr::i().MyUserId();
    for (const Ptr<PetData>& pet : user->GetAllVisablePetDatas(false)) {
        const bool onAFloor = pet->store == PetConst::STORE_FLOOR_1 || pet->store == PetConst::STORE_FLOOR_2;
        // Pets already in petList are skipped so that none is made twice; type 0 and pets stored
        // on neither floor are left out as well.
        if (pet->m_PetType() == 0 || !onAFloor || std::ranges::count(petList, pet->PetKey())) continue;
        if (const Ref<NNPetAI> ai = GenPet(pet)) ai->mIsMyPet = pet->IsBelong(UserMgr::i().MyUserId());
        // The selection is not cleared beforehand, unlike on a visit to a room: an earlier one
        // stays unless the main pet comes up.
        if (pet->m_PetId() == user->m_nMainPetId || !user->CurSelPetData()) user->SetCurSelPetData(pet);
    }
    const Ptr<PetData> selected = user->CurSelPetData();
    // A pet is made current only when the side concerned, mine or the other's, has none yet, so an
    // existing choice is not displaced.
    const bool isFree = isMe ? !_myPetAI : !_otherPetAI;
    if (selected && isFree)
        if (const Ref<NNPetAI> pet = GetBind(selected->PetKey())) SetCurrPetAI(pet);
}

Ref<Node> PetAICtrl::GeneratePetAt(const Ptr<PetData>& pet, Ref<Node> parent, Vec3 pos, std::optional<Vec3> local) {
    const Ref<Node> model = PetAIHooks::BuildPet(pet, parent);
    if (!model) return nullptr;
    // A zero pos means that none was given, so the world origin cannot be asked for this way. Then
    // local is used, where zero does count, and failing that a random point. pos is in world
    // space, the other two in the parent's.
    if (pos != Vec3(0)) {
        model->SetPosition(pos);
    } else if (local) {
        model->SetLocalPosition(*local);
    } else {
        model->SetLocalPosition(GetRandomPos());
    }
    TagAll(*model, "dog");
    const Ref<NNPetAI> ai = model->GetComponent<NNPetAI>();
    ai->SetIdx(NNPetAI::allPetsId++);
    ai->SetAI(currAIKey, true);
    Bind(pet->PetKey(), ai);
    return model;
}

// The pet gets its clothes but no number, AI key or binding here, so the caller has to hold on to
// the returned model.
Ref<Node> PetAICtrl::GenerateGiftPet(const Ptr<PetData>& pet, Ref<Node> parent, Vec3 pos) {
    const Ref<Node> model = PetAIHooks::BuildPet(pet, parent);
    if (!model) return nullptr;
    model->SetPosition(pos);
    TagAll(*model, "dog");
    PetAIHooks::DressShownPet(*model, *pet);
    return model;
}

// Coming into the view

void PetAICtrl::EnterMySittingRoomAI() {
    StartRoutine(WaitFormScreen());
}

void PetAICtrl::EnterOtherSittingRoomAI() {
    AllPetGotoScreen(true);
}

Routine PetAICtrl::WaitFormScreen() {
    co_await Seconds(1);
    // The location is read after the wait, so a player who has gone to the yard meanwhile triggers
    // no gathering.
    const Location location = GlobalParameters::CurLocation();
    if (IsLobby(location) || location == Location::BedRoom || location == Location::BathRoom) AllPetGotoScreen(true);
}

// Random places

Vec3 PetAICtrl::GetRandomPos() const {
    return DrawInRoom([this] { return Vec3(RandomIn(_xmin, _xmax), Snapped, RandomIn(_zmin, _zmax)); });
}

Vec3 PetAICtrl::DrawInRoom(const std::function<Vec3()>& draw) const {
    // A wall is thin: the walkable point nearest to a corner may lie in the next room, and the spawn areas reach past
    // the walls. Such a draw is made again.
    Bounds room = Bounds::Around({}, {});
    // Heights run from -1 to 1 and points are tested at height 0, so the ground's level does not
    // affect the test.
    room.min = {_xmin, -1, _zmin};
    room.max = {_xmax, 1, _zmax};
    if (const auto scope = Stage().Rooms().ScopeOf(GlobalParameters::CurLocation())) {
        // The scope holds the x limits first, then the z limits. With walls at -100 and 100 and a
        // valid range of -300 to 300, points from -130 to 130 pass.
        room.min = glm::max(room.min, Vec3((*scope)[0] - WallMargin, -1, (*scope)[2] - WallMargin));
        room.max = glm::min(room.max, Vec3((*scope)[1] + WallMargin, 1, (*scope)[3] + WallMargin));
    }
    const auto inRoom = [&](Vec3 p) { return room.Contains({p.x, 0, p.z}); };
    for (int attempt = 0; attempt < Redraws; ++attempt) {
        const Vec3 wanted = draw();
        // Only x is clamped before snapping: between limits of -130 and 130, a draw at 500 becomes
        // 130. The snapped point is then tested, since snapping may move it out of the room.
        const Vec3 point = GetNodePos({std::clamp(wanted.x, room.min.x, room.max.x), wanted.y, wanted.z});
        if (inRoom(point)) return point;
    }
    // After eight failed draws the middle of the room is snapped and returned without another
    // test, so the search always ends.
    return GetNodePos({(room.min.x + room.max.x) / 2, Snapped, (room.min.z + room.max.z) / 2});
}

Vec3 PetAICtrl::GetRandomPosInCameraView(bool isMy) const {
    const Location location = GlobalParameters::CurLocation();
    if (IsLobby(location)) {
        const Location before = GlobalParameters::preLocation;
        // Coming back from the bedroom or bathroom, pets appear at the camera's place instead of
        // by the door.
        if (before == Location::BedRoom || before == Location::BathRoom) {
            const Ref<Node> camera = ActiveCamera();
            return GetNodePos(camera ? camera->Position() : Vec3(0));
        }
        const Vec3 door = Stage().Rooms().SpotOf(HouseSpot::LivingRoomDoor);
        const float x = door.x + RandomIn(-DoorSpread, DoorSpread);
        // My pets start 40 from the door in depth, those of others at the depth where the pets
        // gather.
        return GetNodePos({x, Snapped, isMy ? door.z + 40 : GetSceenCenterPos().z});
    }
    if (location == Location::BedRoom)
        return GetNodePos({Stage().Rooms().SpotOf(HouseSpot::BedRoomDoor).x - 20, Snapped, -125});
    if (location == Location::BathRoom)
        return GetNodePos({Stage().Rooms().SpotOf(HouseSpot::BathRoomDoor).x + 20, Snapped, -125});
    if (location == Location::Yard)
        return GetNodePos({CameraX() + RandomIn(-100, 100), Snapped, -RandomIn(200, 300) + Z_MAX_YARD});
    return GetRandomPos();
}

Vec3 PetAICtrl::GetRandomPosAroundCameraView(Ref<NNPetAI> pet, bool /*isMy*/) const {
    // The spread grows with the number of pets and the screen's width: two pets on a screen 1024
    // wide give 250 to either side, and 500 at twice that width.
    const int spread = static_cast<int>(Screen::Width() * (100.f * petList.size() + 50) / 1024);
    const Location location = GlobalParameters::CurLocation();
    const bool isPlaying = pet && pet->mIsPlayInYard;
    const bool isIndoors = IsLobby(location) || location == Location::BedRoom || location == Location::BathRoom;
    // A missing pet counts as not playing, so in the yard it also gets a draw around the camera.
    if (isIndoors || (location == Location::Yard && !isPlaying))
        return DrawInRoom([&] { return Vec3(CameraX() + RandomIn(-spread, spread), Snapped, RandomIn(_zmin, _zmax)); });
    if ((Stage().Ground().SendsPetsAbout() || location == Location::Yard) && pet && pet->mMoveTargetTf)
        return pet->mMoveTargetTf->LocalPosition();
    return GetRandomPos();
}

}  // namespace tamsel
