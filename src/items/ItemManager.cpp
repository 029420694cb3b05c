/*
 * Ties bag entries to their scene objects through itemsDic, keyed by the entry's key. CreateItem
 * has the factory build an object, CreatedCall enters it in the map, and RecoverItem or
 * DestoryALLItem takes it out again. Since a node can go while its key stays behind, lookups go
 * through LiveItem or make the same checks. Shakes are kept apart from this: ShakeItem queues one
 * for a node, and Update has to run once a frame to move it on and finish it.
 */
#include "items/ItemManager.h"

#include "common/DebugTool.h"
#include "common/audio/AudioFactory.h"
#include "game/GlobalParameters.h"
#include "items/ItemBase.h"
#include "items/ItemFactory.h"
#include "items/bowls/FoodPot.h"
#include "items/bowls/WaterPot.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using namespace ConsumablesSubs;

bool IsLiftable(const BagItem& item) {
    if (item.Type() != ItemTypes::Consumables) return false;
    const int sub = item.Sub();
    return sub == Food || sub == Water || sub == Ball || sub == Frisbee || sub == Balloon;
}

/// Whether a ball or a bowl lies elsewhere, or a pet has it already.
bool IsTaken(const BagItem& item, const ItemBase& base) {
    return item.GetLocation() != GlobalParameters::CurLocation() || base.tarPet;
}

}  // namespace

void ItemManager::CreateItem(const Ptr<BagItem>& item, Vec3 position) {
    if (const Ref<Node> tf = LiveItem(item->key)) {
        if (!IsLiftable(*item)) {
            DebugTool::LogError("the item :{}is aready exits! Try to create it repeatedly!", item->key);
            return;
        }
        // Only the height changes: x and z stay as they are and `position` is not used. With the
        // floor at -200, a ball goes to -30 and the other liftable kinds to -150.
        const float lift = item->Sub() == Ball ? 170.f : 50.f;
        const Vec3 at = tf->LocalPosition();
        tf->SetLocalPosition({at.x, GlobalParameters::CurFloorPositionY() + lift, at.z});
        return;
    }
    // The map is filled only in CreatedCall, so an item whose model can't be had leaves no entry.
    ItemFactory::CreateItem(item, position,
                            Callback([this, item](Ref<Node> tf, const std::any&) { CreatedCall(tf, item); }));
}

void ItemManager::CreatedCall(Ref<Node> tf, const Ptr<BagItem>& item) {
    if (LiveItem(item->key)) {
        DebugTool::LogError("the item :{}is aready exits! repeatedly creating !", item->key);
        return;
    }
    // Assignment also replaces a dead node that still sits under this key.
    itemsDic[item->key] = tf;
}

Ref<Node> ItemManager::GetItemTf(const BagItem& item) const {
    return LiveItem(item.key);
}

Ref<Node> ItemManager::LiveItem(const std::string& key) const {
    const Ref<Node>* found = itemsDic.Find(key);
    // Three things can make a known key useless: no entry, a node that is gone, or one that is
    // doomed but not yet gone.
    return found && *found && !(*found)->IsDoomed() ? *found : nullptr;
}

void ItemManager::RecoverItem(const Ptr<BagItem>& item, bool manual) {
    if (!item) DebugTool::LogError("RecoverItem without an entry");
    if (!item) return;
    if (!itemsDic.contains(item->key)) DebugTool::LogError("RecoverItem: {} is not in the scene", item->key);
    if (const Ref<Node> tf = LiveItem(item->key)) {
        // The component must let go before its node is destroyed; a bowl, for one, ends its pets'
        // meals here.
        if (const Ref<ItemBase> base = tf->GetComponent<ItemBase>()) base->CallGC(manual);
        tf->Destroy();
    }
    // Done even when no live object was found, so a dead node's key and the entry's location are
    // still cleaned up.
    itemsDic.erase(item->key);
    // CreateALLItemInSence picks balloons by their location, so one that keeps it can be dropped
    // into the scene again later.
    if (manual || item->Sub() != Balloon) item->SetLocation(Location::None);
}

void ItemManager::CreateALLItemInSence() {
    const std::string shown = std::to_string(UserMgr::i().curVisitUserId());
    // Balloons with a live object are left out, as a second drop would act on the object already
    // there.
    for (const Ptr<BagItem>& balloon : BagMgr::i().GetItemsByTypeSub(shown, ItemTypes::Consumables, Balloon))
        if (balloon->GetLocation() == GlobalParameters::CurLocation() && !LiveItem(balloon->key))
            BagMgr::i().DropItemToScene(balloon);
}

// Neither runs CallGC nor touches the entries' locations: the bag still records where each thing
// was.
void ItemManager::DestoryALLItem() {
    for (const auto& [key, tf] : itemsDic)
        if (tf) tf->Destroy();
    itemsDic.clear();
}

