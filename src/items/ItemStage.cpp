/*
 * Hands the stage's requests to the item manager and the item factory.
 */
#include "items/ItemStage.h"

#include <any>

#include "items/ItemBase.h"
#include "items/ItemFactory.h"
#include "items/ItemManager.h"

namespace tamsel {

Ref<PetItem> ItemStage::PotHere() const {
    return Ref<PetItem>(ItemManager::i().GetPotInScene());
}

void ItemStage::MakeItem(const Ptr<BagItem>& item, Vec3 at, std::function<void(Ref<Node>)> made) const {
    // Goes past ItemManager::CreateItem, so the object isn't entered in itemsDic and its receiver
    // has to keep track of it.
    ItemFactory::CreateItem(item, at, [made](Ref<Node> node, const std::any&) { made(node); });
}

}  // namespace tamsel
