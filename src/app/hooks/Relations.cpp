// The answers to the relations' hooks: the windows that their managers do not know, what the park tells the
// interaction window, and the breeding windows that it opens.
#include "relations/Relations.h"

#include "app/hooks/Hooks.h"
#include "client/GameBridge.h"
#include "client/TsClient.h"
#include "client/room/SocketClientManager.h"
#include "lang/LocalLang.h"
#include "park/Park.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "ui/TipMgr.h"
#include "world/pet/PetData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

bool RoomConnected() {
    return GameBridge::tsClient && GameBridge::tsClient->socketManager &&
           GameBridge::tsClient->socketManager->IsConnected();
}

/// The room hears of the interaction from the park's stage as it starts, and the park ends it.
void StartInPark(Ref<NNPetAI> my, Ref<NNPetAI> other, const std::string& cmd, int interVal) {
    const Ref<PetAICtrl> pets = PetAICtrl::i();
    const Ptr<PetData> target = other ? other->mPetData() : nullptr;
    if (!pets || !target) return;
    const auto message = GetDto<ParkDto>();
    message->userId = UserMgr::i().MyUserId();
    message->tUserId = target->userId;
    message->interCmd = cmd;
    message->interVal = interVal;
    pets->StartInterAction(
        my, other, cmd,
        [](NAICallbackDelegateParam& end) {
            if (const auto* running = std::any_cast<Ptr<ParkDto>>(&end.param); running && *running)
                Park::CallbackInter(**running);
        },
        message);
}

bool ParkRefuses(int otherOwner) {
    if (!RoomConnected()) {
        TipMgr::i().Alert(LocalLang::LOST_CONNECT);
        return true;
    }
    const ParkMgr& park = ParkMgr::i();
    return park.CheckBlockAndHint(otherOwner) || park.CheckBusyAndHint(UserMgr::i().MyUserId()) ||
           park.CheckBusyAndHint(otherOwner);
}

}  // namespace

void Wiring::ConnectRelationsHooks() {
    BabyMgr::OfferBaby.Connect([](const Ptr<BabyData>& litter) { SelectPetUI::OpenUI(litter); });
    BabyMgr::IsChoosing.Connect([] { return bool(SelectPetUI::i()); });
    InterUI::InPark.Connect([] { return Park::i() != nullptr; });
    InterUI::ParkRefuses.Connect(ParkRefuses);
    InterUI::StartInPark.Connect(StartInPark);
    InterUI::UseParkItem.Connect([](int itemId, int) { ParkInterUI::UseParkInterItem(itemId); });
    InterUI::RingShown.Add(&Wiring::Listener(), &Park::MenuStateDelegate);  // the park's chat steps aside
    InterUI::OpenMatingGame.Connect(
        [](const Ptr<InterData>& pair, const InterXmlData& row) { PetBirthUI::OpenUI(pair, row); });
}

}  // namespace tamsel
