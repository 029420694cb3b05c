// Where the older features reach the newer ones and the head-up display: each hook that a folder declares in its
// public header is answered here, from above. This runs at every start and in test fixtures, so it only connects
// hooks, which replace their answer; an event is listened to by the feature that cares, from its own manager.
#include "account/login/AuthUI.h"
#include "account/login/LoginProtocol.h"
#include "account/native/DesktopSpeech.h"
#include "account/platform/PlatformMgr.h"
#include "account/platform/channels/SpeechPlatform.h"
#include "account/ui/SelfInfoUI.h"
#include "account/ui/UserUpgradeUI.h"
#include "bag/BagLogic.h"
#include "bag/ui/BagUI.h"
#include "client/GameBridge.h"
#include "engine/input/Recognizers.h"
#include "game/FreeScreen.h"
#include "game/GameHelper.h"
#include "game/GameTool.h"
#include "game/GlobalParameters.h"
#include "game/Hud.h"
#include "game/Root.h"
#include "game/TsBaseFG.h"
#include "game/UIFollowTarget.h"
#include "game/start/CallFunctions.h"
#include "game/start/Global.h"
#include "game/start/LanguageUI.h"
#include "game/start/LoadLogic.h"
#include "game/start/LoadUI.h"
#include "game/start/Wiring.h"
#include "game/tool/Flow.h"
#include "house/House.h"
#include "house/HouseCamera.h"
#include "house/RoomDoors.h"
#include "house/RoomFG.h"
#include "house/paint/PaintMgr.h"
#include "house/paint/PictureViewUI.h"
#include "house/robot/RobotMgr.h"
#include "hud/DecreaseFloatTextUI.h"
#include "hud/IntroduceUI.h"
#include "hud/MainUI.h"
#include "hud/MenuUI.h"
#include "hud/PetsUI.h"
#include "hud/UserUI.h"
#include "items/ItemFactory.h"
#include "items/ItemManager.h"
#include "items/ItemScene.h"
#include "items/bowls/Bowl.h"
#include "items/deco/DoorGift.h"
#include "items/pickup/Pickups.h"
#include "items/pickup/PropManager.h"
#include "items/shit/ShitProtocol.h"
#include "items/toys/Ball.h"
#include "items/toys/Balloon.h"
#include "items/toys/Frisbee.h"
#include "pet/BasePetScript.h"
#include "pet/PetFactory.h"
#include "pet/PetProtocol.h"
#include "pet/care/ThinkUI.h"
#include "pet/look/PetDressMgr.h"
#include "pet/training/PracticeUI.h"
#include "pet/training/SoundResult.h"
#include "pet/training/SoundSpeakUI.h"
#include "pet/training/TrainUI.h"
#include "pet/ui/AdoptUI.h"
#include "pet/ui/BatheUI.h"
#include "pet/ui/DressModeUI.h"
#include "pet/ui/PetChooseUI.h"
#include "pet/ui/StorageUI.h"
#include "petai/NNPetAI.h"
#include "petai/body/PetModelCtrl.h"
#include "petai/scene/PetAICtrl.h"
#include "shop/Shop.h"
#include "shop/ui/ItemDetailUI.h"
#include "store/TradeProtocol.h"
#include "store/TradeUI.h"
#include "tasks/TaskNoticeUI.h"
#include "tasks/TaskProtocol.h"
#include "tasks/achievements/AchievementProtocol.h"
#include "tasks/achievements/AchievementUI.h"
#include "tasks/guide/UserGuideUI.h"
#include "ui/UIParent.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemMgr.h"
#include "world/pet/PetCareMgr.h"
#include "world/pet/PetData.h"
#include "world/platform/NativeConst.h"
#include "world/platform/TsPlat.h"
#include "world/tasks/AchievementMgr.h"
#include "world/tasks/Reward.h"
#include "world/tasks/TaskMgr.h"
#include "world/tasks/UserGuideMgr.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// The speech recogniser's answer, as the training window reads it.
SoundResult HeardIn(const JsonTable& answer) {
    using namespace NativeConst;
    SoundResult result{.recognizedStatus = answer.Text(IFLY_STATUS)};
    if (result.recognizedStatus != SoundResult::RECOGNIZED) return result;
    result.avgVolume = answer.Int(IFLY_ARG_VOLUME);
    result.recognizedWord = answer.Text(IFLY_TEXT);
    result.requestStamp = answer.Text("timestamp");
    return result;
}

// game

/// In the street the bag is a case of its own, which a finger down beside it closes.
void CloseOnFingerDown() {
    if (GlobalParameters::CurLocation() != Location::Street || !BagUI::i()) return;
    BagUI::Unact();
    BagUI::RemoveUI();
}

void CloseOnTap() {
    if (GlobalParameters::CurLocation() != Location::Street && BagUI::i()) BagUI::i()->OnClickBG();
    // TODO(relations): if InterUI shows its interaction menu, leave the interaction
    // TODO(park): close the interaction window under the park's pet root, then collapse the expanded chat panel
    if (const Ref<TrainUI> train = TrainUI::i(); GlobalParameters::isTrainMode && train && train->IsShown())
        if (train->IsForward()) train->OnclickCover();
}

Ptr<PetData> SelectedPetOfScene() {
    const Ref<PetAICtrl> scene = PetAICtrl::i();
    const Ref<NNPetAI> pet = scene ? scene->CurrPetAI() : nullptr;
    return pet ? pet->mPetData() : nullptr;
}

UIFollowTarget::PetNodes NodesOfPet(const Ref<NNPetAI>& petAI) {
    if (!petAI || !petAI->petModeCtrl) return {};
    return {petAI->petModeCtrl->mTfHead, petAI->GetNode()};
}