// Walks the objects in the order they were made and answers the first that `skip` turns down. An
// exception ends the whole search with null, not just the step for one object.
Ref<ItemBase> ItemManager::FirstFree(const std::function<bool(const BagItem&, ItemBase&)>& skip) const {
    try {
        for (const auto& [key, tf] : itemsDic) {
            // The item id is the part of the key before the first underscore: "1A_7" gives "1A". A
            // key without one is taken whole.
            const std::string itemId = key.substr(0, key.find('_'));
            if (!ItemMgr::i().GetStdItem(itemId) || !tf || tf->IsDoomed()) continue;
            const Ref<ItemBase> base = tf->GetComponent<ItemBase>();
            if (!base || !base->mData) continue;
            if (!skip(*base->mData, *base)) return base;
        }
    } catch (const std::exception& error) {
        DebugTool::LogError("{}", error.what());
    }
    return nullptr;
}

Ref<ItemBase> ItemManager::GetBallInScene() const {
    return FirstFree([](const BagItem& item, ItemBase& base) { return item.Sub() == Ball && IsTaken(item, base); });
}

Ref<ItemBase> ItemManager::GetPotInScene() const {
    return FirstFree([](const BagItem& item, ItemBase& base) {
        return (item.Sub() == Food || item.Sub() == Water) && IsTaken(item, base);
    });
}

// Shakes

void ItemManager::ShakeItem(Ref<Node> tf, const std::string& itemId) {
    if (const Ptr<StdItem> entry = ItemMgr::i().GetStdItem(itemId)) ShakeItem(tf, entry->shakeType);
}

void ItemManager::ShakeItem(Ref<Node> tf, PaintItemShakeType shakeType) {
    // The name guards against a second shake during the first. Without it the second would save a
    // tilted pose as the one to return to.
    if (!tf || shakeType == PaintItemShakeType::NONE || shakeItemDict.contains(tf->Name())) return;
    shakeItemDict.insert(tf->Name());
    shakeItemList.push_back({._tfName = tf->Name(), .tf = tf, .shakeType = shakeType, .eulerAngles = tf->Euler()});
    AudioFactory::i()->PlaySound("Audio/Sound/catapult");
}

void ItemManager::Update() {
    const float dt = Time::Delta();
    // Runs from the back so that entries can be erased on the way: erase answers the element after
    // the gap, and the next decrement lands on the one not yet visited.
    for (auto shake = shakeItemList.end(); shake != shakeItemList.begin();) {
        --shake;
        if (!StepShake(*shake, dt)) continue;
        // The name has to be released first, because the erase overwrites or destroys the element
        // that holds it.
        shakeItemDict.erase(shake->_tfName);
        shake = shakeItemList.erase(shake);
    }
}

bool ItemManager::StepShake(ShakeItemData& shake, float dt) {
    // A vanished node counts as finished, which frees its name for a new shake.
    if (!shake.tf) return true;
    Vec3 euler = shake.tf->Euler();
    float* swing = nullptr;
    Vec3 axis{0};
    if (shake.shakeType == PaintItemShakeType::ST_AXIS_X) {
        swing = &euler.x;
        axis = shake.tf->Right();
    } else if (shake.shakeType == PaintItemShakeType::ST_AXIS_Z) {
        swing = &euler.z;
        axis = shake.tf->Forward();
    } else {
        return true;
    }

    *swing = std::fmod(std::fmod(*swing, 360.f) + 360.f, 360.f);
    // Integer division shrinks the swing in steps: 10 half swings left give a bound of 5 degrees,
    // 9 and 8 give 4, and the last gives 0.
    const float bound = static_cast<float>(shake.cnt * 5 / 10);
    // Angles lie in 0 to 360 here, so 180 parts the positive side from the negative: -4 reads as
    // 356.
    const bool turnsBack = shake.flag > 0 && *swing >= bound && *swing < 180;
    const bool turnsForward = shake.flag < 0 && *swing > 180 && *swing < 360 - bound;
    // Pinned just inside the bound, so a long frame can't carry the swing far past it: with a
    // bound of 5, 7 becomes 4.99.
    if (turnsBack) *swing = bound - 0.01f;
    if (turnsForward) *swing = 360 - bound + 0.01f;
    if (turnsBack || turnsForward) {
        shake.angle = -shake.angle;
        shake.flag = -shake.flag;
        if (--shake.cnt <= 0) {
            // Puts back the saved pose exactly, so no remainder of the small turns is left.
            shake.tf->SetEuler(shake.eulerAngles);
            return true;
        }
    }
    // The pinned angle must be written before the turn, which starts from the node's current pose.
    shake.tf->SetEuler(euler);
    // The speed is in radians a second: 1 over a 0.02 s frame is about 1.15 degrees.
    shake.tf->RotateAround(shake.tf->Position(), axis, glm::degrees(shake.angle * dt));
    return false;
}

void ItemManager::ShowBowlLevel(const BagItem& item, bool usedUp) {
    const Ref<Node> bowl = i().GetItemTf(item);
    if (!bowl) return;
    if (const Ref<ItemBase> shown = bowl->GetComponent<ItemBase>()) shown->UpdateItemSurplusStage();
    if (!usedUp) return;
    // The pets' meals are ended without force, so they don't make an angry face.
    if (const Ref<FoodPot> food = bowl->GetComponent<FoodPot>()) food->AllEndEat(false);
    if (const Ref<WaterPot> water = bowl->GetComponent<WaterPot>()) water->AllEndDrink(false);
}

}  // namespace tamsel
