// What the places whose things are the item manager's answer alike as their dogs' stage: the bowl put down there, and
// the objects that two dogs' interactions make of bag items. The house and the park stand on it.
#pragma once

#include <functional>

#include "petai/scene/PetStage.h"

namespace tamsel {

class ItemStage : public PlaceStage, protected PetPair {
public:
    const PetPair& Pair() const override { return *this; }
    Ref<PetItem> PotHere() const override;

protected:
    void MakeItem(const Ptr<BagItem>& item, Vec3 at, std::function<void(Ref<Node>)> made) const override;
};

}  // namespace tamsel
