#include "world/user/MoneyData.h"

#include "common/JSONObject.h"
#include "world/tasks/AchievementMgr.h"

namespace tamsel {

void MoneyData::SetBone(int value) {
    bone = value;
    BoneChanged(value);
}

void MoneyData::SetGold(int value) {
    gold = value;
    AchievementMgr::i().UpdateAchievementProgress(ETaskActionType::E_HAVE_GOLD_NUM, gold, false);
    GoldChanged(value);
}

void MoneyData::SetBindBone(int value) {
    bindBone = value;
    BindBoneChanged(value);
}

void MoneyData::ParseData(const JSONObject& json) {
    const JsonTable money = json.Recd().Table(MoneyConst::DATA);
    if (!money) return;
    SetBone(money.Int(MoneyConst::RMB_MONEY));
    SetGold(money.Int(MoneyConst::GAME_MONEY));
    SetBindBone(money.Int(MoneyConst::BIND_MONEY));
}

}  // namespace tamsel
