// What the features above the dogs' minds give them: their bodies, clothes and windows. What the place that they
// stand in answers is its stage (petai/scene/PetStage.h), which each place keeps on its scene.
#include "petai/Petai.h"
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
    // The seconds are passed on as they come; the hook always asks for the sick bubble, so no
    // other kind can be opened through it.
    NNPetAI::ShowSick.Connect([](NNPetAI& pet, float seconds) { ThinkUI::Open(ThinkType::Sick, &pet, seconds); });
    PetAIHooks::BuildBreed.Connect(
        [](int type, Ref<Node> parent) { return PetFactory::GeneratePetByType(type, std::move(parent), true); });
    PetAIHooks::BuildPet.Connect([](const Ptr<PetData>& pet, Ref<Node> parent) {
        return PetFactory::GeneratePetByData(pet, std::move(parent), 1, true, true);
    });
    PetAIHooks::DressShownPet.Connect([](Node& model, const PetData& pet) {
        // Type and clothes are read from the record, not from the model, so the model needs
        // nothing but its body when this is called.
        PetDressMgr::i()->HandleDressEvent(model, pet.m_PetType(), pet.Cloths());
    });
    PetAIHooks::WornPart.Connect([](const Node& model, int slot) { return PetDressMgr::i()->WornPart(model, slot); });
    PetAIHooks::OpenDressing.Connect(&DressModeUI::OpenUI);
    PetAIHooks::CloseDressing.Connect(&DressModeUI::RemoveUI);
    PetAIHooks::DressStage.Connect(&DressModeUI::Stage);
}

// The dogs' minds: what the features still to come will answer

void ConnectPetAIOwed() {
    // Taking the listener's handler off before adding it keeps a second run of the wiring from
    // leaving two of them, which would answer one tap twice. The other events below follow the
    // same pattern.
    PetAIHooks::PetTapped.Remove(&Wiring::Listener());
    PetAIHooks::PetTapped.Add(&Wiring::Listener(), [](NNPetAI& pet) {
        const Ref<InterUI> ui = InterUI::i();
        const Ptr<PetData> data = pet.mPetData();
        // A tap on one of the player's own dogs that is not part of the window's current
        // interaction resets the window first. This happens even when the checks below then end
        // the tap.
        if (ui && data && data->IsMy() && !ui->BelongToCurInterMy(pet)) ui->Reset();
        const Ref<PetAICtrl> pets = PetAICtrl::i();
        // Only a tap in a room, on the very body that the scene holds as its other dog, and with
        // no bath open, goes on to the window.
        if (!pets || !House::IsInRoom() || pets->OtherPetAI().Get() != &pet || BatheUI::i()) return;
        InterUI::Open(pets->MyPetAI(), &pet, true);
    });
    PetAIHooks::OtherPetSelected.Remove(&Wiring::Listener());
    PetAIHooks::OtherPetSelected.Add(&Wiring::Listener(), [](NNPetAI& my, NNPetAI& other) {
        const Ptr<PetData> mine = my.mPetData(), theirs = other.mPetData();
        // The player's own dog has to come first and somebody else's second. Two dogs of the
        // player, two strangers, or a dog without a record open nothing.
        if (mine && theirs && mine->IsMy() && !theirs->IsMy()) InterUI::Open(&my, &other, false);
    });
    PetAIHooks::InteractionBegins.Remove(&Wiring::Listener());
    PetAIHooks::InteractionBegins.Add(&Wiring::Listener(), [] {
        if (const Ref<InterUI> ui = InterUI::i()) ui->HideInter();
    });
    PetAIHooks::InteractionChoice.Remove(&Wiring::Listener());
    PetAIHooks::InteractionChoice.Add(&Wiring::Listener(), [] {
        if (const Ref<InterUI> ui = InterUI::i()) ui->ShowInter();
    });
    PetAIHooks::AreFriends.Connect([](const NNPetAI& pet, const NNPetAI& other) {
        const Ptr<PetData> mine = pet.mPetData(), theirs = other.mPetData();
        // A missing record on either side gives no pair, and no pair counts as not being friends.
        const Ptr<InterData> pair =
            mine && theirs ? InterMgr::i().FindInterData(mine->m_nPetId, theirs->m_nPetId) : nullptr;
        // The value must lie above the threshold, not on it: were the threshold 100, a pair at 100
        // would not be friends yet and one at 101 would.
        return pair && pair->val > InterMgr::InterLevels[InterConst::INTER_INDEX_FRD];
    });
}

}  // namespace

// The two halves connect different hooks, so neither depends on the other having run.
void Wiring::ConnectPetAIHooks() {
    ConnectPetAI();
    ConnectPetAIOwed();
}

}  // namespace tamsel
