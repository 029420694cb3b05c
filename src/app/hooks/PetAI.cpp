// What the features above the dogs' minds give them: their bodies, clothes and windows. What the place that they
// stand in answers is its stage (petai/scene/PetStage.h), which each place keeps on its scene.
#include "app/hooks/Hooks.h"
#include "house/House.h"
#include "pet/PetFactory.h"
#include "pet/care/ThinkUI.h"
#include "pet/look/PetDressMgr.h"
#include "pet/ui/BatheUI.h"
#include "pet/ui/DressModeUI.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "relations/Relations.h"
#include "world/pet/PetData.h"

namespace tamsel {
namespace {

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
    PetAICtrl::WornPart.Connect([](const Node& model, int slot) { return PetDressMgr::i()->WornPart(model, slot); });
    PetAICtrl::OpenDressing.Connect(&DressModeUI::OpenUI);
    PetAICtrl::CloseDressing.Connect(&DressModeUI::RemoveUI);
    PetAICtrl::DressStage.Connect(&DressModeUI::Stage);
}

// The dogs' minds: what the features still to come will answer

void ConnectPetAIOwed() {
    PetAICtrl::PetTapped.Remove(&Wiring::Listener());
    PetAICtrl::PetTapped.Add(&Wiring::Listener(), [](NNPetAI& pet) {
        const Ref<InterUI> ui = InterUI::i();
        const Ptr<PetData> data = pet.mPetData();
        if (ui && data && data->IsMy() && !ui->BelongToCurInterMy(pet)) ui->Reset();
        const Ref<PetAICtrl> pets = PetAICtrl::i();
        if (!pets || !House::IsInRoom() || pets->OtherPetAI().Get() != &pet || BatheUI::i()) return;
        InterUI::Open(pets->MyPetAI(), &pet, true);
    });
    PetAICtrl::OtherPetSelected.Remove(&Wiring::Listener());
    PetAICtrl::OtherPetSelected.Add(&Wiring::Listener(), [](NNPetAI& my, NNPetAI& other) {
        const Ptr<PetData> mine = my.mPetData(), theirs = other.mPetData();
        if (mine && theirs && mine->IsMy() && !theirs->IsMy()) InterUI::Open(&my, &other, false);
    });
    PetAICtrl::InteractionBegins.Remove(&Wiring::Listener());
    PetAICtrl::InteractionBegins.Add(&Wiring::Listener(), [] {
        if (const Ref<InterUI> ui = InterUI::i()) ui->HideInter();
    });
    PetAICtrl::InteractionChoice.Remove(&Wiring::Listener());
    PetAICtrl::InteractionChoice.Add(&Wiring::Listener(), [] {
        if (const Ref<InterUI> ui = InterUI::i()) ui->ShowInter();
    });
    PetAICtrl::AreFriends.Connect([](const NNPetAI& pet, const NNPetAI& other) {
        const Ptr<PetData> mine = pet.mPetData(), theirs = other.mPetData();
        const Ptr<InterData> pair =
            mine && theirs ? InterMgr::i().FindInterData(mine->m_nPetId, theirs->m_nPetId) : nullptr;
        return pair && pair->val > InterMgr::InterLevels[InterConst::INTER_INDEX_FRD];
    });
}

}  // namespace

void Wiring::ConnectPetAIHooks() {
    ConnectPetAI();
    ConnectPetAIOwed();
}

}  // namespace tamsel
