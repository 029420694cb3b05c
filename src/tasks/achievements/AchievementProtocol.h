// The requests of the module "achieve", and where their replies go.
#pragma once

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

class AchievementLogic final : public ABaseLogic {
public:
    /// The records of the player whose house is shown. The player's own are fetched once and then kept up here.
    void GetAchieveData(const Ptr<AchievementDto>& dto);
    void UpdateAchieve(const Ptr<AchievementDto>& dto) {
        SendHTTPRequest(dto, AchievementConst::MSG_VAL, AchievementConst::CMD_UPD);
    }
    /// Shows the achievement as claimed at once, and takes that back if the claim does not go through.
    void RewardAchieve(int achievementId);

    /// Has the achievement window, if it is open, show the records as they are now.
    void FreshItemList();
};

class AchievementAction final : public AbstractBaseAction {
    void DoSuccess(BaseDto& dto) override;
};

}  // namespace tamsel
