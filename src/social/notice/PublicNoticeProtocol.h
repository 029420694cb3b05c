// The notices' requests: get (1, with the refresh rule), publish (2, for five bones) and delete (3).
#pragma once

#include <string>

#include "client/Protocol.h"
#include "social/notice/PublicNoticeConst.h"

namespace tamsel {

class PublicNoticeDto final : public BaseDto {
public:
    Ptr<JSONObject> GetSendJSONObject() override;

    bool needToLimitTime = true;
    int type = 0;
    int curMaxId = 0;
    std::string content;
    int id = 0;                            ///< The notice to delete.
    ParamDtoDelegate uiLocalDataCallback;  ///< Shown at once, before the reply.
};

class PublicNoticeLogic final : public ABaseLogic {
public:
    void GetPublicNoticeData(const Ptr<PublicNoticeDto>& dto);
    /// Takes the five bones as it leaves; a refusal gives them back.
    void PublishPublicNotice(const Ptr<PublicNoticeDto>& dto);
    void DelMessage(const Ptr<PublicNoticeDto>& dto);
};

class PublicNoticeAction final : public AbstractBaseAction {
    void DoSuccess(BaseDto& dto) override;
    void DoFail(BaseDto& dto) override;
};

}  // namespace tamsel
