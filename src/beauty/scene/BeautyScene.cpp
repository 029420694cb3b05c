/*
 * Keeps the street's nodes in step with the walk by listening to its events: Placed and Filled
 * redraw everything, PlatformMoved refills one platform, and Moved changes positions and the card.
 * Awake subscribes and OnDestroy unsubscribes. The entries' dogs are kept by number in
 * beautyPetsDic and are woken or put to sleep as places take up and give up their numbers.
 */
#include "beauty/scene/BeautyScene.h"

#include "beauty/BeautyMgr.h"
#include "beauty/scene/BeautyFG.h"
#include "beauty/scene/BeautyUnit.h"
#include "beauty/ui/BeautyUI.h"
#include "common/DebugTool.h"
#include "engine/animation/Animation.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Binder.h"
#include "game/GlobalParameters.h"
#include "game/LayerDef.h"
#include "game/Root.h"
#include "game/StateManager.h"
#include "game/tool/SceneTools.h"
#include "lang/LangMgr.h"
#include "pet/Pet.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "ui/WaitUI.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// Stops everything that would move or think in an entry's dog, which only stands and is looked at.
void Freeze(Node& model) {
    if (const Ref<BasePetScript> care = model.GetComponent<BasePetScript>()) care->SetEnabled(false);
    if (const Ref<NNPetAI> mind = model.GetComponent<NNPetAI>()) {
        mind->HideAllColliderCube();
        mind->SetEnabled(false);
    }
    if (const Ref<Animation> animation = model.GetComponent<Animation>()) animation->SetEnabled(false);
}

/// What an entry's dog does while its place shows it: it stays on its spot and poses.
constexpr char PoseAI[] = "beauty";

// Splits at underscores and drops empty pieces: "12__7_" gives "12" and "7", and an empty text
// gives no ids.
std::vector<std::string> SplitClothes(const std::string& clothes) {
    std::vector<std::string> ids;
    for (std::size_t start = 0; start < clothes.size();) {
        // Without a further underscore find returns npos, whose successor is 0; capping it at the
        // size makes the last piece end the loop instead of starting it over.
        const std::size_t end = std::min(clothes.find('_', start), clothes.size());
        if (end > start) ids.push_back(clothes.substr(start, end - start));
        start = end + 1;
    }
    return ids;
}

}  // namespace

REGISTER_COMPONENT(BeautyCamera);

void BeautyCamera::Start() {
    Init();
    SwitchMusic(Location::Beauty);
}

REGISTER_COMPONENT(BeautyScene);

void BeautyScene::Bind(Binder& bind) {
    BIND_FIELDS(bind, mainCamera, beautyUnitList, tfMove, tfBeautyPets, tempFloor1, tempFloor2, tempFloor3, m_BeautyFG);
}

void BeautyScene::OpenScene() {
    if (instance) return;
    if (const auto states = StateManager::GetInstance()) states->SetState(StateManager::SceneState::Beauty);
}

void BeautyScene::GC() {
    if (const Ref<BeautyScene> scene = instance) scene->GetNode().Destroy();
    // Cleared here too, so that i() is empty on return even if the node's OnDestroy runs later.
    instance = nullptr;
}

void BeautyScene::Awake() {
    instance = this;
    // Copied before PlacePlatforms first reorders beautyUnitList, since Platform::unit indexes the
    // scene's own order.
    units = beautyUnitList;
    // Opened on its own, the contest street brings its texts itself.
    if (!Root::Exists())
        if (const auto texts = Resources::FindText("xml/lan/cn/txt")) LangMgr::SetXml(*texts);
    if (const auto parameters = GlobalParameters::Instance(); parameters && mainCamera)
        parameters->SetActCamera(&mainCamera->GetNode());
    // The handlers must be in place before EnterBeauty below, or a walk placed during that call
    // would go undrawn.
    ContestWalk& walk = BeautyMgr::i().walk;
    // Waking all dogs after the refill matters when numbers shift between places: one place may
    // take and wake number 6, and a later place that still held 6 then puts it to sleep as it
    // takes its own new number.
    walk.Placed.Add(this, [this] {
        UpdateZone();
        for (const Ref<NBeautyUnit>& unit : beautyUnitList) unit->SetPetsActive();
    });
    walk.Filled.Add(this, &BeautyScene::UpdateZone);
    walk.PlatformMoved.Add(this, &BeautyScene::DrawMovedPlatform);
    walk.Moved.Add(this, &BeautyScene::DrawStep);
    BeautyUI::OpenUI();
    if (const Ref<WaitUI> wait = WaitUI::i()) wait->SetShow(true);
    BeautyMgr::i().EnterBeauty();
}

