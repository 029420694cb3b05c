/*
 * Builds the street under the scene's node in Awake and puts the player's dog into it in Start.
 * Awake leaves the ZoneUnit in m_zoneUnit; the dog hangs under that unit's tfMove, and SetStart
 * and UpdateZone pass their work to it, so the street is generated before anything else uses it.
 * After that two StreetMgr events place and refill the street, and FixedUpdate moves the other
 * dogs. OnDestroy ends the subscriptions that Awake made.
 */
#include "street/scene/StreetScene.h"

#include "client/BaseData.h"
#include "common/DateTime.h"
#include "common/DebugTool.h"
#include "engine/audio/AudioSource.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Template.h"
#include "game/GlobalParameters.h"
#include "game/LayerDef.h"
#include "game/Root.h"
#include "game/StateManager.h"
#include "game/tool/SceneTools.h"
#include "house/WeatherMgr.h"
#include "lang/LangMgr.h"
#include "pet/Pet.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "street/StreetDoors.h"
#include "street/StreetMgr.h"
#include "street/scene/StreetCamera.h"
#include "street/scene/StreetFG.h"
#include "street/scene/StreetPet.h"
#include "street/scene/ZoneUnit.h"
#include "street/ui/StreetUI.h"
#include "ui/UIParent.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {

namespace {

/// The dog that walks the street: the one selected, or else the one last selected in the house, or the main dog. The
/// house lets go of the selection as its dogs leave it.
Ptr<PetData> WalkingDog(UserData& user) {
    if (const Ptr<PetData> selected = user.CurSelPetData()) return selected;
    if (const Ref<PetAICtrl> pets = PetAICtrl::i(); pets && pets->myLastSelPetData) return pets->myLastSelPetData;
    return user.m_MainPetData();
}

}  // namespace

REGISTER_COMPONENT(StreetScene);

void StreetScene::Bind(Binder& bind) {
    BIND_FIELDS(bind, mainCamera, m_StreetFG);
    BIND_PROPERTIES(bind, questionMarkTemplate, treasureCaseTemplate);
}

// Opening and leaving

void StreetScene::OpenScene() {
    // While a scene is registered the call does nothing, so asking again for a street that is
    // shown does not set the state a second time.
    if (instance) return;
    if (const auto states = StateManager::GetInstance()) states->SetState(StateManager::SceneState::Street);
}

void StreetScene::GC() {
    // The local Ref keeps hold of the scene, and the static is cleared at once, so i() gives null
    // right after this call whenever the node itself goes.
    if (const Ref<StreetScene> scene = instance) scene->GetNode().Destroy();
    instance = nullptr;
}

void StreetScene::Awake() {
    instance = this;
    // Opened on its own, the street brings its texts and its ears itself.
    if (!Root::Exists()) {
        if (const auto texts = Resources::FindText("xml/lan/cn/txt")) LangMgr::SetXml(*texts);
        if (mainCamera) mainCamera->GetNode().GetOrAddComponent<AudioListener>();
    }
    // This comes before the subscriptions below, so a StartAt or CardsChanged event already finds
    // m_zoneUnit, unless the template failed to load.
    GenerateStreet();
    if (const auto parameters = GlobalParameters::Instance(); parameters && mainCamera)
        parameters->SetActCamera(&mainCamera->GetNode());
    StreetMgr& street = StreetMgr::i();
    street.SetEnterStreetTime();
    // The cases opened count for one day: a game left running into the next starts it afresh.
    if (DateTime::Now().DayOfYear() != BaseData::gameStartDateTime.DayOfYear()) street.ClearOpenCaseTimes();
    StreetMgr::StartAt.Add(this, &StreetScene::SetStart);
    StreetMgr::CardsChanged.Add(this, &StreetScene::UpdateZone);
}

