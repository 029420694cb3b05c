// Fetching a leader board ("phb" 1), or serving it from memory while it is fresh, and reporting the beauty cups (2).
#pragma once

#include "client/Protocol.h"
#include "social/rank/PhbConst.h"

namespace tamsel {

class PhbDto final : public BaseDto {
public:
    Ptr<JSONObject> GetSendJSONObject() override;

    int type = PHBConst::TYPE_LEVEL;
    bool isMust = false;  ///< Fetch even a fresh board, and add the rows after those held.
    int rank = 0;
    int beautyCupNum = 0;
};

class PhbLogic final : public ABaseLogic {
public:
    /// A fresh board answers at once, without a request.
    void GetDatas(const Ptr<PhbDto>& dto);
    void SendBeautyCupNumMsg(const Ptr<PhbDto>& dto);
};

class PhbAction final : public AbstractBaseAction {
    void DoSuccess(BaseDto& dto) override;
};

}  // namespace tamsel
