#include "beauty/scene/BeautyScene.h"

#include <cmath>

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

std::vector<std::string> SplitClothes(const std::string& clothes) {
    std::vector<std::string> ids;
    for (std::size_t start = 0; start < clothes.size();) {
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
    instance = nullptr;
}

void BeautyScene::Awake() {
    instance = this;
    // Opened on its own, the contest street brings its texts itself.
    if (!Root::Exists())
        if (const auto texts = Resources::FindText("xml/lan/cn/txt")) LangMgr::SetXml(*texts);
    if (const auto parameters = GlobalParameters::Instance(); parameters && mainCamera)
        parameters->SetActCamera(&mainCamera->GetNode());
    BeautyMgr::StartAt.Add(this, &BeautyScene::SetStart);
    BeautyMgr::ZonesChanged.Add(this, &BeautyScene::UpdateZone);
    BeautyUI::OpenUI();
    if (const Ref<WaitUI> wait = WaitUI::i()) wait->SetShow(true);
    BeautyMgr::i().EnterBeauty();
}

void BeautyScene::Start() {
    GenerateMyPet();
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
    if (!pet && me) pet = me->m_MainPetData();
    const Ref<Node> model = PetFactory::GeneratePetByData(pet, tfMove, 1, true, true);
    if (!model) return DebugTool::LogError("[BeautyScene.GenerateMyPet] no dog to walk");
    model->SetName(MyPetName);
    model->SetLocalPosition(MyPetPosition);
    model->SetLocalEuler(MyPetEuler);
    model->SetLocalScale(Vec3(MyPetScale));
    LayerTool::SetLayer(model, LayerDef::LAYER_STREET);
    m_curPet = model;
}

void BeautyScene::OnDestroy() {
    BeautyMgr::StartAt.Remove(this);
    BeautyMgr::ZonesChanged.Remove(this);
    BeautyUI::CloseUI();
    if (instance.Get() == this) instance = nullptr;
}

// Placing and filling

std::array<int, 5> BeautyScene::NumbersAt(float x) {
    const int k = static_cast<int>(std::nearbyint(x / PLATFORM_INTERVAL));  // halves go to the even one
    std::array<int, 5> numbers{};
    for (int i = 0; i < 5; ++i) numbers[i] = 5 * k + 1 + i;
    return numbers;
}

void BeautyScene::SetStart(int no) {
    if (beautyUnitList.size() < 3) return;
    const float c = PetX(no);
    if (m_curPet) m_curPet->SetLocalPosition({c, m_curPet->LocalPosition().y, m_curPet->LocalPosition().z});
    if (mainCamera) {
        Node& camera = mainCamera->GetNode();
        camera.SetLocalPosition({-c, camera.LocalPosition().y, camera.LocalPosition().z});
    }
    const int idx = (no - 1) % 5;
    const float p = c - BEAUTY_PETS_INTERVAL * static_cast<float>(2 - idx);
    Node& middle = beautyUnitList[1]->GetNode();
    const Vec3 at = middle.LocalPosition();
    middle.SetLocalPosition({-p, at.y, at.z});
    beautyUnitList[2]->GetNode().SetLocalPosition({-p + PLATFORM_INTERVAL, at.y, at.z});
    beautyUnitList[0]->GetNode().SetLocalPosition({-p - PLATFORM_INTERVAL, at.y, at.z});
    UpdateZone();
    for (const Ref<NBeautyUnit>& unit : beautyUnitList) unit->SetPetsActive();
}

void BeautyScene::UpdateZone() {
    if (beautyUnitList.size() < 3) return;
    const std::array<int, 5> first = NumbersAt(beautyUnitList[0]->GetNode().LocalPosition().x);
    for (int index = 0; index < 3; ++index) {
        std::array<int, 5> numbers = first;
        for (int& no : numbers) no += 5 * index;
        beautyUnitList[index]->SetBeautyData(numbers);
    }
    beautyUnitList[1]->CheckShowHomeInfo();
}

void BeautyScene::UpdateUnit(int index) {
    const Ref<NBeautyUnit>& unit = beautyUnitList.at(index);
    unit->SetBeautyData(NumbersAt(unit->GetNode().LocalPosition().x));
}

// The entries' dogs

void BeautyScene::CreatBeautyPet(int no, const Ptr<BeautyData>& record) {
    if (!record || !record->m_petdata) return;
    const int plate = record->m_data->m_userdata->nPlate;
    if (const auto made = beautyPetsDic.find(no); made != beautyPetsDic.end()) {
        if (beautyUserIdDic[no] == plate && made->second) return;
        if (made->second) made->second->Destroy();
        beautyPetsDic.erase(no);
        beautyUserIdDic.erase(no);
    }
    const Ref<Node> model = PetFactory::GeneratePetByData(record->m_petdata, tfBeautyPets, 1, true, false);
    if (!model) return;
    model->SetLocalPosition({PetX(no), beautyPetStartPos.y, beautyPetStartPos.z});
    model->SetLocalScale(Vec3(ContestantScale));
    model->SetLocalEuler(Vec3(0));
    model->SetName("_" + std::to_string(no));
    LayerTool::SetLayer(model, LayerDef::LAYER_STREET);
    Freeze(*model);
    if (!record->m_Clothes.empty())
        if (const Ref<PetDressMgr> dress = PetDressMgr::i())
            dress->HandleDressEvent(*model, record->m_petdata->m_PetType(), SplitClothes(record->m_Clothes));
    beautyPetsDic[no] = model;
    beautyUserIdDic[no] = plate;
}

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
    if (touch->IsHeadingRight ? touch->CanHeadRight : touch->CanHeadLeft) DoMoveCurrPet(touch->fVelocity);
}

