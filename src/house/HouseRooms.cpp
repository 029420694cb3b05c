// The rooms of the house: entering them, the stairs, and where in the house the player is.
#include "client/GameBridge.h"
#include "engine/nav/Navigation.h"
#include "engine/tween/Tweens.h"
#include "game/BaseCam.h"
#include "game/FreeScreen.h"
#include "game/GameHelper.h"
#include "game/GlobalParameters.h"
#include "house/House.h"
#include "house/HouseCamera.h"
#include "house/HouseFacts.h"
#include "house/paint/PaintMgr.h"
#include "items/Items.h"
#include "petai/scene/PetAICtrl.h"
#include "world/Facts.h"
#include "world/items/BagMgr.h"
#include "world/pet/PetCareMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using enum Location;

constexpr Vec3 RoomTilt{4, -180, 0}, YardTilt{5, -180, 0};

// Where things and dogs may stand in each room, and where its camera may go (only the camera's x bounds count).
constexpr Scope floor1LobbyScope{-315, 485, -280, 50}, floor1LobbyCameraScope{-315, 515, -280, 170};
// A scope reads lowest x, highest x, lowest z, highest z: the bedroom runs from x -910 to -370 and
// from z -280 to 50.
constexpr Scope floor1BedRoomScope{-910, -370, -280, 50}, floor1BedRoomCameraScope{-915, -410, -280, 170};
constexpr Scope floor1BathRoomScope{585, 945, -280, 50}, floor1BathRoomCameraScope{635, 885, -280, 170};
constexpr Scope yardScope{-915, 945, -2200, -950}, yardCameraScope{-865, 835, -2200, -950};

// The upper floor's living room lies over the ground floor's and shares its scopes.
const RoomPose LobbyPose{{130, 40, 140}, RoomTilt, floor1LobbyScope, floor1LobbyCameraScope};
// Only the camera's height differs from the ground floor's pose, by the height of the upper floor.
const RoomPose Lobby2Pose{{130, 40 + House::floor2WorldPosY, 140}, RoomTilt, floor1LobbyScope, floor1LobbyCameraScope};
const RoomPose BedRoomPose{{-675, 40, 140}, RoomTilt, floor1BedRoomScope, floor1BedRoomCameraScope};
const RoomPose BathRoomPose{{765, 40, 140}, RoomTilt, floor1BathRoomScope, floor1BathRoomCameraScope};
const RoomPose YardPose{{-100, 50, -800}, YardTilt, yardScope, yardCameraScope};

bool IsEnterGame() {
    return GameBridge::tsClient && GameBridge::tsClient->isEnterGame;
}

void SwitchMusic(Location location) {
    if (!IsEnterGame()) return;
    if (const auto params = GlobalParameters::Instance(); params && params->actBaseCam)
        params->actBaseCam->SwitchMusic(location);
}

}  // namespace

// Every location without a case of its own, None included, gets the lobby's pose, so the reference
// is always valid.
const RoomPose& House::PoseOf(Location location) {
    switch (location) {
        case Lobby2: return Lobby2Pose;
        case BedRoom: return BedRoomPose;
        case BathRoom: return BathRoomPose;
        case Yard: return YardPose;
        default: return LobbyPose;
    }
}

// Entering

void House::EnterFloor1Lobby() {
    // The old location must be read before the new one is stored, since it decides below whether
    // the player came down the stairs.
    const Location before = GlobalParameters::CurLocation();
    GlobalParameters::SetCurLocation(Lobby);
    // ActScope reads the stored location, so it has to follow SetCurLocation.
    ActScope();
    if (before == Lobby2) {
        ChangeStair2To1();
    } else {
        SetActive(transLobby1, true);
        SetActive(transLobby2, false);
    }
    MoveCameraTo(Lobby);
    if (before == Lobby2) {
        Navigation::Rescan();  // the upper floor's furniture has gone
    } else {
        // Coming from anywhere but the upper floor, the lobby and the yard get their placed items;
        // the stairs need only a new navigation scan.
        PlacePaintItemToSpace(Lobby, false);
        PlacePaintItemToSpace(Yard, true);
        SetMaterialsQue();
    }
    SwitchMusic(Lobby);
    GlobalParameters::Instance()->SetActCamera(roomCamera);
    ItemManager::i().CreateALLItemInSence();
    if (const Ref<PetAICtrl> pets = PetAICtrl::i()) pets->InitAtSittingRoom();
    StartRoutine(GenPets());
    // The back node's height goes to zero here and to minus the upper floor's height in
    // EnterFloor2Lobby; x and z stay as they are.
    tfBack->SetLocalPosition({tfBack->LocalPosition().x, 0, tfBack->LocalPosition().z});
}

