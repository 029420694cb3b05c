// Reports a player's action as a feature would, for journeys that are about the tasks and not about the action.
#include "engine/core/Screen.h"
#include "engine/widgets/Widget.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Targets.h"
#include "world/tasks/AchievementMgr.h"
#include "world/tasks/TaskMgr.h"

namespace drive {
namespace {

DRIVE_COMMAND(Report, "report <kind> [count]", "adds to the tasks and achievements of an ETaskActionType, by number") {
    driver.Start();
    const auto kind = static_cast<ETaskActionType>(args.Int());
    const int count = args.Int(1);
    TaskMgr::i().UpdateTaskProgress(kind, count);
    AchievementMgr::i().UpdateAchievementProgress(kind, count);
    driver.Wait(1.5);
}

/// How far the pointer may stand from the hole: its own size and the way it bobs.
constexpr float PointerReach = 140;

DRIVE_CONDITION(Guided, "guided <target>", "the guide's hole lies on its middle, and the pointer by the hole") {
    const std::string target = args.Word();
    const auto holes = FindAll("UserGuideUI/holeFrame"), pointers = FindAll("UserGuideUI/spriteFinger");
    if (holes.empty() || pointers.empty()) return {false, "no guide is shown"};
    const Rect hole = Widget::Of(*holes[0]).VisibleRect(), pointer = Widget::Of(*pointers[0]).VisibleRect();
    const float reach = PointerReach * Screen::Height() / 768;
    const Rect near{hole.x - reach, hole.y - reach, hole.width + 2 * reach, hole.height + 2 * reach};
    const auto where = [](const Rect& rect) {
        return fmt::format("{},{} {}x{}", rect.x, rect.y, rect.width, rect.height);
    };
    const std::string found = fmt::format("the hole at {}, the pointer at {}", where(hole), where(pointer));
    if (!near.Contains(pointer.Center())) return {false, found};
    for (const Ref<Node>& node : FindAll(target))
        if (const auto middle = CenterOf(*node); middle && hole.Contains(*middle)) return {true, found};
    return {false, found};
}

}  // namespace
}  // namespace drive
