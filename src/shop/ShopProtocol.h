// What the shop sends and how its replies are routed: purchases in the "shop" module, the counts of limited goods in
// "bag_idx".
#pragma once

#include <string>

#include "client/Protocol.h"
#include "engine/scene/Routine.h"
#include "shop/ShopConst.h"

namespace tamsel {

class ShopDto final : public BaseDto {
public:
    Ptr<JSONObject> GetSendJSONObject() override;

    std::string itemId;
    int count = 0;
};

/// The caller has made the checks of ShopMgr, and its call-back deals with a refusal.
class ShopLogic final : public ABaseLogic {
public:
    void DoBuyShopItem(const Ptr<ShopDto>& dto);
    void DoBuyPets(const Ptr<ShopDto>& dto) { SendHTTPRequest(dto, ShopConst::MSG_VAL, ShopConst::CMD_BUY_PETS); }
    void DoBoneToCoin(const Ptr<ShopDto>& dto) {
        SendHTTPRequest(dto, ShopConst::MSG_VAL, ShopConst::CMD_BONE_TO_COIN);
    }
};

/// A purchase puts the goods in the bag and brings the new count of a limited good.
class ShopAction final : public AbstractBaseAction {
    void DoSuccess(BaseDto& dto) override;
};

class BagIdxDto final : public BaseDto {};

class BagIdxLogic final : public ABaseLogic {
public:
    /// Fetches all counts. A fetch that is refused or never answered is made again a minute later, as often as the
    /// game polls the server, until the counts have come.
    void ReqGet();

private:
    Routine AskAgainLater();
};

class BagIdxAction final : public AbstractBaseAction {
    void DoSuccess(BaseDto& dto) override;
};

}  // namespace tamsel
