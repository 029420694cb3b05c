// Keeps one scene object for each bag entry that the player has put into the scene, takes them back, answers the
// pets' questions for a free toy or bowl, and plays the little shakes of touched objects.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/Manager.h"
#include "engine/scene/Node.h"
#include "world/items/BagItem.h"

namespace tamsel {

class ItemBase;

/// One running shake.
struct ShakeItemData {
    std::string _tfName;
    Ref<Node> tf;
    float angle = 1;  ///< the signed angular speed, in radians a second
    int cnt = 10;     ///< half swings left
    int flag = 1;     ///< +1 while swinging towards positive angles
    PaintItemShakeType shakeType = PaintItemShakeType::NONE;
    Vec3 eulerAngles{0};
};

class ItemManager final : public Manager<ItemManager> {
public:
    /// Builds the entry's object, or lifts the one that is there already.
    void CreateItem(const Ptr<BagItem>& item, Vec3 position);
    void CreatedCall(Ref<Node> tf, const Ptr<BagItem>& item);
    Ref<Node> GetItemTf(const BagItem& item) const;
    /// Takes the entry's object out of the scene. A balloon that goes without the player's hand keeps its place.
    void RecoverItem(const Ptr<BagItem>& item, bool manual);
    /// Shows how much is left in the entry's bowl; one that is used up sends its eaters away.
    static void ShowBowlLevel(const BagItem& item, bool usedUp);
    /// Drops the shown player's balloons of this location into the scene again.
    void CreateALLItemInSence();
    void DestoryALLItem();

    /// A toy for a pet to play with: balls elsewhere or taken are passed over.
    Ref<ItemBase> GetBallInScene() const;
    /// A bowl for a pet to eat from: bowls elsewhere or taken are passed over.
    Ref<ItemBase> GetPotInScene() const;

    void ShakeItem(Ref<Node> tf, const std::string& itemId);
    void ShakeItem(Ref<Node> tf, PaintItemShakeType shakeType);
    /// Advances the shakes; once a frame.
    void Update();

    /// The live objects, in the order in which they were made.
    OrderedMap<std::string, Ref<Node>> itemsDic;

private:
    Ref<Node> LiveItem(const std::string& key) const;
    Ref<ItemBase> FirstFree(const std::function<bool(const BagItem&, ItemBase&)>& skip) const;
    /// Whether the shake is over.
    bool StepShake(ShakeItemData& shake, float dt);

    /// The names of the shaking objects, and the shakes in the order in which they began.
    std::set<std::string> shakeItemDict;
    std::vector<ShakeItemData> shakeItemList;
};

}  // namespace tamsel
