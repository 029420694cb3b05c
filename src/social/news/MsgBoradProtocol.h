// The board's requests: get (1, with the refresh rule), leave (2), delete (3) and clear (4). Every reply refills the
// board it names.
#pragma once

#include <string>

#include "client/Protocol.h"
#include "social/news/MsgBoardConst.h"

namespace tamsel {

class MsgBoradDto final : public BaseDto {
public:
    Ptr<JSONObject> GetSendJSONObject() override;

    bool needToLimitTime = true;
    int id = 0;  ///< The message to delete.
    int curMaxId = 0;
    std::string content;
    ParamDtoDelegate uiLocalDataCallback;  ///< Shown at once, before the reply.
    int idx = 0;                           ///< Where the deleted message stood in the list.
};

class MsgBoradLogic final : public ABaseLogic {
public:
    void GetMsgBoradData(const Ptr<MsgBoradDto>& dto);
    void LeaveMsg(const Ptr<MsgBoradDto>& dto);
    void DelMsg(const Ptr<MsgBoradDto>& dto);
    void ClearMsg(const Ptr<MsgBoradDto>& dto);
};

class MsgBoradAction final : public AbstractBaseAction {
    void DoSuccess(BaseDto& dto) override;
    void DoFail(BaseDto& dto) override;
};

}  // namespace tamsel
