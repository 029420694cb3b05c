// The "shop" module: buying goods and dogs, and changing bones into coins.
#pragma once

#include "client/Protocol.h"

namespace tamsel {

struct ShopConst : BaseConst {
    static constexpr char MSG_VAL[] = "shop";

    static constexpr char CMD_GET[] = "1";  ///< Reserved.
    static constexpr char CMD_BUY[] = "2";
    static constexpr char CMD_BUY_PETS[] = "3";
    static constexpr char CMD_BONE_TO_COIN[] = "4";

    static constexpr char DATA[] = "shop_data";
    static constexpr char BUY_ITEM_COUNT[] = "count";

    static constexpr char RET_TYPE_NO_ITEM[] = "1";
    static constexpr char RET_TYPE_COUNT_LQ_ZERO[] = "2";
    static constexpr char RET_TYPE_MUST_VIP_LEVEL[] = "3";
    static constexpr char RET_TYPE_BUY_CNT_MAX[] = "4";
    static constexpr char RET_TYPE_BUY_INVALID_CNT[] = "5";
    static constexpr char RET_TYPE_SALE_ALL[] = "6";
    static constexpr char RET_TYPE_SALE_NOT_IN_TIME[] = "7";
};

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

class ShopAction final : public AbstractBaseAction {
    void DoSuccess(BaseDto& dto) override;
};

}  // namespace tamsel
