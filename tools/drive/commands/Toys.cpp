// Things of the scene that a script touches by their item: putting one down from the bag, touching the one in the
// scene, and the rewards that wait on the floor.
#include "account/user/UserMgr.h"
#include "bag/BagMgr.h"
#include "engine/physics/Rigidbody.h"
#include "game/GlobalParameters.h"
#include "items/ItemManager.h"
#include "items/pickup/Pickups.h"
#include "items/pickup/PropManager.h"
#include "items/toys/Ball.h"
#include "pet/PetData.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Targets.h"

namespace drive {
namespace {

Ptr<BagItem> EntryOf(const std::string& itemId) {
    const BagItems entries = BagMgr::i().GetItemListByItemId(UserMgr::i().strMyUserId(), itemId);
    if (entries.empty()) throw Error("the bag holds no {}", itemId);
    return entries.front();
}

/// The path of the item's object in the scene.
std::string PathOf(const std::string& itemId) {
    const Ref<Node> tf = ItemManager::i().GetItemTf(*EntryOf(itemId));
    if (!tf) throw Error("{} is not in the scene", itemId);
    return tf->Path();
}

Ref<Node> Dog() {
    const Ref<PetAICtrl> pets = PetAICtrl::i();
    const Ref<NNPetAI> dog = pets ? pets->MyPetAI() : nullptr;
    if (!dog) throw Error("no dog of the player's is here");
    return &dog->GetNode();
}

DRIVE_COMMAND(Put, "put <item id>", "puts the item down in front of the camera, as the bag does when it is used") {
    driver.Start();
    BagMgr::i().DropItemToScene(EntryOf(args.Word()));
    driver.Wait(1);
}

DRIVE_COMMAND(Toy, "toy <item id> <touch> [words]",
              "a touch on the item's object in the scene: toy 20c01001 double-tap") {
    driver.Start();
    const std::string path = PathOf(args.Word());
    std::vector<std::string> words{args.Word(), path};
    for (std::string& word : args.Rest()) words.push_back(word == "it" ? path : std::move(word));
    RunCommand(driver, Args(words));
}

DRIVE_CONDITION(Headed, "headed <item id>", "the ball is in play and flies back from the dog's head") {
    driver.Start();
    const Ref<Node> tf = ItemManager::i().GetItemTf(*EntryOf(args.Word()));
    const Ref<Ball> ball = tf ? tf->GetComponent<Ball>() : nullptr;
    const Ref<Rigidbody> body = tf ? tf->GetComponent<Rigidbody>() : nullptr;
    if (!ball || !body) return {false, "no ball"};
    const bool back = ball->isPlayingBall && ball->petTf && body->Velocity().x < 0;
    return {back, fmt::format("playing {}, {} throws, moving at {:.0f}", ball->isPlayingBall, ball->playCount,
                              body->Velocity().x)};
}

DRIVE_COMMAND(Reward, "reward <coins|exp|hearts> <amount>", "the player's dog gives a reward, as stroking it does") {
    driver.Start();
    const std::string kind = args.Word();
    const int amount = args.Int();
    const Ref<PropManager> props = PropManager::i();
    if (!props) throw Error("there is no PropManager");
    if (kind == "coins")
        props->CreatPickedCoin(amount, Dog(), CoinSource::TouchPet);
    else if (kind == "exp")
        props->CreatPickedExp(amount, Dog(), Dog()->GetComponent<NNPetAI>()->mPetData()->m_nPetId);
    else if (kind == "hearts")
        props->CreatPickedCare(amount, Dog());
    else
        throw Error("coins, exp or hearts");
}

DRIVE_COMMAND(Collect, "collect [time]", "taps every reward that lies on the floor until none is left [30 s]") {
    driver.Start();
    const double patience = args.Duration(30);
    const auto resting = [] {
        std::vector<Ref<Node>> found;
        if (const Ref<GlobalParameters> global = GlobalParameters::Instance())
            for (const Ref<Pickup>& pickup : global->itemTier->GetComponentsInChildren<Pickup>())
                if (!pickup->isMove) found.push_back(&pickup->GetNode());
        return found;
    };
    const bool done = driver.WaitUntil(
        [&] {
            for (const Ref<Node>& pickup : resting())
                if (pickup && pickup->GetComponent<Pickup>()->isOnGround) Tap(driver, Locate(pickup->Path()));
            return resting().empty();
        },
        patience);
    if (!done) throw Error("{} rewards are left on the floor", resting().size());
    driver.Wait(1);
}

}  // namespace
}  // namespace drive
