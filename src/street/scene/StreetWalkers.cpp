// The other players' dogs that walk the street past the player's own: who comes next, how each is made and dressed,
// how they move as the player walks, and a tap that stops one and shows its owner's house.
#include "street/scene/StreetWalkers.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "common/CommonUtils.h"
#include "common/Constants.h"
#include "common/DebugTool.h"
#include "common/Text.h"
#include "engine/render/Camera.h"
#include "game/GameHelper.h"
#include "game/GlobalParameters.h"
#include "game/LayerDef.h"
#include "game/tool/SceneTools.h"
#include "pet/Pet.h"
#include "petai/NAIConst.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "street/StreetMgr.h"
#include "street/scene/StreetPet.h"
#include "street/scene/StreetScene.h"
#include "street/scene/ZoneUnit.h"
#include "street/ui/StreetPetInfoUI.h"
#include "street/ui/StreetUI.h"
#include "ui/UIParent.h"
#include "world/pet/PetData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace StreetWalkers {

// The offset from the middle of the screen, as a share of its width, becomes the speed, so it lies
// in [-0.5, 0.5) for an x on the screen. With a width of 1000, x = 900 gives 0.4. x = 520 gives
// 0.02, which is within StandBand: the walker stands if fewer than two do, and otherwise goes at
// 0.1. x = 470 gives -0.03 and, with two standing, -0.1.
float PickSpeed(int screenX, int screenWidth, int standing) {
    // Leaves before the division below, which a width of 0 would break.
    if (screenWidth <= 0) return SlowestSpeed;
    const float drawn = (screenX - screenWidth / 2.0f) / static_cast<float>(screenWidth);
    if (std::abs(drawn) < StandBand && standing < MaxStanding) return 0;
    if (drawn >= 0 && drawn < SlowestSpeed) return SlowestSpeed;
    if (drawn < 0 && drawn > -SlowestSpeed) return -SlowestSpeed;
    return drawn;
}

// A standing walker, with speed 0, comes in on the same side as one with a positive speed.
float StartX(float speed, int spread) {
    return static_cast<float>(speed < 0 ? StreetMgr::initX + spread : spread - StreetMgr::initX);
}

float Step(float pet, float mine, bool streetMoves) {
    const float street = streetMoves ? mine : 0;
    float step = std::abs(pet - street);
    // A walker no faster than the player's dog and going its way falls behind, as does one standing while the dog
    // heads toward higher plates.
    const bool sameWay = (pet > 0 && mine > 0) || (pet <= 0 && mine < 0);
    if (std::abs(pet) <= std::abs(mine) && sameWay) step = -step;
    return step * (mine != 0 ? StepWhileWalking : StepWhileStanding);
}

std::vector<std::string> WornClothes(std::string_view clothes, const DateTime& now) {
    const std::vector<std::string> pieces = CommonUtils::Split(clothes, '_');
    std::vector<std::string> worn;
    // Pieces are read in pairs of id and expiry. Writing i + 1 on the left avoids size() - 1,
    // which would wrap round for an empty list. A garment whose expiry equals now is still worn.
    for (size_t i = 0; i + 1 < pieces.size(); i += 2)
        if (!pieces[i].empty() && !(CommonUtils::DateParse(pieces[i + 1]) < now)) worn.push_back(pieces[i]);
    return worn;
}

}  // namespace StreetWalkers

