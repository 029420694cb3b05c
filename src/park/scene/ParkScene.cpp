/*
 * Runs the park scene from entry to leaving and keeps one dog for each player in the room.
 * Entering joins the room and switches the game state; the scene, once awake, subscribes to the
 * room's events and sends the player's data, and the answer leads through pet records to the dogs.
 * These are filed by user id, and runs, rides, dressing and departures start from that lookup. The
 * static instance marks whether a park stands, so late records and a second leave do nothing.
 * Backdrops, tints and weather are handled apart from the dogs.
 */
#include "park/scene/ParkScene.h"

#include "client/GameBridge.h"
#include "client/resource/EngineTools.h"
#include "common/CommonUtils.h"
#include "common/DateTime.h"
#include "common/DebugTool.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Template.h"
#include "game/GameHelper.h"
#include "game/GameTool.h"
#include "game/GlobalParameters.h"
#include "game/StateManager.h"
#include "game/tool/Pictures.h"
#include "house/WeatherMgr.h"
#include "lang/LocalLang.h"
#include "park/ParkFacts.h"
#include "park/ParkMgr.h"
#include "park/ParkProtocol.h"
#include "park/ParkRoom.h"
#include "park/facility/ParkFacility.h"
#include "park/fireworks/ParkFireWorkUI.h"
#include "park/scene/ParkCamera.h"
#include "park/ui/ParkLobbyUI.h"
#include "park/ui/ParkPlayerListUI.h"
#include "park/ui/ParkUserPropUI.h"
#include "pet/Pet.h"
#include "petai/NAIConst.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "relations/Relations.h"
#include "ui/TipMgr.h"
#include "ui/UIParent.h"
#include "ui/WaitUI.h"
#include "world/Facts.h"
#include "world/items/BagMgr.h"
#include "world/pet/PetData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

const Color NightTint{120 / 255.0f, 120 / 255.0f, 120 / 255.0f, 1};
const Color DayTint{1, 1, 1, 1};
constexpr char MainColor[] = "_MainColor";
constexpr char RainEffect[] = "Template/WeatherEffect/RainWithSplash_Park";
constexpr char SnowEffect[] = "Template/WeatherEffect/Snow_NoSplash_Park";
/// The park's dogs stand larger than in the house, for the wider view.
constexpr float DogGrowth = 0.5f;
/// Render queues of the layered scenery lie this far apart.
constexpr int QueueStep = 10;

std::string MyId() {
    return UserMgr::i().strMyUserId();
}

Ref<Renderer> RendererOf(const Ref<Node>& node) {
    if (!node) return nullptr;
    if (const auto own = node->GetComponent<Renderer>()) return own;
    return node->GetComponentInChildren<Renderer>(Search::All);
}

Ptr<Material> SharedMaterialOf(const Ref<Node>& node) {
    const auto renderer = RendererOf(node);
    return renderer ? renderer->SharedMaterial() : nullptr;
}

/// Each of the four backdrops has a material of its own, so that its picture changes for it alone.
void SetOwnTexture(const Ref<Node>& node, const Ptr<Texture>& texture) {
    const auto renderer = RendererOf(node);
    if (!renderer || !texture) return;
    if (const auto material = renderer->OwnMaterial()) material->SetMainTexture(texture);
}

// Shared materials are changed, so anything else drawn with them takes the tint too. The colour is
// set, not multiplied, so a repeat changes nothing.
void SetTint(const Ref<Node>& node, const Color& color) {
    if (!node) return;
    for (const auto& renderer : node->GetComponentsInChildren<Renderer>(Search::All))
        for (const auto& material : renderer->SharedMaterials())
            if (material) material->SetColor(MainColor, color);
}

}  // namespace

REGISTER_COMPONENT(Park);

void Park::Bind(Binder& bind) {
    BIND_FIELDS(bind, goBackGround, petsTrnsfrmRoot, facilityMgr, parkCamera, ground, marker, weatherEffectParent,
                goSky, goShanpo, goSun, goZhalan);
    BIND_OPTIONAL_FIELDS(bind, renderQueue, allChgColorSceneObjects, allVisibleSceneObjects);
    BIND_PROPERTIES(bind, picNightBG, picDayBG, picNightShanpo, picDayShanpo, picNightSun, picNightSun2, picDaySun,
                    picDayZhalan, picNightZhalan);
}

// Coming and going

