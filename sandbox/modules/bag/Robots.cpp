// "user" 14: the care and the guard robot, their services and the batteries that run them.
#include <algorithm>

#include "sandbox/modules/bag/Inventory.h"

namespace sandbox {
namespace {

constexpr int CareServices = 3, GuardServices = 7;
constexpr int RunDown = 1;  ///< A robot whose time is up needs a battery before it can be changed.

/// The hours that a battery adds.
Time BatteryTime(Request& r, Json& battery) {
    const std::string itemId = Text(battery, "item_id");
    Require(KindOf(itemId) == ItemKind::Battery);
    const int hours = Prototype(r, itemId).Int("hours");
    Take(battery);
    return std::max(hours, 1) * Hour;
}

void SetRobot(Request& r) {
    const std::string kind = r.Text("robot_type");
    Require(kind == "feed_robot" || kind == "defend_robot");
    const int services = r.Int("robot_func_type", 0, kind == "feed_robot" ? CareServices : GuardServices);
    Json& robot = r.Me().Extras()[kind];
    if (!robot.is_object()) robot = Json::object();
    const Time end = Text(robot, "expire").empty() ? 0 : ParseDate(Text(robot, "expire"));
    const std::string battery = r.Text("item_id");
    if (battery == "0") {
        Require(end >= r.Now(), RunDown);
    } else {
        const Time added = BatteryTime(r, HeldEntry(r.Me(), battery, r.Long("idx")));
        robot["expire"] = FormatDate(std::max(end, r.Now()) + added);
    }
    robot["type"] = services;
    r.SendUserData();
}

}  // namespace

void AddRobots(Registry& add) {
    add.Command("user", 14, SetRobot);
}

}  // namespace sandbox