void StreetScene::GenerateStreet() {
    const Ref<Node> street = Instantiate(StreetTemplate, &GetNode());
    // On this path m_tfStreet and m_zoneUnit stay null: CreateMyPet then makes no dog, and
    // SetStart and UpdateZone keep retrying.
    if (!street) return DebugTool::LogError("street obj == null");
    m_tfStreet = street;
    street->SetName(StreetName);
    street->SetLocalPose(Vec3(0), Quat(1, 0, 0, 0), Vec3(1));
    m_zoneUnit = street->GetComponent<ZoneUnit>();
    if (m_zoneUnit) m_zoneUnit->SetEnabled(true);
}

void StreetScene::Start() {
    WeatherMgr::i().SetWeatherEffect();
    StreetMgr::i().AddLoadProcess();
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (me) CreateMyPet(me);
    // CreateMyPet must have run by now, since the binding needs the model in m_curPet and the AI
    // is looked up on that dog's node. With no user, dog or PetAICtrl the binding is skipped, and
    // the car schedule below starts all the same.
    if (const Ref<PetAICtrl> pets = PetAICtrl::i(); pets && me && m_curPet) {
        pets->Bind(me->strUserId(), m_curPet->m_tfPet);
        m_curAI = m_curPet->GetNode().GetComponent<NNPetAI>();
        if (m_curAI) {
            m_curAI->ResetAI();
            pets->SetMyPetAI(m_curAI);
        }
    }
    StartGenOtherCar();
}

void StreetScene::CreateMyPet(const Ptr<UserData>& user) {
    DebugTool::Log("[StreetScene.CreateMyPet] {}", user->Log());
    if (!m_zoneUnit || !m_zoneUnit->tfMove) return;
    const Ptr<PetData> pet = WalkingDog(*user);
    const Ref<Node> model = PetFactory::GeneratePetByData(pet, m_zoneUnit->tfMove, DogScale, true, true);
    if (!model) return DebugTool::LogError("[StreetScene.CreateMyPet] no dog is selected");
    model->SetName(PetName);
    model->SetLocalPosition(PetPosition);
    model->SetLocalEuler(PetEuler);
    LayerTool::SetLayer(model, LayerDef::LAYER_STREET);
    // The component does not find its model itself: m_tfPet is set here so that Run1 turns this
    // node, and Start binds the same one.
    m_curPet = model->GetOrAddComponent<StreetPet>();
    m_curPet->m_tfPet = model;
    m_curPet->SetData(user, pet);
}

void StreetScene::FixedUpdate() {
    // Walkers move a set distance per physics step, so their pace does not hang on the frame rate.
    StreetMgr::i().UpdateStreetPetsPos();
}

void StreetScene::OnDestroy() {
    StreetMgr::StartAt.Remove(this);
    StreetMgr::CardsChanged.Remove(this);
    StreetUI::RemoveUI();
    StreetDoors::CloseRaces();
    if (const auto parameters = GlobalParameters::Instance(); parameters && parameters->itemToFollow)
        parameters->itemToFollow->DestroyChildren();
    // If another scene's Awake has already put itself in the static, that newer entry must stay,
    // so a scene clears only its own.
    if (instance.Get() == this) instance = nullptr;
}

// Placing the street

void StreetScene::SetStart(int plate) {
    // The plate is captured by value, and each retry comes back through this check, so the call
    // repeats every RetrySeconds until the unit is there.
    if (!m_zoneUnit) return void(StartRoutine(Retry([this, plate] { SetStart(plate); })));
    m_zoneUnit->SetStart(plate);
}

void StreetScene::UpdateZone() {
    if (!m_zoneUnit) return void(StartRoutine(Retry([this] { UpdateZone(); })));
    m_zoneUnit->SetInfoHouse1(false);
    m_zoneUnit->SetInfoHouse2(false);
}

// The function is taken by value so that the coroutine's frame owns it during the wait; a
// reference to the caller's temporary would dangle by the time it is called.
Routine StreetScene::Retry(std::function<void()> call) {
    co_await Seconds(RetrySeconds);
    call();
}

void StreetScene::DelayCallFunc(float seconds, std::function<void()> call) {
    Invoke(seconds, std::move(call));
}

}  // namespace tamsel