void Park::Enter(const std::string& /*roomId*/) {
    // The room is joined even when a park already stands; only the change of state is skipped
    // then. OnSyncDataArrive hides the wait window again.
    ParkRoom::i().Enter();
    if (const Ref<WaitUI> wait = WaitUI::i()) wait->SetShow(true);
    if (ins) return;
    if (const auto states = StateManager::GetInstance()) states->SetState(StateManager::SceneState::Park);
}

void Park::Awake() {
    SetActive(marker, false);
    ParkFireWorkUI::AddUI();
    // Set before listening and before Init, because InitPetsCall drops pet records while `ins` is
    // null.
    ins = this;
    ListenToRoom();
    ParkLobbyUI::CloseUI();
    ParkMgr::ShowHud();
    OpenChat();
    // Kept for SetMaterialsQue, which layers prop effects just above this queue. Without a ground
    // material the field keeps its earlier value.
    if (const auto material = SharedMaterialOf(ground)) GroudRenderQueue = material->Queue();
    BagMgr::dessDelegate.Add(this, [](std::vector<std::string> on, std::vector<std::string> off) {
        DessDelegate(std::move(on), std::move(off));
    });
    if (const auto parameters = GlobalParameters::Instance(); parameters && parkCamera)
        parameters->SetActCamera(&parkCamera->GetNode());
    Init();
}

// The handlers are registered under this park, and Unlisten(this) in OnLeave is their counterpart;
// one added under another key would not be removed there.
void Park::ListenToRoom() {
    ParkRoom& room = ParkRoom::i();
    room.Arrived.Add(this, &Park::OnSyncDataArrive);
    room.Left.Add(this, &Park::DropDog);
    room.Ran.Add(this, &Park::OnUseRun);
    room.Dressed.Add(this, &Park::Dress);
    room.RideStarted.Add(this, &Park::OnUseFacilitiesMsgArrive);
    room.RideEnded.Add(this, &Park::OnEndUseFacilitiesMsgArrive);
    room.ItemUsed.Add(this, &Park::OnUseItemMsgArrive);
    room.Said.Add(this, &Park::OnChatMsgArrive);
    room.Faced.Add(this, &Park::OnUseFaceMsgArrive);
    room.Recorded.Add(this, &Park::OnRecordMsgArrive);
    room.InterStarted.Add(this, &Park::StartInter);
    room.InterFoodEnded.Add(this, &Park::EndInterFood);
    room.BlockChanged.Add(this, &Park::FreshBlock);
}

// The pet controller is set up and the manager reset before SendSynMsg, whose answer starts adding
// dogs. The bounds set here are the same ones ArrivalSpot clamps to.
void Park::Init() {
    if (const Ref<PetAICtrl> pets = PetAICtrl::i()) {
        pets->InitAI(AILocation::Park, true);
        pets->SetValidRect(X_MIN_DOGS, X_MAX_DOGS, Z_MIN_DOGS, Z_MAX_DOGS);
    }
    ParkMgr::i().Reset();
    Facts::Tell(ParkEntered{});
    SendSynMsg();
    ChkDay();
    LayerRenderQueues();
}

void Park::Start() {
    WeatherMgr::i().SetWeatherEffect();
}

void Park::LayerRenderQueues() {
    if (renderQueue.empty()) return;
    // The first entry's queue is the base: at 2000 the second gets 2010 and the third 2020. An
    // entry without a material is skipped but still takes up its step.
    const auto first = SharedMaterialOf(renderQueue.front());
    const int base = first ? first->Queue() : 0;
    for (std::size_t index = 1; index < renderQueue.size(); ++index)
        if (const auto material = SharedMaterialOf(renderQueue[index]))
            material->SetQueue(base + QueueStep * static_cast<int>(index));
}

// OnDestroy calls this too, and the Destroy at the end leads there; `ins` is cleared first so that
// the second pass returns at once.
void Park::OnLeave() {
    if (!ins) return;
    ins = nullptr;
    ParkRoom::i().Unlisten(this);
    BagMgr::dessDelegate.Remove(this);
    CloseChat();
    ParkUserPropUI::RemoveUI();
    ParkPlayerListUI::RemoveUI();
    InterUI::CloseUI();
    ParkMgr::LeftPark();
    ParkMgr::QuitPark();
    if (const auto parameters = GlobalParameters::Instance(); parameters && parameters->itemTier)
        parameters->itemTier->DestroyChildren();
    GetNode().Destroy();
}

void Park::OnDestroy() {
    ParkFireWorkUI::RemoveUI();
    OnLeave();
}