namespace {

using namespace StreetWalkers;

constexpr char WalkerAI[] = "street";
/// New walkers come in at this depth, up to `DepthSpread` further toward the camera: along the back of the pavement,
/// where even the largest dog passes behind the player's own and never covers it.
constexpr float WalkerDepth = -30, DepthSpread = 7;
constexpr Vec3 WalkerEuler{0, -90, 0};
constexpr int StartSpread = 100;

Ref<NNPetAI> MindOf(const StreetPet& pet) {
    return pet.GetNode().GetComponent<NNPetAI>();
}

std::string KeyOf(const StreetPet& pet) {
    return pet.m_user ? pet.m_user->strUserId() : std::string();
}

// Undoes the Bind made in GenSteetPets. Both use the owner's id as the key, so m_user must still
// be set on the pet at this point.
void Release(const StreetPet& pet) {
    if (const Ref<PetAICtrl> pets = PetAICtrl::i()) pets->ReleaseBind(KeyOf(pet));
}

// A walker stopped by a tap keeps its speed and does not count here; only those drawn with speed 0
// do. Empty Refs are passed over.
int StandingCount(const std::vector<Ref<StreetPet>>& walkers) {
    return static_cast<int>(
        std::ranges::count_if(walkers, [](const Ref<StreetPet>& pet) { return pet && pet->m_Speed() == 0; }));
}

Ref<Node> BuildWalker(UserData& user, const Ptr<PetData>& record, const Ref<Node>& parent) {
    if (record) return PetFactory::GeneratePetByData(record, parent, StreetScene::DogScale, true, false);
    return PetFactory::GeneratePetByType(user.m_nMainPetType, parent, StreetScene::DogScale, true, true);
}

void Dress(Node& model, const UserData& user) {
    const Ref<PetDressMgr> dress = PetDressMgr::i();
    if (!dress) return;
    for (const std::string& item : WornClothes(user.mainPetsClotheIds, DateTime::Now()))
        dress->HandleDressEvent(model, user.m_nMainPetType, item);
    dress->CombineMeshes(model);
}

}  // namespace

Routine StreetMgr::GenPetsOnStreet() {
    // The chain outlives neither the manager nor the visit.
    const Life manager = GetLife();
    for (;;) {
        // The wait heads the loop, so a round that makes no walker also costs the full interval,
        // and the first walker comes only after one.
        co_await Seconds(GenerateSeconds);
        // Checked after each wait, because the manager may have gone while the coroutine was
        // suspended; the lines below use its members.
        if (!manager.IsAlive() || GlobalParameters::CurLocation() != Location::Street) co_return;
        if (std::ranges::count_if(streetPetsList, [](const Ref<StreetPet>& pet) { return bool(pet); }) < MaxWalkers)
            GenSteetPets();
    }
}

// Makes at most one walker. Each early return gives up this turn only, and GenPetsOnStreet tries
// again after its next wait.
void StreetMgr::GenSteetPets() {
    const Ptr<UserData> user = PopSteetUser();
    if (!user || user->userId == UserMgr::i().MyUserId()) return;
    const Ref<StreetScene> scene = StreetScene::i();
    const Ref<ZoneUnit> zone = scene ? scene->m_zoneUnit : nullptr;
    if (!zone || !zone->tfMove) return;

    const Ptr<PetData> record = user->m_MainPetData();
    const Ref<Node> model = BuildWalker(*user, record, zone->tfMove);
    if (!model) return;
    model->SetName(fmt::format("street_{}_{}", user->strUserId(), user->m_nMainPetId));
    const float z = CommonUtils::GetRandom(WalkerDepth, DepthSpread);
    model->SetLocalPosition({0, 0, z});
    model->SetLocalEuler(WalkerEuler);

    const Ref<StreetPet> pet = model->GetOrAddComponent<StreetPet>();
    pet->m_user = user;
    pet->m_pet = record;
    pet->m_tfPet = model;
    if (const Ref<PetAICtrl> pets = PetAICtrl::i()) pets->Bind(user->strUserId(), model);
    const Ref<NNPetAI> mind = MindOf(*pet);
    if (mind) mind->SetAI(WalkerAI, false);

    const int width = static_cast<int>(Constants::screenWidth());
    // The walker is not in streetPetsList yet, so it does not count itself: with one standing it
    // may become the second, with two it has to move.
    const float speed = PickSpeed(CommonUtils::GetRandomInt(width), width, StandingCount(streetPetsList));
    pet->Run1(speed);
    // The model stood at x = 0 until now, as the side it comes in on depends on the speed. The
    // depth drawn earlier is kept.
    model->SetLocalPosition({StartX(speed, CommonUtils::GetRandomInt(-StartSpread, StartSpread)), 0, z});
    if (mind) DoRun(*mind, speed);
    streetPetsList.push_back(pet);

    Dress(*model, *user);
    LayerTool::SetLayer(model, LayerDef::LAYER_STREET);
    StreetPetInfoUI::OpenUI(pet, model);
}

