// The requests of the module "activity", and where their replies go.
#pragma once

#include <string>

#include "activities/events/ActivityConst.h"
#include "client/Protocol.h"

namespace tamsel {

class ActivityDto final : public BaseDto {
public:
    Ptr<JSONObject> GetSendJSONObject() override;

    int id = 0;          ///< The row, record, box or boat.
    std::string itemId;  ///< For an item exchange: the bag keys given up.
};

/// A request about row, box or record `id`, whose reply `shown` hears.
Ptr<ActivityDto> NewActivityDto(int id, ParamDtoDelegate shown);

class ActivityLogic final : public ABaseLogic {
public:
    void SendGetMsg(const Ptr<ActivityDto>& dto) { Send(dto, ActivityConst::CMD_GET); }
    void SendGetRechargeMsg(const Ptr<ActivityDto>& dto) { Send(dto, ActivityConst::CMD_GET); }
    void SendExchangeItem(const Ptr<ActivityDto>& dto) { Send(dto, ActivityConst::CMD_ACTPOINT2ITEM); }
    void SendGetRechageItemMsg(const Ptr<ActivityDto>& dto) { Send(dto, ActivityConst::CMD_PAYPOINT2ITEM); }
    void SendExchangePayPointMsg(const Ptr<ActivityDto>& dto) { Send(dto, ActivityConst::CMD_PAYPOINT2ITEM); }
    void SendExchangeDailyMsg(const Ptr<ActivityDto>& dto) { Send(dto, ActivityConst::CMD_DAILY_GET_ITEM); }
    void SendExchangeVipMsg(const Ptr<ActivityDto>& dto) { Send(dto, ActivityConst::CMD_VIP_ITEM); }
    void SendAddActPoint(const Ptr<ActivityDto>& dto) { Send(dto, ActivityConst::CMD_ADD_ACT_POINT); }
    void SendBuyBoxOne(const Ptr<ActivityDto>& dto) { Send(dto, ActivityConst::CMD_BUY_BOX_ONE); }
    void SendBuyBoxTen(const Ptr<ActivityDto>& dto) { Send(dto, ActivityConst::CMD_BUY_BOX_TEN); }
    void SendExItem2Item(const Ptr<ActivityDto>& dto) { Send(dto, ActivityConst::CMD_ITEM2ITEM); }
    void SendOpenBox(const Ptr<ActivityDto>& dto) { Send(dto, ActivityConst::CMD_OPEN_BOX); }
    void SendDragonBoatChoose(const Ptr<ActivityDto>& dto) { Send(dto, ActivityConst::CMD_DRAGON_BOAT_CHOOSE); }
    void SendDragonBoatAward(const Ptr<ActivityDto>& dto) { Send(dto, ActivityConst::CMD_DRAGON_BOAT_AWARD); }
    /// By the row type of cfg_activity; a type without a command is sent with an empty one.
    void SendCommonActivityMsg(int activityType, const Ptr<ActivityDto>& dto) { Send(dto, CommandOf(activityType)); }

    static const char* CommandOf(int activityType);

private:
    void Send(const Ptr<ActivityDto>& dto, const char* cmd) { SendHTTPRequest(dto, ActivityConst::MSG_VAL, cmd); }
};

class ActivityAction final : public AbstractBaseAction {
    void DoSuccess(BaseDto& dto) override;
    void DoFail(BaseDto& dto) override;
    void DoNative(BaseDto& dto) override;
};

}  // namespace tamsel