void House::EnterFloor2Lobby() {
    GlobalParameters::SetCurLocation(Lobby2);
    // Pets, used consumables and room state of the floor being left are cleared before anything of
    // the new floor is placed.
    ClearDataWhenChangeStairs();
    ActScope();
    MoveCameraTo(Lobby2);
    SetActive(transLobby1, false);
    SetActive(transLobby2, true);
    // The scan comes after the two floors are switched, or it would still see the ground floor's
    // pieces and miss this floor's.
    Navigation::Rescan();  // the walls and furniture of this floor are out now
    PlacePaintItemToSpace(Lobby2, false);
    SetMaterialsQue();
    ItemManager::i().CreateALLItemInSence();
    if (const Ref<PetAICtrl> pets = PetAICtrl::i()) pets->InitAtSittingRoom();
    StartRoutine(GenPets());
    tfBack->SetLocalPosition({tfBack->LocalPosition().x, -floor2WorldPosY, tfBack->LocalPosition().z});
}

void House::EnterFloor1BedRoom() {
    // IsSecondFloor reads the stored location, so this check must come before SetCurLocation
    // below; after it, the stairs' clean-up would never run.
    if (IsSecondFloor()) ChangeStair2To1();
    actScope = GetActScope(BedRoom);
    MoveCameraTo(BedRoom);
    GlobalParameters::SetCurLocation(BedRoom);
    PlacePaintItemToSpace(BedRoom, false);
    SetMaterialsQue();
    if (const Ref<PetAICtrl> pets = PetAICtrl::i()) pets->InitAtBedroom();
    ItemManager::i().CreateALLItemInSence();
}

void House::EnterFloor1BathRoom() {
    // The refusal comes before any change, so a player who may not enter stays in the old room
    // with its scope and camera intact.
    if (!Modes::Allows(Act::EnterBathRoom)) return;
    if (IsSecondFloor()) ChangeStair2To1();
    actScope = GetActScope(BathRoom);
    MoveCameraTo(BathRoom);
    GlobalParameters::SetCurLocation(BathRoom);
    PlacePaintItemToSpace(BathRoom, false);
    if (const auto pets = PetAICtrl::i()) pets->InitAtBathroom();
    Facts::Tell(BathRoomEntered{});
    SetMaterialsQue();
    ItemManager::i().CreateALLItemInSence();
}

void House::EnterYard() {
    // As in the bedroom, the stairs are cleared up while the stored location is still the upper
    // floor.
    if (IsSecondFloor()) ChangeStair2To1();
    actScope = GetActScope(Yard);
    MoveCameraTo(Yard);
    GlobalParameters::SetCurLocation(Yard);
    SwitchMusic(Yard);
    PlacePaintItemToSpace(Yard, false);
    if (const auto pets = PetAICtrl::i()) pets->InitAtYard();
}

void House::EnterHouseLoc(Location location) {
    // With no house, or with the player elsewhere, the cases below open the scene instead of
    // entering a room directly.
    const bool here = instance && IsInHouse();
    switch (location) {
        case Lobby:
            // Going to the lobby means going home: the visited user becomes the player before the
            // room is entered, so that GenPets, which asks IsMyRoom, brings out the player's own
            // dogs.
            UserMgr::i().SetCurVisitUserId(UserMgr::i().MyUserId());
            if (here)
                EnterFloor1Lobby();
            else
                OpenScene();
            break;
        case BedRoom:
        case BathRoom:
            if (!here)
                OpenScene();
            else if (location == BedRoom)
                EnterFloor1BedRoom();
            else
                EnterFloor1BathRoom();
            break;
        case Lobby2: EnterFloor2Lobby(); break;
        default: break;
    }
    bIsNeedCloseBag = true;
}

void House::MoveCameraTo(Location location) {
    const RoomPose& pose = PoseOf(location);
    // A glide that began in the room left behind would pull the camera back there.
    if (const Ref<TweenPosition> glide = roomCamera->GetComponent<TweenPosition>()) glide->Stop();
    // The camera is off while it takes its new pose and comes back on already in place.
    roomCamera->SetActive(false);
    roomCamera->SetLocalPosition(pose.cameraPosition);
    roomCamera->SetLocalEuler(pose.cameraRotation);
    roomCamera->SetActive(true);
}