void BeautyScene::Start() {
    // The dog comes first, because the placing, the binding to the user and the AI below all work
    // on m_curPet. If none could be made, they are skipped and only the camera is placed.
    GenerateMyPet();
    PlaceMyPet();
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (const Ref<PetAICtrl> pets = PetAICtrl::i(); pets && me && m_curPet) pets->Bind(me->strUserId(), m_curPet);
    if (m_curPet) m_curAI = m_curPet->GetComponent<NNPetAI>();
    if (m_curAI) {
        m_curAI->SetAI("street", true);
        m_curAI->HideAllColliderCube();
    }
}

void BeautyScene::GenerateMyPet() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    Ptr<PetData> pet = me ? me->CurSelPetData() : nullptr;
    // The main dog stands in when no dog is selected.
    if (!pet && me) pet = me->m_MainPetData();
    const Ref<Node> model = PetFactory::GeneratePetByData(pet, tfMove, 1, true, true);
    if (!model) return DebugTool::LogError("[BeautyScene.GenerateMyPet] no dog to walk");
    model->SetName(MyPetName);
    model->SetLocalPosition(MyPetPosition);
    model->SetLocalEuler(MyPetEuler);
    model->SetLocalScale(Vec3(MyPetScale));
    LayerTool::SetLayer(model, LayerDef::LAYER_STREET);
    // Set only once the model is complete, so a failed build leaves m_curPet as it was.
    m_curPet = model;
}

void BeautyScene::OnDestroy() {
    if (BeautyMgr::Exists()) {  // a logout drops the manager before the scene
        ContestWalk& walk = BeautyMgr::i().walk;
        for (auto* event : {&walk.Placed, &walk.Filled, &walk.Moved}) event->Remove(this);
        // Removed apart from the loop, because its handler takes the platform's index and the
        // other three take nothing.
        walk.PlatformMoved.Remove(this);
    }
    BeautyUI::CloseUI();
    if (instance.Get() == this) instance = nullptr;
}

// Placing and filling

void BeautyScene::SetStart(int no) {
    BeautyMgr::i().walk.SetStart(no);
}

// Only x changes; height and depth stay as they were. The camera's x is the dog's with the sign
// turned: a dog at 400 puts the camera at -400.
void BeautyScene::PlaceMyPet() {
    const float x = BeautyMgr::i().walk.DogX();
    if (m_curPet) m_curPet->SetLocalPosition({x, m_curPet->LocalPosition().y, m_curPet->LocalPosition().z});
    if (mainCamera) {
        Node& camera = mainCamera->GetNode();
        camera.SetLocalPosition({-x, camera.LocalPosition().y, camera.LocalPosition().z});
    }
}

void BeautyScene::PlacePlatforms() {
    const ContestWalk& walk = BeautyMgr::i().walk;
    if (units.size() < 3) return;
    beautyUnitList.resize(3);
    for (int index = 0; index < 3; ++index) {
        const ContestWalk::Platform& platform = walk.At(index);
        // The list is rebuilt from units in row order: if the walk's first platform names unit 2,
        // beautyUnitList[0] becomes units[2]. Index 1 is thus the middle platform of the row.
        beautyUnitList[index] = units.at(platform.unit);
        Node& node = beautyUnitList[index]->GetNode();
        node.SetLocalPosition({platform.x, node.LocalPosition().y, node.LocalPosition().z});
    }
}

// The order counts: UpdateUnit indexes the list that PlacePlatforms has just sorted, and the card
// check comes last because it needs the camera's new position and the places' new entries.
void BeautyScene::UpdateZone() {
    if (units.size() < 3) return;
    PlaceMyPet();
    PlacePlatforms();
    for (int index = 0; index < 3; ++index) UpdateUnit(index);
    beautyUnitList[1]->CheckShowHomeInfo();
}

