/*
 * Turns one row of the task table into a TaskItem, whose written rewards are cut down to one per
 * kind and put in a fixed order before they are stored.
 */
#include "world/tasks/TaskRecords.h"

#include <ranges>

#include "common/Xml.h"

namespace tamsel {
namespace {

/// A later entry of a kind replaces an earlier one.
std::vector<Reward> OneOfEachKind(const std::vector<Reward>& written) {
    // Anything that is neither goods nor experience ranks 0, experience 1 and goods 2, and the map
    // hands them out in that order: goods, experience, goods becomes experience, then the second
    // goods.
    const auto rank = [](const Reward& reward) { return reward.isGoods ? 2 : reward.itemId == Reward::EXP_ITEM_ID; };
    std::map<int, Reward> byRank;
    for (const Reward& reward : written) byRank[rank(reward)] = reward;
    const auto rewards = byRank | std::views::values;
    return {rewards.begin(), rewards.end()};
}

}  // namespace

TaskItem::TaskItem(const XmlRow& row)
    : nTaskId(row.Int("id")),
      nType(row.Int("type")),
      nNeedLevel(row.Int("level")),
      nTargetNum(row.Int("val")),
      nActionID(row.Enum<ETaskActionType>("action")),
      preTaskId(row.Int("pre_task_id")),
      nGuideNum(row.Int("guide_step")),
      strTaskName(row.Text("name")),
      strTaskDesc(row.Text("des")),
      strActionTarget(row.Text("action_target")),
      rewards(OneOfEachKind(Reward::ParseList(row.Text("reward")))) {}

}  // namespace tamsel