// Runs once per physics step from the scene. Without a scene or a player's dog, mine is 0 and the
// walkers move at the standing rate.
void StreetMgr::UpdateStreetPetsPos() {
    const Ref<StreetScene> scene = StreetScene::i();
    const float mine = scene && scene->m_curPet ? scene->m_curPet->m_Speed() : 0;
    const bool streetMoves = walk.CanMove();
    // Going from the end, an erase shifts only entries that were already handled. The test comes
    // before the decrement, so index 0 is still visited and an empty list is skipped.
    for (auto at = streetPetsList.size(); at-- > 0;) {
        // A walker whose dog is gone no longer counts toward the street's ten.
        const Ref<StreetPet> pet = streetPetsList[at];
        if (!pet) {
            streetPetsList.erase(streetPetsList.begin() + static_cast<std::ptrdiff_t>(at));
            continue;
        }
        Node& node = pet->GetNode();
        if (!pet->m_bStop) node.Translate(Axis::Forward * Step(pet->m_Speed(), mine, streetMoves));
        if (std::abs(node.LocalPosition().x) < destroyX) continue;
        // The binding is released while the pet can still give its owner's id. pet is a copy of
        // the list's Ref, so erasing the entry does not touch it, and the node goes last.
        Release(*pet);
        streetPetsList.erase(streetPetsList.begin() + static_cast<std::ptrdiff_t>(at));
        node.Destroy();
    }
}

// The bindings are released before the list is cleared, since the list is where the owners' ids
// are reached. The nodes are not destroyed here.
void StreetMgr::LeaveStreet() {
    for (const Ref<StreetPet>& pet : streetPetsList)
        if (pet) Release(*pet);
    streetPetsList.clear();
    nowClickStreetPet = nullptr;
}

void StreetPet::OnClickPet() {
    DebugTool::Log("[StreetPetEventHandler.OnFingerDown] hitPet.m_user.strUserId : {}", KeyOf(*this));
    StreetMgr& street = StreetMgr::i();
    // A dog without an owner, the player's own, and the walker already chosen do not react, so a
    // second tap on the same walker neither restarts it nor shows the card again.
    if (!m_user || m_user->userId == UserMgr::i().MyUserId() || street.nowClickStreetPet.Get() == this) return;
    // One tapped walker stands at a time. The one before goes on at its old speed, which the stop
    // left untouched, and DoRun gives it back the matching animation.
    if (const Ref<StreetPet> before = street.nowClickStreetPet) {
        before->m_bStop = false;
        if (const Ref<NNPetAI> mind = MindOf(*before)) StreetMgr::DoRun(*mind, before->m_Speed());
    }
    m_bStop = true;
    // The stop does not depend on the panel. For the card, the dog's position is taken to the
    // screen and from there into the UI camera's world; without that camera the card is shown at
    // 0, 0.
    if (const Ref<StreetUI> panel = StreetUI::i()) {
        const auto card = New<HomeInfoData>(m_user);
        if (const Ref<Camera> ui = UIParent::GetUICamera(UILayerDef::FullScreenLayer))
            panel->ShowWalkerCard(m_user->nPlate, card,
                                  ui->ScreenToWorld(GameUtils::WorldToScreenPoint(GetNode().Position())));
        else
            panel->ShowHomeInfo(m_user->nPlate, card, 0, 0);
    }
    // Set only after the walker before has been read from the same field above.
    street.nowClickStreetPet = this;
    NAIUtils::PlayAnim(MindOf(*this), NAIAnimConst::ANIM_ZL_IDLE, 1, {}, {}, true);
}

}  // namespace tamsel