void BeautyScene::UpdateUnit(int index) {
    const ContestWalk::Platform& platform = BeautyMgr::i().walk.At(index);
    beautyUnitList.at(index)->SetBeautyData(platform.numbers);
}

void BeautyScene::DrawMovedPlatform(int index) {
    // The row must be sorted again first, so that the index names the platform that moved. The
    // other two keep their entries and are not refilled.
    PlacePlatforms();
    UpdateUnit(index);
}

// A step changes positions but no numbers, so the places are not refilled and no dog is made here.
void BeautyScene::DrawStep() {
    if (units.size() < 3) return;
    PlaceMyPet();
    PlacePlatforms();
    beautyUnitList[1]->CheckShowHomeInfo();
}

// The entries' dogs

void BeautyScene::CreatBeautyPet(int no, const Ptr<BeautyData>& record) {
    if (!record || !record->m_petdata) return;
    const bool changedHands = BeautyMgr::i().walk.TakeEntrant(no, record->m_data->m_userdata->nPlate);
    if (const auto made = beautyPetsDic.find(no); made != beautyPetsDic.end()) {
        // The dog already made is reused while the number belongs to the same entrant; otherwise
        // it is destroyed and built anew.
        if (!changedHands && made->second) return;
        if (made->second) made->second->Destroy();
        // Dropped before the new dog is built, so that after a failed build the number has no
        // entry and the next call tries again.
        beautyPetsDic.erase(no);
    }
    const Ref<Node> model = PetFactory::GeneratePetByData(record->m_petdata, tfBeautyPets, 1, true, false);
    if (!model) return;
    model->SetLocalPosition({PetX(no), beautyPetStartPos.y, beautyPetStartPos.z});
    model->SetLocalScale(Vec3(ContestantScale));
    model->SetLocalEuler(Vec3(0));
    model->SetName("_" + std::to_string(no));
    LayerTool::SetLayer(model, LayerDef::LAYER_STREET);
    // Made asleep. SetPetActive later enables the animation and the AI again, but the
    // BasePetScript stays off.
    Freeze(*model);
    if (!record->m_Clothes.empty())
        if (const Ref<PetDressMgr> dress = PetDressMgr::i())
            dress->HandleDressEvent(*model, record->m_petdata->m_PetType(), SplitClothes(record->m_Clothes));
    beautyPetsDic[no] = model;
}

// A number without a dog, such as that of an empty place, is passed over.
void BeautyScene::SetPetActive(int no) {
    const auto made = beautyPetsDic.find(no);
    if (made == beautyPetsDic.end() || !made->second) return;
    if (const Ref<Animation> animation = made->second->GetComponent<Animation>()) animation->SetEnabled(true);
    // Woken, the entry poses where it stands.
    if (const Ref<NNPetAI> mind = made->second->GetComponent<NNPetAI>()) {
        mind->SetEnabled(true);
        mind->SetAI(PoseAI, true);
    }
}

// The dog stays in the map and keeps its model, so coming back to its number needs no new build.
void BeautyScene::SetPetInactive(int no) {
    const auto made = beautyPetsDic.find(no);
    if (made == beautyPetsDic.end() || !made->second) return;
    if (const Ref<NNPetAI> mind = made->second->GetComponent<NNPetAI>()) mind->SetEnabled(false);
    if (const Ref<Animation> animation = made->second->GetComponent<Animation>()) animation->SetEnabled(false);
}

// Walking

void BeautyScene::Update() {
    const Ref<BeautyFG> touch = m_BeautyFG;
    if (!touch || !touch->isMoving) return;
    // Asked again on each update, so a held finger stops moving the dog as soon as the walk
    // refuses that direction.
    if (BeautyMgr::i().walk.CanMove(touch->IsHeadingRight)) DoMoveCurrPet(touch->fVelocity);
}

void BeautyScene::DoMoveCurrPet(float s) {
    // Nothing is drawn here; the walk's events lead to DrawStep and DrawMovedPlatform.
    BeautyMgr::i().walk.Walk(s);
}

// Compares the node itself, so a child of a floor does not count as one.
bool BeautyScene::IsFloor(const Node& node) const {
    return &node == tempFloor1.Get() || &node == tempFloor2.Get() || &node == tempFloor3.Get();
}

}  // namespace tamsel
