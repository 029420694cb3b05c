// The answers to the relations' hooks: the windows that their managers do not know, what the park tells the
// interaction window, and the breeding windows that it opens.
#include "relations/Relations.h"

#include "app/hooks/Hooks.h"
#include "park/Park.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "world/pet/PetData.h"

namespace tamsel {
namespace {

/// The room hears of the interaction from the park's stage as it starts, and the park ends it.
void StartInPark(Ref<NNPetAI> my, Ref<NNPetAI> other, const std::string& cmd, int interVal) {
    const Ref<PetAICtrl> pets = PetAICtrl::i();
    const Ptr<PetData> target = other ? other->mPetData() : nullptr;
    if (!pets || !target) return;
    pets->StartInterAction(
        my, other, cmd,
        [](NAICallbackDelegateParam& end) {
            if (const auto* running = std::any_cast<Ptr<ParkDto>>(&end.param); running && *running)
                Park::CallbackInter(**running);
        },
        ParkMgr::i().InterMessage(*target, cmd, interVal));
}

}  // namespace

void Wiring::ConnectRelationsHooks() {
    BabyMgr::OfferBaby.Connect([](const Ptr<BabyData>& litter) { SelectPetUI::OpenUI(litter); });
    BabyMgr::IsChoosing.Connect([] { return bool(SelectPetUI::i()); });
    InterUI::InPark.Connect([] { return Park::i() != nullptr; });
    InterUI::ParkRefuses.Connect([](int otherOwner) { return ParkMgr::i().RefusesInter(otherOwner); });
    InterUI::StartInPark.Connect(StartInPark);
    InterUI::UseParkItem.Connect([](int itemId, int) { ParkInterUI::UseParkInterItem(itemId); });
    InterUI::RingShown.Add(&Wiring::Listener(), &Park::MenuStateDelegate);  // the park's chat steps aside
    InterUI::OpenMatingGame.Connect(
        [](const Ptr<InterData>& pair, const InterXmlData& row) { PetBirthUI::OpenUI(pair, row); });
}

}  // namespace tamsel
