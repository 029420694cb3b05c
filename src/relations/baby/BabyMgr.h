// The litters that wait for the player's choice, offered one after another.
#pragma once

#include "common/Engine.h"
#include "common/Hook.h"
#include "common/Manager.h"
#include "relations/baby/BabyData.h"

namespace tamsel {

class BaseDto;
class JsonTable;
class PetData;

class BabyMgr : public Manager<BabyMgr> {
public:
    // The manager knows no window: src/app/hooks/ connects these to the choice of a newborn.
    static inline Hook<void(const Ptr<BabyData>&)> OfferBaby;
    static inline Hook<bool()> IsChoosing;

    /// A "get" reply: its litters join or replace those that are waiting.
    void Parse(const JsonTable& reply);
    /// One litter; null without newborns.
    static Ptr<BabyData> ParseBabyData(const JsonTable& table);
    /// Offers one litter, the first that the player chooses first or else the last, unless a choice is open.
    void Check();
    /// Takes the reply of the birth that `dto` asks for, which may come after the bubble that asked has gone: a
    /// litter is offered; a birth that fails lets the dog try again.
    void AwaitBirth(BaseDto& dto, const Ptr<PetData>& mother);

    const OrderedMap<int, Ptr<BabyData>>& Waiting() const { return babyDict; }

    /// The reply of mating all pairs at once: the count left, the dogs that conceived and those that did not, told
    /// to the player; the player's own mothers carry from now on. It may come after the window has closed.
    void MatedAll(BaseDto& reply);

    /// How many of the player's pairs may mate now, as the server last counted them. A logout forgets it.
    int allCnt = 0;

private:
    void Born(BaseDto& reply, const Ptr<PetData>& mother);

    OrderedMap<int, Ptr<BabyData>> babyDict;
};

}  // namespace tamsel