std::optional<float> RoomMidDepth() {
    const Ref<House> house = House::i();
    if (!house) return {};
    return (house->actScope[2] + house->actScope[3]) / 2.0f;
}

// world/items

std::optional<ShopPrice> PriceInShop(const std::string& itemId) {
    const Ptr<ShopItem> offer = ShopMgr::i().GetData(itemId);
    if (!offer) return {};
    return ShopPrice{offer->currencyType, offer->price};
}

void RemoveFromScene(const Ptr<BagItem>& item) {
    if (item->Type() != ItemTypes::Paint) return ItemManager::i().RecoverItem(item, true);
    if (PaintMgr::Exists() && UserMgr::i().IsMyRoom()) PaintMgr::i().Withdraw(item);
}

// world/pet

bool IsInTrainingRoom() {
    const Location at = GlobalParameters::CurLocation();
    return House::i() && (at == Location::Lobby || at == Location::Lobby2 || at == Location::Yard);
}

// The dogs' minds: their bodies, clothes and windows

void ConnectPetAI() {
    NNPetAI::ShowSick.Connect([](NNPetAI& pet, float seconds) { ThinkUI::Open(ThinkType::Sick, &pet, seconds); });
    PetAICtrl::BuildBreed.Connect(
        [](int type, Ref<Node> parent) { return PetFactory::GeneratePetByType(type, std::move(parent), true); });
    PetAICtrl::BuildPet.Connect([](const Ptr<PetData>& pet, Ref<Node> parent) {
        return PetFactory::GeneratePetByData(pet, std::move(parent), 1, true, true);
    });
    PetAICtrl::DressShownPet.Connect([](Node& model, const PetData& pet) {
        PetDressMgr::i()->HandleDressEvent(model, pet.m_PetType(), pet.Cloths());
    });
    PetAICtrl::WornPart.Connect([](const Node& model, int slot) {
        const DressSlots* worn = PetDressMgr::i()->GetPetDressInfo(model);
        const ModelItem* part = worn ? worn->Find(slot) : nullptr;
        return part ? part->modelPart : std::string();
    });
    PetAICtrl::OpenDressing.Connect(&DressModeUI::OpenUI);
    PetAICtrl::CloseDressing.Connect(&DressModeUI::RemoveUI);
    PetAICtrl::DressStage.Connect(&DressModeUI::Stage);
    PetAICtrl::IsBathing.Connect([] { return static_cast<bool>(BatheUI::i()); });
    PetAICtrl::RubInBath.Connect([](Vec2 finger, bool first) {
        const Ref<BatheUI> bath = BatheUI::i();
        if (!bath || bath->Step() == 0) return;
        if (first) bath->OnRubStart();
        bath->CallToBathe();
        bath->OnRub(finger);
    });
    PetAICtrl::EndBathRub.Connect([] {
        if (const Ref<BatheUI> bath = BatheUI::i()) {
            bath->StopBathe();
            bath->OnRubEnd();
        }
    });
    // TODO(activities): PetAICtrl::IsMirrorOpen.Connect(whether MagicalMirrorUI is open)
    PetAICtrl::PotInScene.Connect([] { return Ref<PetItem>(ItemManager::i().GetPotInScene()); });
    PetAICtrl::BallInScene.Connect([] { return Ref<PetItem>(ItemManager::i().GetBallInScene()); });
    PetAICtrl::CatchFrisbee.Connect([](Node& frisbee, NNPetAI& pet) {
        if (const Ref<Frisbee> toy = frisbee.GetComponent<Frisbee>()) toy->CatchFrisbee(&pet);
    });
    PetAICtrl::ReleaseFrisbee.Connect([](Node& frisbee, NNPetAI& pet) {
        if (const Ref<Frisbee> toy = frisbee.GetComponent<Frisbee>()) toy->ReleaseFrisbee(&pet);
    });
    PetAICtrl::MakeItem.Connect([](const Ptr<BagItem>& item, Vec3 at, std::function<void(Ref<Node>)> made) {
        ItemFactory::CreateItem(item, at, [made](Ref<Node> node, const std::any&) { made(node); });
    });
}

// The dogs' minds: the house they are in

