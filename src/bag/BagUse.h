// Using an entry of the player's bag: it is worn, placed, played with or used up, as befits its kind, after the checks
// and questions that it needs. The features below the bag reach it through BagMgr::SwitchItem and DropItemToScene.
#pragma once

#include <functional>

#include "client/BaseDto.h"
#include "common/Engine.h"
#include "common/Manager.h"
#include "world/items/BagMgr.h"

namespace tamsel {

class PetData;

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
    /// Whether a place is in view for an item to be put into; while one scene gives way to the next none is, and
    /// the player is told that it cannot be done.
    static bool ShowsAPlace();

    // Requests that a window, a scene item or another feature makes of the bag.
    /// Asks for the bag of the player whose house is visited; `shown` hears it.
    static void AskHostBag(int hostId, ParamDtoDelegate shown);
    /// Uses up one unit, on `pet` if there is one; `tab` is what an extension card extends. The unit is taken ahead.
    void UseDisposableBagItem(const Ptr<BagItem>& item, const Ptr<PetData>& pet = nullptr, TypeSub tab = {});
    void BuyExtendBagCard(TypeSub tab);
    /// Offers to repair an expired item; `repaired` hears the repair.
    void ItemExpire(const Ptr<BagItem>& item, std::function<void(const Ptr<BagItem>&)> repaired = {});
    /// Sends where the entries now stand in the scene.
    void SubmitPlace(const BagItems& changed);
    /// Searches a piece of furniture at `level`, or harvests what a search found; `refused` runs when the server
    /// refuses or cannot be reached, so that the caller can give back what it took.
    void FindIn(const Ptr<BagItem>& item, int level, std::function<void()> refused = {});
    void Harvest(const Ptr<BagItem>& item, std::function<void()> refused = {});

private:
    bool SwitchCloth(const Ptr<BagItem>& item);
    void PutIntoScene(const Ptr<BagItem>& item, Vec3 worldPos);
};

}  // namespace tamsel
