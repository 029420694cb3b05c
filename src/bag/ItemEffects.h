// Shows what a used item did, once the server has accepted the use.
#pragma once

#include "common/Engine.h"

namespace tamsel {

class BagDto;
class BagItem;
class PetData;

namespace ItemEffects {

/// `pet` is the dog that it was used on, if any.
void Show(const BagDto& dto, const BagItem& item, const Ptr<PetData>& pet);
/// A tab has more slots, from a card or a purchase.
void FreshExtendBagCard(const BagDto& dto);

}  // namespace ItemEffects
}  // namespace tamsel
