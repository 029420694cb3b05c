// The module "achieve": its keys, what it sends and what its replies carry. The requests are built in
// tasks/achievements/AchievementProtocol.cpp.
#pragma once

#include <string>

#include "client/Protocol.h"

namespace tamsel {

struct AchievementConst : BaseConst {
    static constexpr char MSG_VAL[] = "achieve";
    static constexpr char CMD_GET[] = "1", CMD_UPD[] = "2", CMD_REWARD[] = "3";
    static constexpr char DATA[] = "achieve_data", DATA_JSON[] = "achieve_data_json";
    static constexpr char ACHIEVE_ID[] = "id", ACHIEVE_VAL[] = "val", STATE[] = "state";
};

class AchievementDto final : public BaseDto {
public:
    Ptr<JSONObject> GetSendJSONObject() override;

    int id = 0;                    ///< The achievement that is claimed.
    std::string strUpdateAchieve;  ///< "2003_40,2001_40"
};

}  // namespace tamsel
