// The poll. The game server cannot push, so the client asks every minute what other players have done meanwhile.
#pragma once

#include "client/PingPongConst.h"
#include "client/Protocol.h"

namespace tamsel {

/// `CallFunctions::PingPongData()` sends the one object of this class.
class PingPongDto final : public BaseDto {
public:
    PingPongDto();
    Ptr<JSONObject> GetSendJSONObject() override;

    int giftMaxId = 0;             ///< The latest gift that the client has.
    int wordMaxId = 0;             ///< The latest world message that the client has.
    std::int64_t pingPongCnt = 0;  ///< Polls sent so far.
    std::string frdUserId;         ///< The friends' ids, parted by commas.
};

class PingPongAction final : public AbstractBaseAction {
    void DoSuccess(BaseDto& dto) override;
};

}  // namespace tamsel
