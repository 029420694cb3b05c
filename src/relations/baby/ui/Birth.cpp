/*
 * Shows a bubble over a pregnant dog that counts down to the birth and then takes the click that
 * asks for it. Open makes the node and gives it the dog and its record; Start hooks it to the
 * scene and to BabyMgr's minute event, and Init picks the bar or the button from babyTime. BabyMgr
 * does the counting, so the bubble just redraws. A refused birth goes back through Init.
 */
#include "relations/baby/ui/Birth.h"

#include "common/DebugTool.h"
#include "engine/scene/Template.h"
#include "engine/widgets/ProgressBar.h"
#include "game/GlobalParameters.h"
#include "game/UIFollowTarget.h"
#include "pet/Pet.h"
#include "petai/NNPetAI.h"
#include "relations/baby/BabyMgr.h"
#include "ui/UIConst.h"
#include "ui/WindowKit.h"
#include "world/pet/PetData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr float SmallestScale = 0.6f;
constexpr float Carrying = PetConst::BABY_TIME_VAL;

bool InLivingRoom(Location place = GlobalParameters::CurLocation()) {
    return place == Location::Lobby || place == Location::Lobby2;
}

}  // namespace

REGISTER_COMPONENT(Birth);

std::string Birth::GetName(const PetData& pet) {
    return "birth_" + pet.PetKey();
}

void Birth::Open(Ref<NNPetAI> tarNai) {
    if (!tarNai) return;
    const Ptr<PetData> pet = tarNai->mPetData();
    if (!pet) return;
    if (SickUI::Open(tarNai)) return;
    // The old bubble goes before the checks below, so reopening for a dog no longer pregnant, or
    // out of the living room, removes it, and a second bubble does not stack on the first.
    if (const Ref<Node> old = tarNai->GetFollowItem(GetName(*pet)))
        if (const auto bubble = old->GetComponent<Birth>()) bubble->OnClose();
    DebugTool::Log("[Birth.Open] {} minutes to go, at {}", pet->babyTime,
                   static_cast<int>(GlobalParameters::CurLocation()));
    if (!pet->IsConceive() || !InLivingRoom()) return;
    const Ref<Node> node = Instantiate(UIConst::GetUIPath("Birth"), GlobalParameters::Instance()->itemToFollow);
    node->SetName(GetName(*pet));
    const auto bubble = node->GetComponent<Birth>();
    bubble->tarNai = tarNai;
    bubble->petData = pet;
    tarNai->AddFollowItem(node);
}

void Birth::Bind(Binder& bind) {
    BIND_FIELDS(bind, progressBar, parent, tfToBirth, goFollow);
    BIND_HANDLERS(bind, OnClickBaby);
}

void Birth::Start() {
    uiFollow = UIFollowTarget::AddToPetHead(tarNai, goFollow, 0, OFFY_NORMAL);
    if (tarNai) {
        // Small dogs get a larger bubble: a scale of 0.4 becomes 0.6 on all axes, while 0.8 is
        // kept.
        const Vec3 scale = tarNai->GetNode().LocalScale();
        parent->SetLocalScale(scale.x < SmallestScale ? Vec3(SmallestScale) : scale);
    }
    // The dog may walk into the yard, where the bubble does not show.
    GlobalParameters::ChangeLocationEvent.Add(this,
                                              [this](Location place) { goFollow->SetActive(InLivingRoom(place)); });
    BabyMgr::i().MinuteCarried.Add(this, [this](const PetData& mother) { OnMinuteCarried(mother); });
    Init();
}

void Birth::Init() {
    if (!petData || !petData->IsConceive()) return OnClose();
    ShowCarried();
    if (petData->babyTime <= 0) return ShowDue();
    // Both the bar and the button are set here, as in ShowDue, because a refused birth brings the
    // bubble back through Init in either state.
    tfToBirth->SetActive(false);
    progressBar->GetNode().SetActive(true);
    if (uiFollow) uiFollow->SetOffY(OFFY_NORMAL);
    BabyMgr::i().Carry(petData);
}

void Birth::ShowCarried() {
    // The bar is empty with the full term to go and reaches 1 with no minutes left; half the term
    // left gives 0.5.
    progressBar->SetValue((Carrying - static_cast<float>(petData->babyTime)) / Carrying);
}

// The button stands higher than the bar, clear of the dog's ears.
void Birth::ShowDue() {
    progressBar->GetNode().SetActive(false);
    tfToBirth->SetActive(true);
    if (uiFollow) uiFollow->SetOffY(OFFY_TOBIRTH);
}

void Birth::OnMinuteCarried(const PetData& mother) {
    // The event is not tied to one dog, so the mother is matched by address against the record
    // this bubble holds.
    if (&mother != petData.get()) return;
    ShowCarried();
    if (mother.babyTime < 1) ShowDue();
}

void Birth::OnClickBaby() {
    if (!petData || petData->babyTime != 0) return;
    if (!BabyMgr::MayGiveBirth(*petData)) return TipMgr::i().Alert(LocalLang::LACK_TO_BIRTH_POWER);
    TipMgr::i().Confirm(LocalLang::READY_TO_BIRTH, Callback(&Birth::ToBirth));
}

void Birth::ToBirth() {
    if (!BabyMgr::i().GiveBirth(petData, Callback(&Birth::FreshUI))) Init();
}

void Birth::FreshUI(BaseDto& dto) {
    if (dto.IsSuccess()) return OnClose();
    Init();
}

void Birth::OnClose() {
    // Off the dog's list first, so that the next Open does not find a bubble that is being
    // destroyed.
    if (tarNai) tarNai->RemoveFollowItem(GetNode());
    GetNode().SetActive(false);
    GetNode().Destroy();
}

}  // namespace tamsel