// Who is in the room

namespace {

/// The dog that comes along: the one selected, or else the one last selected in the house, or the main dog, so that
/// a player with none selected is not left waiting for a room that refuses him.
Ptr<PetData> ComingDog(UserData& user) {
    if (const Ptr<PetData> selected = user.CurSelPetData()) return selected;
    if (const Ref<PetAICtrl> pets = PetAICtrl::i(); pets && pets->myLastSelPetData) return pets->myLastSelPetData;
    return user.m_MainPetData();
}

}  // namespace

void Park::SendSynMsg() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    const Ptr<PetData> pet = me ? ComingDog(*me) : nullptr;
    ParkMgr::i().SendSynData(pet.get());
}

// Only ids come from the room; the records are asked for next and land in InitPetsCall, which is
// static and so needs no living park.
void Park::OnSyncDataArrive(const std::vector<int>& petIds) {
    if (const Ref<WaitUI> wait = WaitUI::i()) wait->SetShow(false);
    ParkMgr::i().InitPetsData(petIds, &Park::InitPetsCall);
}

void Park::InitPetsCall(const std::vector<Ptr<PetData>>& pets) {
    // Records that come after the player has left have no park to go to.
    const Ref<Park> park = ins;
    if (!park) return;
    for (const Ptr<PetData>& pet : pets) park->AddDog(pet);
}

// A user who already has a dog keeps it, so a repeated sync only selects the player's own dog
// again.
void Park::AddDog(const Ptr<PetData>& pet) {
    const Ref<PetAICtrl> pets = PetAICtrl::i();
    if (!pet || !pets) return;
    const std::string key = pet->m_UserId();
    if (!userDogsDic.contains(key)) {
        const Ptr<UserData> owner = ParkRoom::i().Users().Get(key);
        const Vec3 at = owner ? owner->parkPostion : Vec3(0);
        // Only the player's own dog is given an arrival spot; another's gets its owner's
        // parkPostion alone, or the origin if the room does not know him.
        const Ref<Node> model =
            pets->GeneratePetAt(pet, petsTrnsfrmRoot, at, pet->IsMy() ? std::optional(ArrivalSpot()) : std::nullopt);
        const Ref<NNPetAI> ai = model ? model->GetComponent<NNPetAI>() : nullptr;
        if (!ai) return;
        // Both maps take the dog together, and DropDog erases it from both; Dress below finds the
        // dog through the first.
        userDogsDic[key] = ai;
        userDogsSortedList[key] = ai;
        // Added to each axis, not multiplied: scale 1 becomes 1.5, scale 0.8 becomes 1.3.
        model->SetLocalScale(model->LocalScale() + Vec3(DogGrowth));
        if (key != MyId()) Dress(key);
    }
    if (key == MyId()) {
        pets->SetDressPet(userDogsDic.Get(key));
        pets->SetCurrPetAI(userDogsDic.Get(key));
        pets->SetMyPetAI(userDogsDic.Get(key));
    }
}

// The spot follows the camera but never leaves the dogs' bounds: a camera beyond X_MAX_DOGS yields
// X_MAX_DOGS itself. Without a camera the clamp starts from 0.
Vec3 Park::ArrivalSpot() const {
    const Vec3 camera = parkCamera ? parkCamera->GetNode().LocalPosition() : Vec3(0);
    return {std::clamp<float>(camera.x, X_MIN_DOGS, X_MAX_DOGS), 5,
            std::clamp<float>(camera.z, Z_MIN_DOGS, Z_MAX_DOGS)};
}

void Park::Dress(const std::string& userId) {
    const Ptr<UserData> user = ParkRoom::i().Users().Get(userId);
    const Ref<NNPetAI> dog = userDogsDic.Get(userId);
    const Ref<PetDressMgr> dresser = PetDressMgr::i();
    if (!user || !dog || !dresser) return;
    // A bombed dog stays undressed; water brings its clothes back in CallBackUserItem.
    if (const Ptr<PetData> pet = dog->mPetData(); pet && pet->IsBomed()) return;
    std::vector<std::string> worn;
    // A cloth list of "12,,15" gives 12 and 15. An empty list leaves nothing to put on, while the
    // old clothes still come off below.
    for (const std::string& id : CommonUtils::Split(user->cloth, ','))
        if (!id.empty()) worn.push_back(id);
    dresser->GetOffAllDress(dog->GetNode());
    dresser->HandleDressEvent(dog->GetNode(), worn);
}

