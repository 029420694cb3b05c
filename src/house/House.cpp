/*
 * Runs a house from opening to leaving: it wakes and lays out the scene, changes to another
 * player's house, and goes out to the street. Awake publishes the one current house in the static
 * instance, Start lays it out, and Leave clears instance and destroys the node. A fostered dog is
 * carried from the own house to the visited one in the static myAdoptedPet. Replies and dialogs
 * can come after a house has gone, so static functions look instance up again.
 */
#include "house/House.h"

#include "client/GameBridge.h"
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "engine/render/Texture.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Binder.h"
#include "game/GlobalParameters.h"
#include "game/Hud.h"
#include "game/Root.h"
#include "game/StateManager.h"
#include "house/HouseCamera.h"
#include "house/HouseFacts.h"
#include "house/RoomDoors.h"
#include "house/RoomFG.h"
#include "house/paint/PaintMgr.h"
#include "items/Items.h"
#include "lang/LocalLang.h"
#include "pet/Pet.h"
#include "petai/scene/PetAICtrl.h"
#include "ui/TipMgr.h"
#include "ui/UIParent.h"
#include "ui/WaitUI.h"
#include "world/Facts.h"
#include "world/items/BagMgr.h"
#include "world/pet/PetData.h"
#include "world/tasks/AchievementMgr.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"
#include "world/user/UserProtocol.h"