// Callers use this only when the player leaves the upper floor; it clears that floor's state, then
// shows the ground floor. The new location is left to the caller.
void House::ChangeStair2To1() {
    ClearDataWhenChangeStairs();
    SetActive(transLobby1, true);
    SetActive(transLobby2, false);
}

// Drops what belongs to the floor being left: the chosen pets, the room's state, the pets' emotion
// flags and the mark that walls and floor are set up. Consumables in use are then recovered.
void House::ClearDataWhenChangeStairs() {
    if (const auto pets = PetAICtrl::i()) {
        pets->SetCurrPetAI(nullptr);
        pets->SetMyPetAI(nullptr);
        pets->SetOtherPetAI(nullptr);
    }
    RoomLeft();
    GlobalParameters::RsetStateWhenLeaveRoom();
    PetCareMgr::i().petEmotionFlag.clear();
    if (PaintMgr::Exists()) PaintMgr::i().IsWallFloorInited = false;
    for (const Ptr<BagItem>& item : BagMgr::i().GetItemsByType(UserMgr::i().strMyUserId(), ItemTypes::Consumables))
        if (item->IsUsed()) ItemManager::i().RecoverItem(item, false);
}

Routine House::GenPets() {
    co_await EndOfFrame();
    // The controller is looked up after the wait, since it may have gone by the end of the frame.
    const auto pets = PetAICtrl::i();
    if (!pets) co_return;
    UserMgr& users = UserMgr::i();
    if (IsMyRoom()) {
        pets->GenPetAtMySittingRoom(users.MyUserData());
        co_return;
    }
    // In another player's house the door gift is hidden before both players' dogs are brought in.
    ShowDoorGift(false);
    pets->GenPetAtOtherSittingRoom(users.MyUserData(), users.VisitData());
    GreetHostsDog();
}

// Where the player is

bool House::IsInRoom() {
    const Location at = GlobalParameters::CurLocation();
    return at == Lobby || at == Lobby2 || at == BedRoom || at == BathRoom;
}

bool House::IsInHouse() {
    return IsInRoom() || IsInYard();
}

bool House::IsInTrainingRoom() {
    const Location at = GlobalParameters::CurLocation();
    return instance && (at == Lobby || at == Lobby2 || at == Yard);
}

// Halfway between the near and far z bounds of the current scope: in the lobby (-280 + 50) / 2 =
// -115, in the yard (-2200 - 950) / 2 = -1575. Empty when there is no house.
std::optional<float> House::RoomMidDepth() {
    if (!instance) return {};
    return (instance->actScope[2] + instance->actScope[3]) / 2.0f;
}

Vec3 House::SpotOf(HouseSpot spot) {
    switch (spot) {
        case HouseSpot::LivingRoomDoor: return livingRoomDoorPos;
        case HouseSpot::BedRoomDoor: return bedRoomDoorPos;
        case HouseSpot::BathRoomDoor: return bathRoomDoorPos;
        case HouseSpot::LivingRoomWindow: return livingRoomWindowPos;
        case HouseSpot::BedRoomWindow: return bedRoomWindowPos;
        case HouseSpot::BathRoomWindow: return bathRoomWindowPos;
    }
    return Vec3(0);
}

bool House::IsFirstFloor() {
    const Location at = GlobalParameters::CurLocation();
    return at == Lobby || at == BedRoom;
}

bool House::IsSecondFloor() {
    return GlobalParameters::CurLocation() == Lobby2;
}

bool House::IsInYard() {
    return GlobalParameters::CurLocation() == Yard;
}

bool House::IsMyRoom() {
    return UserMgr::i().IsMyRoom();
}

// The yard has no floor node and gives null, so callers must check; a location not yet set counts
// as the lobby.
Ref<Node> House::CurrentFloor() const {
    const Location at = GlobalParameters::CurLocation();
    return at == Yard ? nullptr : GetFloorTfByLocation(at == None ? Lobby : at);
}

// Unlike CurrentFloor, this has a node for the yard too, and falls back to the lobby's.
Ref<Node> House::CurrentTempFloor() const {
    switch (GlobalParameters::CurLocation()) {
        case Lobby2: return Lobby2TempFloor;
        case BedRoom: return BedRoomTempFloor;
        case BathRoom: return bathRoomTempFloor;
        case Yard: return yardTempGround;
        default: return LobbyTempFloor;
    }
}