void BeautyScene::DoMoveCurrPet(float s) {
    if (m_curPet) m_curPet->SetLocalPosition(m_curPet->LocalPosition() + Vec3(s, 0, 0));
    if (mainCamera) mainCamera->GetNode().SetLocalPosition(mainCamera->GetNode().LocalPosition() - Vec3(s, 0, 0));
    DoMovePlatForm(s);
}

void BeautyScene::DoMovePlatForm(float s) {
    if (beautyUnitList.size() < 3 || !m_curPet) return;
    const float petX = m_curPet->Position().x;
    const auto distance = [petX](const Ref<NBeautyUnit>& unit) {
        return std::abs(petX - unit->GetNode().Position().x);
    };
    if (s < 0 && !beautyUnitList[2]->isEmpty && distance(beautyUnitList[0]) > RecycleDistance) {
        const Ref<NBeautyUnit> first = beautyUnitList.front();
        const Vec3 last = beautyUnitList.back()->GetNode().LocalPosition();
        first->GetNode().SetLocalPosition({last.x + PLATFORM_INTERVAL, last.y, last.z});
        beautyUnitList.erase(beautyUnitList.begin());
        beautyUnitList.push_back(first);
        UpdateUnit(2);
    } else if (s > 0 && !beautyUnitList[0]->isEmpty && distance(beautyUnitList[2]) > RecycleDistance) {
        const Ref<NBeautyUnit> last = beautyUnitList.back();
        const Vec3 first = beautyUnitList.front()->GetNode().LocalPosition();
        last->GetNode().SetLocalPosition({first.x - PLATFORM_INTERVAL, first.y, first.z});
        beautyUnitList.pop_back();
        beautyUnitList.insert(beautyUnitList.begin(), last);
        UpdateUnit(0);
    }
    beautyUnitList[1]->CheckShowHomeInfo();
    CheckIfCanMove();
}

void BeautyScene::CheckIfCanMove() {
    const Ref<BeautyFG> touch = m_BeautyFG;
    if (!touch || !m_curPet) return;
    touch->CanHeadRight = touch->CanHeadLeft = true;
    const float petX = m_curPet->Position().x;
    if (touch->IsHeadingRight && petX >= beautyUnitList[2]->GetNode().Position().x - RowEnd)
        touch->CanHeadRight = false;
    if (!touch->IsHeadingRight && petX <= beautyUnitList[0]->GetNode().Position().x + RowEnd)
        touch->CanHeadLeft = false;
}

bool BeautyScene::IsFloor(const Node& node) const {
    return &node == tempFloor1.Get() || &node == tempFloor2.Get() || &node == tempFloor3.Get();
}

}  // namespace tamsel
