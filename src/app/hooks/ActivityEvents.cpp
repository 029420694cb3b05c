// The answers to the hooks of the activity window and the pay-point exchange, and what the older features owe them:
// the activity item that a pet finds, and the activity state that other replies bring along.
#include "activities/Activities.h"
#include "app/hooks/Hooks.h"
#include "client/GameBridge.h"
#include "client/resource/EngineTools.h"
#include "engine/core/Screen.h"
#include "game/start/CallFunctions.h"
#include "items/pickup/PropManager.h"
#include "pet/BasePetScript.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "relations/Relations.h"
#include "world/pet/PetData.h"

namespace tamsel {
namespace {

constexpr char Treasure[] = "ItemRes/Other/treasure";

void PopTreasure(const std::string& petKey) {
    const Ref<PetAICtrl> pets = PetAICtrl::i();
    const Ref<NNPetAI> pet = pets ? pets->GetBind(petKey) : nullptr;
    const Ref<PropManager> props = PropManager::i();
    if (!pet || !props) return;
    const Ref<Node> treasure = EngineTools::GetResources<Node>(Treasure);
    if (!treasure) return;
    const Vec2 screen = Screen::Size();
    props->CreatPickedItem(1, &pet->GetNode(), treasure, {screen.x - 10, screen.y / 2 + 80});
}

}  // namespace

void Wiring::ConnectActivityHooks() {
    CommonActivityMgr::PollNow.Connect([] {
        if (const Ref<TsClient> client = GameBridge::tsClient)
            client->DispatchToMainThread(&CallFunctions::PingPongData);
    });
    CommonActivityMgr::PopTreasure.Connect(&PopTreasure);
    ZExchangeMgr::FreshWindow.Connect([] {
        if (const Ref<ZExchangeUI> window = ZExchangeUI::i()) window->RefreshCurrentPanel();
    });
    BasePetScript::ActPointEarned.Connect([](const PetData& pet) { CommonActivityMgr::i().AddActPoint(pet.PetKey()); });
    InterMgr::ActivityDataCame.Connect(
        [](const BaseDto& reply) { CommonActivityMgr::i().ParseCommonActivityMsg(reply); });
}

}  // namespace tamsel