void Park::DessDelegate(std::vector<std::string> putOn, std::vector<std::string> putOff) {
    ParkMgr::i().DessCloths(putOn, putOff);
}

// The dog is released from its facility, its interaction and its binding while it still exists;
// destroying it and erasing it from the maps come last.
void Park::DropDog(const std::string& uid) {
    const Ref<NNPetAI> dog = userDogsDic.Get(uid);
    if (!dog) return;
    if (const Ref<ParkFacilityController> facility = dog->parkFacilityController.As<ParkFacilityController>())
        facility->EndUse(dog);
    if (const Ref<InterUI> inter = InterUI::i(); inter && inter->BelongToCurInterOther(*dog)) {
        const Ptr<UserData> owner = ParkRoom::GetUserData(uid);
        TipMgr::i().Alert(LocalLang::PLAYER_LEAVE_IN_INTER(owner ? owner->m_NickName : std::string()));
        InterUI::CloseUI();
    }
    if (ParkMgr::i().GetParkState(CommonUtils::ParseInt(uid)) == ParkState::INTER) {
        // The flag goes onto the message before CallBackInter ends the interaction, so the end
        // handling can tell a departure from a normal finish.
        if (const auto* running = std::any_cast<Ptr<ParkDto>>(&dog->param); running && *running)
            (*running)->IsLeaveBreak = true;
        dog->CallBackInter();
        if (const auto parameters = GlobalParameters::Instance(); parameters && parameters->itemTier) {
            // The vector is a copy, so destroying nodes does not disturb the walk, which goes from
            // last to first.
            const std::vector<Ref<Node>> items = parameters->itemTier->Children();
            for (auto item = items.rbegin(); item != items.rend(); ++item)
                if (*item && (NamesUser((*item)->Name(), uid) || NamesUser((*item)->Name(), MyId())))
                    (*item)->DestroyNow();
        }
    }
    if (const Ptr<PetData> pet = dog->mPetData(); pet && PetAICtrl::i()) PetAICtrl::i()->ReleaseBind(pet->PetKey());
    dog->GetNode().DestroyNow();
    userDogsDic.erase(uid);
    userDogsSortedList.erase(uid);
}

// Runs

void Park::OnUseRun(const std::string& userId, Vec3 to) {
    // Its player has sent it on, so it is done with a facility that this view, behind that player's, still shows,
    // and with following a dog that this view had it follow.
    if (const Ref<NNPetAI> ai = GetUserDogAi(userId)) {
        if (const auto facility = ai->parkFacilityController.As<ParkFacilityController>()) facility->CallOff(ai);
        ai->StopFollowing();
    }
    const Ref<Node> dog = GetUserDog(userId);
    RunToTargetPosition(dog, to, 0, &Park::RunToTarget, dog);
}

// The callback and its argument are copied into the closure, since the dog arrives after this call
// has returned. A null dog gets no run and no callback.
void Park::RunToTargetPosition(Ref<Node> tar, Vec3 tarPos, float /*speed*/, std::function<void(Ref<Node>)> callBack,
                               Ref<Node> param) {
    if (!tar) return;
    NNPetAIUtils::RunToTargetPosition(tar->GetComponent<NNPetAI>(), tarPos, [callBack, param] {
        if (callBack) callBack(param);
    });
}

// Unlike the ground's callback this leaves the marker alone, which belongs to the player's own
// run.
void Park::RunToTarget(Ref<Node> dog) {
    if (dog)
        NAIUtils::SetState(dog->GetComponent<NNPetAI>(), NAIStateConst::STATE_AI,
                           NAIBehaviorConst::BEHAVIOR_SIMPLE_ZL_AI);
}

void Park::EndMove() {
    SetActive(marker, false);
}

TargetRunInfo Park::GetTargetRunInfo(const Ref<Node>& node) const {
    const auto found = tarRunInfoDic.find(node.Get());
    return found != tarRunInfoDic.end() ? found->second : TargetRunInfo{};
}

