// The requests of the module "achieve", and where their replies go.
#pragma once

#include "client/Protocol.h"
#include "world/tasks/AchievementDto.h"

namespace tamsel {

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