void ConnectPetAIHouse() {
    PetAICtrl::IsFurnishing.Connect([] { return PaintMgr::i().IsInPaintState(); });
    PetAICtrl::PlacedPiece.Connect([](const Ptr<BagItem>& piece) -> std::optional<Ref<Node>> {
        if (!PaintMgr::Exists()) return std::nullopt;
        return PaintMgr::i().GetPaintItemTransform(piece);
    });
    PetAICtrl::IsInHouse.Connect([] { return static_cast<bool>(House::i()); });
    PetAICtrl::ScopeOf.Connect([](Location room) -> std::optional<PetAICtrl::RoomScope> {
        if (!House::i()) return std::nullopt;
        return House::GetActScope(room);
    });
    PetAICtrl::SpotOf.Connect([](HouseSpot spot) {
        switch (spot) {
            case HouseSpot::LivingRoomDoor: return House::livingRoomDoorPos;
            case HouseSpot::BedRoomDoor: return House::bedRoomDoorPos;
            case HouseSpot::BathRoomDoor: return House::bathRoomDoorPos;
            case HouseSpot::LivingRoomWindow: return House::livingRoomWindowPos;
            case HouseSpot::BedRoomWindow: return House::bedRoomWindowPos;
            case HouseSpot::BathRoomWindow: return House::bathRoomWindowPos;
        }
        return Vec3(0);
    });
    PetAICtrl::RoomCameraX.Connect(&House::ValidScopeX);
    // TODO(park): PetAICtrl::GatheringCamera answers the park's camera, with the depth 10
    // TODO(street): PetAICtrl::GatheringCamera answers the street's main camera, with the depth 0
    PetAICtrl::GatheringCamera.Connect([](Location at) -> std::optional<std::pair<Ref<Node>, std::optional<float>>> {
        const Ref<House> house = House::i();
        if (at == Location::Park || at == Location::Street || !house || !house->roomCamera) return std::nullopt;
        return std::pair{house->roomCamera, std::nullopt};
    });
    PetAICtrl::FrameBath.Connect([](Vec3 at, const Bounds& pet) {
        if (const Ref<House> house = House::i()) house->CamEnterBathMode(at.x, at.y, at.z, pet);
    });
    PetAICtrl::UnframeBath.Connect([] {
        if (const Ref<House> house = House::i()) house->CamExitBathMode();
    });
    PetAICtrl::LetCameraDrag.Connect([](bool on) {
        if (const Ref<House> house = House::i()) house->EnableCameraDrag(on);
    });
    PetAICtrl::ListenForShapes.Connect([] {
        const Ref<House> house = House::i();
        const Ref<PointCloudRecognizer> shapes =
            house && house->roomFg ? house->roomFg->GetNode().GetComponent<PointCloudRecognizer>() : nullptr;
        if (shapes) shapes->SetEnabled(true);
    });
    // TODO(social): PetAICtrl::GiftDelivered, for a GiftData, opens ReceivePetFromGiftUI or GiftReceiveUI unless a guided step runs, and opens the gift with GiftLogic::OpenGift unless its state is 101 or 110
    PetAICtrl::GiftDelivered.Connect([](const std::any&) {
        if (const Ref<House> house = House::i()) house->DealNextGift();
    });
    PetAICtrl::DropDung.Connect([](NNPetAI& pet, Vec3 at) {
        const int petId = pet.mPetData() ? pet.mPetData()->m_PetId() : 0;
        GetLogic<ShitLogic>().CreateShit(UserMgr::i().curVisitUserId(), petId, at, [](BaseDto& dto) {
            const auto* reply = dynamic_cast<ShitDto*>(&dto);
            if (reply && reply->shit && House::i()) House::i()->CreateShit(reply->shit);
        });
    });
}

// The dogs' minds: what the features still to come will answer

void ConnectPetAIOwed() {
    // TODO(relations): PetAICtrl::PetTapped.Add: for my pet, if !InterUI::BelongToCurInterMy(pet), InterUI::Reset(); in a room, if pet is PetAICtrl's otherPetAI and the bath is closed, InterUI::Open(myPetAI, pet, true)
    // TODO(relations): PetAICtrl::OtherPetSelected.Add: InterUI::Open(my, other, false), if the first is mine and the second is not
    // TODO(relations): PetAICtrl::InteractionBegins.Add: InterUI::HideInter()
    // TODO(relations): PetAICtrl::InteractionChoice.Add: InterUI::ShowInter(), if the panel exists
    // TODO(relations): PetAICtrl::AreFriends.Connect: InterMgr::GetInterData(my pet id, its pet id)->val > FriendValue
    // TODO(street): PetAICtrl::PetPressedInStreet.Add: the StreetPet on the pet's node: OnClickPet()
    // TODO(park): PetAICtrl::IsBusyInPark.Connect: ParkMgr::i().IsBusy(UserMgr::i().MyUserId())
    // TODO(park): PetAICtrl::InteractionStarting.Add: in the park with my pet mine, set the ParkDto's bagItemId to the pot's id (if any) and send it with ParkLogic::SendStartInter
    // TODO(park): PetAICtrl::InteractionStarted.Add: in the park, ParkMgr::SetParkState(INTER) for both pets' owners
    // TODO(park): PetAICtrl::PeerPotItem.Connect: for a peer's pet, the pot is New<BagItem>(ParkDto.bagItemId) with PeerPot's prototype, the peer's user id as its index, and not mine
    // TODO(park): PetAICtrl::ParkPartner.Connect: the last dog of Park::userDogsSortedList that is not this one, not on furniture and known to PetDataMgr
    // TODO(park): PetAICtrl::ParkCameraSpot.Connect: the park camera's local position
}

Ref<Node> NodeOf(const Ref<TsBaseUI>& window) {
    return window ? &window->GetNode() : nullptr;
}

/// Calls `act` with the root object, if the game runs from its start.
template <class Act>
void WithRoot(Act act) {
    if (const Ref<Global> root = Global::i()) act(*root);
}

template <class Act>
void WithBars(Act act) {
    if (const Ref<MainUI> bars = MainUI::i()) act(*bars);
}

template <class Act>
void WithMenu(Act act) {
    if (const Ref<MenuUI> menu = MenuUI::i()) act(*menu);
}

/// The dog's panel of the bars, while they are open.
template <class Act>
void WithPetPanel(Act act) {
    if (const Ref<MainUI> bars = MainUI::i(); bars && bars->petsUI) act(*bars->petsUI);
}

void ConnectHudWindows() {
    Hud::OpenBars.Connect([] { MainUI::AddUI(); });
    Hud::OpenMenu.Connect([] { MenuUI::AddUI(); });
    Hud::ShowBars.Connect([](bool shown) { shown ? UIParent::RevealUI<MainUI>() : void(UIParent::HideUI<MainUI>()); });
    Hud::ShowMenu.Connect([](bool shown) { shown ? UIParent::RevealUI<MenuUI>() : void(UIParent::HideUI<MenuUI>()); });
    Hud::Bars.Connect([] { return NodeOf(MainUI::i()); });
    Hud::Menu.Connect([] { return NodeOf(MenuUI::i()); });
    Hud::MenuRing.Connect([] {
        const Ref<MenuUI> menu = MenuUI::i();
        return menu ? menu->Ring() : nullptr;
    });
}

