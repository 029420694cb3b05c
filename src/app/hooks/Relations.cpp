// The answers to the relations' hooks: the windows that their managers do not know.
#include "relations/Relations.h"
#include "app/hooks/Hooks.h"

namespace tamsel {

void Wiring::ConnectRelationsHooks() {
    BabyMgr::OfferBaby.Connect([](const Ptr<BabyData>& litter) { SelectPetUI::OpenUI(litter); });
    BabyMgr::IsChoosing.Connect([] { return bool(SelectPetUI::i()); });
}

}  // namespace tamsel
