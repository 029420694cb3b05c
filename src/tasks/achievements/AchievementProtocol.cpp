/*
 * Sends the achievement requests and brings their replies into AchievementMgr, after which the
 * open window is redrawn. A claim runs ahead of its reply: the record changes first and is changed
 * back if the server refuses.
 */
#include "tasks/achievements/AchievementProtocol.h"

#include "lang/LocalLang.h"
#include "tasks/achievements/AchievementUI.h"
#include "ui/NoticeUI.h"
#include "world/tasks/AchievementMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {

Ptr<JSONObject> AchievementDto::GetSendJSONObject() {
    if (cmd == AchievementConst::CMD_GET) return Request({{AchievementConst::T_USER_ID, userId}});
    if (cmd == AchievementConst::CMD_UPD) return Request({{AchievementConst::ACHIEVE_VAL, strUpdateAchieve}});
    return Request({{AchievementConst::ACHIEVE_ID, id}});
}

void AchievementLogic::GetAchieveData(const Ptr<AchievementDto>& dto) {
    const bool visiting = AchievementMgr::IsVisiting();
    // Only the player's own records are answered from memory. When visiting, the request always
    // goes out, with the visited player's id.
    if (!visiting && !AchievementMgr::i().record.dataDict.empty()) return dto->ExecuteUICallback();
    dto->userId = visiting ? UserMgr::i().curVisitUserId() : UserMgr::i().MyUserId();
    SendHTTPRequest(dto, AchievementConst::MSG_VAL, AchievementConst::CMD_GET);
}

// The claimed mark is set and drawn before sending, so the window answers the tap at once. If the
// reply fails, the callback clears the mark for the same id, tells the player and redraws; on
// success the reply's data is taken in by DoSuccess.
void AchievementLogic::RewardAchieve(int achievementId) {
    AchievementMgr::i().SetClaimed(achievementId, true);
    FreshItemList();
    const auto dto = GetDto<AchievementDto>();
    dto->id = achievementId;
    dto->netResponseCallback = Callback([this, achievementId](BaseDto& reply) {
        if (reply.IsSuccess()) return;
        AchievementMgr::i().SetClaimed(achievementId, false);
        NoticeUI::INote(LocalLang::OPT_FAIL_TRY_LATE);
        FreshItemList();
    });
    SendHTTPRequest(dto, AchievementConst::MSG_VAL, AchievementConst::CMD_REWARD);
}

void AchievementLogic::FreshItemList() {
    // Money is reported with every reply; with the window closed, that must not take a turn in the queue.
    if (const auto window = AchievementUI::i())
        Client().DispatchToMainThread(window->Callback(&AchievementUI::Refresh));
}

void AchievementAction::DoSuccess(BaseDto& reply) {
    const AchievementDto& dto = reply.ParseDto<AchievementDto>();
    // A reply to a progress update changes no record here, but the window is redrawn after it all
    // the same.
    if (dto.cmd == AchievementConst::CMD_GET) AchievementMgr::i().ParseGetData(dto);
    if (dto.cmd == AchievementConst::CMD_REWARD) AchievementMgr::i().ParseRewardData(dto);
    GetLogic<AchievementLogic>().FreshItemList();
}

}  // namespace tamsel