void ConnectHudBars() {
    Hud::ShowUser.Connect([](const Ptr<UserData>& user) {
        const Ref<UserUI> bar = UserUI::i();
        if (bar) bar->FreshUserUI(user);
        return static_cast<bool>(bar);
    });
    Hud::ShowOwnHead.Connect([](const Ptr<Texture>& picture) {
        if (const Ref<UserUI> bar = UserUI::i()) bar->FreshHeadImg(picture);
    });
    Hud::CoverCorners.Connect([](bool covered) {
        WithMenu([&](MenuUI& menu) { menu.SetCovered(covered); });
        WithBars([&](MainUI& bars) { bars.SetMoneyCovered(covered); });
    });
    Hud::ShowUnderRing.Connect([](bool shown) { WithBars([&](MainUI& bars) { bars.OnMenuUI(shown); }); });
    Hud::ShowLeftTop.Connect(
        [](bool shown) { WithBars([&](MainUI& bars) { GameTool::SetActive(shown, bars.LeftTopGroup()); }); });
    Hud::ShowUserBarOnly.Connect(
        [](bool bathing) { WithBars([&](MainUI& bars) { bathing ? bars.JustShowUserUI() : bars.RevealMainUI(); }); });
    Hud::HideBindButton.Connect([] { WithBars([](MainUI& bars) { bars.HideBindBtn(); }); });
    Hud::ShowDoubleExp.Connect([](bool on) { WithBars([&](MainUI& bars) { bars.DoubleExp(on); }); });
    Hud::FreshRobots.Connect([] { WithBars([](MainUI& bars) { bars.FreshRobotUI(); }); });
    Hud::ShowTaskNotice.Connect([](bool shown) { WithBars([&](MainUI& bars) { bars.SetTaskNotice(shown); }); });
}

void ConnectHudMenu() {
    Hud::IsMenuOpen.Connect([] {
        const Ref<MenuUI> menu = MenuUI::i();
        return menu && menu->IsOpen();
    });
    Hud::CloseMenu.Connect([] { WithMenu([](MenuUI& menu) { menu.MenuClose(); }); });
    Hud::FoldRing.Connect([] {
        WithMenu([](MenuUI& menu) {
            if (menu.IsOpen()) menu.FoldRing();
        });
    });
    Hud::SetMenuSprite.Connect(
        [](const std::string& sprite) { WithMenu([&](MenuUI& menu) { menu.ChangeMainSprite(sprite); }); });
    Hud::MenuButton.Connect([] {
        const Ref<MenuUI> menu = MenuUI::i();
        return menu ? menu->mainBtnTf() : nullptr;
    });
}

void ConnectHudPanels() {
    Hud::ShowPet.Connect([](const Ptr<PetData>& pet) { WithPetPanel([&](PetsUI& panel) { panel.SetDogData(pet); }); });
    // Only the panel that is open follows its dog; a closed one stays closed.
    Hud::FreshPet.Connect([](const PetData& pet) {
        WithPetPanel([&](PetsUI& panel) {
            if (panel.GetNode().IsActive()) panel.FreshValues(pet);
        });
    });
    Hud::ClosePet.Connect([] { WithPetPanel([](PetsUI& panel) { panel.SetAwake(false); }); });
    Hud::Introduce.Connect([](const std::string& title, const std::string& text) { IntroduceUI::OpenUI(title, text); });
    Hud::ShowStars.Connect([](float x, float y) {
        if (const Ref<ExpEffectUI> stars = ExpEffectUI::Get()) stars->ShowExpEffect(x, y, 0);
    });
    UserData::PowerLost.Connect([](int loss) { DecreaseFloatTextUI::INote(1, loss); });
}

void ConnectRoot() {
    Root::Exists.Connect([] { return static_cast<bool>(Global::i()); });
    Root::Logout.Connect([](bool switchAccount) {
        if (switchAccount) LoadUI::isSwitchAccount = true;
        WithRoot([](Global& root) { root.GC(); });
    });
    Root::Run.Connect([](Routine routine) { WithRoot([&](Global& root) { root.StartRoutine(std::move(routine)); }); });
    Root::NotchMargin.Connect([] {
        const Ref<Global> root = Global::i();
        return root ? root->leftMoveX : 0;
    });
    Root::BlackPixel.Connect([] {
        const Ref<Global> root = Global::i();
        return root ? root->picBlcakTt : nullptr;
    });
    Root::HasFocus.Connect([] {
        const Ref<Global> root = Global::i();
        return root && root->focus;
    });
    Root::ListenForSpeech.Connect(
        [](const std::string& savePath) { WithRoot([&](Global& root) { root.CallFlyOpen(savePath); }); });
    Root::RecoverMusic.Connect([] { WithRoot([](Global& root) { root.StartRoutine(root.RecoverMusic()); }); });
    Root::CloseAudio.Connect([] { WithRoot([](Global& root) { root.CloseAudio(); }); });
    Root::InitAudioFactory.Connect([] { WithRoot([](Global& root) { root.InitAudioFactory(); }); });
}

void ConnectStart() {
    Root::IsLoading.Connect([] { return static_cast<bool>(LoadUI::i()); });
    Root::ReportStep.Connect([](BaseDto& dto) { LoadUI::Report(dto); });
    Root::LoadUserData.Connect([] {
        if (const Ref<LoadUI> loading = LoadUI::i()) loading->GetUserData();
    });
    Root::PetsChosen.Connect([] { GetLogic<LoadLogic>().ChoosePetsCallBack(); });
    Root::ChooseLanguage.Connect([] { LanguageUI::AddUI(); });
    Root::LoadTables.Connect([] { Wiring::LoadTables(TableSource{Global::LangFolder()}); });
    Root::InitFiles.Connect([](int userId) { CallFunctions::InitFiles(userId); });
    Root::Poll.Connect([] { CallFunctions::PingPongData(); });
}

}  // namespace

