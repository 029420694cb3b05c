// Things of the scene that a script touches by their item: putting one down from the bag, touching the one in the
// scene, and the rewards that wait on the floor.
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Widgets.h"
#include "game/GlobalParameters.h"
#include "items/ItemManager.h"
#include "items/bowls/FoodPot.h"
#include "items/bowls/WaterPot.h"
#include "items/pickup/Pickups.h"
#include "items/pickup/PropManager.h"
#include "items/toys/Ball.h"
#include "items/toys/Balloon.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Targets.h"
#include "world/items/BagMgr.h"
#include "world/pet/PetData.h"
#include "world/user/UserMgr.h"

namespace drive {
namespace {

Ptr<BagItem> EntryOf(const std::string& itemId) {
    const BagItems entries = BagMgr::i().GetItemListByItemId(UserMgr::i().strMyUserId(), itemId);
    if (entries.empty()) throw Error("the bag holds no {}", itemId);
    return entries.front();
}

Node& ObjectOf(const std::string& itemId) {
    const Ref<Node> tf = ItemManager::i().GetItemTf(*EntryOf(itemId));
    if (!tf) throw Error("{} is not in the scene", itemId);
    return *tf;
}

/// A screen point at which a ray reaches the object first, as far from the dogs as can be: they run about in front.
std::string VisiblePointOf(Node& object) {
    const Ref<Camera> camera = Camera::Main();
    const Ref<Collider> collider = object.GetComponent<Collider>();
    if (!camera || !collider) throw Error("{} is not on the screen", object.Path());
    const Vec3 middle = camera->WorldToScreen(collider->WorldBounds().Center());
    if (middle.z <= 0) throw Error("{} is behind the camera", object.Path());
    std::vector<Vec2> dogs;
    if (const Ref<PetAICtrl> pets = PetAICtrl::i())
        for (const std::string& key : pets->mPetList())
            if (const Ref<NNPetAI> pet = pets->GetBind(key))
                dogs.push_back(Vec2(camera->WorldToScreen(pet->GetNode().Position())));
    const auto clearance = [&](Vec2 point) {
        float nearest = 1e9f;
        for (const Vec2 dog : dogs) nearest = std::min(nearest, glm::distance(dog, point));
        return nearest;
    };
    std::optional<Vec2> best;
    // Near the middle first, where a slight roll does not take the toy from under the finger.
    for (const auto& rings : {std::vector{0.f, 4.f, 8.f, 12.f}, std::vector{18.f, 24.f, 30.f, 36.f}}) {
        for (const float radius : rings)
            for (int step = 0; step < (radius == 0 ? 1 : 12); ++step) {
                const float angle = glm::radians(30.f * static_cast<float>(step));
                const Vec2 point = Vec2(middle) + radius * Vec2(std::cos(angle), std::sin(angle));
                const auto hit =
                    Physics::Raycast(camera->ScreenRay(point), Physics::Far, camera->layers & Physics::RayLayers());
                const bool reaches = hit && hit->node && (hit->node.Get() == &object || hit->node->IsUnder(object)) &&
                                     !Widgets::At(point) && point.y < static_cast<float>(Screen::Height()) &&
                                     point.y > 0;
                if (reaches && (!best || clearance(point) > clearance(*best))) best = point;
            }
        if (best) break;
    }
    if (!best) throw Error("{} is covered", object.Path());
    return fmt::format("{:.0f},{:.0f}", best->x, static_cast<float>(Screen::Height()) - best->y);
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

/// The player's dog of that name.
Ref<NNPetAI> DogNamed(const std::string& name) {
    if (const Ref<PetAICtrl> pets = PetAICtrl::i())
        for (const std::string& key : pets->mPetList())
            if (const Ref<NNPetAI> pet = pets->GetBind(key);
                pet && pet->mPetData() && pet->mPetData()->m_NickName == name)
                return pet;
    throw Error("no dog here is called {}", name);
}

DRIVE_COMMAND(Join, "join <item id> <dog>",
              "sends that dog to eat or drink from the bowl, beside any that do already") {
    driver.Start();
    Node& bowl = ObjectOf(args.Word());
    const Ref<NNPetAI> dog = DogNamed(args.Word());
    if (const Ref<FoodPot> food = bowl.GetComponent<FoodPot>()) return dog->StartEat(food);
    if (const Ref<WaterPot> water = bowl.GetComponent<WaterPot>()) return dog->StartDrink(water);
    throw Error("{} is no bowl", bowl.Path());
}

/// Where the object can be touched, once it can: a dog may stand in front of it for a while.
std::string ReachableSpot(Driver& driver, Node& object) {
    std::string spot;
    driver.WaitUntil(
        [&] {
            try {
                spot = VisiblePointOf(object);
            } catch (const Error&) {
                spot.clear();
            }
            return !spot.empty();
        },
        5);
    return spot.empty() ? VisiblePointOf(object) : spot;
}

DRIVE_COMMAND(Toy, "toy <item id> <touch> [words]",
              "a touch on the item's object in the scene, which the words may name as it, or it+20,-10 beside it") {
    driver.Start();
    Node& object = ObjectOf(args.Word());
    const std::string touch = args.Word(), path = object.Path();
    std::vector<std::string> rest = args.Rest();
    // A dog may be running about in front of the toy, so taps go where the toy shows at that very moment.
    if ((touch == "tap" || touch == "double-tap") && (rest.empty() || rest[0] != "it")) {
        const Vec2 point = Locate(ReachableSpot(driver, object));
        Tap(driver, point);
        if (touch == "double-tap") driver.Wait(0.06), Tap(driver, point);
        return driver.Wait(rest.empty() ? 0.5 : Args(rest).Duration());
    }
    const auto isIt = [](const std::string& word) {
        return word == "it" || word.starts_with("it+") || word.starts_with("it-");
    };
    const auto place = [&](const std::string& word) {
        return word == "it" ? ReachableSpot(driver, object) : path + word.substr(2);
    };
    std::vector<std::string> words{touch};
    if (std::ranges::none_of(rest, isIt)) words.push_back(ReachableSpot(driver, object));
    for (std::string& word : rest) words.push_back(isIt(word) ? place(word) : std::move(word));
    RunCommand(driver, Args(words));
}

DRIVE_CONDITION(Reachable, "reachable <item id>", "some of the item's object shows, where a finger can touch it") {
    driver.Start();
    Node& object = ObjectOf(args.Word());
    try {
        return {true, VisiblePointOf(object)};
    } catch (const Error& error) {
        return {false, error.what()};
    }
}

DRIVE_CONDITION(AtTop, "at-top <item id>", "the balloon has risen to the top of the view") {
    driver.Start();
    const Ref<Balloon> balloon = ObjectOf(args.Word()).GetComponent<Balloon>();
    if (!balloon) return {false, "no balloon"};
    return {balloon->isReachTop,
            fmt::format("at the height {:.0f} of {:.0f}", balloon->GetNode().Position().y, balloon->GetValidPosY())};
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

/// Whether a reward waits to be picked: it has settled, or, like a heart in a room, lies still on the floor.
bool AtRest(const Node& pickup) {
    if (pickup.GetComponent<Pickup>()->isOnGround) return true;
    const Ref<Rigidbody> body = pickup.GetComponent<Rigidbody>();
    return body && (body->IsAsleep() || glm::length(body->Velocity()) < 1);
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
                // Its own middle: by path, a reward flying to its counter, which has the same name, may come first.
                // One that a tap before picked with it is on its way already, and a tap after it would meet what it
                // lay in front of.
                if (pickup && !pickup->GetComponent<Pickup>()->isMove && AtRest(*pickup))
                    if (const std::optional<Vec2> point = CenterOf(*pickup)) Tap(driver, *point);
            return resting().empty();
        },
        patience);
    if (!done) throw Error("{} rewards are left on the floor", resting().size());
    driver.Wait(1);
}

}  // namespace
}  // namespace drive