void Park::Update() {
    const float dt = Time::Delta();
    std::vector<const Node*> arrived;
    for (auto& [node, run] : tarRunInfoDic) {
        // A run whose target has gone is dropped without its callback.
        if (!run.target) {
            arrived.push_back(node);
            continue;
        }
        const Vec3 at = run.target->Position(), d = run.destPos - at;
        const float length = glm::length(d);
        const Vec3 step = length > 0.00001f ? d / length * run.speed * dt : Vec3(0);
        // Lengths are compared squared: with speed 2 and a frame of 0.02 s a step is 0.04, so at
        // 0.03 from the goal (0.0009 < 0.0016) the node is put right on it and the callback runs.
        if (glm::dot(d, d) < glm::dot(step, step)) {
            run.target->SetPosition(run.destPos);
            if (run.call) run.call(run.target);
            arrived.push_back(node);
            continue;
        }
        run.target->SetPosition(at + step);
    }
    // Erased only after the loop, because erasing the current entry inside a range-based for would
    // invalidate its iterator.
    for (const Node* node : arrived) tarRunInfoDic.erase(node);
}

float Park::ValidScopeX(float tar, float delta) const {
    // `delta` widens the scope on both sides and the device offset narrows it: with a scope of
    // -500 to 500, delta 10 and offset 30 the limits are -480 and 480, so 600 becomes 480.
    const float off = GameHelper::GetDeviceReletiveOffset();
    const float low = off + (static_cast<float>(parkScope[0]) - delta);
    const float high = (static_cast<float>(parkScope[1]) + delta) - off;
    return tar < low ? low : tar > high ? high : tar;
}

// Facilities of other players

void Park::OnUseFacilitiesMsgArrive(const ParkUse& use) {
    if (!facilityMgr) return;
    // Only a start is refused for a busy player; the end message is passed on whatever his state.
    if (ParkMgr::i().IsBusy(use.userId))
        return DebugTool::Log("[Park.OnUseFacilitiesMsgArrive] {} is busy", use.userId);
    facilityMgr->UserFacility(use.userId, use.tUserId, GetUserDog(std::to_string(use.userId)), use.id);
}

void Park::OnEndUseFacilitiesMsgArrive(const ParkUse& use) {
    if (facilityMgr)
        facilityMgr->EndUserFacility(use.userId, use.tUserId, GetUserDog(std::to_string(use.userId)), use.id);
}

// Lookups

Ref<NNPetAI> Park::GetUserDogAi(const std::string& userId) const {
    return userDogsDic.Get(userId);
}

Ref<Node> Park::GetUserDog(const std::string& userId) const {
    const Ref<NNPetAI> dog = GetUserDogAi(userId);
    return dog ? Ref<Node>(&dog->GetNode()) : nullptr;
}

Ptr<PetData> Park::GetDogData(const std::string& userId) const {
    const Ref<NNPetAI> dog = GetUserDogAi(userId);
    return dog ? dog->mPetData() : nullptr;
}

// Day and night, and the weather

void Park::ChkDay() {
    // Read once, so that backdrops, tints and visibility agree even if the hour changes between
    // them.
    const bool day = GameTool::IsDay();
    SetOwnTexture(goSky, day ? picDayBG : picNightBG);
    SetOwnTexture(goShanpo, day ? picDayShanpo : picNightShanpo);
    SetOwnTexture(goSun, day ? picDaySun : picNightSun);
    // At night goSun serves as the moon and is given a second picture as well.
    if (!day && goSun) GameTool::SetMoonTexture(goSun, picNightSun2);
    SetOwnTexture(goZhalan, day ? picDayZhalan : picNightZhalan);
    for (const Ref<Node>& node : allChgColorSceneObjects) SetTint(node, day ? DayTint : NightTint);
    for (const Ref<Node>& node : allVisibleSceneObjects) SetActive(node, day);
    WeatherMgr::i().SetWeatherEffect();
}

void Park::SetSunnyDayEffect() {
    SetActive(goSun, true);
}

void Park::SetCloudyDayEffect() {
    SetActive(goSun, false);
}

void Park::SetRainyDayEffect(WeatherType /*currentWeather*/) {
    SetActive(goSun, false);
    ShowWeatherEffect(RainEffect);
}

void Park::SetSnowyDayEffect(WeatherType /*currentWeather*/) {
    SetActive(goSun, false);
    ShowWeatherEffect(SnowEffect);
}

void Park::ShowWeatherEffect(const char* templatePath) {
    const Ref<Node> effect = EngineTools::GetResources<Node>(templatePath);
    if (!effect) return;
    // The new effect is loaded before the old one goes, so a template that fails to load leaves
    // the present effect standing.
    if (weatherEffect) weatherEffect->Destroy();
    effect->SetParent(weatherEffectParent, Keep::LocalPose);
    weatherEffect = effect;
}

}  // namespace tamsel
