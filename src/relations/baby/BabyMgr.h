// The litters that wait for the player's choice, offered one after another.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "client/BaseDto.h"
#include "common/Engine.h"
#include "common/Hook.h"
#include "common/Manager.h"
#include "common/scene/EngineTimer.h"
#include "relations/baby/BabyData.h"

namespace tamsel {

class JsonTable;
class PetData;

/// Why mating all pairs at once was not sent; anything but `Go` sent nothing, and the window says why.
enum class MateAllVerdict { Go, NeedVip, NoPairs, PoorBones };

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

    /// The VIP level that mating all pairs at once needs.
    static constexpr int NeedVip = 4;

    // Requests. `shown` is the window's and hears the reply; it is dropped with the window that bound it.

    /// Counts the pairs that may mate now into `allCnt`; nothing is asked below `NeedVip`.
    void AskMatingPairs(ParamDtoDelegate shown = {});
    /// Asks for the player's litters, whose reply offers those to choose from.
    static void AskLitters();
    /// Whether every pair may mate at once for `bonesAPair` each: the VIP level, the pairs, the bones.
    MateAllVerdict CheckMateAll(int bonesAPair) const;
    /// Mates every pair at `rate`, the bones of all taken ahead; the reply is `MatedAll`'s.
    MateAllVerdict MateAll(int rate, int bonesAPair, ParamDtoDelegate shown = {});
    /// One minute of `mother`'s pregnancy has gone by: she comes a minute nearer the birth unless she is hungry,
    /// thirsty or sick.
    static void CarryOneMinute(PetData& mother);
    /// Counts `mother`'s pregnancy a minute at a time from now until she is due, whether or not her bubble shows; a
    /// mother counted already goes on as she was.
    void Carry(const Ptr<PetData>& mother);
    /// Raised after each minute counted for a mother.
    Event<const PetData&> MinuteCarried;
    /// Whether the player may ask for `mother`'s birth: as her owner, or as the owner of her partner.
    static bool MayGiveBirth(const PetData& mother);
    /// `mother` gives birth; she is not due again until the reply, and `AwaitBirth` takes it. False, and nothing sent,
    /// unless she is due and `MayGiveBirth`.
    bool GiveBirth(const Ptr<PetData>& mother, ParamDtoDelegate shown = {});
    /// Adopts `newborn` of `litter` under `name`. The reply makes it the player's dog, sets it in the sitting room
    /// and offers the next litter, whether or not a window is still open.
    void Adopt(const BabyData& litter, const PetData& newborn, const std::string& name);

    const OrderedMap<int, Ptr<BabyData>>& Waiting() const { return babyDict; }

    /// The reply of mating all pairs at once: the count left, the dogs that conceived and those that did not, told
    /// to the player; the player's own mothers carry from now on. It may come after the window has closed.
    void MatedAll(BaseDto& reply);

    /// How many of the player's pairs may mate now, as the server last counted them. A logout forgets it.
    int allCnt = 0;

private:
    void Adopted(BaseDto& reply);
    void Born(BaseDto& reply, const Ptr<PetData>& mother);

    void CountMinute(int petId);

    OrderedMap<int, Ptr<BabyData>> babyDict;
    struct Carried {
        std::weak_ptr<PetData> mother;
        std::unique_ptr<EngineTimer> clock;
    };
    std::map<int, Carried> carried;  ///< By pet id.
};

}  // namespace tamsel