Ref<Node> House::GetFloorTfByLocation(Location location) const {
    switch (location) {
        case Lobby: return lobbyFloor;
        case Lobby2: return lobby2Floor;
        case BedRoom: return bedRoomFloor;
        case BathRoom: return bathRoomFloor;
        default: return nullptr;
    }
}

// The bedroom and bathroom share the lobby's tier; only the upper floor and the yard have their
// own.
Ref<Node> House::paintTier() const {
    switch (GlobalParameters::CurLocation()) {
        case Lobby2: return lobby2PaintTier;
        case Yard: return yardPaintTier;
        default: return lobbyPaintTier;
    }
}

// Refreshes the stored scope that GetValidPos and RoomMidDepth work from, so call it after the
// location changes. The camera's scope isn't stored but looked up on each call.
const Scope& House::ActScope() {
    actScope = GetActScope(GlobalParameters::CurLocation());
    return actScope;
}

const Scope& House::GetActScope(Location location) {
    return PoseOf(location).actScope;
}

const Scope& House::cameraMoveScope() {
    return PoseOf(GlobalParameters::CurLocation()).cameraScope;
}

float House::GetPosY() {
    return IsSecondFloor() ? floor2WorldPosY : 0;
}

Vec3 House::GetValidPos(float x, float y, float z, float addVal) {
    const Scope& scope = actScope;
    if (x < scope[0])
        x = scope[0] + addVal;
    else if (x > scope[1])
        x = scope[1] - addVal;
    else if (z < scope[2])
        z = scope[2] + addVal;
    else if (z > scope[3])
        z = scope[3] - addVal;
    return {x, y, z};
}

Vec3 House::RdmPosiNearCamera() const {
    // Only the x of this point is kept; the height comes from the floor and the depth is random
    // around zero.
    const Vec3 middle = GameUtils::GetWorldPosition({512, 512, 100});
    return {middle.x, GetPosY(), static_cast<float>(Random::Range(-10, 10))};
}

// The camera

float House::ValidScopeX(float tar, float delta) {
    const float offset = GameHelper::GetDeviceReletiveOffset();
    const Scope& scope = cameraMoveScope();
    const float low = scope[0] - delta + offset, high = scope[1] + delta - offset;
    if (tar < low) return low;
    return tar > high ? high : tar;
}

Ref<HouseCamera> House::GetHouseCamera() const {
    return roomCamera ? roomCamera->GetComponent<HouseCamera>() : nullptr;
}

void House::ResetCamera() {
    const Location at = GlobalParameters::CurLocation();
    // In the yard, or with no location set, the camera keeps its pose.
    if (at != BathRoom && at != Lobby && at != BedRoom && at != Lobby2) return;
    const RoomPose& pose = PoseOf(at);
    roomCamera->SetLocalPosition(pose.cameraPosition);
    roomCamera->SetLocalEuler(pose.cameraRotation);
    if (at == Lobby || at == Lobby2)
        if (const auto camera = GetHouseCamera()) camera->InitPosi();
}

// Starts from the room's own pose so that earlier drags don't count, then shifts only x. The given
// x is used as it is unless there are both bounds and a camera to work out a clear one. Dragging
// stays off until CamExitBathMode.
void House::CamEnterBathMode(float x, float, float, std::optional<Bounds> body) {
    ResetCamera();
    const Ref<HouseCamera> camera = GetHouseCamera();
    if (body && camera) x = camera->ClearX(*body, FreeScreen::Covered({FreeScreen::OpenBag()}), x);
    const Vec3 at = roomCamera->LocalPosition();
    roomCamera->SetLocalPosition({x, at.y, at.z});
    mAbleDragCamera = false;
}

void House::CamExitBathMode() {
    const Location at = GlobalParameters::CurLocation();
    if (IsInRoom()) roomCamera->SetLocalEuler(PoseOf(at).cameraRotation);
    // The camera isn't moved back to the room's pose; its stored x is matched to where it now
    // stands, so the next drag goes on from there without a jump.
    if (const auto camera = GetHouseCamera()) camera->moveX = roomCamera->LocalPosition().x;
    mAbleDragCamera = true;
}

}  // namespace tamsel
