// The requests of the "bag" module, and what follows their replies.
#pragma once

#include "client/Protocol.h"
#include "common/Engine.h"
#include "common/Hook.h"
#include "world/items/BagConst.h"
#include "world/items/BagItem.h"

namespace tamsel {

class PetData;

class BagDto final : public BaseDto {
public:
    static constexpr int NoInterLevel = -1;

    Ptr<JSONObject> GetSendJSONObject() override;

    std::string tUserId;  ///< Whose bag or furniture is meant.
    std::string clothMsg;
    int bagType = 0, bagSub = 0;
    BagItems delData, changedPaints;
    std::string paintKey;
    int findLevel = 0;
    std::string itemId;
    std::uint64_t idx = 0;
    int petsId = 0;
    std::string requiredItem, requiredItemIdx;  ///< The keys that a chest uses up, each list joined by "_".
    int interLevel = NoInterLevel;
};

class BagLogic final : public ABaseLogic {
public:
    /// Is told of a repaired record; the bag window refreshes its cell with it.
    using Repaired = std::function<void(const Ptr<BagItem>&)>;

    // What the bag asks of the features above it.

    /// A chest has been opened, and its contents have come.
    static inline Event<const BagDto&> ChestOpened;
    /// The name of a level of friendship between dogs, for the helper who gathered coins.
    static inline Hook<std::string(int interLevel)> InterLevelName;
    /// The highest level of friendship between the player's dogs and the visited host's.
    static inline Hook<int()> InterLevelOfVisit;
    /// The player uses an egg, and its window shows what has come of it.
    static inline Hook<void(const Ptr<BagItem>&)> OpenEgg;
    static inline Hook<void()> FreshEgg;

    /// The caller sets `tUserId` and the call-backs.
    void GetUserBagData(const Ptr<BagDto>& dto) { Send(dto, BagConst::CMD_GET); }
    /// The bag of the host whose house the player visits, handed to `reply`.
    void GetHostBag(int hostId, ParamDtoDelegate reply);
    /// The caller sets `itemId`, `idx` and the call-back.
    void CompoundBlessing(const Ptr<BagDto>& dto) { Send(dto, BagConst::CMD_COMPOUND_BLESSING); }
    /// `refused` runs when the server refuses the change.
    void ChangeCloth(std::string msg, std::function<void()> refused = {});
    void SubmitPlace(const BagItems& list);
    /// Sells them. `refused` runs after a refusal has put them back into the bag.
    void DeleteItem(const BagItems& list, std::function<void()> refused = {});
    void BuyExtendBagCard(TypeSub tab);

    /// Uses up one unit, on `pet` if there is one. `tab` is what an extension card extends.
    /// It takes the unit, and a chest's keys, out of the bag itself, so that it can give them back if the use fails:
    /// a caller must not decrease the count as well.
    void UseDisposableBagItem(Ptr<BagItem> item, Ptr<PetData> pet, TypeSub tab = {});

    // Furniture (BagLogicFurniture.cpp).

    /// Takes an entry that leaves the holdings out of the scene: a piece of furniture out of the player's own house,
    /// anything else out of the scene items.
    static void RemoveFromScene(const Ptr<BagItem>& item);

    /// `refused` runs when the server refuses or cannot be reached, so that the caller can give back what it took.
    void ReqFindPaintItem(const Ptr<BagItem>& item, int level, std::function<void()> refused = {});
    void HarvestPaint(const Ptr<BagItem>& item, std::function<void()> refused = {});
    /// Offers to repair an expired item, if the shop has a price for it.
    void ItemExpire(const Ptr<BagItem>& item, Repaired repaired = {});
    void OkToRepareItem(const Ptr<BagItem>& item, Repaired repaired, int price);
    void RepareItem(const Ptr<BagItem>& item, Repaired repaired = {});

private:
    void Send(const Ptr<BagDto>& dto, std::string_view cmd) { SendHTTPRequest(dto, BagConst::MSG_VAL, cmd); }
};

class BagAction final : public AbstractBaseAction {
    void DoSuccess(BaseDto& dto) override;
    /// The call-backs tell the player.
    void DoFail(BaseDto&) override {}
};

}  // namespace tamsel
