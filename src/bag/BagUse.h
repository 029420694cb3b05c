// Using an entry of the player's bag: it is worn, placed, played with or used up, as befits its kind, after the checks
// and questions that it needs. The features below the bag reach it through BagMgr::SwitchItem and DropItemToScene.
#pragma once

#include "common/Engine.h"
#include "common/Manager.h"
#include "world/items/BagMgr.h"

namespace tamsel {

class BagUse final : public Manager<BagUse> {
public:
    using Action = BagMgr::Action;

    /// `callback` is for the placing of furniture.
    bool SwitchItem(Ptr<BagItem> item, Vec3 position = Vec3(0), Action callback = {});
    void UseConsumablesBagItem(Ptr<BagItem> item, Vec3 worldPos);
    void UseOtherBagItem(Ptr<BagItem> item);
    void SureToUseOtherItem(Ptr<BagItem> item);
    void AddItemToScene(const Ptr<BagItem>& item, Vec3 worldPos);
    /// Uses it at a random spot in front of the camera.
    void DropItemToScene(Ptr<BagItem> item);

private:
    bool SwitchCloth(const Ptr<BagItem>& item);
    void PutIntoScene(const Ptr<BagItem>& item, Vec3 worldPos);
};

}  // namespace tamsel
