// The answers to the pets' hooks, and what the pets ask of the features out in the world.
#include "app/hooks/Hooks.h"
#include "bag/ui/BagUI.h"
#include "beauty/Beauty.h"
#include "game/GlobalParameters.h"
#include "house/House.h"
#include "house/paint/PaintMgr.h"
#include "items/ItemFactory.h"
#include "items/pickup/PropManager.h"
#include "pet/BasePetScript.h"
#include "pet/PetFactory.h"
#include "pet/training/TrainUI.h"
#include "pet/ui/BatheUI.h"
#include "pet/ui/DressModeUI.h"
#include "pet/ui/PetChooseUI.h"
#include "pet/ui/PetInfoUI.h"
#include "pet/ui/SickUI.h"
#include "pet/ui/StorageUI.h"
#include "relations/Relations.h"
#include "social/Social.h"
#include "tasks/TaskNoticeUI.h"
#include "tasks/guide/UserGuideUI.h"
#include "ui/PopUps.h"
#include "ui/TipUI.h"
#include "world/items/BagMgr.h"
#include "world/pet/PetConst.h"
#include "world/pet/PetData.h"
#include "world/tasks/UserGuideMgr.h"

namespace tamsel {

void Wiring::ConnectPetHooks() {
    // The pets
    BasePetScript::DropCoins.Connect([](int coins, Ref<Node> from, CoinSource source) {
        if (const Ref<PropManager> props = PropManager::i()) props->CreatPickedCoin(coins, from, source);
    });
    BasePetScript::DropExperience.Connect([](int exp, Ref<Node> pet, int petId) {
        if (const Ref<PropManager> props = PropManager::i()) props->CreatPickedExp(exp, pet, petId);
    });
    BasePetScript::DropHearts.Connect([](int hearts, Ref<Node> from) {
        if (const Ref<PropManager> props = PropManager::i()) props->CreatPickedCare(hearts, from);
    });
    BatheUI::OpenBag.Connect([] { BagUI::OpenUI(BagUITypeDef::FEED, 1); });
    BatheUI::CloseBag.Connect(&BagUI::RemoveUI);
    BatheUI::IsBagShown.Connect([] { return BagUI::i() && BagUI::i()->IsAct(); });
    DressModeUI::RefreshBag.Connect([] { BagUI::FreshBagUI(); });
    // A reward or a level reached waits until the dog is bathed, dressed, taught or done with the ball, the piece taken
    // from the bag stands where the player puts it, and until the player has read the alert on the screen, unless the
    // window itself asked it. While the new player's guide leads,
    // which shows the reward of each task as the task ends, the rest wait for its overlay.
    PopUps::Busy.Connect([](const Node& window) {
        if (UserGuideMgr::i().IsGuideGoing()) {
            const Ref<TaskNoticeUI> task = TaskNoticeUI::i();
            return UserGuideUI::i() && !(task && &task->GetNode() == &window);
        }
        const Ref<TipUI> alert = TipUI::i();
        return bool(BatheUI::i()) || PaintMgr::i().IsInPaintState() ||
               (alert && alert->IsAct() && !alert->AskedBy(window)) || !Modes::Allows(Act::ShowReward) ||
               ShowTimeScene::IsShowing();
    });
    PetChooseUI::EnterHouse.Connect([] {
        if (const Ref<House> house = House::i()) {
            house->chkBG(true);
            house->EnterFloor1Lobby();
        }
    });
    TrainUI::RoomCamera.Connect([] { return House::i() ? House::i()->ActCamera() : nullptr; });
    TrainUI::MakeCookie.Connect([](const Ptr<BagItem>& cookie, Vec3 at, CreateItemCallDelegate made) {
        ItemFactory::CreateItem(cookie, at, std::move(made));
    });
    PetInfoUI::ShowRelations.Connect([](const Ptr<PetData>& pet) {
        const Ref<PetInfoUI> window = PetInfoUI::i();
        if (const Ref<PetRelationsPage> page =
                window ? window->GetNode().GetComponentInChildren<PetRelationsPage>() : nullptr)
            page->Show(pet);
    });
    PetRelationsPage::CloseWindow.Connect([] { PetInfoUI::Close(); });
    PetInfoUI::OpenDonation.Connect([](const Ptr<PetData>& pet) { PetDonateUI::OpenUI(pet); });
    PetMgr::KeptFromPlayer.Connect([](const PetData& pet) {
        return pet.careType == PetConst::ADOPT_CARE_TYPE_ONLY_FRD && !FrdMgr::i().ContainsFrd(pet.userId);
    });
    SickUI::Healed.Connect([](Ref<NNPetAI> pet) { Birth::Open(std::move(pet)); });
    PetFactory::OpenStateBar.Connect([](Ref<NNPetAI> pet) { Birth::Open(std::move(pet)); });
}

}  // namespace tamsel