namespace tamsel {
namespace {

/// The visit that is reported as a visit to the general.
constexpr int GeneralUserId = 10000;
// Seconds from laying out the own house to the question about a fostered dog.
constexpr float AdoptedPetCheckDelay = 2;

void SetWaiting(bool on) {
    if (const auto wait = WaitUI::i()) wait->SetShow(on);
}

}  // namespace

House::House() = default;

House::~House() = default;

void House::Bind(Binder& bind) {
    TsBaseUI::Bind(bind);
    BIND_FIELDS(bind, roomCamera, roomFg, transLobby1, transLobby2, tfBack, shitTier, doorGift);
    BIND_FIELDS(bind, lobbyFloor, lobby2Floor, bedRoomFloor, bathRoomFloor, yardFloor1, yardFloor2);
    BIND_FIELDS(bind, LobbyTempFloor, Lobby2TempFloor, BedRoomTempFloor, bathRoomTempFloor, yardTempGround);
    BIND_FIELDS(bind, lobbyWallpaper, lobby2Wallpaper, bedRoomWallpaper, bathRoomWallpaper);
    BIND_FIELDS(bind, lobbyWindow, lobby2Window, bedRoomWindow, bathRoomWindow);
    BIND_FIELDS(bind, lobbyPaintTier, lobby2PaintTier, yardPaintTier);
    BIND_OPTIONAL_FIELDS(bind, lobbyCurtain, lobby2Curtain, bedRoomCurtain, bathRoomCurtain);
    BIND_OPTIONAL_FIELDS(bind, lobbyWallLamp, bedRoomWallLamp, bathRoomWallLamp, bedRoomWallPot);
    BIND_OPTIONAL_FIELDS(bind, lobbyWallPieces, lobby2WallPieces, bedRoomWallPieces, bathRoomWallPieces);
    BIND_OPTIONAL_FIELDS(bind, lobbyDoor, BathDoor, BedDoor, newLobbyDoor, newBathDoor, newBedDoor);
    BIND_OPTIONAL_FIELDS(bind, lobby2Door, floor2StaircaseWallpaper, floor2Balcony);
    BIND_OPTIONAL_FIELDS(bind, msgBoard, yardFenceTf, bedRoomLampGlow, bedRoomLampLit);
    BIND_OPTIONAL_FIELDS(bind, onlyReplaceTextureTrans, renderQueue, chkAllSceneObjects);
    BIND_OPTIONAL_FIELDS(bind, goBG01, goBG02, sun, weatherEffectParent);
    BIND_OPTIONAL_FIELDS(bind, windmills, clouds, moveClouds, rainbow, meteors);
    BIND_PROPERTIES(bind, yardFenceDefaultTexture, dayBG01, dayBG02, nightBG01, nightBG02, sunDay, sunNight);
    BIND_PROPERTIES(bind, sunNight2);
    BIND_MESSAGES(bind, OpenMsgBoard);
}

// Opening and leaving

void House::OpenScene() {
    if (instance) return;
    // This only asks for the scene; instance stays null until the new house's Awake.
    if (const auto states = StateManager::GetInstance()) states->SetState(StateManager::SceneState::Lobby);
}

void House::VisitUser(BaseDto&) {
    DebugTool::Log("[House.VisitUser] visit start {}", UserMgr::i().curVisitUserId());
    if (const auto house = instance) {
        // Leave clears instance, without which OpenScene would return at once. The routine is
        // static and runs on Root, so it does not depend on the house that has just been torn
        // down.
        house->Leave();
        Root::Run(OpenSceneAtFrameEnd());
        return;
    }
    // Cleared so that InitAwake hands the new scene's wall and floor objects to PaintMgr.
    if (PaintMgr::Exists()) PaintMgr::i().IsWallFloorInited = false;
    OpenScene();
    if (UserMgr::i().VisitId() == GeneralUserId) Facts::Tell(GeneralVisited{});
}

Routine House::OpenSceneAtFrameEnd() {
    co_await EndOfFrame();
    OpenScene();
}

void House::EnterMyHouse(BaseDto&) {
    // A house that is already open goes through InitAwake a second time, so whatever is added
    // there must bear repeating. Without a house nothing is lost, as Awake makes the same call
    // later.
    if (const auto house = instance) return house->InitAwake();
    DebugTool::Log("House.i == null waitFor RoomScene Loaded!");
}

void House::FreshVisitUI(BaseDto& dto) {
    if (dto.cmd == UserConst::CMD_VISIT && dto.IsSuccess())
        DebugTool::Log("FreshUI userId:{}", UserMgr::i().curVisitUserId());
}

void House::Awake() {
    // Set before InitAwake, so that listeners to Waking already get this house from House::i().
    instance = this;
    InitAwake();
}

void House::InitAwake() {
    // InitAwake can run more than once for a house; the flag keeps the location handler from being
    // added twice.
    if (!subscribed) {
        GlobalParameters::ChangeLocationEvent.Add(this, &House::CallBackChangeLocation);
        subscribed = true;
    }
    SetActive(doorGift, false);
    // The gift on the doorstep opens the door that it stands at.
    if (const auto gift = doorGift ? doorGift->GetComponent<DoorGift>() : nullptr; gift && !gift->doorSrc)
        gift->doorSrc = doorGift->GetComponentInParent<YardDoorSrc>();
    if (!PaintMgr::i().IsWallFloorInited) PaintMgr::i().SetWallFloorTFTextures(onlyReplaceTextureTrans);
    Waking();
    Hud::OpenMenu();
    // Takes down the waiting sign that FetchAdoptedPet put up before the visit.
    SetWaiting(false);
    // Opened on its own, as a developer does, the house brings the head-up display itself.
    if (!Root::Exists()) Hud::OpenBars();
    SetMaterialsQue();
    SetActive(msgBoard, false);
}

void House::Start() {
    Starting();
    // Must come before the first room is entered, as it groups the furniture records by the
    // location they stand in.
    InitHouse();
    EnterFloor1Lobby();
    chkBG(true);
    if (!PracticeUI::i()) PracticeUI::OpenUI();
    PlaceWallPaperAndFloor(Location::BedRoom);
}

void House::InitHouse() {
    SetActive(GetCurtain(GlobalParameters::CurLocation()), false);
    UserMgr& users = UserMgr::i();
    // The owner's id as text, which both the droppings and the furniture are asked for by: the
    // player's own at home, the visited user's otherwise.
    const std::string ownerId = IsMyRoom() ? users.strMyUserId() : std::to_string(users.curVisitUserId());
    GetLogic<ShitLogic>().GetShit(CommonUtils::ParseInt(ownerId), &House::FreshShit);
    paintItemList = BagMgr::i().GetItemsByType(ownerId, ItemTypes::Paint);
    // At home the visited id becomes the player's own, replacing that of the last house visited.
    // After a visit to user 57, readers of curVisitUserId would otherwise still get 57 here.
    if (IsMyRoom()) users.SetCurVisitUserId(users.MyUserId());
    SelectPaintItemToDic(paintItemList, paintItemsSpaceDic);
    if (!Hud::ShowUser(IsMyRoom() ? users.MyUserData() : users.VisitData())) Hud::OpenBars();
    if (IsMyRoom()) Invoke(AdoptedPetCheckDelay, &House::CheckAdoptedPet);
}

void House::Leave() {
    if (IsMyRoom()) {
        const auto pets = PetAICtrl::i();
        // The dogs must be looked up before DestoryAll below removes them. If the player's dogs
        // are in the current scene, the street remembers this location, and if not, the yard.
        // Leaving a visited house keeps the value as it was.
        const bool petsHere = pets && !pets->PetListInCurScene(UserMgr::i().strMyUserId()).empty();
        GlobalParameters::fromLoc2Street = petsHere ? GlobalParameters::CurLocation() : Location::Yard;
    }
    UIParent::RemoveLayer(UILayerDef::MiddleLayer);
    if (const Ref<PetAICtrl> pets = PetAICtrl::i()) pets->DestoryAll();
    if (PaintMgr::Exists()) PaintMgr::i().OnLeaveHouse();
    AchievementMgr::i().OnLeaveHouse();
    // Cleared here without waiting for OnDestroy, so that OpenScene can ask for the next house.
    instance = nullptr;
    GetNode().Destroy();
    ItemManager::i().DestoryALLItem();
}

void House::OnDestroy() {
    ClearDataWhenChangeStairs();
    if (const auto pets = PetAICtrl::i()) pets->myLastSelPetData = GlobalParameters::CurSelectedMyPetData();
    GlobalParameters::ChangeLocationEvent.Remove(this);
    // The next house may have woken before this one is destroyed. Then instance already points to
    // the new house and must be left alone.
    if (instance.Get() == this) instance = nullptr;
}

void House::EnterStreet() {
    // The question comes up only in a visited house with a dog to fetch. Declining forgets the dog
    // before leaving; accepting goes through TakeAdoptedPetHome, which leaves for the street after
    // the reply.
    if (IsMyRoom() || !myAdoptedPet) return DoGotoStreet();
    const std::string& name = myAdoptedPet->m_NickName;
    TipMgr::i().Confirm(LocalLang::GAME_TIPS, LocalLang::ADOPT_YOUR_PET(name), LocalLang::CONFIRM,
                        Callback(&House::TakeAdoptedPetHome), LocalLang::CANCEL, Callback([this] {
                            myAdoptedPet = nullptr;
                            DoGotoStreet();
                        }));
}

void House::TakeAdoptedPetHome() {
    // A pointer of its own, which the reply's call-back keeps, so the dog's name is still at hand
    // if myAdoptedPet is cleared meanwhile.
    const Ptr<PetData> pet = myAdoptedPet;
    if (!pet) return DoGotoStreet();
    const auto dto = GetDto<PetDto>();
    dto->userId = UserMgr::i().MyUserId();
    // The user the dog is staying with, not its owner, who is in userId.
    dto->tUserId = pet->m_AdoptUserId;
    dto->tPetId = pet->m_nPetId;
    dto->uiCallback = [pet](BaseDto& reply) {
        const std::string& name = pet->m_NickName;
        const std::string text = reply.IsSuccess() ? LocalLang::GET_TO_HOME_SUCC() : LocalLang::GET_TO_HOME_FAIL(name);
        TipMgr::i().Confirm(LocalLang::HINT, text, LocalLang::CONFIRM,
                            [] {
                                // Runs after a success and a failure alike. The house is looked up
                                // anew because it may have closed while the dialog was open; then
                                // only the dog is forgotten.
                                myAdoptedPet = nullptr;
                                if (const auto house = instance) house->DoGotoStreet();
                            },
                            LocalLang::CANCEL, {});
    };
    GetLogic<PetLogic>().AdoptBackMyPets(dto);
}

void House::DoGotoStreet() {
    // Told first, while the house and its dogs still stand. Leave comes last because it destroys
    // this object's node.
    LeavingForStreet();
    if (const auto states = StateManager::GetInstance()) states->SetState(StateManager::SceneState::Street);
    SetWaiting(true);
    Leave();
}

/// Offers to fetch the first of the player's dogs that another player is looking after.
void House::CheckAdoptedPet() {
    const auto me = UserMgr::i().MyUserData();
    // Without the player's own record there are no dogs to look through, and nothing is asked.
    if (!me) return;
    for (const auto& pet : me->GetAllMyPetDatas(false, true)) {
        if (!pet->IsAdopted()) continue;
        TipMgr::i().Confirm(
            LocalLang::GAME_TIPS, LocalLang::PET_IS_ADOPTED(pet->m_NickName, pet->m_AdoptUserName), LocalLang::CONFIRM,
            [pet] { FetchAdoptedPet(pet); }, LocalLang::CANCEL, [] { myAdoptedPet = nullptr; });
        return;
    }
}

/// Goes to the dog's foster home. This house stays until the visit has succeeded and the visited one opens.
void House::FetchAdoptedPet(const Ptr<PetData>& pet) {
    // Static, so it outlives this house: EnterStreet of the foster home's house reads it to offer
    // the dog.
    myAdoptedPet = pet;
    const auto dto = GetDto<UserDto>();
    dto->visitId = pet->m_AdoptUserId;
    // Marks visitId as a user's id, which is what m_AdoptUserId holds.
    dto->isVisitByUserId = true;
    SetWaiting(true);
    GetLogic<UserLogic>().Visit(dto);
}

void House::OpenMsgBoard() {
    if (Modes::Allows(Act::OpenBoard)) OpenMessageBoard();
}

void House::ListenForShapes() {
    // Does nothing when no house is open or it has no roomFg.
    if (instance && instance->roomFg) instance->roomFg->ListenForShapes();
}

REGISTER_COMPONENT(House);

}  // namespace tamsel