void Wiring::ConnectHooks() {
    // The head-up display
    ListHud();
    ConnectHudWindows();
    ConnectHudBars();
    ConnectHudMenu();
    ConnectHudPanels();
    // What the head-up display owes to the features yet to come
    // TODO(activities): MainUI::OpenActivity.Connect([] { SummerActivityUI::OpenUI(); });
    // TODO(activities): UserUI::OpenGifts: at the own place LoginAwardsUI on the middle layer; elsewhere
    //                   GiftUI::Open(HOME, the visited user's record)
    // TODO(relations): MainUI::AskForBaby: confirm ONE_BABY_REQUEST / SEND_BABY_REQUEST, then InterLogic's SendReqBaby
    // TODO(park): MainUI::OfferWash: without a park scene hide the button; else confirm WASH_BOME_STATE_HINT with
    //             prop 3's cost, then ParkInterUI's DecreaseUserMoney and ParkLogic's UseInterItem with item 3
    // TODO(park): GotoElementAttr::OpenParkLobby.Connect([] { ParkLobbyUI::OpenUI(); });
    // TODO(park): GotoElementAttr::LeftForStreet: if the park scene exists, its OnLeave()
    // TODO(street): GotoElementAttr::LeftForStreet: StreetMgr's nStartPlate = the player's own nPlate
    // TODO(street): GotoElementAttr::LeftForHome: StreetMgr::Destory()
    // TODO(travel): MainUI::LeftTravel: remove TravelNoticeUI; TravelMainUI::CloseUI();
    //               TravelBlackBackgroundUI::CloseUI();
    // TODO(social): UserUI::OpenNews.Connect([] { NewsAndBoradUI::OpenUI(FreshNews); });
    // TODO(social): UserUI::OpenBabyCreate: BabyCreateUI on the middle layer unless it is open
    // TODO(social): DogInfoUI::IsFriend.Connect([](int owner) { return FrdMgr::i().ContainsFrd(owner); });
    // What the start owes to the features yet to come
    // TODO(social): LoadUI::UserLoaded: FrdMgr::i() loads the friend list
    // TODO(social): CallFunctions::FilesAdded.Connect([](int) { PublicNoticeMgr::i().InitFiles(); });
    // TODO(relations): LoadLogic::GameEntered: GetLogic<BabyLogic>().GetBaby(); GetLogic<InterLogic>().GetInterData();
    // TODO(activities): LoadLogic::GameEntered: open LoginAwardsUI if awards are left, no guide runs, the player is at
    //                   home and has not signed today
    // TODO(social): LoadLogic::GameEntered: ADUI::OpenUI(false);
    // TODO(park): CallFunctions::RoomJoined.Connect([](const std::string& room) { Park::Enter(room); });
    // TODO(park): CallFunctions::RoomLost: if (Park::i()) Park::i()->OnLeave();
    // The root object and the start
    ConnectRoot();
    ConnectStart();
    // The dogs' minds
    ConnectPetAI();
    ConnectPetAIHouse();
    ConnectPetAIOwed();
    // world/platform
    TsPlat::FindPlatform.Connect([](const std::string& code) { return PlatformMgr::GetInstance().GetPlatform(code); });

    // world/user
    UserMgr::OpenAuth.Connect(AuthUI::OpenUI);
    UserMgr::Congratulate.Connect(UserUpgradeUI::OpenUIStdItem);
    UserMgr::RefreshTasks.Connect([] { GetLogic<TaskLogic>().FreshTaskListMainThread(); });
    UserMgr::PlayerLocation.Connect(GlobalParameters::CurLocation);
    UserMgr::LeavesHome.Connect([](Location from) { GlobalParameters::fromLoc2Street = from; });
    UserMgr::IsHouseShown.Connect([] { return static_cast<bool>(House::i()); });
    UserMgr::GetHostBag.Connect([](int hostId, ParamDtoDelegate reply) {
        const auto bag = GetDto<BagDto>();
        bag->tUserId = std::to_string(hostId);
        bag->uiCallback = std::move(reply);
        GetLogic<BagLogic>().GetUserBagData(bag);
    });
    UserMgr::ShowHostHouse.Connect(House::VisitUser);
    UserMgr::EnterMyHouse.Connect(House::EnterMyHouse);
    UserMgr::RobotCharged.Connect([] { RobotMgr::i().ChargeSuccessCallBack(); });
    UserMgr::SelectedPetInScene.Connect([]() -> std::optional<Ptr<PetData>> {
        const Ref<PetAICtrl> scene = PetAICtrl::i();
        if (!scene || scene->PetListInCurScene(UserMgr::i().strMyUserId()).empty()) return std::nullopt;
        return scene->myLastSelPetData;
    });
    UserMgr::SelectPetInScene.Connect([](Ptr<PetData> pet) {
        if (const Ref<PetAICtrl> scene = PetAICtrl::i()) scene->myLastSelPetData = std::move(pet);
    });
    // TODO(social): UserMgr::VisitRefusal.Connect(...): refuse with IN_BLACK if FrdMgr ContainsBlack(userId), with
    // IN_BLACKED if ContainsBlacked
    // TODO(social): on UserMgr::VisitBegun, if FrdMgr ContainsFrd(hostId), count one E_VISIT_FRIEND for the tasks
    // TODO(activities): on UserMgr::VipPrizeReplied, VipMgr::i().ParseVipPackage(json)
    // TODO(activities): on UserMgr::SignInRead, hand the sign-in state to LoginAwardsMgr::i().data

    // account
    SelfInfoUI::OpenAdopt.Connect([] { AdoptUI::OpenUI(true); });
    SelfInfoUI::OpenStorage.Connect([] { StorageUI::OpenUI(true); });
    SelfInfoUI::OpenAchievements.Connect([] { AchievementUI::OpenUI(true); });
    SelfInfoUI::BuyAdoptCard.Connect([] { ShopMgr::i().OpenAdoptCard(); });
    SelfInfoUI::UseItem.Connect([](const Ptr<BagItem>& item, const Ptr<PetData>& pet) {
        GetLogic<BagLogic>().UseDisposableBagItem(item, pet);
    });
    SelfInfoUI::ViewPicture.Connect([](Ptr<Texture> picture) { PictureViewUI::OpenUI(std::move(picture)); });
    // TODO(social): SelfInfoUI::MayAddFriend.Connect(...): true unless FrdMgr::i().ContainsFrd(userId)
    // TODO(social): SelfInfoUI::AddFriend.Connect(...): FrdMgr::i().SendAdd(userId)
    // TODO(activities): SelfInfoUI::OffersVip.Connect(...): show btnVip
    // TODO(activities): SelfInfoUI::OpenVip.Connect(...): VipUI::OpenUI(E_VIP_TYPE::E_SUPER_VIP, 1, 1, nullptr)
    // TODO(activities): on LoginAction::LoggedIn, LoginAwardsMgr::i().data.continuousDays = continueLoginDays
    DesktopSpeech::LeastScore.Connect(
        [](bool training) { return training ? PracticeUI::TRAIN_LIMIT : PracticeUI::NOT_TRAIN_LIMIT; });
    AndroidIFlyTekPlatform::SoundHeard.Connect([](const JsonTable& answer) {
        if (const Ref<PracticeUI> panel = PracticeUI::i()) panel->OnSoundResult(HeardIn(answer));
    });
    AndroidIFlyTekPlatform::VolumeChanged.Connect([](int volume) {
        if (const Ref<SoundSpeakUI> panel = SoundSpeakUI::i()) panel->OnVolumeChange(volume);
    });
    AndroidIFlyTekPlatform::TypeWords.Connect([] {
        if (const Ref<SoundSpeakUI> panel = SoundSpeakUI::i()) panel->ShowTyping();
    });

    // shop
    ShopMgr::ShowShop.Connect([](ShopPlace place) { ShopUI::OpenUI(place); });
    ShopMgr::ShowItemDetail.Connect([](const Ptr<BaseItem>& item, std::function<void(int)> ok) {
        if (const auto window = ItemDetailUI::AddUI()) window->SetItemDetailPanelInfo(item, std::move(ok));
    });
    ShopMgr::UseOnPet.Connect([](const Ptr<BagItem>& item, const Ptr<PetData>& pet) {
        GetLogic<BagLogic>().UseDisposableBagItem(item, pet);
    });
    ShopMgr::FreshBag.Connect([] {
        if (BagUI::IsOpen()) BagUI::FreshBagUI();
    });
    // The house
    House::IsTrading.Connect([] { return static_cast<bool>(TradeUI::i()); });
    PaintMgr::SubmitPlace.Connect([](const BagItems& changed) { GetLogic<BagLogic>().SubmitPlace(changed); });
    PaintMgr::OfferRepair.Connect([](const Ptr<BagItem>& item) { GetLogic<BagLogic>().ItemExpire(item); });
    PaintMgr::FindIn.Connect([](const Ptr<BagItem>& item, int level, std::function<void()> refused) {
        GetLogic<BagLogic>().ReqFindPaintItem(item, level, std::move(refused));
    });
    PaintMgr::Harvest.Connect([](const Ptr<BagItem>& item, std::function<void()> refused) {
        GetLogic<BagLogic>().HarvestPaint(item, std::move(refused));
    });
    PaintMgr::IsBagOnFurniture.Connect(
        [] { return BagUI::gNowType == BagUITypeDef::PAINT || BagUI::gNowType == BagUITypeDef::PAINT_YARD; });
    RobotMgr::OpenBagAt.Connect([](int tab) { BagUI::OpenUI(BagUITypeDef::FEED, tab); });
    RobotMgr::CloseBag.Connect(&BagUI::RemoveUI);
    // TODO(social): House::IsFriend.Connect(...): whether FrdMgr holds the player as a friend
    // TODO(street): on House::Waking, make sure that the street manager exists
    // TODO(family): on House::Starting, close the family profile window if it is open
    // TODO(relations): on House::RoomLeft, close InterUI
    // TODO(street): on House::LeavingForStreet, StreetMgr::i().nStartPlate = the plate of the shown house's owner
    // TODO(relations): House::GreetHostsDog.Connect(...): pick the visited user's dog with the highest
    // InterMgr::GetInterLevel with the player's first visible dog, and have the player's dog play the greeting of
    // that level
    // TODO(social): House::OpenMessageBoard.Connect(...): NewsAndBoradUI::OpenUI on its message-board page, with the
    // sound "Audio/Sound/msg_btn_click"
    // TODO(social): House::FirstGift.Connect(...): GiftMgr::i().GetFirstData()
    // TODO(social): House::BringGift.Connect(...): GiftMgr::i().InitMessagerDog(gift, house)
    // TODO(social): House::GiftTaken.Connect(...): GiftMgr::i().RemoveGift(gift)
    // TODO(social): House::GiftPutBack.Connect(...): GiftMgr::i().AddGiftToFirst(gift)
    // TODO(social): House::NextGift.Connect(...): GiftMgr::i().DealNextGift()
    // TODO(street): WeatherMgr::ShowOnStreet.Connect(...): the same four looks on StreetScene::i(), if it is loaded
    // TODO(park): WeatherMgr::ShowInPark.Connect(...): the same four looks on the park scene, if it is loaded
    // TODO(street): PaintMgr::StreetHouseSurface.Connect(...): the door, window, fence, plate, plant and floor of the
    // player's street house
    // TODO(street): PaintMgr::DressStreetHouse.Connect(...): StreetMgr::GetHomeInfoData(my plate, true)'s user record
    // ResetStreet(item), and dress the house
    // TODO(activities): PaintMgr::OpenMagicalMirror.Connect(...): MagicalMirrorUI::OpenUI()

    // The bag
    FreeScreen::OpenBag.Connect([]() -> const Node* {
        const Ref<BagUI> bag = BagUI::i();
        return bag ? &bag->GetNode() : nullptr;
    });
    BagUI::SellAtMarket.Connect([](const Ptr<BagItem>& item) { GetLogic<TradeLogic>().AddSoldItem(item); });
    // TODO(relations): BagUI::TakeBlessing.Connect(...): PetBirthUI takes a blessing (OnSelectBlessing), PetDonateUI
    // opens on it (OpenPreCompound)
    // TODO(activities): on BagLogic::ChestOpened, with "activity_data", ActivityMgr::i().ParseActivityData, and
    // the prize window for the reply's "item_id" and "num"
    // TODO(relations): BagLogic::InterLevelName.Connect(...): InterMgr::i().DifferentInterLevelName(level)
    // TODO(relations): BagLogic::InterLevelOfVisit.Connect(...): InterMgr::i().GetMaxInterLevelBetweenVisit()
    // TODO(activities): BagLogic::OpenVipPackage.Connect(...): VipUI::OpenOpenPkgUI(item), when that window is open
    // TODO(social): BagLogic::CountBeautyCups.Connect(...): if PhbMgr::i().IsCanSendCupMsg(), send
    // PhbLogic::SendBeautyCupNumMsg with that beautyCupNum
    // TODO(activities): BagLogic::OpenEgg.Connect(...): NActEggUI::OpenUI(item)
    // TODO(activities): BagLogic::FreshEgg.Connect(...): NActEggUI's Fresh(), when it is open

    // The tasks
    // TODO(park): on TaskLogic::Committed, if CommittedIds() holds TaskMgr::TASK_ID_PARK_PLAY_ANY_FIRE, launch
    // the firework that was held back

    // The guide's state, answered by its overlay and the places its steps lead to
    UserGuideMgr::OpenOverlay.Connect([] {
        if (!UserGuideUI::i()) UserGuideUI::OpenUI(E_GUIDE_UI_TYPE::E_GUIDE);
    });
    UserGuideMgr::ShowOnOverlay.Connect([](const GuideStepData& step) {
        if (const Ref<UserGuideUI> overlay = UserGuideUI::i()) overlay->ShowStep(step);
    });
    UserGuideMgr::PointAt.Connect([](Ref<Node> thing, E_FINGER_DIRECTION direction) {
        if (const Ref<UserGuideUI> overlay = UserGuideUI::i()) overlay->SetFingerPosition(thing, direction);
    });
    UserGuideMgr::CloseOverlay.Connect(&UserGuideUI::CloseUI);
    UserGuideMgr::DogToTouch.Connect(&UserGuideUI::DogToTouch);
    UserGuideMgr::PrepareBathStep.Connect(&UserGuideUI::PrepareBathStep);

    // The pets
    BasePetScript::DropCoins.Connect([](int coins, Ref<Node> from, CoinSource source) {
        if (const Ref<PropManager> props = PropManager::i()) props->CreatPickedCoin(coins, from, source);
    });
    BasePetScript::DropExperience.Connect([](int exp, Ref<Node> pet, int petId) {
        if (const Ref<PropManager> props = PropManager::i()) props->CreatPickedExp(exp, pet, petId);
    });
    BasePetScript::DropHearts.Connect([](int hearts, Ref<Node> from) {
        if (const Ref<PropManager> props = PropManager::i()) props->CreatPickedCare(hearts, from);
    });
    BatheUI::OpenBag.Connect([] { BagUI::OpenUI(BagUITypeDef::FEED, 1); });
    BatheUI::CloseBag.Connect(&BagUI::RemoveUI);
    BatheUI::IsBagShown.Connect([] { return BagUI::i() && BagUI::i()->IsAct(); });
    DressModeUI::RefreshBag.Connect([] { BagUI::FreshBagUI(); });
    PetChooseUI::EnterHouse.Connect([] {
        if (const Ref<House> house = House::i()) {
            house->chkBG(true);
            house->EnterFloor1Lobby();
        }
    });
    StorageUI::HouseOpen.Connect([] { return bool(House::i()); });
    TrainUI::RoomCamera.Connect([] { return House::i() ? House::i()->ActCamera() : nullptr; });
    TrainUI::MakeCookie.Connect([](const Ptr<BagItem>& cookie, Vec3 at, CreateItemCallDelegate made) {
        ItemFactory::CreateItem(cookie, at, std::move(made));
    });
    // TODO(park): PetAction::ReplyReaders[CMD_GET_All_PETS].Connect(...): ParkMgr::i().ParseParkPetsData(json)
    // TODO(race): PetAction::ReplyReaders[CMD_GET_All_PETS_BY_USERID].Connect(...):
    // RaceMgr::i().ParseFrdPetsData(json) while isNeedParse
    // TODO(social): and otherwise GiftMgr::i().ParseGiftPetsData(json)
    // TODO(relations): PetAction::ReplyReaders[CMD_DONATION].Connect(...): PetDonateMgr::i().ParsePetDonateMsg(json);
    // the requests GetBlessingType, GetDonateJob, GetJobBlessing, OnSelectJob, GetBlessingItem are PetDonateMgr's own
    // TODO(relations): PetInfoUI::ShowRelations.Connect(...): InterLogic::GetInterData with the pet id, answered to
    // FreshInterDtoUI
    // TODO(relations): PetInfoUI::OpenDonation.Connect(...): PetDonateUI::OpenUI(pet)
    // TODO(social): PetInfoUI::KeptFromPlayer.Connect(...): permission 2 unless FrdMgr::i().ContainsFrd(the owner)
    // TODO(relations): SickUI::Healed.Connect(...): Birth::Open(pet) shows the pregnancy bar where it applies
    // TODO(relations): PetFactory::OpenStateBar.Connect(...): Birth::Open in the place of SickUI::Open
    // TODO(activities): BasePetScript::ActPointEarned.Connect(...): SendAddActPoint for item 61201001; PopActItem
    // then shows it above pet.PetKey()

    // The scene items
    ItemScene::HouseOpen.Connect([] { return bool(House::i()); });
    ItemScene::ScopeOf.Connect([](Location location) { return House::GetActScope(location); });
    ItemScene::Floor.Connect([] { return House::i() ? House::i()->CurrentFloor() : nullptr; });
    ItemScene::TempFloor.Connect([] { return House::i() ? House::i()->CurrentTempFloor() : nullptr; });
    ItemScene::YardGround.Connect([] {
        const Ref<House> house = House::i();
        return house ? std::array{house->yardFloor1, house->yardFloor2} : std::array<Ref<Node>, 2>{};
    });
    ItemScene::RoomCamera.Connect([] { return House::i() ? House::i()->roomCamera : nullptr; });
    ItemScene::GlideCameraTo.Connect([](float x) {
        const Ref<GlobalParameters> global = GlobalParameters::Instance();
        const Ref<Node> camera = global ? global->ActCamera() : nullptr;
        if (const Ref<HouseCamera> houseCamera = camera ? camera->GetComponent<HouseCamera>() : nullptr)
            houseCamera->moveX = x;
    });
    ItemScene::EnterLobby.Connect([] {
        if (const Ref<House> house = House::i()) house->EnterFloor1Lobby();
    });
    ItemScene::Editing.Connect([] { return PaintMgr::Exists() && PaintMgr::i().IsInPaintState(); });
    ItemScene::PlacedPiece.Connect(
        [](const Ptr<BagItem>& piece) -> Ref<Node> { return PaintMgr::i().GetPaintItemTransform(piece); });
    DoorGift::OpenDoor.Connect([](YardDoorSrc& door) { door.DoOpenYard(false); });
    Pickup::RobotPicksCoins.Connect([] { return RobotMgr::i().IsAutoPickGoldOn(); });
    Pickup::RobotPicksExp.Connect([] { return RobotMgr::i().IsAutoPickExpOn(); });
    Pickup::Picked.Connect([] { DoubleTapFG::preClickItemTime = DateTime::Now(); });
    Ball::HideBag.Connect(&BagUI::Unact);
    Balloon::SubmitPlace.Connect([](const Ptr<BagItem>& entry) { GetLogic<BagLogic>().SubmitPlace({entry}); });
    // TODO(travel): PropManager::DressAsideCoin.Connect(...): the coin's material takes the shader "TsParticle"
    // TODO(travel): PickedCoin::SceneCorner.Connect(...): in the travel scene, the interface camera's point for
    // (-480, 750) at depth -100
    // TODO(beauty): PickedCoin::LandsOnStage.Connect(...): the contest's three stage floors

    // The game's tools
    TsBaseFG::CloseOnFingerDown.Connect(CloseOnFingerDown);
    TsBaseFG::CloseOnTap.Connect(CloseOnTap);
    GlobalParameters::SelectedPetOfScene.Connect(SelectedPetOfScene);
    UIFollowTarget::NodesOfPet.Connect(NodesOfPet);
    GameHelper::RoomMidDepth.Connect(RoomMidDepth);
    GameTool::IsInHouse.Connect([] { return House::i() != nullptr; });
    // The records of items
    ItemMgr::PriceInShop.Connect(PriceInShop);
    BagMgr::RemoveFromScene.Connect(RemoveFromScene);
    // The records of pets
    PetCareMgr::SendReport.Connect(&PetLogic::SendCareReport);
    PetCareMgr::BowlEaten.Connect(&ItemManager::ShowBowlLevel);
    PetCareMgr::BathItemUsedUp.Connect([](const Ptr<BagItem>& item) {
        if (const Ref<BatheUI> bath = BatheUI::i()) bath->BathItemEmpty(item);
    });
    PetData::IsInTrainingRoom.Connect(IsInTrainingRoom);
    // The records of tasks and achievements
    TaskMgr::SendUpdate.Connect([](const Ptr<TaskDto>& dto) { GetLogic<TaskLogic>().UpdateTaskData(dto); });
    TaskMgr::SendCommit.Connect([](const Ptr<TaskDto>& dto) { GetLogic<TaskLogic>().CommitTaskData(dto); });
    TaskMgr::ShowTasks.Connect([] { GetLogic<TaskLogic>().FreshTaskList(); });
    TaskMgr::MarkTaskButton.Connect(TaskLogic::MarkTaskButton);
    TaskMgr::ShowDoneNotice.Connect([](int taskId) { TaskNoticeUI::PopDoneNotice(taskId); });
    AchievementMgr::SendUpdate.Connect(
        [](const Ptr<AchievementDto>& dto) { GetLogic<AchievementLogic>().UpdateAchieve(dto); });
    AchievementMgr::ShowRecords.Connect([] { GetLogic<AchievementLogic>().FreshItemList(); });
    AchievementMgr::ShowDoneNotice.Connect(AchievementNoticeUI::PopDoneNotice);
    Reward::OpenPrize.Connect([](const std::string& itemId, int count) {
        UserUpgradeUI::OpenUI(E_UPGRADE_UI_TYPE::E_GOT_PRIZE, New<BaseItem>(itemId), "", count);
    });
}

}  // namespace tamsel
