// What the gifts' module sends and where its replies go: the record of received gifts (1), sending (2), opening a
// delivered gift or thank-back (4, 7), thanking back (6) and exchanging the flowers' credit for an item (8).
#pragma once

#include "client/Protocol.h"
#include "social/MsgConst.h"
#include "social/gift/GiftConst.h"

namespace tamsel {

class GiftDto final : public BaseDto {
public:
    Ptr<JSONObject> GetSendJSONObject() override;

    bool needToLimitTime = true;  ///< A fetch of the record obeys `GiftMgr::NeedUpdateUI`.
    int tUserId = 0;              ///< The receiver of a gift or a thank-back, or the sender of a gift being opened.
    std::string itemId;
    std::string sendWord;                         ///< Already cleaned of dirty words.
    int id = 0;                                   ///< Of the gift record.
    ParamDtoDelegate uiLocalDataCallback;         ///< Shown at once, before a fetch leaves.
    std::string type = MsgConst::TYPE_SEND_GIFT;  ///< The news window's tab that asked.
};

class GiftLogic final : public ABaseLogic {
public:
    void GetFreshNewsData(const Ptr<GiftDto>& dto);
    void SendGift(const Ptr<GiftDto>& dto) { SendHTTPRequest(dto, GiftConst::MSG_VAL, GiftConst::CMD_SEND); }
    /// The caller sets the command: 4, or 7 for a thank-back.
    void OpenGift(const Ptr<GiftDto>& dto) { SendHTTPRequest(dto, GiftConst::MSG_VAL, dto->cmd); }
    void ThksBack(const Ptr<GiftDto>& dto) { SendHTTPRequest(dto, GiftConst::MSG_VAL, GiftConst::CMD_THKS); }
    void Exchange(const Ptr<GiftDto>& dto) { SendHTTPRequest(dto, GiftConst::MSG_VAL, GiftConst::CMD_EXCHANGE); }
};

class GiftAction final : public AbstractBaseAction {
    void DoSuccess(BaseDto& dto) override;
    void DoFail(BaseDto& dto) override;
};

}  // namespace tamsel
